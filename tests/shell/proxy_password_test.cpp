// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password's course through a session against a keyring that answers when the test says,
// without any window.
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "shell/online_backend.h"
#include "shell/proxy_password.h"
#include "shell/settings.h"

using shell::PasswordState;
using shell::SettingKey;

namespace {

// Every request waits in a queue until the test answers it; writes and removals answer `accept`.
class QueuedKeyring final : public shell::PasswordAccess {
 public:
  // The count rises when the request is made, but `reachable_` and `held_` are looked at when the
  // answer runs, so a test can change either between asking and answering.
  void Read(ReadCallback done) override {
    reads_++;
    queue_.push_back([this, done] {
      if (reachable_) {
        done(true, held_);
      } else {
        // A failed read marks the keyring unavailable, and nothing in this class clears the mark
        // again; a fresh QueuedKeyring starts without it.
        unavailable_ = true;
        done(false, QString());
      }
    });
  }
  void Write(const QString& password, DoneCallback done) override {
    // Logged at the request, before the answer is known, so `writes_` counts offers, refused ones
    // included.
    writes_.push_back(password);
    queue_.push_back([this, password, done] {
      if (accept_) held_ = password;
      // One refusal sticks: a later write that is taken leaves `unavailable_` true.
      unavailable_ = unavailable_ || !accept_;
      done(accept_);
    });
  }
  void Remove(DoneCallback done) override {
    // A removal goes into the same log as a null string, so it counts towards `writes_.size()`
    // too.
    writes_.push_back(QString());
    queue_.push_back([this, done] {
      if (accept_) held_.clear();
      // A refused removal keeps `held_` and, unlike a refused write, leaves `unavailable_` as it
      // was.
      done(accept_);
    });
  }
  bool KeyringUnavailable() const override { return unavailable_; }
  void ForgetSessionPassword() override {}
  // Ignores the timeout and answers nothing itself; it only tells whether the queue is already
  // empty.
  bool WaitForPendingJobs(int) override { return queue_.empty(); }
  // Shares the queue with the requests, so a deferred answer also waits for the test and keeps its
  // place in the order.
  void Soon(std::function<void()> answer) override { queue_.push_back(std::move(answer)); }

  // Answers the oldest request, or the newest.
  void AnswerOldest() {
    QVERIFY(!queue_.empty());
    // Taken out of the queue before it runs, because the callback may queue another request and
    // change the deque under it.
    auto answer = std::move(queue_.front());
    queue_.pop_front();
    answer();
  }
  void AnswerNewest() {
    QVERIFY(!queue_.empty());
    auto answer = std::move(queue_.back());
    queue_.pop_back();
    answer();
  }
  // Goes on until the queue is empty, so requests queued by the answers themselves are answered as
  // well.
  void AnswerAll() {
    while (!queue_.empty()) AnswerOldest();
  }

  QString held_;
  bool reachable_ = true;
  bool accept_ = true;
  int reads_ = 0;
  QStringList writes_;

 private:
  std::deque<std::function<void()>> queue_;
  bool unavailable_ = false;
};

}  // namespace

// Each test and each data row starts with fresh settings, store and keyring from init(), while all
// passwords made by Make() within one test share them.
class ProxyPasswordTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void startReadsWhatTheStoreSays_data();
  void startReadsWhatTheStoreSays();
  void aPasswordGivenDuringTheReadCounts();
  void onlyTheLatestWriteSaysWhereItIs();
  void aRefusalIsToldOnceAndNeverAtExit();
  void exitOffersOnlyARefusedPasswordAgain();

 private:
  // A fresh password over the store as it stands now.
  std::unique_ptr<shell::ProxyPassword> Make() {
    settings_.Load(*store_);
    return std::make_unique<shell::ProxyPassword>(settings_, *store_, keyring_);
  }
  void Give(shell::ProxyPassword& password, const QString& text) {
    // Give() takes no text, so the setting has to hold the new password before the call.
    settings_.SetValue(SettingKey::Password, text);
    password.Give();
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QSettings> store_;
  shell::AppSettings settings_;
  QueuedKeyring keyring_;
};

void ProxyPasswordTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  store_ =
      std::make_unique<QSettings>(dir_->filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  settings_ = shell::AppSettings();
  // Replacing the keyring also drops any request an earlier test left unanswered, along with its
  // log and its flags.
  keyring_ = QueuedKeyring();
}

void ProxyPasswordTest::cleanup() {
  // QSettings writes unsaved changes when destroyed, so it has to go while its folder still
  // exists.
  store_.reset();
  dir_.reset();
}

void ProxyPasswordTest::startReadsWhatTheStoreSays_data() {
  QTest::addColumn<QString>("plain");
  QTest::addColumn<bool>("marked");
  QTest::addColumn<bool>("reachable");
  QTest::addColumn<QString>("loaded");
  QTest::addColumn<PasswordState>("state");
  QTest::newRow("nothing stored") << QString() << false << true << QString() << PasswordState::Read;
  QTest::newRow("in the keyring") << QString() << true << true << "Kx7held" << PasswordState::Read;
  QTest::newRow("keyring out of reach")
      << QString() << true << false << QString() << PasswordState::Unreachable;
  // A plain value from an older version is the password, whether or not the keyring takes it.
  QTest::newRow("plain, keyring takes it")
      << "Kx7plain" << false << true << "Kx7plain" << PasswordState::Read;
  // With no keyring to ask, the state is still Read rather than Unreachable, since the password
  // came from the settings file.
  QTest::newRow("plain, keyring out of reach")
      << "Kx7plain" << false << false << "Kx7plain" << PasswordState::Read;
}

void ProxyPasswordTest::startReadsWhatTheStoreSays() {
  QFETCH(QString, plain);
  QFETCH(bool, marked);
  QFETCH(bool, reachable);
  QFETCH(QString, loaded);
  QFETCH(PasswordState, state);
  // An empty column leaves the key out of the store altogether instead of storing an empty value.
  if (!plain.isEmpty()) store_->setValue(shell::SettingPath(SettingKey::Password), plain);
  if (marked) {
    store_->setValue(shell::SettingPath(SettingKey::PasswordStorage),
                     QString::fromLatin1(shell::kPasswordInKeyring));
    keyring_.held_ = QStringLiteral("Kx7held");
  }
  keyring_.reachable_ = reachable;
  // One column governs both answers: a keyring out of reach fails reads and refuses writes.
  keyring_.accept_ = reachable;
  auto password = Make();
  QSignalSpy loadedSpy(password.get(), &shell::ProxyPassword::Loaded);
  QSignalSpy ended(password.get(), &shell::ProxyPassword::ReadEnded);
  password->Load();
  // Nothing has been answered yet, so even the row with nothing stored must not finish inside
  // Load().
  QCOMPARE(password->State(), PasswordState::Unread);
  QVERIFY(!password->Known());
  keyring_.AnswerAll();
  QCOMPARE(password->State(), state);
  QCOMPARE(password->Known(), state == PasswordState::Read);
  // Loaded comes once in every row; with the keyring out of reach it carries an empty text.
  QCOMPARE(loadedSpy.count(), 1);
  QCOMPARE(loadedSpy.at(0).at(0).toString(), loaded);
  QCOMPARE(settings_.Value(SettingKey::Password), loaded);
  QCOMPARE(ended.count(), 1);
}

void ProxyPasswordTest::aPasswordGivenDuringTheReadCounts() {
  store_->setValue(shell::SettingPath(SettingKey::PasswordStorage),
                   QString::fromLatin1(shell::kPasswordInKeyring));
  keyring_.held_ = QStringLiteral("Kx7old");
  auto password = Make();
  QSignalSpy loaded(password.get(), &shell::ProxyPassword::Loaded);
  QSignalSpy ended(password.get(), &shell::ProxyPassword::ReadEnded);
  QSignalSpy stored(password.get(), &shell::ProxyPassword::Stored);
  password->Load();
  Give(*password, QStringLiteral("Kx7mine"));
  // The given password counts at once, with both the read and its own write still queued.
  QCOMPARE(password->State(), PasswordState::Given);
  QVERIFY(password->Known());
  keyring_.AnswerOldest();  // the read, with the old password
  // The late read must not announce "Kx7old" over the given password, yet ReadEnded still comes so
  // that the read is seen to finish.
  QCOMPARE(loaded.count(), 0);
  QCOMPARE(ended.count(), 1);
  QCOMPARE(settings_.Value(SettingKey::Password), QStringLiteral("Kx7mine"));
  // Now the write, which puts "Kx7mine" in place of the old password in the keyring.
  keyring_.AnswerOldest();
  QCOMPARE(password->State(), PasswordState::InKeyring);
  QCOMPARE(stored.count(), 1);
  QCOMPARE(stored.at(0).at(0).toBool(), true);
  QCOMPARE(keyring_.held_, QStringLiteral("Kx7mine"));
}

void ProxyPasswordTest::onlyTheLatestWriteSaysWhereItIs() {
  auto password = Make();
  QSignalSpy stored(password.get(), &shell::ProxyPassword::Stored);
  QSignalSpy told(password.get(), &shell::ProxyPassword::KeptForSessionOnly);
  Give(*password, QStringLiteral("Kx7first"));
  Give(*password, QStringLiteral("Kx7second"));
  QVERIFY(password->WritePending());
  keyring_.AnswerNewest();  // the second, taken
  QCOMPARE(password->State(), PasswordState::InKeyring);
  // `accept_` is looked at when answering, so this refuses only the first write; the second has
  // already been taken.
  keyring_.accept_ = false;
  keyring_.AnswerOldest();  // the first, refused late: it says nothing any more
  QCOMPARE(password->State(), PasswordState::InKeyring);
  QVERIFY(!password->WritePending());
  // Two writes give one Stored, because the answer to the overtaken write emits none.
  QCOMPARE(stored.count(), 1);
  QCOMPARE(told.count(), 0);
}

void ProxyPasswordTest::aRefusalIsToldOnceAndNeverAtExit() {
  keyring_.accept_ = false;
  auto password = Make();
  QSignalSpy told(password.get(), &shell::ProxyPassword::KeptForSessionOnly);
  QSignalSpy stored(password.get(), &shell::ProxyPassword::Stored);
  Give(*password, QStringLiteral("Kx7first"));
  keyring_.AnswerAll();
  QCOMPARE(password->State(), PasswordState::SessionOnly);
  QVERIFY(password->Known());
  QCOMPARE(told.count(), 1);
  Give(*password, QStringLiteral("Kx7second"));
  keyring_.AnswerAll();
  // The second refusal is not told again, though Stored still reports it with false.
  QCOMPARE(told.count(), 1);
  QCOMPARE(stored.count(), 2);
  QCOMPARE(stored.at(1).at(0).toBool(), false);

  // A first refusal at exit is not told either.
  auto other = Make();
  // A new object has not told anything yet, so its silence below comes from the exit and not from
  // an earlier notice.
  QSignalSpy otherTold(other.get(), &shell::ProxyPassword::KeptForSessionOnly);
  Give(*other, QStringLiteral("Kx7third"));
  // Called with the write still queued, so the refusal arrives after the exit has begun.
  other->PrepareForExit();
  keyring_.AnswerAll();
  QCOMPARE(other->State(), PasswordState::SessionOnly);
  QCOMPARE(otherTold.count(), 0);
}

void ProxyPasswordTest::exitOffersOnlyARefusedPasswordAgain() {
  auto password = Make();
  // Read at start, never given: nothing to offer.
  password->Load();
  keyring_.AnswerAll();
  password->PrepareForExit();
  QVERIFY(keyring_.writes_.isEmpty());

  // Taken by the keyring: nothing either.
  auto taken = Make();
  Give(*taken, QStringLiteral("Kx7taken"));
  keyring_.AnswerAll();
  taken->PrepareForExit();
  // `writes_` runs on through the whole test: none so far from the first password, one from this.
  QCOMPARE(keyring_.writes_.size(), 1);

  // Refused while the keyring was away, offered once more at exit, and taken then.
  keyring_.accept_ = false;
  auto refused = Make();
  Give(*refused, QStringLiteral("Kx7away"));
  keyring_.AnswerAll();
  keyring_.accept_ = true;
  refused->PrepareForExit();
  // One earlier write plus "Kx7away" offered twice, once when given and once at exit, makes three.
  QCOMPARE(keyring_.writes_.size(), 3);
  QCOMPARE(keyring_.writes_.last(), QStringLiteral("Kx7away"));
  keyring_.AnswerAll();
  QCOMPARE(refused->State(), PasswordState::InKeyring);

  // A write still on its way at exit is not doubled, even behind a refusal that was answered.
  keyring_.accept_ = false;
  auto pending = Make();
  Give(*pending, QStringLiteral("Kx7older"));
  Give(*pending, QStringLiteral("Kx7newer"));
  // Refuses "Kx7newer" and leaves "Kx7older" queued, which gives a refused state and a pending
  // write at the same time.
  keyring_.AnswerNewest();
  QCOMPARE(pending->State(), PasswordState::SessionOnly);
  QVERIFY(pending->WritePending());
  pending->PrepareForExit();
  // Three earlier writes plus the two just given; a repeated offer at exit would make six.
  QCOMPARE(keyring_.writes_.size(), 5);
  keyring_.AnswerAll();
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ProxyPasswordTest)
#include "proxy_password_test.moc"
