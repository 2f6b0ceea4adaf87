// SPDX-License-Identifier: GPL-3.0-or-later
// The plot window's logic without a widget: ticks, axis labels, zoom and pan, and the kept texts.
#include <QtTest>
#include <cmath>

#include "ui/plot/plot_view.h"

// Feeds plain numbers and strings to the functions of the plot namespace and compares what comes
// back, so no window has to be shown. Qt Test runs each private slot as a test, and a slot with a
// partner ending in _data runs once for each row that partner adds. The slots share no state, so
// their order does not matter.
class PlotViewTest : public QObject {
  Q_OBJECT

 private slots:
  void ticks_data();
  void ticks();
  void axisLabels_data();
  void axisLabels();
  void zoomKeepsTheRangeARange();
  void panOfAFrame();
  void keptTextsRoundTrip();
  void unreadableKeptTextsGiveTheDefaults_data();
  void unreadableKeptTextsGiveTheDefaults();
};

// The expected steps are round numbers no smaller than the span divided by the wanted count. For
// -10 to 10 with 8 wanted, 20 / 8 = 2.5 goes up to 5, giving -10, -5, 0, 5 and 10. The count may
// pass the wanted one: the tiny row asks for 6 and expects 7, as both ends carry a tick.
void PlotViewTest::ticks_data() {
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<int>("wanted");
  QTest::addColumn<double>("step");
  QTest::addColumn<double>("first");
  QTest::addColumn<int>("count");
  QTest::newRow("default range") << -10.0 << 10.0 << 8 << 5.0 << -10.0 << 5;
  QTest::newRow("unit") << -1.1 << 1.1 << 5 << 0.5 << -1.0 << 5;
  QTest::newRow("off zero") << 1003.0 << 1011.0 << 4 << 2.0 << 1004.0 << 4;
  QTest::newRow("tiny") << -3e-10 << 3e-10 << 6 << 1e-10 << -3e-10 << 7;
  QTest::newRow("huge") << 0.0 << 1e300 << 4 << 5e299 << 0.0 << 3;
  QTest::newRow("empty range") << 2.0 << 2.0 << 4 << 0.0 << 0.0 << 0;
  QTest::newRow("backwards") << 2.0 << 1.0 << 4 << 0.0 << 0.0 << 0;
}

void PlotViewTest::ticks() {
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(int, wanted);
  QFETCH(double, step);
  QFETCH(double, first);
  QFETCH(int, count);
  // Starts at a value no row expects, so the empty and backwards rows pass only if Ticks itself
  // sets the step to 0.
  double got = -1;
  const std::vector<double> ticks = plot::Ticks(min, max, wanted, got);
  QCOMPARE(static_cast<int>(ticks.size()), count);
  QVERIFY(std::fabs(got - step) <= std::fabs(step) * 1e-12);
  // The tolerance is scaled by the step because the first tick can be 0. Rows without ticks must
  // skip this, since front() on an empty vector is undefined.
  if (count > 0) QVERIFY(std::fabs(ticks.front() - first) <= std::fabs(step) * 1e-9);
}

void PlotViewTest::axisLabels_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("step");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("commaText");  // with the decimal comma on
  QTest::newRow("whole") << 5.0 << 5.0 << "5"
                         << "5";
  QTest::newRow("half") << -0.5 << 0.5 << "-0.5"
                        << "-0,5";
  // A multiple of the step that floating point missed by a little.
  QTest::newRow("near zero") << 5.551115123125783e-17 << 0.1 << "0"
                             << "0";
  QTest::newRow("a third") << 0.30000000000000004 << 0.1 << "0.3"
                           << "0,3";
  QTest::newRow("huge") << 5e299 << 5e299 << "5E+299"
                        << "5E+299";
  // Digits finer than the step are dropped: with a step of 1e299, 1.2345678901e300 keeps one
  // decimal.
  QTest::newRow("huge, shortened") << 1.2345678901e300 << 1e299 << "1.2E+300"
                                   << "1,2E+300";
  // Six significant digits would give neighbouring ticks the same label here, so the digits must
  // follow the step.
  QTest::newRow("close ticks far out") << 1000000.2 << 0.2 << "1000000.2"
                                       << "1000000,2";
}

void PlotViewTest::axisLabels() {
  QFETCH(double, value);
  QFETCH(double, step);
  QFETCH(QString, text);
  QFETCH(QString, commaText);
  QCOMPARE(plot::AxisLabel(value, step), text);
  QCOMPARE(plot::AxisLabel(value, step, true), commaText);
}

void PlotViewTest::zoomKeepsTheRangeARange() {
  double min = -10;
  double max = 10;
  // The point 5 stays put while distances to it halve: -10 is 15 away and lands at -2.5, 10 is 5
  // away and lands at 7.5.
  plot::ZoomAbout(min, max, 5, 0.5);
  QCOMPARE(min, -2.5);
  QCOMPARE(max, 7.5);
  // Zoomed in beyond what doubles tell apart, or out beyond their range, it stays as it was.
  double tinyMin = 1;
  double tinyMax = 1 + 1e-11;
  // The new width would be 1e-17, far below the gap of about 2e-16 between doubles near 1, so both
  // ends would meet.
  plot::ZoomAbout(tinyMin, tinyMax, 1, 1e-6);
  QCOMPARE(tinyMax, 1 + 1e-11);
  double hugeMin = -1e308;
  double hugeMax = 1e308;
  plot::ZoomAbout(hugeMin, hugeMax, 0, 10);
  QCOMPARE(hugeMax, 1e308);
}

void PlotViewTest::panOfAFrame() {
  const engine::PlotFrame frame{-10, 10, -1, 1, 200, 100};
  // On 200 by 100 pixels, one pixel is 0.1 in x and 0.02 in y. Moving 20 right lowers the x range
  // by 2, and -50 vertically lowers the y range by 1.
  const plot::Ranges moved = plot::Panned(frame, 20, -50);
  QCOMPARE(moved, (plot::Ranges{-12, 8, false, -2, 0}));
}

void PlotViewTest::keptTextsRoundTrip() {
  const plot::Ranges ranges{-0.1, 1e6, false, -3.25, 1.0 / 3};
  QCOMPARE(plot::RangesFromText(plot::RangesText(ranges)), ranges);
  QCOMPARE(plot::PlaceFromText(plot::PlaceText(QRect(-20, 30, 640, 480))), QRect(-20, 30, 640, 480));
  // The second curve holds commas, spaces and an apostrophe, which must not split or end an entry.
  const QStringList curves{QStringLiteral("sin(x)"), QStringLiteral("iif(x<0,1,2) ' a note")};
  QCOMPARE(plot::CurvesFromText(plot::CurvesText(curves)), curves);
}

void PlotViewTest::unreadableKeptTextsGiveTheDefaults_data() {
  QTest::addColumn<QString>("ranges");
  QTest::addColumn<QString>("place");
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("words") << "a b auto c d"
                         << "a b c d";
  QTest::newRow("too few") << "1 2 auto"
                           << "1 2 3";
  // Numbers that parse can still be refused: a minimum above its maximum, or the place 0 0 50 50.
  QTest::newRow("backwards") << "5 1 auto -1 1"
                             << "0 0 50 50";
}

void PlotViewTest::unreadableKeptTextsGiveTheDefaults() {
  QFETCH(QString, ranges);
  QFETCH(QString, place);
  QCOMPARE(plot::RangesFromText(ranges), plot::Ranges{});
  QVERIFY(plot::PlaceFromText(place).isEmpty());
}

QTEST_MAIN(PlotViewTest)
#include "plot_view_test.moc"
