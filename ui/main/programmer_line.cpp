// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/programmer_line.h"

#include <QLabel>
#include <QToolButton>

#include "engine/bases.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

namespace ui {

namespace {

// In twips: two rows of two bytes, each under its bit positions, and the readings below.
constexpr int kBitWidth = 255;
constexpr int kBitHeight = 270;
constexpr int kCaptionHeight = 180;
// One row takes 180 + 270 + 30 = 480 twips, the 30 being the gap below it, so the readings start
// at 2 * 480 = 960.
constexpr int kRowHeight = kCaptionHeight + kBitHeight + 30;
// A byte is 8 * 255 = 2040 twips wide: the left one ends at 2160, which leaves 180 before the
// right one.
constexpr int kByteLefts[2] = {120, 2340};
constexpr int kReadingsTop = 2 * kRowHeight;

}  // namespace

std::optional<std::uint32_t> AnswerPattern(double value) {
  return engine::BitPatternOf(value);
}

// Leading zeros are dropped: the pattern 10 gives "$B1010" in the binary view and "$HA" in the
// others.
QString PatternLiteral(std::uint32_t pattern, engine::BaseView view) {
  if (view == engine::BaseView::Binary) return QLatin1String("$B") + QString::number(pattern, 2);
  return QLatin1String("$H") + QString::number(pattern, 16).toUpper();
}

// The cast reads bit 31 as the sign: 0xFFFFFFFF is -1 here and 4294967295 in UnsignedReading.
QString SignedReading(std::uint32_t pattern) {
  return ProgrammerLine::tr("Signed: %1").arg(static_cast<std::int32_t>(pattern));
}

QString UnsignedReading(std::uint32_t pattern) {
  return ProgrammerLine::tr("Unsigned: %1").arg(pattern);
}

ProgrammerLine::ProgrammerLine(QWidget* parent) : QWidget(parent) {
  toolkit::SetControlName(this, QStringLiteral("pBoxProgrammer"), tr("Programmer's line"));
  const QFont small = toolkit::ClassicFont(toolkit::Face::SansSerif, 7, false);
  for (int byte = 3; byte >= 0; --byte) {
    // Bytes run from the highest down: 3 and 2 fill the upper row, 1 and 0 the lower one.
    const int row = (3 - byte) / 2;
    const int left = kByteLefts[(3 - byte) % 2];
    const int top = row * kRowHeight;
    const int high = byte * 8 + 7, low = byte * 8;
    auto* caption = new QLabel(tr("bits %1 to %2").arg(high).arg(low), this);
    toolkit::SetControlName(caption, QStringLiteral("lblByte_%1").arg(byte),
                            tr("Bits %1 to %2").arg(high).arg(low));
    caption->setFont(small);
    caption->setAlignment(Qt::AlignCenter);
    toolkit::PlaceTwips(caption, left, top, 8 * kBitWidth, kCaptionHeight);
    for (int i = 0; i < 8; ++i) {
      // The leftmost button has the byte's highest bit, so byte 3 runs from bit 31 to bit 24.
      const int position = high - i;
      auto* bit = new QToolButton(this);
      toolkit::SetControlName(bit, QStringLiteral("cmdBit_%1").arg(position), tr("Bit %1").arg(position));
      bit->setToolTip(tr("Bit %1: click to flip it; the new pattern goes to the input area").arg(position));
      bit->setCheckable(true);
      bit->setFocusPolicy(Qt::TabFocus);
      bit->setFont(small);
      bit->setText(QStringLiteral("0"));
      toolkit::PlaceTwips(bit, left + i * kBitWidth, top + kCaptionHeight, kBitWidth, kBitHeight);
      // The click has toggled the button already: the flipped pattern is the old one with this bit
      // changed, and the line shows the answer's pattern until the next answer.
      connect(bit, &QToolButton::clicked, this, [this, position] {
        if (!pattern_) return;
        // Setting the check back does not emit clicked, so this handler is not entered again.
        Bit(position)->setChecked(((*pattern_ >> position) & 1u) != 0);
        // With pattern 5, a click on bit 1 sends 5 ^ 2 = 7; pattern_ itself stays 5 until
        // SetPattern is called.
        emit PatternFlipped(*pattern_ ^ (1u << position));
      });
      // Stored by bit position, not in the order of creation, which starts at bit 31.
      bits_[static_cast<std::size_t>(position)] = bit;
    }
  }
  signed_ = new QLabel(this);
  toolkit::SetControlName(signed_, QStringLiteral("lblSigned"), tr("Signed reading"));
  toolkit::PlaceTwips(signed_, kByteLefts[0], kReadingsTop, 8 * kBitWidth, kCaptionHeight + 60);
  unsigned_ = new QLabel(this);
  toolkit::SetControlName(unsigned_, QStringLiteral("lblUnsigned"), tr("Unsigned reading"));
  toolkit::PlaceTwips(unsigned_, kByteLefts[1], kReadingsTop, 8 * kBitWidth, kCaptionHeight + 60);
  for (QLabel* reading : {signed_, unsigned_}) {
    reading->setFont(small);
    reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  // This comes last because SetPattern writes to all 32 buttons and both readings, which have to
  // exist by then.
  SetPattern(std::nullopt);
}

void ProgrammerLine::SetPattern(std::optional<std::uint32_t> pattern) {
  pattern_ = pattern;
  for (int position = 0; position < 32; ++position) {
    QToolButton* bit = Bit(position);
    // The test for a pattern comes first, so an empty optional is not dereferenced and its bits
    // show as 0.
    const bool on = pattern && ((*pattern >> position) & 1u) != 0;
    bit->setEnabled(pattern.has_value());
    bit->setChecked(on);
    bit->setText(on ? QStringLiteral("1") : QStringLiteral("0"));
    // What a screen reader says of the bit besides its name.
    bit->setAccessibleDescription(on ? tr("1") : tr("0"));
  }
  signed_->setText(pattern ? SignedReading(*pattern) : QString());
  unsigned_->setText(pattern ? UnsignedReading(*pattern) : QString());
}

}  // namespace ui
