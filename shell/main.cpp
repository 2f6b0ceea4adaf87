// SPDX-License-Identifier: GPL-3.0-or-later
// tallymarker: the calculator window.
#include <QApplication>
#include <cstdio>

#include "shell/command_line.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tallymarker/version.h"

int main(int argc, char** argv) {
  // Read before QApplication exists: --help and --version need no display and ask nothing.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const shell::CommandLineAnswer answer = shell::ReadCommandLine(arguments);
  if (!answer.Start) {
    std::fputs(answer.Output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.Error.toLocal8Bit().constData(), stderr);
    return answer.ExitStatus;
  }

  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QString::fromLatin1(shell::kOrganisationName));
  QCoreApplication::setApplicationName(QString::fromLatin1(shell::kApplicationName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(
      tallymarker::VersionText.data(), static_cast<qsizetype>(tallymarker::VersionText.size())));
  QGuiApplication::setDesktopFileName(
      QString::fromLatin1(tallymarker::AppId.data(), static_cast<qsizetype>(tallymarker::AppId.size())));
  // The program ends only through Exit or the end of the session, never because its last visible
  // window (About, a message box) closed while the main window is hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  return shell::RunEntryProcedure(app);
}
