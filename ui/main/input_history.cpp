// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_history.h"

#include <algorithm>

namespace ui {

void InputHistory::Clear() {
  evaluated_.Clear();
  pending_.clear();
  index_ = 0;
}

void InputHistory::TextChanged(const QString& text) {
  if (index_ == evaluated_.Size()) pending_ = text;
}

void InputHistory::Commit(const QString& line) {
  evaluated_.Append(line);
  pending_.clear();
  index_ = evaluated_.Size();
}

QString InputHistory::Line(int index) const {
  return index == evaluated_.Size() ? pending_ : evaluated_.At(index);
}

void InputHistory::Restore(toolkit::PackedTexts&& evaluated) {
  evaluated_ = std::move(evaluated);
  pending_.clear();
  index_ = evaluated_.Size();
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

QStringList InputHistory::Evaluated(std::size_t limit) const {
  const int count = evaluated_.Size();
  const int first = count - static_cast<int>(std::min<std::size_t>(limit, static_cast<std::size_t>(count)));
  QStringList lines;
  lines.reserve(count - first);
  for (int i = first; i < count; ++i) lines << evaluated_.At(i);
  return lines;
}

}  // namespace ui
