// SPDX-License-Identifier: GPL-3.0-or-later
// Captions that fit their controls: a smaller font down to a floor, more lines where a label has
// room, and nothing changed for a caption that fits as it is.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "toolkit/caption_fit.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"
#include "window_checks.h"

class CaptionFitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void floorIsFourFifthsButLegible_data();
  void floorIsFourFifthsButLegible();
  void fittingCaptionKeepsItsFont_data();
  void fittingCaptionKeepsItsFont();
  void longCaptionTakesTheLargestSizeThatFits();
  void captionTooLongStopsAtTheFloor();
  void captionAHairTooWideIsSetCloser();
  void tallLabelWrapsBeforeItShrinks_data();
  void tallLabelWrapsBeforeItShrinks();
  void longWordIsNeverCut();
  void captionChangedLaterIsFittedBeforeItShows();
  void fontSetLaterBecomesTheOwnSize();
  void groupTitleShrinksAloneAndChoicesFitTheirField();

 private:
  std::unique_ptr<QWidget> window_;
};

namespace {

constexpr int kOwnPixels = 11;  // the controls' "MS Sans Serif" 8

template <typename T>
T* Placed(QWidget* parent, int width, int height) {
  auto* control = new T(parent);
  control->setGeometry(10, 10, width, height);
  return control;
}

}  // namespace

void CaptionFitTest::init() {
  window_ = std::make_unique<QWidget>();
  window_->setFont(toolkit::DefaultControlFont());
  window_->resize(400, 300);
}

void CaptionFitTest::cleanup() {
  window_.reset();
}

void CaptionFitTest::floorIsFourFifthsButLegible_data() {
  QTest::addColumn<int>("pixels");
  QTest::addColumn<int>("floor");
  QTest::newRow("controls' size") << 11 << 9;
  QTest::newRow("four fifths rounded up") << 13 << 11;
  QTest::newRow("large") << 20 << 16;
  QTest::newRow("never below 9") << 10 << 9;
  QTest::newRow("small stays") << 8 << 8;
}

void CaptionFitTest::floorIsFourFifthsButLegible() {
  QFETCH(int, pixels);
  QFETCH(int, floor);
  QCOMPARE(toolkit::FloorPixels(pixels), floor);
}

void CaptionFitTest::fittingCaptionKeepsItsFont_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("push button") << QStringLiteral("push");
  QTest::newRow("check box") << QStringLiteral("check");
  QTest::newRow("label") << QStringLiteral("label");
  QTest::newRow("group box") << QStringLiteral("group");
}

// An English caption fits its control already: the control is left exactly as it was, its
// font still inherited from the window and its lines as they were.
void CaptionFitTest::fittingCaptionKeepsItsFont() {
  QFETCH(QString, kind);
  QWidget* control = nullptr;
  if (kind == u"push") control = new QPushButton(QStringLiteral("&Options..."), window_.get());
  if (kind == u"check") control = new QCheckBox(QStringLiteral("Use Proxy"), window_.get());
  if (kind == u"label") control = new QLabel(QStringLiteral("Function Name:"), window_.get());
  if (kind == u"group") control = new QGroupBox(QStringLiteral("Proxy Options"), window_.get());
  control->setGeometry(10, 10, 160, 40);
  const QFont before = control->font();
  QVERIFY(toolkit::FitCaption(control));
  QCOMPARE(control->font(), before);
  QVERIFY(!control->testAttribute(Qt::WA_SetFont));
  if (auto* label = qobject_cast<QLabel*>(control)) QVERIFY(!label->wordWrap());
}

void CaptionFitTest::longCaptionTakesTheLargestSizeThatFits() {
  const QString caption = QStringLiteral("Einfügen in den Eingabebereich");
  auto* button = Placed<QPushButton>(window_.get(), 0, 21);
  button->setText(caption);
  // Room for the caption at 10 pixels, not at 11.
  QFont ten = button->font();
  ten.setPixelSize(10);
  button->resize(static_cast<int>(QFontMetricsF(ten).horizontalAdvance(caption)) + 12, 21);
  QVERIFY(!gui_testing::CaptionProblem(button).isEmpty());
  QVERIFY(toolkit::FitCaption(button));
  QCOMPARE(button->font().pixelSize(), 10);
  QVERIFY2(gui_testing::CaptionProblem(button).isEmpty(), qPrintable(gui_testing::CaptionProblem(button)));
}

// The floor is left in place, and the caller learns the caption still does not fit.
void CaptionFitTest::captionTooLongStopsAtTheFloor() {
  auto* button = Placed<QPushButton>(window_.get(), 40, 21);
  button->setText(QStringLiteral("Benutzerdefinierte Funktionen"));
  QVERIFY(!toolkit::FitCaption(button));
  QCOMPARE(button->font().pixelSize(), toolkit::FloorPixels(kOwnPixels));
}

// A caption a hair wider than its room at the floor has its letters set a little closer.
void CaptionFitTest::captionAHairTooWideIsSetCloser() {
  const QString caption = QStringLiteral("Schließen");
  auto* button = Placed<QPushButton>(window_.get(), 0, 21);
  button->setText(caption);
  QFont floor = button->font();
  floor.setPixelSize(toolkit::FloorPixels(kOwnPixels));
  const double width = QFontMetricsF(floor).horizontalAdvance(caption);
  button->resize(41, 21);
  const double room = gui_testing::CaptionRoom(button).width();
  button->resize(41 + static_cast<int>(width * 0.98 - room), 21);  // 2% short at the floor
  QVERIFY(!gui_testing::CaptionProblem(button).isEmpty());
  QVERIFY(toolkit::FitCaption(button));
  QCOMPARE(button->font().pixelSize(), floor.pixelSize());
  QCOMPARE(button->font().letterSpacingType(), QFont::PercentageSpacing);
  QVERIFY(button->font().letterSpacing() > 0 && button->font().letterSpacing() < 100);
  QVERIFY2(gui_testing::CaptionProblem(button).isEmpty(), qPrintable(gui_testing::CaptionProblem(button)));
}

void CaptionFitTest::tallLabelWrapsBeforeItShrinks_data() {
  QTest::addColumn<QString>("caption");
  QTest::newRow("between words") << QStringLiteral("Parameterliste (durch Kommas getrennt):");
  // Chinese and Japanese break between characters; a font with them is installed (setup.sh).
  QTest::newRow("between characters")
      << QStringLiteral(u"函数的返回值是最后一个表达式的值，参数用逗号分隔：");
}

void CaptionFitTest::tallLabelWrapsBeforeItShrinks() {
  QFETCH(QString, caption);
  auto* label = Placed<QLabel>(window_.get(), 0, 0);
  label->setText(caption);
  const QFontMetricsF metrics(label->font());
  // Two lines' room, and about three fifths of the caption's width.
  label->resize(static_cast<int>(metrics.horizontalAdvance(caption) * 0.6),
                static_cast<int>(2 * metrics.lineSpacing()) + 2);
  QVERIFY(toolkit::FitCaption(label));
  QVERIFY(label->wordWrap());
  QCOMPARE(label->font().pixelSize(), kOwnPixels);
  QVERIFY2(gui_testing::CaptionProblem(label).isEmpty(), qPrintable(gui_testing::CaptionProblem(label)));
}

// One long word does not break: the label shrinks it onto one line rather than cut it.
void CaptionFitTest::longWordIsNeverCut() {
  const QString word = QStringLiteral("Ausdrucksliste");
  auto* label = Placed<QLabel>(window_.get(), 0, 0);
  label->setText(word);
  QFont ten = label->font();
  ten.setPixelSize(10);
  label->resize(static_cast<int>(QFontMetricsF(ten).horizontalAdvance(word)) + 1, 40);
  QVERIFY(toolkit::FitCaption(label));
  QCOMPARE(label->font().pixelSize(), 10);
  QVERIFY2(gui_testing::CaptionProblem(label).isEmpty(), qPrintable(gui_testing::CaptionProblem(label)));
}

// A caption the window changes as it runs ("More>>", a state) is fitted before it is painted, and
// takes its own font again once it fits at that size.
void CaptionFitTest::captionChangedLaterIsFittedBeforeItShows() {
  auto* button = Placed<QPushButton>(window_.get(), 60, 21);
  button->setText(QStringLiteral("More>>"));
  toolkit::FitCaptions(window_.get());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QCOMPARE(button->font().pixelSize(), kOwnPixels);

  button->setText(QStringLiteral("Weniger<<<"));
  QTRY_VERIFY_WITH_TIMEOUT(button->font().pixelSize() < kOwnPixels, 2000);
  QVERIFY2(gui_testing::CaptionProblem(button).isEmpty(), qPrintable(gui_testing::CaptionProblem(button)));

  button->setText(QStringLiteral("More>>"));
  QTRY_VERIFY_WITH_TIMEOUT(!button->testAttribute(Qt::WA_SetFont), 2000);
  QCOMPARE(button->font(), window_->font());
}

// A control given a font of its own after a fit shrinks from that font, not from the one before.
void CaptionFitTest::fontSetLaterBecomesTheOwnSize() {
  auto* button = Placed<QPushButton>(window_.get(), 60, 21);
  button->setText(QStringLiteral("Weniger<<<"));
  QVERIFY(toolkit::FitCaption(button));
  QVERIFY(button->font().pixelSize() < kOwnPixels);
  button->setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, 7));  // 9 pixels
  button->setText(QStringLiteral("<<Less"));
  QVERIFY(toolkit::FitCaption(button));
  QCOMPARE(button->font().pixelSize(), 9);
}

void CaptionFitTest::groupTitleShrinksAloneAndChoicesFitTheirField() {
  auto* group = Placed<QGroupBox>(window_.get(), 90, 80);
  group->setTitle(QStringLiteral("Proxy-Einstellungen"));
  auto* inside = new QLabel(QStringLiteral("Port:"), group);
  inside->setGeometry(8, 30, 60, 18);
  auto* combo = new QComboBox(window_.get());
  combo->setGeometry(10, 100, 120, 21);
  combo->addItems({QStringLiteral("Aus"), QStringLiteral("Schmales Leerzeichen")});
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QVERIFY(!gui_testing::CaptionProblem(group).isEmpty());
  QVERIFY(!gui_testing::CaptionProblem(combo).isEmpty());

  toolkit::FitCaptions(window_.get());
  QVERIFY2(gui_testing::CaptionProblem(group).isEmpty(), qPrintable(gui_testing::CaptionProblem(group)));
  QVERIFY2(gui_testing::CaptionProblem(combo).isEmpty(), qPrintable(gui_testing::CaptionProblem(combo)));
  QVERIFY(group->font().pixelSize() < kOwnPixels);
  QCOMPARE(inside->font().pixelSize(), kOwnPixels);
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
