// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_line.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "toolkit/clipboard.h"
#include "toolkit/fonts.h"
#include "toolkit/spaces.h"
#include "toolkit/text.h"
#include "ui/main/quick_reference.h"

namespace ui {

// A one-line editor that passes Enter, the arrows and the copying of answers to its owner as
// signals and keeps the rest of the editing to itself. Pastes by key, menu, middle click or drop
// meet in PasteLine, which inserts a single line or hands several on without touching the text.
// The preview is only stored by SetPreview; paintEvent draws it over the finished line when there
// is space.
InputLine::InputLine(QWidget* parent) : QLineEdit(parent) {
  // Typing, pastes, drops and recalled lines all stop here.
  setMaxLength(MaxLength);
  setMouseTracking(true);
  setToolTip(EmptyToolTip());
  setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, 12));
}

QString InputLine::EmptyToolTip() {
  return tr("Input Area - Please input expression here");
}

void InputLine::StartLine() {
  setText(QString());
}

qsizetype InputLine::Room() const {
  // Selected characters are about to be replaced, so they count as free: with 100 characters, 20
  // of them selected, 65536 - 80 = 65456 fit.
  return maxLength() - (text().size() - selectedText().size());
}

void InputLine::PasteLine(const QString& text) {
  QStringList lines = toolkit::PastedLines(text);
  if (lines.size() == 1) {
    const toolkit::FittedPaste paste = toolkit::FitPaste(text, Room());
    insert(toolkit::PastedLines(paste.line).front());
    if (paste.cut) emit PasteCut();
    return;
  }
  // With "23" selected in "1+23*4", start is 2 and end is 4; pasting the lines "5" and "6" gives
  // "1+5" and "6*4". Without a selection both are the caret.
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = hasSelectedText() ? selectionEnd() : start;
  lines.front().prepend(this->text().left(start));
  lines.back().append(this->text().mid(end));
  // Each line must fit the input area as if typed; the first that does not is cut, and what
  // follows it is left out.
  bool cut = false;
  // Checked after the joining above, so the text around the paste counts too. If the second of
  // three lines is too long, two remain and the second is shortened.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].size() <= maxLength()) continue;
    lines[i] = toolkit::FitPaste(lines[i], maxLength()).line;
    lines.erase(lines.begin() + i + 1, lines.end());
    cut = true;
    break;
  }
  emit LinesPasted(lines, cut);
}

void InputLine::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      emit EnterPressed();
      return;
    case Qt::Key_Up:
      emit HistoryUp();
      return;
    case Qt::Key_Down:
      emit HistoryDown();
      return;
    default:
      break;
  }
  // The keypad's decimal key is the radix point whatever the layout's locale makes of it; the main
  // keyboard's "," stays the comma operator.
  if ((event->modifiers() & Qt::KeypadModifier) &&
      (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma || event->key() == Qt::Key_Delete) &&
      !event->text().isEmpty()) {
    insert(QStringLiteral("."));
    event->accept();
    return;
  }
  // The modifiers must match exactly, so Ctrl+C alone goes on to the test below.
  if (event->key() == Qt::Key_C && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    event->accept();
    emit CopyFullAnswerRequested();
    return;
  }
  // With text selected, the key reaches the base class, which copies the selection.
  if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
    event->accept();
    emit CopyAnswerRequested();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    event->accept();
    // The event is accepted even when read-only, so the base class never pastes on its own, past
    // the length and line handling of PasteLine.
    if (!isReadOnly()) PasteLine(toolkit::ClipboardText());
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void InputLine::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking, set in the constructor, brings moves without a pressed button, so the tip is
  // up to date before it is shown.
  setToolTip(toolkit::TrimSpaces(text()).isEmpty() ? EmptyToolTip() : toolkit::PlainToolTip(text()));
  QLineEdit::mouseMoveEvent(event);
}

void InputLine::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
    // Moving the caret also drops any selection, so the text goes in at the pointer instead of
    // replacing something. The base class is not called afterwards, or it could paste a second
    // time.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    PasteLine(clipboard->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void InputLine::contextMenuEvent(QContextMenuEvent* event) {
  // Our own menu, so that its Paste takes the same road as every other paste.
  auto* menu = new QMenu(this);
  // popup() returns while the menu is still open, so the menu lives on the heap and deletes itself
  // when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool editable = !isReadOnly();
  menu->addAction(tr("&Undo"), QKeySequence::Undo, this, &QLineEdit::undo)
      ->setEnabled(editable && isUndoAvailable());
  menu->addAction(tr("&Redo"), QKeySequence::Redo, this, &QLineEdit::redo)
      ->setEnabled(editable && isRedoAvailable());
  menu->addSeparator();
  menu->addAction(tr("Cu&t"), QKeySequence::Cut, this, &QLineEdit::cut)
      ->setEnabled(editable && hasSelectedText());
  menu->addAction(tr("&Copy"), QKeySequence::Copy, this, &QLineEdit::copy)->setEnabled(hasSelectedText());
  menu->addAction(tr("&Paste"), QKeySequence::Paste, this, [this] { PasteLine(toolkit::ClipboardText()); })
      ->setEnabled(editable && !toolkit::ClipboardText().isEmpty());
  menu->addAction(tr("Delete"), this, &QLineEdit::del)->setEnabled(editable && hasSelectedText());
  menu->addSeparator();
  menu->addAction(tr("Select All"), QKeySequence::SelectAll, this, &QLineEdit::selectAll)
      ->setEnabled(!text().isEmpty());
  menu->popup(event->globalPos());
}

void InputLine::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText() || isReadOnly()) {
    QLineEdit::dropEvent(event);
    return;
  }
  // As with the middle click, this clears the selection and makes the drop an insertion at the
  // pointer.
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  PasteLine(event->mimeData()->text());
  event->acceptProposedAction();
}

void InputLine::SetPreview(const QString& answer, const QColor& colour) {
  // An unchanged preview needs no repaint; this is called after every change of the text.
  if (answer == preview_ && colour == previewColour_) return;
  preview_ = answer;
  previewColour_ = colour;
  update();
}

void InputLine::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit FocusGained();
}

void InputLine::paintEvent(QPaintEvent* event) {
  // The base class paints first, since its background would otherwise cover the preview.
  QLineEdit::paintEvent(event);
  if (preview_.isEmpty()) return;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect area =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
  const QString shown = QStringLiteral("= ") + preview_;
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance(shown);
  // Only where the typed text ends well before it, so that it never covers what was typed.
  const int textEnd = cursorRect().left() + metrics.horizontalAdvance(text().mid(cursorPosition())) + 8;
  if (area.right() - width < textEnd) return;
  QPainter painter(this);
  painter.setPen(previewColour_);
  painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, shown);
}

}  // namespace ui
