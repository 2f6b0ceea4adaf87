// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/shortcuts.h"

namespace ui {

QKeySequence ShortcutKey(Command command) {
  return QKeySequence(kShortcuts[static_cast<std::size_t>(command)].key);
}

QString WithShortcut(const QString& toolTip, Command command) {
  // As the menus show the key: "Ctrl+S", or "Strg+S" in German.
  return toolTip + QLatin1String(" (") + ShortcutKey(command).toString(QKeySequence::NativeText) +
         QLatin1Char(')');
}

}  // namespace ui
