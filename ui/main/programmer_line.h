// SPDX-License-Identifier: GPL-3.0-or-later
// The programmer's line under the display in the B, O and H views: the answer's 32 bits in four
// bytes, each bit a button that flips it, and the pattern's signed and unsigned readings.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/base_view.h"

class QLabel;
class QToolButton;

namespace ui {

// The line's height in twips while it is shown.
inline constexpr int ProgrammerLineHeight = 1140;

// The 32 bits of an answer as the bitwise words read it: rounded half to even, from -2^31 to
// 2^32 - 1; none for anything else.
std::optional<std::uint32_t> AnswerPattern(double value);

// The pattern as a literal the input line takes: "$B" and its binary digits in the binary view,
// "$H" and its hexadecimal digits in the others.
QString PatternLiteral(std::uint32_t pattern, engine::BaseView view);

// "Signed: ..." and "Unsigned: ...", the pattern read both ways.
QString SignedReading(std::uint32_t pattern);
QString UnsignedReading(std::uint32_t pattern);

class ProgrammerLine : public QWidget {
  Q_OBJECT

 public:
  explicit ProgrammerLine(QWidget* parent = nullptr);

  // The answer's pattern, or none: the bits are then disabled and the readings empty.
  void SetPattern(std::optional<std::uint32_t> pattern);
  std::optional<std::uint32_t> Pattern() const { return pattern_; }
  // Bit 0 is the lowest.
  QToolButton* Bit(int position) const { return bits_[static_cast<std::size_t>(position)]; }

 signals:
  // A bit was clicked: the pattern with that bit flipped.
  void PatternFlipped(std::uint32_t pattern);

 private:
  std::array<QToolButton*, 32> bits_{};
  QLabel* signed_;
  QLabel* unsigned_;
  std::optional<std::uint32_t> pattern_;
};

}  // namespace ui
