// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's messages as the windows show them. The engine writes them in English, which the
// command line, the kept session and a saved list keep; a window shows them in the language of
// the texts, through the table here (the EngineMessages context, which the command line's
// --translate reads too).
#pragma once

#include <QString>
#include <span>

namespace ui {

// Every text the engine writes for a person to read, as it writes it; "%1" stands for the part
// it fills in (a number, or another of these messages).
std::span<const char* const> EngineMessages();

// The table's text that `text` is, or is made from; nullptr for any other text.
const char* EngineMessageOf(const QString& text);

// An engine text as a window shows it: in the language of the texts where the table holds it,
// with its filled-in part shown so too, line by line (the error box's text has two); any other
// text, such as an answer, as it stands.
QString ShownEngineMessage(const QString& text);

}  // namespace ui
