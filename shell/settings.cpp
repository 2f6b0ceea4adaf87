// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"
#include "toolkit/spaces.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "shell/file_names.h"

namespace shell {

namespace {

// Turns a key into its slot in values_ and stored_. This relies on SettingKey counting from 0
// without gaps, in the table's order, which the static_assert on TableInKeyOrder checks.
std::size_t Index(SettingKey key) {
  return static_cast<std::size_t>(key);
}

// ASCII digits alone count. QChar::isDigit would also accept digits of other scripts, which
// LeadingNumber could not narrow to char.
bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// A hand-edited "a,b" comes back from QSettings as a list; the value is still the text.
QString ReadText(const QSettings& store, const SettingSpec& entry) {
  // The default stands in for a missing key; a key that is present with an empty value stays
  // empty.
  const QVariant value = store.value(SettingPath(entry.key), QString::fromUtf8(entry.defaultValue));
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

}  // namespace

// The name comes from the table, not from the enumerator: SettingKey::X gives "FormInfo/x".
QString SettingPath(SettingKey key) {
  const SettingSpec& entry = EntryOf(key);
  return QString::fromLatin1(entry.section) + u'/' + QString::fromLatin1(entry.name);
}

// Both copies start out equal, so WriteChanged finds nothing to write until SetValue makes a
// difference.
AppSettings::AppSettings() {
  for (const SettingSpec& entry : kSettingTable) {
    values_[Index(entry.key)] = QString::fromUtf8(entry.defaultValue);
    stored_[Index(entry.key)] = values_[Index(entry.key)];
  }
}

void AppSettings::Load(QSettings& store) {
  for (const SettingSpec& entry : kSettingTable) {
    QString text = ReadText(store, entry);
    // Both copies take the trimmed text, so spaces around a stored value do not count as a change
    // by themselves.
    if (entry.trimmed) text = toolkit::TrimSpaces(text);
    values_[Index(entry.key)] = text;
    stored_[Index(entry.key)] = text;
  }
}

const QString& AppSettings::Value(SettingKey key) const {
  return values_[Index(key)];
}

// Changes memory alone; the store sees the value at the next write. Setting a value back to its
// stored text beforehand leaves WriteChanged nothing to do for it.
void AppSettings::SetValue(SettingKey key, const QString& text) {
  values_[Index(key)] = text;
}

bool AppSettings::WriteChanged(QSettings& store) {
  std::vector<SettingKey> keys;
  for (const SettingSpec& entry : kSettingTable) keys.push_back(entry.key);
  return WriteChanged(store, keys);
}

bool AppSettings::WriteChanged(QSettings& store, std::span<const SettingKey> keys) {
  std::vector<SettingKey> written;
  for (SettingKey key : keys) {
    // The password never goes into the file; the keyring holds it.
    if (key != SettingKey::Password && values_[Index(key)] != stored_[Index(key)]) written.push_back(key);
  }
  // With no difference there is no wait for the lock and no sync.
  if (written.empty()) return true;
  // Giving up here leaves stored_ as it was, so the values still count as changed and a later call
  // tries them again.
  if (!LockFree(store)) return false;
  for (SettingKey key : written) store.setValue(SettingPath(key), values_[Index(key)]);
  return Sync(store, written);
}

bool AppSettings::WriteOptions(QSettings& store) {
  static constexpr std::array kOptions = {SettingKey::State, SettingKey::Proxy, SettingKey::Remoteport,
                                          SettingKey::Username};
  if (!LockFree(store)) return false;
  for (SettingKey key : kOptions) store.setValue(SettingPath(key), values_[Index(key)]);
  return Sync(store, kOptions);
}

bool AppSettings::WriteValue(QSettings& store, SettingKey key) {
  if (!LockFree(store)) return false;
  store.setValue(SettingPath(key), values_[Index(key)]);
  const SettingKey written[] = {key};
  return Sync(store, written);
}

// Clears the previous reason first, so that writeError_ speaks of this attempt. The lock is not
// held on return: QSettings has to take the same file itself during the sync.
bool AppSettings::LockFree(const QSettings& store) {
  writeError_.clear();
  return WaitForStoreLock(store, lockWaitMs_, &writeError_);
}

// Pushes the handed-over values to disk and marks them as stored once that has worked. After an
// access error stored_ keeps its old texts, so WriteChanged still sees the difference.
bool AppSettings::Sync(QSettings& store, std::span<const SettingKey> written) {
  // This also brings other programs' changes into the QSettings object, but values_ does not pick
  // them up before the next Load.
  store.sync();
  // A format error only concerns reading; the file is still written.
  if (store.status() == QSettings::AccessError) {
    writeError_ = QStringLiteral("it cannot be written");
    return false;
  }
  for (SettingKey key : written) stored_[Index(key)] = values_[Index(key)];
  return true;
}

bool WaitForStoreLock(const QSettings& store, int waitMs, QString* why) {
  // A store without a file has no lock to wait for.
  if (store.fileName().isEmpty()) return true;
  const QString lockPath = store.fileName() + QStringLiteral(".lock");
  QLockFile lock(lockPath);
  // The local QLockFile gives the lock up again when the function returns.
  if (lock.tryLock(waitMs)) return true;
  // Any other failure (no folder yet, no permission) QSettings meets and reports at once itself.
  if (lock.error() != QLockFile::LockFailedError) return true;
  if (!why) return false;
  qint64 pid = 0;
  QString host;
  QString program;
  if (lock.getLockInfo(&pid, &host, &program)) {
    *why = QStringLiteral("its lock file %1 is held by %2 (process %3 on %4)")
               .arg(ShownPath(lockPath), program.isEmpty() ? QStringLiteral("another program") : program)
               .arg(pid)
               .arg(host.isEmpty() ? QStringLiteral("this host") : host);
  } else {
    *why = QStringLiteral("its lock file %1 cannot be taken").arg(ShownPath(lockPath));
  }
  return false;
}

void PlaceUserSettings() {
  const std::string folder = UserFolderBytes(UserFolder::Config);
  if (IsUtf8Name(folder)) return;
  const QString path = PathForQt(folder);
  // setPath works on one format at a time, so both are pointed at the folder.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, path);
}

// Puts the name together without opening a store. It has to stay in step with the path QSettings
// derives from the same two names.
QString UserSettingsPath() {
  return PathForQt(UserFolderBytes(UserFolder::Config)) + u'/' + QString::fromLatin1(kOrganisationName) +
         u'/' + QString::fromLatin1(kApplicationName) + QStringLiteral(".conf");
}

QString UnusableSettingsFile(const QString& path) {
  // stat looks at the file without opening it, so a FIFO does not block here. It follows links, so
  // a link to a regular file is accepted.
  struct stat info {};
  // Nothing there yet is the usual first start; a failing stat QSettings meets and reports itself.
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  return QCoreApplication::translate("Settings",
                                     "The settings file %1 is not a regular file. Tallymarker starts with "
                                     "the default settings and keeps no change to them.")
      .arg(ShownPath(path));
}

// Splits the text into sign, whole digits, fraction and exponent, then rebuilds a clean number for
// from_chars and applies the sign last. For " -1.50e2xyz" the parts are "1", "50" and 2, the
// rebuilt text is "1.50e2", and the result is -150. Whatever follows the number is ignored.
double LeadingNumber(QStringView text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading "+". Just one is read: "+-5"
  // has no digit after its sign and gives 0.
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  std::string whole;
  std::string fraction;
  while (i < n && IsDigit(text[i])) whole += static_cast<char>(text[i++].unicode());
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && IsDigit(text[i])) fraction += static_cast<char>(text[i++].unicode());
  }
  if (whole.empty() && fraction.empty()) return 0;

  // The exponent counts only with at least one digit; far beyond the range of a double it is capped,
  // which changes nothing about the result.
  long long exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    // Looks ahead with a separate index, so an "e" without digits is just trailing text: "3em" is
    // 3.
    qsizetype j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      negativeExponent = text[j] == u'-';
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      for (; j < n && IsDigit(text[j]); ++j) {
        // Capping at each digit keeps a long run of digits from overflowing the long long.
        exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), 1'000'000LL);
      }
      if (negativeExponent) exponent = -exponent;
    }
  }

  // A missing whole part becomes "0", so ".5" is parsed as "0.5e0".
  std::string number =
      (whole.empty() ? std::string("0") : whole) + '.' + fraction + 'e' + std::to_string(exponent);
  double value = 0;
  // from_chars ignores the locale. When the result is out of range it leaves value untouched and
  // does not say in which direction, hence the work below.
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Whether the first significant digit stands before or after the decimal point decides
    // between too large and too small.
    const std::size_t firstWhole = whole.find_first_not_of('0');
    // Estimates the power of ten. "1e400" gives 400 + 1 = 401, so infinity; "0.001e-400" gives
    // -400 - 2 = -402, so 0.
    long long magnitude = exponent;
    if (firstWhole != std::string::npos) {
      magnitude += static_cast<long long>(whole.size() - firstWhole);
    } else {
      magnitude -= static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
    }
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    value = 0;
  }
  // A negative number too small for a double comes back as -0.0.
  return negative ? -value : value;
}

bool SwitchOn(QStringView text) {
  // Rounding down matters for fractions: "0.5" is off, but "-0.5" becomes -1 and is on.
  return std::floor(LeadingNumber(text)) != 0;
}

QString SwitchText(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<double> StoredPosition(QStringView text) {
  // The match is exact; "none" in lower case goes on to LeadingNumber and gives 0.
  if (text == u"None") return std::nullopt;
  return std::clamp(LeadingNumber(text), -kFarthestPosition, kFarthestPosition);
}

int CentredPosition(double screenTwips, double windowTwips) {
  const double difference = std::nearbyint(screenTwips - windowTwips);
  // Two infinite sizes of the same sign differ by NaN, which must not reach the integer cast.
  if (std::isnan(difference)) return 0;
  // Limiting first keeps the cast defined. Sizes 15000 and 10001 differ by 4999 and give 2499; a
  // window 5 larger than the screen gives -2.
  const double limited = std::clamp(difference, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  // Integer division truncates toward zero, as the centring has always done.
  return static_cast<int>(static_cast<long long>(limited) / 2);
}

QString FormatPosition(double twips) {
  // Converting a double beyond the float range is undefined, so it is clamped first, and NaN
  // becomes 0.
  float value =
      std::isnan(twips) ? 0.0f : static_cast<float>(std::clamp(twips, -double{FLT_MAX}, double{FLT_MAX}));
  if (value == 0) value = 0;  // no "-0"
  char text[32];
  // Writes no terminating null, so the length comes from end. A large value may take an exponent,
  // as 1e8 becomes "1e+08", which LeadingNumber reads back.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return QStringLiteral("0");
  return QString::fromLatin1(text, end - text);
}

// One shared pixel is enough, while merely lying edge to edge is not. An empty screen list gives
// false.
bool PositionMeetsAScreen(QRect windowPixels, const QList<QRect>& screensPixels) {
  return std::any_of(screensPixels.begin(), screensPixels.end(),
                     [&](const QRect& screen) { return screen.intersects(windowPixels); });
}

std::optional<quint16> ProxyPort(QStringView remoteport) {
  const double port = std::nearbyint(LeadingNumber(remoteport));
  // The test is on the rounded value: "65535.4" is accepted as 65535, "65535.5" becomes 65536 and
  // is refused. Text without a number gives port 0.
  if (!(port >= 0 && port <= 65535)) return std::nullopt;
  return static_cast<quint16>(port);
}

namespace {

// The position in these three arrays is cast to and from the matching enum, so their order must
// follow the enumerators.
constexpr std::array<const char*, 4> kNotationNames = {"automatic", "fixed", "scientific", "engineering"};
constexpr std::array<const char*, 4> kDecimalGroupingNames = {"off", "space", "thin", "locale"};
constexpr std::array<const char*, 3> kBaseGroupingNames = {"off", "nibble", "byte"};

// The index of the stored name, 0 (the default) for any other text.
template <std::size_t N>
std::size_t NameIndex(const QString& stored, const std::array<const char*, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    // Case counts: "Fixed" does not match "fixed" and falls back to 0.
    if (stored == QLatin1String(names[i])) return i;
  }
  return 0;
}

}  // namespace

engine::NumberFormat StoredNumberFormat(const AppSettings& settings) {
  engine::NumberFormat format;
  format.notation =
      static_cast<engine::Notation>(NameIndex(settings.Value(SettingKey::Notation), kNotationNames));
  const double digits = LeadingNumber(settings.Value(SettingKey::Digits));
  // The range is checked before the cast, which an infinity would make undefined. Fractions are
  // cut off, so "12.7" gives 12; a refused value leaves the default of NumberFormat in place.
  if (digits >= 1 && digits <= engine::kMaxShownDigits) format.digits = static_cast<int>(digits);
  return format;
}

// Changes the settings in memory; one of the AppSettings write methods still has to store them.
// The notation indexes the name array unchecked, so it must be one of the four named values.
void StoreNumberFormat(AppSettings& settings, const engine::NumberFormat& format) {
  settings.SetValue(SettingKey::Notation,
                    QLatin1String(kNotationNames[static_cast<std::size_t>(format.notation)]));
  settings.SetValue(SettingKey::Digits, QString::number(format.digits));
}

ui::AnswerGrouping StoredGrouping(const AppSettings& settings) {
  return {
      static_cast<ui::DecimalGrouping>(
          NameIndex(settings.Value(SettingKey::DigitGrouping), kDecimalGroupingNames)),
      static_cast<ui::BaseGrouping>(NameIndex(settings.Value(SettingKey::BaseGrouping), kBaseGroupingNames))};
}

// The inverse of StoredGrouping: both enum values index their name arrays unchecked and must lie
// within them.
void StoreGrouping(AppSettings& settings, const ui::AnswerGrouping& grouping) {
  settings.SetValue(SettingKey::DigitGrouping,
                    QLatin1String(kDecimalGroupingNames[static_cast<std::size_t>(grouping.decimal)]));
  settings.SetValue(SettingKey::BaseGrouping,
                    QLatin1String(kBaseGroupingNames[static_cast<std::size_t>(grouping.bases)]));
}

}  // namespace shell
