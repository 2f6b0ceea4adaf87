// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the windows load: every name opens from its drawn sizes, draws something
// that stands out from where it is shown, and keeps the shape its place needs.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "gui_test_support.h"
#include "toolkit/controls.h"
#include "toolkit/picture_table.h"
#include "toolkit/pictures.h"

namespace {

// The face of a light push button, and the black result display.
const QColor kButtonFace(0xef, 0xef, 0xef);
const QColor kDisplay(0, 0, 0);

QImage Render(const QString& name, QSize size) {
  return toolkit::Picture(name).pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool AnyOpaquePixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

// The share of pixels that stand out from the background once the picture is drawn on it: a
// contrast ratio of at least 3, what small graphics need to be made out.
double VisibleShare(const QImage& image, const QColor& background) {
  QImage composed(image.size(), QImage::Format_ARGB32);
  composed.fill(background);
  QPainter painter(&composed);
  painter.drawImage(0, 0, image);
  painter.end();
  const double backgroundLuminance = gui_testing::Luminance(background.rgb());
  int visible = 0;
  for (int y = 0; y < composed.height(); ++y) {
    for (int x = 0; x < composed.width(); ++x) {
      if (gui_testing::ContrastRatio(gui_testing::Luminance(composed.pixel(x, y)), backgroundLuminance) >=
          3.0)
        ++visible;
    }
  }
  return double(visible) / (composed.width() * composed.height());
}

// The rectangle of the pixels that are at least half opaque.
QRect OpaqueBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) >= 128) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureOpens_data();
  void everyPictureOpens();
  void programIconFillsItsBoxAtEverySize_data();
  void programIconFillsItsBoxAtEverySize();
  void bannerFillsTheStateStrip();
  void tableNamesEveryDrawnFile();
};

void PicturesTest::everyPictureOpens_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("shownAt");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<bool>("dark");
  // Each picture on the light and on the dark palette: on its button face, or where it stands.
  for (bool dark : {false, true}) {
    const QColor face = dark ? gui_testing::DarkPalette().color(QPalette::Button) : kButtonFace;
    const QColor window = dark ? gui_testing::DarkPalette().color(QPalette::Window) : QColor(Qt::white);
    auto row = [dark](const char* name, QSize shownAt, const QColor& background) {
      QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                   .arg(QLatin1String(name))
                                   .arg(shownAt.width())
                                   .arg(dark ? QLatin1String("dark") : QLatin1String("light"))))
          << QString(name) << shownAt << background << dark;
    };
    // The two images of the result display sit on black whatever the palette.
    row("copy-result", QSize(16, 16), kDisplay);
    row("paste-input", QSize(16, 16), kDisplay);
    for (const char* name : {"quickref-hide", "quickref-show", "details-hide", "details-show"}) {
      row(name, QSize(16, 16), face);
    }
    for (const char* name : {"tallymarker", "evaluate", "list-clear", "list-copy", "list-save", "list-insert",
                             "expression-list", "variable-list", "function-manager", "input-panel",
                             "stay-on-top", "clear-others", "options", "information", "help", "exit"}) {
      row(name, QSize(24, 24), face);
      // The screen scaled by 2 draws them at twice the size.
      row(name, QSize(48, 48), face);
    }
    row("banner", QSize(280, 27), face);
    row("about-logo", QSize(64, 64), window);
    row("about-banner", QSize(240, 48), window);
    row("about-welcome", QSize(96, 64), face);
  }
}

void PicturesTest::everyPictureOpens() {
  QFETCH(QString, name);
  QFETCH(QSize, shownAt);
  QFETCH(QColor, background);
  QFETCH(bool, dark);
  const QPalette light = QApplication::palette();
  if (dark) QApplication::setPalette(gui_testing::DarkPalette());
  const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
  const QIcon icon = toolkit::Picture(name);
  QVERIFY2(!icon.isNull(), qPrintable(":/pictures/" + name + "-*.png are missing from the resource"));
  const QImage small = Render(name, QSize(24, 24));
  QVERIFY2(!small.isNull(), "no pixmap");
  QVERIFY2(AnyOpaquePixel(small), "the picture draws nothing");
  const double share = VisibleShare(Render(name, shownAt), background);
  QVERIFY2(
      share >= 0.04,
      qPrintable(
          QString("only %1% of the picture stands out from its background").arg(share * 100, 0, 'f', 1)));
}

void PicturesTest::programIconFillsItsBoxAtEverySize_data() {
  QTest::addColumn<int>("size");
  // The tray and the state strip, the panels, the window's icon; launchers take the icon theme's
  // files, which the install check measures.
  for (int size : {16, 24, 48, 64}) QTest::newRow(qPrintable(QString::number(size))) << size;
}

void PicturesTest::programIconFillsItsBoxAtEverySize() {
  QFETCH(int, size);
  const QImage image = Render("tallymarker", QSize(size, size));
  QCOMPARE(image.size(), QSize(size, size));
  const QRect bounds = OpaqueBounds(image);
  QVERIFY2(
      bounds.width() >= size * 8 / 10 && bounds.height() >= size * 8 / 10,
      qPrintable(QString("the icon covers only %1x%2 of its box").arg(bounds.width()).arg(bounds.height())));
}

void PicturesTest::bannerFillsTheStateStrip() {
  // The strip's banner box is 4200 x 400 twips, 280 x 27 pixels: the picture must have its shape
  // and cover it, or the strip shows a gap.
  const QImage image = Render("banner", QSize(280, 27));
  QCOMPARE(image.size(), QSize(280, 27));
  QCOMPARE(OpaqueBounds(image), QRect(0, 0, 280, 27));
}

void PicturesTest::tableNamesEveryDrawnFile() {
  // The program finds its pictures through the table alone: a file the table misses is never shown,
  // a row without its file shows nothing.
  QSet<QString> listed;
  for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files))
    listed.insert(QStringLiteral(":/pictures/") + file);
  QSet<QString> inTable;
  for (const toolkit::DrawnPicture& row : toolkit::DrawnPictures()) {
    const QString path = QString::fromLatin1(row.path);
    QVERIFY2(!inTable.contains(path), qPrintable(path + " has two rows"));
    inTable.insert(path);
    QImageReader reader(path, "png");
    QCOMPARE(reader.size(), QSize(row.width, row.height));
  }
  QCOMPARE(inTable, listed);
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
