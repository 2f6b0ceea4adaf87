// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with the online services on it, as the program builds them, over a settings file
// and a documents folder of the test's own; the desktop's opener is replaced by a recorder.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "engine/calculator.h"
#include "gui_test_support.h"
#include "shell/app_paths.h"
#include "shell/online/online_services.h"
#include "shell/online/web_backend.h"
#include "shell/settings.h"
#include "ui/main/main_window.h"

namespace online_testing {

class Rig {
 public:
  // The documents folder's name needs encoding in a file URL.
  Rig() : path_(dir_.filePath(QStringLiteral("Tallymarker.conf"))) {
    QDir(dir_.path()).mkdir(QStringLiteral("Tally docs #1"));
  }
  ~Rig() { Stop(); }

  // The settings file as an older version or a hand edit left it, before Start.
  void WriteSettings(const QByteArray& text) {
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray SettingsText() {
    if (store_) store_->sync();
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // What the program does at start-up: the settings read, the window built and shown, the
  // services created and started. Waits for the password to be read unless told not to.
  void Start(bool waitForPassword = true) {
    Stop();
    store_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    settings_.Load(*store_);
    engine_ = std::make_unique<engine::Calculator>();
    window_ = std::make_unique<ui::MainWindow>(*engine_);
    services_ = std::make_unique<shell::OnlineServices>(
        *window_, settings_, *store_,
        shell::ProgramPaths{Documents(),
                            QFile::encodeName(dir_.filePath(QStringLiteral("functions"))).toStdString()});
    services_->SetBackendSource([this]() -> std::unique_ptr<shell::OnlineBackend> {
      if (!backendWorks_) return nullptr;
      return std::make_unique<shell::WebBackend>();
    });
    services_->SetOpener([this](const QUrl& url, const std::function<void(bool)>& done) {
      opened_ << url;
      done(openerWorks_);
    });
    QSignalSpy loaded(services_.get(), &shell::OnlineServices::PasswordLoaded);
    services_->Start();
    window_->show();
    // As after the first paint.
    window_->Later().RunAll();
    if (waitForPassword) QVERIFY(loaded.count() == 1 || loaded.wait(5000));
  }

  // The program ends; Start runs it again on the same files.
  void Stop() {
    services_.reset();
    window_.reset();
    // One engine at a time: the next start makes its own.
    engine_.reset();
    store_.reset();
  }

  QString Documents() const { return dir_.filePath(QStringLiteral("Tally docs #1")); }
  // The documents folder as the start of a file URL.
  QString DocumentsUrl() const {
    return QUrl::fromLocalFile(dir_.path()).toString(QUrl::FullyEncoded) +
           QStringLiteral("/Tally%20docs%20%231");
  }
  QString Folder() const { return dir_.path(); }
  void AddDocument(const QString& name) {
    QFile file(QDir(Documents()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("text\n");
  }

  // The online module cannot be had, as when it is missing.
  void BreakBackend() { backendWorks_ = false; }
  // The backend as linked in, made now if it was not yet.
  shell::WebBackend& Backend() { return *static_cast<shell::WebBackend*>(services_->Backend()); }

  // The opener answers that it failed.
  void BreakOpener() { openerWorks_ = false; }
  QStringList Opened() const {
    QStringList urls;
    for (const QUrl& url : opened_) urls << url.toString(QUrl::FullyEncoded);
    return urls;
  }

  QSettings& Store() { return *store_; }
  shell::AppSettings& Settings() { return settings_; }
  ui::MainWindow& Window() { return *window_; }
  shell::OnlineServices& Services() { return *services_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  std::unique_ptr<QSettings> store_;
  shell::AppSettings settings_;
  std::unique_ptr<engine::Calculator> engine_;
  std::unique_ptr<ui::MainWindow> window_;
  std::unique_ptr<shell::OnlineServices> services_;
  QList<QUrl> opened_;
  bool openerWorks_ = true;
  bool backendWorks_ = true;
};

}  // namespace online_testing
