// SPDX-License-Identifier: GPL-3.0-or-later
// tallymarker: the calculator window.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <system_error>
#include <thread>

#include "shell/command_line.h"
#include "shell/session/session_keeper.h"
#include "shell/session/session_prefetch.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/translations.h"
#include "tallymarker/version.h"

int main(int argc, char** argv) {
  // Read before QApplication exists: --help and --version need no display and ask nothing.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  shell::CommandLineAnswer answer = shell::ReadCommandLine(arguments);
  if (!answer.Start) {
    // Said again in the user's language: Qt translates only once an application exists, and one
    // without widgets needs no display.
    const QString language = shell::RunLanguage();
    std::unique_ptr<QCoreApplication> core;
    std::unique_ptr<shell::Translations> translations;
    if (language != u"en") {
      // Named as the help names the program, whatever path it was started by.
      static char name[] = "tallymarker";
      static char* coreArgv[] = {name, nullptr};
      static int coreArgc = 1;
      core = std::make_unique<QCoreApplication>(coreArgc, coreArgv);
      translations = std::make_unique<shell::Translations>(language);
      translations->Install();
      answer = shell::ReadCommandLine(arguments);
    }
    std::fputs(answer.Output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.Error.toLocal8Bit().constData(), stderr);
    return answer.ExitStatus;
  }

  // The session and font readers below allocate while QApplication does; each thread keeps its own
  // heap, so none waits on another's lock, and what they free is given back after the first paint.
  // Blocks of 128 KiB and more are always mapped on their own (no threshold rising with each one
  // freed), so a freed file buffer goes back to the system at once instead of staying in a heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The kept session is read and decoded meanwhile too; the instance that keeps it takes it.
  const std::unique_ptr<shell::SessionPrefetch> session = shell::PrefetchDefaultSession();
  // The font configuration is read while QApplication connects to the display; the first text the
  // window measures would wait for it otherwise. Fontconfig allows calls from any thread; Qt makes
  // its own after the join. Without a thread (a process limit) Qt reads it when it first needs it.
  std::thread fontConfiguration;
  try {
    fontConfiguration = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
  QApplication app(argc, argv);
  // Before the first window, which may be the single-instance question.
  shell::Translations translations(shell::RunLanguage());
  translations.Install();
  if (fontConfiguration.joinable()) fontConfiguration.join();
  QCoreApplication::setOrganizationName(QString::fromLatin1(shell::kOrganisationName));
  QCoreApplication::setApplicationName(QString::fromLatin1(shell::kApplicationName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(
      tallymarker::VersionText.data(), static_cast<qsizetype>(tallymarker::VersionText.size())));
  QGuiApplication::setDesktopFileName(
      QString::fromLatin1(tallymarker::AppId.data(), static_cast<qsizetype>(tallymarker::AppId.size())));
  // The program ends only through Exit or the end of the session, never because its last visible
  // window (About, a message box) closed while the main window is hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  return shell::RunEntryProcedure(app, session.get());
}
