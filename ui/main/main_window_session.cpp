// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a kept session: its lists brought back.
#include "ui/main/main_window.h"

namespace ui {

void MainWindow::Restore(StoredLists&& lists) {
  lists_.Restore(std::move(lists));
}

}  // namespace ui
