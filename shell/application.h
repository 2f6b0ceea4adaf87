// SPDX-License-Identifier: GPL-3.0-or-later
// The running program: the settings, the main window with its tool windows, the tray icon, and the
// roads out of it (Exit and the end of the session).
#pragma once

#include <QObject>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "shell/app_paths.h"
#include "shell/settings.h"

namespace engine {
class Calculator;
}

namespace names {
class CustomFunctionManager;
struct LoadedFunctions;
class VariableListWindow;
}  // namespace names

namespace plot {
class PlotWindow;
}

namespace ui {
class MainWindow;
}

namespace shell {

class OnlineServices;
class SessionKeeper;
class SessionPrefetch;
class TrayIcon;

class Application : public QObject {
  Q_OBJECT

 public:
  // `store` outlives the application; tests hand in a temporary one.
  Application(QSettings& store, ProgramPaths paths, QObject* parent = nullptr);
  ~Application() override;

  // The instance that holds the single-instance lock keeps its session in this file; without a
  // call (a second instance, the tests) nothing is kept. Before StartApplication. What `prefetch`
  // (which outlives the application) has read is used when it read this file as it is.
  void KeepSessionIn(const QString& path, SessionPrefetch* prefetch = nullptr);
  // `path` in the file system's bytes.
  void KeepSessionIn(std::string path, SessionPrefetch* prefetch = nullptr) {
    sessionPath_ = std::move(path);
    prefetch_ = prefetch;
  }
  // No lock could be made to keep a second instance from writing the same session, so none is
  // kept; the user is told when the settings ask for one.
  void KeepNoSessionUnlocked() { sessionUnlocked_ = true; }

  // StartApplication after the single-instance question: the settings, the main window placed and
  // switched as they say, the stored custom functions defined, the kept session restored, then the
  // main window shown. The rest follows once it has been painted, or sooner where something needs
  // it: the window's start plan (ui/main/start_parts.h), to which this adds the tool windows
  // (hidden), the tray icon and the online services.
  void StartApplication();
  // The tray icon and the online services made now, unless they are there already.
  void StartServices();
  bool ServicesStarted() const;
  // The variable window and the custom function manager made now, unless they are there already.
  void MakeToolWindows();
  bool ToolWindowsMade() const { return variables_ != nullptr; }

  // The Exit command: the tray icon goes, the settings are written, the tool windows close, the
  // program ends. False when the user chose to stay (the manager was editing and the answer was
  // not Yes).
  bool ExitTallymarker();
  // The desktop session ends: the settings are written as at Exit, nothing asks, the program ends.
  // During StartApplication the boxes of the start are dismissed and the end follows it.
  void EndSession();
  // Another start asked for the window.
  void ShowWindow();

  // A notice for the user, in the main window's notice bar once there is a window.
  void Notice(const QString& text);

  // SaveSettings: the window's place and switches into the settings, then every changed value into
  // the store. False when the store could not be written.
  bool SaveSettings();

  engine::Calculator& Engine() { return *calculator_; }
  ui::MainWindow& Window() { return *window_; }
  // Once StartServices has made them.
  TrayIcon& Tray() { return *tray_; }
  OnlineServices& Online() { return *online_; }
  // Once MakeToolWindows has made them.
  names::VariableListWindow& Variables() { return *variables_; }
  names::CustomFunctionManager& FunctionManager() { return *manager_; }
  // The plot window, made and given its kept state the first time a plot is asked for.
  plot::PlotWindow& MakePlotWindow();
  bool PlotWindowMade() const { return plot_ != nullptr; }
  SessionKeeper& Session() { return *session_; }
  AppSettings& Settings() { return settings_; }
  const ProgramPaths& Paths() const { return paths_; }

  // What ends the event loop (tests replace it).
  void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

  // Where the main window goes for the stored "x" and "y": the stored place when it meets a
  // screen, else centred on the primary screen.
  QPoint PlaceFromSettings() const;

 private:
  void LoadSettings();
  void ApplyWindowSettings();
  void ConnectWindow();
  // The window's place and switches into the settings.
  void GatherWindowSettings();
  // SaveSettings; a failed write is said on standard error.
  void SaveOrReport();
  // Soon after a change, so that a run that ends without Exit (the display went away, taking the
  // program with it) keeps it.
  void WriteChangedSettings();
  void ReportUnsaved();
  void Quit();
  void StartSession();
  // The documents of the folder earlier versions used go to the one used now, at the first start.
  void MoveOldFunctionFolder();
  // What the start plan's parts for the tool windows and the services make.
  void BuildToolWindows();
  void BuildServices();
  // After the first paint, or at the latest start-up's fallback: every part of the start plan
  // not made yet, then the settings written as they change.
  void StartDeferred();
  // The session cannot be kept: said in the window's notice bar.
  void SessionNotice(const QString& text);
  // What the plot window keeps, into the settings.
  void GatherPlotSettings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSettings& store_;
  ProgramPaths paths_;
  AppSettings settings_;
  // The windows' one way to the engine; it outlives them.
  std::unique_ptr<engine::Calculator> calculator_;
  std::unique_ptr<ui::MainWindow> window_;
  std::unique_ptr<TrayIcon> tray_;
  // The tool windows belong to the main window, their Qt parent, and go with it.
  names::VariableListWindow* variables_ = nullptr;
  names::CustomFunctionManager* manager_ = nullptr;
  plot::PlotWindow* plot_ = nullptr;
  // What the function folder held at start, until the manager lists it.
  std::unique_ptr<names::LoadedFunctions> loadedFunctions_;
  // The information menu, help, Options and About; goes before the main window it serves.
  std::unique_ptr<OnlineServices> online_;
  // Uses the window, so it goes first.
  std::unique_ptr<SessionKeeper> session_;
  std::string sessionPath_;
  SessionPrefetch* prefetch_ = nullptr;
  // Notices given before the main window is made.
  QStringList pendingNotices_;
  std::function<void()> quit_;
  QTimer settingsWrite_;
  bool ended_ = false;
  // Exit or the end of the session has begun; waiting for the keyring runs the event loop, and
  // the other one arriving then does nothing.
  bool leaving_ = false;
  // Within StartApplication, where a box may run its own event loop before the program's runs.
  bool starting_ = false;
  bool endedDuringStart_ = false;
  bool sessionUnlocked_ = false;
  bool deferredQueued_ = false;
  // The heaps are trimmed once, after the first deferred start.
  bool startTrimmed_ = false;
};

}  // namespace shell
