// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/shortcuts.h"

namespace ui {

QKeySequence ShortcutKey(Command command) {
  return QKeySequence(kShortcuts[static_cast<std::size_t>(command)].key);
}

QString WithShortcut(const QString& toolTip, Command command) {
  // The portable text, so that a tooltip reads the same on every desktop ("Ctrl+S").
  return toolTip + QLatin1String(" (") + ShortcutKey(command).toString(QKeySequence::PortableText) +
         QLatin1Char(')');
}

}  // namespace ui
