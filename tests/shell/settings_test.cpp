// SPDX-License-Identifier: GPL-3.0-or-later
// The settings table, its reading rules and its writers, against settings files of the test's own.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../file_bytes.h"
#include "shell/file_names.h"
#include "shell/settings.h"

using shell::AppSettings;
using shell::SettingKey;

// Runs the settings code against real files in a temporary folder that is made anew for each test
// row. The tests of the reading rules feed texts to free functions such as LeadingNumber, SwitchOn
// and ProxyPort and compare the values. The tests of the writers load an AppSettings from a
// QSettings store, change values, call WriteChanged or WriteOptions and then look at the file
// through a second store or as bytes. Load comes before the changes, since WriteChanged writes
// what differs from the values last loaded or written. Held locks, folders in the file's place and
// malformed files cover the failure paths.
Q_DECLARE_METATYPE(SettingKey)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<quint16>)

namespace QTest {
// Lets a failed QCOMPARE print the value or "nullopt". QTest frees the text with delete[], so it
// has to come from qstrdup or QTest::toString and not be a plain literal.
template <>
char* toString(const std::optional<double>& value) {
  return value ? QTest::toString(*value) : qstrdup("nullopt");
}
template <>
char* toString(const std::optional<quint16>& value) {
  return value ? QTest::toString(*value) : qstrdup("nullopt");
}
}  // namespace QTest

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with content they expect to be there.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Replaces what the file held. A short write counts as failure, and the file is closed on return,
// before a store opens it.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The keys the file holds, as "Section/key".
QStringList StoredKeys(const QString& path) {
  QSettings store(path, QSettings::IniFormat);
  // Sorted, so that tests can compare with a list in a fixed order.
  QStringList keys = store.allKeys();
  keys.sort();
  return keys;
}

}  // namespace

// QTest finds the private slots by name. A slot ending in _data fills a table, and the slot of the
// same name without that ending runs once for each row. init() runs before each of these runs, so
// rows share no files.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();

  void userStoreIsTallymarkerConf();
  void userStoreUnderAHomeNamedInLatin1();
  void unusableSettingsFile_data();
  void unusableSettingsFile();
  void emptyStoreGivesDefaults();
  void readValues_data();
  void readValues();

  void leadingNumber_data();
  void leadingNumber();
  void switches_data();
  void switches();
  void storedPosition_data();
  void storedPosition();
  void centredPosition_data();
  void centredPosition();
  void formatPosition_data();
  void formatPosition();
  void positionMeetsAScreen_data();
  void positionMeetsAScreen();
  void proxyPort_data();
  void proxyPort();

  void writeChangedWritesOnlyChanges();
  void twoInstancesKeepBothChanges();
  void writeOptionsWritesTheFourAlways();
  void remoteportStoredAsTyped_data();
  void remoteportStoredAsTyped();
  void passwordNeverWritten();
  void writeFailureReported_data();
  void writeFailureReported();
  void failedWriteIsRetried();
  void heldLockGivesUpInTime_data();
  void heldLockGivesUpInTime();
  void lockOfAnEndedProgramTakenOver();
  void malformedFileStillWritten();

 private:
  // Owns the folder: replacing or destroying the object removes it with its content.
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;
};

void SettingsTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  // Only the name is set. The file does not exist until a test or a writer makes it, and some
  // tests put a folder there instead.
  path_ = dir_->filePath(QStringLiteral("Tallymarker.conf"));
}

void SettingsTest::userStoreIsTallymarkerConf() {
  QSettings store(QString::fromLatin1(shell::kOrganisationName),
                  QString::fromLatin1(shell::kApplicationName));
  // The expected path is built from XDG_CONFIG_HOME, so the test has to be run with that variable
  // set to the folder Qt uses.
  QCOMPARE(store.fileName(),
           qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tallymarker/Tallymarker.conf"));
  // The file checked before the store is made is the one it reads.
  QCOMPARE(shell::UserSettingsPath(), store.fileName());
}

// A home whose name is no UTF-8: the store is the file in the real folder (not in a twin named with
// U+FFFD), its lock is taken there, and what a person reads names the real folder.
void SettingsTest::userStoreUnderAHomeNamedInLatin1() {
  // The byte E9 is é in Latin-1 but an incomplete sequence in UTF-8. Paths here are kept as bytes,
  // because a QString would lose that byte. The folder is not made here; writing the settings has
  // to create it.
  const QByteArray home = QFile::encodeName(dir_->path()) + "/h\xe9";
  const QByteArray file = home + "/.config/Tallymarker/Tallymarker.conf";
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home);
  // An empty XDG_CONFIG_HOME counts as unset, which leaves .config under HOME as the settings
  // folder.
  qputenv("XDG_CONFIG_HOME", "");
  // The check macros return from the function on failure, so the cleanup sits in a guard that runs
  // on each way out. It is declared before the stores and so runs after they are destroyed and
  // have written what they held.
  const auto restore = qScopeGuard([&] {
    // Qt cannot name the folder to remove it.
    std::filesystem::remove_all(home.toStdString());
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // Asked after the environment is put back, so it is the usual folder again. QSettings paths
    // hold for the whole process, and later tests would otherwise get the folder just removed.
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, standard);
  });
  // QSettings paths affect only stores made afterwards, so this has to come after the environment
  // is set and before the first store.
  shell::PlaceUserSettings();
  {
    QSettings store(QString::fromLatin1(shell::kOrganisationName),
                    QString::fromLatin1(shell::kApplicationName));
    QCOMPARE(shell::UserSettingsPath(), store.fileName());
    // Scoped with the store, so that both are gone before the file is read as bytes below.
    AppSettings settings;
    settings.Load(store);
    settings.SetValue(SettingKey::Degrees, QStringLiteral("1"));
    QVERIFY2(settings.WriteChanged(store), qPrintable(settings.WriteError()));
    QCOMPARE(shell::ShownPath(store.fileName()), QFile::decodeName(file));
  }
  const QByteArray text = QByteArray::fromStdString(testing_support::ReadBytes(file.toStdString()));
  QVERIFY(text.split('\n').contains("Degrees=1"));
  // One entry shows that no second folder with a replacement character was made beside the real
  // one.
  QCOMPARE(testing_support::FolderNames(QFile::encodeName(dir_->path()).toStdString()),
           std::vector<std::string>{"h\xe9"});
  // The settings file alone is left: the lock was taken in this folder and is removed again after
  // the write.
  QCOMPARE(testing_support::FolderNames((home + "/.config/Tallymarker").toStdString()),
           std::vector<std::string>{"Tallymarker.conf"});

  // Read back by a new store; a lock that cannot be taken is named as the real folder's.
  QVERIFY(::mkdir(file + ".lock", 0700) == 0);
  QSettings store(QString::fromLatin1(shell::kOrganisationName),
                  QString::fromLatin1(shell::kApplicationName));
  AppSettings settings;
  // A folder stands where the lock file should go and will not disappear, so waiting would gain
  // nothing.
  settings.SetLockWait(0);
  settings.Load(store);
  QCOMPARE(settings.Value(SettingKey::Degrees), QStringLiteral("1"));
  settings.SetValue(SettingKey::Degrees, QStringLiteral("0"));
  QVERIFY(!settings.WriteChanged(store));
  QVERIFY2(settings.WriteError().contains(QFile::decodeName(file + ".lock")),
           qPrintable(settings.WriteError()));
}

void SettingsTest::unusableSettingsFile_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("usable");
  // A missing file is usable, as on a first start, when the first write creates it.
  QTest::newRow("missing") << "missing" << true;
  QTest::newRow("regular file") << "file" << true;
  QTest::newRow("link to a file") << "link" << true;
  QTest::newRow("fifo") << "fifo" << false;
  QTest::newRow("folder") << "folder" << false;
}

// Asked before QSettings opens the file, which would wait for ever on a FIFO.
void SettingsTest::unusableSettingsFile() {
  QFETCH(QString, kind);
  QFETCH(bool, usable);
  const QString path = dir_->filePath(QStringLiteral("checked.conf"));
  if (kind == u"file" || kind == u"link") QVERIFY(WriteFile(path, "[Option]\nState=1\n"));
  // The file written above is the link's target. The link itself is asked about, so the check has
  // to judge what the link leads to.
  if (kind == u"link") {
    const QString link = dir_->filePath(QStringLiteral("linked.conf"));
    QVERIFY(QFile::link(path, link));
    QCOMPARE(shell::UnusableSettingsFile(link).isEmpty(), usable);
    return;
  }
  if (kind == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (kind == u"folder") QVERIFY(QDir().mkdir(path));
  // An empty text means usable; otherwise it is a reason for a person to read, and it has to name
  // the path.
  const QString why = shell::UnusableSettingsFile(path);
  QCOMPARE(why.isEmpty(), usable);
  if (!usable) QVERIFY(why.contains(path));
}

void SettingsTest::emptyStoreGivesDefaults() {
  QSettings store(path_, QSettings::IniFormat);
  AppSettings settings;
  // Set before Load so that Load has something to replace. If it skipped keys missing from the
  // store, the "0" would stay and the check of EL below would fail.
  settings.SetValue(SettingKey::EL, QStringLiteral("0"));
  settings.Load(store);
  for (const shell::SettingSpec& entry : shell::kSettingTable) {
    QCOMPARE(settings.Value(entry.key), QString::fromUtf8(entry.defaultValue));
  }
  // What a first start looks like: centred, both panels and the quick reference shown, not on top,
  // no proxy.
  QCOMPARE(shell::StoredPosition(settings.Value(SettingKey::X)), std::nullopt);
  QCOMPARE(shell::StoredPosition(settings.Value(SettingKey::Y)), std::nullopt);
  QVERIFY(shell::SwitchOn(settings.Value(SettingKey::EL)));
  QVERIFY(shell::SwitchOn(settings.Value(SettingKey::IP)));
  QVERIFY(shell::SwitchOn(settings.Value(SettingKey::QR)));
  QVERIFY(!shell::SwitchOn(settings.Value(SettingKey::SOT)));
  QCOMPARE(settings.Value(SettingKey::State), QStringLiteral("0"));
  QCOMPARE(shell::ProxyPort(settings.Value(SettingKey::Remoteport)), std::optional<quint16>(80));
}

// The rows fix which values lose their outer spaces: those in FormInfo and Web do, those in Option
// do not, since spaces may belong to a name or password.
void SettingsTest::readValues_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<SettingKey>("key");
  QTest::addColumn<QString>("expected");
  QTest::newRow("form value trimmed")
      << QByteArray("[FormInfo]\nx=\"  1050 \"\n") << SettingKey::X << QStringLiteral("1050");
  // StoredPosition takes only the exact text None as centred, so the spaces have to go while
  // loading.
  QTest::newRow("None with spaces centres")
      << QByteArray("[FormInfo]\ny=\" None \"\n") << SettingKey::Y << QStringLiteral("None");
  // The file holds a backslash and a t, which QSettings reads as a tab. Only spaces are trimmed:
  // the one at the end goes, the tab in front stays.
  QTest::newRow("tab not trimmed") << QByteArray("[FormInfo]\nEL=\"\\t1 \"\n") << SettingKey::EL
                                   << QStringLiteral("\t1");
  QTest::newRow("option as read") << QByteArray("[Option]\nProxy=\" proxy.example \"\n") << SettingKey::Proxy
                                  << QStringLiteral(" proxy.example ");
  // A password already in the file is still read, although the writers never store one.
  QTest::newRow("plain password read") << QByteArray("[Option]\nPassword=old secret\n")
                                       << SettingKey::Password << QStringLiteral("old secret");
  // QSettings reads an unquoted comma as a list separator and gives two strings, so the loader has
  // to join them again.
  QTest::newRow("comma is text, not a list")
      << QByteArray("[Option]\nUsername=a,b\n") << SettingKey::Username << QStringLiteral("a,b");
  QTest::newRow("web address trimmed") << QByteArray("[Web]\nHomeURL=\" https://example.org/ \"\n")
                                       << SettingKey::HomeURL << QStringLiteral("https://example.org/");
  // The first section differs in case and the second has the right section but the wrong key, so
  // neither line counts and the default 0 is left.
  QTest::newRow("sections and keys are case-sensitive")
      << QByteArray("[forminfo]\nSOT=1\n[FormInfo]\nsot=1\n") << SettingKey::SOT << QStringLiteral("0");
}

void SettingsTest::readValues() {
  QFETCH(QByteArray, file);
  QFETCH(SettingKey, key);
  QFETCH(QString, expected);
  QVERIFY(WriteFile(path_, file));
  QSettings store(path_, QSettings::IniFormat);
  AppSettings settings;
  settings.Load(store);
  QCOMPARE(settings.Value(key), expected);
}

// The rows describe a reader that takes the longest number at the front and ignores the rest, with
// 0 when there is none. It does not depend on the locale: a point is the decimal sign and only
// ASCII digits count.
void SettingsTest::leadingNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("expected");
  const double inf = std::numeric_limits<double>::infinity();
  QTest::newRow("digits then letters") << "12abc" << 12.0;
  QTest::newRow("no number") << "abc" << 0.0;
  QTest::newRow("empty") << "" << 0.0;
  QTest::newRow("negative fraction") << "-0.5" << -0.5;
  QTest::newRow("plus sign") << "+7" << 7.0;
  QTest::newRow("exponent") << "1e3" << 1000.0;
  QTest::newRow("exponent with sign") << "2E-2" << 0.02;
  QTest::newRow("no leading digit") << ".5" << 0.5;
  QTest::newRow("trailing point") << "3." << 3.0;
  QTest::newRow("point alone") << "." << 0.0;
  QTest::newRow("sign alone") << "-" << 0.0;
  // An e with no digits after it is not part of the number, so the 4 in front is kept rather than
  // the whole text being rejected.
  QTest::newRow("exponent without digits") << "4e" << 4.0;
  QTest::newRow("exponent sign without digits") << "4e+x" << 4.0;
  QTest::newRow("second point ends it") << "1.2.3" << 1.2;
  QTest::newRow("comma is no decimal separator") << "1,5" << 1.0;
  QTest::newRow("leading spaces skipped") << "  42" << 42.0;
  QTest::newRow("space after sign ends it") << "- 4" << 0.0;
  QTest::newRow("other digits are not digits") << QString::fromUtf8("\u0663") << 0.0;
  QTest::newRow("many digits") << "123456789012345678901234567890" << 1.2345678901234568e29;
  QTest::newRow("too large") << "1e400" << inf;
  QTest::newRow("too large, negative") << "-1e400" << -inf;
  // The exponent is negative, but 400 nines times 1e-80 is about 1e320, beyond the largest double
  // of about 1.8e308. Range has to be judged on the whole number, not on the exponent.
  QTest::newRow("too large by its digits") << (QString(400, u'9') + QStringLiteral("e-80")) << inf;
  QTest::newRow("too small") << "1e-400" << 0.0;
  // The 1 stands at place 401, so the value is 1e-401 times 1e80, or 1e-321. That is below the
  // smallest normal double, about 2.2e-308, and is expected as 0 despite the large positive
  // exponent.
  QTest::newRow("too small by its zeros")
      << (QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e80")) << 0.0;
  // The exponent does not fit a 64-bit integer. With a zero in front the result is still 0, not
  // infinity.
  QTest::newRow("huge exponent of zero") << "0e99999999999999999999" << 0.0;
}

void SettingsTest::leadingNumber() {
  QFETCH(QString, text);
  QFETCH(double, expected);
  // QCOMPARE allows doubles a small relative difference, but none where 0 is expected.
  QCOMPARE(shell::LeadingNumber(text), expected);
}

// The leading number is rounded down, and anything but 0 is on. So 0.999 becomes 0 and is off,
// while -0.5 becomes -1 and is on.
void SettingsTest::switches_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("on");
  QTest::newRow("1") << "1" << true;
  QTest::newRow("0") << "0" << false;
  QTest::newRow("2") << "2" << true;
  QTest::newRow("0.5 rounds down to 0") << "0.5" << false;
  QTest::newRow("0.999") << "0.999" << false;
  QTest::newRow("-0.5 rounds down to -1") << "-0.5" << true;
  QTest::newRow("-0") << "-0" << false;
  QTest::newRow("no number") << "abc" << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("number then text") << "1abc" << true;
}

void SettingsTest::switches() {
  QFETCH(QString, text);
  QFETCH(bool, on);
  QCOMPARE(shell::SwitchOn(text), on);
  // What SwitchText writes for a state has to be read back as that state.
  QCOMPARE(shell::SwitchOn(shell::SwitchText(on)), on);
}

void SettingsTest::storedPosition_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::optional<double>>("expected");
  // QTest compares the type of each value with that of its column, so numbers are wrapped in the
  // optional explicitly.
  QTest::newRow("None centres") << "None" << std::optional<double>();
  QTest::newRow("none is a number") << "none" << std::optional<double>(0);
  QTest::newRow("NONE is a number") << "NONE" << std::optional<double>(0);
  // No trimming happens here. Spaces around a stored None are removed by Load, and a text that
  // still has one is read as a number, which gives 0.
  QTest::newRow("None with a space is a number") << "None " << std::optional<double>(0);
  QTest::newRow("twips") << "1050" << std::optional<double>(1050);
  QTest::newRow("fraction") << "1050.5" << std::optional<double>(1050.5);
  QTest::newRow("left of the screen") << "-15" << std::optional<double>(-15);
  QTest::newRow("empty") << "" << std::optional<double>(0);
  QTest::newRow("far out") << "1e300" << std::optional<double>(shell::kFarthestPosition);
  // The text reads as minus infinity and is then held to the farthest position, with its sign
  // kept, so callers get a finite number.
  QTest::newRow("far out left") << "-1e999" << std::optional<double>(-shell::kFarthestPosition);
}

void SettingsTest::storedPosition() {
  QFETCH(QString, text);
  QFETCH(std::optional<double>, expected);
  QCOMPARE(shell::StoredPosition(text), expected);
}

// Sizes are rounded to whole numbers, halves to even, and the difference is halved by integer
// division. For example 3.5 becomes 4 and gives 2, and 19201 less 4800 is 14401, which gives 7200.
void SettingsTest::centredPosition_data() {
  QTest::addColumn<double>("screen");
  QTest::addColumn<double>("window");
  QTest::addColumn<int>("expected");
  QTest::newRow("even difference") << 19200.0 << 4800.0 << 7200;
  QTest::newRow("odd difference halves down") << 19201.0 << 4800.0 << 7200;
  QTest::newRow("half rounds to even below") << 2.5 << 0.0 << 1;
  QTest::newRow("half rounds to even above") << 3.5 << 0.0 << 2;
  QTest::newRow("just below half") << 101.49 << 0.0 << 50;
  // Integer division truncates toward zero: -3 \ 2 is -1, not -2.
  QTest::newRow("window wider by one") << 4800.0 << 4801.0 << 0;
  QTest::newRow("window wider by three") << 4800.0 << 4803.0 << -1;
}

void SettingsTest::centredPosition() {
  QFETCH(double, screen);
  QFETCH(double, window);
  QFETCH(int, expected);
  QCOMPARE(shell::CentredPosition(screen, window), expected);
}

void SettingsTest::formatPosition_data() {
  QTest::addColumn<double>("twips");
  QTest::addColumn<QString>("expected");
  QTest::newRow("whole") << 1050.0 << "1050";
  QTest::newRow("half") << 1050.5 << "1050.5";
  QTest::newRow("negative") << -15.0 << "-15";
  QTest::newRow("zero") << 0.0 << "0";
  QTest::newRow("negative zero") << -0.0 << "0";
  // Positions are written in single precision. 16777217 is 2 to the power 24 plus 1, halfway
  // between two floats, and rounds to the even one, 16777216.
  QTest::newRow("single precision") << 16777217.0 << "16777216";
  // The text has to be the shortest that gives the same float. Widened to double first, the float
  // nearest 0.1 would print as 0.10000000149.
  QTest::newRow("shortest float text") << 0.1 << "0.1";
}

void SettingsTest::formatPosition() {
  QFETCH(double, twips);
  QFETCH(QString, expected);
  const QString text = shell::FormatPosition(twips);
  QCOMPARE(text, expected);
  // What is written reads back as the same float.
  QCOMPARE(static_cast<float>(shell::LeadingNumber(text)), static_cast<float>(twips));
}

void SettingsTest::positionMeetsAScreen_data() {
  QTest::addColumn<QRect>("window");
  QTest::addColumn<QList<QRect>>("screens");
  QTest::addColumn<bool>("meets");
  // This screen covers x from 0 to 1919, and the second one starts at 1920.
  const QRect left(0, 0, 1920, 1080);
  const QRect right(1920, 0, 1280, 1024);
  QTest::newRow("inside") << QRect(100, 100, 320, 400) << QList<QRect>{left} << true;
  // The window spans x from -200 to 119 and y from -50 to 349, so a part of it is on the screen,
  // and that is enough.
  QTest::newRow("partly off the edge") << QRect(-200, -50, 320, 400) << QList<QRect>{left} << true;
  QTest::newRow("on the second monitor") << QRect(2500, 100, 320, 400) << QList<QRect>{left, right} << true;
  QTest::newRow("second monitor unplugged") << QRect(2500, 100, 320, 400) << QList<QRect>{left} << false;
  // The window's first column is 1920, one past the screen's last, so they share an edge but no
  // pixel.
  QTest::newRow("beside the screen, touching") << QRect(1920, 0, 320, 400) << QList<QRect>{left} << false;
  QTest::newRow("no screens") << QRect(0, 0, 320, 400) << QList<QRect>{} << false;
}

void SettingsTest::positionMeetsAScreen() {
  QFETCH(QRect, window);
  QFETCH(QList<QRect>, screens);
  QFETCH(bool, meets);
  QCOMPARE(shell::PositionMeetsAScreen(window, screens), meets);
}

// The leading number is rounded, halves to even, and only then checked against 0 to 65535. That
// order is why -0.4 is accepted as 0 while 65535.5 becomes 65536 and is refused.
void SettingsTest::proxyPort_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::optional<quint16>>("expected");
  QTest::newRow("default") << "80" << std::optional<quint16>(80);
  QTest::newRow("above 32767") << "60000" << std::optional<quint16>(60000);
  QTest::newRow("highest") << "65535" << std::optional<quint16>(65535);
  QTest::newRow("one too high") << "65536" << std::optional<quint16>();
  QTest::newRow("negative") << "-1" << std::optional<quint16>();
  QTest::newRow("small negative rounds to 0") << "-0.4" << std::optional<quint16>(0);
  QTest::newRow("half to even, down") << "8080.5" << std::optional<quint16>(8080);
  QTest::newRow("half to even, up") << "8081.5" << std::optional<quint16>(8082);
  QTest::newRow("top half rounds out of range") << "65535.5" << std::optional<quint16>();
  QTest::newRow("number then text") << "3128 (squid)" << std::optional<quint16>(3128);
  // A text without a number reads as 0, which is in range, so the result is port 0 and not an
  // empty optional.
  QTest::newRow("no number") << "abc" << std::optional<quint16>(0);
  // This reads as infinity, so the range has to be checked on the double; converting it to an
  // integer first would be undefined.
  QTest::newRow("far too large") << "1e999" << std::optional<quint16>();
}

void SettingsTest::proxyPort() {
  QFETCH(QString, text);
  QFETCH(std::optional<quint16>, expected);
  QCOMPARE(shell::ProxyPort(text), expected);
}

void SettingsTest::writeChangedWritesOnlyChanges() {
  {
    QSettings store(path_, QSettings::IniFormat);
    AppSettings settings;
    settings.Load(store);
    settings.SetValue(SettingKey::EL, QStringLiteral("1"));  // as loaded: not a change
    QVERIFY(settings.WriteChanged(store));
    // Setting a value equal to the loaded one is no change, so the write succeeds without storing
    // a key, not even a default.
    QCOMPARE(StoredKeys(path_), QStringList());

    settings.SetValue(SettingKey::EL, QStringLiteral("0"));
    settings.SetValue(SettingKey::X, shell::FormatPosition(1050));
    settings.SetValue(SettingKey::HomeURL, QStringLiteral("https://example.org/"));
    QVERIFY(settings.WriteChanged(store));
    QCOMPARE(StoredKeys(path_), (QStringList{"FormInfo/EL", "FormInfo/x", "Web/HomeURL"}));
  }
  QSettings store(path_, QSettings::IniFormat);
  AppSettings next;
  next.Load(store);
  // The default for EL is 1, so a 0 here can only have come from the file.
  QCOMPARE(next.Value(SettingKey::EL), QStringLiteral("0"));
  QVERIFY(!shell::SwitchOn(next.Value(SettingKey::EL)));
  QCOMPARE(shell::StoredPosition(next.Value(SettingKey::X)), std::optional<double>(1050));
  QCOMPARE(next.Value(SettingKey::HomeURL), QStringLiteral("https://example.org/"));
}

void SettingsTest::twoInstancesKeepBothChanges() {
  QSettings firstStore(path_, QSettings::IniFormat);
  QSettings secondStore(path_, QSettings::IniFormat);
  AppSettings first;
  AppSettings second;
  first.Load(firstStore);
  // Both load before either writes, so each holds an outdated view of the other's key. Writing the
  // whole table would undo the other's change; writing only changed keys keeps both.
  second.Load(secondStore);

  first.SetValue(SettingKey::EL, QStringLiteral("0"));
  second.SetValue(SettingKey::SOT, QStringLiteral("1"));
  QVERIFY(first.WriteChanged(firstStore));
  QVERIFY(second.WriteChanged(secondStore));
  // Both move the window; the last one to exit wins, and writing again with nothing new must not
  // bring back an older value.
  first.SetValue(SettingKey::X, QStringLiteral("100"));
  QVERIFY(first.WriteChanged(firstStore));
  second.SetValue(SettingKey::X, QStringLiteral("200"));
  QVERIFY(second.WriteChanged(secondStore));
  // The first instance still holds 100 for x, but that value was stored by its last write and no
  // longer counts as a change. Writing it again would replace the 200 checked below.
  QVERIFY(first.WriteChanged(firstStore));

  QSettings thirdStore(path_, QSettings::IniFormat);
  AppSettings third;
  third.Load(thirdStore);
  QCOMPARE(third.Value(SettingKey::EL), QStringLiteral("0"));
  QCOMPARE(third.Value(SettingKey::SOT), QStringLiteral("1"));
  QCOMPARE(third.Value(SettingKey::X), QStringLiteral("200"));
}

void SettingsTest::writeOptionsWritesTheFourAlways() {
  QSettings store(path_, QSettings::IniFormat);
  AppSettings settings;
  settings.Load(store);
  // Nothing was changed since Load, yet the four proxy options are stored with their defaults. The
  // password is not among them.
  QVERIFY(settings.WriteOptions(store));
  QCOMPARE(StoredKeys(path_),
           (QStringList{"Option/Proxy", "Option/Remoteport", "Option/State", "Option/Username"}));

  // Written values count as stored: a later exit leaves another instance's newer value alone.
  settings.SetValue(SettingKey::Proxy, QStringLiteral("first.example"));
  QVERIFY(settings.WriteOptions(store));
  QSettings otherStore(path_, QSettings::IniFormat);
  AppSettings other;
  other.Load(otherStore);
  other.SetValue(SettingKey::Proxy, QStringLiteral("second.example"));
  QVERIFY(other.WriteOptions(otherStore));
  // Memory holds first.example and the file second.example. What counts is the difference from the
  // value last written, not from the file, so nothing is stored.
  QVERIFY(settings.WriteChanged(store));
  QSettings check(path_, QSettings::IniFormat);
  QCOMPARE(check.value(QStringLiteral("Option/Proxy")).toString(), QStringLiteral("second.example"));
}

// Storing and using a port are separate steps: the typed text is kept unchanged, and the range is
// checked when ProxyPort reads it.
void SettingsTest::remoteportStoredAsTyped_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<std::optional<quint16>>("port");
  QTest::newRow("above 32767 is a port") << "60000" << std::optional<quint16>(60000);
  QTest::newRow("beyond 65535 is kept, not used") << "70000" << std::optional<quint16>();
}

void SettingsTest::remoteportStoredAsTyped() {
  QFETCH(QString, typed);
  QFETCH(std::optional<quint16>, port);
  {
    QSettings store(path_, QSettings::IniFormat);
    AppSettings settings;
    settings.Load(store);
    settings.SetValue(SettingKey::State, QStringLiteral("1"));
    settings.SetValue(SettingKey::Proxy, QStringLiteral("proxy.example"));
    settings.SetValue(SettingKey::Remoteport, typed);
    QVERIFY(settings.WriteOptions(store));
  }
  QSettings store(path_, QSettings::IniFormat);
  AppSettings next;
  next.Load(store);
  QCOMPARE(next.Value(SettingKey::Remoteport), typed);
  QCOMPARE(next.Value(SettingKey::Proxy), QStringLiteral("proxy.example"));
  QCOMPARE(shell::ProxyPort(next.Value(SettingKey::Remoteport)), port);
}

void SettingsTest::passwordNeverWritten() {
  QSettings store(path_, QSettings::IniFormat);
  AppSettings settings;
  settings.Load(store);
  settings.SetValue(SettingKey::Password, QStringLiteral("secret"));
  settings.SetValue(SettingKey::Username, QStringLiteral("someone"));
  QVERIFY(settings.WriteOptions(store));
  QVERIFY(settings.WriteChanged(store));
  // How the password is kept is an ordinary setting and is stored, unlike the password itself.
  settings.SetValue(SettingKey::PasswordStorage, QString::fromLatin1(shell::kPasswordInKeyring));
  QVERIFY(settings.WriteChanged(store));

  const QByteArray bytes = FileBytes(path_);
  QVERIFY(bytes.contains("someone"));
  QVERIFY(bytes.contains("PasswordStorage=keyring"));
  QVERIFY2(!bytes.contains("secret"), bytes.constData());
  // The equals sign matters: without it the PasswordStorage line, which has to be there, would
  // match too.
  QVERIFY2(!bytes.contains("Password="), bytes.constData());
  // The copy in memory keeps it for the connection.
  QCOMPARE(settings.Value(SettingKey::Password), QStringLiteral("secret"));
}

void SettingsTest::writeFailureReported_data() {
  QTest::addColumn<bool>("folderInPlace");
  QTest::newRow("a folder where the file should be") << true;
  QTest::newRow("a file where its folder should be") << false;
}

// Loading such a path is allowed and gives no error here; it is the two writers that have to
// return false.
void SettingsTest::writeFailureReported() {
  QFETCH(bool, folderInPlace);
  QString path = path_;
  if (folderInPlace) {
    QVERIFY(QDir().mkpath(path));
  } else {
    // The parent of the settings path is now a regular file, so neither the settings file nor its
    // folder can be created.
    QVERIFY(WriteFile(dir_->filePath(QStringLiteral("Tallymarker")), "not a folder"));
    path = dir_->filePath(QStringLiteral("Tallymarker/Tallymarker.conf"));
  }
  QSettings store(path, QSettings::IniFormat);
  AppSettings settings;
  settings.Load(store);
  settings.SetValue(SettingKey::EL, QStringLiteral("0"));
  QVERIFY(!settings.WriteChanged(store));
  QVERIFY(!settings.WriteOptions(store));
}

void SettingsTest::failedWriteIsRetried() {
  // A folder in the settings file's place makes the first write fail.
  QVERIFY(QDir().mkpath(path_));
  // Declared outside the block, because the settings have to outlive the first store and carry the
  // unwritten change to the second.
  AppSettings settings;
  {
    QSettings store(path_, QSettings::IniFormat);
    settings.Load(store);
    settings.SetValue(SettingKey::SOT, QStringLiteral("1"));
    QVERIFY(!settings.WriteChanged(store));
  }
  // Once the way is clear, the change that did not reach the file is written at the next exit.
  QVERIFY(QDir(path_).removeRecursively());
  QSettings store(path_, QSettings::IniFormat);
  // There is no Load in between, so the value is stored only if the failed write left it marked as
  // changed.
  QVERIFY(settings.WriteChanged(store));
  QCOMPARE(StoredKeys(path_), QStringList{"FormInfo/SOT"});
}

// The second column is a part of the error text that tells a person what is in the way: the lock's
// path, the other host or the holder's process id.
void SettingsTest::heldLockGivesUpInTime_data() {
  QTest::addColumn<QString>("holder");
  QTest::addColumn<QString>("said");
  QTest::newRow("a folder in the lock's place") << "folder"
                                                << "Tallymarker.conf.lock cannot be taken";
  QTest::newRow("another host on a shared home") << "faraway"
                                                 << "on faraway-host";
  QTest::newRow("a program running here") << "here" << QString::number(QCoreApplication::applicationPid());
}

void SettingsTest::heldLockGivesUpInTime() {
  QFETCH(QString, holder);
  QFETCH(QString, said);
  QVERIFY(WriteFile(path_, "[FormInfo]\nEL=1\n"));
  const QString lockPath = path_ + QStringLiteral(".lock");
  // Made for each row but locked only in the last one. It has to live past both writes, since its
  // destructor lets the lock go.
  QLockFile held(lockPath);
  if (holder == u"folder") {
    QVERIFY(QDir().mkpath(lockPath));
  } else if (holder == u"faraway") {
    // These are the lines QLockFile itself writes: process id, program name and host name. A
    // process on another host cannot be looked up, so this lock counts as held.
    QVERIFY(WriteFile(lockPath, "4242\ntallymarker\nfaraway-host\n"));
  } else {
    QVERIFY(held.tryLock(0));
  }
  {
    QSettings store(path_, QSettings::IniFormat);
    AppSettings settings;
    // A short wait keeps the test quick; both writers have to give up once it is over.
    settings.SetLockWait(200);
    settings.Load(store);
    settings.SetValue(SettingKey::EL, QStringLiteral("0"));
    QVERIFY(!settings.WriteChanged(store));
    QVERIFY2(settings.WriteError().contains(said), qPrintable(settings.WriteError()));
    QVERIFY(!settings.WriteOptions(store));
    QVERIFY2(settings.WriteError().contains(lockPath), qPrintable(settings.WriteError()));
    // Nothing is left for the store to write (and wait for) when it goes.
  }
  // Compared as bytes and after the store is destroyed, because QSettings writes pending changes
  // in its destructor. A value handed to the store before the lock was refused would show up here.
  QCOMPARE(FileBytes(path_), QByteArray("[FormInfo]\nEL=1\n"));
}

void SettingsTest::lockOfAnEndedProgramTakenOver() {
  QProcess ended;
  ended.start(QStringLiteral("true"));
  QVERIFY(ended.waitForStarted());
  // Read while the process is still known to QProcess; after waitForFinished the id would be 0.
  const qint64 pid = ended.processId();
  QVERIFY(ended.waitForFinished());
  // The lock names this host and a process that has ended, so QLockFile can tell that it is stale
  // and remove it, which the faraway lock above does not allow.
  QVERIFY(WriteFile(path_ + QStringLiteral(".lock"),
                    QByteArray::number(pid) + "\ntrue\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n"));
  QSettings store(path_, QSettings::IniFormat);
  AppSettings settings;
  settings.SetLockWait(200);
  settings.Load(store);
  settings.SetValue(SettingKey::EL, QStringLiteral("0"));
  QVERIFY(settings.WriteChanged(store));
  // Taking over a stale lock is a normal success and leaves no message behind.
  QVERIFY(settings.WriteError().isEmpty());
  QCOMPARE(QSettings(path_, QSettings::IniFormat).value(QStringLiteral("FormInfo/EL")).toString(),
           QStringLiteral("0"));
}

void SettingsTest::malformedFileStillWritten() {
  // An unclosed section header is a format error while reading; writing must still work and say so.
  QVERIFY(WriteFile(path_, "[FormInfo\nEL=0\n"));
  // QSettings reports a format error for this file through its status, so a writer that went by
  // the status alone would call a good write a failure.
  QSettings store(path_, QSettings::IniFormat);
  AppSettings settings;
  settings.Load(store);
  settings.SetValue(SettingKey::QR, QStringLiteral("0"));
  QVERIFY(settings.WriteChanged(store));
  QSettings check(path_, QSettings::IniFormat);
  QCOMPARE(check.value(QStringLiteral("FormInfo/QR")).toString(), QStringLiteral("0"));
}

// The tests need no display: QRect and the settings classes come from QtCore, so a core
// application is enough.
QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
