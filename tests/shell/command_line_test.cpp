// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's command line: the real program with no display at all, so any attempt to open a
// window would end it with Qt's platform failure instead of the answer; and which arguments start it.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "shell/command_line.h"
#include "tallymarker/version.h"

// Checks command-line handling at two levels: some tests run the built program as a child process
// and judge its exit code and both output streams, while another calls shell::ReadCommandLine
// directly in the test process. Qt Test pairs each slot with the slot of the same name ending in
// _data, which fills a table first, and then runs the test once per row. The child processes get
// their environment from NoDisplay(), so a result doesn't depend on the desktop the tests run on.
// Tests share no state, so their order doesn't matter.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutAWindow_data();
  void answersWithoutAWindow();
  void qtOptionsStartTheCalculator_data();
  void qtOptionsStartTheCalculator();
  void qtOptionReachesQt();

 private:
  static QProcessEnvironment NoDisplay();
};

// Starts from the full system environment, because the child may need other variables to run.
// QT_QPA_PLATFORM has to go along with the display names: a value such as offscreen would let Qt
// start without a display and hide an attempt to open a window.
QProcessEnvironment CommandLineTest::NoDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  return environment;
}

void CommandLineTest::answersWithoutAWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  // Rows expect 0 when the program answers a request and 2 when it rejects the arguments.
  QTest::addColumn<int>("status");
  // Patterns for the whole of standard output and standard error.
  QTest::addColumn<QString>("out");
  // An empty pattern is a check too: the test anchors it, so it matches only a stream with nothing
  // in it.
  QTest::addColumn<QString>("err");
  // NAME=value of the variable that chooses the language, when the row is not in English.
  QTest::addColumn<QString>("language");

  // A dot doesn't match a newline by default, so (.|\n)* is what lets the pattern run across
  // lines. Error rows append this pattern to their message, which requires the message first and
  // the usage after it.
  const QString usage = QStringLiteral("Usage: tallymarker \\[options\\]\n(.|\n)*--version(.|\n)*");
  // The version text is escaped so that its dots match only dots. Its size is passed explicitly,
  // so the conversion doesn't rely on a terminating null.
  const QString version =
      QStringLiteral("tallymarker \\(Tallymarker\\) ") +
      QRegularExpression::escape(QString::fromLatin1(
          tallymarker::VersionText.data(), static_cast<qsizetype>(tallymarker::VersionText.size()))) +
      QStringLiteral("\n(.|\n)*GPL-3.0-or-later(.|\n)*");
  QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString() << QString();
  QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << QString() << QString();
  QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString()
                             << QString();
  QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString() << QString();
  // The value xcb must be consumed with -platform; otherwise it would count as an unexpected
  // argument and the status would be 2.
  QTest::newRow("after a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                                                    QStringLiteral("--version")}
                                     << 0 << version << QString() << QString();
  QTest::newRow("unknown long option")
      << QStringList{QStringLiteral("--frobnicate")} << 2 << QString()
      << QStringLiteral("tallymarker: Unknown option 'frobnicate'.\n") + usage << QString();
  QTest::newRow("unknown single-dash option")
      << QStringList{QStringLiteral("-x")} << 2 << QString()
      << QStringLiteral("tallymarker: Unknown option 'x'.\n") + usage << QString();
  // The error wins even though --help comes first: standard output stays empty and the usage goes
  // to standard error.
  QTest::newRow("unknown option beside --help")
      << QStringList{QStringLiteral("--help"), QStringLiteral("--frobnicate")} << 2 << QString()
      << QStringLiteral("tallymarker: Unknown option 'frobnicate'.\n") + usage << QString();
  QTest::newRow("Qt option without its value")
      << QStringList{QStringLiteral("-platform")} << 2 << QString()
      << QStringLiteral("tallymarker: Missing value after '-platform'.\n") + usage << QString();
  // The plus is escaped because a bare 2+3 would mean one or more 2s followed by a 3.
  QTest::newRow("an argument") << QStringList{QStringLiteral("2+3")} << 2 << QString()
                               << QStringLiteral("tallymarker: Unexpected argument '2\\+3'.\n") + usage
                               << QString();
  // In the desktop's language: Qt's texts and the program's own.
  QTest::newRow("--help in German") << QStringList{QStringLiteral("--help")} << 0
                                    << QStringLiteral(
                                           "Aufruf: tallymarker \\[Optionen\\]\n(.|\n)*"
                                           "--help +Diese Hilfe anzeigen und beenden\\.\n(.|\n)*")
                                    << QString() << QStringLiteral("LANG=de_DE.UTF-8");
  // The desktop's list of languages, as a session sets it beside an English (or C) locale.
  QTest::newRow("--help under LANGUAGE=de")
      << QStringList{QStringLiteral("--help")} << 0
      << QStringLiteral(
             "Aufruf: tallymarker \\[Optionen\\]\n(.|\n)*"
             "--version +Version und Lizenz anzeigen und beenden\\.\n(.|\n)*"
             "Die Optionen von Qt selbst(.|\n)*")
      << QString() << QStringLiteral("LANGUAGE=de");
  QTest::newRow("an argument in Japanese")
      << QStringList{QStringLiteral("2+3")} << 2 << QString()
      << QStringLiteral(
             "tallymarker: 予期しない引数 '2\\+3' です。\n使い方: tallymarker \\[オプション\\]\n(.|\n)*")
      << QStringLiteral("LANG=ja_JP.UTF-8");
}

void CommandLineTest::answersWithoutAWindow() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QFETCH(QString, language);

  QProcess program;
  QProcessEnvironment environment = NoDisplay();
  // Splits at the first equals sign only: LANG=de_DE.UTF-8 sets LANG to de_DE.UTF-8, and any later
  // equals sign would stay in the value. An empty string leaves the inherited language settings
  // alone.
  if (!language.isEmpty()) environment.insert(language.section(u'=', 0, 0), language.section(u'=', 1));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TALLYMARKER_PROGRAM), arguments);
  // Waits at most 30 seconds. The result is also false when the program could not be started, so
  // this message can mean a wrong program path.
  QVERIFY2(program.waitForFinished(30000), "the program did not end");
  const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
  // Comes before the exit code, which means something only after a normal exit. Qt's platform
  // failure aborts the process and is caught here.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QVERIFY2(program.exitCode() == status, qPrintable(QString::number(program.exitCode()) + u'\n' + stdErr));
  // anchoredPattern makes the expression cover the whole text, so stray output before or after the
  // expected text fails the row.
  QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(),
           qPrintable(stdOut));
  QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
           qPrintable(stdErr));
}

void CommandLineTest::qtOptionsStartTheCalculator_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("none") << QStringList{};
  // This row and the next two give the same option with its value as a separate argument, joined
  // by an equals sign, and with two dashes.
  QTest::newRow("-platform NAME") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
  QTest::newRow("-platform=NAME") << QStringList{QStringLiteral("-platform=offscreen")};
  QTest::newRow("--platform NAME") << QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen")};
  // Mixes options that take a value with -nograb, which takes none, so the reader must know which
  // ones consume the next argument.
  QTest::newRow("X11 options") << QStringList{QStringLiteral("-display"), QStringLiteral(":1"),
                                              QStringLiteral("-name"), QStringLiteral("calc"),
                                              QStringLiteral("-nograb")};
  QTest::newRow("widget options") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                                 QStringLiteral("-stylesheet=a.qss"),
                                                 QStringLiteral("-reverse")};
  QTest::newRow("session restore") << QStringList{QStringLiteral("-session"), QStringLiteral("10d3f5_1")};
}

void CommandLineTest::qtOptionsStartTheCalculator() {
  QFETCH(QStringList, arguments);
  // The list must begin with the program name, as argv does; the rows leave it out.
  arguments.prepend(QStringLiteral("tallymarker"));
  const shell::CommandLineAnswer answer = shell::ReadCommandLine(arguments);
  QVERIFY2(answer.Start, qPrintable(answer.Error));
  QVERIFY(answer.Output.isEmpty());
}

// The platform plugin named on the command line is the one Qt tries to load.
void CommandLineTest::qtOptionReachesQt() {
  QProcess program;
  program.setProcessEnvironment(NoDisplay());
  // No plugin has this name, so Qt is bound to fail and to quote the name in its message. The exit
  // code isn't checked, as the process is expected to abort.
  program.start(QStringLiteral(TALLYMARKER_PROGRAM),
                {QStringLiteral("-platform"), QStringLiteral("no-such-platform")});
  QVERIFY2(program.waitForFinished(30000), "the program did not end");
  const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
  QVERIFY2(stdErr.contains(QStringLiteral("\"no-such-platform\"")), qPrintable(stdErr));
  // The usage text would mean that the program rejected the option itself before Qt saw it.
  QVERIFY(!stdErr.contains(QStringLiteral("Usage:")));
}

// Creates a QCoreApplication rather than a GUI application, so the test itself runs without a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
