// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "engine/calculator.h"
#include "shell/engine_error_box.h"
#include "shell/online_services.h"
#include "shell/session_keeper.h"
#include "shell/tool_windows.h"
#include "shell/tray_icon.h"
#include "toolkit/dialogs.h"
#include "toolkit/twips.h"
#include "ui/main/expression_list.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/function_documents.h"
#include "ui/names/variable_list.h"

namespace shell {

namespace {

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
  // The main window's load: the tray icon, the engine and menus, then its place and switches.
  calculator_ = std::make_unique<engine::Calculator>(EngineErrorBox());
  window_ = std::make_unique<ui::MainWindow>(*calculator_);
  tray_ = std::make_unique<TrayIcon>(*window_);
  tray_->AddTrayIcon();
  window_->SetTrayAvailable([] { return TrayIcon::Available(); });
  ConnectWindow();
  online_ = std::make_unique<OnlineServices>(*window_, settings_, store_, paths_);
  online_->Start();
  ApplyWindowSettings();
  // Created hidden; the manager defines every stored function before the first evaluation.
  variables_ = std::make_unique<names::VariableListWindow>(*calculator_, window_.get());
  names::RemoveSaveLeftovers(QFile::encodeName(paths_.functionFolder).toStdString());
  manager_ =
      std::make_unique<names::CustomFunctionManager>(*calculator_, paths_.functionFolder, window_.get());
  AttachToolWindows(*window_, *variables_, *manager_);
  StartSession();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Application::StartSession() {
  session_ = std::make_unique<SessionKeeper>(sessionPath_, SwitchOn(settings_.Value(SettingKey::KeepSession)),
                                             *calculator_, *window_, *variables_);
  connect(session_.get(), &SessionKeeper::CannotKeep, this, &Application::SessionNotice);
  connect(online_.get(), &OnlineServices::KeepSessionChanged, this, [this](bool keep) {
    session_->SetEnabled(keep);
    settings_.WriteValue(store_, SettingKey::KeepSession);
  });
  window_->installEventFilter(this);
  session_->Restore();
}

void Application::SessionNotice(const QString& text) {
  if (ended_) return;
  pendingNotice_ = text;
  if (!window_->IsShownOnScreen()) return;
  // Never from inside the evaluation or the start-up that met the failure.
  QTimer::singleShot(0, this, [this] {
    if (ended_ || pendingNotice_.isEmpty() || !window_->IsShownOnScreen()) return;
    const QString notice = std::exchange(pendingNotice_, QString());
    window_->raise();
    toolkit::ShowNotice(window_.get(), notice, QStringLiteral("Information"));
  });
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.get() && event->type() == QEvent::Show && !pendingNotice_.isEmpty())
    SessionNotice(pendingNotice_);
  return QObject::eventFilter(watched, event);
}

void Application::ConnectWindow() {
  connect(window_.get(), &ui::MainWindow::ExitRequested, this, [this] { ExitTallymarker(); });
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

void Application::ApplyWindowSettings() {
  window_->PlaceAt(PlaceFromSettings());
  window_->SetDegrees(SwitchOn(settings_.Value(SettingKey::Degrees)));
  window_->ExpressionList()->SetSaveFolder(settings_.Value(SettingKey::SaveFolder));
  window_->SetOption(OptExpressionList, SwitchOn(settings_.Value(SettingKey::EL)));
  window_->SetOption(OptInputPanel, SwitchOn(settings_.Value(SettingKey::IP)));
  window_->SetOption(OptOnTop, SwitchOn(settings_.Value(SettingKey::SOT)));
  window_->ToggleQuickReference(SwitchOn(settings_.Value(SettingKey::QR)) ? 1 : 0);
  // After the panels: the screen's room for the extra height depends on which are shown.
  window_->SetListExtra(LeadingNumber(settings_.Value(SettingKey::ListExtra)));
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
  settings_.SetValue(SettingKey::ListExtra, QString::number(window_->ListExtra()));
  settings_.SetValue(SettingKey::Degrees, SwitchText(window_->Degrees()));
  settings_.SetValue(SettingKey::SaveFolder, window_->ExpressionList()->SaveFolder());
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
  tray_->RemoveTrayIcon();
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
  if (session_) session_->Compact();
  window_->PrepareForExit();
  if (variables_) variables_->hide();
  if (manager_) manager_->hide();
  window_->hide();
  quit_();
}

}  // namespace shell
