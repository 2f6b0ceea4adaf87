// SPDX-License-Identifier: GPL-3.0-or-later
// The paste of the X11 primary selection with the middle button. The offscreen platform has no
// selection, so this program runs against an X server of its own.
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QtTest>
#include <csignal>
#include <string>

#include "main_window_fixture.h"
#include "toolkit/clipboard.h"
#include "ui/main/input_line.h"

// Starts a private Xvfb server, points Qt at it and runs paste tests against its real clipboard
// and primary selection. main() reads the display number from the server through a pipe, sets the
// environment, and only then creates the QApplication. The tests put text into a clipboard buffer,
// paste it by mouse or key, and compare the input line and, in most cases, the calculated answer.
// The server is stopped after the application object is gone.
class MainWindowSelectionTest : public gui_testing::WindowTestCase {
  Q_OBJECT

 private slots:
  // A failure here makes Qt Test skip the other test functions, so none runs on a platform without
  // a selection.
  void initTestCase() { QVERIFY(QGuiApplication::clipboard()->supportsSelection()); }
  void middleClickPastesTheSelection_data();
  void middleClickPastesTheSelection();
  void middleClickCutsABigSelection();
  void otherPastesOnARealClipboard();
};

void MainWindowSelectionTest::middleClickPastesTheSelection_data() {
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("answer");
  // A line selected in a terminal ends in a lone line feed, which is left out.
  QTest::newRow("terminal line") << "4\n"
                                 << "5*4"
                                 << "20";
  // Two lines are evaluated each on its own: 5*4, then +1.
  QTest::newRow("two lines") << "4\n+1"
                             << ""
                             << "1";
  QTest::newRow("plain") << "6"
                         << "5*6"
                         << "30";
}

void MainWindowSelectionTest::middleClickPastesTheSelection() {
  QFETCH(QString, selection);
  QFETCH(QString, line);
  QFETCH(QString, answer);
  QGuiApplication::clipboard()->setText(QStringLiteral("not this"), QClipboard::Clipboard);
  QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
  Fixture().SetInput(QStringLiteral("5*"), 0);
  ui::InputLine* input = W().Input();
  // Right of the text: the caret goes to its end, where the selection lands.
  const QPoint end(input->width() - 8, input->height() / 2);
  QTest::mouseClick(input, Qt::MiddleButton, Qt::NoModifier, end);
  QTRY_COMPARE(input->text(), line);
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), answer);
}

void MainWindowSelectionTest::middleClickCutsABigSelection() {
  const QString big(10 * 1024 * 1024, QLatin1Char('9'));
  QGuiApplication::clipboard()->setText(big, QClipboard::Selection);
  Fixture().SetInput(QStringLiteral("5*"), 0);
  Fixture().Dialogs().ExpectNotice();
  ui::InputLine* input = W().Input();
  QTest::mouseClick(input, Qt::MiddleButton, Qt::NoModifier, QPoint(input->width() - 8, input->height() / 2));
  // The "5*" already takes two characters of MaxLength, so only MaxLength - 2 of the nines fit.
  QCOMPARE(input->text(), QLatin1String("5*") + big.left(ui::InputLine::MaxLength - 2));
  // Polls, because the notice may come up only after the click has returned.
  QTRY_COMPARE(Fixture().Dialogs().shown().size(), std::size_t{1});
}

void MainWindowSelectionTest::otherPastesOnARealClipboard() {
  toolkit::SetClipboardText(QStringLiteral("7\n"));
  gui_testing::Click(Fixture().Control(QStringLiteral("imgPasteFromClipboard")));
  QCOMPARE(Fixture().InputText(), QStringLiteral("7"));
  toolkit::SetClipboardText(QStringLiteral("+1\n"));
  QTest::keyClick(W().Input(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Fixture().InputText(), QStringLiteral("7+1"));
  QTest::keyClick(W().Input(), Qt::Key_Return);
  QCOMPARE(Fixture().DisplayText(), QStringLiteral("8"));
}

namespace {

// An X server on a free display; its number, or -1 when it did not start.
int StartXServer(pid_t& pid) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid = fork();
  // The child keeps the write end open across exec; Xvfb picks a free display and writes its
  // number and a newline there.
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
           static_cast<char*>(nullptr));
    // Reached only if exec fails; the write end closes with the child, so the parent reads end of
    // file and returns -1.
    _exit(127);
  }
  // With this copy left open, the read loop would never see end of file if the server died
  // silently.
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? -1 : std::stoi(number);
}

}  // namespace

int main(int argc, char** argv) {
  pid_t server = -1;
  const int display = StartXServer(server);
  if (display < 0) {
    qCritical("Xvfb did not start");
    return 1;
  }
  setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int status = 0;
  {
    // The inner block destroys the application, and with it the X connection, before the server is
    // killed.
    QApplication app(argc, argv);
    MainWindowSelectionTest test;
    status = QTest::qExec(&test, argc, argv);
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return status;
}

#include "main_window_selection_test.moc"
