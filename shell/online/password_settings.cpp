// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online/password_settings.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "shell/file_names.h"
#include "shell/online/online_backend.h"
#include "shell/settings.h"

namespace shell {

namespace {

// A hand-edited file may hold a password with a comma, which QSettings reads as a list.
QString PlainPassword(const QSettings& settings) {
  const QVariant value = settings.value(SettingPath(SettingKey::Password));
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

bool MarkedInKeyring(const QSettings& settings) {
  return settings.value(SettingPath(SettingKey::PasswordStorage)).toString() ==
         QLatin1String(kPasswordInKeyring);
}

// The keyring has the password; a settings file someone else holds keeps what it says until the
// next write, rather than the program waiting for it without end.
bool SettingsFileFree(const QSettings& settings) {
  QString why;
  if (WaitForStoreLock(settings, 2000, &why)) return true;
  qWarning("Tallymarker: where the password is could not be written to %s: %s",
           qPrintable(ShownPath(settings.fileName())), qPrintable(why));
  return false;
}

}  // namespace

void MigratePlainPassword(QSettings& settings, PasswordAccess& store,
                          std::function<void(bool migrated, const QString& password)> done) {
  const QString plain = PlainPassword(settings);
  if (plain.isEmpty()) {
    store.Soon([done = std::move(done)] {
      if (done) done(false, QString());
    });
    return;
  }
  store.Write(plain, [&settings, plain, done = std::move(done)](bool ok) {
    // Only a confirmed copy in the keyring lets the plain one go; until then it is the only copy.
    if (ok && SettingsFileFree(settings)) {
      if (PlainPassword(settings) == plain) settings.remove(SettingPath(SettingKey::Password));
      settings.setValue(SettingPath(SettingKey::PasswordStorage), QString::fromLatin1(kPasswordInKeyring));
      settings.sync();
    }
    if (done) done(ok, plain);
  });
}

void LoadPassword(QSettings& settings, PasswordAccess& store,
                  std::function<void(const QString& password)> done) {
  if (!PlainPassword(settings).isEmpty()) {
    MigratePlainPassword(settings, store, [done = std::move(done)](bool, const QString& password) {
      if (done) done(password);
    });
    return;
  }
  if (MarkedInKeyring(settings)) {
    store.Read([done = std::move(done)](bool ok, const QString& password) {
      if (done) done(ok ? password : QString());
    });
    return;
  }
  store.Soon([done = std::move(done)] {
    if (done) done(QString());
  });
}

void StorePassword(QSettings& settings, PasswordAccess& store, const QString& password,
                   std::function<void(bool inKeyring)> done) {
  auto written = [&settings, password, done = std::move(done)](bool ok) {
    if (ok && SettingsFileFree(settings)) {
      // The new password replaces whatever an older version left in plain text.
      settings.remove(SettingPath(SettingKey::Password));
      if (password.isEmpty()) {
        settings.remove(SettingPath(SettingKey::PasswordStorage));
      } else {
        settings.setValue(SettingPath(SettingKey::PasswordStorage), QString::fromLatin1(kPasswordInKeyring));
      }
      settings.sync();
    }
    if (done) done(ok);
  };
  if (password.isEmpty() && !MarkedInKeyring(settings) && PlainPassword(settings).isEmpty()) {
    // Nothing stored anywhere: no reason to wake the keyring.
    store.ForgetSessionPassword();
    store.Soon([written = std::move(written)]() mutable { written(true); });
  } else if (password.isEmpty()) {
    store.Remove(std::move(written));
  } else {
    store.Write(password, std::move(written));
  }
}

}  // namespace shell
