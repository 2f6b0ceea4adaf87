// SPDX-License-Identifier: GPL-3.0-or-later
// txtIn: the one-line input area. The window decides what Enter, the arrows and Ctrl+C do; every
// paste goes through PastedLine.
#pragma once

#include <QLineEdit>

namespace ui {

class InputLine : public QLineEdit {
  Q_OBJECT

 public:
  // What the area holds at most: twice the longest line the engine evaluates, so the engine still
  // reports an overlong line itself, while a huge paste cannot stall the window.
  static constexpr int MaxLength = 65536;

  explicit InputLine(QWidget* parent = nullptr);

  // The tooltip while the input is blank.
  static QString EmptyToolTip();

  // Replaces the selection with the clipboard's text as a pasted line, as much of it as fits.
  void PasteLine(const QString& text);
  // How many more characters fit when the selection is replaced.
  qsizetype Room() const;

  // The answer the line would give, drawn muted at its right end while the text leaves room;
  // empty draws nothing.
  void SetPreview(const QString& answer, const QColor& colour);
  QString Preview() const { return preview_; }

 signals:
  void EnterPressed();
  void HistoryUp();
  void HistoryDown();
  // Ctrl+C with nothing selected.
  void CopyAnswerRequested();
  // A paste did not fit and was cut at MaxLength.
  void PasteCut();
  // Each time the area gets the focus.
  void FocusGained();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString preview_;
  QColor previewColour_;
};

}  // namespace ui
