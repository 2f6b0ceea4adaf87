// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the password tests with and without a keyring: waiting for the store's answers, a
// settings file of the test's own, and a search of the test's folders for a password in the clear.
#pragma once

#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

#include "shell/online/password_store.h"

namespace password_testing {

// Starts an asynchronous call with a callback and runs the event loop until it answers; empty
// when no answer came.
template <typename T, typename Start>
std::optional<T> Await(Start start) {
  std::optional<T> result;
  QEventLoop loop;
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  start([&result, &loop](T value) {
    result = std::move(value);
    loop.quit();
  });
  if (!result) loop.exec();
  return result;
}

// What the Secret Service itself holds, asked past QtKeychain; nothing when it holds no password.
inline std::optional<QString> InSecretService() {
  QProcess lookup;
  lookup.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("server"),
                QString::fromLatin1(shell::PasswordStore::ServiceName), QStringLiteral("user"),
                QString::fromLatin1(shell::PasswordStore::Key)});
  if (!lookup.waitForFinished(10000) || lookup.exitStatus() != QProcess::NormalExit || lookup.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(lookup.readAllStandardOutput());
}

using ReadAnswer = std::pair<bool, QString>;

inline std::optional<ReadAnswer> Read(shell::PasswordStore& store) {
  return Await<ReadAnswer>([&](auto done) {
    store.Read([done](bool ok, const QString& password) { done({ok, password}); });
  });
}

inline std::optional<bool> Store(QSettings& settings, shell::PasswordStore& store, const QString& password) {
  return Await<bool>([&](auto done) { shell::StorePassword(settings, store, password, done); });
}

inline std::optional<QString> Load(QSettings& settings, shell::PasswordStore& store) {
  return Await<QString>([&](auto done) { shell::LoadPassword(settings, store, done); });
}

inline std::optional<ReadAnswer> Migrate(QSettings& settings, shell::PasswordStore& store) {
  return Await<ReadAnswer>([&](auto done) {
    shell::MigratePlainPassword(settings, store, [done](bool migrated, const QString& password) {
      done({migrated, password});
    });
  });
}

// A settings file in a folder of its own, opened afresh on demand as the program would at start.
class SettingsFile {
 public:
  SettingsFile() : path_(dir_.filePath(QStringLiteral("Tallymarker.conf"))) {}

  QSettings& Open() {
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    return *settings_;
  }
  // Writes the file as it stands, as an older version or a hand edit left it.
  void WriteRaw(const QByteArray& text) {
    settings_.reset();
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }
  QByteArray Text() const {
    if (settings_) settings_->sync();
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  bool Exists() const { return QFile::exists(path_); }

 private:
  QTemporaryDir dir_;
  QString path_;
  std::unique_ptr<QSettings> settings_;
};

// Files under the test's own folders (home, configuration, data, runtime) that hold the text.
inline QStringList FilesHolding(const QString& text) {
  QStringList found;
  const QByteArray needle = text.toUtf8();
  const QString root = qEnvironmentVariable("TALLYMARKER_TEST_ROOT");
  if (root.isEmpty() || needle.isEmpty()) return found;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly) && file.readAll().contains(needle)) {
      found << path;
    }
  }
  return found;
}

}  // namespace password_testing
