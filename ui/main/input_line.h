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

  // Replaces the selection with a pasted text, as much of it as fits. One line goes in at the caret
  // (a break at its end left out); several lines are handed on as LinesPasted.
  void PasteLine(const QString& text);
  // How many more characters fit when the selection is replaced.
  qsizetype Room() const;
  // Empties the area for a new line. Unlike clear(), which is an undoable edit, it also drops
  // the undo history, so the keys of every line evaluated are not kept for the whole run.
  void StartLine();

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
  // Ctrl+Shift+C: the answer with every digit, not only those shown.
  void CopyFullAnswerRequested();
  // A paste of one line did not fit and was cut at MaxLength.
  void PasteCut();
  // A paste of several lines, the text before the selection joined to the first and the text after
  // it to the last; the area itself is left as it was. `lastCut`: the paste did not fit, and the
  // last line is what fitted of it.
  void LinesPasted(const QStringList& lines, bool lastCut);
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
