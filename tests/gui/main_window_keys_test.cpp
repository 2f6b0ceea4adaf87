// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard path through the calculator window: the keys of the views, "Format Negative",
// help, saving the list, Exit and the input area, and the tooltips that name them.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/base_view.h"
#include "main_window_fixture.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_line.h"
#include "ui/main/result_display.h"

// Sends keystrokes to the calculator window and checks what they change: the display, the selected
// base, the focus, the signals and the saved file. Press() aims at whichever widget has the focus,
// so a test that first moves the focus elsewhere shows that the key works from there too. Qt Test
// runs a slot once for each row set up by the slot of the same name ending in _data. The tooltip
// tests send no keys; they compare texts on controls found by object name.
class MainWindowKeysTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void viewKeys_data();
  void viewKeys();
  void viewKeysDoNothingAfterAnError();
  void formatNegativeKey();
  void helpAndExitKeys();
  void saveKey();
  void inputAreaKeySelectsTheInput();
  void tooltipsNameTheKeys_data();
  void tooltipsNameTheKeys();
  void functionKeysSayWhatTheyDo_data();
  void functionKeysSayWhatTheyDo();
  void everyPictureAndFunctionKeyHasATooltip();

 private:
  // The focus is looked up afresh at each call, because a key may itself move it. focusWidget()
  // returns null when no widget of the application has the focus, and then the window gets the
  // key. The key is an int so that values from a table's int column pass straight in.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &W(), static_cast<Qt::Key>(key), modifiers);
  }
};

void MainWindowKeysTest::viewKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<engine::BaseView>("base");
  QTest::addColumn<QString>("shown");
  // The casts match the column: a value streamed into a row must have its column's type, and that
  // is int, not Qt::Key. As for the digits, 15*16 + 15 gives FF and 3*64 + 7*8 + 7 gives 377.
  QTest::newRow("F5 hexadecimal") << int(Qt::Key_F5) << engine::BaseView::Hexadecimal << "$HFF";
  QTest::newRow("F6 decimal") << int(Qt::Key_F6) << engine::BaseView::Decimal << "255";
  QTest::newRow("F7 octal") << int(Qt::Key_F7) << engine::BaseView::Octal << "$O377";
  QTest::newRow("F8 binary") << int(Qt::Key_F8) << engine::BaseView::Binary << "$B11111111";
}

// Starts each row from a view other than the one under test: the decimal row goes to binary first,
// the others to decimal. Otherwise the decimal row could pass with a key that does nothing.
void MainWindowKeysTest::viewKeys() {
  QFETCH(int, key);
  QFETCH(engine::BaseView, base);
  QFETCH(QString, shown);
  Fixture().TypeLine(QStringLiteral("255"));
  // From elsewhere in the window too: the key belongs to the window.
  (base == engine::BaseView::Decimal ? Press(Qt::Key_F8) : Press(Qt::Key_F6));
  // Takes the focus off the input line, so that the hasFocus() check below proves the view key
  // brings it back.
  Fixture().Control(QStringLiteral("comApproximateBit"))->setFocus();
  Press(key);
  QCOMPARE(Fixture().DisplayText(), shown);
  QCOMPARE(W().Display()->SelectedBase(), base);
  QVERIFY(W().Input()->hasFocus());
  // The view stays for the next answer, as a click leaves it.
  Fixture().TypeLine(QStringLiteral("255"));
  QCOMPARE(Fixture().DisplayText(), shown);
}

// The message is read from the display rather than spelled out, so its wording may change. F6 is
// left out of the loop because decimal is the base expected throughout, and pressing it would
// prove nothing.
void MainWindowKeysTest::viewKeysDoNothingAfterAnError() {
  Fixture().TypeLine(QStringLiteral("1/0"));
  const QString message = Fixture().DisplayText();
  for (int key : {Qt::Key_F5, Qt::Key_F7, Qt::Key_F8}) {
    Press(key);
    QCOMPARE(Fixture().DisplayText(), message);
    QCOMPARE(W().Display()->SelectedBase(), engine::BaseView::Decimal);
  }
}

void MainWindowKeysTest::formatNegativeKey() {
  Fixture().TypeLine(QStringLiteral("-1"));
  // In the decimal view the box is disabled and the key does nothing.
  Press(Qt::Key_F9, Qt::ControlModifier);
  // If the key had set the option unseen here, F5 would show $HFFFFFFFF at once instead of -$H1.
  QVERIFY(!W().Display()->FormatNegative());
  Press(Qt::Key_F5);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-$H1"));
  Press(Qt::Key_F9, Qt::ControlModifier);
  QVERIFY(W().Display()->FormatNegative());
  // -1 as a 32-bit two's complement pattern has all its bits set, hence eight F digits. With the
  // option off, the digits are those of the magnitude, 1, behind a minus.
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$HFFFFFFFF"));
  Press(Qt::Key_F9, Qt::ControlModifier);
  QVERIFY(!W().Display()->FormatNegative());
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("-$H1"));
  QVERIFY(W().Input()->hasFocus());
}

void MainWindowKeysTest::helpAndExitKeys() {
  // Both spies must exist before the first key, since a spy records only what is emitted after its
  // creation. Checking both counts after each key shows that neither key sends the other's
  // request.
  QSignalSpy help(&W(), &ui::MainWindow::HelpRequested);
  QSignalSpy exit(&W(), &ui::MainWindow::ExitRequested);
  Press(Qt::Key_F1);
  QCOMPARE(help.count(), 1);
  QCOMPARE(exit.count(), 0);
  Fixture().Control(QStringLiteral("lvOutput"))->setFocus();
  Press(Qt::Key_Q, Qt::ControlModifier);
  QCOMPARE(exit.count(), 1);
  QCOMPARE(help.count(), 1);
}

void MainWindowKeysTest::saveKey() {
  // Deletes the directory when it goes out of scope. The QFile below is declared later, so it is
  // destroyed, and closed, first.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("keys.txt"));
  Fixture().TypeLine(QStringLiteral("6*7"));
  // Queued before the key press, because the answer is needed while the key is being handled; the
  // file is read straight afterwards.
  Fixture().Dialogs().QueueSaveFileName(path);
  Press(Qt::Key_S, Qt::ControlModifier);
  QFile file(path);
  // Opened without QIODevice::Text, which would turn the \r\n into \n on reading and hide the line
  // ending compared next.
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("6*7\t42\r\n"));
  // With the list hidden as well.
  Fixture().Control<QAbstractButton>(QStringLiteral("chkOpt_0"))->click();
  Fixture().Dialogs().QueueSaveFileName(QString());
  Press(Qt::Key_S, Qt::ControlModifier);
  // One dialog for each press of Ctrl+S: the second press must still ask for a name.
  QCOMPARE(Fixture().Dialogs().shown().size(), std::size_t(2));
}

void MainWindowKeysTest::inputAreaKeySelectsTheInput() {
  Fixture().SetInput(QStringLiteral("1+2"), 1);
  Fixture().Control(QStringLiteral("comApproximateBit"))->setFocus();
  QVERIFY(!W().Input()->hasFocus());
  Press(Qt::Key_L, Qt::ControlModifier);
  QVERIFY(W().Input()->hasFocus());
  QCOMPARE(W().Input()->selectedText(), QStringLiteral("1+2"));
  // Typing replaces the whole line.
  QTest::keyClicks(W().Input(), QStringLiteral("4"));
  QCOMPARE(Fixture().InputText(), QStringLiteral("4"));
}

void MainWindowKeysTest::tooltipsNameTheKeys_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("toolTip");
  // The keys don't run in the order of the button numbers: button 0 is binary on F8, button 3
  // hexadecimal on F5. They must agree with viewKeys_data(), so a changed key needs both tables
  // changed.
  QTest::newRow("B") << "OptBaseNum_0"
                     << "Binary (F8)";
  QTest::newRow("D") << "OptBaseNum_1"
                     << "Decimal (F6)";
  QTest::newRow("O") << "OptBaseNum_2"
                     << "Octal (F7)";
  QTest::newRow("H") << "OptBaseNum_3"
                     << "HEXadecimal (F5)";
  const QString negative = QStringLiteral(
      "Format the negative in Binary, Octal and HEXadecimal mode, in order to delete the minus (Ctrl+F9)");
  QTest::newRow("Format Negative") << "chkFormatNeg" << negative;
  QTest::newRow("Format Negative caption") << "chkFormatNegLbl" << negative;
  QTest::newRow("help") << "cmdHelp"
                        << "Help for Tallymarker (F1)";
  QTest::newRow("exit") << "cmdExit"
                        << "Close Tallymarker (Ctrl+Q)";
  QTest::newRow("save") << "cmdlvOutput_3"
                        << "Save the Expression List to file... (Ctrl+S)";
}

void MainWindowKeysTest::tooltipsNameTheKeys() {
  QFETCH(QString, name);
  QFETCH(QString, toolTip);
  QCOMPARE(Fixture().Control(name)->toolTip(), toolTip);
}

void MainWindowKeysTest::functionKeysSayWhatTheyDo_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("toolTip");
  // The two short captions name functions the catalogue lists under their full names.
  QTest::newRow("ator") << "cmdFunction_9"
                        << "angtorad(N): Converts angles into radians.";
  QTest::newRow("rtoa") << "cmdFunction_10"
                        << "radtoang(N): Converts radians into angles.";
  QTest::newRow("sin") << "cmdFunction_0"
                       << "sin(N): Returns the sine of the given angle.";
  QTest::newRow("log") << "cmdFunction_7"
                       << "log(N,[m=10]): Returns the logarithm of a number.";
  QTest::newRow("iif") << "cmdFunction_17"
                       << "iif(exp,N1,N2): If exp=True then returns N1,else returns N2.";
}

void MainWindowKeysTest::functionKeysSayWhatTheyDo() {
  QFETCH(QString, name);
  QFETCH(QString, toolTip);
  QCOMPARE(Fixture().Control(name)->toolTip(), toolTip);
}

// Walks the widget tree, so a button added later is checked without being listed here. The exact
// total, 39, keeps the test from passing when the search finds too little, and has to be raised
// along with such an addition.
void MainWindowKeysTest::everyPictureAndFunctionKeyHasATooltip() {
  // What the help promises: a button without words, and a function key, say what they do.
  int checked = 0;
  for (QAbstractButton* button : W().findChildren<QAbstractButton*>()) {
    // A button with neither text nor icon is no picture. A function key counts whatever its
    // caption, and one that meets both conditions counts once.
    const bool picture = button->text().isEmpty() && !button->icon().isNull();
    const bool function = button->objectName().startsWith(QLatin1String("cmdFunction_"));
    if (!picture && !function) continue;
    ++checked;
    QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
  }
  // 22 function keys, the evaluate button, 4 list buttons, 5 toggles, 5 strip pictures, 2 quick
  // reference toggles.
  QCOMPARE(checked, 22 + 1 + 4 + 5 + 5 + 2);
}

// Creates the QApplication that widgets and focusWidget() need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(MainWindowKeysTest)
#include "main_window_keys_test.moc"
