// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password with a keyring that holds its name on the session bus and never answers:
// every request is answered as unavailable within the store's time, and nothing stored is lost.
#include <QCoreApplication>
#include <QtTest>

#include "password_test_support.h"
#include "shell/online/password_store.h"

using password_testing::ReadAnswer;
using password_testing::SettingsFile;
using shell::PasswordStore;

class PasswordSilentTest : public QObject {
  Q_OBJECT

 private slots:
  void writeIsAnsweredAsUnavailable();
  void markedPasswordIsNotLost();
};

void PasswordSilentTest::writeIsAnsweredAsUnavailable() {
  SettingsFile file;
  PasswordStore store;
  store.SetAnswerTimeout(300);

  QCOMPARE(password_testing::Store(file.Open(), store, QStringLiteral("Kx7silent")),
           std::optional<bool>(false));
  QVERIFY(store.KeyringUnavailable());
  QCOMPARE(store.PendingJobs(), 0);
  QVERIFY(file.Open().allKeys().isEmpty());
  // The session goes on with it, and the keyring's late silence changes nothing.
  QCOMPARE(password_testing::Read(store), std::optional<ReadAnswer>({true, QStringLiteral("Kx7silent")}));
  store.Remove(nullptr);
  QVERIFY(store.WaitForPendingJobs(5000));
  QVERIFY(store.KeyringUnavailable());
}

void PasswordSilentTest::markedPasswordIsNotLost() {
  SettingsFile file;
  const QByteArray before("[Option]\nPasswordStorage=keyring\n");
  file.WriteRaw(before);
  PasswordStore store;
  store.SetAnswerTimeout(300);

  QCOMPARE(password_testing::Load(file.Open(), store), std::optional<QString>(QString()));
  QVERIFY(store.KeyringUnavailable());
  QCOMPARE(file.Text(), before);
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  PasswordSilentTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "password_silent_test.moc"
