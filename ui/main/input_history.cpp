// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_history.h"

namespace ui {

void InputHistory::Clear() {
  lines_ = QStringList{QString()};
  index_ = 0;
}

void InputHistory::TextChanged(const QString& text) {
  if (index_ == lines_.size() - 1) lines_.last() = text;
}

void InputHistory::Commit(const QString& line) {
  lines_.last() = line;
  lines_.append(QString());
  index_ = static_cast<int>(lines_.size()) - 1;
}

void InputHistory::Restore(const QStringList& evaluated) {
  lines_ = evaluated;
  lines_.append(QString());
  index_ = static_cast<int>(lines_.size()) - 1;
}

std::optional<QString> InputHistory::Older() {
  if (index_ <= 0) return std::nullopt;
  return lines_[--index_];
}

std::optional<QString> InputHistory::Newer() {
  if (index_ >= lines_.size() - 1) return std::nullopt;
  return lines_[++index_];
}

}  // namespace ui
