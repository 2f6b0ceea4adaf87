// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <string>

namespace gui_testing {

namespace {

// Answers the toolkit's dialogs from a queue that a test fills beforehand, and offers helpers for
// colours, mouse clicks, text lines and a private X server. Each dialog call is first logged in
// shown_, then matched by Take() against the front of expected_; what does not match lands in
// unexpected_, which Verify() and Report() read. A timer covers modal windows that bypass the
// handler. RunOnOwnXServer() starts Xvfb, runs the test inside an application on it and stops it
// afterwards.
const char* KindName(ScriptedDialogs::Kind kind) {
  switch (kind) {
    case ScriptedDialogs::Kind::Notice:
      return "notice";
    case ScriptedDialogs::Kind::Question:
      return "question";
    case ScriptedDialogs::Kind::SaveFile:
      return "save dialog";
  }
  return "?";
}

// An X server on a free display; its number, or -1 when it did not start.
int StartXServer(pid_t& pid) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    // With -displayfd the server picks a free display itself and writes its number and a newline
    // into the pipe.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
           static_cast<char*>(nullptr));
    // Reached only when Xvfb could not be run. _exit skips the exit handlers copied from the
    // parent, and the pipe closes, so the parent reads nothing and returns -1.
    _exit(127);
  }
  // The parent's copy of the write end has to go, or the read below would never see the end of the
  // pipe if the child dies.
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? -1 : std::stoi(number);
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
  toolkit::SetDialogHandler(this);
  // A dialog that does not go through the toolkit would block the test for ever.
  strayGuard_.setInterval(50);
  // The timer also fires inside the event loop a modal dialog runs, which is how a blocked test
  // gets free again.
  connect(&strayGuard_, &QTimer::timeout, this, &ScriptedDialogs::CloseStrayModal);
  strayGuard_.start();
}

ScriptedDialogs::~ScriptedDialogs() {
  toolkit::SetDialogHandler(nullptr);
}

void ScriptedDialogs::AnswerNextQuestion(bool yes) {
  expected_.push_back({Kind::Question, yes, {}});
}

void ScriptedDialogs::ExpectNotice() {
  expected_.push_back({Kind::Notice, false, {}});
}

void ScriptedDialogs::QueueSaveFileName(const QString& name) {
  expected_.push_back({Kind::SaveFile, false, name});
}

QStringList ScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Shown& s : shown_) texts << s.text;
  return texts;
}

ScriptedDialogs::Shown ScriptedDialogs::Last() const {
  if (shown_.empty()) {
    qWarning("no dialog was shown");
    return {Kind::Notice, {}, {}, toolkit::Icon::Information};
  }
  return shown_.back();
}

bool ScriptedDialogs::Verify() const {
  return unexpected_.isEmpty() && expected_.empty();
}

QString ScriptedDialogs::Report() const {
  QStringList lines = unexpected_;
  for (const Expected& e : expected_)
    lines << QStringLiteral("expected a %1 that never came").arg(KindName(e.kind));
  return lines.join(QLatin1Char('\n'));
}

bool ScriptedDialogs::Take(Kind kind, const QString& what, Expected& expected) {
  // Only the front counts, and a mismatch leaves it queued. If a question is expected and a notice
  // comes, Report() names both: the unexpected notice and the question that never came.
  if (!expected_.empty() && expected_.front().kind == kind) {
    expected = expected_.front();
    expected_.pop_front();
    return true;
  }
  unexpected_ << QStringLiteral("unexpected %1: %2").arg(QLatin1String(KindName(kind)), what);
  return false;
}

void ScriptedDialogs::Notice(QWidget*, const QString& text, const QString& title, toolkit::Icon icon) {
  shown_.push_back({Kind::Notice, title, text, icon});
  Expected e;
  Take(Kind::Notice, title + QLatin1String(": ") + text, e);
}

bool ScriptedDialogs::Question(QWidget*, const QString& text, const QString& title, toolkit::Buttons) {
  shown_.push_back({Kind::Question, title, text, toolkit::Icon::Question});
  Expected e;
  // Without a matching expectation the answer is No, whatever is queued.
  return Take(Kind::Question, title + QLatin1String(": ") + text, e) && e.yes;
}

QString ScriptedDialogs::SaveFileName(QWidget*, const QString& filter, const QString& initialName) {
  // A save dialog has no title here, and its filter stands in as the text, so Texts() lists the
  // filter.
  shown_.push_back({Kind::SaveFile, QString(), filter, toolkit::Icon::Information, initialName});
  Expected e;
  return Take(Kind::SaveFile, filter, e) ? e.fileName : QString();
}

void ScriptedDialogs::AllowModal(QWidget* window) {
  // Kept as a QPointer, which turns null when the window is destroyed, so a later window at the
  // same address is not let through by mistake.
  allowed_ << window;
}

void ScriptedDialogs::CloseStrayModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || allowed_.contains(modal)) return;
  unexpected_ << QStringLiteral("unexpected modal window: %1 \"%2\"")
                     .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

double Luminance(QRgb c) {
  auto linear = [](int channel) {
    const double v = channel / 255.0;
    // Channels up to 10 take the straight part: 10 / 255 is about 0.039, below 0.04045. From 11 on
    // the power curve applies, and 255 gives 1.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double ContrastRatio(double luminance, double otherLuminance) {
  // White on black gives 1.05 / 0.05 = 21, in either order; two equal colours give 1.
  return (std::max(luminance, otherLuminance) + 0.05) / (std::min(luminance, otherLuminance) + 0.05);
}

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void DoubleClick(QWidget* widget, QPoint at) {
  // A null point is (0, 0), so asking for the very corner also clicks the middle.
  if (at.isNull()) at = widget->rect().center();
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QStringList Lines(const QString& text) {
  // The pair comes first in the pattern, so "a\r\nb" makes two lines and not three.
  return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

int RunOnOwnXServer(int argc, char** argv, const std::function<int(int, char**)>& run) {
  pid_t server = -1;
  const int display = StartXServer(server);
  if (display < 0) {
    qCritical("Xvfb did not start");
    return 1;
  }
  // Both variables have to be set before the application is made, as it chooses its platform and
  // display then.
  setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int status = 0;
  {
    // The inner block ends the application while its server still runs.
    QApplication app(argc, argv);
    status = run(argc, argv);
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return status;
}

}  // namespace gui_testing
