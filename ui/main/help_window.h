// SPDX-License-Identifier: GPL-3.0-or-later
// frmHelp: the help document in a window of the program's own, for a desktop whose opener is
// missing or fails. Links inside the document move within it; every other link is handed on.
#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads the document at `path`; the window takes its title.
  explicit HelpWindow(const QString& path, QWidget* parent = nullptr);

  // The find field's text, from the caret towards the end (or the start), going round once; the
  // match is selected and in view. False, with "Not found" beside the field, when it is nowhere.
  bool FindNext();
  bool FindPrevious();

  QTextBrowser* Browser() const { return browser_; }

 signals:
  // A link that leads out of the document: a web address, a mail link, another file.
  void ExternalLinkClicked(const QUrl& url);

 private:
  bool Find(bool backward);
  void FollowLink(const QUrl& url);

  QTextBrowser* browser_;
  QLineEdit* find_;
  QToolButton* next_;
  QToolButton* previous_;
  QLabel* status_;
  QUrl source_;
};

}  // namespace ui
