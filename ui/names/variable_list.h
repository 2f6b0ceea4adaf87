// SPDX-License-Identifier: GPL-3.0-or-later
// frmVar: the engine's variables with their values, as the main window last listed them.
#pragma once

#include <QString>
#include <QWidget>

#include "toolkit/name_value_rows.h"

class QPushButton;

namespace engine {
class Calculator;
}

namespace toolkit {
class ReportList;
}

namespace names {

class VariableListWindow : public QWidget {
  Q_OBJECT

 public:
  // Client sizes in twips: the fixed width and the least height, the list's 3315 with the buttons
  // under it and no empty strip below them.
  static constexpr int ClientWidth = 2655;
  static constexpr int MinimumClientHeight = 3720;

  // `engine` outlives the window, which starts with the engine's variables as they are.
  explicit VariableListWindow(engine::Calculator& engine, QWidget* parent = nullptr);

  // Replaces the rows; the first row is selected.
  void SetVariables(const toolkit::NameValueRows& rows);
  // With rows: asks "Really clear the variable list?" unless told not to, then empties the list
  // and the engine's variables.
  void ClearVarList(bool withoutQuestion);
  // With the decimal comma on, the values are shown in the comma form; the rows keep the
  // language's, and the name Insert gives the main window is mapped there as its own inserts are.
  void SetDecimalComma(bool on);

  toolkit::ReportList* List() const { return list_; }

 signals:
  // Insert, Enter on the list or a double click: the selected name in brackets.
  void InsertTokenRequested(const QString& token);
  // Close or the window manager's close: the window has hidden itself.
  void Closed();
  // The list and the engine's variables were emptied.
  void Cleared();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // cmdBtn: 0 Insert, 1 Clear, 2 Close.
  void ButtonClicked(int index);

  engine::Calculator& engine_;
  toolkit::ReportList* list_;
  QWidget* buttons_;
};

}  // namespace names
