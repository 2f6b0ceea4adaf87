// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/notice_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "toolkit/controls.h"

namespace ui {

// Builds a framed bar of icon, wrapped text and close button, and keeps the list of notices that
// its text is joined from. Add extends that list and rebuilds the label from it, while a click on
// the close button empties both, hides the bar and then emits Dismissed. Add changes only the
// text, so making the bar visible is left to its user.
NoticeBar::NoticeBar(QWidget* parent)
    : QFrame(parent), icon_(new QLabel(this)), text_(new QLabel(this)), close_(new QToolButton(this)) {
  toolkit::SetControlName(this, QStringLiteral("barNotice"), tr("Notice"));
  toolkit::SetControlName(text_, QStringLiteral("lblNotice"), tr("Notice text"));
  toolkit::SetControlName(close_, QStringLiteral("cmdCloseNotice"), tr("Close the notice"));
  // The tool tip's colours stand out from the window on light and dark desktops alike.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameShape(QFrame::Box);
  setFocusPolicy(Qt::NoFocus);

  const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
  icon_->setAlignment(Qt::AlignTop);
  // As plain text, a "<" or "&" in a notice appears as written instead of being read as markup.
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setForegroundRole(QPalette::ToolTipText);
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
  close_->setToolTip(tr("Close the notice"));
  close_->setAutoRaise(true);
  // Tab reaches it; nothing else gives it the focus.
  close_->setFocusPolicy(Qt::TabFocus);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 3, 2, 3);
  layout->setSpacing(4);
  layout->addWidget(icon_, 0, Qt::AlignTop);
  layout->addWidget(text_, 1);
  layout->addWidget(close_, 0, Qt::AlignTop);

  connect(close_, &QToolButton::clicked, this, [this] {
    // The list must go along with the label, or the next Add would join the dismissed notices in
    // again.
    notices_.clear();
    text_->clear();
    hide();
    emit Dismissed();
  });
}

void NoticeBar::Add(const QString& text) {
  if (!notices_.contains(text)) notices_ << text;
  // "A" and then "B" read as A, an empty line, B.
  text_->setText(notices_.join(QStringLiteral("\n\n")));
}

QString NoticeBar::Text() const {
  return text_->text();
}

}  // namespace ui
