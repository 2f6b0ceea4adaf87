// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include <malloc.h>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>

#include "documents/function_documents.h"
#include "engine/calculator.h"
#include "shell/engine_error_box.h"
#include "shell/file_names.h"
#include "shell/online/online_services.h"
#include "shell/session/session_keeper.h"
#include "shell/tool_windows.h"
#include "shell/tray_icon.h"
#include "toolkit/dialogs.h"
#include "toolkit/platform.h"
#include "toolkit/twips.h"
#include "ui/main/comma_form.h"
#include "ui/main/expression_list.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"
#include "ui/plot/plot_window.h"

namespace shell {

namespace {

// How long after start-up the start plan's parts (ui/main/start_parts.h) come at the latest,
// painted or not.
constexpr int kLatestServicesStartMs = 500;
// A change of the window's settings is written this long after the last one, so that a window
// dragged about is written once.
constexpr int kSettingsWriteDelayMs = 1000;

bool PositionsReported() {
  return !toolkit::WaylandPlatform(QGuiApplication::platformName());
}

// The plot's ranges and curves as the kept session holds them: the texts the settings hold, a
// curve each.
session::PlotState SessionPlot(const plot::KeptPlot& kept) {
  session::PlotState state{plot::RangesText(kept.ranges).toStdString(), {}};
  for (const QString& curve : kept.curves) state.curves.push_back(curve.toStdString());
  return state;
}

void RestoreSessionPlot(const session::PlotState& state, plot::KeptPlot& kept) {
  kept.ranges = plot::RangesFromText(QString::fromStdString(state.ranges));
  kept.curves.clear();
  for (const std::string& text : state.curves) {
    const QString curve = QString::fromStdString(text).trimmed();
    if (!curve.isEmpty()) kept.curves << curve;
  }
}

}  // namespace

Application::Application(QSettings& store, ProgramPaths paths, QObject* parent)
    : QObject(parent), store_(store), paths_(std::move(paths)), quit_([] { QCoreApplication::quit(); }) {
  settingsWrite_.setSingleShot(true);
  settingsWrite_.setInterval(kSettingsWriteDelayMs);
  connect(&settingsWrite_, &QTimer::timeout, this, &Application::WriteChangedSettings);
}

Application::~Application() = default;

void Application::KeepSessionIn(const QString& path, SessionPrefetch* prefetch) {
  KeepSessionIn(QFile::encodeName(path).toStdString(), prefetch);
}

void Application::LoadSettings() {
  settings_.Load(store_);
}

void Application::StartApplication() {
  starting_ = true;
  LoadSettings();
  // What a save cut short left in the function folder goes before anything reads the folder.
  names::RemoveSaveLeftovers(paths_.functionFolder);
  if (!paths_.oldFunctionFolder.empty()) MoveOldFunctionFolder();
  calculator_ = std::make_unique<engine::Calculator>(EngineErrorBox());
  window_ = std::make_unique<ui::MainWindow>(*calculator_);
  for (const QString& text : std::exchange(pendingNotices_, {})) window_->ShowNotice(text);
  window_->SetTrayAvailable([] { return TrayIcon::Available(); });
  ConnectWindow();
  ApplyWindowSettings();
  // Every stored function is defined before the first evaluation, and before the kept session
  // restores its variables and rows, which the first paint shows; the windows that list them are
  // not on the first screen and come later.
  loadedFunctions_ = std::make_unique<names::LoadedFunctions>(
      names::CustomFunctionManager::LoadFunctions(*calculator_, paths_.functionFolder));
  StartSession();
  window_->Later().Set(ui::StartPart::ToolWindows, [this] { BuildToolWindows(); });
  window_->Later().Set(ui::StartPart::Services, [this] { BuildServices(); });
  // What the first screen does not show waits until it has been painted; the first input comes
  // after it, whenever it comes.
  qApp->installEventFilter(this);
  // A window that is never painted (started minimised or on another desktop) still gets them.
  QTimer::singleShot(kLatestServicesStartMs, this, &Application::StartDeferred);
  starting_ = false;
  if (endedDuringStart_) {
    // A quit before the event loop runs is lost; the end comes as soon as it runs.
    QTimer::singleShot(0, this, &Application::EndSession);
    return;
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Application::MoveOldFunctionFolder() {
  names::RemoveSaveLeftovers(paths_.oldFunctionFolder);
  const FunctionFolderMove move = MoveFunctionDocuments(paths_.oldFunctionFolder, paths_.functionFolder);
  if (!move.left.isEmpty()) {
    qWarning("Tallymarker: not moved from %s to %s: %s", paths_.oldFunctionFolder.c_str(),
             paths_.functionFolder.c_str(), qPrintable(move.left.join(QStringLiteral(", "))));
  }
  if (move.renamed.isEmpty()) return;
  QStringList names;
  for (const auto& [was, now] : move.renamed) names << was + QStringLiteral(" \u2192 ") + now;
  Notice(QCoreApplication::translate("Application",
                                     "The custom functions are now kept in %1. The old folder %2 held "
                                     "documents whose names were taken there already; both were kept, "
                                     "the moved ones renamed:\n%3")
             .arg(ShownName(paths_.functionFolder), ShownName(paths_.oldFunctionFolder), names.join(u'\n')));
}

void Application::StartServices() {
  window_->Later().Ensure(ui::StartPart::Services);
}

bool Application::ServicesStarted() const {
  return window_ && window_->Later().Made(ui::StartPart::Services);
}

void Application::BuildServices() {
  qApp->removeEventFilter(this);
  // The main menu is the tray icon's menu, which some tray hosts read before it is shown.
  window_->Later().Ensure(ui::StartPart::Menus);
  tray_ = std::make_unique<TrayIcon>(*window_);
  tray_->AddTrayIcon();
  online_ = std::make_unique<OnlineServices>(*window_, settings_, store_, paths_);
  connect(online_.get(), &OnlineServices::KeepSessionChanged, this, [this](bool keep) {
    session_->SetEnabled(keep);
    settings_.WriteValue(store_, SettingKey::KeepSession);
  });
  online_->Start();
}

void Application::StartDeferred() {
  window_->Later().RunAll();
  if (startTrimmed_) return;
  startTrimmed_ = true;
  // What the start itself set and placed is written at Exit as before; what changes from now on
  // is written as it changes.
  connect(window_.get(), &ui::MainWindow::SettingsChanged, &settingsWrite_, qOverload<>(&QTimer::start));
  // What the start freed in its heaps (the kept session's parse, the font configuration's scratch
  // on the reader threads) goes back to the system rather than staying resident all day.
  malloc_trim(0);
}

void Application::MakeToolWindows() {
  window_->Later().Ensure(ui::StartPart::ToolWindows);
}

void Application::BuildToolWindows() {
  // Both fill themselves from the engine and the loaded folder as they stand now.
  variables_ = new names::VariableListWindow(*calculator_, window_.get());
  manager_ = new names::CustomFunctionManager(*calculator_, paths_.functionFolder,
                                              std::move(*loadedFunctions_), window_.get());
  loadedFunctions_.reset();
  AttachToolWindows(*window_, *variables_, *manager_);
  connect(manager_, &names::CustomFunctionManager::PlotRequested, this,
          [this](const QString& call) { MakePlotWindow().Plot(call); });
  connect(variables_, &names::VariableListWindow::Cleared, this, [this] {
    if (session_) session_->VariablesCleared();
  });
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (auto* box = qobject_cast<QDialog*>(watched); box && endedDuringStart_ && box->isModal())
        QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
      break;
    case QEvent::Paint:
      // Also through the window's own filter once input has started the services.
      if (watched == window_.get() && !deferredQueued_) {
        deferredQueued_ = true;
        QTimer::singleShot(0, this, &Application::StartDeferred);
      }
      break;
    // Input may reach an online service or the tray's menu: they come first. What reaches a tool
    // window makes it first through the window's start plan.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
      StartServices();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void Application::StartSession() {
  session_ = std::make_unique<SessionKeeper>(sessionPath_, SwitchOn(settings_.Value(SettingKey::KeepSession)),
                                             *calculator_, *window_);
  connect(session_.get(), &SessionKeeper::CannotKeep, this, &Application::SessionNotice);
  window_->installEventFilter(this);
  session_->Restore(prefetch_);
  if (sessionUnlocked_ && SwitchOn(settings_.Value(SettingKey::KeepSession))) {
    SessionNotice(QCoreApplication::translate(
        "Application",
        "Neither the runtime folder nor the state folder can hold the lock that keeps a "
        "second Tallymarker from writing the same session: this session is not kept."));
  }
}

void Application::Notice(const QString& text) {
  SessionNotice(text);
}

void Application::SessionNotice(const QString& text) {
  if (ended_) return;
  // In the window's notice bar, never a box: the failure is met while the user types, and a box
  // would take the next line and close on its Return unread. Before there is a window, it waits.
  if (window_)
    window_->ShowNotice(text);
  else if (!pendingNotices_.contains(text))
    pendingNotices_ << text;
}

void Application::ConnectWindow() {
  ui::MainWindow* window = window_.get();
  connect(window, &ui::MainWindow::ExitRequested, this, [this] { ExitTallymarker(); });
  // Once per user: a window that went away from its close box may look like a program that ended.
  connect(window, &ui::MainWindow::ClosedToTray, this, [this] {
    if (SwitchOn(settings_.Value(SettingKey::TrayMessageShown))) return;
    StartServices();
    tray_->SayStillRunning();
    settings_.SetValue(SettingKey::TrayMessageShown, SwitchText(true));
    settings_.WriteValue(store_, SettingKey::TrayMessageShown);
  });
  // A command for the online services that comes before they are there (not as input, which starts
  // them: from the accessibility bus) starts them and is handed on; later they take it themselves.
  auto handOn = [this, window](auto signal, auto command) {
    connect(window, signal, this, [this, command](auto... arguments) {
      if (ServicesStarted()) return;
      StartServices();
      command(arguments...);
    });
  };
  connect(window, &ui::MainWindow::PlotRequested, this,
          [this](const QString& expression) { MakePlotWindow().Plot(expression); });
  // What the curves use (the variables, the functions, the angle unit) may have changed.
  const auto refreshPlot = [this] {
    if (plot_ && plot_->isVisible()) plot_->Refresh();
  };
  connect(&window->Lists(), &ui::KeptLists::Evaluated, this, refreshPlot);
  connect(window, &ui::MainWindow::SettingsChanged, this, refreshPlot);
  handOn(&ui::MainWindow::OptionsRequested, [this] { online_->OpenOptions(); });
  handOn(&ui::MainWindow::InformationPicked,
         [this](ui::InformationEntry entry) { online_->RunInformation(entry); });
  handOn(&ui::MainWindow::HelpRequested, [this] { online_->ShowHelp(); });
  handOn(&ui::MainWindow::AboutRequested, [this] { online_->ShowAbout(); });
  handOn(&ui::MainWindow::HomePageRequested, [this] { online_->OpenHomePage(); });
  // The session manager asks the program to save before the session ends; nothing may ask.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
    window_->PrepareForExit();
    SaveOrReport();
    if (session_) session_->Compact();
  });
}

QPoint Application::PlaceFromSettings() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const QSize size = window_->frameGeometry().size().expandedTo(window_->size());
  const std::optional<double> x = StoredPosition(settings_.Value(SettingKey::X));
  const std::optional<double> y = StoredPosition(settings_.Value(SettingKey::Y));
  const int centredLeft =
      area.left() + toolkit::TwipsToPixels(CentredPosition(toolkit::PixelsToTwips(area.width()),
                                                           toolkit::PixelsToTwips(size.width())));
  const int centredTop =
      area.top() + toolkit::TwipsToPixels(CentredPosition(toolkit::PixelsToTwips(area.height()),
                                                          toolkit::PixelsToTwips(size.height())));
  QPoint at(x ? toolkit::TwipsToPixels(*x) : centredLeft, y ? toolkit::TwipsToPixels(*y) : centredTop);
  if (x || y) {
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens << s->geometry();
    // A monitor that has been unplugged: centre as for "None".
    if (!PositionMeetsAScreen(QRect(at, size), screens)) at = QPoint(centredLeft, centredTop);
  }
  return at;
}

namespace {

// The typing aids' switches, in the order of ui::TypingAid.
constexpr std::array kTypingAidKeys = {SettingKey::InputColours, SettingKey::MatchBrackets,
                                       SettingKey::Completion, SettingKey::AnswerPreview};
static_assert(kTypingAidKeys.size() == ui::TypingAidCount);

}  // namespace

void Application::ApplyWindowSettings() {
  window_->PlaceAt(PlaceFromSettings());
  window_->SetDegrees(SwitchOn(settings_.Value(SettingKey::Degrees)));
  ui::TypingAidSwitches aids;
  for (std::size_t i = 0; i < kTypingAidKeys.size(); ++i)
    aids.on[i] = SwitchOn(settings_.Value(kTypingAidKeys[i]));
  aids.completionDelay =
      static_cast<int>(std::clamp(LeadingNumber(settings_.Value(SettingKey::CompletionDelay)), 0.0, 5000.0));
  window_->SetTypingAids(aids);
  window_->SetNumberFormat(StoredNumberFormat(settings_));
  window_->SetGrouping(StoredGrouping(settings_));
  window_->SetProgrammerLine(SwitchOn(settings_.Value(SettingKey::ProgrammerLine)));
  window_->SetZeroThreshold(SwitchOn(settings_.Value(SettingKey::ZeroThreshold)));
  window_->SetSpeakAnswers(SwitchOn(settings_.Value(SettingKey::SpeakAnswers)));
  window_->SetDecimalComma(ui::DecimalCommaOffered() && SwitchOn(settings_.Value(SettingKey::DecimalComma)));
  window_->ExpressionList()->SetSaveFolder(settings_.Value(SettingKey::SaveFolder));
  window_->SetOption(ui::PanelOption::ExpressionList, SwitchOn(settings_.Value(SettingKey::EL)));
  window_->SetOption(ui::PanelOption::InputPanel, SwitchOn(settings_.Value(SettingKey::IP)));
  window_->SetOption(ui::PanelOption::StayOnTop, SwitchOn(settings_.Value(SettingKey::SOT)));
  window_->ToggleQuickReference(SwitchOn(settings_.Value(SettingKey::QR)) ? ui::Visibility::Shown
                                                                          : ui::Visibility::Hidden);
  // After the panels: the screen's room for the extra height depends on which are shown.
  window_->SetListExtra(LeadingNumber(settings_.Value(SettingKey::ListExtra)));
  window_->SetListWidthExtra(LeadingNumber(settings_.Value(SettingKey::ListWidthExtra)));
}

// What GatherWindowSettings takes from the window and the plot window.
constexpr std::array kWindowSettings = {
    SettingKey::X,          SettingKey::Y,         SettingKey::EL,         SettingKey::IP,
    SettingKey::SOT,        SettingKey::QR,        SettingKey::ListExtra,  SettingKey::Degrees,
    SettingKey::SaveFolder, SettingKey::PlotPlace, SettingKey::PlotRanges, SettingKey::PlotCurves};

void Application::GatherWindowSettings() {
  if (PositionsReported()) {
    settings_.SetValue(SettingKey::X, FormatPosition(toolkit::PixelsToTwips(window_->x())));
    settings_.SetValue(SettingKey::Y, FormatPosition(toolkit::PixelsToTwips(window_->y())));
  }
  settings_.SetValue(SettingKey::EL, SwitchText(window_->Option(ui::PanelOption::ExpressionList)));
  settings_.SetValue(SettingKey::IP, SwitchText(window_->Option(ui::PanelOption::InputPanel)));
  settings_.SetValue(SettingKey::SOT, SwitchText(window_->Option(ui::PanelOption::StayOnTop)));
  settings_.SetValue(SettingKey::QR, SwitchText(window_->QuickRefShow()));
  settings_.SetValue(SettingKey::ListExtra, QString::number(window_->ListExtra()));
  settings_.SetValue(SettingKey::ListWidthExtra, QString::number(window_->ListWidthExtra()));
  settings_.SetValue(SettingKey::Degrees, SwitchText(window_->Degrees()));
  for (std::size_t i = 0; i < kTypingAidKeys.size(); ++i)
    settings_.SetValue(kTypingAidKeys[i], SwitchText(window_->TypingAids().on[i]));
  StoreNumberFormat(settings_, window_->NumberFormat());
  StoreGrouping(settings_, window_->Grouping());
  settings_.SetValue(SettingKey::ProgrammerLine, SwitchText(window_->ProgrammerLineOn()));
  settings_.SetValue(SettingKey::ZeroThreshold, SwitchText(window_->ZeroThreshold()));
  settings_.SetValue(SettingKey::SpeakAnswers, SwitchText(window_->SpeakAnswers()));
  // Off where it is not offered, the window leaves the stored choice for a locale that offers it.
  if (ui::DecimalCommaOffered())
    settings_.SetValue(SettingKey::DecimalComma, SwitchText(window_->DecimalComma()));
  settings_.SetValue(SettingKey::SaveFolder, window_->ExpressionList()->SaveFolder());
  if (plot_) GatherPlotSettings();
}

void Application::GatherPlotSettings() {
  const plot::KeptPlot kept = plot_->Kept();
  if (PositionsReported()) settings_.SetValue(SettingKey::PlotPlace, plot::PlaceText(kept.place));
  settings_.SetValue(SettingKey::PlotRanges, plot::RangesText(kept.ranges));
  settings_.SetValue(SettingKey::PlotCurves, plot::CurvesText(kept.curves));
}

plot::PlotWindow& Application::MakePlotWindow() {
  if (plot_) return *plot_;
  plot_ = new plot::PlotWindow(*calculator_, window_.get());
  plot::KeptPlot kept{plot::PlaceFromText(settings_.Value(SettingKey::PlotPlace)),
                      plot::RangesFromText(settings_.Value(SettingKey::PlotRanges)),
                      plot::CurvesFromText(settings_.Value(SettingKey::PlotCurves))};
  // A kept session's ranges and curves go with the lists it restored; the place is the settings'.
  if (session_ && session_->Plot()) RestoreSessionPlot(*session_->Plot(), kept);
  plot_->SetDecimalComma(window_->DecimalComma());
  connect(window_.get(), &ui::MainWindow::DecimalCommaChanged, plot_, &plot::PlotWindow::SetDecimalComma);
  plot_->Restore(kept);
  connect(plot_, &plot::PlotWindow::KeptChanged, this, [this] {
    GatherPlotSettings();
    if (startTrimmed_) settingsWrite_.start();
    if (session_) session_->PlotChanged(SessionPlot(plot_->Kept()));
  });
  return *plot_;
}

bool Application::SaveSettings() {
  GatherWindowSettings();
  return settings_.WriteChanged(store_);
}

void Application::WriteChangedSettings() {
  if (ended_) return;
  GatherWindowSettings();
  // Only what the window itself keeps: the options window's fields stay unwritten until its OK.
  if (!settings_.WriteChanged(store_, kWindowSettings)) ReportUnsaved();
}

void Application::SaveOrReport() {
  if (!SaveSettings()) ReportUnsaved();
}

void Application::ReportUnsaved() {
  // The program goes on, or still ends; the terminal tells what was not kept.
  qWarning("Tallymarker: the settings could not be written to %s: %s",
           qPrintable(ShownPath(store_.fileName())), qPrintable(settings_.WriteError()));
}

bool Application::ExitTallymarker() {
  if (leaving_) return true;
  // Only the user's Exit asks; the end of the session never does.
  if (manager_ && !manager_->ConfirmLeaveEditing()) return false;
  // From here on the way out is taken once, whatever comes while it waits for the keyring.
  leaving_ = true;
  if (tray_) tray_->RemoveTrayIcon();
  if (online_) online_->PrepareForExit();
  SaveOrReport();
  Quit();
  return true;
}

void Application::EndSession() {
  if (leaving_) return;
  if (starting_) {
    // A box of the start is open (the functions' folder): it goes now, and any later one of the
    // same start as it comes.
    endedDuringStart_ = true;
    qApp->installEventFilter(this);
    toolkit::DismissOpenBox();
    return;
  }
  leaving_ = true;
  if (online_) online_->PrepareForExit();
  SaveOrReport();
  Quit();
}

void Application::ShowWindow() {
  if (window_->IsShownOnScreen()) {
    window_->raise();
    window_->activateWindow();
    return;
  }
  window_->ToggleShown();
}

void Application::Quit() {
  ended_ = true;
  if (session_) session_->Compact();
  window_->PrepareForExit();
  if (variables_) variables_->hide();
  if (manager_) manager_->hide();
  window_->hide();
  quit_();
}

}  // namespace shell
