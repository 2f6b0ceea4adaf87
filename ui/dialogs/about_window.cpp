// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "shell/settings.h"
#include "tallymarker/version.h"
#include "toolkit/caption_fit.h"
#include "toolkit/click_label.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/spaces.h"
#include "toolkit/twips.h"

namespace shell {

namespace {

// Client area and rows, in twips.
constexpr int WindowWidth = 6600;
// At 15 twips to a pixel the client area is 440 by 250 pixels.
constexpr int WindowHeight = 3750;
constexpr int BandHeight = 1470;
constexpr int CaptionLeft = 1860;
constexpr int ValueLeft = 3180;
// Rows are 300 twips apart and 285 high, which leaves one pixel between them.
constexpr int RowHeight = 285;
constexpr int FirstRowTop = 1650;
constexpr int RowStep = 300;

// These colours are fixed, not taken from the palette, so the band and its strip look the same
// under a dark theme.
const QColor BandColour(255, 255, 255);
const QColor StripColour(48, 48, 48);
const QColor TaglineColour(255, 255, 255);

// Sets the colour in all three groups so that it stays the same when the window loses the focus or
// a widget is disabled. Other roles keep their colours. On a child widget a Window colour is
// painted only if its background is filled automatically, so callers turn that on.
void Fill(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, role, colour);
  widget->setPalette(p);
}

// `place` is already in pixels, unlike the twips AddText() takes. The geometry is set before the
// picture because ShowPicture() draws at the label's size.
QLabel* AddPicture(QWidget* parent, const QString& name, const QString& picture, const QString& accessible,
                   QRect place) {
  auto* label = new QLabel(parent);
  toolkit::SetControlName(label, name, accessible);
  label->setGeometry(place);
  toolkit::ShowPicture(label, picture);
  return label;
}

// Texts from the settings are shown as they stand, never as markup.
QLabel* AddText(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  toolkit::SetControlName(label, name, text);
  toolkit::PlaceTwips(label, left, top, width, RowHeight);
  return label;
}

// Makes a link by its looks alone: plain text with an underline, the link colour and a hand
// cursor. The text is never parsed as markup, and clicks arrive through ClickLabel's own signal.
// The label fills the value column up to the 120 twip margin: 6600 - 3180 - 120 = 3300 twips, or
// 220 pixels.
toolkit::ClickLabel* AddLink(QWidget* parent, const QString& name, const QString& text, int top) {
  auto* label = new toolkit::ClickLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  toolkit::SetControlName(label, name, text);
  toolkit::PlaceTwips(label, ValueLeft, top, WindowWidth - ValueLeft - 120, RowHeight);
  label->setCursor(Qt::PointingHandCursor);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  // Plain label text is drawn in WindowText, so the palette's Link colour is copied into that
  // role.
  Fill(label, QPalette::WindowText, label->palette().color(QPalette::Link));
  return label;
}

}  // namespace

// Builds the whole window once. The settings are read here into the labels, so a setting changed
// later does not reach a window already made. CustomizeWindowHint leaves only the title and close
// button asked for beside it.
AboutWindow::AboutWindow(const AppSettings& settings, const QColor& background, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(tr("About Tallymarker"));
  // Other windows of the program take no input while this one is shown, although Open() returns at
  // once.
  setWindowModality(Qt::ApplicationModal);
  // Set before any label is made, because AddLink() copies the label's inherited font in order to
  // underline it.
  setFont(toolkit::DefaultControlFont());
  setFixedSize(toolkit::TwipsRect(0, 0, WindowWidth, WindowHeight).size());
  setAutoFillBackground(true);
  Fill(this, QPalette::Window, background);

  // The logo, banner and tagline are children of the band and placed relative to it. Being a child
  // itself, the band does not count as background for the click that closes the window.
  auto* band = new QWidget(this);
  toolkit::SetControlName(band, QStringLiteral("pBoxBand"), QStringLiteral("Tallymarker"));
  toolkit::PlaceTwips(band, 0, 0, WindowWidth, BandHeight);
  band->setAutoFillBackground(true);
  Fill(band, QPalette::Window, BandColour);
  AddPicture(band, QStringLiteral("imgLogo"), QStringLiteral("about-logo"), QStringLiteral("Tallymarker"),
             toolkit::TwipsRect(120, 90, 960, 960));
  AddPicture(band, QStringLiteral("imgBanner"), QStringLiteral("about-banner"), QStringLiteral("Tallymarker"),
             toolkit::TwipsRect(1380, 210, 3600, 720));
  auto* tagline = new QLabel(tr("The Enhanced Expression Calculator - Make Work Easy"), band);
  toolkit::SetControlName(tagline, QStringLiteral("lblTagline"), tagline->text());
  // The strip fills the foot of the band: 1140 + 330 = 1470, the band's height.
  toolkit::PlaceTwips(tagline, 0, 1140, WindowWidth, 330);
  tagline->setAlignment(Qt::AlignCenter);
  tagline->setAutoFillBackground(true);
  tagline->setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, 8, true));
  Fill(tagline, QPalette::Window, StripColour);
  // The text colour is fixed together with the strip's, since the palette's own text colour could
  // be too dark to read on it.
  Fill(tagline, QPalette::WindowText, TaglineColour);

  QLabel* welcome = AddPicture(this, QStringLiteral("imgWelcome"), QStringLiteral("about-welcome"),
                               tr("Welcome"), toolkit::TwipsRect(240, 1680, 1440, 960));
  welcome->setToolTip(tr("Welcome to use PembrookSoft :>"));

  // Captions stop 60 twips short of the values: 3180 - 1860 - 60 = 1260. The value width matches
  // the one AddLink() works out for itself.
  const int captionWidth = ValueLeft - CaptionLeft - 60;
  const int valueWidth = WindowWidth - ValueLeft - 120;
  // `top` steps through 1650, 1950, 2250, 2550 and 2850, so the fifth row ends at 3135, above the
  // separator at 3240. A sixth row would need the separator, the notice and the window height
  // moved.
  int top = FirstRowTop;
  AddText(this, QStringLiteral("lblVersionCaption"), tr("Version:"), CaptionLeft, top, captionWidth);
  // The length is passed along with the data, so the version text needs no terminating zero.
  AddText(this, QStringLiteral("lblVer"),
          QString::fromLatin1(tallymarker::VersionText.data(),
                              static_cast<qsizetype>(tallymarker::VersionText.size())),
          ValueLeft, top, valueWidth);
  top += RowStep;
  AddText(this, QStringLiteral("lblMakerCaption"), tr("Developed by:"), CaptionLeft, top, captionWidth);
  AddText(this, QStringLiteral("lblMaker"), settings.Value(SettingKey::Maker), ValueLeft, top, valueWidth);
  top += RowStep;
  AddText(this, QStringLiteral("lblMailCaption"), tr("E-mail:"), CaptionLeft, top, captionWidth);
  toolkit::ClickLabel* mail = AddLink(this, QStringLiteral("lblMail"), settings.Value(SettingKey::Mail), top);
  top += RowStep;
  AddText(this, QStringLiteral("lblBugMailCaption"), tr("Bug Report::"), CaptionLeft, top, captionWidth);
  toolkit::ClickLabel* bugMail =
      AddLink(this, QStringLiteral("lblBugMail"), settings.Value(SettingKey::BugMail), top);
  top += RowStep;
  AddText(this, QStringLiteral("lblWebsiteCaption"), tr("Website:"), CaptionLeft, top, captionWidth);
  toolkit::ClickLabel* website =
      AddLink(this, QStringLiteral("lblWebsite"), settings.Value(SettingKey::HomeURL), top);

  auto* line = new QFrame(this);
  toolkit::SetControlName(line, QStringLiteral("linSeparator"), tr("Separator"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  toolkit::PlaceTwips(line, 120, 3240, WindowWidth - 240, 30);
  QLabel* notice = AddText(this, QStringLiteral("lblNotice"),
                           tr("Tallymarker is free software under the GNU GPL, version 3 or later."), 120,
                           3360, WindowWidth - 240);
  notice->setAlignment(Qt::AlignCenter);

  // The address is read from the label at the click, and spaces at either end are dropped only
  // from what is sent, not from what is shown.
  connect(mail, &toolkit::ClickLabel::Clicked, this,
          [this, mail] { emit MailClicked(toolkit::TrimSpaces(mail->text())); });
  connect(bugMail, &toolkit::ClickLabel::Clicked, this,
          [this, bugMail] { emit BugReportClicked(toolkit::TrimSpaces(bugMail->text())); });
  connect(website, &toolkit::ClickLabel::Clicked, this, &AboutWindow::WebsiteClicked);
  // Comes last, when every label has its text, font and place.
  toolkit::FitCaptions(this);
}

void AboutWindow::Open() {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // Centres on the full screen, panels included. On a 1920 by 1080 screen at the origin the centre
  // is (959, 539), and taking off half of 440 by 250 puts the corner at (739, 414). Wayland
  // ignores the move.
  if (screen) move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
  show();
  // show() does nothing for a window already open, so these two bring it forward when Open() is
  // called again.
  raise();
  activateWindow();
}

// A click is a press and a release on the background itself; the labels and pictures are not it.
void AboutWindow::mousePressEvent(QMouseEvent* event) {
  // A plain label passes a press it does not handle on to its parent, so an event reaching this
  // point may have landed on a child; childAt() tells the two apart. Pressing another button
  // clears the mark.
  pressedOnBackground_ = event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
  QDialog::mousePressEvent(event);
}

void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
  // The window keeps receiving the mouse while the button is held, even outside its edges, where
  // childAt() also finds nothing. Without the rect() test, dragging out and releasing there would
  // close it.
  const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint()) &&
                     childAt(event->position().toPoint()) == nullptr;
  pressedOnBackground_ = false;
  QDialog::mouseReleaseEvent(event);
  // Closing waits until the base class has finished with the event.
  if (click) close();
}

}  // namespace shell
