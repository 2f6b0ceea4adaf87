// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report_model.h"

#include <algorithm>
#include <climits>

#include "toolkit/text.h"

namespace toolkit {

// Stores a table's texts by kind of column: numbers in one array, each packed column in its own
// PackedTexts, and the rest in one flat array, row after row. The constructor fixes each column's
// place, and Store() and Text() find a cell through it. All these stores must hold the same rows
// as rows_ counts. Changes to the set of rows happen between Qt's begin and end calls, with rows_
// updated before the end call, because attached views ask for the count again then.
ReportModel::ReportModel(QStringList headers, ReportLayout layout, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), shown_(headers_.size()) {
  for (qsizetype column = 0; column < headers_.size(); ++column) {
    const int c = static_cast<int>(column);
    // Four headers, numbered, with packed {2}: column 0 is the number, column 1 is shared text 0,
    // column 2 is packed column 0 and column 3 is shared text 1, so sharedPerRow_ ends as 2.
    // Column 0 of a numbered list stays a number even if it is also listed as packed.
    if (c == 0 && layout.numbered) {
      numbered_ = true;
      places_.push_back({Place::Number, 0});
    } else if (std::find(layout.packed.begin(), layout.packed.end(), c) != layout.packed.end()) {
      // The index is taken before the new column is appended. Packed columns are numbered in
      // column order whatever the order in the layout: packed {3, 1} gives column 1 index 0, and
      // Adopt() expects that order.
      places_.push_back({Place::Packed, packed_.size()});
      packed_.emplace_back();
    } else {
      places_.push_back({Place::Shared, sharedPerRow_++});
    }
  }
}

int ReportModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int ReportModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  QString text = Text(index.row(), index.column());
  // The shown form is made before the tooltip, so the tooltip's escaping and length limit apply to
  // what is shown.
  if (const ShownText shown = shown_[static_cast<std::size_t>(index.column())]) text = shown(text);
  // Rows hold what the user typed; a tooltip would read it as markup.
  return role == Qt::ToolTipRole ? PlainToolTip(text) : text;
}

void ReportModel::SetShownText(int column, ShownText shown) {
  if (column < 0 || column >= columnCount()) return;
  shown_[static_cast<std::size_t>(column)] = shown;
  // An empty model has no last row to name, so it sends no signal.
  if (rows_ > 0) emit dataChanged(index(0, column), index(rows_ - 1, column));
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size())
    return {};
  return headers_[section];
}

void ReportModel::Grow() {
  // Packed columns do not grow here; Store() with `added` true appends to them. The two calls must
  // go together, or the packed columns fall a row behind.
  shared_.resize(shared_.size() + sharedPerRow_);
  if (numbered_) numbers_.push_back(0);
}

// Visits every column, so SetRow() with two texts for four columns blanks the other two instead of
// keeping their old values. `added` selects between appending to a packed column and replacing the
// text at `row`.
void ReportModel::Store(int row, QStringList&& texts, bool added) {
  for (std::size_t column = 0; column < places_.size(); ++column) {
    const auto given = static_cast<qsizetype>(column);
    QString text = given < texts.size() ? std::move(texts[given]) : QString();
    const Column place = places_[column];
    if (place.kind == Place::Number) {
      // Text that does not parse, is empty or exceeds 64 bits becomes 0.
      numbers_[static_cast<std::size_t>(row)] = text.toLongLong();
    } else if (place.kind == Place::Shared) {
      // With two shared texts per row, row 3 and index 1 give slot 3 * 2 + 1 = 7.
      shared_[static_cast<std::size_t>(row) * sharedPerRow_ + place.index] = std::move(text);
    } else if (place.kind == Place::Packed) {
      PackedTexts& packed = packed_[place.index];
      if (added)
        packed.Append(text);
      else
        packed.Set(row, text);
    }
  }
}

int ReportModel::AddRow(QStringList texts) {
  const int row = rows_;
  beginInsertRows({}, row, row);
  Grow();
  Store(row, std::move(texts), true);
  ++rows_;
  endInsertRows();
  return row;
}

void ReportModel::Reserve(std::size_t rows, const std::vector<std::size_t>& packedChars) {
  shared_.reserve(shared_.size() + rows * sharedPerRow_);
  if (numbered_) numbers_.reserve(numbers_.size() + rows);
  for (std::size_t i = 0; i < packed_.size(); ++i) packed_[i].Reserve(rows, packedChars[i]);
}

void ReportModel::AddRows(std::vector<QStringList> rows) {
  // An insertion of no rows would have its last row before its first, which beginInsertRows() does
  // not accept.
  if (rows.empty()) return;
  std::vector<std::size_t> packedChars(packed_.size());
  for (const QStringList& texts : rows) {
    // Characters are counted only for columns that exist, matching Store(), which ignores extra
    // texts.
    for (std::size_t column = 0; column < places_.size() && column < static_cast<std::size_t>(texts.size());
         ++column) {
      if (places_[column].kind == Place::Packed)
        packedChars[places_[column].index] +=
            static_cast<std::size_t>(texts[static_cast<qsizetype>(column)].size());
    }
  }
  Reserve(rows.size(), packedChars);
  const int first = rows_;
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  for (QStringList& texts : rows) {
    Grow();
    Store(rows_, std::move(texts), true);
    ++rows_;
  }
  endInsertRows();
}

void ReportModel::AddNumberedRows(std::span<const std::int64_t> numbers, std::span<const QStringView> texts) {
  const std::size_t width = places_.size() - 1;
  // A numbered model has at least one column, so `width` cannot have wrapped once this test
  // passes. If the number is the only column, `width` is 0 and `texts` must be empty, so the loop
  // that divides by it does not run.
  if (!numbered_ || numbers.empty() || texts.size() != numbers.size() * width) return;
  std::vector<std::size_t> packedChars(packed_.size());
  for (std::size_t at = 0; at < texts.size(); ++at) {
    // Turns a position in `texts` into a column: with four columns `width` is 3, and text 4 gives
    // 4 % 3 + 1 = column 2, in the second row. The filling loop below goes the other way: 1 * 3 +
    // 2 - 1 = 4.
    const Column place = places_[at % width + 1];
    if (place.kind == Place::Packed) packedChars[place.index] += static_cast<std::size_t>(texts[at].size());
  }
  Reserve(numbers.size(), packedChars);
  const int first = rows_;
  beginInsertRows({}, first, first + static_cast<int>(numbers.size()) - 1);
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    Grow();
    const auto row = static_cast<std::size_t>(rows_);
    numbers_[row] = numbers[r];
    for (std::size_t column = 1; column < places_.size(); ++column) {
      const QStringView text = texts[r * width + column - 1];
      const Column place = places_[column];
      if (place.kind == Place::Packed)
        packed_[place.index].Append(text);
      else
        shared_[row * sharedPerRow_ + place.index] = text.toString();
    }
    ++rows_;
  }
  endInsertRows();
}

bool ReportModel::Adopt(ReportRows&& rows) {
  if (rows.packed.size() != packed_.size() || (!numbered_ && !rows.numbers.empty())) return false;
  std::size_t count = 0;
  // The row count comes from the first store that can give it. Shared texts alone may divide
  // unevenly: 7 texts at 3 per row give 2 rows, and the size test then refuses them because 2 * 3
  // is not 7.
  if (numbered_)
    count = rows.numbers.size();
  else if (!rows.packed.empty())
    count = static_cast<std::size_t>(rows.packed.front().Size());
  else if (sharedPerRow_ > 0)
    count = rows.shared.size() / sharedPerRow_;
  if (rows.shared.size() != count * sharedPerRow_ || count > static_cast<std::size_t>(INT_MAX)) return false;
  for (const PackedTexts& column : rows.packed) {
    if (static_cast<std::size_t>(column.Size()) != count) return false;
  }
  // Runs only after every check has passed, so a refused `rows` has not been moved from.
  const auto take = [&] {
    shared_ = std::move(rows.shared);
    packed_ = std::move(rows.packed);
    numbers_ = std::move(rows.numbers);
    rows_ = static_cast<int>(count);
  };
  // Replacing rows is announced as a reset, and filling an empty model as one insertion. Empty
  // onto empty changes no row, so no signal is sent.
  if (rows_ > 0) {
    beginResetModel();
    take();
    endResetModel();
  } else if (count > 0) {
    beginInsertRows({}, 0, static_cast<int>(count) - 1);
    take();
    endInsertRows();
  } else {
    take();
  }
  return true;
}

void ReportModel::SetRow(int row, QStringList texts) {
  if (row < 0 || row >= rowCount()) return;
  Store(row, std::move(texts), false);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ReportModel::RemoveRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  const auto first =
      shared_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * sharedPerRow_);
  // A row's shared texts lie together: row 2 with three per row is slots 6 to 8. Later rows move
  // down in the array, so removing an early row from a long list costs more than removing the
  // last.
  shared_.erase(first, first + static_cast<std::ptrdiff_t>(sharedPerRow_));
  for (PackedTexts& packed : packed_) packed.Remove(row);
  if (numbered_) numbers_.erase(numbers_.begin() + row);
  --rows_;
  endRemoveRows();
}

void ReportModel::Clear() {
  if (rows_ == 0) return;
  beginResetModel();
  // Given back, not kept for the next rows: a list of weeks may have been cleared.
  std::vector<QString>().swap(shared_);
  for (PackedTexts& packed : packed_) packed.Clear();
  std::vector<std::int64_t>().swap(numbers_);
  rows_ = 0;
  endResetModel();
}

QString ReportModel::Text(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  const Column place = places_[static_cast<std::size_t>(column)];
  switch (place.kind) {
    case Place::Number:
      // The number is formatted afresh, so a text given as "007" comes back as "7".
      return QString::number(numbers_[static_cast<std::size_t>(row)]);
    case Place::Shared:
      return shared_[static_cast<std::size_t>(row) * sharedPerRow_ + place.index];
    case Place::Packed:
      return packed_[place.index].At(row);
  }
  return {};
}

}  // namespace toolkit
