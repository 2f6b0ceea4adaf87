// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>

#include "tallymarker/version.h"

namespace shell {
namespace {

// Sorts the arguments into three outcomes (start the calculator, answer a question, refuse)
// without printing or exiting itself. Each call builds a fresh Parser from the calculator's two
// options and the table of Qt's, and ReadCommandLine turns what it finds into texts and an exit
// status for the caller. Nothing is kept between calls, so reading the same arguments again once a
// translator is installed gives the same answer in the user's language.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The options QGuiApplication, QApplication and the X11 platform plugin take out of argv for
// themselves: accepted here so that they reach Qt, and hidden from --help.
struct QtOption {
  const char* Name;
  // True makes the parser take the next argument as the value. In "-platform xcb" the "xcb" would
  // otherwise count as a positional argument, and ReadCommandLine would refuse it.
  bool TakesValue;
};
constexpr std::array QtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"geometry", true},
    QtOption{"qwindowtitle", true},
    QtOption{"title", true},
    QtOption{"qwindowicon", true},
    QtOption{"icon", true},
    QtOption{"session", true},
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"reverse", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
    QtOption{"widgetcount", false},
    QtOption{"sync", false},
    QtOption{"testability", false},
};

// The option texts are translated while the members are initialised, so a translator has to be
// installed before a Parser is made.
struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QCoreApplication::translate("CommandLine", "Show this help and exit.")};
  QCommandLineOption version{
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "Show the version and the licence and exit.")};

  Parser() {
    // Qt's own options are single-dash words such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Tallymarker, a desktop expression calculator."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : QtOptions) {
      QCommandLineOption option(QString::fromLatin1(qt.Name));
      // Having a value name is what makes an option expect a value; the word itself stays unseen
      // because the option is hidden.
      if (qt.TakesValue) option.setValueName(QStringLiteral("VALUE"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  }
};

}  // namespace

QString CommandLineHelp() {
  Parser p;
  QString text = p.parser.helpText();
  // Without a QCoreApplication the parser cannot know the program's name.
  text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tallymarker"));
  return text + u'\n' +
         QCoreApplication::translate("CommandLine",
                                     "Qt's own options, such as -platform NAME, -display DISPLAY and -style "
                                     "STYLE, are accepted too.") +
         u'\n';
}

QString VersionNotice() {
  return QStringLiteral("tallymarker (Tallymarker) ") + FromView(tallymarker::VersionText) +
         QLatin1Char('\n') + FromView(tallymarker::LicenceNotice);
}

CommandLineAnswer ReadCommandLine(const QStringList& arguments) {
  Parser p;
  CommandLineAnswer answer;
  // The order of the tests decides between mixed arguments: an unknown option beats --help, so
  // "--help --nonsense" ends with status 2; --help beats --version, and both beat a stray
  // argument.
  if (!p.parser.parse(arguments)) {
    answer = {false, 2, QString(),
              QStringLiteral("tallymarker: ") + p.parser.errorText() + QLatin1Char('\n')};
  } else if (p.parser.isSet(p.help)) {
    return {false, 0, CommandLineHelp(), QString()};
  } else if (p.parser.isSet(p.version)) {
    return {false, 0, VersionNotice(), QString()};
  } else if (!p.parser.positionalArguments().isEmpty()) {
    answer = {false, 2, QString(),
              QStringLiteral("tallymarker: ") +
                  QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                      .arg(p.parser.positionalArguments().first()) +
                  u'\n'};
  } else {
    return answer;
  }
  // Only the two refusals get here, the other branches having returned, so the usage follows the
  // message in Error.
  answer.Error += CommandLineHelp();
  return answer;
}

}  // namespace shell
