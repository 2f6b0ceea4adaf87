// SPDX-License-Identifier: GPL-3.0-or-later
// Where the documents and the custom functions are, beside the program or installed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/app_paths.h"
#include "shell/settings.h"

class AppPathsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void besideTheProgram_data();
  void besideTheProgram();
  void installed();
  void moveFunctionDocuments();
  void joinPath_data();
  void joinPath();

 private:
  QTemporaryDir dir_;
};

void AppPathsTest::initTestCase() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(shell::kOrganisationName));
  QCoreApplication::setApplicationName(QString::fromLatin1(shell::kApplicationName));
  QVERIFY(dir_.isValid());
}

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
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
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
  for (const QString& program :
       {root.filePath(QStringLiteral("prefix/bin")), root.filePath(QStringLiteral("prefix/bin/"))}) {
    const shell::ProgramPaths paths = shell::DetectProgramPaths(program);
    QCOMPARE(paths.documents, root.filePath(QStringLiteral("prefix/share/tallymarker")));
    // The user's own data folder, not the shared one, and not under the name twice.
    QCOMPARE(paths.functionFolder,
             qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Tallymarker/Custom Function"));
    QCOMPARE(paths.oldFunctionFolder, qEnvironmentVariable("XDG_DATA_HOME") +
                                          QStringLiteral("/Tallymarker/Tallymarker/Custom Function"));
  }
}

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

// Nothing is lost or replaced: a name taken in the new folder keeps its file, the moved one is
// renamed beside it.
void AppPathsTest::moveFunctionDocuments() {
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  const QString parent = root.filePath(QStringLiteral("Tallymarker/Tallymarker"));
  const QString old = parent + QStringLiteral("/Custom Function");
  const QString now = root.filePath(QStringLiteral("Tallymarker/Custom Function"));
  QVERIFY(shell::MoveFunctionDocuments(old, now).moved == 0);
  QVERIFY(!QFileInfo::exists(now));

  QVERIFY(QDir().mkpath(old));
  QVERIFY(QDir().mkpath(now));
  QVERIFY(Write(old + QStringLiteral("/hyp.cfd"), "old hyp"));
  QVERIFY(Write(old + QStringLiteral("/area.cfd"), "old area"));
  QVERIFY(Write(old + QStringLiteral("/noext"), "old noext"));
  QVERIFY(Write(now + QStringLiteral("/hyp.cfd"), "new hyp"));
  QVERIFY(Write(now + QStringLiteral("/area.cfd"), "new area"));
  QVERIFY(Write(now + QStringLiteral("/area (moved).cfd"), "new area moved"));
  shell::FunctionFolderMove move = shell::MoveFunctionDocuments(old, now);
  QCOMPARE(move.moved, 3);
  QVERIFY(move.left.isEmpty());
  QCOMPARE(move.renamed.size(), 2);
  QCOMPARE(Read(now + QStringLiteral("/hyp.cfd")), QByteArray("new hyp"));
  QCOMPARE(Read(now + QStringLiteral("/hyp (moved).cfd")), QByteArray("old hyp"));
  QCOMPARE(Read(now + QStringLiteral("/area (moved).cfd")), QByteArray("new area moved"));
  QCOMPARE(Read(now + QStringLiteral("/area (moved 2).cfd")), QByteArray("old area"));
  QCOMPARE(Read(now + QStringLiteral("/noext")), QByteArray("old noext"));
  // Emptied, the old folder and the doubled name's folder go.
  QVERIFY(!QFileInfo::exists(parent));

  // What is not a file stays, and keeps its folder.
  QVERIFY(QDir().mkpath(old + QStringLiteral("/sub")));
  QVERIFY(Write(old + QStringLiteral("/sum.cfd"), "old sum"));
  move = shell::MoveFunctionDocuments(old, now);
  QCOMPARE(move.moved, 1);
  QCOMPARE(move.left, QStringList{QStringLiteral("sub")});
  QVERIFY(QFileInfo(old + QStringLiteral("/sub")).isDir());
  QCOMPARE(Read(now + QStringLiteral("/sum.cfd")), QByteArray("old sum"));
}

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
