// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <ios>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "shell/app_paths.h"
#include "shell/application.h"
#include "shell/file_names.h"
#include "shell/session/session_keeper.h"
#include "shell/session/session_prefetch.h"
#include "shell/session_end.h"
#include "shell/settings.h"
#include "shell/single_instance.h"
#include "toolkit/dialogs.h"

namespace shell {

int StartupErrorNumber(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::bad_alloc&) {
    return 7;
  } catch (const std::out_of_range&) {
    return 9;
  } catch (const std::overflow_error&) {
    return 6;
  } catch (const std::range_error&) {
    return 6;
  } catch (const std::invalid_argument&) {
    return 5;
  } catch (const std::domain_error&) {
    return 5;
  } catch (const std::length_error&) {
    return 5;
  } catch (const std::filesystem::filesystem_error&) {
    return 75;
  } catch (const std::ios_base::failure&) {
    return 75;
  } catch (const std::system_error&) {
    return 75;
  } catch (...) {
    return 51;
  }
}

int RunEntryProcedure(QApplication& app, SessionPrefetch* prefetch) {
  IgnoreFileSizeSignal();
  std::unique_ptr<SingleInstance> instance;
  std::unique_ptr<QTemporaryDir> standInStore;
  std::unique_ptr<QSettings> store;
  std::unique_ptr<Application> application;
  std::unique_ptr<SessionEndWatcher> sessionEnd;
  try {
    instance = std::make_unique<SingleInstance>();
    bool first = instance->TryBecomePrimary();
    const std::string sessionPath = DefaultSessionPath();
    if (instance->Unchecked() && !sessionPath.empty()) {
      // No lock in the runtime folder: the state folder, which holds the kept session, holds it
      // instead, so that one instance still keeps the session.
      const std::string stateFolder = sessionPath.substr(0, sessionPath.rfind('/'));
      if (MakePrivateFolders(stateFolder)) {
        instance = std::make_unique<SingleInstance>(QByteArray::fromStdString(stateFolder));
        first = instance->TryBecomePrimary();
        if (!instance->Unchecked()) qWarning("Tallymarker: checking with %s instead", stateFolder.c_str());
      }
    }
    if (!first) {
      if (prefetch) prefetch->Discard();
      if (!toolkit::Ask(
              nullptr,
              QCoreApplication::translate(
                  "Startup", "This application is running in the memory!Do you want to load another one?"),
              toolkit::InformationTitle(), toolkit::Buttons::YesNo)) {
        if (instance->AskPrimaryToShow()) return 0;
        // The user is never left with nothing on screen: a running instance that does not answer
        // (stopped, or stuck) shows nothing, so this one starts after all.
        qWarning("Tallymarker: the running instance (%s) does not answer; starting another one",
                 qPrintable(instance->LockPath()));
      }
    }
    PlaceUserSettings();
    const QString settingsProblem = UnusableSettingsFile(UserSettingsPath());
    if (settingsProblem.isEmpty()) {
      store = std::make_unique<QSettings>(QString::fromLatin1(kOrganisationName),
                                          QString::fromLatin1(kApplicationName));
    } else {
      // A store of the run's own: the defaults, and nothing written to what is there.
      qWarning("Tallymarker: %s", qPrintable(settingsProblem));
      standInStore = std::make_unique<QTemporaryDir>();
      // Without a temporary folder, a store with no file at all: never one beside the program.
      store = std::make_unique<QSettings>(
          standInStore->isValid() ? standInStore->filePath(QStringLiteral("Tallymarker.conf")) : QString(),
          QSettings::IniFormat);
    }
    application =
        std::make_unique<Application>(*store, DetectProgramPaths(QCoreApplication::applicationDirPath()));
    if (!settingsProblem.isEmpty()) application->Notice(settingsProblem);
    // A second instance starts empty and keeps nothing.
    if (instance->IsPrimary()) {
      application->KeepSessionIn(sessionPath, prefetch);
    } else if (instance->Unchecked()) {
      if (prefetch) prefetch->Discard();
      application->KeepNoSessionUnlocked();
    }
    sessionEnd = std::make_unique<SessionEndWatcher>();
    QObject::connect(sessionEnd.get(), &SessionEndWatcher::SessionEnding, application.get(),
                     &Application::EndSession);
    QObject::connect(instance.get(), &SingleInstance::ShowRequested, application.get(),
                     &Application::ShowWindow);
    application->StartApplication();
  } catch (...) {
    const int number = StartupErrorNumber(std::current_exception());
    // What failed may be half made: a signal now only dismisses the box, and the program ends.
    if (sessionEnd) QObject::disconnect(sessionEnd.get(), nullptr, application.get(), nullptr);
    if (!sessionEnd || !sessionEnd->IsInstalled()) {
      sessionEnd.reset();
      try {
        sessionEnd = std::make_unique<SessionEndWatcher>();
      } catch (...) {
      }
    }
    if (sessionEnd)
      QObject::connect(sessionEnd.get(), &SessionEndWatcher::SessionEnding, &toolkit::DismissOpenBox);
    toolkit::ShowNotice(nullptr,
                        QCoreApplication::translate("Startup", "Unknown Error! ErrorNumber:%1").arg(number),
                        toolkit::InformationTitle());
    return 1;
  }
  return app.exec();
}

}  // namespace shell
