// SPDX-License-Identifier: GPL-3.0-or-later
// barNotice: a notice across the top of the main window that stays until its close button is
// clicked. It never takes the keyboard, so what the user is typing goes on into the input area.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QToolButton;

namespace ui {

class NoticeBar : public QFrame {
  Q_OBJECT

 public:
  explicit NoticeBar(QWidget* parent = nullptr);

  // Adds a notice below those shown; one already shown is not added twice.
  void Add(const QString& text);
  QString Text() const;

 signals:
  // The close button was clicked: the bar has hidden itself and forgotten its notices.
  void Dismissed();

 private:
  QLabel* icon_;
  QLabel* text_;
  QToolButton* close_;
  QStringList notices_;
};

}  // namespace ui
