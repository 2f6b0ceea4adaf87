// SPDX-License-Identifier: GPL-3.0-or-later
// The names offered while typing: built-in functions and constants from the catalogues, the
// engine's custom functions and variables, each with a line that describes it.
#pragma once

#include <QListWidget>
#include <QString>
#include <functional>
#include <vector>

namespace engine {
class Calculator;
}

namespace ui {

struct Completion {
  QString name;
  QString description;
  bool function = false;  // taken with its opening bracket
};

// A custom function's description as its document gives it; empty when none is known.
using FunctionDescriber = std::function<QString(const QString& name)>;

// Every name the engine reads now, sorted by name.
std::vector<Completion> CompletionNames(const engine::Calculator& engine,
                                        const FunctionDescriber& describe = {});
// The names that begin with `prefix`, case aside.
std::vector<Completion> Matching(const std::vector<Completion>& names, QStringView prefix);
// Where the name that ends at `caret` begins, or -1 when no name ends there.
qsizetype WordStart(const QString& text, qsizetype caret);
// The text a pick inserts in place of the typed beginning.
QString Inserted(const Completion& completion);

// The list under the input area. It never takes the focus: every key stays the input area's.
class CompletionList : public QListWidget {
  Q_OBJECT

 public:
  explicit CompletionList(QWidget* anchor);

  void Show(const std::vector<Completion>& items);
  const Completion* Selected() const;
  void Move(int step);

 signals:
  void Taken(const ui::Completion& completion);

 private:
  QWidget* anchor_;
  std::vector<Completion> items_;
};

}  // namespace ui
