// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot/plot_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "toolkit/clipboard.h"
#include "toolkit/dialogs.h"
#include "toolkit/mnemonics.h"
#include "ui/plot/plot_canvas.h"

namespace plot {

namespace {

// Builds the plot window and keeps its fields, curve list, table and canvas in step. The canvas
// holds the curves in the engine's form and the ranges, and the window reads both back from it.
// Changes to the list go through CurvesChanged, which hands the expressions to the canvas, refills
// the table and emits KeptChanged. Range changes go to the canvas through SetRanges, and its
// RangesChanged signal brings them back to the fields and the table. The flag comma_ decides how
// texts are shown and read, while filling_ and signal blockers stop the window's own updates from
// being taken for the user's.
QIcon Swatch(int index) {
  QPixmap pixmap(12, 12);
  pixmap.fill(QColor::fromRgb(CurveColour(index)));
  return QIcon(pixmap);
}

QLineEdit* NumberEdit(const char* name, const QString& accessible, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessible);
  edit->setMaximumWidth(110);
  return edit;
}

}  // namespace

// Builds the widgets, lays them out and connects them last. The table is left empty here, and the
// Refresh in showEvent fills it when the window appears.
PlotWindow::PlotWindow(engine::Calculator& engine, QWidget* parent)
    : QWidget(parent, Qt::Tool), engine_(engine), canvas_(new PlotCanvas(engine, this)) {
  setObjectName(QStringLiteral("frmPlot"));
  setWindowTitle(tr("Plot"));
  resize(900, 560);

  curves_ = new QListWidget(this);
  curves_->setObjectName(QStringLiteral("plotCurves"));
  curves_->setAccessibleName(tr("Curves"));
  curves_->setMaximumHeight(110);
  newCurve_ = new QLineEdit(this);
  newCurve_->setObjectName(QStringLiteral("plotNewCurve"));
  newCurve_->setAccessibleName(tr("New curve"));
  newCurve_->setPlaceholderText(tr("An expression in x"));
  auto* add = new QPushButton(tr("&Add"), this);
  add->setObjectName(QStringLiteral("plotAdd"));
  remove_ = new QPushButton(tr("&Remove"), this);
  remove_->setObjectName(QStringLiteral("plotRemove"));

  xFrom_ = NumberEdit("plotXFrom", tr("x from"), this);
  xTo_ = NumberEdit("plotXTo", tr("x to"), this);
  yAutomatic_ = new QCheckBox(tr("Aut&omatic"), this);
  yAutomatic_->setObjectName(QStringLiteral("plotYAutomatic"));
  yFrom_ = NumberEdit("plotYFrom", tr("y from"), this);
  yTo_ = NumberEdit("plotYTo", tr("y to"), this);
  auto* fit = new QPushButton(tr("&Fit"), this);
  fit->setObjectName(QStringLiteral("plotFit"));
  fit->setToolTip(tr("The y range from the curves' values"));

  readout_ = new QLabel(this);
  readout_->setObjectName(QStringLiteral("plotReadout"));
  readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("plotTable"));
  table_->setAccessibleName(tr("Values"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  step_ = NumberEdit("plotStep", tr("Step"), this);
  auto* copy = new QPushButton(tr("&Copy"), this);
  copy->setObjectName(QStringLiteral("plotCopy"));
  auto* saveTable = new QPushButton(tr("&Save Table..."), this);
  saveTable->setObjectName(QStringLiteral("plotSaveTable"));
  auto* exportPicture = new QPushButton(tr("&Export Picture..."), this);
  exportPicture->setObjectName(QStringLiteral("plotExport"));

  auto* side = new QWidget(this);
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  auto* curveLabel = new QLabel(tr("C&urves (double-click to edit):"), side);
  curveLabel->setBuddy(curves_);
  sideLayout->addWidget(curveLabel);
  sideLayout->addWidget(curves_);
  sideLayout->addWidget(newCurve_);
  auto* addRow = new QHBoxLayout;
  addRow->addWidget(add);
  addRow->addWidget(remove_);
  sideLayout->addLayout(addRow);
  auto* form = new QFormLayout;
  auto* xRow = new QHBoxLayout;
  xRow->addWidget(xFrom_);
  xRow->addWidget(new QLabel(QStringLiteral("\u2026"), side));
  xRow->addWidget(xTo_);
  form->addRow(tr("&x:"), xRow);
  auto* yRow = new QHBoxLayout;
  yRow->addWidget(yFrom_);
  yRow->addWidget(new QLabel(QStringLiteral("\u2026"), side));
  yRow->addWidget(yTo_);
  form->addRow(tr("&y:"), yRow);
  auto* yOptions = new QHBoxLayout;
  yOptions->addWidget(yAutomatic_);
  yOptions->addWidget(fit);
  form->addRow(QString(), yOptions);
  form->addRow(tr("S&tep:"), step_);
  // A form row whose field is a layout gives its label no buddy, so the label's mnemonic needs one
  // set by hand to reach the first field of the row.
  qobject_cast<QLabel*>(form->labelForField(xRow))->setBuddy(xFrom_);
  qobject_cast<QLabel*>(form->labelForField(yRow))->setBuddy(yFrom_);
  qobject_cast<QLabel*>(form->labelForField(step_))->setBuddy(step_);
  sideLayout->addLayout(form);
  sideLayout->addWidget(table_, 1);
  auto* tableButtons = new QHBoxLayout;
  tableButtons->addWidget(copy);
  tableButtons->addWidget(saveTable);
  sideLayout->addLayout(tableButtons);
  sideLayout->addWidget(exportPicture);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(canvas_, 1);
  leftLayout->addWidget(readout_);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(side);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);

  connect(add, &QPushButton::clicked, this, &PlotWindow::AddFromLine);
  connect(newCurve_, &QLineEdit::returnPressed, this, &PlotWindow::AddFromLine);
  connect(remove_, &QPushButton::clicked, this, &PlotWindow::RemoveCurrent);
  connect(curves_, &QListWidget::itemChanged, this, &PlotWindow::CurveEdited);
  connect(fit, &QPushButton::clicked, this, &PlotWindow::Fit);
  // ShowRanges sets this box as well, and filling_ tells that apart from a click.
  connect(yAutomatic_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    Ranges r = CurrentRanges();
    r.yAutomatic = on;
    SetRanges(r);
  });
  // The signal comes on Return or when the field loses focus, so RangesTyped must also cope with
  // text that is unreadable or leaves the ranges as they are.
  for (QLineEdit* edit : {xFrom_, xTo_, yFrom_, yTo_})
    connect(edit, &QLineEdit::editingFinished, this, &PlotWindow::RangesTyped);
  connect(step_, &QLineEdit::editingFinished, this, &PlotWindow::FillTable);
  connect(copy, &QPushButton::clicked, this, &PlotWindow::CopyTable);
  connect(saveTable, &QPushButton::clicked, this, &PlotWindow::AskSaveTable);
  connect(exportPicture, &QPushButton::clicked, this, &PlotWindow::AskExport);
  connect(canvas_, &PlotCanvas::ReadoutChanged, readout_, &QLabel::setText);
  // New samples can move the y limits only while they are automatic, so fixed ones need no new
  // text.
  connect(canvas_, &PlotCanvas::Sampled, this, [this] {
    if (CurrentRanges().yAutomatic) ShowRanges();
  });
  connect(canvas_, &PlotCanvas::RangesChanged, this, [this] {
    ShowRanges();
    FillTable();
    emit KeptChanged();
  });
  ShowRanges();
  // There are no curves yet. CurvesChanged enables the button once the list has one.
  remove_->setEnabled(false);
  toolkit::GiveMnemonics(this);
}

std::optional<double> PlotWindow::Number(const QLineEdit* edit) const {
  bool ok = false;
  const double value = EngineForm(edit->text().trimmed(), comma_).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

void PlotWindow::Plot(const QString& expression) {
  const QString text = expression.trimmed();
  // Curves are compared as trimmed text in the engine's form, so "x+1" and "x + 1" count as two. A
  // curve that is already listed only brings the window forward.
  if (!text.isEmpty() && !Curves().contains(text)) {
    AppendItem(text);
    CurvesChanged();
  }
  // show() alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

QStringList PlotWindow::Curves() const {
  return canvas_->Curves();
}

void PlotWindow::SetCurves(const QStringList& expressions) {
  // Without the blocker, each AppendItem would emit itemChanged and have the curves sampled with
  // the list half filled. The one call to CurvesChanged at the end does it once. The blocker
  // inside that call restores the blocked state it found, so nesting the two is fine.
  const QSignalBlocker quiet(curves_);
  curves_->clear();
  for (const QString& expression : expressions) AppendItem(expression);
  CurvesChanged();
}

Ranges PlotWindow::CurrentRanges() const {
  return canvas_->CurrentRanges();
}

void PlotWindow::SetRanges(const Ranges& ranges) {
  canvas_->SetRanges(ranges);
}

void PlotWindow::Fit() {
  Ranges r = CurrentRanges();
  r.yAutomatic = true;
  SetRanges(r);
}

void PlotWindow::Refresh() {
  canvas_->Resample();
  // The table evaluates the expressions itself and does not use the canvas's samples, so it has to
  // be filled again too.
  FillTable();
}

// The order matters. The step is read with the old comma_ and written for the new one, so "0.5"
// becomes "0,5". Only then does comma_ change, because ShowRanges and FillTable format with it.
void PlotWindow::SetDecimalComma(bool on) {
  if (on == comma_) return;
  const QStringList expressions = Curves();
  // A step typed in one form stays the same step in the other.
  step_->setText(ShownForm(EngineForm(step_->text(), comma_), on));
  comma_ = on;
  canvas_->SetDecimalComma(on);
  {
    // Setting an item's text emits itemChanged, which would run CurveEdited and sample every curve
    // again although no expression has changed.
    const QSignalBlocker quiet(curves_);
    for (int i = 0; i < curves_->count() && i < expressions.size(); ++i)
      curves_->item(i)->setText(ShownForm(expressions[i], on));
  }
  ShowRanges();
  FillTable();
}

KeptPlot PlotWindow::Kept() const {
  // The curves come from the canvas and not from the list, so what is kept does not depend on the
  // comma setting.
  return {geometry(), CurrentRanges(), Curves()};
}

void PlotWindow::Restore(const KeptPlot& kept) {
  if (!kept.place.isEmpty()) setGeometry(kept.place);
  SetCurves(kept.curves);
  SetRanges(kept.ranges);
}

QString PlotWindow::TableCopyText() const {
  // Uses the rows FillTable stored, so the text has the same rows as the table on screen and
  // nothing is evaluated again.
  return TableText(Curves(), rows_, comma_);
}

void PlotWindow::CopyTable() {
  toolkit::SetClipboardText(TableCopyText());
}

bool PlotWindow::SaveTable(const QString& path) {
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
  // save leaves an existing file as it was. commit() also reports an earlier failed write, which
  // is why the result of write() is not looked at.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  file.write(TableCopyText().toUtf8());
  return file.commit();
}

bool PlotWindow::ExportPicture(const QString& path) {
  // The picture has the canvas's present size in pixels, so a larger window exports a larger
  // picture.
  QImage image(canvas_->size(), QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    canvas_->Draw(painter, image.size());
  }
  return image.save(path, "PNG");
}

void PlotWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The place is part of what Kept() returns, so moving the window counts as a change, as does
  // resizing it.
  emit KeptChanged();
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit KeptChanged();
}

void PlotWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The functions or the angle unit may have changed while it was hidden.
  Refresh();
}

void PlotWindow::AddFromLine() {
  // The line is typed in the shown form, while Plot takes the engine's.
  const QString text = EngineForm(newCurve_->text().trimmed(), comma_);
  if (text.isEmpty()) return;
  newCurve_->clear();
  Plot(text);
}

void PlotWindow::RemoveCurrent() {
  // Deleting the item also takes it out of the list. With no current item this deletes null, which
  // does nothing. The curves after it move up one place and take the colour of their new position.
  delete curves_->currentItem();
  CurvesChanged();
}

void PlotWindow::CurveEdited(QListWidgetItem* item) {
  // Clearing a curve's text is another way to remove it.
  if (item->text().trimmed().isEmpty()) delete item;
  CurvesChanged();
}

void PlotWindow::CurvesChanged() {
  QStringList expressions;
  // setIcon emits itemChanged, which would lead through CurveEdited back to this method without
  // end.
  const QSignalBlocker quiet(curves_);
  for (int i = 0; i < curves_->count(); ++i) {
    // The position in the list is the curve's index, so the swatch has to be made anew whenever
    // positions may have shifted.
    curves_->item(i)->setIcon(Swatch(i));
    expressions << EngineForm(curves_->item(i)->text().trimmed(), comma_);
  }
  remove_->setEnabled(curves_->count() > 0);
  // Must come before FillTable, which takes the expressions from the canvas.
  canvas_->SetCurves(expressions);
  FillTable();
  emit KeptChanged();
}

void PlotWindow::AppendItem(const QString& expression) {
  auto* item = new QListWidgetItem(ShownForm(expression, comma_), curves_);
  // List items are not editable by default. The item is already in the list here, so setting the
  // flags emits itemChanged unless the caller has blocked it.
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  curves_->setCurrentItem(item);
}

void PlotWindow::ShowRanges() {
  // setChecked below emits toggled when the state changes. The flag keeps that handler from
  // sending the ranges back to the canvas.
  filling_ = true;
  const Ranges r = CurrentRanges();
  // While y is automatic, the limits on show are those of the last sampling, not the ones stored
  // in the ranges.
  const engine::PlotFrame& frame = canvas_->Sampling().frame;
  xFrom_->setText(ValueText(r.xMin, comma_));
  xTo_->setText(ValueText(r.xMax, comma_));
  yAutomatic_->setChecked(r.yAutomatic);
  // An automatic range is the program's own choice: six digits tell it well enough.
  yFrom_->setText(r.yAutomatic ? ShownForm(QString::number(frame.YMin, 'g', 6), comma_)
                               : ValueText(r.yMin, comma_));
  yTo_->setText(r.yAutomatic ? ShownForm(QString::number(frame.YMax, 'g', 6), comma_)
                             : ValueText(r.yMax, comma_));
  // With the cursor at the start, a number too long for the field shows its leading digits and
  // sign.
  for (QLineEdit* edit : {xFrom_, xTo_, yFrom_, yTo_}) edit->setCursorPosition(0);
  filling_ = false;
}

void PlotWindow::RangesTyped() {
  if (filling_) return;
  Ranges r = CurrentRanges();
  const auto xMin = Number(xFrom_);
  const auto xMax = Number(xTo_);
  // Both ends must be readable and in order, or the x range stays as it is. Typing 20 as the start
  // of a range that ends at 10 changes nothing, and the old text returns below.
  if (xMin && xMax && *xMax > *xMin) {
    r.xMin = *xMin;
    r.xMax = *xMax;
  }
  const auto yMin = Number(yFrom_);
  const auto yMax = Number(yTo_);
  // While y is automatic its fields show rounded limits, so reading them after an edit to x could
  // fix y at slightly different values. They are read only when one of them sent the signal.
  const bool yTyped = sender() == yFrom_ || sender() == yTo_;
  if (yTyped && yMin && yMax && *yMax > *yMin &&
      (r.yAutomatic ? (*yMin != canvas_->Sampling().frame.YMin || *yMax != canvas_->Sampling().frame.YMax)
                    : (*yMin != r.yMin || *yMax != r.yMax))) {
    r.yAutomatic = false;
    r.yMin = *yMin;
    r.yMax = *yMax;
  }
  if (r == CurrentRanges()) {
    ShowRanges();  // what cannot be read goes back to what is shown
    return;
  }
  SetRanges(r);
}

double PlotWindow::TableStep() const {
  const Ranges r = CurrentRanges();
  // An empty, unreadable, zero or negative step falls back to a twentieth of the range. For -10 to
  // 10 that is 1, which gives 21 rows.
  if (const auto typed = Number(step_); typed && *typed > 0) return *typed;
  return (r.xMax - r.xMin) / 20;
}

void PlotWindow::FillTable() {
  const Ranges r = CurrentRanges();
  const QStringList expressions = Curves();
  // While the field is empty, the placeholder shows the step in use.
  step_->setPlaceholderText(ValueText(TableStep(), comma_));
  // At most 2000 rows are made. From -10 to 10 with a step of 0.001 the table ends at -8.001.
  rows_ = TableRows(engine_, expressions, r.xMin, r.xMax, TableStep(), 2000);
  // Column 0 is x, so the value of curve c goes into column c + 1.
  table_->setColumnCount(static_cast<int>(expressions.size()) + 1);
  QStringList headings{QStringLiteral("x")};
  for (const QString& expression : expressions) headings << ShownForm(expression, comma_);
  table_->setHorizontalHeaderLabels(headings);
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const TableRow& row = rows_[static_cast<std::size_t>(i)];
    // The table owns the items, and setItem deletes the one it replaces, so refilling needs no
    // clearing first.
    table_->setItem(i, 0, new QTableWidgetItem(ValueText(row.x, comma_)));
    for (int c = 0; c < static_cast<int>(row.values.size()); ++c)
      table_->setItem(i, c + 1,
                      new QTableWidgetItem(ValueText(row.values[static_cast<std::size_t>(c)], comma_)));
  }
}

void PlotWindow::AskSaveTable() {
  AskAndWrite(tr("Text files|*.txt"), QStringLiteral("txt"), tr("The table could not be saved to %1."),
              [this](const QString& path) { return SaveTable(path); });
}

void PlotWindow::AskExport() {
  AskAndWrite(tr("PNG pictures|*.png"), QStringLiteral("png"), tr("The picture could not be saved to %1."),
              [this](const QString& path) { return ExportPicture(path); });
}

void PlotWindow::AskAndWrite(const QString& filter, const QString& suffix, const QString& failure,
                             const std::function<bool(const QString&)>& write) {
  const QString path = toolkit::GetSaveFileName(this, filter, {}, suffix);
  // With no path chosen, nothing is written and no notice is shown.
  if (path.isEmpty()) return;
  if (!write(path)) toolkit::ShowNotice(this, failure.arg(path), tr("Plot"), toolkit::Icon::Error);
}

}  // namespace plot
