// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, made afresh in the language installed at the time and shown in the
// state that shows the most of it, and what each shows a person to read.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "gui_test_support.h"
#include "shell/settings.h"
#include "tool_windows_rig.h"

class QWidget;

namespace shell {
class AboutWindow;
class OptionsWindow;
}  // namespace shell
namespace plot {
class PlotWindow;
}

namespace gui_testing {

class AllWindows {
 public:
  // Opens the main window with its menus filled (each shown once), the variable list, the custom function
  // manager with its details, the plot window, the options window and About.
  explicit AllWindows(ScriptedDialogs& dialogs);
  ~AllWindows();
  AllWindows(const AllWindows&) = delete;
  AllWindows& operator=(const AllWindows&) = delete;

  QList<QWidget*> Windows() const;

 private:
  QTemporaryDir functions_;
  std::unique_ptr<ToolWindowsRig> rig_;
  shell::AppSettings settings_;
  std::unique_ptr<plot::PlotWindow> plot_;
  std::unique_ptr<shell::OptionsWindow> options_;
  std::unique_ptr<shell::AboutWindow> about_;
};

// Every text of `window` a person reads (tool tips included), keyed by where it is shown: the
// control's path of object names (class and place among its siblings for one without a name)
// and what it is ("caption", "tool tip", "item 2", "header 1", ...). The entries of the menus on
// the window count as the window's; windows it owns are left to themselves.
QMap<QString, QString> ShownTexts(QWidget* window);

// The controls of the window whose caption the fit gave another font or more lines, each with
// what it was given ("cmdInsert: 9 px").
QStringList AdjustedCaptions(QWidget* window);

}  // namespace gui_testing
