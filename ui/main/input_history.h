// SPDX-License-Identifier: GPL-3.0-or-later
// The input history on the arrow keys: evaluated lines, oldest first, then the pending line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "toolkit/packed_texts.h"

namespace ui {

class InputHistory {
 public:
  InputHistory() { Clear(); }

  // One empty pending line, shown.
  void Clear();
  // The text shown changed: stored when it is the pending line.
  void TextChanged(const QString& text);
  // An evaluated line takes the pending line's place; a new empty pending line follows and is shown.
  void Commit(const QString& line);
  // Evaluated lines of a kept session in place of all, with an empty pending line shown.
  void Restore(toolkit::PackedTexts&& evaluated);
  // The older or newer line to show, or nothing at either end.
  std::optional<QString> Older();
  std::optional<QString> Newer();

  // Every line, the pending one last.
  QStringList Lines() const;
  // The newest `limit` evaluated lines, oldest first.
  QStringList Evaluated(std::size_t limit) const;
  int Index() const { return index_; }

 private:
  QString Line(int index) const;

  // Packed: a day's evaluations stay small.
  toolkit::PackedTexts evaluated_;
  QString pending_;
  int index_ = 0;
};

}  // namespace ui
