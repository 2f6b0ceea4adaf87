// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/names/custom_function_manager.h"

#include <optional>
#include <string_view>

#include <QAction>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "engine/calculator.h"
#include "engine/normalize.h"
#include "toolkit/accessibility.h"
#include "toolkit/caption_fit.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/mnemonics.h"
#include "toolkit/pictures.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/text.h"
#include "toolkit/twips.h"
#include "ui/names/function_view.h"

namespace names {

namespace {

// The texts several places show, in the user's language.
QString ErrorInformationTitle() {
  return CustomFunctionManager::tr("Error Information");
}
QString SavingFailedText() {
  return CustomFunctionManager::tr("Some errors occurred when Saving the Custom Function!");
}
QString LeaveQuestion() {
  return CustomFunctionManager::tr("Really don't save the changed information?");
}
// The documents' own text, which the command line prints as it stands, given to the translators.
constexpr const char* kEmptyExpressionList = QT_TRANSLATE_NOOP(
    "names::CustomFunctionManager", "The Expression List can not be Empty or only Note Line!");
// The translation tools need a literal at the QT_TRANSLATE_NOOP, so the text stands twice. A
// change to only one of them stops the build here.
static_assert(std::string_view(kEmptyExpressionList) == EmptyExpressionListMessage);
QString EmptyExpressionListText() {
  return CustomFunctionManager::tr(kEmptyExpressionList);
}

// mnu_CFSub(0) and (1); the function items follow.
constexpr int kAddNewItem = 0;
// Item 0 is "Add New..." and item 1 the separator, so the function of entries_[i] is menu item i +
// 2.
constexpr int kFirstFunctionItem = 2;

std::string Trimmed(std::string_view text) {
  return std::string(engine::TrimSpaces(text));
}

// The form in which SaveClicked compares two names: " Foo " and "foo" are the same. Only ASCII
// letters lose their case.
std::string Folded(std::string_view text) {
  std::string folded = Trimmed(text);
  engine::LowerAscii(folded);
  return folded;
}

QString FromRecord(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* Label(QWidget* parent, const QString& caption, QWidget* buddy, int left, int top, int width) {
  auto* label = new QLabel(caption, parent);
  // With a buddy set, the label's mnemonic moves the focus to its box.
  label->setBuddy(buddy);
  toolkit::PlaceTwips(label, left, top, width, 240);
  return label;
}

}  // namespace

LoadedFunctions CustomFunctionManager::LoadFunctions(engine::Calculator& engine,
                                                     const std::string& functionFolder) {
  // This runs while the delegating constructor's arguments are evaluated, before the window's
  // members exist, so it works from its parameters alone.
  LoadedFunctions loaded = LoadFunctionFolder(engine, functionFolder);
  // No window of the manager is on screen yet, so the boxes stand on their own.
  if (loaded.readFailed) {
    toolkit::ShowNotice(nullptr, tr("Some errors occurred when Loading the Custom Function!"),
                        ErrorInformationTitle());
  }
  // One notice for each document with an empty expression list, whereas a read failure gives a
  // single notice for the whole folder.
  for (int i = 0; i < loaded.emptyExpressionLists; ++i)
    toolkit::ShowNotice(nullptr, EmptyExpressionListText(), toolkit::InformationTitle());
  return loaded;
}

CustomFunctionManager::CustomFunctionManager(engine::Calculator& engine, const std::string& functionFolder,
                                             QWidget* parent)
    : CustomFunctionManager(engine, functionFolder, LoadFunctions(engine, functionFolder), parent) {}

CustomFunctionManager::CustomFunctionManager(engine::Calculator& engine, const std::string& functionFolder,
                                             LoadedFunctions loaded, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      engine_(engine),
      folder_(functionFolder),
      // The menu pops up over the main window, mostly while this window is hidden, so its QMenu
      // sits on the main window; it lists this window's functions and goes with this window.
      menu_(new toolkit::PopupMenu(tr("CustomFunction"), parent ? parent : this)) {
  menu_->setParent(this);
  toolkit::PresentAs(this, toolkit::AccessibleAs::Frame);
  setWindowTitle(tr("Custom Function Manager"));
  toolkit::SetControlName(this, QStringLiteral("frmCustomFunction"), windowTitle());
  setFont(toolkit::DefaultControlFont());
  // The width is fixed and the height may only move between the two limits; resizeEvent then snaps
  // it to one of them.
  setFixedWidth(toolkit::TwipsToPixels(ClientWidth));
  setMinimumHeight(toolkit::TwipsToPixels(CollapsedHeight));
  setMaximumHeight(toolkit::TwipsToPixels(ExpandedHeight));
  BuildControls();

  // Browsing: the details locked, Save and Cancel off.
  LockBoxes(true, true);
  save_->setEnabled(false);
  cancel_->setEnabled(false);
  AbledControl(true);

  // The list and the menu must exist by now, the menu with its two fixed items, because the
  // functions are appended after them.
  init(std::move(loaded.functions));
  ShowDetails(0);
  // Captions and mnemonics are handled last, when all the controls have been made.
  toolkit::FitCaptions(this);
  toolkit::GiveMnemonics(this);
}

CustomFunctionManager::~CustomFunctionManager() = default;

void CustomFunctionManager::BuildControls() {
  list_ = new toolkit::ReportList({tr("Function Name"), tr("Description")}, this);
  toolkit::SetControlName(list_, QStringLiteral("lvCustomFunction"), tr("Custom functions"));
  toolkit::PlaceTwips(list_, 0, 0, 6255, 1695);
  list_->SetColumnWidths({toolkit::TwipsToPixels(1800)});
  // Both objects are watched: mouse and tooltip events arrive at the viewport, key presses at the
  // list itself.
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);
  // The details show the selected row however it was chosen: the mouse, the keys or an assistive tool.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CustomFunctionManager::ListClick);

  // Button 0 hides and button 1 shows, the same numbers that ShowDetails takes.
  detailsButtons_ =
      toolkit::ShowHidePair(this, QStringLiteral("cmdLedBtn"), {tr("Hide Details"), "details-hide"},
                            {tr("Show Details"), "details-show"}, 120, 1800, 255, 315);
  connect(detailsButtons_[0], &QToolButton::clicked, this, [this] { ShowDetails(0); });
  connect(detailsButtons_[1], &QToolButton::clicked, this, [this] { ShowDetails(1); });

  insert_ =
      toolkit::CaptionButton(this, QStringLiteral("cmdInsert"), tr("Insert to Input Area"),
                             tr("Insert the selected custom function to Input Area"), 480, 1800, 1815, 315);
  // A picture button in the room between Insert and New, so the row's buttons keep their places.
  plot_ = new QToolButton(this);
  plot_->setIcon(toolkit::Picture(QStringLiteral("plot")));
  plot_->setAutoRaise(true);
  plot_->setToolTip(tr("Plot the selected custom function of one parameter"));
  toolkit::SetControlName(plot_, QStringLiteral("cmdPlot"), tr("Plot"));
  // Insert ends at 480 + 1815 = 2295 and New starts at 2640. From 2325 to 2610 the picture button
  // leaves a gap of 30 twips on each side.
  toolkit::PlaceTwips(plot_, 2325, 1800, 285, 315);
  new_ = toolkit::CaptionButton(this, QStringLiteral("cmdNew"), tr("New"), tr("Create new custom function"),
                                2640, 1800, 735, 315);
  edit_ = toolkit::CaptionButton(this, QStringLiteral("cmdEdit"), tr("Edit"),
                                 tr("Edit the selected custom function"), 3480, 1800, 735, 315);
  delete_ = toolkit::CaptionButton(this, QStringLiteral("cmdDelete"), tr("Delete"),
                                   tr("Delete the selected custom function"), 4320, 1800, 735, 315);
  close_ = toolkit::CaptionButton(this, QStringLiteral("cmdClose"), tr("Close"), {}, 5400, 1800, 735, 315);
  connect(plot_, &QPushButton::clicked, this, &CustomFunctionManager::PlotClicked);
  // Whether a function can be plotted depends on its parameters, so the button is checked again at
  // every change of the selection.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CustomFunctionManager::UpdatePlotButton);
  connect(insert_, &QPushButton::clicked, this, &CustomFunctionManager::InsertClicked);
  connect(new_, &QPushButton::clicked, this, &CustomFunctionManager::NewClicked);
  connect(edit_, &QPushButton::clicked, this, &CustomFunctionManager::EditClicked);
  connect(delete_, &QPushButton::clicked, this, &CustomFunctionManager::DeleteClicked);
  connect(close_, &QPushButton::clicked, this, &CustomFunctionManager::CloseClicked);

  BuildDetails();

  menu_->Menu()->setObjectName(QStringLiteral("mnu_CFMain"));
  // The order of these two items fixes kAddNewItem and kFirstFunctionItem; another fixed item
  // needs both the constants and this order to be changed together.
  menu_->AddItem(tr("Add New..."));
  menu_->AddItem(QString::fromLatin1(toolkit::SeparatorCaption));
  for (int i = 0; i < menu_->Count(); ++i)
    menu_->Action(i)->setObjectName(QStringLiteral("mnu_CFSub_%1").arg(i));
  connect(menu_, &toolkit::PopupMenu::Picked, this, &CustomFunctionManager::MenuPicked);
}

void CustomFunctionManager::BuildDetails() {
  // The boxes, their labels, Save and Cancel are children of this panel, so ShowDetails hides or
  // shows them all through it. It starts at 2220, below the button row, which ends at 1800 + 315 =
  // 2115.
  details_ = new QWidget(this);
  toolkit::SetControlName(details_, QStringLiteral("pBox"), tr("Details"));
  toolkit::PlaceTwips(details_, 0, 2220, 6255, 2895);

  name_ = new QLineEdit(details_);
  toolkit::SetControlName(name_, QStringLiteral("txtName"), tr("Function Name"));
  toolkit::PlaceTwips(name_, 120, 300, 2895, 285);
  Label(details_, tr("Function Name:"), name_, 120, 60, 2895);

  parameters_ = new QLineEdit(details_);
  toolkit::SetControlName(parameters_, QStringLiteral("txtPara"), tr("Parameter List"));
  toolkit::PlaceTwips(parameters_, 3240, 300, 2895, 285);
  toolkit::SetColour(parameters_, QPalette::Text, QColor(0, 0, 128));
  Label(details_, tr("Parameter List (Splited by comma):"), parameters_, 3240, 60, 2895);

  expressions_ = new QPlainTextEdit(details_);
  toolkit::SetControlName(expressions_, QStringLiteral("txtExpression"), tr("Expression List"));
  toolkit::PlaceTwips(expressions_, 120, 840, 6015, 735);
  Label(details_, tr("Expression List (The function's return value is the last expression's value):"),
        expressions_, 120, 600, 6015);

  description_ = new QPlainTextEdit(details_);
  toolkit::SetControlName(description_, QStringLiteral("txtDes"), tr("Description"));
  toolkit::PlaceTwips(description_, 120, 1860, 6015, 555);
  toolkit::SetColour(description_, QPalette::Text, QColor(0, 128, 0));
  Label(details_, tr("Description:"), description_, 120, 1620, 6015);

  for (QPlainTextEdit* box : {expressions_, description_}) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, as in the one-line boxes.
    box->setTabChangesFocus(true);
  }

  save_ = toolkit::CaptionButton(details_, QStringLiteral("cmdOK"), tr("Save"), {}, 120, 2460, 1215, 315);
  cancel_ =
      toolkit::CaptionButton(details_, QStringLiteral("cmdCancel"), tr("Cancel"), {}, 4920, 2460, 1215, 315);
  connect(save_, &QPushButton::clicked, this, &CustomFunctionManager::SaveClicked);
  connect(cancel_, &QPushButton::clicked, this, &CustomFunctionManager::CancelClicked);
}

// LoadFunctionMenu only appends, so a second call of this method would list the functions twice in
// the menu; RebuildFunctionMenu is the way to refresh it.
void CustomFunctionManager::init(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  SetCustomFuncitontoList();
  AbledControl(true);
  LoadFunctionMenu();
}

// Row i of the list stands for entries_[i]. The other methods use a row number as an index into
// entries_, so additions and removals must be made to both at the same place.
void CustomFunctionManager::SetCustomFuncitontoList() {
  list_->Clear();
  for (const Entry& entry : entries_) AddListRow(entry.record);
}

void CustomFunctionManager::AddListRow(const FunctionRecord& record) {
  list_->AddRow({FromRecord(record.Name), FromRecord(DescriptionColumn(record.Description))});
}

void CustomFunctionManager::LoadFunctionMenu() {
  for (const Entry& entry : entries_) {
    // The item's tag holds the quick reference text, which MenuPicked sends along with the name.
    const int index =
        menu_->AddItem(FromRecord(entry.record.Name), FromRecord(QuickReferenceText(entry.record)));
    menu_->Action(index)->setObjectName(QStringLiteral("mnu_CFSub_%1").arg(index));
  }
}

void CustomFunctionManager::UnloadFunctionMenu() {
  menu_->RemoveItemsFrom(kFirstFunctionItem);
}

void CustomFunctionManager::RebuildFunctionMenu() {
  UnloadFunctionMenu();
  LoadFunctionMenu();
}

// Browsing turns these buttons on and editing turns them off. Edit, Delete and Plot also need a
// function to act on, so with an empty list only New is enabled.
void CustomFunctionManager::AbledControl(bool enable) {
  new_->setEnabled(enable);
  edit_->setEnabled(enable && !entries_.empty());
  delete_->setEnabled(enable && !entries_.empty());
  plot_->setEnabled(enable && SelectedPlottable());
}

bool CustomFunctionManager::SelectedPlottable() const {
  if (editing_ || entries_.empty() || !IsSelected()) return false;
  const QString parameters = FromRecord(Record(SelectedRow()).ParameterText).trimmed();
  // A parameter text with no comma that is not blank means exactly one parameter: "x" can be
  // plotted, "x,y" and "" cannot.
  return !parameters.isEmpty() && !parameters.contains(u',');
}

void CustomFunctionManager::UpdatePlotButton() {
  plot_->setEnabled(SelectedPlottable());
}

void CustomFunctionManager::PlotClicked() {
  // The argument is written as x whatever the function calls its own parameter: a function f gives
  // "f(x)".
  if (SelectedPlottable()) emit PlotRequested(SelectedName() + QLatin1String("(x)"));
}

// True as soon as the list has a row, even when none is highlighted; SelectedRow then falls back
// to the first one.
bool CustomFunctionManager::IsSelected() const {
  return list_->RowCount() > 0;
}

int CustomFunctionManager::SelectedRow() const {
  const int row = list_->SelectedRow();
  // An empty list gives 0 as well, which is no valid index then. Callers check IsSelected or
  // FunctionCount before they use the row.
  return row >= 0 && row < FunctionCount() ? row : 0;
}

QString CustomFunctionManager::SelectedName() const {
  return list_->Text(SelectedRow());
}

void CustomFunctionManager::ListClick() {
  // During editing the selected record is not loaded, so it does not overwrite what was typed.
  // Otherwise the boxes follow the selected row.
  if (!editing_ && IsSelected() && FunctionCount() > 0) ShowRecord(Record(SelectedRow()));
  if (entries_.empty()) ClearBoxes();
}

void CustomFunctionManager::ShowRecord(const FunctionRecord& record) {
  name_->setText(FromRecord(record.Name));
  parameters_->setText(FromRecord(record.ParameterText));
  // The two long texts pass through BoxLineEnds on the way into the boxes and through
  // RecordLineEnds in TypedRecord on the way back; a change to one side needs the other.
  expressions_->setPlainText(FromRecord(BoxLineEnds(record.ExpressionList)));
  description_->setPlainText(FromRecord(BoxLineEnds(record.Description)));
}

void CustomFunctionManager::ClearBoxes() {
  // setText, not clear(): an emptied box keeps no undo history of the function shown before.
  name_->setText(QString());
  parameters_->setText(QString());
  expressions_->clear();
  description_->clear();
}

// The name has its own flag because editing an existing function unlocks the other three boxes and
// not the name. Read-only boxes, unlike disabled ones, still let their text be selected and
// copied.
void CustomFunctionManager::LockBoxes(bool locked, bool nameLocked) {
  name_->setReadOnly(nameLocked);
  parameters_->setReadOnly(locked);
  expressions_->setReadOnly(locked);
  description_->setReadOnly(locked);
}

// Puts the controls back to browsing; editing_ itself is left to the callers.
void CustomFunctionManager::EndEditing() {
  LockBoxes(true, true);
  AbledControl(true);
  save_->setEnabled(false);
  cancel_->setEnabled(false);
}

// Collects the boxes without judging them: the name or the expression list may still be empty,
// which CheckedExpressionList finds out.
FunctionRecord CustomFunctionManager::TypedRecord() const {
  FunctionRecord typed;
  typed.Name = Trimmed(name_->text().toStdString());
  typed.ParameterText = Trimmed(parameters_->text().toStdString());
  typed.ExpressionList = Trimmed(RecordLineEnds(expressions_->toPlainText().toStdString()));
  typed.Description = Trimmed(RecordLineEnds(description_->toPlainText().toStdString()));
  return typed;
}

// Each failed check shows its own notice, so on nullopt the callers just give up. They call this
// before touching the engine, the entries or the documents, so a refusal here changes nothing.
std::optional<std::string> CustomFunctionManager::CheckedExpressionList(const FunctionRecord& typed) {
  if (typed.Name.empty() || typed.ExpressionList.empty()) {
    toolkit::ShowNotice(this, tr("The Function Name and the Expression List can not be empty!"),
                        toolkit::InformationTitle());
    return std::nullopt;
  }
  // Its document would be hidden from the listing, so the function would vanish at the next start.
  if (!IsSafeDocumentName(typed.Name)) {
    toolkit::ShowNotice(this, SavingFailedText(), ErrorInformationTitle());
    return std::nullopt;
  }
  // A list that is not empty as typed can still join to nothing, as one made only of note lines
  // does; hence the second test for emptiness.
  std::string joined = JoinExpressionList(typed.ExpressionList);
  if (joined.empty()) {
    toolkit::ShowNotice(this, EmptyExpressionListText(), toolkit::InformationTitle());
    return std::nullopt;
  }
  return joined;
}

bool CustomFunctionManager::SaveNewFunction() {
  const FunctionRecord typed = TypedRecord();
  const std::optional<std::string> joined = CheckedExpressionList(typed);
  if (!joined) return false;
  // The engine comes first because it can refuse. Until it accepts, the entries, the menu, the
  // list and the folder stay as they were.
  if (!engine_.DefineFunction(OneLine(typed.Name), OneLine(typed.ParameterText), *joined, typed.Description))
    return false;

  // The entry is added before its row, so that the row has its record as soon as the list shows
  // it. The typed form is kept; only the engine gets the one-line form.
  entries_.push_back({typed, DocumentFileName(typed.Name), true});
  RebuildFunctionMenu();
  AddListRow(typed);
  if (!WriteFunctionDocumentAs(folder_, entries_.back().fileName, typed)) {
    // The function stays defined and listed although its document is missing. The name and the row
    // just added (3 if there were three functions before) let the next Save retry it without
    // adding it twice.
    unwritten_ = Unwritten{FromRecord(typed.Name), FunctionCount() - 1};
    toolkit::ShowNotice(this, SavingFailedText(), ErrorInformationTitle());
    return false;
  }
  return true;
}

bool CustomFunctionManager::SaveEditedFunction(int row) {
  const FunctionRecord typed = TypedRecord();
  const std::optional<std::string> joined = CheckedExpressionList(typed);
  if (!joined) return false;
  if (row < 0 || row >= FunctionCount()) {
    toolkit::ShowNotice(this, SavingFailedText(), ErrorInformationTitle());
    return false;
  }
  // The reference stays valid to the end, since nothing below adds to or removes from entries_.
  Entry& entry = entries_[static_cast<std::size_t>(row)];
  const std::string name = OneLine(typed.Name), parameters = OneLine(typed.ParameterText);
  // A function the engine refused at load is added now, so the engine names the real reason.
  const bool defined = entry.defined ? engine_.RedefineFunction(name, parameters, *joined, typed.Description)
                                     : engine_.DefineFunction(name, parameters, *joined, typed.Description);
  if (!defined) return false;

  // From here on the engine holds the new definition, so the record and the row follow it even if
  // the document cannot be written.
  entry.defined = true;
  entry.record = typed;
  list_->SetRow(row, {FromRecord(typed.Name), FromRecord(DescriptionColumn(typed.Description))});
  const bool written = WriteFunctionDocumentAs(folder_, entry.fileName, typed);
  RebuildFunctionMenu();
  if (!written) {
    toolkit::ShowNotice(this, SavingFailedText(), ErrorInformationTitle());
    // False keeps the editing open with the text still in the boxes, so Save can be pressed again.
    return false;
  }
  return true;
}

void CustomFunctionManager::RemoveSelectedFunction() {
  if (FunctionCount() == 0) return;
  const int row = SelectedRow();
  // A copy, because the erase below destroys the entry while its name and file name are still
  // needed.
  const Entry removed = entries_[static_cast<std::size_t>(row)];
  // A function the engine refused belongs to another row in the engine, which keeps it.
  if (removed.defined) engine_.RemoveFunction(OneLine(removed.record.Name));
  entries_.erase(entries_.begin() + row);
  // The whole function part of the menu is rebuilt because positions shift: with the first of
  // three functions gone, items 3 and 4 become 2 and 3, and their object names with them.
  RebuildFunctionMenu();
  // Removing the row can change the selection and so run ListClick. entries_ is already shorter by
  // then, and SelectedRow falls back to 0 for a row past its end.
  list_->RemoveRow(row);
  const std::string& fileName = removed.fileName;
  // By now the function has left the engine, the list and the menu; a failure here concerns only
  // the document and undoes none of that.
  if (!DeleteFunctionDocumentAs(folder_, fileName)) {
    toolkit::ShowNotice(this, tr("Some errors occurred when removing the Custom Function!"),
                        ErrorInformationTitle());
  }
}

bool CustomFunctionManager::ConfirmLeaveEditing() {
  // Asks only while a function is being edited and is true at once otherwise. It does not end the
  // editing, even when the user agrees to leave.
  return !editing_ || toolkit::Ask(this, LeaveQuestion(), toolkit::InformationTitle());
}

// Shared by the button, a double-click on the list and Enter in it. A function f is sent as "f()",
// with its quick reference beside it.
void CustomFunctionManager::InsertClicked() {
  if (!IsSelected()) return;
  const QString reference =
      FunctionCount() > 0 ? FromRecord(QuickReferenceText(Record(SelectedRow()))) : QString();
  emit InsertFunctionRequested(SelectedName() + QLatin1String("()"), reference);
}

void CustomFunctionManager::NewClicked() {
  editMode_ = EditMode::New;
  // A new function starts afresh: the next Save must not be taken for a retry of an earlier one
  // whose document failed.
  unwritten_.reset();
  LockBoxes(false, false);
  ClearBoxes();
  editing_ = true;
  AbledControl(false);
  save_->setEnabled(true);
  cancel_->setEnabled(true);
  // The panel is opened before the focus is set, so the cursor lands in a box that is on the
  // screen.
  ShowDetails(1);
  name_->setFocus();
}

void CustomFunctionManager::EditClicked() {
  if (!IsSelected()) return;
  // Loads the record into the boxes while editing_ is still false; once it is set, ListClick no
  // longer does so.
  ListClick();
  editMode_ = EditMode::Edit;
  // The row is remembered because another one can be selected during the editing; Save still
  // writes to the row where it began. Delete is off until then, so the row does not move.
  editRow_ = SelectedRow();
  unwritten_.reset();
  // The name is the function's key: it cannot change.
  LockBoxes(false, true);
  editing_ = true;
  AbledControl(false);
  save_->setEnabled(true);
  cancel_->setEnabled(true);
  ShowDetails(1);
  parameters_->setFocus();
}

void CustomFunctionManager::SaveClicked() {
  bool saved = false;
  // Three ways to save: an existing function by its remembered row, a new one whose document
  // failed before and whose name is still the same apart from case and outer spaces, and a new one
  // saved for the first time.
  if (editMode_ == EditMode::Edit) {
    saved = SaveEditedFunction(editRow_);
  } else if (unwritten_ && Folded(unwritten_->name.toStdString()) == Folded(name_->text().toStdString())) {
    // The engine already took this new function: define it again and retry its document.
    entries_[static_cast<std::size_t>(unwritten_->row)].fileName =
        DocumentFileName(name_->text().toStdString());
    // SaveNewFunction would append a second row for the same function; the earlier row is updated
    // instead, under the file name just derived from the name box.
    saved = SaveEditedFunction(unwritten_->row);
  } else {
    saved = SaveNewFunction();
  }
  // Whatever failed, the boxes stay unlocked and keep their text; unwritten_ is kept too, so the
  // next Save can recognise a retry.
  if (!saved) return;
  unwritten_.reset();
  EndEditing();
  editing_ = false;
}

void CustomFunctionManager::CancelClicked() {
  if (!toolkit::Ask(this, LeaveQuestion(), toolkit::InformationTitle())) return;
  // Cleared before the two calls below: AbledControl asks SelectedPlottable, which is false during
  // editing, and ListClick would not bring back the selected record in place of the discarded
  // text.
  editing_ = false;
  unwritten_.reset();
  EndEditing();
  ListClick();
}

void CustomFunctionManager::DeleteClicked() {
  if (IsSelected()) {
    const QString question = tr("Really removing the selected custom function: %1 ?").arg(SelectedName());
    if (toolkit::Ask(this, question, toolkit::InformationTitle())) {
      RemoveSelectedFunction();
      // Shows the function that is selected after the removal, or empties the boxes if none is
      // left.
      ListClick();
    }
  }
  // With the last function gone, this turns Edit, Delete and Plot off and leaves New on.
  if (entries_.empty()) AbledControl(true);
}

void CustomFunctionManager::CloseClicked() {
  // The window is only hidden: boxes, selection and an editing in progress are as they were when
  // it is shown again.
  hide();
  emit Closed();
}

void CustomFunctionManager::ShowManager() {
  show();
  raise();
  activateWindow();
}

void CustomFunctionManager::MenuPicked(int index) {
  if (index == kAddNewItem) {
    ShowManager();
    emit AddNewChosen();
  } else if (index >= kFirstFunctionItem) {
    // Name and reference come from the menu item itself, so no index into entries_ is needed.
    emit InsertFunctionRequested(menu_->Caption(index) + QLatin1String("()"), menu_->Tag(index));
  }
}

void CustomFunctionManager::ShowDetails(int index) {
  // Set before the resize at the end, because resizeEvent compares the new height with this state;
  // when both agree no further snap is started.
  detailsShown_ = index == 1;
  toolkit::ShowHideState(detailsButtons_, detailsShown_);
  // Hidden details below the window's edge would still take the focus from the keyboard.
  details_->setVisible(detailsShown_);
  resize(width(), toolkit::TwipsToPixels(detailsShown_ ? ExpandedHeight : CollapsedHeight));
}

void CustomFunctionManager::SnapToDetailsHeight() {
  // Cleared first, since the resize inside ShowDetails can call resizeEvent, which must be free to
  // ask for another snap.
  snapPending_ = false;
  // Goes by the height the window has now, not the one that started the timer, so several resizes
  // in a row end in one snap to the last.
  ShowDetails(height() > toolkit::TwipsToPixels(CollapsedHeight) ? 1 : 0);
}

void CustomFunctionManager::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window snaps to one of its two heights; the snap runs after this event, so no size is set
  // from inside the handler and no window manager can make it recurse.
  const int h = event->size().height();
  // Anything taller than the collapsed height asks for the details: one pixel more opens them, and
  // an expanded window folds only when dragged all the way down.
  const bool wantDetails = h > toolkit::TwipsToPixels(CollapsedHeight);
  const int wanted = toolkit::TwipsToPixels(wantDetails ? ExpandedHeight : CollapsedHeight);
  // Nothing to do when the height and the panel already agree, or when a snap is waiting; without
  // the second test a drag would queue one timer per event.
  if ((h == wanted && wantDetails == detailsShown_) || snapPending_) return;
  snapPending_ = true;
  QTimer::singleShot(0, this, &CustomFunctionManager::SnapToDetailsHeight);
}

void CustomFunctionManager::closeEvent(QCloseEvent* event) {
  // The window manager's close is the Close button; the window only hides and is never destroyed.
  QWidget::closeEvent(event);
  // The same signal as from the Close button, so its receivers need not know which way the window
  // was closed.
  emit Closed();
}

bool CustomFunctionManager::event(QEvent* event) {
  // Escape closes this window, never reaching the main window's own Escape.
  return toolkit::KeepEscape(event) || QWidget::event(event);
}

void CustomFunctionManager::keyPressEvent(QKeyEvent* event) {
  // Only the plain key closes the window; Escape with a modifier goes the usual way.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    CloseClicked();
  else
    QWidget::keyPressEvent(event);
}

bool CustomFunctionManager::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      InsertClicked();
      // The key is used up here, so the list does not act on it as well.
      return true;
    }
  }
  if (watched == list_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
        // A click on the row already selected changes no selection and so sends no signal; this
        // loads its record all the same. The list still gets the event, as the filter does not
        // stop it.
        ListClick();
        break;
      case QEvent::MouseButtonDblClick:
        InsertClicked();
        break;
      case QEvent::ToolTip: {
        // Names and descriptions come from documents: shown as they stand, never as markup.
        auto* help = static_cast<QHelpEvent*>(event);
        // The event was sent to the viewport, so its position is already in the coordinates
        // indexAt expects.
        const QModelIndex index = list_->indexAt(help->pos());
        if (index.isValid()) {
          // The cell's rectangle limits the tip: it goes away when the mouse leaves that cell, and
          // the next cell can show its own.
          QToolTip::showText(help->globalPos(),
                             toolkit::PlainToolTip(list_->Text(index.row(), index.column())),
                             list_->viewport(), list_->visualRect(index));
        } else {
          QToolTip::hideText();
        }
        // True in both cases, so the list adds no tooltip of its own.
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace names
