// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/result_display.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "engine/base_view.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/spaces.h"
#include "toolkit/text.h"
#include "toolkit/twips.h"
#include "ui/main/colours.h"
#include "ui/main/comma_form.h"
#include "ui/main/quick_reference.h"
#include "ui/main/shortcuts.h"

namespace ui {

namespace {

// Runs the answer panel: the base buttons, the negative format box, the picture buttons and the
// box that paints the answer. A caller first records success or failure with SetFailed, then gives
// the text to ShowResultInBase or SetText; these keep the unformatted text in full_, set the digit
// groups and end in ShowText. A changed text triggers UpdateLook, which reads failed_, so
// SetFailed has to come first. Changes to the number format or decimal comma are rendered again
// from full_. User actions leave the panel as signals.
struct BaseButtonSpec {
  engine::BaseView base;
  const char* caption;
  const char* toolTip;
  Command key;
  int left;
  int top;
};

// OptBaseNum_0 to _3, each at the index of its view.
constexpr BaseButtonSpec kBaseButtons[4] = {
    {engine::BaseView::Binary, "B", QT_TRANSLATE_NOOP("ui::ResultDisplay", "Binary"), Command::Binary, 0, 10},
    {engine::BaseView::Decimal, "D", QT_TRANSLATE_NOOP("ui::ResultDisplay", "Decimal"), Command::Decimal, 0,
     250},
    {engine::BaseView::Octal, "O", QT_TRANSLATE_NOOP("ui::ResultDisplay", "Octal"), Command::Octal, 220, 10},
    {engine::BaseView::Hexadecimal, "H", QT_TRANSLATE_NOOP("ui::ResultDisplay", "HEXadecimal"),
     Command::Hexadecimal, 220, 250},
};

// Checked while compiling, because the button ids are indexes into this table and are cast
// straight back to engine::BaseView.
constexpr bool BasesInOrder() {
  for (std::size_t i = 0; i < std::size(kBaseButtons); ++i) {
    if (static_cast<std::size_t>(kBaseButtons[i].base) != i) return false;
  }
  return true;
}
static_assert(BasesInOrder(), "kBaseButtons lists the bases in the order of engine::BaseView");

std::size_t IndexOf(engine::BaseView base) {
  return static_cast<std::size_t>(base);
}

// The display's width in the window's own width, in twips.
constexpr int kOwnWidth = 4740;
// Where the degrees indicator and the copy picture stand, and the least gap before a control.
constexpr int kDegreesLeft = 2700;
// The degrees caption starts at 2700 and may reach 3240 - 60 = 3180, so it has 480 twips of room.
constexpr int kCopyLeft = 3240;
constexpr int kGap = 60;

// The answer box, `extraPixels` wider than in the own width.
QRect AnswerBoxPlace(int extraPixels) {
  // Only the right edge moves with the extra pixels; the left edge stays beside the base buttons.
  return toolkit::TwipsRect(480, 240, 4095, 250).adjusted(0, 0, extraPixels, 0);
}

// A caption sized to its text at (left, top), but never past `roomRight` (twips), where the next
// control begins: a longer translation is fitted to the room it has.
void SizeToCaption(QLabel* label, int left, int top, int roomRight) {
  label->adjustSize();
  label->move(toolkit::TwipsRect(left, top, 0, 0).topLeft());
  // The label has been moved already, so x() is its final left edge and the difference is the room
  // left up to roomRight.
  label->resize(std::min(label->width(), toolkit::TwipsToPixels(roomRight) - label->x()), label->height());
}

// Text in a colour of its own on the black panel; a disabled text is dimmed.
void SetLabelColour(QWidget* label, const QColor& colour) {
  // darker(250) divides the colour's brightness by 2.5, which gives the disabled shade.
  toolkit::SetColour(label, QPalette::WindowText, colour, colour.darker(250));
}

}  // namespace

void ResultBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class is not called, since QLineEdit would select the word under the pointer.
  event->accept();
  emit DoubleClicked();
}

void ResultBox::mouseMoveEvent(QMouseEvent* event) {
  // Sent before the base class handles the move, so the tool tip is already up to date then.
  emit MouseMoved();
  QLineEdit::mouseMoveEvent(event);
}

void ResultBox::SetMessage(bool message) {
  if (message_ == message) return;
  // The flag decides how Shown fits the text, so a change needs a repaint even if the text stays
  // the same.
  message_ = message;
  update();
}

QRect ResultBox::TextArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The line edit's own margin inside its contents, so the text stands where it always stood.
  constexpr int margin = 2;
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(margin, 0, -margin, 0);
}

void ResultBox::SetGroups(const GroupGap& groups) {
  if (groups_.size == groups.size && groups_.gap == groups.gap) return;
  groups_ = groups;
  update();
}

DisplayFit ResultBox::Shown() const {
  // The gaps are put in for painting only. text() stays without them, and so does what
  // InsertAnswer copies to the clipboard.
  return FitDisplayText(WithGaps(text(), groups_), font(),
                        toolkit::ClassicFont(toolkit::Face::SansSerif, MinimumAnswerPoints).pixelSize(),
                        TextArea().width(), message_ ? TextKind::Message : TextKind::Number);
}

void ResultBox::paintEvent(QPaintEvent*) {
  // This replaces QLineEdit's painting entirely, so the background has to be filled here, and no
  // cursor or selection is drawn.
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const DisplayFit fit = Shown();
  painter.setFont(fit.font);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(TextArea(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, fit.shown);
}

ResultDisplay::ResultDisplay(QWidget* parent)
    : QFrame(parent),
      bases_(new QButtonGroup(this)),
      result_(new ResultBox(this)),
      formatNegative_(new QCheckBox(this)),
      formatNegativeLabel_(new toolkit::ClickLabel(tr("Format Negative"), this)) {
  toolkit::SetControlName(this, QStringLiteral("LEDBox"), tr("Result display"));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, DisplayBackground);
  setPalette(black);
  // The panel never keeps the focus; clicks on it return it to the input area.
  setFocusPolicy(Qt::NoFocus);

  bases_->setExclusive(true);
  for (int i = 0; i < 4; ++i) {
    const BaseButtonSpec& entry = kBaseButtons[i];
    auto* button = new toolkit::ToggleButton(this);
    toolkit::PresentAs(button, toolkit::AccessibleAs::RadioButton);
    button->setText(QString::fromLatin1(entry.caption));
    toolkit::SetControlName(button, QStringLiteral("OptBaseNum_%1").arg(i), tr(entry.toolTip));
    button->setToolTip(WithShortcut(tr(entry.toolTip), entry.key));
    button->setCheckable(true);
    button->setFont(toolkit::DefaultControlFont());
    // The filter lets eventFilter take the arrow keys before the button handles them.
    button->installEventFilter(this);
    toolkit::PlaceTwips(button, entry.left, entry.top, 210, 225);
    bases_->addButton(button, i);
    baseButtons_[static_cast<std::size_t>(i)] = button;
  }
  // Checked before idToggled is connected, so building the panel does not emit BaseChosen.
  baseButtons_[IndexOf(engine::BaseView::Decimal)]->setChecked(true);
  // A new selection shows its view however it was made; a click on the button already selected
  // shows its view again, as the display may have been cleared since.
  SetBaseTabStop();
  connect(bases_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // One change of base toggles two buttons, the old one off and the new one on; only the second
    // is reported.
    if (!checked) return;
    SetBaseTabStop();
    emit BaseChosen(static_cast<engine::BaseView>(id));
  });
  // The press arrives before the check state changes, so this records whether the button was
  // already selected. With D selected, pressing D records true and the click emits BaseChosen;
  // pressing B records false, and the toggle reports it instead.
  connect(bases_, &QButtonGroup::idPressed, this,
          [this](int id) { pressedSelected_ = baseButtons_[static_cast<std::size_t>(id)]->isChecked(); });
  connect(bases_, &QButtonGroup::idClicked, this, [this](int id) {
    // The exchange resets the flag, so one press is reported at most once.
    if (std::exchange(pressedSelected_, false)) emit BaseChosen(static_cast<engine::BaseView>(id));
  });

  toolkit::SetControlName(result_, QStringLiteral("txtLEDResult"), tr("Last answer"));
  result_->setText(QStringLiteral("0"));
  result_->setFrame(false);
  result_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  result_->setReadOnly(true);
  result_->setFocusPolicy(Qt::NoFocus);
  result_->setCursor(Qt::ArrowCursor);
  result_->setContextMenuPolicy(Qt::NoContextMenu);
  // Without tracking, moves would arrive only while a mouse button is held, and the tool tip would
  // not be refreshed on hovering.
  result_->setMouseTracking(true);
  result_->setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, InitialResultPoints, true));
  toolkit::SetColour(result_, QPalette::Base, DisplayBackground);
  toolkit::SetColour(result_, QPalette::Text, ResultColour);
  result_->setGeometry(AnswerBoxPlace(0));
  // Connected after the first text is set, so the "0" keeps its initial font until UpdateLook
  // first runs.
  connect(result_, &QLineEdit::textChanged, this, &ResultDisplay::UpdateLook);
  connect(result_, &ResultBox::MouseMoved, this, &ResultDisplay::UpdateToolTip);
  connect(result_, &ResultBox::DoubleClicked, this, &ResultDisplay::AnswerDoubleClicked);

  toolkit::SetControlName(formatNegative_, QStringLiteral("chkFormatNeg"), formatNegativeLabel_->text());
  formatNegative_->setToolTip(WithShortcut(
      tr("Format the negative in Binary, Octal and HEXadecimal mode, in order to delete the minus"),
      Command::FormatNegative));
  // The keyboard reaches it; a click leaves the focus in the input area.
  formatNegative_->setFocusPolicy(Qt::TabFocus);
  // Off at first because the decimal view is selected; ShowResultInBase turns it on for the other
  // bases.
  formatNegative_->setEnabled(false);
  toolkit::PlaceTwips(formatNegative_, 480, 22, 195, 200);
  connect(formatNegative_, &QCheckBox::toggled, this, &ResultDisplay::FormatNegativeToggled);

  toolkit::SetControlName(formatNegativeLabel_, QStringLiteral("chkFormatNegLbl"),
                          formatNegativeLabel_->text());
  formatNegativeLabel_->setToolTip(formatNegative_->toolTip());
  // The caption is the box's label for assistive tools.
  formatNegativeLabel_->setBuddy(formatNegative_);
  formatNegativeLabel_->setFont(toolkit::DefaultControlFont());
  SetLabelColour(formatNegativeLabel_, FormatNegativeColour);
  formatNegativeLabel_->setEnabled(false);
  SizeToCaption(formatNegativeLabel_, 720, 30, kDegreesLeft - kGap);
  // Clicking the caption acts like clicking the box.
  connect(formatNegativeLabel_, &toolkit::ClickLabel::Clicked, this, [this] {
    // toggle() works on a disabled box too, so without this test the caption could change a
    // setting that is switched off.
    if (formatNegative_->isEnabled()) formatNegative_->toggle();
  });

  auto* lastAnswer = new QLabel(tr("Last Ans"), this);
  toolkit::SetControlName(lastAnswer, QStringLiteral("Label1"), lastAnswer->text());
  lastAnswer->setToolTip(tr("The last answer"));
  // It names the answer for assistive tools.
  lastAnswer->setBuddy(result_);
  lastAnswer->setFont(toolkit::DefaultControlFont());
  SetLabelColour(lastAnswer, LastAnswerColour);
  lastAnswer->setAlignment(Qt::AlignRight | Qt::AlignTop);
  SizeToCaption(lastAnswer, 3960, 15, kOwnWidth - kGap);
  // The left edge in the own width is remembered, so that resizeEvent can work from it each time.
  rightSide_.emplace_back(lastAnswer, lastAnswer->x());

  // Shown only while the trigonometric functions take and give degrees.
  degrees_ = new QLabel(tr("DEG"), this);
  toolkit::SetControlName(degrees_, QStringLiteral("lblDegrees"), tr("Angles in degrees"));
  degrees_->setToolTip(tr("Angles in degrees: sin, cos, tan, cot, sec, csc and their inverses"));
  degrees_->setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, 8, true));
  SetLabelColour(degrees_, FormatNegativeColour);
  SizeToCaption(degrees_, kDegreesLeft, 30, kCopyLeft - kGap);
  degrees_->hide();

  auto addImage = [this](const QString& name, const QString& picture, const QString& tip, int left, int top,
                         auto signal) {
    auto* image = new toolkit::ClickLabel(this);
    toolkit::PresentAs(image, toolkit::AccessibleAs::PictureButton);
    toolkit::SetControlName(image, name, tip);
    image->setToolTip(tip);
    image->setCursor(Qt::PointingHandCursor);
    image->setAlignment(Qt::AlignCenter);
    const QRect place = toolkit::TwipsRect(left, top, 240, 240);
    image->setGeometry(place);
    toolkit::ShowPicture(image, picture);
    // Read after setGeometry, as x() must be the final place in the own width.
    rightSide_.emplace_back(image, image->x());
    // The label's click is connected directly to the panel's signal, with no slot in between.
    connect(image, &toolkit::ClickLabel::Clicked, this, signal);
  };
  addImage(QStringLiteral("imgCopyToClipboard"), QStringLiteral("copy-result"),
           tr("Copy the result to Clipboard"), kCopyLeft, 0, &ResultDisplay::CopyClicked);
  addImage(QStringLiteral("imgPasteFromClipboard"), QStringLiteral("paste-input"), tr("Paste from Clipboard"),
           3600, 7, &ResultDisplay::PasteClicked);
}

void ResultDisplay::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // A panel narrower than its own width keeps the basic layout instead of getting a negative
  // shift. At 100 pixels wider, the answer box grows by 100 and the controls on the right move by
  // 100.
  const int extra = std::max(0, width() - toolkit::TwipsToPixels(kOwnWidth));
  result_->setGeometry(AnswerBoxPlace(extra));
  // Added to the remembered left edge, not to the current one, so repeated resizing does not add
  // up.
  for (const auto& [widget, left] : rightSide_) widget->move(left + extra, widget->y());
}

// Tab stops only at the selected button, as in a radio group; the arrow keys reach the others. It
// has to run again after each change of selection.
void ResultDisplay::SetBaseTabStop() {
  for (QToolButton* button : baseButtons_)
    button->setFocusPolicy(button->isChecked() ? Qt::TabFocus : Qt::NoFocus);
}

void ResultDisplay::StepBase(int step) {
  // Reading order on the panel: B and O above, D and H below.
  constexpr std::array order = {engine::BaseView::Binary, engine::BaseView::Octal, engine::BaseView::Decimal,
                                engine::BaseView::Hexadecimal};
  const auto at = std::find(order.begin(), order.end(), SelectedBase()) - order.begin();
  // Adding the size keeps the sum from going negative before the remainder is taken. From Binary,
  // a step of -1 gives (0 - 1 + 4) % 4 = 3, Hexadecimal; from there, +1 gives 8 % 4 = 0, Binary
  // again.
  const auto next =
      (at + step + static_cast<std::ptrdiff_t>(order.size())) % static_cast<std::ptrdiff_t>(order.size());
  QToolButton* button = baseButtons_[IndexOf(order[static_cast<std::size_t>(next)])];
  // A real click goes through the button group, so the other button is released and BaseChosen is
  // emitted as with the mouse.
  button->click();
  // The focus follows the selection, so the next arrow key arrives at the button that is now
  // selected.
  button->setFocus(Qt::TabFocusReason);
}

bool ResultDisplay::eventFilter(QObject* watched, QEvent* event) {
  const bool base = std::find(baseButtons_.begin(), baseButtons_.end(), watched) != baseButtons_.end();
  if (base && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        StepBase(-1);
        // Returning true ends the key here; otherwise the button's own arrow key handling would
        // run as well.
        return true;
      case Qt::Key_Right:
      case Qt::Key_Down:
        StepBase(1);
        return true;
      default:
        break;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void ResultDisplay::ShowResultInBase(engine::BaseView base, const QString& viewText) {
  // The negative format applies to the binary, octal and hexadecimal views, so the decimal view
  // switches it off.
  SetFormatNegativeEnabled(base != engine::BaseView::Decimal);
  // Kept before any formatting, so that a later change of format or comma starts from the engine's
  // text and is not applied on top of an earlier one.
  full_ = viewText;
  result_->SetGroups(failed_ ? GroupGap{} : GroupingFor(base, grouping_, {}, comma_));
  // An error message is shown as it came: without groups, number format or comma conversion.
  if (failed_) {
    ShowText(viewText);
  } else if (base != engine::BaseView::Decimal || format_.IsPlain()) {
    ShowText(ShownForm(viewText, comma_));
  } else {
    // The number format is applied to the engine's own text first, and the result is then turned
    // into the comma form.
    ShowText(
        ShownForm(QString::fromStdString(engine::FormatNumberText(viewText.toStdString(), format_)), comma_));
  }
}

void ResultDisplay::SetGrouping(const AnswerGrouping& grouping) {
  grouping_ = grouping;
  // The text itself does not change here; the box repaints with the new gaps.
  if (!failed_) result_->SetGroups(GroupingFor(SelectedBase(), grouping_, {}, comma_));
}

void ResultDisplay::SetDecimalComma(bool on) {
  if (on == comma_) return;
  comma_ = on;
  // A message has no comma form, so it stays; the new setting is used by the next answer shown.
  if (!failed_) ShowResultInBase(SelectedBase(), full_);
}

void ResultDisplay::SetNumberFormat(const engine::NumberFormat& format) {
  format_ = format;
  // The other views do not use the format, so it is only stored until a decimal answer is shown.
  if (SelectedBase() == engine::BaseView::Decimal) ShowResultInBase(engine::BaseView::Decimal, full_);
}

// Only records the state. The colour and font change when a text is set next, even if that text is
// the same.
void ResultDisplay::SetFailed(bool failed, const QString& errorText) {
  failed_ = failed;
  errorText_ = errorText;
}

void ResultDisplay::ShowDegrees(bool degrees) {
  degrees_->setVisible(degrees);
}

void ResultDisplay::ClickBase(engine::BaseView base) {
  // click() does nothing on a disabled button, so a base cannot be chosen this way while the
  // buttons are off.
  baseButtons_.at(IndexOf(base))->click();
}

void ResultDisplay::ClickFormatNegative() {
  formatNegative_->click();
}

engine::BaseView ResultDisplay::SelectedBase() const {
  for (const BaseButtonSpec& entry : kBaseButtons) {
    if (baseButtons_[IndexOf(entry.base)]->isChecked()) return entry.base;
  }
  return engine::BaseView::Decimal;
}

// For text to be shown exactly as given, without groups or conversion. It replaces full_ too, so a
// later change of format does not bring the previous answer back.
void ResultDisplay::SetText(const QString& text) {
  full_ = text;
  result_->SetGroups({});
  ShowText(text);
}

void ResultDisplay::ShowText(const QString& text) {
  if (result_->text() == text) {
    UpdateLook();  // the look follows the error state even when the text stays
    return;
  }
  // The change signal runs UpdateLook from inside this call, so failed_ must already belong to the
  // new text.
  result_->setText(text);
  result_->setCursorPosition(0);
}

QString ResultDisplay::Text() const {
  return result_->text();
}

void ResultDisplay::SetBaseButtonsEnabled(bool enabled) {
  // Disabling leaves the checked button checked, so SelectedBase still returns the user's choice.
  for (QToolButton* button : baseButtons_) button->setEnabled(enabled);
}

void ResultDisplay::SetFormatNegativeEnabled(bool enabled) {
  formatNegative_->setEnabled(enabled);
  formatNegativeLabel_->setEnabled(enabled);
}

bool ResultDisplay::FormatNegative() const {
  return formatNegative_->isChecked();
}

void ResultDisplay::RestoreNormalLook() {
  // failed_ stays as it is, so the next UpdateLook after a failure brings the error look back.
  ApplyLook(false);
}

void ResultDisplay::UpdateLook() {
  ApplyLook(failed_);
}

void ResultDisplay::ApplyLook(bool failed) {
  // Fitting, font and colour change together, so that a message is not fitted as a number, nor a
  // number as a message.
  result_->SetMessage(failed);
  result_->setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, failed ? ErrorPoints : ResultPoints, true));
  toolkit::SetColour(result_, QPalette::Text, failed ? ErrorColour : ResultColour);
}

void ResultDisplay::UpdateToolTip() {
  // Built at each mouse move from the current state, so changes of text or failure need not update
  // it.
  const QString tip = failed_ ? tr("Error occurred! - [%1]").arg(errorText_)
                              : tr("The last answer - [%1]").arg(toolkit::TrimSpaces(result_->text()));
  // The whole text, which the box itself may show shrunk or cut.
  result_->setToolTip(toolkit::WholeToolTip(tip));
}

}  // namespace ui
