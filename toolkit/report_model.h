// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a report-style list, kept apart from any view so that a list of rows may be owned,
// filled and tested without a window.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/packed_texts.h"

namespace toolkit {

// How a list keeps its rows' texts.
struct ReportLayout {
  // The first column holds whole numbers, kept as numbers rather than texts (any other text given
  // for it shows as 0).
  bool numbered = false;
  // Columns whose texts are packed (see PackedTexts); a text given to any other column is kept as
  // given, so it stays shared with its other holders.
  std::vector<int> packed;
};

// A model's rows as it keeps them, made apart from it (on any thread: plain data only) and moved
// in whole: the first column's numbers when the list is numbered, each packed column's texts in
// column order, and the other columns' texts row after row.
struct ReportRows {
  std::vector<std::int64_t> numbers;
  std::vector<PackedTexts> packed;
  std::vector<QString> shared;
};

// Rows are kept as plain texts, so adding one costs the same with 100,000 rows as with ten; the
// rows lie in a few arrays, so a row costs little more than its texts.
class ReportModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportModel(QStringList headers, ReportLayout layout = {}, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The texts of the columns in order; missing ones are empty, extra ones dropped.
  int AddRow(QStringList texts);
  // Many rows in one insertion, so the view counts its rows once.
  void AddRows(std::vector<QStringList> rows);
  // The same for a numbered list, each row given as its number and then the other columns' texts
  // (row after row in `texts`), with no text made for a number nor a list for a row. Nothing is
  // added when the counts do not match.
  void AddNumberedRows(std::span<const std::int64_t> numbers, std::span<const QStringView> texts);
  // The rows in place of all, moved in as they are: one insertion, with no work per row. False,
  // with nothing changed, when they do not have this model's columns or their counts differ.
  bool Adopt(ReportRows&& rows);
  void SetRow(int row, QStringList texts);
  void RemoveRow(int row);
  void Clear();
  QString Text(int row, int column) const;

  // How a column's texts are shown (drawn, in tool tips, to assistive tools) when not as they are
  // kept; Text() still gives them as kept.
  using ShownText = QString (*)(const QString& kept);
  void SetShownText(int column, ShownText shown);

 private:
  enum class Place { Number, Shared, Packed };
  struct Column {
    Place kind;
    std::size_t index;  // among the row's shared texts, or the packed columns
  };
  // Room for one more row at the end.
  void Grow();
  // Room for `rows` more rows, with `packedChars` characters for each packed column.
  void Reserve(std::size_t rows, const std::vector<std::size_t>& packedChars);
  void Store(int row, QStringList&& texts, bool added);

  QStringList headers_;
  std::vector<Column> places_;
  std::vector<ShownText> shown_;  // by column; null: as kept
  std::size_t sharedPerRow_ = 0;
  int rows_ = 0;
  // Row after row.
  std::vector<QString> shared_;
  std::vector<PackedTexts> packed_;
  bool numbered_ = false;
  std::vector<std::int64_t> numbers_;
};

}  // namespace toolkit
