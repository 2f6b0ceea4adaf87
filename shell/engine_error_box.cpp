// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/engine_error_box.h"

#include <QApplication>
#include <QString>

#include "toolkit/dialogs.h"
#include "ui/main/engine_messages.h"

namespace shell {

// Gives the engine a hook that looks up the active window at each error, not when the hook is
// made; ShowNotice takes the text before the title.
engine::ErrorBoxHook EngineErrorBox() {
  return [](const std::string& title, const std::string& text) {
    toolkit::ShowNotice(QApplication::activeWindow(), ui::ShownEngineMessage(QString::fromStdString(text)),
                        ui::ShownEngineMessage(QString::fromStdString(title)), toolkit::Icon::Information);
  };
}

}  // namespace shell
