// The three windows the program makes at start-up, connected as it connects them.
#pragma once

#include <QString>

#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/tool_windows.h"
#include "ui/names/variable_list.h"

namespace gui_testing {

struct ToolWindowsRig {
  explicit ToolWindowsRig(const QString& functionFolder) : manager(functionFolder, &main) {
    names::AttachToolWindows(main, variables, manager);
    main.show();
  }
  ui::MainWindow main;
  names::VariableListWindow variables{&main};
  names::CustomFunctionManager manager;
};

}  // namespace gui_testing
