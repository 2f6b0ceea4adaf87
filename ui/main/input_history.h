// SPDX-License-Identifier: GPL-3.0-or-later
// The input history on the arrow keys: the evaluated lines KeptLists holds, oldest first, then
// the pending line being typed.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "toolkit/packed_texts.h"

namespace ui {

class InputHistory {
 public:
  // `evaluated` outlives the history.
  explicit InputHistory(const toolkit::PackedTexts& evaluated) : evaluated_(evaluated) {}

  // The evaluated lines changed (one added, emptied, restored): an empty pending line after the
  // newest is shown.
  void Reset();
  // The text shown changed: stored when it is the pending line.
  void TextChanged(const QString& text);
  // The older or newer line to show, or nothing at either end.
  std::optional<QString> Older();
  std::optional<QString> Newer();

  // Every line, the pending one last.
  QStringList Lines() const;
  int Index() const { return index_; }
  // Whether the line shown is the pending one, as typed, rather than an evaluated one.
  bool AtPending() const { return index_ == evaluated_.Size(); }

 private:
  QString Line(int index) const;

  const toolkit::PackedTexts& evaluated_;
  QString pending_;
  int index_ = 0;
};

}  // namespace ui
