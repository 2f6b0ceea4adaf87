// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_history.h"

namespace ui {

// Steps an index through the evaluated lines and one pending line after them: with 3 evaluated
// lines, index 3 is the pending one. A step past either end returns nothing and leaves the index
// alone.
void InputHistory::Reset() {
  pending_.clear();
  index_ = evaluated_.Size();
}

void InputHistory::TextChanged(const QString& text) {
  // Edits to a recalled line are not stored; coming back to it shows it as evaluated.
  if (AtPending()) pending_ = text;
}

QString InputHistory::Line(int index) const {
  return index == evaluated_.Size() ? pending_ : evaluated_.At(index);
}

std::optional<QString> InputHistory::Older() {
  if (index_ <= 0) return std::nullopt;
  return Line(--index_);
}

std::optional<QString> InputHistory::Newer() {
  if (index_ >= evaluated_.Size()) return std::nullopt;
  return Line(++index_);
}

QStringList InputHistory::Lines() const {
  QStringList lines;
  lines.reserve(evaluated_.Size() + 1);
  for (int i = 0; i <= evaluated_.Size(); ++i) lines << Line(i);
  return lines;
}

}  // namespace ui
