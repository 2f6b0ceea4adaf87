// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's command line: --help and --version answer before any window exists, so they need
// no display; Qt's own options (-platform, -display, -style, ...) pass on to QApplication.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

struct CommandLineAnswer {
  // False: print Output and Error and end with ExitStatus instead of starting the calculator.
  bool Start = true;
  int ExitStatus = 0;
  QString Output;
  QString Error;
};

// Reads the arguments as main() gets them, the program's name first.
CommandLineAnswer ReadCommandLine(const QStringList& arguments);

// The usage and the option summary that --help prints.
QString CommandLineHelp();

// The version line and the licence that --version prints.
QString VersionNotice();

}  // namespace shell
