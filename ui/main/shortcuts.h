// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys for what the mouse reaches through its buttons, and how a tooltip names them.
#pragma once

#include <QKeySequence>
#include <QString>
#include <array>

namespace ui {

enum class Command {
  Hexadecimal,
  Decimal,
  Octal,
  Binary,
  FormatNegative,
  Help,
  SaveList,
  Exit,
  InputArea,
  Plot,
};

struct ShortcutSpec {
  Command command;
  QKeyCombination key;
};

// F5 to F8 for the views, as the programmer mode of the Windows calculator has them.
inline constexpr std::array kShortcuts = {
    ShortcutSpec{Command::Hexadecimal, QKeyCombination(Qt::Key_F5)},
    ShortcutSpec{Command::Decimal, QKeyCombination(Qt::Key_F6)},
    ShortcutSpec{Command::Octal, QKeyCombination(Qt::Key_F7)},
    ShortcutSpec{Command::Binary, QKeyCombination(Qt::Key_F8)},
    ShortcutSpec{Command::FormatNegative, QKeyCombination(Qt::ControlModifier, Qt::Key_F9)},
    ShortcutSpec{Command::Help, QKeyCombination(Qt::Key_F1)},
    ShortcutSpec{Command::SaveList, QKeyCombination(Qt::ControlModifier, Qt::Key_S)},
    ShortcutSpec{Command::Exit, QKeyCombination(Qt::ControlModifier, Qt::Key_Q)},
    ShortcutSpec{Command::InputArea, QKeyCombination(Qt::ControlModifier, Qt::Key_L)},
    ShortcutSpec{Command::Plot, QKeyCombination(Qt::ControlModifier, Qt::Key_P)},
};

constexpr bool ShortcutsInCommandOrder() {
  for (std::size_t i = 0; i < kShortcuts.size(); ++i) {
    if (static_cast<std::size_t>(kShortcuts[i].command) != i) return false;
  }
  return true;
}
static_assert(ShortcutsInCommandOrder(), "kShortcuts lists the commands in the order of Command");

QKeySequence ShortcutKey(Command command);
// A control's tooltip with its key after it: "HEXadecimal (F5)".
QString WithShortcut(const QString& toolTip, Command command);

}  // namespace ui
