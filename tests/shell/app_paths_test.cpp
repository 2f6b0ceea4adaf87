// SPDX-License-Identifier: GPL-3.0-or-later
// Where the documents and the custom functions are, beside the program or installed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/app_paths.h"
#include "shell/settings.h"

// Builds small folder trees under one temporary folder and asks DetectProgramPaths() what it makes
// of a program folder inside them. The trees in besideTheProgram() each miss some part of an
// installed layout, so documents and functions stay with the program; installed() has the complete
// layout and expects them apart. JoinPath() is checked on plain strings, without touching the
// disk.
class AppPathsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void besideTheProgram_data();
  void besideTheProgram();
  void installed();
  void joinPath_data();
  void joinPath();

 private:
  QTemporaryDir dir_;
};

// Both names appear in the function folder that installed() expects, so they are set once before
// any test runs.
void AppPathsTest::initTestCase() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(shell::kOrganisationName));
  QCoreApplication::setApplicationName(QString::fromLatin1(shell::kApplicationName));
  QVERIFY(dir_.isValid());
}

// An installed layout is a "bin" folder with "share/tallymarker" beside it. Each row breaks this
// in one way: no share folder, a program folder with another name, a share folder holding
// something else, or a plain file where the folder should be.
void AppPathsTest::besideTheProgram_data() {
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("program");
  QTest::newRow("build tree") << QStringList{"build/bin"} << QStringList{} << "build/bin";
  QTest::newRow("not a bin folder") << QStringList{"opt/share/tallymarker", "opt/tallymarker"}
                                    << QStringList{} << "opt/tallymarker";
  QTest::newRow("bin without the shared folder")
      << QStringList{"usr/bin", "usr/share/other"} << QStringList{} << "usr/bin";
  QTest::newRow("a file, not a shared folder")
      << QStringList{"local/bin", "local/share"} << QStringList{"local/share/tallymarker"} << "local/bin";
}

void AppPathsTest::besideTheProgram() {
  QFETCH(QStringList, folders);
  QFETCH(QStringList, files);
  QFETCH(QString, program);
  // The X's are replaced by a unique name, so each row gets an empty tree and cannot find folders
  // made for an earlier one.
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
  // The folders come first because opening a file for writing creates the file but not its parent
  // folder.
  for (const QString& name : files) {
    QFile file(root.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  const QString programFolder = root.filePath(program);
  const shell::ProgramPaths paths = shell::DetectProgramPaths(programFolder);
  QCOMPARE(paths.documents, programFolder);
  QCOMPARE(paths.functionFolder, programFolder + QStringLiteral("/Custom Function"));
}

void AppPathsTest::installed() {
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("prefix/bin")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("prefix/share/tallymarker")));
  // The same folder with and without a trailing slash must give the same answer, although stepping
  // up from "bin/" as plain text would end at "bin" again.
  for (const QString& program :
       {root.filePath(QStringLiteral("prefix/bin")), root.filePath(QStringLiteral("prefix/bin/"))}) {
    const shell::ProgramPaths paths = shell::DetectProgramPaths(program);
    QCOMPARE(paths.documents, root.filePath(QStringLiteral("prefix/share/tallymarker")));
    // The user's own data folder, not the shared one.
    QCOMPARE(paths.functionFolder, qEnvironmentVariable("XDG_DATA_HOME") +
                                       QStringLiteral("/Tallymarker/Tallymarker/Custom Function"));
  }
}

// The separator is added only where the folder does not already end in one: "/" and "help.chm"
// give "/help.chm", not "//help.chm".
void AppPathsTest::joinPath_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expected");
  QTest::newRow("folder") << "/opt/tallymarker"
                          << "help.chm"
                          << "/opt/tallymarker/help.chm";
  QTest::newRow("root") << "/"
                        << "help.chm"
                        << "/help.chm";
  QTest::newRow("trailing separator") << "/opt/tallymarker/"
                                      << "ReadMe.txt"
                                      << "/opt/tallymarker/ReadMe.txt";
  QTest::newRow("not ASCII") << QString::fromUtf8("/home/j\u00f6rg") << "ChangesLog.txt"
                             << QString::fromUtf8("/home/j\u00f6rg/ChangesLog.txt");
}

void AppPathsTest::joinPath() {
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QFETCH(QString, expected);
  QCOMPARE(shell::JoinPath(folder, name), expected);
}

QTEST_GUILESS_MAIN(AppPathsTest)
#include "app_paths_test.moc"
