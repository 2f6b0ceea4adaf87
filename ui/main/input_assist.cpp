// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_assist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <string>

#include "engine/calculator.h"
#include "ui/main/input_line.h"

namespace ui {

InputAssist::InputAssist(InputLine& input, engine::Calculator& engine, ViewOf view, QObject* parent)
    : QObject(parent),
      input_(input),
      engine_(engine),
      view_(std::move(view)),
      colours_(ColoursFor(input.palette())) {
  input_.installEventFilter(this);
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
  Refresh();
}

void InputAssist::Refresh() {
  Recolour();
  UpdatePreview();
}

void InputAssist::Recolour() {
  if (composing_ || sending_) return;
  const bool coloured = switches_[TypingAid::Colours];
  const bool brackets = switches_[TypingAid::Brackets];
  QList<QInputMethodEvent::Attribute> formats;
  const QString text = input_.text();
  if ((coloured || brackets) && !text.isEmpty()) {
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
  formatted_ = !formats.isEmpty();
  sending_ = true;
  QInputMethodEvent event(QString(), formats);
  QCoreApplication::sendEvent(&input_, &event);
  sending_ = false;
}

void InputAssist::UpdatePreview() {
  QString shown;
  const QString text = input_.text();
  if (!switches_[TypingAid::Preview] ||
      static_cast<std::size_t>(text.size()) > engine::Calculator::MaxPreviewLength) {
    input_.SetPreview({}, colours_.preview);
    return;
  }
  if (slowLength_ >= 0 && text.size() < slowLength_) slowLength_ = -1;
  if (slowLength_ < 0) {
    const auto [base, formatNegative] = view_();
    QElapsedTimer timer;
    timer.start();
    const std::optional<std::string> answer = engine_.Preview(text.toStdString(), base, formatNegative);
    if (timer.nsecsElapsed() > PreviewBudgetNs) {
      slowLength_ = text.size();
    } else if (answer) {
      shown = QString::fromStdString(*answer);
    }
  }
  input_.SetPreview(shown, colours_.preview);
}

bool InputAssist::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &input_) {
    switch (event->type()) {
      case QEvent::InputMethod:
        if (!sending_) {
          // Our formats would be taken for the input method's own, so none are sent while it
          // composes; the commit that ends the composition is coloured as any other text.
          const auto* im = static_cast<QInputMethodEvent*>(event);
          composing_ = !im->preeditString().isEmpty();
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
