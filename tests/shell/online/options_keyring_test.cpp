// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password's road through the options window with a real Secret Service: a keyring
// daemon on a session bus of the test's own (tests/web/with-keyring).
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "online_test_support.h"
#include "password_test_support.h"
#include "shell/online/password_store.h"
#include "ui/dialogs/options_window.h"

using gui_testing::Click;
using gui_testing::Find;
using password_testing::InSecretService;
using shell::PasswordStore;
using shell::SettingKey;

namespace {

// Selecting and deleting first means the typed text replaces what the field held instead of
// joining it. The keys go in as events, as from a user.
void TypePassword(QWidget* window, const QString& password) {
  auto* field = Find<QLineEdit>(window, QStringLiteral("txtPassword"));
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, password);
}

}  // namespace

class OptionsKeyringTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void okPutsThePasswordInTheKeyring();
  void okBeforeThePasswordIsReadKeepsIt();
  void exitWaitsForTheKeyring();

 private:
  // Made anew in init, so a test gets its own settings file and documents folder. The keyring is
  // shared between the tests.
  std::unique_ptr<online_testing::Rig> rig_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
};

// The keyring outlives a rig, so a password left by an earlier test is removed first. The removal
// must answer true and the lookup find nothing before the test begins. The dialogs' script is made
// before the rig and let go after it.
void OptionsKeyringTest::init() {
  PasswordStore store;
  QCOMPARE(password_testing::Await<bool>([&](auto done) { store.Remove(done); }), std::optional<bool>(true));
  QCOMPARE(InSecretService(), std::nullopt);
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  rig_ = std::make_unique<online_testing::Rig>();
}

void OptionsKeyringTest::cleanup() {
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  rig_.reset();
  dialogs_.reset();
}

void OptionsKeyringTest::okPutsThePasswordInTheKeyring() {
  rig_->WriteSettings("[Option]\nState=1\nProxy=proxy.example\n");
  rig_->Start();
  rig_->Services().OpenOptions();
  shell::OptionsWindow* window = rig_->Services().Options();
  QVERIFY(window);
  TypePassword(window, QStringLiteral(" Kx7 keyring "));
  // The click returns before the keyring has answered, so the test waits for this signal. Its
  // first argument says whether the password was stored.
  QSignalSpy stored(&rig_->Services(), &shell::OnlineServices::PasswordStored);
  Click(Find<QPushButton>(window, QStringLiteral("cmdOK")));
  QVERIFY(stored.wait(10000));
  QCOMPARE(stored.at(0).at(0).toBool(), true);

  QCOMPARE(InSecretService(), std::optional<QString>(QStringLiteral(" Kx7 keyring ")));
  const QByteArray file = rig_->SettingsText();
  QVERIFY(file.contains("PasswordStorage=keyring"));
  // The file may say where the password is kept, not what it is. Searching for a part without the
  // outer spaces would also find a trimmed copy.
  QVERIFY(!file.contains("Kx7"));
  QCOMPARE(password_testing::FilesHolding(QStringLiteral("Kx7 keyring")), QStringList());

  // The next start reads it back for the proxy and the window.
  rig_->Start();
  QVERIFY(rig_->Services().PasswordKnown());
  QCOMPARE(rig_->Settings().Value(SettingKey::Password), QStringLiteral(" Kx7 keyring "));
  rig_->Services().OpenOptions();
  // One star for a character, outer spaces included: 1 + 3 + 1 + 7 + 1 = 13.
  QCOMPARE(Find<QLineEdit>(rig_->Services().Options(), QStringLiteral("txtPassword"))->displayText(),
           QString(13, u'*'));
  Click(Find<QPushButton>(rig_->Services().Options(), QStringLiteral("cmdCancel")));
}

// OK while the keyring has not answered yet: the empty field is not the password.
void OptionsKeyringTest::okBeforeThePasswordIsReadKeepsIt() {
  {
    // A store of the test's own puts the password in place and is gone before the program starts.
    PasswordStore store;
    QCOMPARE(password_testing::Await<bool>([&](auto done) { store.Write(QStringLiteral("Kx7kept"), done); }),
             std::optional<bool>(true));
  }
  rig_->WriteSettings("[Option]\nState=1\nProxy=proxy.example\nPasswordStorage=keyring\n");
  // Start returns here without waiting for PasswordLoaded, which leaves the gap in which OK is
  // clicked.
  rig_->Start(false);
  QVERIFY(!rig_->Services().PasswordKnown());
  QSignalSpy loadedSpy(&rig_->Services(), &shell::OnlineServices::PasswordLoaded);
  QSignalSpy stored(&rig_->Services(), &shell::OnlineServices::PasswordStored);
  rig_->Services().OpenOptions();
  shell::OptionsWindow* window = rig_->Services().Options();
  QVERIFY(window);
  QCOMPARE(Find<QLineEdit>(window, QStringLiteral("txtPassword"))->text(), QString());
  Click(Find<QPushButton>(window, QStringLiteral("cmdOK")));

  QVERIFY(loadedSpy.wait(10000));
  QCOMPARE(rig_->Settings().Value(SettingKey::Password), QStringLiteral("Kx7kept"));
  // No write was made: storing the empty field would have replaced the password in the keyring.
  QCOMPARE(stored.count(), 0);
  QCOMPARE(InSecretService(), std::optional<QString>(QStringLiteral("Kx7kept")));
  QVERIFY(rig_->SettingsText().contains("PasswordStorage=keyring"));
}

void OptionsKeyringTest::exitWaitsForTheKeyring() {
  rig_->WriteSettings("[Option]\nState=1\n");
  rig_->Start();
  rig_->Services().OpenOptions();
  TypePassword(rig_->Services().Options(), QStringLiteral("Kx7exit"));
  Click(Find<QPushButton>(rig_->Services().Options(), QStringLiteral("cmdOK")));
  // Exit at once: the write still reaches the keyring before the program ends.
  rig_->Services().PrepareForExit(10000);
  rig_->Stop();
  QCOMPARE(InSecretService(), std::optional<QString>(QStringLiteral("Kx7exit")));
  // After Stop there is no store left to sync, so this reads the file as the ended program left
  // it.
  QVERIFY(rig_->SettingsText().contains("PasswordStorage=keyring"));
}

// The exit code is the one qExec returns, which is not zero when a test failed.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OptionsKeyringTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "options_keyring_test.moc"
