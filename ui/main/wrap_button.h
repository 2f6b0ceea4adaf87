// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose caption wraps onto two lines ("Built-In Functions" on a small button).
#pragma once

#include <QPushButton>

namespace ui {

class WrapButton : public QPushButton {
  Q_OBJECT

 public:
  explicit WrapButton(QWidget* parent = nullptr);
  explicit WrapButton(const QString& text, QWidget* parent = nullptr);

  // The caption's box inside the button's frame.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
