// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows the program makes at start-up on a fresh engine, connected as it connects them.
#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "engine/calculator.h"
#include "shell/engine_error_box.h"
#include "shell/tool_windows.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"

namespace gui_testing {

struct ToolWindowsRig {
  explicit ToolWindowsRig(const QString& functionFolder)
      : ToolWindowsRig(QFile::encodeName(functionFolder).toStdString()) {}
  // The folder in the file system's bytes.
  explicit ToolWindowsRig(const std::string& functionFolder) : manager(engine, functionFolder, &main) {
    // The program makes the tool windows in the step that finishes the main window's start.
    main.Later().RunAll();
    shell::AttachToolWindows(main, variables, manager);
    main.show();
  }
  engine::Calculator engine{shell::EngineErrorBox()};
  ui::MainWindow main{engine};
  names::VariableListWindow variables{engine, &main};
  names::CustomFunctionManager manager;
};

}  // namespace gui_testing
