// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the engine's messages that the windows translate: every text the engine writes
// for a person, gathered from the engine itself, has its entry, and under a catalogue each is
// shown in its language while answers stay as they are.
#include <QtTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculator.h"
#include "shell/translations.h"
#include "ui/main/engine_messages.h"

namespace {

// Whether `text` is one of the table's messages or made from one, each filled-in part a code or
// a known text too.
bool Known(const QString& text) {
  const char* message = ui::EngineMessageOf(text);
  if (!message) return false;
  const QLatin1String written(message);
  const qsizetype at = written.indexOf(QLatin1String("%1"));
  if (at < 0) return true;
  const QString part = text.sliced(at, text.size() - written.size() + 2);
  bool code = false;
  part.toInt(&code);
  return code || Known(part);
}

bool KnownLines(const std::string& text) {
  const QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
  return std::all_of(lines.cbegin(), lines.cend(), Known);
}

}  // namespace

class EngineMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCodeHasItsMessage();
  void failingLines_data();
  void failingLines();
  void errorBoxTexts();
  void answersAreNoMessages();
  void shownInGerman();
};

void EngineMessagesTest::everyCodeHasItsMessage() {
  // A code the engine gains, or a message it changes, must come to the table too.
  int messages = 0;
  for (int code = -1; code <= 200; ++code) {
    const std::string_view message = engine::ErrorMessage(code);
    if (message.empty()) continue;
    ++messages;
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    QVERIFY2(ui::EngineMessageOf(text), qPrintable(QStringLiteral("code %1: %2").arg(code).arg(text)));
    QCOMPARE(QLatin1String(ui::EngineMessageOf(text)), text);
  }
  QCOMPARE(messages, 14);
}

void EngineMessagesTest::failingLines_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("code");
  QTest::newRow("syntax") << "1+" << int{engine::ErrSyntax};
  QTest::newRow("brackets") << "(1))" << int{engine::ErrBrackets};
  QTest::newRow("empty") << "\t" << int{engine::ErrEmpty};
  QTest::newRow("invalid identifier") << "1!" << int{engine::ErrInvalidIdentifiers};
  QTest::newRow("undefined") << "12abc" << int{engine::ErrUndefined};
  QTest::newRow("parameters") << "1/0" << int{engine::ErrParameters};
  QTest::newRow("overflow") << "fac(171)" << int{engine::ErrOverflow};
  QTest::newRow("constant assigned") << "e=2" << int{engine::ErrConstantAssign};
  QTest::newRow("bad name") << "#1" << int{engine::ErrBadName};
  QTest::newRow("function assigned") << "tg=1" << int{engine::ErrFunctionAssign};
  QTest::newRow("unknown") << "arch(-2)" << int{engine::ErrUnknown};
}

void EngineMessagesTest::failingLines() {
  QFETCH(QString, line);
  QFETCH(int, code);
  engine::Calculator calculator;
  const engine::Evaluation evaluation =
      calculator.Evaluate(line.toStdString(), engine::BaseView::Decimal, false);
  QVERIFY(evaluation.Texts.Failed);
  QCOMPARE(evaluation.Texts.Entry, "Error#" + std::to_string(code));
  // Each text of the failure a window shows: the display, the row's result, the message itself.
  for (const std::string* text :
       {&evaluation.ErrorText, &evaluation.Texts.Display, &evaluation.Texts.RowResult})
    QVERIFY2(KnownLines(*text), text->c_str());
  QCOMPARE(QLatin1String(ui::EngineMessageOf(QString::fromStdString(evaluation.Texts.RowResult))),
           QLatin1String("Error:%1"));
}

void EngineMessagesTest::errorBoxTexts() {
  std::vector<std::pair<std::string, std::string>> boxes;
  engine::Calculator calculator(
      [&](const std::string& title, const std::string& text) { boxes.emplace_back(title, text); });
  QVERIFY(calculator.DefineFunction("hyp", "a,b", "sqrt(a^2+b^2)", ""));
  QVERIFY(!calculator.DefineFunction("hyp", "x", "x", ""));             // a name taken
  QVERIFY(!calculator.DefineFunction("", "x", "x", ""));                // no name
  QVERIFY(!calculator.RedefineFunction("hyp", "a,b", "hyp(a,b)", ""));  // calls itself
  QCOMPARE(boxes.size(), std::size_t{3});
  for (const auto& [title, text] : boxes) {
    QVERIFY2(KnownLines(title), title.c_str());
    QVERIFY2(KnownLines(text), text.c_str());
  }
}

void EngineMessagesTest::answersAreNoMessages() {
  engine::Calculator calculator;
  // The note line is the one answer the table holds.
  QVERIFY(Known(QString::fromStdString(
      calculator.Evaluate("' a note", engine::BaseView::Decimal, false).Texts.Display)));
  for (const char* line : {"1+2", "-inf", "1/3", "2^0.5"}) {
    const engine::Evaluation evaluation = calculator.Evaluate(line, engine::BaseView::Decimal, false);
    QVERIFY2(!evaluation.Texts.Failed, line);
    for (const std::string* text : {&evaluation.Texts.Display, &evaluation.Texts.RowResult})
      QVERIFY2(!ui::EngineMessageOf(QString::fromStdString(*text)), text->c_str());
  }
  QVERIFY(!ui::EngineMessageOf(QStringLiteral("$HFF")));
  // The answer list's entry is a code, shown as written.
  QVERIFY(!ui::EngineMessageOf(QStringLiteral("Error#5")));
}

void EngineMessagesTest::shownInGerman() {
  {
    shell::Translations german(QStringLiteral("de"), QStringLiteral(CATALOGUE_FOLDER));
    QVERIFY(german.Loaded());
    german.Install();
    for (const char* message : ui::EngineMessages()) {
      const QString written = QString::fromLatin1(message);
      if (written.contains(QLatin1String("%1"))) continue;
      QVERIFY2(ui::ShownEngineMessage(written) != written, message);
    }
    const struct {
      const char* kept;
      const char* shown;
    } cases[] = {
        {"Syntax error in the expression!", "Syntaxfehler im Ausdruck!"},
        // A row's result, its message inside.
        {"Error:Syntax error in the expression!", "Fehler:Syntaxfehler im Ausdruck!"},
        // A row kept from before, with a message the engine no longer writes.
        {"Error:Syntax error!", "Fehler:Syntax error!"},
        // The error box's text, line by line.
        {"ErrNum:9\r\nErrInformation:Redefine the custom functions!",
         "Fehlernummer:9\r\nFehlerinformation:Die benutzerdefinierte Funktion ist bereits definiert!"},
        {"Tallymarker Error Information", "Tallymarker-Fehlerinformation"},
        {"Tallymarker Note Line", "Tallymarker-Notizzeile"},
        // Answers, and texts that only look like messages, as they stand.
        {"12.5", "12.5"},
        {"-Inf", "-Inf"},
        {"Error#5", "Error#5"},
        {"Syntax error in the expression! ", "Syntax error in the expression! "},
        {"", ""},
    };
    for (const auto& c : cases)
      QCOMPARE(ui::ShownEngineMessage(QString::fromUtf8(c.kept)), QString::fromUtf8(c.shown));
  }
  // English again once the catalogue is gone.
  QCOMPARE(ui::ShownEngineMessage(QStringLiteral("Error:Overflow error!")),
           QStringLiteral("Error:Overflow error!"));
}

QTEST_GUILESS_MAIN(EngineMessagesTest)
#include "engine_messages_test.moc"
