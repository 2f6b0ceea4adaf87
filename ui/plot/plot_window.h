// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window: the picture, the curves' expressions, the ranges, the value under the cursor
// and the table of values. Made the first time a plot is asked for.
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "ui/plot/plot_view.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

namespace plot {

class PlotCanvas;

// What is kept from one start to the next: the place, the ranges and the curves by expression.
struct KeptPlot {
  QRect place;  // empty: where the window system puts it
  Ranges ranges;
  QStringList curves;
};

class PlotWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PlotWindow(engine::Calculator& engine, QWidget* parent = nullptr);

  // Adds a curve (an expression in x) unless it is there already, and shows the window.
  void Plot(const QString& expression);
  QStringList Curves() const;
  void SetCurves(const QStringList& expressions);
  Ranges CurrentRanges() const;
  void SetRanges(const Ranges& ranges);
  // The y range from the curves' values again.
  void Fit();
  // Samples again, for a change in the engine (a function, the angle unit).
  void Refresh();
  // With the decimal comma on, numbers and curves are shown and taken in the comma form, as the
  // main window shows and takes them; Curves() and Kept() stay in the language's own form.
  void SetDecimalComma(bool on);

  KeptPlot Kept() const;
  void Restore(const KeptPlot& kept);

  // The table's lines as copied and saved, as the table shows them; the picture and the table
  // into files. False when the file
  // could not be written.
  QString TableCopyText() const;
  void CopyTable();
  bool SaveTable(const QString& path);
  bool ExportPicture(const QString& path);

  PlotCanvas* Canvas() const { return canvas_; }

 signals:
  // The curves, the ranges or the place changed: what is kept should be written.
  void KeptChanged();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void AddFromLine();
  void RemoveCurrent();
  void CurveEdited(QListWidgetItem* item);
  void CurvesChanged();
  void ShowRanges();
  void RangesTyped();
  void FillTable();
  void AskSaveTable();
  void AskExport();
  // The save dialog, then `write` to the chosen file; `failure` (with %1 for the path) if it fails.
  void AskAndWrite(const QString& filter, const QString& suffix, const QString& failure,
                   const std::function<bool(const QString&)>& write);
  // A curve in the language's form, shown in the list as the window shows texts.
  void AppendItem(const QString& expression);
  // A range or a step as typed, in the comma form while it is on.
  std::optional<double> Number(const QLineEdit* edit) const;
  // The step the table uses: the one typed, else a twentieth of the x range.
  double TableStep() const;

  engine::Calculator& engine_;
  PlotCanvas* canvas_;
  QListWidget* curves_;
  QLineEdit* newCurve_;
  QPushButton* remove_;
  QLineEdit* xFrom_;
  QLineEdit* xTo_;
  QCheckBox* yAutomatic_;
  QLineEdit* yFrom_;
  QLineEdit* yTo_;
  QLabel* readout_;
  QTableWidget* table_;
  QLineEdit* step_;
  std::vector<TableRow> rows_;
  bool filling_ = false;
  bool comma_ = false;
};

}  // namespace plot
