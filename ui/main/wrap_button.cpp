// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/caption_fit.h"

namespace ui {

WrapButton::WrapButton(QWidget* parent) : WrapButton(QString(), parent) {}

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  // The other constructor delegates to this one, so every WrapButton carries the property.
  setProperty(toolkit::kWrapsCaption, true);
}

QRect WrapButton::CaptionRect() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // The style draws the button without its text, because it would put the caption on one line; the
  // saved caption is drawn wrapped on top afterwards.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  // The pen is set by hand since the style no longer draws the text: a disabled button must still
  // get the greyed colour.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  // The caption's '&' underlines its letter, as the style's own push buttons show it.
  const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                                       : Qt::TextHideMnemonic;
  painter.drawText(CaptionRect(), Qt::AlignCenter | Qt::TextWordWrap | mnemonic, caption);
}

}  // namespace ui
