// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window under the German catalogue: the engine's messages shown in German where
// a person reads them, while what is kept (the rows, a saved list) stays in the engine's English;
// the catalogues' descriptions in German, their names as they are.
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "main_window_fixture.h"
#include "shell/translations.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "ui/main/expression_list.h"
#include "ui/main/input_panel.h"
#include "ui/main/kept_lists.h"

namespace {

constexpr char kSyntaxError[] = "Syntax error in the expression!";
const QString kSyntaxErrorDe = QStringLiteral("Syntaxfehler im Ausdruck!");

}  // namespace

class TranslatedWindowTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void failingLineShownInGerman();
  void baseViewsKeepTheNoteLineGerman();
  void restoredRowShownInGerman_data();
  void restoredRowShownInGerman();
  void customFunctionErrorBoxInGerman();
  void functionCatalogueInGerman();
  void constantCatalogueInGerman();

 private:
  std::unique_ptr<shell::Translations> german_;
};

void TranslatedWindowTest::initTestCase() {
  // Before the first window, as the program loads it.
  german_ = std::make_unique<shell::Translations>(QStringLiteral("de"), QStringLiteral(CATALOGUE_FOLDER));
  QVERIFY(german_->Loaded());
  german_->Install();
}

void TranslatedWindowTest::cleanupTestCase() {
  german_.reset();
}

void TranslatedWindowTest::failingLineShownInGerman() {
  Fixture().TypeLine(QStringLiteral("1+"));
  QCOMPARE(Fixture().DisplayText(), kSyntaxErrorDe);
  auto* result = Fixture().Control<QLineEdit>(QStringLiteral("txtLEDResult"));
  QTest::mouseMove(result, result->rect().center());
  QVERIFY2(result->toolTip().contains(QLatin1Char('[') + kSyntaxErrorDe + QLatin1Char(']')),
           qPrintable(result->toolTip()));

  // The row keeps the engine's English, which the session and a saved list write; the list shows
  // it in German, to the eye and to assistive tools alike.
  const QString kept = QLatin1String("Error:") + QLatin1String(kSyntaxError);
  QCOMPARE(W().Lists().RowText(0, ui::KeptLists::Result), kept);
  toolkit::ReportList* list = W().ExpressionList()->List();
  QCOMPARE(list->Text(0, 2), kept);
  const QModelIndex cell = list->model()->index(0, 2);
  QCOMPARE(cell.data(Qt::DisplayRole).toString(), QLatin1String("Fehler:") + kSyntaxErrorDe);
  QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(kSyntaxErrorDe));
  QVERIFY(ui::ExpressionListText(*list).contains(kept.toUtf8()));

  // The answer list's entry is a code, as written.
  QCOMPARE(W().ResultList()->Menu()->Menu()->actions().last()->text(), QStringLiteral("(1)\tError#0"));
}

void TranslatedWindowTest::baseViewsKeepTheNoteLineGerman() {
  Fixture().TypeLine(QStringLiteral("' a note"));
  const QString note = QStringLiteral("Tallymarker-Notizzeile");
  QCOMPARE(Fixture().DisplayText(), note);
  QCOMPARE(W().Lists().RowText(0, ui::KeptLists::Result), QStringLiteral("Tallymarker Note Line"));
  QCOMPARE(W().ResultList()->Menu()->Menu()->actions().last()->text(), QLatin1String("(1)\t") + note);
  // To another base and back: the decimal view is the note again, in German.
  gui_testing::Click(Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_3")));
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("$H0"));
  gui_testing::Click(Fixture().Control<QAbstractButton>(QStringLiteral("OptBaseNum_1")));
  QCOMPARE(Fixture().DisplayText(), note);
}

void TranslatedWindowTest::restoredRowShownInGerman_data() {
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("shown");
  QTest::newRow("failure") << "Error:Overflow error!"
                           << "Überlauffehler!";
  QTest::newRow("note") << "Tallymarker Note Line"
                        << "Tallymarker-Notizzeile";
}

void TranslatedWindowTest::restoredRowShownInGerman() {
  QFETCH(QString, result);
  QFETCH(QString, shown);
  // A kept session's last row, as the window shows it when it starts.
  ui::StoredLists lists;
  lists.rowIds.push_back(1);
  lists.expressions.Append(u"x");
  lists.results.Append(result);
  lists.expressionCounter = 1;
  W().Restore(std::move(lists));
  QCOMPARE(Fixture().DisplayText(), shown);
  QCOMPARE(W().Lists().RowText(0, ui::KeptLists::Result), result);
}

void TranslatedWindowTest::customFunctionErrorBoxInGerman() {
  QVERIFY(Fixture().Engine().DefineFunction("hyp", "a,b", "sqrt(a^2+b^2)", ""));
  Fixture().Dialogs().ExpectNotice();
  QVERIFY(!Fixture().Engine().DefineFunction("hyp", "x", "x", ""));
  const gui_testing::ScriptedDialogs::Shown box = Fixture().Dialogs().Last();
  QCOMPARE(box.title, QStringLiteral("Tallymarker-Fehlerinformation"));
  QCOMPARE(box.text,
           QStringLiteral(
               "Fehlernummer:9\r\nFehlerinformation:Die benutzerdefinierte Funktion ist bereits definiert!"));
}

void TranslatedWindowTest::functionCatalogueInGerman() {
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdBIFun")));
  QVERIFY(menu);
  QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Trigonometrisch"));
  QMenu* sub = gui_testing::KeyToMenuItem(menu, menu->actions().at(0));
  QVERIFY(sub);
  // The name is the language's own; its description is German.
  QCOMPARE(sub->actions().at(0)->text(), QStringLiteral("sin"));
  QVERIFY(!gui_testing::KeyToMenuItem(sub, sub->actions().at(0)));
  QCOMPARE(Fixture().InputText(), QStringLiteral("sin()"));
  QCOMPARE(Fixture().QuickReferenceLines(),
           (QStringList{QStringLiteral("Funktion:sin(N)"),
                        QStringLiteral("Beschreibung:Gibt den Sinus des angegebenen Winkels zurück.")}));

  auto* key = Fixture().Control<QAbstractButton>(QStringLiteral("cmdFunction_9"));
  QCOMPARE(key->toolTip(), QStringLiteral("angtorad(N): Wandelt Grad in Bogenmaß um."));
}

void TranslatedWindowTest::constantCatalogueInGerman() {
  QMenu* menu = gui_testing::ClickForMenu(Fixture().Control(QStringLiteral("cmdConst")));
  QVERIFY(menu);
  QMenu* sub = gui_testing::KeyToMenuItem(menu, menu->actions().at(2));
  QVERIFY(sub);
  QCOMPARE(sub->actions().at(1)->text(), QStringLiteral("Lichtgeschwindigkeit (m/s)"));
  QVERIFY(!gui_testing::KeyToMenuItem(sub, sub->actions().at(1)));
  // The value goes in as it is written.
  QCOMPARE(Fixture().InputText(), QStringLiteral(" 2.99792458000000000E+8 "));
  QCOMPARE(Fixture().QuickReferenceLines(),
           (QStringList{QStringLiteral("Physikalische Konstante:"),
                        QStringLiteral("Lichtgeschwindigkeit (m/s)=2.99792458000000000E+8")}));
}

QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
