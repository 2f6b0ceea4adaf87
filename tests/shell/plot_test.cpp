// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window in the running program: asked for from the input line and the manager, the
// mouse on the picture, the table, the export, and that plotting leaves the calculator alone.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "engine/calculator.h"
#include "engine/number_text.h"
#include "gui_test_support.h"
#include "shell/application.h"
#include "toolkit/report_list.h"
#include "ui/main/catalogue.h"
#include "ui/main/input_line.h"
#include "ui/main/kept_lists.h"
#include "ui/main/main_window.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"
#include "ui/plot/plot_canvas.h"
#include "ui/plot/plot_window.h"

using gui_testing::Find;

// Runs the whole application against a temporary folder and drives its plot window as a user
// would, with keys, clicks, wheel and pointer. Each test starts its own application on the shared
// settings store, usually types an expression and presses Ctrl+P, then compares the window's
// curves, ranges, table, readout or picture with values worked out by hand or from the frame. The
// picture is sampled only when the canvas paints, so tests that look at the sampling repaint
// first. File dialogs, questions and notices are answered from a script that has to be queued
// before the click that needs it.
class PlotTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void notMadeUntilAskedFor();
  void plotFromTheInputLineAndASecondCurve();
  void plotFromTheManagerForOneParameterOnly();
  void wheelZoomsAboutTheCursor();
  void dragPans();
  void keysZoomAndPan();
  void fitTakesTheYRangeFromTheValues();
  void cursorReadout();
  void tableRowsAndCopy();
  void pngExport();
  void errorsAreGapsWithoutABox();
  void plottingChangesNothingOfTheCalculator();
  void keptFromOneStartToTheNext();
  void writtenSoonAfterAChange();
  void followsTheAngleUnitAndTheVariables();
  void decimalCommaFromTheStartAndWhenSwitched();

 private:
  // The application works on `*store_`, so it has to be destroyed before cleanup() resets the
  // store. The tests hold it in a local variable, which ends with the test function.
  std::unique_ptr<shell::Application> Start();
  // The plot window after typing `expression` and Ctrl+P in the main window.
  plot::PlotWindow& PlotTyped(shell::Application& app, const QString& expression);
  void StoreFunction(const char* name, const char* parameters, const char* expression);

  // The settings file lies inside this folder, so the folder has to outlive `store_`.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QSettings> store_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
};

// Qt Test calls this before each test, so no settings, functions or dialog answers carry over from
// one test to the next. The store uses a file in the new folder, never the user's own settings.
void PlotTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  store_ =
      std::make_unique<QSettings>(dir_->filePath(QStringLiteral("Tallymarker.conf")), QSettings::IniFormat);
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
}

// Runs after each test, also a failed one. The script is checked first, while its report can still
// be read. The store goes before the folder because QSettings writes pending changes when it is
// destroyed, and the folder is deleted together with its QTemporaryDir.
void PlotTest::cleanup() {
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
  store_.reset();
  dir_.reset();
}

// Makes the application on the test's own folder and store and starts it. The quit function is set
// before the start and does nothing, so the test process goes on when the application calls it.
// Part of the start is deferred to the event loop: on return the tool windows and services may not
// be there yet, and tests that need them wait with QTRY_VERIFY_WITH_TIMEOUT.
std::unique_ptr<shell::Application> PlotTest::Start() {
  shell::ProgramPaths paths{
      dir_->path(), QFile::encodeName(dir_->filePath(QStringLiteral("Custom Function"))).toStdString()};
  auto app = std::make_unique<shell::Application>(*store_, paths);
  app->SetQuit([] {});
  app->StartApplication();
  return app;
}

// Writes a function document with CRLF line ends, named after the function. The folder is made
// first, since opening a file for writing does not create missing folders. Called before Start(),
// so the function is on disk when the application comes up.
void PlotTest::StoreFunction(const char* name, const char* parameters, const char* expression) {
  QDir().mkpath(dir_->filePath(QStringLiteral("Custom Function")));
  QFile document(dir_->filePath(QStringLiteral("Custom Function/%1.cfd").arg(QLatin1String(name))));
  QVERIFY(document.open(QIODevice::WriteOnly));
  document.write(QByteArray("%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\n") + name +
                 "\r\n[Parameter List]\r\n" + parameters + "\r\n[Expression List]\r\n" + expression +
                 "\r\n[Description]\r\n\r\n");
}

// Goes by the real keyboard path: focus in the input line, typed text, then the shortcut.
// MakePlotWindow() returns the window already there but also makes one when there is none, so
// getting a window back does not show that Ctrl+P worked. The curves in it do.
plot::PlotWindow& PlotTest::PlotTyped(shell::Application& app, const QString& expression) {
  ui::MainWindow& w = app.Window();
  w.activateWindow();
  // Only a warning: QVERIFY returns without a value, which a function returning a reference cannot
  // do.
  if (!QTest::qWaitForWindowActive(&w)) qWarning("the main window did not become active");
  w.Input()->setFocus();
  // Text left from an earlier line would otherwise become part of the expression.
  w.Input()->clear();
  QTest::keyClicks(w.Input(), expression);
  QTest::keyClick(w.Input(), Qt::Key_P, Qt::ControlModifier);
  return app.MakePlotWindow();
}

void PlotTest::notMadeUntilAskedFor() {
  auto app = Start();
  // Past the deferred start: the tool windows are there, the plot window is not.
  QTRY_VERIFY_WITH_TIMEOUT(app->ToolWindowsMade() && app->ServicesStarted(), 5000);
  QVERIFY(!app->PlotWindowMade());
  QVERIFY(app->Window().findChildren<plot::PlotWindow*>().isEmpty());
  app->Window().RunMainMenu(ui::MainMenuEntry::Plot);
  QVERIFY(app->PlotWindowMade());
  QVERIFY(app->MakePlotWindow().isVisible());
  QVERIFY(app->MakePlotWindow().Curves().isEmpty());  // a blank input line plots nothing
}

void PlotTest::plotFromTheInputLineAndASecondCurve() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
  QVERIFY(plot.isVisible());
  QCOMPARE(plot.Curves(), QStringList{QStringLiteral("sin(x)")});
  // The main menu's entry plots the same way; a curve already there is not added twice.
  app->Window().RunMainMenu(ui::MainMenuEntry::Plot);
  QCOMPARE(plot.Curves().size(), 1);

  // The second curve is entered in the plot window's own line, where Return adds it after the
  // curves already there.
  auto* line = Find<QLineEdit>(&plot, QStringLiteral("plotNewCurve"));
  line->setFocus();
  QTest::keyClicks(line, QStringLiteral("x^2/10"));
  QTest::keyClick(line, Qt::Key_Return);
  QCOMPARE(plot.Curves(), (QStringList{QStringLiteral("sin(x)"), QStringLiteral("x^2/10")}));
  QCOMPARE(plot.Canvas()->Sampling().curves.size(), std::size_t{0});  // sampled at the next paint
  // repaint() paints at once, but only a visible widget, so the window has to be on the screen
  // before the sampling can be counted.
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot.Canvas()->repaint();
  QCOMPARE(plot.Canvas()->Sampling().curves.size(), std::size_t{2});

  // Editing a curve's expression in the list replaces it.
  auto* list = Find<QListWidget>(&plot, QStringLiteral("plotCurves"));
  list->item(1)->setText(QStringLiteral("cos(x)"));
  QCOMPARE(plot.Curves(), (QStringList{QStringLiteral("sin(x)"), QStringLiteral("cos(x)")}));
  // And Remove takes the selected one out.
  list->setCurrentRow(0);
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotRemove")));
  QCOMPARE(plot.Curves(), QStringList{QStringLiteral("cos(x)")});
}

void PlotTest::plotFromTheManagerForOneParameterOnly() {
  // Two parameters, so the manager must not offer to plot it, though it may be called inside a
  // curve. The last check does so at x = 3: sq(3) + hyp(3,4) = 9 + sqrt(9 + 16) = 14.
  StoreFunction("hyp", "a,b", "sqrt(a^2+b^2)");
  // The parameter is named t, yet the curve made from it is sq(x): the plot passes its own x as
  // the argument.
  StoreFunction("sq", "t", "t*t");
  auto app = Start();
  app->Window().SetOption(ui::PanelOption::FunctionManager, true);
  names::CustomFunctionManager& manager = app->FunctionManager();
  QVERIFY(QTest::qWaitForWindowExposed(&manager));
  auto* list = Find<toolkit::ReportList>(&manager, QStringLiteral("lvCustomFunction"));
  auto* button = Find<QAbstractButton>(&manager, QStringLiteral("cmdPlot"));
  // Looks the row up by name, so the test does not depend on the order in which the list shows the
  // functions.
  auto rowOf = [list](const QString& name) {
    for (int r = 0; r < list->RowCount(); ++r)
      if (list->Text(r) == name) return r;
    return -1;
  };
  // A view's items get their mouse events through the viewport, and visualRect() is in viewport
  // coordinates, so the click goes there and not to the list itself.
  auto clickRow = [list](int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  };
  clickRow(rowOf(QStringLiteral("hyp")));
  QVERIFY(!button->isEnabled());
  clickRow(rowOf(QStringLiteral("sq")));
  QVERIFY(button->isEnabled());
  QVERIFY(!app->PlotWindowMade());
  gui_testing::Click(button);
  QVERIFY(app->PlotWindowMade());
  QCOMPARE(app->MakePlotWindow().Curves(), QStringList{QStringLiteral("sq(x)")});
  // A function calling another plots through it.
  QCOMPARE(plot::ValuesAt(app->Engine(), {QStringLiteral("sq(x)+hyp(x,4)")}, 3).front(), 9 + 5);
}

void PlotTest::wheelZoomsAboutTheCursor() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot::PlotCanvas* canvas = plot.Canvas();
  canvas->repaint();
  const QRect area = canvas->PlotArea();
  // A quarter across and a third down, well away from the middle. A zoom about the centre of the
  // picture would shift the value under this point and fail the checks below.
  const QPoint at = area.topLeft() + QPoint(area.width() / 4, area.height() / 3);
  // A copy, not a reference: the repaint after the wheel samples again, and the old frame is still
  // needed for comparison.
  const engine::PlotFrame before = canvas->Sampling().frame;
  // The frame counts pixels from the corner of the plot area, while the event's position counts
  // from the corner of the canvas, hence the subtraction.
  const double xAt = before.ValueX(at.x() - area.left());
  const double yAt = before.ValueY(at.y() - area.top());
  // An angle delta of 120 is one notch of a common wheel, turned away from the user, which zooms
  // in.
  QWheelEvent wheel(at, canvas->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &wheel);
  canvas->repaint();
  const engine::PlotFrame after = canvas->Sampling().frame;
  // Only asks that the range shrinks by more than a tenth and leaves the exact factor open. The
  // fixed point is checked far more tightly, to 1e-9.
  QVERIFY(after.XMax - after.XMin < (before.XMax - before.XMin) * 0.9);
  QVERIFY(qAbs(after.ValueX(at.x() - area.left()) - xAt) < 1e-9);
  QVERIFY(qAbs(after.ValueY(at.y() - area.top()) - yAt) < 1e-9);
  // The wheel zooms y as well, so an automatic y range has to become a fixed one. Otherwise the
  // next sampling would replace it.
  QVERIFY(!plot.CurrentRanges().yAutomatic);
  // The range boxes show what the picture shows.
  QCOMPARE(Find<QLineEdit>(&plot, QStringLiteral("plotXFrom"))->text(), plot::ValueText(after.XMin));
}

void PlotTest::dragPans() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("x"));
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot::PlotCanvas* canvas = plot.Canvas();
  canvas->repaint();
  const engine::PlotFrame before = canvas->Sampling().frame;
  const QPoint from = canvas->PlotArea().center();
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  // Built by hand so that it carries the held left button, which makes it a drag and not a hover.
  // The button that caused the event is NoButton, as for every move event.
  QMouseEvent move(QEvent::MouseMove, from + QPoint(50, 20), canvas->mapToGlobal(from + QPoint(50, 20)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(50, 20));
  const double perPixelX = (before.XMax - before.XMin) / before.Width;
  const double perPixelY = (before.YMax - before.YMin) / before.Height;
  const plot::Ranges r = plot.CurrentRanges();
  // The picture follows the pointer: 50 pixels to the right bring in smaller x values. With -10 ..
  // 10 over 400 pixels, for example, a pixel is 0.05 and xMin becomes -12.5. Pixels count
  // downwards while y grows upwards, so 20 pixels down raise yMin.
  QVERIFY(qAbs(r.xMin - (before.XMin - 50 * perPixelX)) < 1e-9);
  QVERIFY(qAbs(r.yMin - (before.YMin + 20 * perPixelY)) < 1e-9);
}

void PlotTest::keysZoomAndPan() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("x"));
  // Fixed round ranges, so that the results of the keys can be worked out exactly.
  plot.SetRanges({-10, 10, false, -5, 5});
  plot::PlotCanvas* canvas = plot.Canvas();
  canvas->setFocus();
  const auto expect = [&plot](double xMin, double xMax, double yMin, double yMax) {
    const plot::Ranges r = plot.CurrentRanges();
    return !r.yAutomatic && qAbs(r.xMin - xMin) < 1e-9 && qAbs(r.xMax - xMax) < 1e-9 &&
           qAbs(r.yMin - yMin) < 1e-9 && qAbs(r.yMax - yMax) < 1e-9;
  };
  // Plus narrows both ranges to 0.8 about their middle: the half width 10 becomes 8 and the half
  // height 5 becomes 4. Minus divides by 0.8 again, so the pair returns to the start.
  QTest::keyClick(canvas, Qt::Key_Plus);
  QVERIFY(expect(-8, 8, -4, 4));
  QTest::keyClick(canvas, Qt::Key_Minus);
  QVERIFY(expect(-10, 10, -5, 5));
  // The arrows look further that way: Right shows more of the right, Up more of the top.
  QTest::keyClick(canvas, Qt::Key_Right);
  QTest::keyClick(canvas, Qt::Key_Up);
  // An arrow moves by a tenth of the range: 20 / 10 = 2 in x and 10 / 10 = 1 in y. So -10 .. 10
  // becomes -8 .. 12 and -5 .. 5 becomes -4 .. 6.
  QVERIFY(expect(-8, 12, -4, 6));
}

void PlotTest::fitTakesTheYRangeFromTheValues() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
  // A y range far too large for a sine, so that a Fit without effect would be noticed.
  plot.SetRanges({-10, 10, false, -50, 50});
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotFit")));
  QVERIFY(plot.CurrentRanges().yAutomatic);
  QVERIFY(Find<QCheckBox>(&plot, QStringLiteral("plotYAutomatic"))->isChecked());
  // The automatic range follows from the sampled values, so the frame shows it only after a paint.
  plot.Canvas()->repaint();
  const engine::PlotFrame& frame = plot.Canvas()->Sampling().frame;
  // sin(x) reaches -1 and 1 within -10 .. 10. The limits let the samples just miss the peaks and
  // leave up to half a unit of margin.
  QVERIFY(frame.YMin < -0.99 && frame.YMin > -1.5);
  QVERIFY(frame.YMax > 0.99 && frame.YMax < 1.5);
  // A typed y range fixes it again.
  auto* yTo = Find<QLineEdit>(&plot, QStringLiteral("plotYTo"));
  yTo->setFocus();
  // The box already holds a number; with it selected, the typed 3 replaces it instead of being
  // added to it.
  yTo->selectAll();
  QTest::keyClicks(yTo, QStringLiteral("3"));
  QTest::keyClick(yTo, Qt::Key_Return);
  QVERIFY(!plot.CurrentRanges().yAutomatic);
  QCOMPARE(plot.CurrentRanges().yMax, 3.0);
}

void PlotTest::cursorReadout() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
  // A second curve that has no value at x = 0, to show how the readout treats a gap.
  app->MakePlotWindow().Plot(QStringLiteral("1/x"));
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot::PlotCanvas* canvas = plot.Canvas();
  canvas->repaint();
  const QRect area = canvas->PlotArea();
  // The middle pixel of an even width is a half pixel right of 0; move to the pixel at x = 0.
  const int zero = area.left() + static_cast<int>(std::lround(canvas->Sampling().frame.PixelX(0)));
  const QPoint at(zero, area.center().y());
  // No button is held, so this is a hover and does not pan.
  QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  const QString text = Find<QLabel>(&plot, QStringLiteral("plotReadout"))->text();
  // Taken back from the pixel, because rounding to a whole pixel may leave x slightly off 0. The
  // check of 1/x covers both cases: an empty value when x is exactly 0, the quotient otherwise.
  const double x = canvas->Sampling().frame.ValueX(zero - area.left());
  QVERIFY2(text.startsWith(QStringLiteral("x = ") + plot::ValueText(x)), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("sin(x) = ") + plot::ValueText(std::sin(x))), qPrintable(text));
  QVERIFY2(
      text.contains(QStringLiteral("1/x = ") + plot::ValueText(x == 0 ? std::optional<double>{} : 1 / x)),
      qPrintable(text));
}

void PlotTest::tableRowsAndCopy() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("x^2"));
  plot.Plot(QStringLiteral("sqrt(x)"));
  auto* table = Find<QTableWidget>(&plot, QStringLiteral("plotTable"));
  // -10 .. 10 by a twentieth of the range: 21 rows.
  QCOMPARE(table->rowCount(), 21);
  // The x column and one for each curve. With a step of 1, row 0 is x = -10, where sqrt has no
  // value, and row 14 is x = 4.
  QCOMPARE(table->columnCount(), 3);
  QCOMPARE(table->item(0, 0)->text(), QStringLiteral("-10"));
  QCOMPARE(table->item(0, 1)->text(), QStringLiteral("100"));
  QCOMPARE(table->item(0, 2)->text(), QStringLiteral("undefined"));
  QCOMPARE(table->item(14, 2)->text(), QString::fromStdString(engine::NumberToText(std::sqrt(4.0))));
  QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("x^2"));
  // A step of its own.
  auto* step = Find<QLineEdit>(&plot, QStringLiteral("plotStep"));
  step->setFocus();
  QTest::keyClicks(step, QStringLiteral("0.5"));
  QTest::keyClick(step, Qt::Key_Return);
  // 20 / 0.5 = 40 steps, and both ends are rows, so 41.
  QCOMPARE(table->rowCount(), 41);
  QCOMPARE(table->item(1, 0)->text(), QStringLiteral("-9.5"));

  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotCopy")));
  const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 42);
  QCOMPARE(lines[0], QStringLiteral("x\tx^2\tsqrt(x)"));
  QCOMPARE(lines[1], QStringLiteral("-10\t100\tundefined"));
  QCOMPARE(lines[21], QStringLiteral("0\t0\t0"));
  QCOMPARE(lines[41],
           QStringLiteral("10\t100\t") + QString::fromStdString(engine::NumberToText(std::sqrt(10.0))));

  // Save Table writes the same lines.
  const QString path = dir_->filePath(QStringLiteral("table.txt"));
  // Queued before the click, since the dialog asks for its name while the click is being handled.
  dialogs_->QueueSaveFileName(path);
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotSaveTable")));
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(saved.readAll()), QApplication::clipboard()->text());
}

void PlotTest::pngExport() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  const QString path = dir_->filePath(QStringLiteral("plot.png"));
  dialogs_->QueueSaveFileName(path);
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotExport")));
  QImage image(path);
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), plot.Canvas()->size());
  // The curve is in it, in its colour.
  int curvePixels = 0;
  // Counts only pixels of exactly the curve's colour; pixels blended with the background at the
  // edges of the line do not count. The limit is far from an exact figure and only shows that a
  // curve was drawn.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) curvePixels += image.pixel(x, y) == plot::CurveColour(0);
  QVERIFY2(curvePixels > 200, qPrintable(QString::number(curvePixels)));
  // A folder in the file's place: the user is told, nothing is written.
  const QString folder = dir_->filePath(QStringLiteral("taken.png"));
  QVERIFY(QDir().mkpath(folder));
  // The script follows the order of the export: the name is chosen, the question is answered with
  // yes, and then the failure is reported in a notice.
  dialogs_->QueueSaveFileName(folder);
  dialogs_->AnswerNextQuestion(true);
  dialogs_->ExpectNotice();
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotExport")));
}

void PlotTest::errorsAreGapsWithoutABox() {
  auto app = Start();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("ln(x)"));
  plot.Plot(QStringLiteral("1/x"));
  plot.Plot(QStringLiteral("2*(x"));  // never defined
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot.Canvas()->repaint();
  const plot::Picture& picture = plot.Canvas()->Sampling();
  // The curve that cannot be evaluated keeps its place in the picture, with no runs, so the
  // indexes still match the order of the curves.
  QCOMPARE(picture.curves.size(), std::size_t{3});
  // ln(x) has no value at 0 or to the left of it, so each run has to begin right of 0.
  for (const auto& run : picture.curves[0].Runs) QVERIFY(run.front().X > 0);
  // 1/x breaks at 0 into at least two runs. A run goes from left to right, so one that begins
  // right of 0 or ends left of it cannot cross the pole.
  QVERIFY(picture.curves[1].Runs.size() >= 2);
  for (const auto& run : picture.curves[1].Runs) QVERIFY(run.front().X > 0 || run.back().X < 0);
  QVERIFY(picture.curves[2].Runs.empty());
  // The scripted dialogs fail the test on any box.
  QVERIFY(dialogs_->shown().empty());
}

void PlotTest::plottingChangesNothingOfTheCalculator() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  // x is given a value on purpose: it is also the name the plot varies, and sampling must neither
  // use up nor overwrite the calculator's own x.
  for (const char* line : {"x=5", "k=2", "3*7"}) {
    w.Input()->clear();
    QTest::keyClicks(w.Input(), QString::fromLatin1(line));
    QTest::keyClick(w.Input(), Qt::Key_Return);
  }
  const auto variables = app->Engine().Variables();
  // A reference to the live lists, so the figures to compare with are saved in locals before
  // anything is plotted.
  const ui::KeptLists& kept = w.Lists();
  const int rows = kept.RowCount();
  const std::int64_t counter = kept.ExpressionCounter();
  const std::size_t answers = kept.Answers().size();
  QStringList history;
  for (int i = 0; i < kept.History().Size(); ++i) history << kept.History().At(i);
  const QString display = w.LastResultText();
  const double value = w.LastValue();

  // Evaluated in the calculator, this line would assign k, and once for each sample. Here k has to
  // stay 2.
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("k=k*x"));
  // `fresh` has never been given a value; plotting with it must not add it to the variables.
  plot.Plot(QStringLiteral("ln(x)+fresh"));
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot.Canvas()->repaint();
  // Moving the pointer and Fit are further ways to make the plot evaluate its curves, so they are
  // included before the comparison.
  QTest::mouseMove(plot.Canvas(), plot.Canvas()->PlotArea().center());
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotFit")));
  plot.Canvas()->repaint();

  QCOMPARE(app->Engine().Variables(), variables);
  QCOMPARE(kept.RowCount(), rows);
  QCOMPARE(kept.ExpressionCounter(), counter);
  QCOMPARE(kept.Answers().size(), answers);
  QCOMPARE(kept.History().Size(), history.size());
  for (int i = 0; i < history.size(); ++i) QCOMPARE(kept.History().At(i), history.at(i));
  QCOMPARE(w.LastResultText(), display);
  QCOMPARE(w.LastValue(), value);
  // The input line still holds what was plotted, and evaluates as before.
  QCOMPARE(w.Input()->text(), QStringLiteral("k=k*x"));
  w.Input()->clear();
  QTest::keyClicks(w.Input(), QStringLiteral("x+k"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  // 5 + 2, from the x and k set before the plot.
  QCOMPARE(w.LastResultText(), QStringLiteral("7"));
}

void PlotTest::keptFromOneStartToTheNext() {
  {
    auto app = Start();
    plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
    plot.Plot(QStringLiteral("x/3"));
    plot.SetRanges({-4, 6, false, -2, 2.5});
    plot.resize(700, 450);
    // The inner block ends right after this, so the first application is gone before the second
    // one starts on the same store.
    QVERIFY(app->ExitTallymarker());
  }
  QCOMPARE(store_->value(QStringLiteral("FormInfo/PlotCurves")).toString(), QStringLiteral("sin(x)\tx/3"));
  auto app = Start();
  // The window is not made at the start even though curves are kept for it. They come back when it
  // is first asked for.
  QVERIFY(!app->PlotWindowMade());
  plot::PlotWindow& plot = app->MakePlotWindow();
  QCOMPARE(plot.Curves(), (QStringList{QStringLiteral("sin(x)"), QStringLiteral("x/3")}));
  QCOMPARE(plot.CurrentRanges(), (plot::Ranges{-4, 6, false, -2, 2.5}));
  QCOMPARE(plot.size(), QSize(700, 450));
}

// As the main window's own place: a run that ends without Exit (the display went away) keeps
// what the plot showed a moment before.
void PlotTest::writtenSoonAfterAChange() {
  auto app = Start();
  QTRY_VERIFY_WITH_TIMEOUT(app->ServicesStarted(), 5000);
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)"));
  plot.SetRanges({-4, 6, false, -2, 2.5});
  // QTRY_COMPARE_WITH_TIMEOUT calls this again and again while the event loop runs. The test calls
  // neither SaveSettings() nor ExitTallymarker(), so the write has to come from the running
  // program.
  const auto written = [this](const char* key) {
    return QSettings(store_->fileName(), QSettings::IniFormat).value(QLatin1String(key)).toString();
  };
  QTRY_COMPARE_WITH_TIMEOUT(written("FormInfo/PlotCurves"), QStringLiteral("sin(x)"), 5000);
  QCOMPARE(written("FormInfo/PlotRanges"), plot::RangesText(plot.CurrentRanges()));
}

void PlotTest::followsTheAngleUnitAndTheVariables() {
  auto app = Start();
  ui::MainWindow& w = app->Window();
  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("sin(x)+a"));
  // A twentieth of 180 is a step of 9, so row 10 is x = 90.
  plot.SetRanges({0, 180, true, -1, 1});
  auto* table = Find<QTableWidget>(&plot, QStringLiteral("plotTable"));
  QCOMPARE(table->item(10, 0)->text(), QStringLiteral("90"));
  // Still in radians, and `a` has no value yet: the result equals sin(90) alone, so an unset
  // variable counts as 0.
  QCOMPARE(table->item(10, 1)->text(), QString::fromStdString(engine::NumberToText(std::sin(90.0))));
  // Degrees in the main window, and a value for a: the open plot follows both.
  w.SetDegrees(true);
  w.Input()->clear();
  QTest::keyClicks(w.Input(), QStringLiteral("a=2"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  // sin of 90 degrees is 1, plus 2 gives 3; at x = 0 only the 2 remains. Nothing is repainted or
  // waited for in between, so the table is updated together with the change.
  QCOMPARE(table->item(10, 1)->text(), QStringLiteral("3"));
  QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
}

// Only defines main(), which runs the slots declared in the class. The test defined below it is
// therefore run as well.
QTEST_MAIN(PlotTest)
// With the decimal comma on from the settings, the plot and the variable list show and take the
// comma form the main window does; the kept curves stay in the language's form. Switched off
// while they are open, both go back to ".".
void PlotTest::decimalCommaFromTheStartAndWhenSwitched() {
  // Takes the default locale in force now, to be put back at the end.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // A failed check returns early, so a guard restores the locale. It is made before the
  // application and thus runs after the application is destroyed.
  const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
  // Set before Start(), because the test is about a comma that is on from the first moment.
  store_->setValue(QStringLiteral("Option/DecimalComma"), QStringLiteral("1"));
  auto app = Start();
  QVERIFY(app->Window().DecimalComma());
  QTRY_VERIFY_WITH_TIMEOUT(app->ToolWindowsMade(), 5000);

  ui::MainWindow& w = app->Window();
  QTest::keyClicks(w.Input(), QStringLiteral("k=1,5"));
  QTest::keyClick(w.Input(), Qt::Key_Return);
  QAbstractItemModel* variables =
      Find<toolkit::ReportList>(&app->Variables(), QStringLiteral("lvVar"))->model();
  // Reads the model anew at each call, so the same function shows the value before and after the
  // switch. k is the only variable set, hence row 0.
  const auto shownValue = [variables] { return variables->index(0, 1).data().toString(); };
  QCOMPARE(shownValue(), QStringLiteral("1,5"));

  plot::PlotWindow& plot = PlotTyped(*app, QStringLiteral("x*1,5"));
  auto* newCurve = Find<QLineEdit>(&plot, QStringLiteral("plotNewCurve"));
  newCurve->setFocus();
  QTest::keyClicks(newCurve, QStringLiteral("max(x;0,5)"));
  QTest::keyClick(newCurve, Qt::Key_Return);
  // In the comma form the semicolon separates arguments and the comma is the decimal sign, so
  // max(x;0,5) is kept as max(x,0.5).
  QCOMPARE(plot.Curves(), (QStringList{QStringLiteral("x*1.5"), QStringLiteral("max(x,0.5)")}));
  auto* curves = Find<QListWidget>(&plot, QStringLiteral("plotCurves"));
  QCOMPARE(curves->item(0)->text(), QStringLiteral("x*1,5"));
  QCOMPARE(curves->item(1)->text(), QStringLiteral("max(x;0,5)"));
  QVERIFY(app->SaveSettings());
  QCOMPARE(store_->value(QStringLiteral("FormInfo/PlotCurves")).toString(),
           QStringLiteral("x*1.5\tmax(x,0.5)"));

  // A step typed with a comma; the rows, the headings and the copy in the comma form.
  auto* step = Find<QLineEdit>(&plot, QStringLiteral("plotStep"));
  step->setFocus();
  QTest::keyClicks(step, QStringLiteral("0,5"));
  QTest::keyClick(step, Qt::Key_Return);
  auto* table = Find<QTableWidget>(&plot, QStringLiteral("plotTable"));
  QCOMPARE(table->rowCount(), 41);
  QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("max(x;0,5)"));
  const auto row = [table](int i) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) texts << table->item(i, c)->text();
    return texts;
  };
  // Row 1 is x = -10 + 0.5 = -9.5. Then -9.5 * 1.5 = -14.25, and the larger of -9.5 and 0.5 is
  // 0.5.
  QCOMPARE(row(1), (QStringList{QStringLiteral("-9,5"), QStringLiteral("-14,25"), QStringLiteral("0,5")}));
  gui_testing::Click(Find<QPushButton>(&plot, QStringLiteral("plotCopy")));
  const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  QCOMPARE(lines[0], QStringLiteral("x\tx*1,5\tmax(x;0,5)"));
  QCOMPARE(lines[2], QStringLiteral("-9,5\t-14,25\t0,5"));
  QCOMPARE(Find<QLineEdit>(&plot, QStringLiteral("plotXFrom"))->text(), QStringLiteral("-10"));

  // The readout at the pixel a quarter of the way across.
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  plot::PlotCanvas* canvas = plot.Canvas();
  canvas->repaint();
  const QRect area = canvas->PlotArea();
  const QPoint at(area.left() + area.width() / 4 + 1, area.center().y());
  QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  // Computed from the same pixel the event was sent to, so the expected text rests on the very x
  // the readout shows.
  const double x = canvas->Sampling().frame.ValueX(at.x() - area.left());
  const auto commaForm = [](double value) { return plot::ValueText(value).replace(u'.', u','); };
  const QString readout = Find<QLabel>(&plot, QStringLiteral("plotReadout"))->text();
  QVERIFY2(readout.startsWith(QStringLiteral("x = ") + commaForm(x)), qPrintable(readout));
  QVERIFY2(readout.contains(QStringLiteral("x*1,5 = ") + commaForm(x * 1.5)), qPrintable(readout));
  // Covers what the two checks above leave out, such as the second curve's expression and value.
  QVERIFY2(!readout.contains(u'.'), qPrintable(readout));

  // Off in the options (the main window told), the open windows show the language's form again.
  w.SetDecimalComma(false);
  // Read straight after the switch and from the windows already open: the value, the curve list,
  // the table and the copied text all have to change without being made again.
  QCOMPARE(shownValue(), QStringLiteral("1.5"));
  QCOMPARE(curves->item(1)->text(), QStringLiteral("max(x,0.5)"));
  QCOMPARE(row(1), (QStringList{QStringLiteral("-9.5"), QStringLiteral("-14.25"), QStringLiteral("0.5")}));
  QCOMPARE(plot.TableCopyText().section(u'\n', 0, 0), QStringLiteral("x\tx*1.5\tmax(x,0.5)"));
}

#include "plot_test.moc"
