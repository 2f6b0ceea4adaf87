// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the main window's lists, the variables and the plot's ranges and curves from one start to
// the next: brings the stored session back before the window shows, appends every evaluation and
// clear command the lists report and every change of the plot to the file, and replaces it with a
// compact copy at Exit and at the end of the session.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/session/session_file.h"

namespace engine {
class Calculator;
}

namespace ui {
class MainWindow;
}

namespace shell {

class SessionPrefetch;

// The kept session's file for this user: $XDG_STATE_HOME/Tallymarker/session, in the bytes the
// environment gives (a name need not be UTF-8).
std::string DefaultSessionPath();

// Starts reading DefaultSessionPath() as the keeper reads it, on a thread: before QApplication,
// so that the reading overlaps Qt's start. Nothing when there is no such path.
std::unique_ptr<SessionPrefetch> PrefetchDefaultSession();

class SessionKeeper : public QObject {
  Q_OBJECT

 public:
  // Appended data reaches the disk at most this long after it was written.
  static constexpr int SyncDelayMs = 1000;
  // A journal with this many records, or this many bytes, since the last compact copy is
  // compacted as it goes.
  static constexpr std::size_t CompactAfterRecords = 40000;
  static constexpr std::size_t CompactAfterBytes = std::size_t{16} << 20;
  // A change of the plot's ranges alone is appended this long after the last one, so that a drag
  // across the picture is one record.
  static constexpr int PlotWriteDelayMs = 1000;

  // The engine and the window outlive the keeper. Nothing is read or written until Restore().
  SessionKeeper(const QString& path, bool enabled, engine::Calculator& engine, ui::MainWindow& window,
                QObject* parent = nullptr);
  // `path` in the file system's bytes.
  SessionKeeper(const std::string& path, bool enabled, engine::Calculator& engine, ui::MainWindow& window,
                QObject* parent = nullptr);
  ~SessionKeeper() override;

  // How much a kept session holds: the lists' own limits.
  static session::Limits KeptLimits();

  // Before the main window is shown: the stored rows, entries, history and the engine's variables
  // come back as they were stored; nothing is evaluated again. Switched off, a stored file is
  // deleted. What `prefetch` read is used when it read this file as it is now, and thrown away
  // otherwise.
  void Restore(SessionPrefetch* prefetch = nullptr);
  // The variable window emptied its list and the engine's variables.
  void VariablesCleared();
  // The plot as the plot window has it now, after any change it reports. A change of the curves
  // is appended at once, one of the ranges alone PlotWriteDelayMs after the last; the compact
  // copy writes it also when it came while the session was not kept.
  void PlotChanged(session::PlotState plot);
  // The plot the session restored, then the one last reported; nothing when there is none.
  const std::optional<session::PlotState>& Plot() const { return plot_; }
  // Off deletes the file at once and stops writing; on writes the current lists.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // CompactAfterRecords and CompactAfterBytes unless set (tests set small ones).
  void SetCompactAfter(std::size_t records, std::size_t bytes = CompactAfterBytes) {
    compactAfter_ = records;
    compactAfterBytes_ = bytes;
  }
  // Exit and the end of the session: the compact copy. False when it could not be written.
  bool Compact();

  session::SessionFile& File() { return file_; }
  const session::Limits& Limits() const { return limits_; }

 signals:
  // Once per run: the session cannot be kept (a full disk, a folder that cannot be written, no
  // memory to read it), or once at the start: the file was damaged. The text says where and why.
  void CannotKeep(const QString& reason);

 private:
  void Record();
  void RecordClear(session::ListKind kind);
  void RecordPlot();
  void Write(const std::string& records, std::size_t count);
  void SyncNow();
  void Failed();
  void TellDamage(const session::ReadReport& read);
  std::string CompactTextOfWindow() const;
  void RememberVariables();
  std::vector<session::Variable> Variables() const;

  session::SessionFile file_;
  bool enabled_;
  engine::Calculator& engine_;
  ui::MainWindow& window_;
  session::Limits limits_;
  QTimer syncTimer_;
  std::optional<session::PlotState> plot_;
  // The plot as the file has it.
  std::optional<session::PlotState> recordedPlot_;
  QTimer plotTimer_;
  // The variables' values as the file has them, bit for bit, to append only what changed.
  std::unordered_map<std::string, std::uint64_t> recorded_;
  std::size_t recordsSinceCompact_ = 0;
  std::size_t compactAfter_ = CompactAfterRecords;
  std::size_t bytesSinceCompact_ = 0;
  std::size_t compactAfterBytes_ = CompactAfterBytes;
  // A write failed: no more appends this run (the file keeps whole lines); Exit tries a compact
  // copy once more.
  bool failed_ = false;
  // The file could not be read at the start: it stays as it is until the switch is turned.
  bool unread_ = false;
  bool told_ = false;
};

}  // namespace shell
