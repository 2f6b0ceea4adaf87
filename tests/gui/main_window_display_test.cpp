// The result display: the base view driven by clicks on the base buttons and on "Format Negative",
// the answer's double-click, tooltips and look, and the rounding list.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "engine/engine_state.h"
#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"

using gui_testing::Click;

class MainWindowDisplayTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void baseView_data();
  void baseView();
  void formatNegativeTogglesBack();
  void evaluatingInAChosenBase();
  void baseButtonsWaitForAGoodEvaluation();
  void selectedBaseClickedAgain();
  void doubleClickInsertsAndCopies();
  void answerToolTip();
  void startLook();
  void roundingChoice();

 private:
  QLineEdit* Result() { return Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult")); }
  QAbstractButton* Base(int index) {
    return Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_%1").arg(index));
  }
  QWidget* FormatNegativeLabel() { return Fixture().Control(QStringLiteral("chkFormatNegLbl")); }
  QCheckBox* FormatNegative() { return Fixture().Control<QCheckBox>(QStringLiteral("chkFormatNeg")); }
};

void MainWindowDisplayTest::baseView_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("base");
  QTest::addColumn<bool>("formatNegative");
  QTest::addColumn<QString>("shown");
  enum { B = 0, D = 1, O = 2, H = 3 };
  QTest::newRow("-1 H") << "-1" << int(H) << false << "-$H1";
  QTest::newRow("-1 H two's complement") << "-1" << int(H) << true << "$HFFFFFFFF";
  QTest::newRow("-1 B two's complement")
      << "-1" << int(B) << true << QLatin1String("$B") + QString(32, QLatin1Char('1'));
  QTest::newRow("-1 O two's complement") << "-1" << int(O) << true << "$O37777777777";
  QTest::newRow("-2^32 two's complement") << "-4294967296" << int(H) << true << "$H0";
  // Beyond 2^32 the minus form stays even with the box checked.
  QTest::newRow("below -2^32") << "-4294967297" << int(H) << true << "-$H100000001";
  QTest::newRow("-0.3 two's complement") << "-0.3" << int(H) << true << "$H100000000";
  QTest::newRow("-0.3 H") << "-0.3" << int(H) << false << "-$H0";
  QTest::newRow("255 H") << "255" << int(H) << false << "$HFF";
  QTest::newRow("255 O") << "255" << int(O) << false << "$O377";
  QTest::newRow("255 B") << "255" << int(B) << false << "$B11111111";
  QTest::newRow("255 H checked") << "255" << int(H) << true << "$HFF";
  QTest::newRow("2.5 B") << "2.5" << int(B) << false << "$B11";
  QTest::newRow("0.4 B") << "0.4" << int(B) << false << "$B0";
  QTest::newRow("pole D") << "tan(pi/2)" << int(D) << false << "Inf";
  QTest::newRow("third D") << "1/3" << int(D) << false << "0.333333333333333";
  QTest::newRow("note H") << "' nothing" << int(H) << false << "$H0";
}

void MainWindowDisplayTest::baseView() {
  QFETCH(QString, line);
  QFETCH(int, base);
  QFETCH(bool, formatNegative);
  QFETCH(QString, shown);
  Fixture().TypeLine(line);
  const QString decimal = Fixture().DisplayText();
  Click(Base(base));
  QVERIFY(W().Input()->hasFocus());
  QVERIFY(Base(base)->isChecked());
  // Only the other views offer the negative form.
  QCOMPARE(FormatNegative()->isEnabled(), base != 1);
  QCOMPARE(FormatNegativeLabel()->isEnabled(), base != 1);
  if (formatNegative) {
    Click(FormatNegativeLabel());
    QVERIFY(FormatNegative()->isChecked());
    QVERIFY(W().Input()->hasFocus());
  }
  QCOMPARE(Fixture().DisplayText(), shown);
  // A view is no evaluation, and the decimal view comes back unchanged.
  QCOMPARE(W().ExpressionList()->List()->RowCount(), 1);
  Click(Base(1));
  QCOMPARE(Fixture().DisplayText(), decimal);
  QVERIFY(!FormatNegative()->isEnabled());
}

void MainWindowDisplayTest::formatNegativeTogglesBack() {
  Fixture().TypeLine(QStringLiteral("-1"));
  Click(Base(3));
  Click(FormatNegative());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFF"));
  Click(FormatNegativeLabel());
  QVERIFY(!FormatNegative()->isChecked());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-$H1"));
  Click(FormatNegativeLabel());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFF"));
  // In the decimal view the caption is off and a click on it changes nothing.
  Click(Base(1));
  Click(FormatNegativeLabel());
  QVERIFY(FormatNegative()->isChecked());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-1"));
}

void MainWindowDisplayTest::evaluatingInAChosenBase() {
  Fixture().TypeLine(QStringLiteral("1"));
  Click(Base(3));
  Click(FormatNegativeLabel());
  Fixture().TypeLine(QStringLiteral("-2"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFE"));
  // The row and the answer entry hold what the display showed.
  QCOMPARE(W().ExpressionList()->List()->Text(1, 2), QStringLiteral("$HFFFFFFFE"));
  Fixture().TypeLine(QStringLiteral("$hff+1"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$H100"));
  QCOMPARE(W().LastResultText(), QStringLiteral("256"));
}

void MainWindowDisplayTest::baseButtonsWaitForAGoodEvaluation() {
  Fixture().TypeLine(QStringLiteral("-1"));
  Fixture().TypeLine(QStringLiteral("1/0"));
  const QString message = Fixture().DisplayText();
  for (int i = 0; i < 4; ++i) QVERIFY(!Base(i)->isEnabled());
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), message);
  QVERIFY(Base(1)->isChecked());
  Fixture().TypeLine(QStringLiteral("-1"));
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-$H1"));
}

void MainWindowDisplayTest::selectedBaseClickedAgain() {
  Fixture().TypeLine(QStringLiteral("255"));
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFF"));
  // Clearing the expression list puts "0" in the display; the selected view shows the answer again.
  Fixture().Dialogs().AnswerNextQuestion(true);
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdClearOther")));
  QVERIFY(menu);
  gui_testing::ClickMenuItem(menu, gui_testing::MenuItem(menu, QStringLiteral("Clear Expression List")));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));
  Click(Base(3));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFF"));
  QVERIFY(Base(3)->isChecked());
  // A press that ends outside the button is no click.
  Click(Base(1));
  QTest::mousePress(Base(3), Qt::LeftButton);
  QTest::mouseRelease(Base(3), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("255"));
  QVERIFY(Base(1)->isChecked());
}

void MainWindowDisplayTest::doubleClickInsertsAndCopies() {
  Fixture().TypeLine(QStringLiteral("-1"));
  Click(Base(3));
  Click(FormatNegativeLabel());
  Fixture().SetInput(QStringLiteral("1+"));
  toolkit::SetClipboardText(QString());
  gui_testing::DoubleClick(Result());
  QCOMPARE(Fixture().InputText(), QStringLiteral("1+($HFFFFFFFF)"));
  QCOMPARE(toolkit::ClipboardText(), QStringLiteral("$HFFFFFFFF"));
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Insert Object:($HFFFFFFFF)", "The last answer."}));
  QVERIFY(W().Input()->hasFocus());
  // The shown form is read back as a plain number, not as -1.
  Click(Base(1));
  Fixture().SetInput(QStringLiteral("($HFFFFFFFF)"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("4294967295"));
}

void MainWindowDisplayTest::answerToolTip() {
  Fixture().TypeLine(QStringLiteral("6/4"));
  QTest::mouseMove(Result(), Result()->rect().center());
  QCOMPARE(Result()->toolTip(), QStringLiteral("The last answer - [1.5]"));
  Click(Base(0));
  QTest::mouseMove(Result(), Result()->rect().center() + QPoint(2, 0));
  QCOMPARE(Result()->toolTip(), QStringLiteral("The last answer - [$B10]"));
}

void MainWindowDisplayTest::startLook() {
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0"));
  QCOMPARE(W().LastValue(), 0.0);
  QCOMPARE(W().LastResultText(), QString());
  // The engine as the window left it at load.
  const engine::EngineState& s = engine::State();
  QCOMPARE(s.AutoRoundDigits, -1);
  QVERIFY(!s.ShowErrorBox);
  QCOMPARE(s.ErrorTitle, std::string("Tallymarker Error Information"));
  QCOMPARE(W().ExpressionList()->ExpressionCounter(), 0);
  QCOMPARE(W().ResultList()->ResultCount(), 0);
  QCOMPARE(W().History().Lines(), QStringList{QString()});
  QCOMPARE(W().History().Index(), 0);
  QCOMPARE(Fixture().QuickReferenceLines(), (QStringList{"Quick Reference", ""}));
  // The display is the only place engine errors go.
  Fixture().TypeLine(QStringLiteral("1/0"));
  QCOMPARE(Fixture().Dialogs().shown().size(), std::size_t{0});
}

void MainWindowDisplayTest::roundingChoice() {
  auto* rounding = Fixture().Control<QComboBox>(QStringLiteral("comApproximateBit"));
  QCOMPARE(rounding->currentText(), QStringLiteral("Off"));
  Fixture().TypeLine(QStringLiteral("1/3"));

  // Open the list and walk down to "2".
  Click(rounding);
  QAbstractItemView* popup = rounding->view();
  QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
  for (int i = 0; i < 3; ++i) QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Return);
  QCOMPARE(rounding->currentText(), QStringLiteral("2"));
  QCOMPARE(Fixture().Engine().Rounding(), 2);
  QVERIFY(W().Input()->hasFocus());
  QCOMPARE(rounding->toolTip(), QStringLiteral("Auto Round Operation according to the appointed bits - [2]"));
  // The answer shown stays until the next evaluation.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0.333333333333333"));
  Fixture().TypeLine(QStringLiteral("1/3"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0.33"));

  // Back to "Off" with the keys.
  rounding->setFocus();
  QTest::keyClick(rounding, Qt::Key_Home);
  QCOMPARE(rounding->currentText(), QStringLiteral("Off"));
  QCOMPARE(Fixture().Engine().Rounding(), -1);
  QCOMPARE(rounding->toolTip(),
           QStringLiteral("Auto Round Operation according to the appointed bits - [Off]"));
  Fixture().TypeLine(QStringLiteral("1/3"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("0.333333333333333"));

  // "0" rounds to whole numbers, ties to the even neighbour.
  rounding->setFocus();
  QTest::keyClick(rounding, Qt::Key_Down);
  QCOMPARE(Fixture().Engine().Rounding(), 0);
  Fixture().TypeLine(QStringLiteral("5/2"));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("2"));
}

QTEST_MAIN(MainWindowDisplayTest)
#include "main_window_display_test.moc"
