// SPDX-License-Identifier: GPL-3.0-or-later
// frmCustomFunction: lists, creates, edits, deletes and inserts the custom functions, and keeps the
// list, the function menu, the engine's table and the documents in step.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "documents/function_documents.h"
#include "toolkit/controls.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace engine {
class Calculator;
}

namespace toolkit {
class PopupMenu;
class ReportList;
}  // namespace toolkit

namespace names {

class CustomFunctionManager : public QWidget {
  Q_OBJECT

 public:
  // Client sizes in twips: the window's width and its heights with the details hidden and shown.
  static constexpr int ClientWidth = 6255;
  static constexpr int CollapsedHeight = 2175;
  static constexpr int ExpandedHeight = 5115;

  // LoadFunctionFolder, then a box for each thing that went wrong: first one for the documents
  // that could not be read, then one per document of notes only. Before the first evaluation.
  // `functionFolder` is in the file system's bytes, here and below.
  static LoadedFunctions LoadFunctions(engine::Calculator& engine, const std::string& functionFolder);

  // A hidden tool window of `parent` listing what LoadFunctions found; `engine` outlives it.
  CustomFunctionManager(engine::Calculator& engine, const std::string& functionFolder, LoadedFunctions loaded,
                        QWidget* parent = nullptr);
  // Loads the folder itself, as LoadFunctions does, so it must be made before the first evaluation.
  CustomFunctionManager(engine::Calculator& engine, const std::string& functionFolder,
                        QWidget* parent = nullptr);
  ~CustomFunctionManager() override;

  bool IsEditing() const { return editing_; }
  // For the user's Exit: true when not editing, or when the user gives up the changes.
  bool ConfirmLeaveEditing();

  // mnu_CFMain: "Add New...", a separator, then one item per function whose tag is its quick
  // reference.
  toolkit::PopupMenu* FunctionMenu() const { return menu_; }
  int FunctionCount() const { return static_cast<int>(entries_.size()); }
  const FunctionRecord& Record(int index) const {
    return entries_.at(static_cast<std::size_t>(index)).record;
  }
  // cmdLedBtn: 0 hides the details, 1 shows them.
  void ShowDetails(int index);
  bool DetailsShown() const { return detailsShown_; }

 signals:
  // Insert, a double click or a function item of the menu: the call and its quick reference.
  void InsertFunctionRequested(const QString& call, const QString& quickReference);
  // Plot: a plot of the selected function of one parameter, as the call "name(x)".
  void PlotRequested(const QString& call);
  // "Add New..." was chosen; the window has shown itself.
  void AddNewChosen();
  // Close or the window manager's close: the window has hidden itself.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Entry = LoadedFunction;
  // A new function the engine took but whose document could not be written, and its row.
  struct Unwritten {
    QString name;
    int row = 0;
  };

  void BuildControls();
  void BuildDetails();
  void init(std::vector<Entry> entries);
  void SetCustomFuncitontoList();
  void AddListRow(const FunctionRecord& record);
  void LoadFunctionMenu();
  void UnloadFunctionMenu();
  void RebuildFunctionMenu();
  void AbledControl(bool enable);
  bool IsSelected() const;
  // The row the list has selected, which is also the index of its entry.
  int SelectedRow() const;
  QString SelectedName() const;
  void ListClick();
  void ShowRecord(const FunctionRecord& record);
  void ClearBoxes();
  void LockBoxes(bool locked, bool nameLocked);
  void EndEditing();
  FunctionRecord TypedRecord() const;
  // The checks both saves make before the engine sees the function: the joined expression list,
  // or nothing after the notice that says what is wrong.
  std::optional<std::string> CheckedExpressionList(const FunctionRecord& typed);
  bool SaveNewFunction();
  bool SaveEditedFunction(int row);
  void RemoveSelectedFunction();
  void ShowManager();
  void MenuPicked(int index);
  void SnapToDetailsHeight();

  void InsertClicked();
  void NewClicked();
  void EditClicked();
  void DeleteClicked();
  void SaveClicked();
  void CancelClicked();
  void CloseClicked();
  void PlotClicked();
  // Plot is on for a selected function of one parameter while nothing is being edited.
  bool SelectedPlottable() const;
  void UpdatePlotButton();

  engine::Calculator& engine_;
  std::string folder_;
  std::vector<Entry> entries_;
  bool editing_ = false;
  // What Save does: define a new function, or redefine the one Edit opened.
  enum class EditMode { New, Edit };
  EditMode editMode_ = EditMode::New;
  int editRow_ = 0;  // the row Edit opened
  // The next Save of the same name in this session redefines it and writes again.
  std::optional<Unwritten> unwritten_;
  bool detailsShown_ = false;
  bool snapPending_ = false;

  toolkit::ReportList* list_;
  toolkit::ShowHideButtons detailsButtons_{};
  QPushButton* insert_;
  QToolButton* plot_;
  QPushButton* new_;
  QPushButton* edit_;
  QPushButton* delete_;
  QPushButton* close_;
  QWidget* details_;
  QLineEdit* name_;
  QLineEdit* parameters_;
  QPlainTextEdit* expressions_;
  QPlainTextEdit* description_;
  QPushButton* save_;
  QPushButton* cancel_;
  toolkit::PopupMenu* menu_;
};

}  // namespace names
