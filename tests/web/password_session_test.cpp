// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password where no keyring can be reached (no session bus): kept for the session,
// never written to a file, and nothing already stored is lost.
#include <QCoreApplication>
#include <QtTest>

#include "password_test_support.h"
#include "shell/online/password_store.h"

using password_testing::ReadAnswer;
using password_testing::SettingsFile;
using shell::PasswordStore;

class PasswordSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void passwordStaysInTheSession();
  void plainPasswordStaysWhereItWas();
  void markedPasswordIsNotLost();
  void pendingJobsEndWithoutKeyring();
};

void PasswordSessionTest::passwordStaysInTheSession() {
  SettingsFile file;
  PasswordStore store;
  QVERIFY(!store.KeyringUnavailable());

  QCOMPARE(password_testing::Store(file.Open(), store, QStringLiteral("Kx7session")),
           std::optional<bool>(false));
  QVERIFY(store.KeyringUnavailable());
  QVERIFY(file.Open().allKeys().isEmpty());
  QCOMPARE(password_testing::FilesHolding(QStringLiteral("Kx7session")), QStringList());
  // The session goes on with it.
  QCOMPARE(password_testing::Read(store), std::optional<ReadAnswer>({true, QStringLiteral("Kx7session")}));

  // A newer one replaces it; clearing it needs no keyring at all.
  QCOMPARE(password_testing::Store(file.Open(), store, QStringLiteral("Kx7newer")),
           std::optional<bool>(false));
  QCOMPARE(password_testing::Read(store), std::optional<ReadAnswer>({true, QStringLiteral("Kx7newer")}));
  QCOMPARE(password_testing::Store(file.Open(), store, QString()), std::optional<bool>(true));
  QVERIFY(file.Open().allKeys().isEmpty());
}

void PasswordSessionTest::plainPasswordStaysWhereItWas() {
  SettingsFile file;
  const QByteArray before("[Option]\nState=1\nPassword=Kx7plain\n");
  file.WriteRaw(before);
  PasswordStore store;

  QCOMPARE(password_testing::Migrate(file.Open(), store),
           std::optional<ReadAnswer>({false, QStringLiteral("Kx7plain")}));
  QVERIFY(store.KeyringUnavailable());
  QCOMPARE(file.Text(), before);
  QCOMPARE(password_testing::FilesHolding(QStringLiteral("Kx7plain")).size(), 1);
  QCOMPARE(password_testing::Read(store), std::optional<ReadAnswer>({true, QStringLiteral("Kx7plain")}));

  // Loading goes the same way at every start until a keyring takes it.
  PasswordStore later;
  QCOMPARE(password_testing::Load(file.Open(), later), std::optional<QString>(QStringLiteral("Kx7plain")));
  QCOMPARE(file.Text(), before);
}

void PasswordSessionTest::markedPasswordIsNotLost() {
  SettingsFile file;
  const QByteArray before("[Option]\nPasswordStorage=keyring\n");
  file.WriteRaw(before);
  PasswordStore store;

  // The keyring holds the password but cannot be asked today: none this session, the marker stays.
  QCOMPARE(password_testing::Load(file.Open(), store), std::optional<QString>(QString()));
  QVERIFY(store.KeyringUnavailable());
  QCOMPARE(file.Text(), before);
  QCOMPARE(password_testing::Read(store), std::optional<ReadAnswer>({false, QString()}));
}

void PasswordSessionTest::pendingJobsEndWithoutKeyring() {
  PasswordStore store;
  store.Write(QStringLiteral("Kx7exit"), nullptr);
  store.Read(nullptr);
  QCOMPARE(store.PendingJobs(), 2);
  QVERIFY(store.WaitForPendingJobs(10000));
  QVERIFY(store.KeyringUnavailable());
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  PasswordSessionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "password_session_test.moc"
