// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings: every section, key and default in one table, read and written here only.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/number_format.h"
#include "ui/main/answer_grouping.h"

class QSettings;

namespace shell {

// QSettings(kOrganisationName, kApplicationName) is ~/.config/Tallymarker/Tallymarker.conf; the
// organisation's name alone names the per-user data folder ~/.local/share/Tallymarker.
inline constexpr char kOrganisationName[] = "Tallymarker";
inline constexpr char kApplicationName[] = "Tallymarker";

enum class SettingKey {
  // "FormInfo": the main window's place and panels.
  X,
  Y,
  EL,
  IP,
  QR,
  SOT,
  // How much taller than its panels the user made the window, in twips: the list's extra height.
  ListExtra,
  // How much wider than its own width the user made the window, in twips: the list, the input
  // line and the display take it.
  ListWidthExtra,
  // The folder the expression list was last saved to, where the save dialog opens next.
  SaveFolder,
  // The plot window's place ("x y width height"), ranges and curves (expressions between tabs).
  PlotPlace,
  PlotRanges,
  PlotCurves,
  // "Option": the proxy.
  State,
  Proxy,
  Remoteport,
  Username,
  Password,
  // "keyring" when the password lives in the desktop keyring.
  PasswordStorage,
  // Angles in degrees ("1") or radians for the trigonometric functions.
  Degrees,
  // Whether the lists and variables are kept from one start to the next.
  KeepSession,
  // Whether screen readers read each answer as it is shown ("1", the default).
  SpeakAnswers,
  // Whether the tray has said, at the first close to it, that the program still runs.
  TrayMessageShown,
  // The help while typing in the input area, each on ("1") or off, and the pause in milliseconds
  // before the completion list opens.
  InputColours,
  MatchBrackets,
  Completion,
  AnswerPreview,
  CompletionDelay,
  // How decimal answers are shown: "automatic", "fixed", "scientific" or "engineering", and the
  // significant digits, 1 to 15.
  Notation,
  Digits,
  // Whether results up to eps show as 0 ("1").
  ZeroThreshold,
  // The gaps drawn between digit groups: "off", "space", "thin" or "locale" in the decimal view,
  // "off", "nibble" or "byte" in the binary and hexadecimal views.
  DigitGrouping,
  BaseGrouping,
  // Whether the programmer's line shows under the display in the B, O and H views ("1").
  ProgrammerLine,
  // The language of the texts, read at start: "" follows the desktop, else "en", "de", "ja" or
  // "zh_CN".
  Language,
  // Whether the main window types and shows "," as the decimal point and ";" between arguments
  // ("1"); it acts only where the numbers' locale has a decimal comma (ui::DecimalCommaOffered).
  DecimalComma,
  // "Web": the addresses behind the version check, the mail links and the About window.
  VersionURL,
  DownloadURL,
  HomeURL,
  BugMail,
  SuggestMail,
  Mail,
  Maker,
};

struct SettingSpec {
  SettingKey key;
  const char* section;
  const char* name;
  const char* defaultValue;
  // Read values lose their spaces at both ends.
  bool trimmed;
};

inline constexpr std::array kSettingTable = {
    SettingSpec{SettingKey::X, "FormInfo", "x", "None", true},
    SettingSpec{SettingKey::Y, "FormInfo", "y", "None", true},
    SettingSpec{SettingKey::EL, "FormInfo", "EL", "1", true},
    SettingSpec{SettingKey::IP, "FormInfo", "IP", "1", true},
    SettingSpec{SettingKey::QR, "FormInfo", "QR", "1", true},
    SettingSpec{SettingKey::SOT, "FormInfo", "SOT", "0", true},
    SettingSpec{SettingKey::ListExtra, "FormInfo", "ListExtra", "0", true},
    SettingSpec{SettingKey::ListWidthExtra, "FormInfo", "ListWidthExtra", "0", true},
    SettingSpec{SettingKey::SaveFolder, "FormInfo", "SaveFolder", "", false},
    SettingSpec{SettingKey::PlotPlace, "FormInfo", "PlotPlace", "", true},
    SettingSpec{SettingKey::PlotRanges, "FormInfo", "PlotRanges", "", true},
    SettingSpec{SettingKey::PlotCurves, "FormInfo", "PlotCurves", "", false},
    SettingSpec{SettingKey::State, "Option", "State", "0", false},
    SettingSpec{SettingKey::Proxy, "Option", "Proxy", "", false},
    SettingSpec{SettingKey::Remoteport, "Option", "Remoteport", "80", false},
    SettingSpec{SettingKey::Username, "Option", "Username", "", false},
    SettingSpec{SettingKey::Password, "Option", "Password", "", false},
    SettingSpec{SettingKey::PasswordStorage, "Option", "PasswordStorage", "", false},
    SettingSpec{SettingKey::Degrees, "Option", "Degrees", "0", true},
    SettingSpec{SettingKey::KeepSession, "Option", "KeepSession", "1", true},
    SettingSpec{SettingKey::SpeakAnswers, "Option", "SpeakAnswers", "1", true},
    SettingSpec{SettingKey::TrayMessageShown, "Option", "TrayMessageShown", "0", true},
    SettingSpec{SettingKey::InputColours, "Option", "InputColours", "1", true},
    SettingSpec{SettingKey::MatchBrackets, "Option", "MatchBrackets", "1", true},
    SettingSpec{SettingKey::Completion, "Option", "Completion", "1", true},
    SettingSpec{SettingKey::AnswerPreview, "Option", "AnswerPreview", "1", true},
    SettingSpec{SettingKey::CompletionDelay, "Option", "CompletionDelay", "400", true},
    SettingSpec{SettingKey::Notation, "Option", "Notation", "automatic", true},
    SettingSpec{SettingKey::Digits, "Option", "Digits", "15", true},
    SettingSpec{SettingKey::ZeroThreshold, "Option", "ZeroThreshold", "1", true},
    SettingSpec{SettingKey::DigitGrouping, "Option", "DigitGrouping", "off", true},
    SettingSpec{SettingKey::BaseGrouping, "Option", "BaseGrouping", "off", true},
    SettingSpec{SettingKey::ProgrammerLine, "Option", "ProgrammerLine", "0", true},
    SettingSpec{SettingKey::Language, "Option", "Language", "", true},
    SettingSpec{SettingKey::DecimalComma, "Option", "DecimalComma", "0", true},
    SettingSpec{SettingKey::VersionURL, "Web", "VersionURL", "https://tallymarker.org/update", true},
    SettingSpec{SettingKey::DownloadURL, "Web", "DownloadURL", "https://tallymarker.org/download", true},
    SettingSpec{SettingKey::HomeURL, "Web", "HomeURL", "https://tallymarker.org/", true},
    SettingSpec{SettingKey::BugMail, "Web", "BugMail", "bugs@tallymarker.org", true},
    SettingSpec{SettingKey::SuggestMail, "Web", "SuggestMail", "ideas@tallymarker.org", true},
    SettingSpec{SettingKey::Mail, "Web", "Mail", "hello@tallymarker.org", true},
    SettingSpec{SettingKey::Maker, "Web", "Maker", "The Tallymarker developers", true},
};
inline constexpr std::size_t kSettingCount = kSettingTable.size();

// The table is indexed by key.
constexpr bool TableInKeyOrder() {
  for (std::size_t i = 0; i < kSettingTable.size(); ++i) {
    if (static_cast<std::size_t>(kSettingTable[i].key) != i) return false;
  }
  return true;
}
static_assert(TableInKeyOrder(), "kSettingTable lists the keys in the order of SettingKey");

constexpr const SettingSpec& EntryOf(SettingKey key) {
  return kSettingTable[static_cast<std::size_t>(key)];
}
// "Section/key", the address QSettings uses.
QString SettingPath(SettingKey key);
// The value PasswordStorage has while the password is in the keyring.
inline constexpr char kPasswordInKeyring[] = "keyring";

// The in-memory copy of every setting. Each writer writes only what it owns, so two instances that
// change different settings keep both changes.
class AppSettings {
 public:
  // Every value at its default.
  AppSettings();

  // Reads every key with its default.
  void Load(QSettings& store);
  const QString& Value(SettingKey key) const;
  void SetValue(SettingKey key, const QString& text);

  // At exit and at session end: writes the values that differ from what was read or last written.
  // The password is never written. False when the store could not be written (QSettings keeps the
  // first error it met, so a store that failed once goes on reporting it).
  bool WriteChanged(QSettings& store);
  // The same for `keys` alone.
  bool WriteChanged(QSettings& store, std::span<const SettingKey> keys);
  // The options window's OK and Default: writes State, Proxy, Remoteport and Username whether
  // changed or not. False when the store could not be written.
  bool WriteOptions(QSettings& store);
  // One value, changed or not, at once. False when the store could not be written.
  bool WriteValue(QSettings& store, SettingKey key);
  // Why the last write failed, for the terminal; empty after a write that worked.
  const QString& WriteError() const { return writeError_; }
  // How long a write waits for the store's lock file before it gives up.
  void SetLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }

 private:
  bool LockFree(const QSettings& store);
  bool Sync(QSettings& store, std::span<const SettingKey> written);

  std::array<QString, kSettingCount> values_;
  // What the store holds as far as this copy knows.
  std::array<QString, kSettingCount> stored_;
  QString writeError_;
  int lockWaitMs_ = 2000;
};

// Waits at most `waitMs` for the lock file QSettings takes to write `store`, which QSettings itself
// waits for without end (a folder in its place never goes; another host's lock only when it is
// old). False, with why in `why`, while someone else holds it: then nothing may be handed to the
// store, which would write it later (even from its destructor) and wait there.
bool WaitForStoreLock(const QSettings& store, int waitMs = 2000, QString* why = nullptr);

// Points QSettings(kOrganisationName, kApplicationName) at the user's config folder when its name is
// no UTF-8, which QSettings, reading the folder's name into a QString, would miss; nothing
// otherwise. Before that store is made.
void PlaceUserSettings();
// The user's settings file, as QSettings(kOrganisationName, kApplicationName) names it after
// PlaceUserSettings.
QString UserSettingsPath();
// Why the settings file at `path` cannot be used, for the user, or an empty text: something there
// that is not a regular file (a FIFO would hold the start in its read for ever). Never blocks.
// `path` as Qt takes it (PathForQt).
QString UnusableSettingsFile(const QString& path);

// The leading number of a text after any spaces: sign, digits, "." and digits, exponent; "." whatever
// the locale; 0 when there is none. Too large a number gives an infinity, too small a one 0.
double LeadingNumber(QStringView text);
// A panel switch: on when the leading number, rounded down, is not 0.
bool SwitchOn(QStringView text);
// What is written for a switch: "1" or "0".
QString SwitchText(bool on);

// The answer format the settings hold; an unknown notation is automatic, digits outside 1..15
// are 15.
engine::NumberFormat StoredNumberFormat(const AppSettings& settings);
void StoreNumberFormat(AppSettings& settings, const engine::NumberFormat& format);
// The digit groups the settings hold; an unknown value is off.
ui::AnswerGrouping StoredGrouping(const AppSettings& settings);
void StoreGrouping(AppSettings& settings, const ui::AnswerGrouping& grouping);

// Twips from "x" or "y"; nullopt for exactly "None" (centre). Kept within +-kFarthestPosition so
// that converting to pixels cannot overflow; so far out, the window meets no screen.
inline constexpr double kFarthestPosition = 1e8;
std::optional<double> StoredPosition(QStringView text);
// The left (top) edge that centres a window: the difference rounded half to even, then halved
// toward zero.
int CentredPosition(double screenTwips, double windowTwips);
// The text written for a position: the shortest text of the value as a float, "." separator.
QString FormatPosition(double twips);
// Whether the stored place still shows the window: false when it meets no screen (a monitor that
// has been unplugged), and the window is then centred.
bool PositionMeetsAScreen(QRect windowPixels, const QList<QRect>& screensPixels);

// The port to hand to the network code: the leading number rounded half to even; nullopt outside
// 0..65535 (the text is still stored as typed).
std::optional<quint16> ProxyPort(QStringView remoteport);

}  // namespace shell
