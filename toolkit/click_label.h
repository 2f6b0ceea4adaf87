// SPDX-License-Identifier: GPL-3.0-or-later
// A label that reports left clicks released over it: captions that act like their box, pictures
// and links.
#pragma once

#include <QLabel>

namespace toolkit {

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace toolkit
