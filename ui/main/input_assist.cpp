// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_assist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <string>

#include "engine/calculator.h"
#include "ui/main/comma_form.h"
#include "ui/main/completion.h"
#include "ui/main/input_line.h"

namespace ui {

// Watches the input line and keeps three aids in step with it: token colours with bracket marks, a
// preview of the answer, and a completion list. A changed text goes through Recolour and
// UpdatePreview; a change typed by the user also goes through Edited to the timer or the open
// list. Colours reach the line as input method events, so sending_ and composing_ tell the events
// made here from those of a real input method. The event filter sees keys, focus loss and palette
// changes before the line does.
InputAssist::InputAssist(InputLine& input, engine::Calculator& engine, ViewOf view, Insert insert,
                         QObject* parent)
    : QObject(parent),
      input_(input),
      engine_(engine),
      view_(std::move(view)),
      insert_(std::move(insert)),
      colours_(ColoursFor(input.palette())) {
  input_.installEventFilter(this);
  completionTimer_.setSingleShot(true);
  connect(&completionTimer_, &QTimer::timeout, this, [this] { OpenCompletion(false); });
  connect(&input_, &QLineEdit::textEdited, this, &InputAssist::Edited);
  connect(&input_, &QLineEdit::textChanged, this, [this] {
    Recolour();
    UpdatePreview();
  });
  connect(&input_, &QLineEdit::cursorPositionChanged, this, [this] {
    if (switches_[TypingAid::Brackets]) Recolour();
  });
}

InputAssist::~InputAssist() = default;

void InputAssist::SetSwitches(const TypingAidSwitches& switches) {
  switches_ = switches;
  completionTimer_.setInterval(switches_.completionDelay);
  // CloseCompletion also stops the timer, so a pause already running cannot open the list after
  // the switch is off.
  if (!switches_[TypingAid::Completion]) CloseCompletion();
  Refresh();
}

void InputAssist::Refresh() {
  Recolour();
  UpdatePreview();
}

void InputAssist::SetDecimalComma(bool on) {
  if (on == comma_) return;
  comma_ = on;
  Refresh();
}

void InputAssist::Recolour() {
  // Should the event sent below make the line report a change, the signal leads back here;
  // sending_ breaks that loop.
  if (composing_ || sending_) return;
  const bool coloured = switches_[TypingAid::Colours];
  const bool brackets = switches_[TypingAid::Brackets];
  QList<QInputMethodEvent::Attribute> formats;
  // Read as the engine reads it; each character stays at its place.
  const QString text = EngineForm(input_.text(), comma_);
  if ((coloured || brackets) && !text.isEmpty()) {
    // The view borrows the storage of text, so text must stay alive and unchanged while line is in
    // use.
    const std::u16string_view line(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    const std::vector<engine::LineToken> tokens = engine_.Tokens(line);
    const engine::BracketMarks marks =
        brackets ? engine::MatchBracket(tokens, line, static_cast<std::size_t>(input_.cursorPosition()))
                 : engine::BracketMarks{};
    formats = LineFormats(tokens, marks, colours_, coloured, input_.cursorPosition());
  }
  // A line that had no formats and gets none is left alone, so that with every switch off the
  // area sees no event at all.
  if (formats.isEmpty() && !formatted_) return;
  // After the colours are switched off, one event with an empty list clears the line and this
  // becomes false; the next call then returns above.
  formatted_ = !formats.isEmpty();
  sending_ = true;
  // The preedit and commit strings are empty, so only formats change, not the text. sendEvent
  // returns after the line has handled the event, so sending_ covers all of it, our own filter
  // included.
  QInputMethodEvent event(QString(), formats);
  QCoreApplication::sendEvent(&input_, &event);
  sending_ = false;
}

void InputAssist::UpdatePreview() {
  QString shown;
  const QString text = EngineForm(input_.text(), comma_);
  if (!switches_[TypingAid::Preview] ||
      static_cast<std::size_t>(text.size()) > engine::Calculator::MaxPreviewLength) {
    input_.SetPreview({}, colours_.preview);
    return;
  }
  // If a line of 40 characters was too slow, lines of 40 or more are not evaluated; at 39 the mark
  // is lifted and previews start again.
  if (slowLength_ >= 0 && text.size() < slowLength_) slowLength_ = -1;
  if (slowLength_ < 0) {
    const auto [base, formatNegative] = view_();
    QElapsedTimer timer;
    timer.start();
    const std::optional<std::string> answer = engine_.Preview(text.toStdString(), base, formatNegative);
    // The time is checked once the engine has returned. A late answer is dropped, and shown stays
    // empty, which clears the preview of the earlier text.
    if (timer.nsecsElapsed() > PreviewBudgetNs) {
      slowLength_ = text.size();
    } else if (answer) {
      shown = ShownForm(QString::fromStdString(*answer), comma_);
    }
  }
  input_.SetPreview(shown, colours_.preview);
}

CompletionList* InputAssist::OpenList() const {
  // The list is hidden rather than deleted, so its existence alone does not mean that it is open.
  return completion_ && completion_->isVisible() ? completion_ : nullptr;
}

std::pair<qsizetype, qsizetype> InputAssist::TypedWord() const {
  const qsizetype start = WordStart(input_.text(), input_.cursorPosition());
  // With the caret at 5 and a name starting at 2 this gives {2, 3}; with no name it gives {5, 0},
  // an empty selection at the caret for Take.
  return {start < 0 ? input_.cursorPosition() : start, start < 0 ? 0 : input_.cursorPosition() - start};
}

void InputAssist::Edited() {
  if (!switches_[TypingAid::Completion] || composing_) return;
  const qsizetype length = TypedWord().second;
  if (OpenList()) {
    // The open list follows the word at once, and closes when a key ends it.
    length > 0 ? OpenCompletion(true) : CloseCompletion();
  } else if (length >= 2) {
    // Starting a running timer begins its wait anew, so the list opens only after a pause in
    // typing.
    completionTimer_.start();
  } else {
    completionTimer_.stop();
  }
}

void InputAssist::OpenCompletion(bool always) {
  completionTimer_.stop();
  // The word is read again here, since the text or the caret may have changed while the timer ran.
  const auto [start, length] = TypedWord();
  if (!input_.hasFocus() || (!always && length < 2)) {
    CloseCompletion();
    return;
  }
  const std::vector<Completion> found =
      Matching(CompletionNames(engine_, describe_), QStringView(input_.text()).mid(start, length));
  if (found.empty()) {
    CloseCompletion();
    return;
  }
  if (!completion_) {
    completion_ = new CompletionList(&input_);
    connect(completion_, &CompletionList::Taken, this, &InputAssist::Take);
  }
  completion_->Show(found);
}

void InputAssist::CloseCompletion() {
  completionTimer_.stop();
  if (completion_) completion_->hide();
}

void InputAssist::Take(const Completion& completion) {
  CloseCompletion();
  const auto [start, length] = TypedWord();
  // Selecting the typed part lets insert_ replace it: for "si" with the caret at 2, characters 0
  // to 2 are selected and the full name takes their place.
  input_.setSelection(static_cast<int>(start), static_cast<int>(length));
  if (insert_) insert_(Inserted(completion), completion.function);
}

// Needs an existing list, as completion_ is used unchecked; eventFilter asks OpenList first. A
// false result lets the key go on to the line.
bool InputAssist::ListKey(QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Up:
      completion_->Move(-1);
      return true;
    case Qt::Key_Down:
      completion_->Move(1);
      return true;
    case Qt::Key_Tab:
      if (const Completion* picked = completion_->Selected()) Take(*picked);
      // Taken even with nothing selected, so that Tab does not move the focus away while the list
      // is open.
      return true;
    case Qt::Key_Escape:
      CloseCompletion();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The line is evaluated as it was typed.
      CloseCompletion();
      return false;
    default:
      return false;
  }
}

bool InputAssist::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &input_) {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // While the list is open, Escape closes it instead of inserting " Inf ".
        auto* key = static_cast<QKeyEvent*>(event);
        if (OpenList() && key->key() == Qt::Key_Escape) {
          // An accepted override makes Qt deliver Escape as a key press instead of a shortcut;
          // ListKey then closes the list.
          event->accept();
          return true;
        }
        break;
      }
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (switches_[TypingAid::Completion] && key->key() == Qt::Key_Space &&
            key->modifiers() == Qt::ControlModifier) {
          OpenCompletion(true);
          return true;
        }
        if (OpenList() && key->modifiers() == Qt::NoModifier && ListKey(key)) return true;
        break;
      }
      case QEvent::FocusOut:
        CloseCompletion();
        break;
      case QEvent::InputMethod:
        if (!sending_) {
          // Our formats would be taken for the input method's own, so none are sent while it
          // composes; the commit that ends the composition is coloured as any other text.
          const auto* im = static_cast<QInputMethodEvent*>(event);
          composing_ = !im->preeditString().isEmpty();
          // The line now carries the input method's formats, so the next Recolour must send its
          // event even when it has no formats of its own.
          if (composing_) formatted_ = true;
        }
        break;
      case QEvent::PaletteChange:
        colours_ = ColoursFor(input_.palette());
        Refresh();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
