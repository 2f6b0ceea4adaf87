// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window on a light and a dark palette: a pressed toggle and the selected base
// button must be told apart from the others at a glance.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QtTest>
#include <cmath>

#include "main_window_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/pictures.h"

namespace {

// The share of a button's pixels that differ from the same pixel of another rendering by a
// contrast of at least 3:1.
double ChangedShare(const QImage& a, const QImage& b) {
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (gui_testing::ContrastRatio(gui_testing::Luminance(a.pixel(x, y)),
                                     gui_testing::Luminance(b.pixel(x, y))) >= 3.0)
        ++changed;
  return double(changed) / (a.width() * a.height());
}

}  // namespace

class MainWindowThemesTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void pressedButtonsStandOut_data();
  void pressedButtonsStandOut();
  void pressedCaptionStaysReadable();
  void picturesOnLabelsFollowThePalette();
};

void MainWindowThemesTest::pressedButtonsStandOut_data() {
  QTest::addColumn<bool>("dark");
  QTest::addColumn<QString>("button");
  for (bool dark : {false, true}) {
    for (const char* name : {"chkOpt_0", "chkOpt_4", "OptBaseNum_3", "OptBaseNum_0"})
      QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), dark ? "dark" : "light")))
          << dark << QString::fromLatin1(name);
  }
}

void MainWindowThemesTest::pressedButtonsStandOut() {
  QFETCH(bool, dark);
  QFETCH(QString, button);
  const QPalette light = QApplication::palette();
  // As a desktop switching to its dark theme does, after the window is up.
  if (dark) QApplication::setPalette(gui_testing::DarkPalette());
  QCoreApplication::processEvents();
  const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
  auto* b = Fixture().Control<QAbstractButton>(button);
  b->setChecked(false);
  const QImage up = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  b->setChecked(true);
  const QImage down = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double share = ChangedShare(up, down);
  // A good part of the button, not a thin line, turns a clearly different colour.
  QVERIFY2(share >= 0.15,
           qPrintable(QStringLiteral("only %1% of the button changes").arg(share * 100, 0, 'f', 1)));
}

void MainWindowThemesTest::pressedCaptionStaysReadable() {
  // A theme whose highlighted text is no lighter or darker than its highlight.
  const QPalette before = QApplication::palette();
  QPalette odd = before;
  odd.setColor(QPalette::Highlight, QColor(42, 130, 218));
  odd.setColor(QPalette::HighlightedText, QColor(60, 140, 220));
  QApplication::setPalette(odd);
  QCoreApplication::processEvents();
  const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
  auto* button = Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_3"));
  button->setChecked(true);
  const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The pressed face, just inside the frame, and the caption's pixels on it that stand out from it.
  const QRect inside = image.rect().adjusted(3, 3, -3, -3);
  const double face = gui_testing::Luminance(image.pixel(inside.center().x(), inside.top()));
  int caption = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (gui_testing::ContrastRatio(gui_testing::Luminance(image.pixel(x, y)), face) >= 3.0) ++caption;
  QVERIFY2(caption >= inside.width() * inside.height() / 20,
           qPrintable(QStringLiteral("only %1 pixels of the caption stand out").arg(caption)));
}

void MainWindowThemesTest::picturesOnLabelsFollowThePalette() {
  // The display's copy picture is light: on a light palette it is drawn with an outline, on a
  // dark one without, so a label that kept its first drawing shows the wrong one.
  auto* image = Fixture().Control<QLabel>(QStringLiteral("imgCopyToClipboard"));
  auto drawn = [image] { return image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); };
  auto picture = [image] {
    return toolkit::Picture(QStringLiteral("copy-result"))
        .pixmap(image->size())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
  };
  const QImage light = drawn();
  QCOMPARE(light, picture());
  const QPalette before = QApplication::palette();
  QApplication::setPalette(gui_testing::DarkPalette());
  QCoreApplication::processEvents();
  const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
  QVERIFY(picture() != light);
  QCOMPARE(drawn(), picture());
}

QTEST_MAIN(MainWindowThemesTest)
#include "main_window_themes_test.moc"
