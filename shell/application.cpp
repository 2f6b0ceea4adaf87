#include "shell/application.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "engine/calculator.h"
#include "shell/engine_error_box.h"
#include "shell/online_services.h"
#include "shell/tool_windows.h"
#include "shell/tray_icon.h"
#include "toolkit/popup_menu.h"
#include "toolkit/twips.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/function_documents.h"
#include "ui/names/variable_list.h"

namespace shell {

namespace {

// How long after start-up the tray icon, the tool windows and the online services come at the
// latest, painted or not.
constexpr int kLatestServicesStartMs = 500;

enum OptionIndex { OptExpressionList = 0, OptInputPanel = 3, OptOnTop = 4 };

// Wayland lets no program learn or set its window's place.
bool PositionsReported() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

Application::Application(QSettings& store, ProgramPaths paths, QObject* parent)
    : QObject(parent), store_(store), paths_(std::move(paths)), quit_([] { QCoreApplication::quit(); }) {}

Application::~Application() = default;

void Application::LoadSettings() {
  settings_.Load(store_);
}

void Application::StartApplication() {
  LoadSettings();
  // What a save cut short left in the function folder goes before anything reads the folder.
  names::RemoveSaveLeftovers(QFile::encodeName(paths_.functionFolder).toStdString());
  calculator_ = std::make_unique<engine::Calculator>(EngineErrorBox());
  window_ = std::make_unique<ui::MainWindow>(*calculator_);
  window_->SetTrayAvailable([] { return TrayIcon::Available(); });
  ConnectWindow();
  ApplyWindowSettings();
  // What the first screen does not show waits until it has been painted; the first input comes
  // after it, whenever it comes.
  qApp->installEventFilter(this);
  // A window that is never painted (started minimised or on another desktop) still gets them.
  QTimer::singleShot(kLatestServicesStartMs, this, &Application::StartServices);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Application::StartServices() {
  if (servicesStarted_) return;
  servicesStarted_ = true;
  qApp->removeEventFilter(this);
  tray_ = std::make_unique<TrayIcon>(*window_);
  tray_->AddTrayIcon();
  online_ = std::make_unique<OnlineServices>(*window_, settings_, store_, paths_);
  online_->Start();
  // Created hidden; the manager defines every stored function before the first evaluation.
  variables_ = std::make_unique<names::VariableListWindow>(*calculator_, window_.get());
  manager_ =
      std::make_unique<names::CustomFunctionManager>(*calculator_, paths_.functionFolder, window_.get());
  AttachToolWindows(*window_, *variables_, *manager_);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (watched == window_.get() && !servicesQueued_) {
        servicesQueued_ = true;
        QTimer::singleShot(0, this, &Application::StartServices);
      }
      break;
    // Input may reach a custom function, a tool window or an online service: they come first.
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

TrayIcon& Application::Tray() {
  StartServices();
  return *tray_;
}

names::VariableListWindow& Application::Variables() {
  StartServices();
  return *variables_;
}

names::CustomFunctionManager& Application::FunctionManager() {
  StartServices();
  return *manager_;
}

OnlineServices& Application::Online() {
  StartServices();
  return *online_;
}

void Application::ConnectWindow() {
  ui::MainWindow* window = window_.get();
  connect(window, &ui::MainWindow::ExitRequested, this, [this] { ExitTallymarker(); });
  // A command that comes before the services are there (not as input, which starts them: from the
  // accessibility bus) starts them and is handed on; once they are there they take it themselves.
  connect(window, &ui::MainWindow::ToolWindowsWanted, this, &Application::StartServices);
  auto handOn = [this, window](auto signal, auto command) {
    connect(window, signal, this, [this, command](auto... arguments) {
      if (servicesStarted_) return;
      StartServices();
      command(arguments...);
    });
  };
  handOn(&ui::MainWindow::OptionsRequested, [this] { online_->OpenOptions(); });
  handOn(&ui::MainWindow::InformationPicked, [this](int entry) { online_->RunInformation(entry); });
  handOn(&ui::MainWindow::HelpRequested, [this] { online_->ShowHelp(); });
  handOn(&ui::MainWindow::AboutRequested, [this] { online_->ShowAbout(); });
  handOn(&ui::MainWindow::HomePageRequested, [this] { online_->OpenHomePage(); });
  handOn(&ui::MainWindow::CustomFunctionsMenuRequested,
         [this](QWidget* button) { manager_->FunctionMenu()->PopupFor(button); });
  handOn(&ui::MainWindow::VariablesListed,
         [this](const ui::VariableRows& rows) { variables_->SetVariables(rows); });
  handOn(&ui::MainWindow::ClearVariablesRequested,
         [this](bool withoutQuestion) { variables_->ClearVarList(withoutQuestion); });
  // The session manager asks the program to save before the session ends; nothing may ask.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
    window_->PrepareForExit();
    SaveOrReport();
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

void Application::ApplyWindowSettings() {
  window_->PlaceAt(PlaceFromSettings());
  window_->SetOption(OptExpressionList, SwitchOn(settings_.Value(SettingKey::EL)));
  window_->SetOption(OptInputPanel, SwitchOn(settings_.Value(SettingKey::IP)));
  window_->SetOption(OptOnTop, SwitchOn(settings_.Value(SettingKey::SOT)));
  window_->ToggleQuickReference(SwitchOn(settings_.Value(SettingKey::QR)) ? 1 : 0);
}

bool Application::SaveSettings() {
  if (PositionsReported()) {
    settings_.SetValue(SettingKey::X, FormatPosition(toolkit::PixelsToTwips(window_->x())));
    settings_.SetValue(SettingKey::Y, FormatPosition(toolkit::PixelsToTwips(window_->y())));
  }
  settings_.SetValue(SettingKey::EL, SwitchText(window_->Option(OptExpressionList)));
  settings_.SetValue(SettingKey::IP, SwitchText(window_->Option(OptInputPanel)));
  settings_.SetValue(SettingKey::SOT, SwitchText(window_->Option(OptOnTop)));
  settings_.SetValue(SettingKey::QR, SwitchText(window_->QuickRefShow()));
  return settings_.WriteChanged(store_);
}

void Application::SaveOrReport() {
  if (SaveSettings()) return;
  // The program still ends; the terminal tells what was not kept.
  qWarning("Tallymarker: the settings could not be written to %s: %s", qPrintable(store_.fileName()),
           qPrintable(settings_.WriteError()));
}

bool Application::ExitTallymarker() {
  if (ended_) return true;
  // Only the user's Exit asks; the end of the session never does.
  if (manager_ && !manager_->ConfirmLeaveEditing()) return false;
  if (tray_) tray_->RemoveTrayIcon();
  if (online_) online_->PrepareForExit();
  SaveOrReport();
  Quit();
  return true;
}

void Application::EndSession() {
  if (ended_) return;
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
  window_->PrepareForExit();
  if (variables_) variables_->hide();
  if (manager_) manager_->hide();
  window_->hide();
  quit_();
}

}  // namespace shell
