// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain: the calculator window. It owns the input history, the lists, the display and the
// panels; everything that inserts into txtIn goes through InsertToken and InsertFunction.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "engine/number_format.h"
#include "toolkit/name_value_rows.h"
#include "ui/main/answer_grouping.h"
#include "ui/main/catalogue.h"
#include "ui/main/input_history.h"
#include "ui/main/kept_lists.h"
#include "ui/main/layout.h"
#include "ui/main/panel_option.h"
#include "ui/main/shortcuts.h"
#include "ui/main/start_parts.h"
#include "ui/main/typing_aids.h"

class QLabel;
class QToolButton;

namespace engine {
class Calculator;
enum class BaseView;
}  // namespace engine

namespace toolkit {
class PopupMenu;
}

namespace ui {

class ControlStrip;
class ExpressionListPanel;
class InputAssist;
class InputLine;
class InputPanel;
class NoticeBar;
class ResultDisplay;
class ProgrammerLine;
class ResultListMenu;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // A paste of more lines than this asks before it evaluates them.
  static constexpr int PastedLinesWithoutQuestion = 20;

  // `engine` outlives the window.
  explicit MainWindow(engine::Calculator& engine, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Empties the rounding choice, the lists and the histories.
  void InitAll();
  // What the first screen does not show, made after its first paint or sooner when something
  // needs it (ui/main/start_parts.h). The window gives the plan its own parts (the menus' entries,
  // the function keys' tool tips, the window icon) and forces what its commands need; the program
  // gives it the tool windows and the services.
  StartPlan& Later() { return later_; }

  // Both false when the text did not fit and nothing was inserted; the caller's description then
  // waits too.
  bool InsertToken(const QString& token);
  bool InsertFunction(const QString& call);
  void Evaluate();
  void SetQuickReference(const QString& text);
  QString QuickReference() const;

  // A notice in a bar across the top of the window, which grows by the bar's height; it stays
  // until the user closes it and never takes the keyboard. Shown also while the window is hidden,
  // it is there when the window comes back.
  void ShowNotice(const QString& text);
  // The notices the bar shows; empty while it is closed.
  QString NoticeText() const;

  // Main menu 0 "Show/Hide Tallymarker".
  void ShowHideForm();
  void ToggleShown();
  bool IsShownOnScreen() const;
  // What a pick in mnuMainSub or mnuCO does.
  void RunMainMenu(MainMenuEntry entry);
  void RunClearOthers(ClearOthersEntry entry);
  void ToggleQuickReference(Visibility wanted);
  // A panel toggle by code: a value that differs from the toggle's runs its handler.
  void SetOption(PanelOption option, bool checked);
  bool Option(PanelOption option) const;
  void ClearHistory();
  // "Check New" is disabled while a version check runs; the menu's entries need not be there yet.
  void SetVersionCheckRunning(bool running);
  // The rows, answers and history the window shows, and a kept session's lists in their place,
  // numbering included; the display then shows the last restored row's answer, or its failure.
  KeptLists& Lists() { return lists_; }
  const KeptLists& Lists() const { return lists_; }
  void Restore(StoredLists&& lists);

  // The variable window and the custom function manager, shown and hidden by their panel toggles.
  void SetToolWindows(QWidget* variableWindow, QWidget* functionManager);
  // Whether a tray icon can bring a hidden window back; without one, hiding minimises.
  void SetTrayAvailable(std::function<bool()> available) { trayAvailable_ = std::move(available); }
  // From here on a close request closes the window: the program is ending through Exit or the
  // end of the session.
  void PrepareForExit() { exiting_ = true; }
  // Where the settings put the window; a position meeting no screen is centred by the caller.
  void PlaceAt(QPoint topLeft);
  // Angles in degrees for the trigonometric functions, or radians (the start); the display shows
  // "DEG" while degrees are on.
  void SetDegrees(bool degrees);
  // Whether screen readers read each answer (or failure) as it is shown; on at start.
  void SetSpeakAnswers(bool speak) { speakAnswers_ = speak; }
  bool SpeakAnswers() const { return speakAnswers_; }
  // Has screen readers read the answer shown (Ctrl+R).
  void ReadAnswer();
  bool Degrees() const;
  // The help while typing; with every switch off the input area is a plain text box.
  void SetTypingAids(const TypingAidSwitches& switches);
  const TypingAidSwitches& TypingAids() const { return typingAids_; }
  // Where the completion list finds a custom function's description as its document has it.
  void SetFunctionDescriber(std::function<QString(const QString& name)> describe);
  // How decimal answers are shown; the values and the lists keep every digit.
  void SetNumberFormat(const engine::NumberFormat& format);
  engine::NumberFormat NumberFormat() const;
  // The gaps drawn between the display's digit groups.
  void SetGrouping(const AnswerGrouping& grouping);
  AnswerGrouping Grouping() const;
  // Whether results up to eps are 0 (the start) or kept, from the next evaluation on.
  void SetZeroThreshold(bool on);
  bool ZeroThreshold() const;
  // The decimal comma (off at start): what is typed and shown uses "," for the decimal point and
  // ";" between arguments and list items; the lists, the session and the engine keep "." and ",".
  void SetDecimalComma(bool on);
  bool DecimalComma() const { return decimalComma_; }
  // How much taller than its own height the user made the expression list, in twips.
  int ListExtra() const { return listExtra_; }
  // The stored extra height, kept to whole pixels and to what the screen has room for.
  void SetListExtra(double storedTwips);
  // The programmer's line under the display in the B, O and H views (off at start).
  void SetProgrammerLine(bool on);
  bool ProgrammerLineOn() const { return programmerOn_; }
  // The line, once it was first shown.
  ProgrammerLine* ProgrammerLinePanel() const { return programmer_; }
  // How much wider than its own width the user made the window, in twips: the expression list,
  // the input line and the display take it.
  int ListWidthExtra() const { return listWidthExtra_; }
  // The stored extra width, kept to whole pixels and to what the screen has room for.
  void SetListWidthExtra(double storedTwips);

  bool ClearAllFlag() const { return clearAllFlag_; }
  bool FormOptionState() const { return formOptionState_; }
  void SetFormOptionState(bool open) { formOptionState_ = open; }
  bool QuickRefShow() const { return quickRefShow_; }
  Visibility WindowShown() const { return windowShown_; }
  QString LastResultText() const { return lastResultText_; }
  // Whether the last evaluation (or its latest base view) failed.
  bool LastFailed() const { return lastFailed_; }
  double LastValue() const { return lastValue_; }
  const InputHistory& History() const { return history_; }

  InputLine* Input() const { return input_; }
  ResultDisplay* Display() const { return display_; }
  ExpressionListPanel* ExpressionList() const { return expressionList_; }
  ResultListMenu* ResultList() const { return resultList_; }
  InputPanel* Panel() const { return inputPanel_; }
  ControlStrip* Strip() const { return strip_; }
  // The menus, whose entries come with StartPart::Menus.
  toolkit::PopupMenu* MainMenu() const { return mainMenu_; }
  toolkit::PopupMenu* ClearOthersMenu() const { return clearOthersMenu_; }
  toolkit::PopupMenu* FunctionsMenu() const { return functionsMenu_; }
  toolkit::PopupMenu* ConstantsMenu() const { return constantsMenu_; }
  toolkit::PopupMenu* InformationMenu() const { return informationMenu_; }

 signals:
  // After an evaluation that left variables in the engine: the rows for the variable window.
  void VariablesListed(const toolkit::NameValueRows& rows);
  // "Clear Variables List": the variable window clears, asking unless told not to.
  void ClearVariablesRequested(bool withoutQuestion);
  void CustomFunctionsMenuRequested(QWidget* button);
  void OptionsRequested();
  void InformationPicked(ui::InformationEntry entry);
  void HelpRequested();
  void AboutRequested();
  void HomePageRequested();
  void ExitRequested();
  // "Plot..." and its key: a plot of the input line's expression in x (none when it is blank).
  void PlotRequested(const QString& expression);
  // The decimal comma went on or off: the tool windows show and take their texts the same way.
  void DecimalCommaChanged(bool on);
  // A close hid the window to the tray.
  void ClosedToTray();
  // What the settings keep of the window changed: its place or height, a panel switch, the quick
  // reference, the angle unit or the save folder.
  void SettingsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The tables of the menus the window runs itself.
  struct MenuTables;

  void BuildCalculatorPanel();
  void BuildStateStrip();
  // The menus themselves, empty; FillMenus gives them their entries (StartPart::Menus).
  void BuildMenus();
  void FillMenus();
  void MakeWindowIcon();
  void ConnectParts();
  void Relayout();
  void PlacePanels(const PanelLayout& layout);
  int InputPanelHeight() const;
  // The notice bar's height in pixels while it is shown, else 0.
  int NoticeHeight() const;
  void RunShortcut(Command command);
  void ApplyOption(PanelOption option, bool checked);
  void SetStayOnTop(bool onTop);
  void PlaceToolWindow(QWidget* tool, int slot);
  void ShowBase(engine::BaseView base);
  void ShowAnswerInBase(engine::BaseView base);
  // Shows or hides the programmer's line for the view and answer shown, making it the first time.
  void UpdateProgrammerLine();
  // The height the programmer's line takes now, in twips.
  int ProgrammerLineTwips() const;
  void InsertAnswer();
  // The text of an evaluated line, or of the pending one, to show in the input area.
  void ShowHistoryLine(const QString& line);
  // With the decimal comma off, once a run: a line whose commas read as decimal or thousands
  // commas gets a word in the quick reference that "," separates list items.
  void HintAtCommaList(const QString& line);
  // What the main menu's and the "Clear others" menu's entries do, as their tables name it.
  void ToggleVariableList();
  void ToggleFunctionManager();
  void PlotInput();
  void ClearExpressionListAction();
  void ClearVariablesListAction();
  void ClearHistoryListAction();
  void ClearAll();
  void ShowRestoredAnswer();
  // A paste of several lines: each is evaluated in order as if typed and entered, after one
  // question when there are many. The input area ends empty, or with the line a cut paste left.
  void EvaluatePastedLines(QStringList lines, bool lastCut);
  void ShowPasteCut();
  // Made when the input area first gets the focus, and only while some typing aid is on.
  void NeedInputAssist();

  engine::Calculator& engine_;
  // Made before the views of it below, and destroyed after them.
  KeptLists lists_;
  InputHistory history_{lists_.History()};
  QString lastResultText_;
  bool lastFailed_ = false;
  QString lastErrorText_;
  double lastValue_ = 0;
  bool hasVariables_ = false;
  bool speakAnswers_ = true;
  bool decimalComma_ = false;
  bool commaHintShown_ = false;
  bool clearAllFlag_ = false;
  bool formOptionState_ = false;
  bool quickRefShow_ = true;
  Visibility windowShown_ = Visibility::Shown;
  int listExtra_ = 0;
  int listWidthExtra_ = 0;
  bool exiting_ = false;
  bool versionCheckRunning_ = false;
  std::function<bool()> trayAvailable_;

  QWidget* form_ = nullptr;
  ExpressionListPanel* expressionList_ = nullptr;
  QWidget* calculator_ = nullptr;
  InputPanel* inputPanel_ = nullptr;
  QWidget* state_ = nullptr;
  InputLine* input_ = nullptr;
  QToolButton* evaluate_ = nullptr;
  ResultDisplay* display_ = nullptr;
  ControlStrip* strip_ = nullptr;
  QWidget* stripFrame_ = nullptr;
  ProgrammerLine* programmer_ = nullptr;
  bool programmerOn_ = false;
  ResultListMenu* resultList_ = nullptr;
  // Made with the first notice.
  NoticeBar* notice_ = nullptr;
  toolkit::PopupMenu* functionsMenu_ = nullptr;
  toolkit::PopupMenu* constantsMenu_ = nullptr;
  toolkit::PopupMenu* clearOthersMenu_ = nullptr;
  toolkit::PopupMenu* mainMenu_ = nullptr;
  toolkit::PopupMenu* informationMenu_ = nullptr;
  QWidget* variableWindow_ = nullptr;
  QWidget* functionManager_ = nullptr;
  StartPlan later_;
  // A tool window opened by a menu command takes the keyboard.
  bool openedByCommand_ = false;
  TypingAidSwitches typingAids_;
  InputAssist* inputAssist_ = nullptr;
  std::function<QString(const QString& name)> describeFunction_;
};

}  // namespace ui
