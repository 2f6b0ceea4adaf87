// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

#include "engine/calculator.h"
#include "toolkit/accessibility.h"
#include "toolkit/caption_fit.h"
#include "toolkit/clipboard.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/mnemonics.h"
#include "toolkit/pictures.h"
#include "toolkit/popup_menu.h"
#include "toolkit/twips.h"
#include "ui/main/catalogue.h"
#include "ui/main/comma_form.h"
#include "ui/main/control_strip.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_assist.h"
#include "ui/main/input_line.h"
#include "ui/main/input_panel.h"
#include "ui/main/layout.h"
#include "ui/main/notice_bar.h"
#include "ui/main/programmer_line.h"
#include "ui/main/quick_reference.h"
#include "ui/main/result_display.h"
#include "ui/main/shortcuts.h"

namespace ui {

namespace {

// Set on a tool window once it has been placed beside the main window.
constexpr char kPlacedProperty[] = "tallymarkerPlaced";

// The tables' captions are marked for translation in the window's context; the tag keeps the
// English caption, which names the entry whatever the language.
template <typename Entry, std::size_t N>
void AddEntries(toolkit::PopupMenu* menu, const MenuTable<Entry, N>& table) {
  // Items are added in table order, so an item's index in the menu is its row in the table. The
  // Picked handlers cast that index straight to the entry's id, which holds only while rows and
  // ids run in the same order.
  for (const Entry& entry : table.entries) {
    menu->AddItem(MainWindow::tr(entry.caption), QString::fromLatin1(entry.caption));
    if (entry.checkable) menu->SetCheckable(MenuIndex(entry.id), true);
  }
}

// An entry of a menu the window runs: what a pick does, nothing for a separator.
template <typename Id>
struct CommandEntry {
  // Also the row's position in its table, since Run() uses the id as an index.
  Id id;
  const char* caption;  // "-" is a separator
  // A signal is an ordinary member function to C++, so ExitRequested can stand here beside the
  // window's own methods, and calling it through the pointer emits it. A separator has a null
  // pointer.
  void (MainWindow::*run)();
  bool checkable = false;
};

}  // namespace

// Adding an entry to one of these menus is its id and one row here.
struct MainWindow::MenuTables {
  // The main menu, which is also the tray icon's menu.
  static constexpr MenuTable<CommandEntry<MainMenuEntry>, 10> kMain = {
      QT_TRANSLATE_NOOP("ui::MainWindow", "Main"),
      "mnuMainSub",
      {{
          {MainMenuEntry::ShowHide, QT_TRANSLATE_NOOP("ui::MainWindow", "Show/Hide Tallymarker"),
           &MainWindow::ToggleShown},
          {MainMenuEntry::Separator1, "-", nullptr},
          {MainMenuEntry::VariableList, QT_TRANSLATE_NOOP("ui::MainWindow", "Variable List"),
           &MainWindow::ToggleVariableList, true},
          {MainMenuEntry::FunctionManager, QT_TRANSLATE_NOOP("ui::MainWindow", "Custom Function Manager"),
           &MainWindow::ToggleFunctionManager, true},
          {MainMenuEntry::Plot, QT_TRANSLATE_NOOP("ui::MainWindow", "Plot..."), &MainWindow::PlotInput},
          {MainMenuEntry::Separator2, "-", nullptr},
          {MainMenuEntry::Options, QT_TRANSLATE_NOOP("ui::MainWindow", "Options..."),
           &MainWindow::OptionsRequested},
          {MainMenuEntry::About, QT_TRANSLATE_NOOP("ui::MainWindow", "About"), &MainWindow::AboutRequested},
          {MainMenuEntry::Separator3, "-", nullptr},
          {MainMenuEntry::Exit, QT_TRANSLATE_NOOP("ui::MainWindow", "Exit"), &MainWindow::ExitRequested},
      }}};
  // Run() finds an entry by its position, so a row out of place would run another entry's command.
  // This stops the build instead.
  static_assert(EntriesInIdOrder(kMain), "kMain lists the entries in the order of MainMenuEntry");

  // The "Clear others" menu of the control strip.
  static constexpr MenuTable<CommandEntry<ClearOthersEntry>, 5> kClearOthers = {
      QT_TRANSLATE_NOOP("ui::MainWindow", "Clear others"),
      "mnuCO",
      {{
          {ClearOthersEntry::ExpressionList, QT_TRANSLATE_NOOP("ui::MainWindow", "Clear Expression List"),
           &MainWindow::ClearExpressionListAction},
          {ClearOthersEntry::VariablesList, QT_TRANSLATE_NOOP("ui::MainWindow", "Clear Variables List"),
           &MainWindow::ClearVariablesListAction},
          {ClearOthersEntry::HistoryList, QT_TRANSLATE_NOOP("ui::MainWindow", "Clear History List"),
           &MainWindow::ClearHistoryListAction},
          {ClearOthersEntry::Separator, "-", nullptr},
          {ClearOthersEntry::ClearAll, QT_TRANSLATE_NOOP("ui::MainWindow", "Clear All"),
           &MainWindow::ClearAll},
      }}};
  static_assert(EntriesInIdOrder(kClearOthers),
                "kClearOthers lists the entries in the order of ClearOthersEntry");

  // The template ties the table and the id to one enumeration, so an id of another menu does not
  // compile. The index is not range checked: the id has to be one that the table lists.
  template <typename Id, std::size_t N>
  static void Run(MainWindow& window, const MenuTable<CommandEntry<Id>, N>& table, Id id) {
    if (const auto run = table.entries[static_cast<std::size_t>(id)].run) (window.*run)();
  }
};

// Builds the parts, connects them and only then sets the first state. That order is needed because
// checking an option reaches ApplyOption() through the toggle's signal, and ApplyOption() uses the
// panels, the strip and the input line.
MainWindow::MainWindow(engine::Calculator& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      engine_(engine) {
  toolkit::PresentAs(this, toolkit::AccessibleAs::Frame);
  // Controls that set no font of their own (the list view, its header) take the window's font. Set
  // before they exist, so none measures its text in the desktop's font first and again after.
  setFont(toolkit::DefaultControlFont());
  // Each widget gets a parent, which deletes it, so the raw pointers own nothing. form_ and
  // calculator_ come before the parts that are built inside them.
  form_ = new QWidget(this);
  expressionList_ = new ExpressionListPanel(lists_, form_);
  calculator_ = new QWidget(form_);
  inputPanel_ = new InputPanel(form_);
  state_ = new QWidget(this);
  input_ = new InputLine(calculator_);
  evaluate_ = new QToolButton(calculator_);
  display_ = new ResultDisplay(calculator_);
  resultList_ = new ResultListMenu(lists_, this);
  toolkit::SetControlName(this, QStringLiteral("frmMain"), QStringLiteral("Tallymarker"));
  setWindowTitle(QStringLiteral("Tallymarker"));
  toolkit::SetControlName(form_, QStringLiteral("pBoxForm"), tr("Calculator panels"));

  BuildCalculatorPanel();
  BuildStateStrip();
  BuildMenus();
  ConnectParts();
  // The menus get their entries at Ensure(StartPart::Menus), which is called when a menu from
  // BuildMenus() is about to show and when ApplyOption() has to check a main menu entry. Code that
  // touches an entry earlier must call Ensure() itself.
  later_.Set(StartPart::Menus, [this] { FillMenus(); });
  later_.Set(StartPart::KeyToolTips, [this] { inputPanel_->FillToolTips(); });
  later_.Set(StartPart::WindowIcon, [this] { MakeWindowIcon(); });

  // At start the window is meant to be shown and the options window is closed.
  windowShown_ = Visibility::Shown;
  formOptionState_ = false;
  InitAll();
  // A change of these toggles runs ApplyOption(), which shows the panel and lays out the window,
  // so ConnectParts() must have run before.
  strip_->Option(PanelOption::ExpressionList)->setChecked(true);
  strip_->Option(PanelOption::InputPanel)->setChecked(true);
  // Sets quickRefShow_ and the panel together and lays the window out, so that its height agrees
  // with the box from the start.
  ToggleQuickReference(Visibility::Shown);
  // Both calls take the window as a whole, so they follow the building of its parts. A control
  // made later, such as the notice bar or the programmer's line, is not there yet.
  toolkit::FitCaptions(this);
  toolkit::GiveMnemonics(this);
  input_->setFocus();
}

MainWindow::~MainWindow() = default;

// The places given here fit the window's own width without the programmer's line. PlacePanels()
// sets them again with the extra width and height, so a number changed here has to change there as
// well, or the first Relayout() undoes it.
void MainWindow::BuildCalculatorPanel() {
  toolkit::SetControlName(calculator_, QStringLiteral("pBoxCalculator"), tr("Calculator panel"));
  toolkit::SetControlName(input_, QStringLiteral("txtIn"), tr("Input Area"));
  toolkit::PlaceTwips(input_, 0, 0, 4335, 345);

  toolkit::SetControlName(evaluate_, QStringLiteral("cmdEvaluate"), tr("Evaluate the expression"));
  evaluate_->setToolTip(tr("Evaluate the expression"));
  evaluate_->setIcon(toolkit::Picture(QStringLiteral("evaluate")));
  // Tab reaches the button but a mouse click does not focus it, so clicking leaves the focus where
  // it was.
  evaluate_->setFocusPolicy(Qt::TabFocus);
  toolkit::PlaceTwips(evaluate_, 4395, 0, 330, 330);
  // Reads the button's size, so it has to follow PlaceTwips(). The icon is left 3 pixels of margin
  // on each side.
  evaluate_->setIconSize(evaluate_->size() - QSize(6, 6));

  toolkit::PlaceTwips(display_, 0, 360, 4740, 555);
  stripFrame_ = toolkit::SunkenPanel(calculator_, QStringLiteral("ControlPanel"), tr("Control strip frame"),
                                     30, 945, 4680, 405);
  // The frame and the strip are siblings inside calculator_, not parent and child. Lowering the
  // frame keeps it behind the controls it surrounds.
  stripFrame_->lower();
  strip_ = new ControlStrip(calculator_);
  toolkit::PlaceTwips(strip_, 45, 960, 4650, 375);
}

// The icon and the banner belong to state_ and no member points to them. They keep the places
// given here: PlacePanels() moves and widens the strip around them, but does not touch its
// contents.
void MainWindow::BuildStateStrip() {
  toolkit::SetControlName(state_, QStringLiteral("pBoxState"), tr("State strip"));
  auto* icon = new QLabel(state_);
  toolkit::SetControlName(icon, QStringLiteral("imgState"), QStringLiteral("Tallymarker"));
  const QRect iconPlace = toolkit::TwipsRect(60, 45, 300, 300);
  icon->setGeometry(iconPlace);
  toolkit::ShowPicture(icon, QStringLiteral("tallymarker"));

  auto* banner = new toolkit::ClickLabel(state_);
  toolkit::SetControlName(banner, QStringLiteral("imgBanner"), QStringLiteral("PembrookSoft Tallymarker"));
  banner->setToolTip(QStringLiteral("PembrookSoft Tallymarker"));
  banner->setCursor(Qt::PointingHandCursor);
  const QRect bannerPlace = toolkit::TwipsRect(450, 0, 4200, 400);
  banner->setGeometry(bannerPlace);
  toolkit::ShowPicture(banner, QStringLiteral("banner"));
  connect(banner, &toolkit::ClickLabel::Clicked, this, &MainWindow::HomePageRequested);
}

// Makes the menus with their titles and object names but without entries, which FillMenus() adds
// later. ConnectParts() can therefore connect to a menu before it has anything in it.
void MainWindow::BuildMenus() {
  auto menuNamed = [this](const QString& title, const QString& name) {
    auto* menu = new toolkit::PopupMenu(title, this);
    menu->Menu()->setObjectName(name);
    // Before the menu measures itself.
    connect(menu->Menu(), &QMenu::aboutToShow, this, [this] { later_.Ensure(StartPart::Menus); });
    return menu;
  };
  // A table's title is translated here, at run time, because the constexpr table can hold only the
  // marked English text.
  auto menuFor = [&menuNamed](const auto& table) {
    return menuNamed(tr(table.title), QString::fromLatin1(table.objectName));
  };
  functionsMenu_ = menuNamed(QStringLiteral("BIFunctions"), QStringLiteral("mnuBIFunctions"));
  constantsMenu_ = menuNamed(tr("Constants"), QStringLiteral("mnuConstants"));
  clearOthersMenu_ = menuFor(MenuTables::kClearOthers);
  mainMenu_ = menuFor(MenuTables::kMain);
  informationMenu_ = menuFor(kInformationMenu);
}

// Joins the parts to the window: they report what the user did, and the handlers here change the
// input line, the engine and the lists. It must run once, after the menus exist; a second run
// would connect everything twice, and one press of Enter would evaluate twice.
void MainWindow::ConnectParts() {
  auto focusInput = [this] { input_->setFocus(); };
  connect(input_, &InputLine::EnterPressed, this, [this] {
    Evaluate();
    input_->setFocus();
  });
  connect(evaluate_, &QToolButton::clicked, this, [this] {
    Evaluate();
    input_->setFocus();
  });
  // textChanged also comes when the program sets the text, unlike textEdited, so history_ hears of
  // recalled and cleared lines as well as typed ones.
  connect(input_, &QLineEdit::textChanged, this, [this](const QString& text) { history_.TextChanged(text); });
  // The evaluated lines are kept as the engine reads them; the pending one as it was typed.
  connect(&lists_, &KeptLists::Evaluated, this, [this] { history_.Reset(); });
  connect(&lists_, &KeptLists::Restored, this, [this] { history_.Reset(); });
  // Clearing the rows or the answers leaves the place in the history alone; only an emptied
  // history makes it meaningless.
  connect(&lists_, &KeptLists::Cleared, this, [this](ClearedList list) {
    if (list == ClearedList::History) history_.Reset();
  });
  connect(input_, &InputLine::FocusGained, this, &MainWindow::NeedInputAssist);
  // When there is no line to give, the input stays as it is.
  connect(input_, &InputLine::HistoryUp, this, [this] {
    if (const auto line = history_.Older()) ShowHistoryLine(*line);
  });
  connect(input_, &InputLine::HistoryDown, this, [this] {
    if (const auto line = history_.Newer()) ShowHistoryLine(*line);
  });
  connect(input_, &InputLine::CopyAnswerRequested, this,
          [this] { toolkit::SetClipboardText(display_->Text()); });
  connect(input_, &InputLine::CopyFullAnswerRequested, this, [this] {
    // After a failed evaluation the comma form is not asked for, because the text is then not a
    // number whose point could become a comma.
    toolkit::SetClipboardText(ShownForm(display_->FullText(), decimalComma_ && !lastFailed_));
  });
  // Queued, so that no box opens inside a drop or a mouse release.
  connect(input_, &InputLine::PasteCut, this, &MainWindow::ShowPasteCut, Qt::QueuedConnection);
  connect(input_, &InputLine::LinesPasted, this, &MainWindow::EvaluatePastedLines, Qt::QueuedConnection);

  connect(display_, &ResultDisplay::BaseChosen, this, &MainWindow::ShowBase);
  connect(display_, &ResultDisplay::FormatNegativeToggled, this, [this] {
    // Shows the same answer again in the base already chosen; nothing is evaluated anew.
    ShowAnswerInBase(display_->SelectedBase());
    input_->setFocus();
  });
  connect(display_, &ResultDisplay::CopyClicked, this,
          [this] { toolkit::SetClipboardText(display_->Text()); });
  connect(display_, &ResultDisplay::PasteClicked, this, [this] {
    // Emptied first, so that the clipboard's text replaces the line instead of joining what is
    // there.
    input_->clear();
    input_->PasteLine(toolkit::ClipboardText());
    input_->setFocus();
  });
  connect(display_, &ResultDisplay::AnswerDoubleClicked, this, &MainWindow::InsertAnswer);
  connect(display_, &ResultDisplay::FocusReturned, this, focusInput);

  connect(expressionList_, &ExpressionListPanel::SaveFolderChanged, this, &MainWindow::SettingsChanged);
  connect(expressionList_, &ExpressionListPanel::InsertRequested, this,
          [this](const QString& token, const QString& quickReference) {
            // The quick reference changes only when the token went in, so it does not describe
            // something the input line refused. The other insert handlers keep the same rule.
            if (InsertToken(token)) SetQuickReference(quickReference);
          });
  connect(expressionList_, &ExpressionListPanel::ReplaceRequested, this,
          [this](const QString& expression, const QString& quickReference) {
            input_->clear();
            if (InsertToken(expression)) SetQuickReference(quickReference);
          });
  connect(expressionList_, &ExpressionListPanel::ClearRequested, this,
          &MainWindow::ClearExpressionListAction);
  connect(resultList_, &ResultListMenu::AnswerPicked, this, &MainWindow::InsertToken);
  connect(resultList_, &ResultListMenu::FocusReturned, this, focusInput);

  connect(inputPanel_, &InputPanel::TokenRequested, this, &MainWindow::InsertToken);
  connect(inputPanel_, &InputPanel::FunctionRequested, this,
          [this](const QString& call, const QString& quickReference) {
            if (InsertFunction(call)) SetQuickReference(quickReference);
          });
  connect(inputPanel_, &InputPanel::BuiltInFunctionsClicked, this,
          [this] { functionsMenu_->PopupFor(inputPanel_->BuiltInFunctionsButton()); });
  connect(inputPanel_, &InputPanel::ConstantsClicked, this,
          [this] { constantsMenu_->PopupFor(inputPanel_->ConstantsButton()); });
  connect(inputPanel_, &InputPanel::CustomFunctionsClicked, this, [this] {
    // Comes before the signal, so that whoever answers it finds the tool windows made.
    later_.Ensure(StartPart::ToolWindows);
    emit CustomFunctionsMenuRequested(inputPanel_->CustomFunctionsButton());
  });
  connect(inputPanel_, &InputPanel::LastAnswerClicked, this,
          [this] { resultList_->Menu()->PopupFor(inputPanel_->LastAnswerButton()); });
  connect(inputPanel_, &InputPanel::QuickReferenceToggled, this, &MainWindow::ToggleQuickReference);

  connect(strip_, &ControlStrip::OptionToggled, this, &MainWindow::ApplyOption);
  // The item is the place in the choice, with "Off" at 0, and the engine takes one less: item 0
  // gives -1, which is no rounding, and item 3 gives 2.
  connect(strip_, &ControlStrip::RoundingChosen, this, [this](int item) {
    engine_.SetRounding(item - 1);
    strip_->Rounding()->setToolTip(ControlStrip::RoundingToolTip(item));
    input_->setFocus();
  });
  connect(strip_, &ControlStrip::ClearInputClicked, this, [this] {
    input_->clear();
    input_->setFocus();
  });
  connect(strip_, &ControlStrip::ClearOthersClicked, this,
          [this] { clearOthersMenu_->PopupFor(strip_->ClearOthersButton()); });
  connect(strip_, &ControlStrip::OptionsClicked, this, &MainWindow::OptionsRequested);
  connect(strip_, &ControlStrip::InformationClicked, this,
          [this] { informationMenu_->PopupFor(strip_->InformationButton()); });
  connect(strip_, &ControlStrip::HelpClicked, this, &MainWindow::HelpRequested);
  connect(strip_, &ControlStrip::ExitClicked, this, &MainWindow::ExitRequested);

  connect(mainMenu_, &toolkit::PopupMenu::Picked, this,
          [this](int index) { RunMainMenu(static_cast<MainMenuEntry>(index)); });
  connect(clearOthersMenu_, &toolkit::PopupMenu::Picked, this,
          [this](int index) { RunClearOthers(static_cast<ClearOthersEntry>(index)); });
  connect(informationMenu_, &toolkit::PopupMenu::Picked, this,
          [this](int index) { emit InformationPicked(static_cast<InformationEntry>(index)); });

  // The "Inf" constant button is the window's cancel button.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  // The button is looked up when Escape is pressed and clicked like any other, so the key inserts
  // what the mouse would insert and does nothing while the button is disabled.
  connect(escape, &QShortcut::activated, this, [this] { inputPanel_->InfButton()->click(); });

  for (const ShortcutSpec& entry : kShortcuts) {
    auto* shortcut = new QShortcut(QKeySequence(entry.key), this);
    shortcut->setContext(Qt::WindowShortcut);
    // The command is copied into the lambda, so the shortcut does not depend on the loop's
    // reference after the loop has ended.
    connect(shortcut, &QShortcut::activated, this, [this, command = entry.command] { RunShortcut(command); });
  }
}

// Turns a Command from kShortcuts into its action. There is no default label, so a compiler can
// point out a new Command that has no case here.
void MainWindow::RunShortcut(Command command) {
  // Each key does what a click on its control does; a disabled control does nothing.
  switch (command) {
    case Command::Binary:
      display_->ClickBase(engine::BaseView::Binary);
      break;
    case Command::Decimal:
      display_->ClickBase(engine::BaseView::Decimal);
      break;
    case Command::Octal:
      display_->ClickBase(engine::BaseView::Octal);
      break;
    case Command::Hexadecimal:
      display_->ClickBase(engine::BaseView::Hexadecimal);
      break;
    case Command::FormatNegative:
      display_->ClickFormatNegative();
      break;
    case Command::Help:
      emit HelpRequested();
      break;
    case Command::SaveList:
      expressionList_->ClickSave();
      break;
    case Command::Exit:
      emit ExitRequested();
      break;
    case Command::InputArea:
      input_->setFocus(Qt::ShortcutFocusReason);
      // With the whole line selected, the next character typed replaces it.
      input_->selectAll();
      break;
    case Command::Plot:
      PlotInput();
      break;
    case Command::ReadAnswer:
      ReadAnswer();
      break;
  }
}

// Builds one submenu for each catalogue category and stores in each item what its pick needs, so a
// handler gets by with the index. Must run once, through later_: a second run would add the
// entries again.
void MainWindow::FillMenus() {
  for (const CatalogueCategory& category : FunctionCatalogue()) {
    toolkit::PopupMenu* sub = functionsMenu_->AddSubmenu(CatalogueText(category.caption));
    for (const CatalogueItem& item : category.items)
      sub->AddItem(QLatin1String(item.caption), FunctionQuickReference(item));
    connect(sub, &toolkit::PopupMenu::Picked, this, [this, sub](int index) {
      // The caption is used as the function's name, so an item "sin" inserts "sin()". That is why
      // function captions are added untranslated, while the captions of the categories and the
      // constants go through CatalogueText().
      if (InsertFunction(sub->Caption(index) + QLatin1String("()"))) SetQuickReference(sub->Tag(index));
    });
  }
  AddEntries(clearOthersMenu_, MenuTables::kClearOthers);
  for (const CatalogueCategory& category : ConstantCatalogue()) {
    toolkit::PopupMenu* sub = constantsMenu_->AddSubmenu(CatalogueText(category.caption));
    for (const CatalogueItem& item : category.items)
      sub->AddItem(CatalogueText(item.caption), QLatin1String(item.tag));
    // Holds the category by reference, so the constant catalogue has to outlive the menu. The
    // index serves both the submenu and category.items, which works because the items were added
    // in that order with nothing between them.
    connect(sub, &toolkit::PopupMenu::Picked, this, [this, sub, &category](int index) {
      // A constant's caption may be translated, so the text to insert comes from the tag. The
      // spaces part it from its neighbours, as with the keypad's constants: a tag "Pi" goes in as
      // " Pi ".
      if (InsertToken(QLatin1Char(' ') + sub->Tag(index) + QLatin1Char(' ')))
        SetQuickReference(ConstantQuickReference(category, category.items[static_cast<std::size_t>(index)]));
    });
  }
  AddEntries(mainMenu_, MenuTables::kMain);
  AddEntries(informationMenu_, kInformationMenu);
  SetVersionCheckRunning(versionCheckRunning_);
}

void MainWindow::MakeWindowIcon() {
  // Qt sets this attribute once a window has been given an icon of its own, so an icon that is
  // already there is kept and the pictures are not decoded again.
  if (testAttribute(Qt::WA_SetWindowIcon)) return;
  // The sizes a desktop asks for (title bar, task switcher); each given size is decoded here.
  setWindowIcon(toolkit::Picture(QStringLiteral("tallymarker"), {16, 32, 48}));
}

void MainWindow::InitAll() {
  // The rounding choice starts at "Off".
  strip_->FillRounding();
  // The same step as the RoundingChosen handler takes for item 0, done directly so that the engine
  // and the tool tip agree with "Off" even if filling the choice sends no signal.
  engine_.SetRounding(-1);
  strip_->Rounding()->setToolTip(ControlStrip::RoundingToolTip(0));
  lastValue_ = 0;
}

// Keeps plain pointers and takes no ownership. Until this call there may be no tool windows, which
// is why ApplyOption() and PlaceToolWindow() check for null.
void MainWindow::SetToolWindows(QWidget* variableWindow, QWidget* functionManager) {
  variableWindow_ = variableWindow;
  functionManager_ = functionManager;
}

void MainWindow::PlaceAt(QPoint topLeft) {
  move(topLeft);
}

// In twips. It follows quickRefShow_ and not the widget's own state, so the flag must be set
// before a Relayout() that should count the box.
int MainWindow::InputPanelHeight() const {
  return quickRefShow_ ? InputPanelHeightWithQuickReference : InputPanelHeightWithoutQuickReference;
}

// In pixels, unlike the panels' twips, because the height depends on how the text wraps at the
// window's width. isHidden() is asked and not isVisible(): the latter is false for as long as the
// window itself is not shown, and the bar would be left out of the layout.
int MainWindow::NoticeHeight() const {
  return notice_ && !notice_->isHidden()
             ? notice_->heightForWidth(toolkit::TwipsToPixels(WidenPanels(listWidthExtra_).clientWidth))
             : 0;
}

// The bar is made at the first notice, and later texts are added to the same one. Dismissing it
// runs Relayout(), which takes its height off the window again.
void MainWindow::ShowNotice(const QString& text) {
  if (!notice_) {
    notice_ = new NoticeBar(this);
    connect(notice_, &NoticeBar::Dismissed, this, [this] {
      Relayout();
      input_->setFocus();
    });
  }
  notice_->Add(text);
  // Must come before Relayout(), since NoticeHeight() gives 0 for a hidden bar.
  notice_->show();
  Relayout();
}

QString MainWindow::NoticeText() const {
  return notice_ && !notice_->isHidden() ? notice_->Text() : QString();
}

// Sizes the window from the state it keeps: the options, the two extras, the notice bar and the
// programmer's line. Call it after changing one of them. resizeEvent() goes the other way and
// works the extras out from a given size.
void MainWindow::Relayout() {
  const bool listShown = Option(PanelOption::ExpressionList);
  const PanelLayout l = StackPanels(listShown, Option(PanelOption::InputPanel), InputPanelHeight(),
                                    listExtra_, ProgrammerLineTwips());
  PlacePanels(l);
  const int notice = NoticeHeight();
  // The least height, in pixels, with the list at its own size: a client height of 7006 twips with
  // a list extra of 300 gives 6706. While the list is hidden StackPanels() has not added the
  // extra, so there is nothing to take off.
  const int own = toolkit::TwipsToPixels(l.clientHeight - (listShown ? listExtra_ : 0)) + notice;
  // The size changes here, from a toggle or the settings, and never in resizeEvent, so no window
  // manager can make it loop. The limits are lifted first so that they never force a size between.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The new size comes back through resizeEvent(), which reads the extras from it and places the
  // panels again. Size and extras therefore have to describe the same window.
  resize(toolkit::TwipsToPixels(WidenPanels(listWidthExtra_).clientWidth),
         toolkit::TwipsToPixels(l.clientHeight) + notice);
  // The own width is the least; any more goes to the list, the input line and the display.
  setMinimumSize(toolkit::TwipsToPixels(ClientWidth), own);
  // Only the list takes extra height; without it the window keeps its panels' height.
  setMaximumHeight(listShown ? QWIDGETSIZE_MAX : own);
}

// Places the children but does not size the window itself, so resizeEvent() can call it without
// causing another resize.
void MainWindow::PlacePanels(const PanelLayout& l) {
  const WidthLayout w = WidenPanels(listWidthExtra_);
  toolkit::PlaceTwips(expressionList_, 0, l.expressionListTop, w.widePanelWidth, l.expressionListHeight);
  expressionList_->SetListHeight(l.expressionListHeight);
  const int line = ProgrammerLineTwips();
  toolkit::PlaceTwips(calculator_, 0, l.calculatorTop, w.widePanelWidth, CalculatorHeight + line);
  // The programmer's line stands between the display and the control strip, which moves down.
  if (programmer_) toolkit::PlaceTwips(programmer_, 0, 930, PanelWidth, ProgrammerLineHeight);
  toolkit::PlaceTwips(stripFrame_, 30, 945 + line, 4680, 405);
  toolkit::PlaceTwips(strip_, 45, 960 + line, 4650, 375);
  toolkit::PlaceTwips(input_, 0, 0, w.inputWidth, 345);
  toolkit::PlaceTwips(evaluate_, w.evaluateLeft, 0, 330, 330);
  toolkit::PlaceTwips(display_, 0, 360, w.widePanelWidth, 555);
  toolkit::PlaceTwips(inputPanel_, 0, l.inputPanelTop, PanelWidth, InputPanelHeight());
  // The notice bar on top moves the two panels around everything else down by its height.
  const int notice = NoticeHeight();
  if (notice > 0) notice_->setGeometry(0, 0, toolkit::TwipsToPixels(w.clientWidth), notice);
  form_->setGeometry(toolkit::TwipsRect(0, l.formTop, w.widePanelWidth, l.formHeight).translated(0, notice));
  state_->setGeometry(
      toolkit::TwipsRect(0, l.stateTop, w.widePanelWidth, StateStripHeight).translated(0, notice));
}

// Accepts the size as it is and turns the space beyond the panels' own into listExtra_ and
// listWidthExtra_. A later Relayout(), for a toggled panel say, then keeps what the user dragged.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The user (or a tiling window manager) chose this height: the list takes what the panels leave.
  const bool listShown = Option(PanelOption::ExpressionList);
  if (const std::optional<int> extra =
          ListExtraForClientHeight(listShown, Option(PanelOption::InputPanel), InputPanelHeight(),
                                   height() - NoticeHeight(), ProgrammerLineTwips()))
    listExtra_ = *extra;
  // Updated even while the list is hidden, since the input line and the display take the extra
  // width too.
  listWidthExtra_ = ListWidthExtraForClientWidth(width());
  PlacePanels(StackPanels(listShown, Option(PanelOption::InputPanel), InputPanelHeight(), listExtra_,
                          ProgrammerLineTwips()));
  emit SettingsChanged();
}

// A drag brings many move events and each sends SettingsChanged(), so a slow listener would be
// felt while the window moves.
void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  emit SettingsChanged();
}

// The engine holds the setting and Degrees() reads it back from there; the display and the input
// assist, if it has been made, are only told of it.
void MainWindow::SetDegrees(bool degrees) {
  engine_.SetDegrees(degrees);
  display_->ShowDegrees(degrees);
  if (inputAssist_) inputAssist_->Refresh();
  emit SettingsChanged();
}

bool MainWindow::Degrees() const {
  return engine_.Degrees();
}

// The window keeps no format of its own: it hands the same one to the three parts that write
// numbers, and NumberFormat() asks the display. Setting one part alone would let them differ.
void MainWindow::SetNumberFormat(const engine::NumberFormat& format) {
  display_->SetNumberFormat(format);
  expressionList_->SetNumberFormat(format);
  resultList_->SetNumberFormat(format);
  emit SettingsChanged();
}

engine::NumberFormat MainWindow::NumberFormat() const {
  return display_->NumberFormat();
}

void MainWindow::SetGrouping(const AnswerGrouping& grouping) {
  display_->SetGrouping(grouping);
  emit SettingsChanged();
}

AnswerGrouping MainWindow::Grouping() const {
  return display_->Grouping();
}

// The window keeps the flag as well, because it converts text itself: PlotInput() turns the line
// into the engine's form, and copying the full answer turns it into the shown one. The change is
// announced by DecimalCommaChanged() and not by SettingsChanged().
void MainWindow::SetDecimalComma(bool on) {
  decimalComma_ = on;
  display_->SetDecimalComma(on);
  inputPanel_->SetDecimalComma(on);
  expressionList_->SetDecimalComma(on);
  resultList_->SetDecimalComma(on);
  if (inputAssist_) inputAssist_->SetDecimalComma(on);
  emit DecimalCommaChanged(on);
}

void MainWindow::SetZeroThreshold(bool on) {
  engine_.SetZeroThreshold(on);
  emit SettingsChanged();
}

bool MainWindow::ZeroThreshold() const {
  return engine_.ZeroThreshold();
}

void MainWindow::SetListExtra(double storedTwips) {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // The notice bar's height comes off first, because BoundListExtra() counts only the panels.
  // Without a screen the room is 0, and so is the extra.
  const int room = screen ? screen->availableGeometry().height() - NoticeHeight() : 0;
  listExtra_ = BoundListExtra(storedTwips, Option(PanelOption::InputPanel), InputPanelHeight(), room,
                              ProgrammerLineTwips());
  Relayout();
}

// Gives 0 while the line is not made or is hidden, so the layout can add it without asking. Like
// NoticeHeight() it uses isHidden(), which does not depend on the window being shown.
int MainWindow::ProgrammerLineTwips() const {
  return programmer_ && !programmer_->isHidden() ? ProgrammerLineHeight : 0;
}

// Keeps the user's wish only. Whether the line appears depends on the base too, which
// UpdateProgrammerLine() decides.
void MainWindow::SetProgrammerLine(bool on) {
  programmerOn_ = on;
  UpdateProgrammerLine();
  emit SettingsChanged();
}

// Shows the line while it is switched on and the base is not decimal. programmerOn_ stays as it is
// when the base changes, so going from hexadecimal to decimal hides the line and going back brings
// it up again. Has to be called after a change of the answer, the base or the setting.
void MainWindow::UpdateProgrammerLine() {
  const engine::BaseView base = display_->SelectedBase();
  const bool shown = programmerOn_ && base != engine::BaseView::Decimal;
  // Made the first time it is to be seen, so ProgrammerLineTwips() and PlacePanels() have to allow
  // for a null pointer.
  if (shown && !programmer_) {
    programmer_ = new ProgrammerLine(calculator_);
    connect(programmer_, &ProgrammerLine::PatternFlipped, this, [this](std::uint32_t pattern) {
      // The base is read when a bit is flipped, not when the signal is connected, so the literal
      // is written in the base shown at that moment.
      InsertToken(PatternLiteral(pattern, display_->SelectedBase()));
    });
  }
  if (!programmer_) return;
  // Set even when the line is about to stay hidden, so it has the current answer when it next
  // appears. A failed evaluation passes no pattern, as lastValue_ does not belong to it.
  programmer_->SetPattern(lastFailed_ ? std::nullopt : AnswerPattern(lastValue_));
  // The line is already as wanted, hidden or shown. Without this return each new answer would lay
  // the window out again.
  if (programmer_->isHidden() == !shown) return;
  programmer_->setVisible(shown);
  Relayout();
}

void MainWindow::SetListWidthExtra(double storedTwips) {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  listWidthExtra_ = BoundListWidthExtra(storedTwips, screen ? screen->availableGeometry().width() : 0);
  Relayout();
}

// The strip's toggles are where these options live; the window keeps no copy that could disagree
// with them.
bool MainWindow::Option(PanelOption option) const {
  return strip_->Option(option)->isChecked();
}

void MainWindow::SetOption(PanelOption option, bool checked) {
  // A change runs ApplyOption through the toggle's signal.
  strip_->Option(option)->setChecked(checked);
}

// Carries out a toggle, however it came about: a click on the strip, SetOption() or a menu
// command. Code that wants a panel shown or hidden should go through SetOption(), or the toggle,
// the layout and the menu's check mark would no longer match.
void MainWindow::ApplyOption(PanelOption option, bool checked) {
  QWidget* focusTool = nullptr;
  switch (option) {
    case PanelOption::ExpressionList:
      expressionList_->setVisible(checked);
      Relayout();
      break;
    case PanelOption::VariableList:
    case PanelOption::FunctionManager: {
      // Has to come before variableWindow_ and functionManager_ are read, which SetToolWindows()
      // fills in.
      later_.Ensure(StartPart::ToolWindows);
      const bool variables = option == PanelOption::VariableList;
      QWidget* tool = variables ? variableWindow_ : functionManager_;
      const MainMenuEntry entry = variables ? MainMenuEntry::VariableList : MainMenuEntry::FunctionManager;
      // Space on the toggle (which the mouse never focuses) opens the window for the keyboard.
      const bool fromKeys = strip_->Option(option)->hasFocus() || openedByCommand_;
      if (checked) {
        // Without a tool window the toggle and the menu entry still change, and nothing is opened.
        if (tool) {
          later_.Ensure(StartPart::WindowIcon);
          if (!tool->property(kPlacedProperty).toBool()) PlaceToolWindow(tool, variables ? 0 : 1);
          tool->show();
          tool->raise();
          if (fromKeys) focusTool = tool;
        }
      } else if (tool) {
        tool->hide();
      }
      // The entry must exist before it can be checked, and the menus may not have been opened yet.
      later_.Ensure(StartPart::Menus);
      mainMenu_->SetChecked(MenuIndex(entry), checked);
      break;
    }
    case PanelOption::InputPanel:
      inputPanel_->setVisible(checked);
      Relayout();
      break;
    case PanelOption::StayOnTop:
      SetStayOnTop(checked);
      break;
  }
  emit SettingsChanged();
  // The input line gets the focus in any case. A tool window opened from the keyboard is activated
  // after that, so the last step decides where typing goes; one opened with the mouse leaves the
  // keyboard with the input line.
  input_->setFocus();
  // Its first control (or the one it last had) takes the focus as the window becomes active.
  if (focusTool) focusTool->activateWindow();
}

void MainWindow::PlaceToolWindow(QWidget* tool, int slot) {
  // The first time only; afterwards the window stays where the user put it.
  tool->setProperty(kPlacedProperty, true);
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The variable window at the top, the manager below the variable window's height.
  const int below = slot == 0 || !variableWindow_ ? 0 : variableWindow_->frameGeometry().height() + 8;
  // With a variable window 300 pixels high, the manager goes 308 pixels below the main window's
  // top. PlaceBeside() moves it up again if it would leave the screen.
  tool->move(PlaceBeside(frameGeometry(), tool->frameGeometry().size().expandedTo(tool->size()),
                         screen->availableGeometry(), below));
}

void MainWindow::SetStayOnTop(bool onTop) {
  // Nothing to change, so neither the flags nor the window system are touched.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (QWindow* handle = windowHandle()) {
    // setWindowFlags() would hide the window and make a new one, which comes back elsewhere and, with
    // Qt 6.4, no longer counted as active (no caret, no Escape). The window system is told directly.
    overrideWindowFlags(flags);
    // overrideWindowFlags() changes only what the widget records, without telling the window
    // system; this line does that. Both are needed, as the test at the top reads the widget's
    // record on the next call.
    handle->setFlags(flags);
  } else {
    // There is no native window yet that could be hidden or replaced, so the ordinary setter will
    // do.
    setWindowFlags(flags);
  }
}

void MainWindow::ToggleQuickReference(Visibility wanted) {
  // Set before Relayout(), which reads it through InputPanelHeight().
  quickRefShow_ = wanted == Visibility::Shown;
  inputPanel_->ShowQuickReference(quickRefShow_);
  Relayout();
  emit SettingsChanged();
  input_->setFocus();
}

bool MainWindow::IsShownOnScreen() const {
  return isVisible() && !isMinimized();
}

void MainWindow::ToggleShown() {
  // A minimised window counts as hidden, so the entry always brings it back.
  windowShown_ = IsShownOnScreen() ? Visibility::Hidden : Visibility::Shown;
  ShowHideForm();
}

// Brings the window into the state windowShown_ asks for, so callers set that first, as
// ToggleShown() and closeEvent() do.
void MainWindow::ShowHideForm() {
  if (windowShown_ == Visibility::Shown) {
    // show() would leave a minimised window minimised, so it takes showNormal() to bring it back.
    if (isMinimized())
      showNormal();
    else
      show();
    raise();
    activateWindow();
    return;
  }
  // Without a tray icon a hidden window could never come back.
  if (trayAvailable_ && trayAvailable_())
    hide();
  else
    showMinimized();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // exiting_ is what lets a close go through; while it is not set, the event is ignored below and
  // the window stays alive.
  if (exiting_) {
    event->accept();
    return;
  }
  // Closing only ever hides the window; the program ends through Exit.
  event->ignore();
  // A window already hidden or minimised is left as it is, and no signal is sent.
  if (IsShownOnScreen()) {
    windowShown_ = Visibility::Hidden;
    ShowHideForm();
    // ShowHideForm() minimises the window when there is no tray icon, so isHidden() tells which of
    // the two happened. The signal is sent only when the window is really gone from the screen.
    if (isHidden()) emit ClosedToTray();
  }
}

void MainWindow::RunMainMenu(MainMenuEntry entry) {
  MenuTables::Run(*this, MenuTables::kMain, entry);
}

void MainWindow::RunClearOthers(ClearOthersEntry entry) {
  MenuTables::Run(*this, MenuTables::kClearOthers, entry);
}

void MainWindow::ToggleVariableList() {
  // A menu command: a window it opens takes the keyboard, as one opened with Space does.
  openedByCommand_ = true;
  // Works because the toggle's signal reaches ApplyOption() before this call returns. Over a
  // queued connection ApplyOption() would find openedByCommand_ false again and leave the keyboard
  // with the input line.
  SetOption(PanelOption::VariableList, !Option(PanelOption::VariableList));
  openedByCommand_ = false;
}

// Sends the line in the engine's form, so the receiver does not have to know about the decimal
// comma.
void MainWindow::PlotInput() {
  emit PlotRequested(EngineForm(input_->text(), decimalComma_));
}

void MainWindow::ToggleFunctionManager() {
  openedByCommand_ = true;
  SetOption(PanelOption::FunctionManager, !Option(PanelOption::FunctionManager));
  openedByCommand_ = false;
}

void MainWindow::ClearVariablesListAction() {
  later_.Ensure(StartPart::ToolWindows);
  // The flag tells the receiver whether this is part of ClearAll(), where the user has already
  // answered the question for everything.
  emit ClearVariablesRequested(clearAllFlag_);
}

void MainWindow::ClearHistoryListAction() {
  ClearHistory();
}

void MainWindow::SetVersionCheckRunning(bool running) {
  versionCheckRunning_ = running;
  // There is no entry to disable before the menus are filled. The state is kept above, and
  // FillMenus() calls this method again with it.
  if (!later_.Made(StartPart::Menus)) return;
  informationMenu_->Action(MenuIndex(InformationEntry::CheckNew))->setEnabled(!running);
}

void MainWindow::ClearHistory() {
  // history_ is not reset here: Cleared() does it through the connection made in ConnectParts(),
  // whoever clears the list.
  lists_.Clear(ClearedList::History);
}

void MainWindow::ClearExpressionListAction() {
  // The display goes back to 0 only if the list reports that it was cleared; otherwise the answer
  // stays.
  if (expressionList_->ClearExpressionList(clearAllFlag_)) {
    display_->SetText(QStringLiteral("0"));
  }
  input_->setFocus();
}

void MainWindow::ClearAll() {
  // Read by ClearExpressionListAction() and ClearVariablesListAction(), which pass it on, so it
  // must be set before they run.
  clearAllFlag_ = true;
  if (toolkit::Ask(this,
                   tr("Really clear all the information, including Input Area, Expression List, "
                      "Variable List and Input History?"),
                   tr("Clear All"))) {
    input_->StartLine();
    input_->setFocus();
    // Runs the menu's own entries, so clearing everything does the same as picking them one by
    // one.
    RunClearOthers(ClearOthersEntry::ExpressionList);
    RunClearOthers(ClearOthersEntry::HistoryList);
    RunClearOthers(ClearOthersEntry::VariablesList);
    display_->SetBaseButtonsEnabled(true);
    display_->RestoreNormalLook();
  }
  // Reset after a "No" as well; left set, the next single clear would pass for a part of Clear
  // All.
  clearAllFlag_ = false;
}

}  // namespace ui
