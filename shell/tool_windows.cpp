// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tool_windows.h"

#include "toolkit/popup_menu.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"

namespace shell {

namespace {

// What was inserted is seen at once, and typing goes on in txtIn.
void BringForward(ui::MainWindow& main) {
  // ToggleShown flips the state, so it runs only for a hidden window; called on a visible one it
  // would hide it.
  if (!main.IsShownOnScreen()) main.ToggleShown();
  main.raise();
  main.activateWindow();
  main.Input()->setFocus();
}

// A tool window closed (Escape, Close): the keyboard goes on where it was before it was opened.
void GiveFocusBack(ui::MainWindow& main) {
  // A main window that is off screen stays there: closing a tool window does not bring it up,
  // unlike an insertion.
  if (main.IsShownOnScreen()) main.activateWindow();
}

}  // namespace

// Call once for each set of windows: a second call would connect everything again, and one
// insertion would then be made twice. Each connected lambda captures only its own receiver, so Qt
// drops the connection before that reference can dangle.
void AttachToolWindows(ui::MainWindow& main, names::VariableListWindow& variables,
                       names::CustomFunctionManager& manager) {
  main.SetToolWindows(&variables, &manager);
  // Holds `manager` by reference with no connection to end it, so the manager must outlive every
  // use of the describer. Records are read at each call, so later edits show; case is ignored and
  // the first match wins, so "AREA" finds "Area". An unknown name gives an empty string.
  main.SetFunctionDescriber([&manager](const QString& name) {
    for (int i = 0; i < manager.FunctionCount(); ++i) {
      const names::FunctionRecord& record = manager.Record(i);
      if (QString::fromStdString(record.Name).compare(name, Qt::CaseInsensitive) == 0)
        return QString::fromStdString(record.Description);
    }
    return QString();
  });

  // The connection below carries only later changes, so the present setting is handed over once
  // here.
  variables.SetDecimalComma(main.DecimalComma());
  QObject::connect(&main, &ui::MainWindow::DecimalCommaChanged, &variables,
                   &names::VariableListWindow::SetDecimalComma);
  QObject::connect(&main, &ui::MainWindow::VariablesListed, &variables,
                   &names::VariableListWindow::SetVariables);
  QObject::connect(&main, &ui::MainWindow::ClearVariablesRequested, &variables,
                   &names::VariableListWindow::ClearVarList);
  QObject::connect(&variables, &names::VariableListWindow::InsertTokenRequested, &main,
                   [&main](const QString& token) {
                     main.InsertToken(token);
                     BringForward(main);
                   });
  QObject::connect(&variables, &names::VariableListWindow::Closed, &main, [&main] {
    main.SetOption(ui::PanelOption::VariableList, false);
    GiveFocusBack(main);
  });

  QObject::connect(&main, &ui::MainWindow::CustomFunctionsMenuRequested, &manager,
                   [&manager](QWidget* button) { manager.FunctionMenu()->PopupFor(button); });
  QObject::connect(&manager, &names::CustomFunctionManager::InsertFunctionRequested, &main,
                   [&main](const QString& call, const QString& quickReference) {
                     // The quick reference changes only if the call was really inserted; the
                     // window comes forward either way.
                     if (main.InsertFunction(call)) main.SetQuickReference(quickReference);
                     BringForward(main);
                   });
  QObject::connect(&manager, &names::CustomFunctionManager::AddNewChosen, &main,
                   [&main] { main.SetOption(ui::PanelOption::FunctionManager, true); });
  // Clears the option that AddNewChosen sets, so it does not stay on for a closed window.
  QObject::connect(&manager, &names::CustomFunctionManager::Closed, &main, [&main] {
    main.SetOption(ui::PanelOption::FunctionManager, false);
    GiveFocusBack(main);
  });
}

}  // namespace shell
