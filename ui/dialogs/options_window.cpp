// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/options_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "toolkit/caption_fit.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/mnemonics.h"
#include "toolkit/spaces.h"
#include "toolkit/twips.h"
#include "ui/main/comma_form.h"
#include "ui/main/main_window.h"

namespace shell {

namespace {

// The five "Option" values in the order the window keeps them for Cancel.
constexpr std::array kOptionKeys = {SettingKey::State, SettingKey::Proxy, SettingKey::Remoteport,
                                    SettingKey::Username, SettingKey::Password};

// Client area and controls, in twips.
constexpr int WindowWidth = 4560;
// The buttons' row ends at 2835; the session and speech switches sit below it, so the proxy
// controls keep their places.
constexpr int WindowHeight = 7455;
// The button row ends at 2460 + 375 = 2835, and this row starts 120 twips below it. The switches
// from here to the typing aids follow at steps of 300, so moving one row means moving the
// constants after it and WindowHeight too.
constexpr int KeepSessionTop = 2955;
constexpr int SpeakAnswersTop = 3255;
// The typing aids, two to a row under the speech switch.
constexpr int TypingAidTop = 3555;
// Column pitch, not box width. The columns start at 240 and 2400 and each box is 120 narrower than
// the pitch, so the right one ends at 2400 + 2040 = 4440, 120 twips inside WindowWidth.
constexpr int TypingAidWidth = 2160;

// Holds untranslated source texts, because a constexpr table is built before a translator can be
// installed. The constructor translates caption and toolTip at run time, and its context string
// must match the one in QT_TRANSLATE_NOOP or the lookup finds nothing. `name` becomes the
// control's name and is not translated.
struct TypingAidBox {
  const char* name;
  const char* caption;
  const char* toolTip;
};
// In the order of ui::TypingAid.
constexpr std::array<TypingAidBox, ui::TypingAidCount> kTypingAidBoxes = {{
    {"chkInputColours", QT_TRANSLATE_NOOP("OptionsWindow", "Colour the input"),
     QT_TRANSLATE_NOOP("OptionsWindow",
                       "Numbers, operators, functions, variables and constants each in a colour")},
    {"chkMatchBrackets", QT_TRANSLATE_NOOP("OptionsWindow", "Match brackets"),
     QT_TRANSLATE_NOOP("OptionsWindow", "Marks the bracket beside the cursor and its partner")},
    {"chkCompletion", QT_TRANSLATE_NOOP("OptionsWindow", "Complete names"),
     QT_TRANSLATE_NOOP("OptionsWindow", "Offers matching names after two letters; Ctrl+Space at once")},
    {"chkAnswerPreview", QT_TRANSLATE_NOOP("OptionsWindow", "Answer before Enter"),
     QT_TRANSLATE_NOOP("OptionsWindow", "Shows the answer of the line as it stands, changing nothing")},
}};
// The answer's format, below the typing aids.
constexpr int NotationTop = 4215;
// Rows with a list or spin box are 360 apart: RowHeight 315 plus a gap of 45.
constexpr int DigitsTop = 4575;
constexpr int DecimalGroupsTop = 4935;
constexpr int BaseGroupsTop = 5295;
constexpr int ZeroThresholdTop = 5655;
constexpr int ProgrammerLineTop = 6015;
constexpr int DecimalCommaTop = 6315;
// The language, with its note below it.
constexpr int LanguageTop = 6675;
// The last row: its label is 255 high and ends at 7290, which leaves 165 twips to WindowHeight.
constexpr int LanguageNoteTop = 7035;
// The right-hand column of the format rows: 2760 + 1680 = 4440, the same right edge as the second
// column of typing aids. Labels in front of it end at 240 + 2400 = 2640.
constexpr int FormatFieldLeft = 2760;
constexpr int FormatFieldWidth = 1680;
// Measured inside the proxy frame, not the window: 1320 + 2820 = 4140 in a frame 4320 wide. The
// label in front starts at 180 and ends at 1260.
constexpr int FieldLeft = 1320;
constexpr int FieldWidth = 2820;
constexpr int RowHeight = 315;
constexpr int ButtonTop = 2460;
constexpr int ButtonWidth = 1335;
constexpr int ButtonHeight = 375;

// Adds one label and text field as children of the frame, so `top` counts from the frame's upper
// edge. The field is named after its caption without the last character ("Proxy:" gives "Proxy"),
// so a caption, translated or not, has to end in exactly one punctuation mark.
QLineEdit* AddField(QGroupBox* frame, int top, const QString& labelName, const QString& caption,
                    const QString& fieldName) {
  auto* label = new QLabel(caption, frame);
  toolkit::SetControlName(label, labelName, caption);
  toolkit::PlaceTwips(label, 180, top, FieldLeft - 240, RowHeight);
  auto* field = new QLineEdit(frame);
  toolkit::SetControlName(field, fieldName, caption.chopped(1));
  toolkit::PlaceTwips(field, FieldLeft, top, FieldWidth, RowHeight);
  label->setBuddy(field);
  return field;
}

// A label and its list of choices on one row of the format's part.
QComboBox* AddChoice(QWidget* window, int top, const QString& labelName, const QString& caption,
                     const QString& name, const QStringList& choices) {
  // The caption must end in one punctuation mark here too, since chopped(1) cuts the last
  // character whatever it is. The label's name matters beyond display: the constructor looks
  // lblLanguage up again by it.
  auto* label = new QLabel(caption, window);
  const QString plain = toolkit::PlainCaption(caption).chopped(1);
  toolkit::SetControlName(label, labelName, plain);
  toolkit::PlaceTwips(label, 240, top, FormatFieldLeft - 360, RowHeight);
  auto* choice = new QComboBox(window);
  toolkit::SetControlName(choice, name, plain);
  // Filling an empty list selects entry 0 and emits currentIndexChanged. That reaches nobody,
  // because the constructor connects the lists after they are filled.
  choice->addItems(choices);
  toolkit::PlaceTwips(choice, FormatFieldLeft, top, FormatFieldWidth, RowHeight);
  label->setBuddy(choice);
  return choice;
}

// Fitted to the room the layout gives it, then narrowed to its caption: only the box and its
// caption take a click.
void NarrowToCaption(QCheckBox* box) {
  // Call this after PlaceTwips, as the width set there is the upper limit. A box given 272 pixels
  // whose size hint is 130 shrinks to 130; one whose hint is 300 stays at 272.
  toolkit::FitCaption(box);
  box->resize(std::min(box->sizeHint().width(), box->width()), box->height());
}

QPushButton* AddButton(QWidget* window, int left, const QString& name, const QString& caption) {
  return toolkit::CaptionButton(window, name, caption, {}, left, ButtonTop, ButtonWidth, ButtonHeight);
}

}  // namespace

// Tests whether there is a number, not its value, so port 0 is accepted.
bool IsProxyPort(const QString& text) {
  return ProxyPort(text).has_value();
}

// Builds the controls, then connects them, then sets the tab order; the values come later, from
// Open. Making the connections after the initial ranges and items are set keeps construction from
// changing the owner or the settings. Both are held by reference and must outlive the window,
// which is also a Qt child of the owner.
OptionsWindow::OptionsWindow(AppSettings& settings, ui::MainWindow& owner, bool passwordKnown, Apply apply)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings),
      owner_(owner),
      passwordKnown_(passwordKnown),
      apply_(std::move(apply)) {
  setObjectName(QStringLiteral("frmProxy"));
  setWindowTitle(tr("Option"));
  // Set before the window is shown, because Qt ignores a change of modality on a visible window
  // until it is hidden and shown again. It also makes a plain show() in Open modal without
  // blocking the caller.
  setWindowModality(Qt::ApplicationModal);
  setFont(toolkit::DefaultControlFont());
  setFixedSize(toolkit::TwipsRect(0, 0, WindowWidth, WindowHeight).size());

  chkProxy_ = new QCheckBox(tr("Use Proxy"), this);
  toolkit::SetControlName(chkProxy_, QStringLiteral("chkProxy"), chkProxy_->text());
  toolkit::PlaceTwips(chkProxy_, 240, 120, 2400, 300);
  NarrowToCaption(chkProxy_);

  // Beside "Use Proxy", where the window has room: it acts at once, and Cancel puts it back.
  chkDegrees_ = new QCheckBox(tr("Angles in degrees"), this);
  toolkit::SetControlName(chkDegrees_, QStringLiteral("chkDegrees"), chkDegrees_->text());
  chkDegrees_->setToolTip(
      tr("sin, cos, tan, cot, sec, csc and their inverses take and give degrees, not radians"));
  toolkit::PlaceTwips(chkDegrees_, 2760, 120, 1680, 300);
  NarrowToCaption(chkDegrees_);

  // The four fields and their labels are children of this group, so UseProxyToggled can enable or
  // disable them all through the group alone.
  frameproxy_ = new QGroupBox(tr("Proxy Options"), this);
  toolkit::SetControlName(frameproxy_, QStringLiteral("frameproxy"), frameproxy_->title());
  toolkit::PlaceTwips(frameproxy_, 120, 480, 4320, 1860);
  txtProxy_ =
      AddField(frameproxy_, 330, QStringLiteral("lblProxy"), tr("Proxy:"), QStringLiteral("txtProxy"));
  txtPort_ = AddField(frameproxy_, 690, QStringLiteral("lblPort"), tr("Port:"), QStringLiteral("txtPort"));
  // Stands only until Open, which overwrites it with the stored Remoteport.
  txtPort_->setText(QStringLiteral("80"));
  txtUserName_ = AddField(frameproxy_, 1050, QStringLiteral("lblUserName"), tr("UserName:"),
                          QStringLiteral("txtUserName"));
  txtPassword_ = AddField(frameproxy_, 1410, QStringLiteral("lblPassword"), tr("Password:"),
                          QStringLiteral("txtPassword"));
  txtPassword_->setEchoMode(QLineEdit::Password);
  // Each character shows as "*", whatever the style's own mask character.
  txtPassword_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

  cmdDefault_ = AddButton(this, 120, QStringLiteral("cmdDefault"), tr("Default"));
  cmdOK_ = AddButton(this, 1620, QStringLiteral("cmdOK"), tr("OK"));
  cmdCancel_ = AddButton(this, 3105, QStringLiteral("cmdCancel"), tr("Cancel"));
  // Enter in one of the text fields presses OK, and so goes through the port check like a click.
  cmdOK_->setDefault(true);

  chkKeepSession_ = new QCheckBox(tr("Keep the session between starts"), this);
  toolkit::SetControlName(chkKeepSession_, QStringLiteral("chkKeepSession"), chkKeepSession_->text());
  toolkit::PlaceTwips(chkKeepSession_, 240, KeepSessionTop, 4080, 300);
  NarrowToCaption(chkKeepSession_);

  // Below the session switch; it acts at once, and Cancel puts it back.
  chkSpeakAnswers_ = new QCheckBox(tr("Speak answers"), this);
  toolkit::SetControlName(chkSpeakAnswers_, QStringLiteral("chkSpeakAnswers"), chkSpeakAnswers_->text());
  chkSpeakAnswers_->setToolTip(
      tr("A screen reader reads each answer, or what went wrong, after Enter (Ctrl+R reads it again)"));
  toolkit::PlaceTwips(chkSpeakAnswers_, 240, SpeakAnswersTop, 4080, 300);
  NarrowToCaption(chkSpeakAnswers_);

  // Lays the boxes out row by row: i % 2 picks the column and i / 2 the row. For i = 3 that is
  // left 240 + 2160 = 2400 and top 3555 + 300 = 3855.
  for (std::size_t i = 0; i < kTypingAidBoxes.size(); ++i) {
    const TypingAidBox& box = kTypingAidBoxes[i];
    const QString caption = QCoreApplication::translate("OptionsWindow", box.caption);
    auto* check = new QCheckBox(caption, this);
    toolkit::SetControlName(check, QLatin1String(box.name), caption);
    check->setToolTip(QCoreApplication::translate("OptionsWindow", box.toolTip));
    toolkit::PlaceTwips(check, 240 + static_cast<int>(i % 2) * TypingAidWidth,
                        TypingAidTop + static_cast<int>(i / 2) * 300, TypingAidWidth - 120, 300);
    NarrowToCaption(check);
    // Acts at once, as the angle unit does; Cancel puts it back.
    connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
      // The owner takes the whole set of switches, so the current set is read first and one entry
      // changed; the other aids keep their state. The index i ties the box, the table row and the
      // owner's switch together, so all three must keep the same order.
      ui::TypingAidSwitches aids = owner_.TypingAids();
      aids.on[i] = on;
      owner_.SetTypingAids(aids);
    });
    chkTypingAids_[i] = check;
  }
  // applyFormat casts the list's index straight to engine::Notation, and Open casts back. The
  // entries must therefore stand in the enumeration's order, and a new one needs its place in
  // both.
  cboNotation_ = AddChoice(this, NotationTop, QStringLiteral("lblNotation"), tr("&Notation:"),
                           QStringLiteral("cboNotation"),
                           {tr("Automatic"), tr("Fixed"), tr("Scientific"), tr("Engineering")});
  cboNotation_->setToolTip(
      tr("How decimal answers are written: automatic uses an exponent below 1E-4 and "
         "from 10 to the power of the digits shown on; fixed never; scientific "
         "always; engineering always, a multiple of three"));

  auto* lblDigits = new QLabel(tr("Significant &digits shown:"), this);
  toolkit::SetControlName(lblDigits, QStringLiteral("lblDigits"), tr("Significant digits shown"));
  toolkit::PlaceTwips(lblDigits, 240, DigitsTop, FormatFieldLeft - 360, RowHeight);
  spnDigits_ = new QSpinBox(this);
  toolkit::SetControlName(spnDigits_, QStringLiteral("spnDigits"), tr("Significant digits shown"));
  // A new spin box holds 0, so this range moves it to 1 and emits valueChanged; the connection is
  // made further down, so the owner's format is untouched. Later values outside the range are
  // clamped to it.
  spnDigits_->setRange(1, engine::kMaxShownDigits);
  spnDigits_->setToolTip(
      tr("Decimal answers show at most this many digits; the value kept for the next "
         "evaluation, the lists and Ctrl+Shift+C keep them all"));
  toolkit::PlaceTwips(spnDigits_, FormatFieldLeft, DigitsTop, FormatFieldWidth, RowHeight);
  lblDigits->setBuddy(spnDigits_);

  // As with the notation, the index of this list and of the next one is the enumeration value
  // handed to SetGrouping, so the order of the entries is fixed.
  cboDecimalGroups_ =
      AddChoice(this, DecimalGroupsTop, QStringLiteral("lblDecimalGroups"), tr("Decimal &groups:"),
                QStringLiteral("cboDecimalGroups"), {tr("Off"), tr("Space"), tr("Thin space"), tr("Locale")});
  cboDecimalGroups_->setToolTip(
      tr("Gaps between the thousands of a decimal answer in the display; what is "
         "copied, saved and inserted has none"));
  cboBaseGroups_ =
      AddChoice(this, BaseGroupsTop, QStringLiteral("lblBaseGroups"), tr("&Binary and hex groups:"),
                QStringLiteral("cboBaseGroups"), {tr("Off"), tr("Nibbles"), tr("Bytes")});
  cboBaseGroups_->setToolTip(
      tr("Gaps in the binary view after every 4 (nibbles) or 8 (bytes) digits, and in "
         "the hexadecimal view after every byte; what is copied, saved and inserted "
         "has none"));

  chkZeroThreshold_ = new QCheckBox(tr("Show results up to eps as 0"), this);
  toolkit::SetControlName(chkZeroThreshold_, QStringLiteral("chkZeroThreshold"),
                          tr("Show results up to eps as 0"));
  chkZeroThreshold_->setToolTip(
      tr("A result whose magnitude is at most eps (9.88131291682493E-14) is 0, from the next evaluation on"));
  toolkit::PlaceTwips(chkZeroThreshold_, 240, ZeroThresholdTop, 4080, 300);
  NarrowToCaption(chkZeroThreshold_);

  chkProgrammerLine_ = new QCheckBox(tr("Programmer's line in the B, O and H views"), this);
  toolkit::SetControlName(chkProgrammerLine_, QStringLiteral("chkProgrammerLine"),
                          tr("Programmer's line in the B, O and H views"));
  chkProgrammerLine_->setToolTip(
      tr("Under the display: the answer's 32 bits, each one a button that flips it, "
         "and the pattern read as a signed and as an unsigned number"));
  toolkit::PlaceTwips(chkProgrammerLine_, 240, ProgrammerLineTop, 4080, 300);
  NarrowToCaption(chkProgrammerLine_);
  connect(chkProgrammerLine_, &QCheckBox::toggled, this, [this](bool on) { owner_.SetProgrammerLine(on); });

  chkDecimalComma_ = new QCheckBox(tr("Decimal comma"), this);
  toolkit::SetControlName(chkDecimalComma_, QStringLiteral("chkDecimalComma"), chkDecimalComma_->text());
  chkDecimalComma_->setToolTip(
      tr("Type and show \",\" as the decimal point and \";\" between arguments and list items, as "
         "in hyp(1,5; 2); saved lists and the session keep \".\" and \",\""));
  toolkit::PlaceTwips(chkDecimalComma_, 240, DecimalCommaTop, 4080, 300);
  NarrowToCaption(chkDecimalComma_);
  // Asked once, when the window is built. A disabled box still shows the owner's state in Open,
  // and StoreAndApply reads isEnabled() to decide whether to write the setting.
  chkDecimalComma_->setEnabled(ui::DecimalCommaOffered());
  connect(chkDecimalComma_, &QCheckBox::toggled, this, [this](bool on) { owner_.SetDecimalComma(on); });

  // The languages by their own names, which no catalogue translates.
  cboLanguage_ = AddChoice(this, LanguageTop, QStringLiteral("lblLanguage"), tr("Language:"),
                           QStringLiteral("cboLanguage"), {tr("System")});
  // Reached by Tab alone: every letter of its caption belongs to a control above it, which would
  // be left without one.
  findChild<QLabel*>(QStringLiteral("lblLanguage"))->setBuddy(nullptr);
  // The second part of each pair is stored as item data; it is what StoreAndApply writes and Open
  // searches for. A display name can change freely, but a changed value would no longer match
  // settings already stored. fromUtf8 relies on the narrow literals being compiled as UTF-8.
  for (const auto& [name, value] :
       {std::pair{"English", "en"}, std::pair{"Deutsch", "de"}, std::pair{"\u65E5\u672C\u8A9E", "ja"},
        std::pair{"\u7B80\u4F53\u4E2D\u6587", "zh_CN"}})
    cboLanguage_->addItem(QString::fromUtf8(name), QString::fromLatin1(value));
  // AddChoice gave this entry a text but no data. With a string as its data, findData and
  // currentData handle it like the other languages.
  cboLanguage_->setItemData(0, QString());
  cboLanguage_->setToolTip(tr("The language of the texts; System follows the desktop's"));
  auto* lblLanguageNote = new QLabel(tr("A new language applies at the next start."), this);
  toolkit::SetControlName(lblLanguageNote, QStringLiteral("lblLanguageNote"), lblLanguageNote->text());
  toolkit::PlaceTwips(lblLanguageNote, 240, LanguageNoteTop, 4080, 255);

  // Notation and digits go to the owner as one pair, whichever of the two changed. Choosing
  // "Scientific" (index 2) with 6 digits shown sends notation 2 with 6.
  const auto applyFormat = [this] {
    owner_.SetNumberFormat(
        {static_cast<engine::Notation>(cboNotation_->currentIndex()), spnDigits_->value()});
  };
  connect(cboNotation_, &QComboBox::currentIndexChanged, this, applyFormat);
  connect(spnDigits_, &QSpinBox::valueChanged, this, applyFormat);
  const auto applyGrouping = [this] {
    owner_.SetGrouping({static_cast<ui::DecimalGrouping>(cboDecimalGroups_->currentIndex()),
                        static_cast<ui::BaseGrouping>(cboBaseGroups_->currentIndex())});
  };
  connect(cboDecimalGroups_, &QComboBox::currentIndexChanged, this, applyGrouping);
  connect(cboBaseGroups_, &QComboBox::currentIndexChanged, this, applyGrouping);
  connect(chkZeroThreshold_, &QCheckBox::toggled, this, [this](bool on) { owner_.SetZeroThreshold(on); });

  connect(chkProxy_, &QCheckBox::toggled, this, &OptionsWindow::UseProxyToggled);
  // The angle unit, like the speech switch, goes straight to the owner. StoreAndApply does not
  // handle either of them, so OK has nothing more to do for them.
  connect(chkDegrees_, &QCheckBox::toggled, this, [this](bool checked) { owner_.SetDegrees(checked); });
  connect(chkSpeakAnswers_, &QCheckBox::toggled, this, [this](bool speak) { owner_.SetSpeakAnswers(speak); });
  // The setting is written before the signal, so a receiver that reads the settings finds the new
  // state. CancelClicked relies on this handler as well.
  connect(chkKeepSession_, &QCheckBox::toggled, this, [this](bool keep) {
    settings_.SetValue(SettingKey::KeepSession, SwitchText(keep));
    emit KeepSessionChanged(keep);
  });
  connect(cmdOK_, &QPushButton::clicked, this, &OptionsWindow::OkClicked);
  connect(cmdDefault_, &QPushButton::clicked, this, &OptionsWindow::DefaultClicked);
  connect(cmdCancel_, &QPushButton::clicked, this, &OptionsWindow::CancelClicked);
  // The settings first, then the buttons that confirm them, though the session switch lies below.
  setTabOrder(chkProxy_, chkDegrees_);
  setTabOrder(chkDegrees_, txtProxy_);
  setTabOrder(txtProxy_, txtPort_);
  setTabOrder(txtPort_, txtUserName_);
  setTabOrder(txtUserName_, txtPassword_);
  setTabOrder(txtPassword_, chkKeepSession_);
  setTabOrder(chkKeepSession_, chkSpeakAnswers_);
  QWidget* previous = chkSpeakAnswers_;
  // Each call puts `next` directly after `previous`, so the chain must be built from front to
  // back. A new control needs an entry here, or it keeps the place its creation gave it. Tab
  // passes over disabled controls, such as the proxy fields while the proxy is off.
  for (QWidget* next : std::initializer_list<QWidget*>{
           chkTypingAids_[0], chkTypingAids_[1], chkTypingAids_[2], chkTypingAids_[3], cboNotation_,
           spnDigits_, cboDecimalGroups_, cboBaseGroups_, chkZeroThreshold_, chkProgrammerLine_,
           chkDecimalComma_, cboLanguage_, cmdDefault_}) {
    setTabOrder(previous, next);
    previous = next;
  }
  setTabOrder(cmdDefault_, cmdOK_);
  setTabOrder(cmdOK_, cmdCancel_);
  // These two work on the finished window, so create new controls above this point.
  toolkit::FitCaptions(this);
  toolkit::GiveMnemonics(this);
}

OptionsWindow::~OptionsWindow() = default;

// Records the present state for Cancel and shows it in the controls. Signals are blocked while the
// switches and format controls are set; otherwise merely opening the window would send changes to
// the owner and the settings.
void OptionsWindow::Open() {
  txtProxy_->setText(settings_.Value(SettingKey::Proxy));
  txtPort_->setText(settings_.Value(SettingKey::Remoteport));
  txtUserName_->setText(settings_.Value(SettingKey::Username));
  // setText also clears the field's modified flag. From here on isModified() means the user has
  // edited the password, which PasswordLoaded and StoreAndApply both depend on.
  txtPassword_->setText(settings_.Value(SettingKey::Password));
  // Must come before SetUseProxy below, which writes State. The raw texts are kept, in the order
  // of kOptionKeys.
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) opened_[i] = settings_.Value(kOptionKeys[i]);
  openedKeepSession_ = settings_.Value(SettingKey::KeepSession);
  {
    // Without the blocker a changed box would write KeepSession and emit KeepSessionChanged
    // although nobody had switched anything.
    const QSignalBlocker opening(chkKeepSession_);
    chkKeepSession_->setChecked(SwitchOn(openedKeepSession_));
  }
  // Any text other than "0" counts as on, an empty one included, and is written back at once as
  // "1". Cancel still restores the text recorded above.
  SetUseProxy(settings_.Value(SettingKey::State) != u"0");
  openedDegrees_ = owner_.Degrees();
  {
    const QSignalBlocker quiet(chkDegrees_);
    chkDegrees_->setChecked(openedDegrees_);
  }
  openedTypingAids_ = owner_.TypingAids();
  for (std::size_t i = 0; i < chkTypingAids_.size(); ++i) {
    const QSignalBlocker quiet(chkTypingAids_[i]);
    chkTypingAids_[i]->setChecked(openedTypingAids_.on[i]);
  }
  openedFormat_ = owner_.NumberFormat();
  openedZeroThreshold_ = owner_.ZeroThreshold();
  openedGrouping_ = owner_.Grouping();
  openedProgrammerLine_ = owner_.ProgrammerLineOn();
  {
    const QSignalBlocker quietLine(chkProgrammerLine_);
    chkProgrammerLine_->setChecked(openedProgrammerLine_);
  }
  {
    // All five are quiet together because their handlers send pairs. With signals live, setting
    // the notation first would send the new notation with the spin box's old digits, and likewise
    // for the two groupings.
    const QSignalBlocker quietNotation(cboNotation_), quietDigits(spnDigits_), quietZero(chkZeroThreshold_),
        quietDecimal(cboDecimalGroups_), quietBases(cboBaseGroups_);
    cboDecimalGroups_->setCurrentIndex(static_cast<int>(openedGrouping_.decimal));
    cboBaseGroups_->setCurrentIndex(static_cast<int>(openedGrouping_.bases));
    cboNotation_->setCurrentIndex(static_cast<int>(openedFormat_.notation));
    spnDigits_->setValue(openedFormat_.digits);
    chkZeroThreshold_->setChecked(openedZeroThreshold_);
  }
  openedSpeakAnswers_ = owner_.SpeakAnswers();
  {
    const QSignalBlocker quiet(chkSpeakAnswers_);
    chkSpeakAnswers_->setChecked(openedSpeakAnswers_);
  }
  openedDecimalComma_ = owner_.DecimalComma();
  {
    const QSignalBlocker quiet(chkDecimalComma_);
    chkDecimalComma_->setChecked(openedDecimalComma_);
  }
  // A value the setting cannot take shows as System, as it acts.
  cboLanguage_->setCurrentIndex(std::max(0, cboLanguage_->findData(settings_.Value(SettingKey::Language))));

  // Centres on the owner's outer frame but subtracts half of this window's inner size, without its
  // title bar. With the owner's centre at (500, 400) and a window of 304 by 497 pixels, the corner
  // goes to (348, 152).
  const QRect ownerFrame = owner_.frameGeometry();
  move(ownerFrame.center() - QPoint(width() / 2, height() / 2));
  show();
  raise();
  activateWindow();
}

void OptionsWindow::PasswordLoaded(const QString& password) {
  // The stored password is dropped if the user has already edited the field. passwordKnown_ may
  // then stay false, since StoreAndApply accepts an edited field as well.
  if (txtPassword_->isModified()) return;
  txtPassword_->setText(password);
  // Index 4 is Password in kOptionKeys. Updating it makes Cancel write back the password that has
  // just arrived, not the text read on opening.
  opened_[4] = password;
  passwordKnown_ = true;
}

void OptionsWindow::SetUseProxy(bool checked) {
  // Applied once, whether or not the box changes.
  const QSignalBlocker quiet(chkProxy_);
  // setChecked emits toggled only when the state changes. A new box is unchecked, so opening with
  // State "0" would emit nothing and leave the frame enabled; the direct call below covers that
  // case.
  chkProxy_->setChecked(checked);
  UseProxyToggled(checked);
}

void OptionsWindow::UseProxyToggled(bool checked) {
  // State is stored here on every switch, which is why StoreAndApply does not write it.
  settings_.SetValue(SettingKey::State, checked ? QStringLiteral("1") : QStringLiteral("0"));
  frameproxy_->setEnabled(checked);
}

bool OptionsWindow::PortAccepted() {
  // The port is checked even while the proxy is off, so an unusable text also holds back OK and
  // Default then.
  if (IsProxyPort(txtPort_->text())) return true;
  toolkit::ShowNotice(this, tr("The port must be a number from 0 to 65535!"), toolkit::InformationTitle());
  // A disabled field cannot take the focus, so with the proxy off only the notice appears.
  if (frameproxy_->isEnabled()) {
    txtPort_->setFocus();
    txtPort_->selectAll();
  }
  return false;
}

void OptionsWindow::StoreAndApply() {
  // All values are written before apply_ runs at the end, so the callback can read the new ones
  // from the settings.
  settings_.SetValue(SettingKey::Proxy, toolkit::TrimSpaces(txtProxy_->text()));
  settings_.SetValue(SettingKey::Remoteport, toolkit::TrimSpaces(txtPort_->text()));
  settings_.SetValue(SettingKey::Username, toolkit::TrimSpaces(txtUserName_->text()));
  // Spaces belong to a password: it is kept exactly as typed.
  const bool withPassword = passwordKnown_ || txtPassword_->isModified();
  // If the password is unknown and the field unedited, its text says nothing about the stored
  // password. The setting is then left alone, and the callback learns this through its argument.
  if (withPassword) settings_.SetValue(SettingKey::Password, txtPassword_->text());
  settings_.SetValue(SettingKey::Language, cboLanguage_->currentData().toString());
  // Where it is not offered, the stored choice waits for a locale that has a decimal comma.
  if (chkDecimalComma_->isEnabled())
    settings_.SetValue(SettingKey::DecimalComma, SwitchText(chkDecimalComma_->isChecked()));
  // Calling an empty std::function throws, so a window made without a callback just stores.
  if (apply_) apply_(withPassword);
}

void OptionsWindow::OkClicked() {
  // Returning before accept() keeps the window open, with the fields as typed, for a correction.
  if (!PortAccepted()) return;
  StoreAndApply();
  accept();
}

void OptionsWindow::DefaultClicked() {
  // Checked first, so a refused port leaves the window as it was.
  if (!PortAccepted()) return;
  // Comes before StoreAndApply so that the callback already finds State "0". The four fields are
  // stored all the same, so the proxy's details remain for the next time it is switched on.
  SetUseProxy(false);
  StoreAndApply();
  accept();
}

// The close box and Escape close without putting anything back; only Cancel restores.
void OptionsWindow::CancelClicked() {
  // Writes the recorded texts straight to the settings. The controls keep what they show, because
  // the next Open fills them again. The language needs no restoring: it is written only by
  // StoreAndApply.
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) settings_.SetValue(kOptionKeys[i], opened_[i]);
  owner_.SetDegrees(openedDegrees_);
  owner_.SetTypingAids(openedTypingAids_);
  owner_.SetNumberFormat(openedFormat_);
  owner_.SetZeroThreshold(openedZeroThreshold_);
  owner_.SetGrouping(openedGrouping_);
  owner_.SetProgrammerLine(openedProgrammerLine_);
  owner_.SetSpeakAnswers(openedSpeakAnswers_);
  owner_.SetDecimalComma(openedDecimalComma_);
  // Signals stay live on purpose: if the box differs from its opening state, its handler emits
  // KeepSessionChanged and listeners follow. If it does not differ, nothing is emitted.
  chkKeepSession_->setChecked(SwitchOn(openedKeepSession_));
  // Follows the line above because the handler there writes the text SwitchText makes; this puts
  // back the exact text found on opening.
  settings_.SetValue(SettingKey::KeepSession, openedKeepSession_);
  QDialog::reject();
}

}  // namespace shell
