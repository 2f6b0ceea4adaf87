// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/engine_error_box.h"

#include <QApplication>
#include <QString>

#include "toolkit/dialogs.h"

namespace shell {

// Builds a hook that looks up the active window at each error, not when the hook is made, and
// reads the engine's texts as UTF-8.
engine::ErrorBoxHook EngineErrorBox() {
  return [](const std::string& title, const std::string& text) {
    toolkit::ShowNotice(QApplication::activeWindow(), QString::fromStdString(text),
                        QString::fromStdString(title), toolkit::Icon::Information);
  };
}

}  // namespace shell
