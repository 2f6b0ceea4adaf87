// txtIn: the one-line input area. The window decides what Enter, the arrows and Ctrl+C do; every
// paste goes through PastedLine.
#pragma once

#include <QLineEdit>

namespace ui {

class InputLine : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputLine(QWidget* parent = nullptr);

  // The tooltip while the input is blank.
  static QString EmptyToolTip();

  // Replaces the selection with the clipboard's text as a pasted line.
  void PasteLine(const QString& text);

 signals:
  void EnterPressed();
  void HistoryUp();
  void HistoryDown();
  // Ctrl+C with nothing selected.
  void CopyAnswerRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace ui
