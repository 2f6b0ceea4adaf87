// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/engine_messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <optional>

namespace ui {

namespace {

constexpr std::array<const char*, 19> kMessages = {
    // engine::ErrorMessage, by code.
    QT_TRANSLATE_NOOP("EngineMessages", "Syntax error in the expression!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Brackets mismatch!"),
    QT_TRANSLATE_NOOP("EngineMessages", "The expression is empty!"),
    QT_TRANSLATE_NOOP("EngineMessages", "There are some invalid identifiers in the expression!"),
    QT_TRANSLATE_NOOP("EngineMessages",
                      "Undefined functions or the identifiers of the variables are invalid!"),
    QT_TRANSLATE_NOOP("EngineMessages", "The parameters of the functions or operators are invalid!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Overflow error!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Can not redefine the system constants!"),
    QT_TRANSLATE_NOOP("EngineMessages", "The identifier's name is invalid!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Redefine the custom functions!"),
    QT_TRANSLATE_NOOP("EngineMessages", "There are some recursion members in the custom functions!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Base number converting error!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Can not set value to functions!"),
    QT_TRANSLATE_NOOP("EngineMessages", "Unknown error!"),
    // The answer of a line that holds only a note.
    QT_TRANSLATE_NOOP("EngineMessages", "Tallymarker Note Line"),
    // A failed line's expression-list result. Its answer-list entry, "Error#" and the code, is
    // shown as written, as the help shows it.
    QT_TRANSLATE_NOOP("EngineMessages", "Error:%1"),
    // The error box: its title, and the two lines of its text.
    QT_TRANSLATE_NOOP("EngineMessages", "Tallymarker Error Information"),
    QT_TRANSLATE_NOOP("EngineMessages", "ErrNum:%1"),
    QT_TRANSLATE_NOOP("EngineMessages", "ErrInformation:%1"),
};

constexpr char kLineBreak[] = "\r\n";

bool HasPart(QLatin1String message) {
  return message.contains(QLatin1String("%1"));
}

// The part of `text` that fills in `message`'s "%1" (empty for a message without one), or
// nothing when `text` is not made from `message`.
std::optional<QString> FilledPart(const QString& text, QLatin1String message) {
  if (!HasPart(message)) return text == message ? std::optional<QString>(QString()) : std::nullopt;
  const qsizetype at = message.indexOf(QLatin1String("%1"));
  const QLatin1String before = message.left(at);
  const QLatin1String after = message.sliced(at + 2);
  if (text.size() < before.size() + after.size() || !text.startsWith(before) || !text.endsWith(after))
    return std::nullopt;
  return text.sliced(before.size(), text.size() - before.size() - after.size());
}

QString ShownLine(const QString& line) {
  for (const char* message : kMessages) {
    const std::optional<QString> part = FilledPart(line, QLatin1String(message));
    if (!part) continue;
    const QString shown = QCoreApplication::translate("EngineMessages", message);
    return HasPart(QLatin1String(message)) ? shown.arg(ShownLine(*part)) : shown;
  }
  return line;
}

}  // namespace

std::span<const char* const> EngineMessages() {
  return kMessages;
}

const char* EngineMessageOf(const QString& text) {
  for (const char* message : kMessages) {
    if (FilledPart(text, QLatin1String(message))) return message;
  }
  return nullptr;
}

QString ShownEngineMessage(const QString& text) {
  if (!text.contains(QLatin1String(kLineBreak))) return ShownLine(text);
  QStringList lines = text.split(QLatin1String(kLineBreak));
  for (QString& line : lines) line = ShownLine(line);
  return lines.join(QLatin1String(kLineBreak));
}

}  // namespace ui
