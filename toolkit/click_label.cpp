// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/click_label.h"

#include <QMouseEvent>

namespace toolkit {

// Emits Clicked when a left button release falls inside the label, before QLabel handles the
// release as usual.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace toolkit
