// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "toolkit/contrast.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

namespace toolkit {

void SetControlName(QWidget* control, const QString& objectName, const QString& accessibleName) {
  control->setObjectName(objectName);
  control->setAccessibleName(accessibleName.isEmpty() ? objectName : accessibleName);
}

QPushButton* CaptionButton(QWidget* parent, const QString& objectName, const QString& caption,
                           const QString& toolTip, int left, int top, int width, int height) {
  auto* button = new QPushButton(caption, parent);
  SetControlName(button, objectName, caption);
  if (!toolTip.isEmpty()) button->setToolTip(toolTip);
  PlaceTwips(button, left, top, width, height);
  return button;
}

ShowHideButtons ShowHidePair(QWidget* parent, const QString& name, ButtonFace hide, ButtonFace show, int left,
                             int top, int width, int height) {
  ShowHideButtons buttons{};
  const ButtonFace faces[2] = {std::move(hide), std::move(show)};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QToolButton(parent);
    const QString& tip = faces[i].toolTip;
    SetControlName(button, name + QLatin1Char('_') + QString::number(i), tip);
    button->setToolTip(tip);
    button->setIcon(Picture(QString::fromLatin1(faces[i].picture)));
    PlaceTwips(button, left, top, width, height);
    buttons[i] = button;
  }
  return buttons;
}

void ShowHideState(const ShowHideButtons& buttons, bool shown) {
  // The one going first, so that a focus it held never rests on the other for a moment.
  buttons[shown ? 1 : 0]->hide();
  buttons[shown ? 0 : 1]->show();
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour,
               const std::optional<QColor>& disabled) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  palette.setColor(QPalette::Disabled, role, disabled.value_or(colour));
  control->setPalette(palette);
}

bool KeepEscape(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  event->accept();
  return true;
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsRect(left, top, width, height));
}

QFrame* SunkenPanel(QWidget* parent, const QString& name, const QString& accessibleName, int left, int top,
                    int width, int height) {
  auto* panel = new QFrame(parent);
  SetControlName(panel, name, accessibleName);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  PlaceTwips(panel, left, top, width, height);
  return panel;
}

void ToggleButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!isChecked()) return;
  // Styles draw a pressed face only a shade darker; this one is the highlight colour, moved away
  // from the button colour until the two stand well over 3:1 apart (styles draw the face itself a
  // little lighter or darker than the button colour), with the label drawn again on it.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const QColor face = option.palette.color(QPalette::Button);
  const bool darkFace = Luminance(face.rgb()) < 0.18;
  QColor pressed = option.palette.color(QPalette::Highlight);
  for (int step = 0; step < 12 && Contrast(pressed, face) < 3.6; ++step)
    pressed = darkFace ? pressed.lighter(115) : pressed.darker(115);
  if (!isEnabled()) pressed.setAlphaF(0.5);
  QStylePainter painter(this);
  const int inset = std::max(2, std::min(width(), height()) / 10);
  option.rect = rect().adjusted(inset, inset, -inset, -inset);
  painter.fillRect(option.rect, pressed);
  // The caption in the highlight's text colour, or in black or white where that reads better.
  QColor caption = option.palette.color(QPalette::HighlightedText);
  const QColor plain = Contrast(Qt::black, pressed) > Contrast(Qt::white, pressed) ? Qt::black : Qt::white;
  if (Contrast(caption, pressed) < 3.0) caption = plain;
  option.palette.setColor(QPalette::ButtonText, caption);
  option.state &= ~(QStyle::State_Sunken | QStyle::State_On);
  painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}

}  // namespace toolkit
