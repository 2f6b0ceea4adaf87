// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/completion.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

#include "engine/calculator.h"
#include "toolkit/spaces.h"
#include "ui/main/catalogue.h"
#include "ui/main/quick_reference.h"

namespace ui {

namespace {

// A function's catalogue entry as one line: "sin(N) - Returns ...".
QString OneLine(const CatalogueItem& item) {
  return QLatin1String(item.tag) + QStringLiteral(" - ") + CatalogueText(item.description);
}

// Only ASCII letters, digits and the underscore count, so a letter such as "é" ends a word.
bool IsNameChar(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

}  // namespace

// Collects built-in functions, named constants, custom functions and variables in that order, then
// sorts them together. A name found in two sources is listed twice. The result is a copy of the
// moment, so it has to be built again after the engine's functions or variables change.
std::vector<Completion> CompletionNames(const engine::Calculator& engine, const FunctionDescriber& describe) {
  std::vector<Completion> names;
  for (const CatalogueCategory& category : FunctionCatalogue()) {
    for (const CatalogueItem& item : category.items) {
      if (std::string_view(item.caption) != "-")
        names.push_back({QLatin1String(item.caption), OneLine(item), true});
    }
  }
  // The constants the language names; the catalogues' other constants are numbers.
  for (const CatalogueCategory& category : ConstantCatalogue()) {
    for (const CatalogueItem& item : category.items) {
      const QLatin1String name(item.caption);
      if (name == QLatin1String("-") || name != QLatin1String(item.tag)) continue;
      names.push_back(
          {QString(name).toLower(), CatalogueText(category.heading) + QLatin1Char(' ') + name, false});
    }
  }
  for (const engine::FunctionRecord& f : engine.Functions()) {
    const QString name = QString::fromStdString(f.Name);
    // The engine keeps the description lower-cased; the document has it as it was typed.
    QString description = describe ? describe(name) : QString();
    if (description.isEmpty()) description = QString::fromStdString(f.Description);
    // An entry takes one line in the list, so line breaks become spaces. Trimming before the
    // emptiness test below keeps a description of nothing but breaks from leaving a bare " - ".
    description = description.replace(QLatin1String(CrLf), QStringLiteral(" ")).trimmed();
    names.push_back({name,
                     QCoreApplication::translate("Completion", "Custom function %1(%2)")
                             .arg(name, QString::fromStdString(f.ParameterText)) +
                         (description.isEmpty() ? QString() : QStringLiteral(" - ") + description),
                     true});
  }
  for (const auto& [name, value] : engine.Variables()) {
    const QString trimmed = toolkit::TrimSpaces(QString::fromStdString(name));
    // A name of nothing but spaces would make an entry that inserts no text.
    if (trimmed.isEmpty()) continue;
    names.push_back(
        {trimmed,
         QCoreApplication::translate("Completion", "Variable = %1").arg(QString::fromStdString(value)),
         false});
  }
  // Being stable, the sort leaves names that differ only in case in the order they were collected,
  // built-in ones ahead of custom functions and variables.
  std::stable_sort(names.begin(), names.end(), [](const Completion& a, const Completion& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  return names;
}

std::vector<Completion> Matching(const std::vector<Completion>& names, QStringView prefix) {
  std::vector<Completion> found;
  for (const Completion& c : names) {
    if (c.name.startsWith(prefix, Qt::CaseInsensitive)) found.push_back(c);
  }
  return found;
}

// Walks back from the caret over name characters, then forward past leading digits. In "2+sin"
// with the caret at 5 the walk stops at the plus sign and gives 2.
qsizetype WordStart(const QString& text, qsizetype caret) {
  if (caret <= 0 || caret > text.size()) return -1;
  if (caret < text.size() && IsNameChar(text[caret])) return -1;  // inside a word
  qsizetype start = caret;
  while (start > 0 && IsNameChar(text[start - 1])) --start;
  // A name starts with a letter; digits before it make a number.
  while (start < caret && !(text[start].isLetter() || text[start] == u'_')) ++start;
  if (start == caret) return -1;
  // Letters right after a digit continue a number, not a name: in "12ab" with the caret at 4 the
  // start moves on to 2, the "2" before it is seen, and the result is -1.
  if (start > 0 && (text[start - 1].isDigit() || text[start - 1] == u'$' || text[start - 1] == u'.'))
    return -1;
  return start;
}

QString Inserted(const Completion& completion) {
  return completion.function ? completion.name + QLatin1Char('(') : completion.name;
}

CompletionList::CompletionList(QWidget* anchor) : QListWidget(anchor), anchor_(anchor) {
  // A tooltip window that shows without activating and refuses the focus leaves the keyboard where
  // it was, so the owner has to steer the list through Move and Selected.
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("lstCompletion"));
  setAccessibleName(QCoreApplication::translate("Completion", "Names that complete the word"));
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row serves as an index into items_ because Show fills both in the same order.
    const int row = this->row(item);
    if (row >= 0 && static_cast<std::size_t>(row) < items_.size())
      emit Taken(items_[static_cast<std::size_t>(row)]);
  });
}

void CompletionList::Show(const std::vector<Completion>& items) {
  // The list keeps its own copy, so a pointer from Selected outlives the caller's vector, but not
  // the next call of Show.
  items_ = items;
  clear();
  for (const Completion& c : items_) {
    auto* item = new QListWidgetItem(c.name + QStringLiteral("   ") + c.description, this);
    item->setToolTip(c.description);
  }
  setCurrentRow(0);
  const int rows = std::min<int>(static_cast<int>(items_.size()), 8);
  // An empty list has no row to measure and sizeHintForRow gives -1; the font's height stands in
  // then.
  const int rowHeight = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height() + 2;
  resize(std::max(anchor_->width() + 120, 360), rows * rowHeight + 2 * frameWidth());
  move(anchor_->mapToGlobal(QPoint(0, anchor_->height())));
  show();
}

const Completion* CompletionList::Selected() const {
  const int row = currentRow();
  return row >= 0 && static_cast<std::size_t>(row) < items_.size() ? &items_[static_cast<std::size_t>(row)]
                                                                   : nullptr;
}

void CompletionList::Move(int step) {
  if (items_.empty()) return;
  const int n = static_cast<int>(items_.size());
  // The remainder of a negative number is negative in C++, hence the added n. One step up from row
  // 0 of 5 gives -1, then 4, so the selection wraps to the last row.
  setCurrentRow(((currentRow() + step) % n + n) % n);
}

}  // namespace ui
