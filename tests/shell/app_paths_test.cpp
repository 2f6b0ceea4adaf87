// SPDX-License-Identifier: GPL-3.0-or-later
// Where the documents and the custom functions are, beside the program or installed.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "../file_bytes.h"
#include "shell/app_paths.h"
#include "shell/file_names.h"
#include "shell/settings.h"

namespace {

// The functions under test take and return folders as byte strings, so the QString paths made here
// are encoded the way Qt encodes file names before they are compared or passed on.
std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// HOME and the folder's variable for one test.
class Environment {
 public:
  // The old values are read in the initialiser list, before the body overwrites them. Only the
  // pointer to the variable's name is kept, so the name must outlive the object, as a string
  // literal does.
  Environment(const QByteArray& home, const char* variable, const QByteArray& value)
      : variable_(variable), home_(qgetenv("HOME")), value_(qgetenv(variable)) {
    qputenv("HOME", home);
    qputenv(variable_, value);
  }
  // qgetenv gives an empty array for an unset variable too, so one that was unset is put back as
  // an empty value.
  ~Environment() {
    qputenv("HOME", home_);
    qputenv(variable_, value_);
  }

 private:
  const char* variable_;
  QByteArray home_;
  QByteArray value_;
};

}  // namespace

class AppPathsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs the private slots as tests in the order of their declaration. initTestCase runs
  // once before them, and a slot ending in _data fills the rows for the test of the same name.
  void initTestCase();
  void besideTheProgram_data();
  void besideTheProgram();
  void installed();
  void moveFunctionDocuments();
  void joinPath_data();
  void joinPath();
  void userFolderBytes_data();
  void userFolderBytes();
  void pathForQtReachesTheRealFolder();

 private:
  // The tests that need files make a root of their own inside this folder, so their names cannot
  // clash.
  QTemporaryDir dir_;
};

// Qt builds its per-application folders from the organisation and the application name, so both
// are set before a path is asked for. A failure here keeps the tests from running at all.
void AppPathsTest::initTestCase() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(shell::kOrganisationName));
  QCoreApplication::setApplicationName(QString::fromLatin1(shell::kApplicationName));
  QVERIFY(dir_.isValid());
}

// Folders and files are relative to a fresh root; the folders are made first, then the files,
// empty. Each row describes a layout that must not count as installed, so the program's own folder
// is the expected answer.
void AppPathsTest::besideTheProgram_data() {
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("program");
  QTest::newRow("build tree") << QStringList{"build/bin"} << QStringList{} << "build/bin";
  // The shared folder does exist beside the program's folder, but that folder is not called bin,
  // so it must be left alone.
  QTest::newRow("not a bin folder") << QStringList{"opt/share/tallymarker", "opt/tallymarker"}
                                    << QStringList{} << "opt/tallymarker";
  QTest::newRow("bin without the shared folder")
      << QStringList{"usr/bin", "usr/share/other"} << QStringList{} << "usr/bin";
  // The name share/tallymarker is there but is a plain file, so a check for existence alone would
  // take this layout for an installed one.
  QTest::newRow("a file, not a shared folder")
      << QStringList{"local/bin", "local/share"} << QStringList{"local/share/tallymarker"} << "local/bin";
}

void AppPathsTest::besideTheProgram() {
  QFETCH(QStringList, folders);
  QFETCH(QStringList, files);
  QFETCH(QString, program);
  // Qt replaces the XXXXXX with letters that make the name unique, so each row gets an empty root,
  // removed again when the row ends.
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
  for (const QString& name : files) {
    QFile file(root.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  const QString programFolder = root.filePath(program);
  const shell::ProgramPaths paths = shell::DetectProgramPaths(programFolder);
  QCOMPARE(paths.documents, programFolder);
  QCOMPARE(paths.functionFolder, Bytes(programFolder + QStringLiteral("/Custom Function")));
}

// A program in prefix/bin with a folder prefix/share/tallymarker counts as installed. The expected
// function folders are built straight from XDG_DATA_HOME, so that variable has to be set when the
// test runs.
void AppPathsTest::installed() {
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("prefix/bin")));
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("prefix/share/tallymarker")));
  // The program's folder is given with and without a trailing slash. Cutting "prefix/bin/" at its
  // last slash would give prefix/bin and not prefix, and the shared folder would be missed.
  for (const QString& program :
       {root.filePath(QStringLiteral("prefix/bin")), root.filePath(QStringLiteral("prefix/bin/"))}) {
    const shell::ProgramPaths paths = shell::DetectProgramPaths(program);
    QCOMPARE(paths.documents, root.filePath(QStringLiteral("prefix/share/tallymarker")));
    // The user's own data folder, not the shared one, and not under the name twice.
    QCOMPARE(paths.functionFolder, qgetenv("XDG_DATA_HOME").toStdString() + "/Tallymarker/Custom Function");
    QCOMPARE(paths.oldFunctionFolder,
             qgetenv("XDG_DATA_HOME").toStdString() + "/Tallymarker/Tallymarker/Custom Function");
  }
  // A data folder named in bytes that are no UTF-8 is kept as it is named.
  const Environment environment("/home/u", "XDG_DATA_HOME", "/d\xe9ta");
  // The byte E9 on its own is not valid UTF-8 and would not survive a trip through QString, so the
  // expected paths can only come out if the variable is handled as bytes.
  const shell::ProgramPaths paths = shell::DetectProgramPaths(root.filePath(QStringLiteral("prefix/bin")));
  // A hex escape takes in every hex digit that follows. The t ends it here; a letter from a to f
  // in its place would become part of the escape.
  QCOMPARE(paths.functionFolder, std::string("/d\xe9ta/Tallymarker/Custom Function"));
  QCOMPARE(paths.oldFunctionFolder, std::string("/d\xe9ta/Tallymarker/Tallymarker/Custom Function"));
}

namespace {

// True only if the file opens and takes every byte; a file already there is emptied first. The
// file is closed on return, so the bytes are on disk for the next step.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text for a missing file differs from the empty array of an empty one, so a failed comparison
// shows which of the two it was.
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
  // With neither folder there, nothing is moved and the new folder must not be made as a side
  // effect.
  QVERIFY(shell::MoveFunctionDocuments(Bytes(old), Bytes(now)).moved == 0);
  QVERIFY(!QFileInfo::exists(now));

  QVERIFY(QDir().mkpath(old));
  QVERIFY(QDir().mkpath(now));
  QVERIFY(Write(old + QStringLiteral("/hyp.cfd"), "old hyp"));
  QVERIFY(Write(old + QStringLiteral("/area.cfd"), "old area"));
  QVERIFY(Write(old + QStringLiteral("/noext"), "old noext"));
  QVERIFY(Write(now + QStringLiteral("/hyp.cfd"), "new hyp"));
  QVERIFY(Write(now + QStringLiteral("/area.cfd"), "new area"));
  // With both area.cfd and area (moved).cfd taken, the moved file has to go on to area (moved
  // 2).cfd.
  QVERIFY(Write(now + QStringLiteral("/area (moved).cfd"), "new area moved"));
  shell::FunctionFolderMove move = shell::MoveFunctionDocuments(Bytes(old), Bytes(now));
  QCOMPARE(move.moved, 3);
  QVERIFY(move.left.isEmpty());
  // Only hyp.cfd and area.cfd met a taken name; noext moved under its own name, so it counts in
  // moved but not in renamed.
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
  move = shell::MoveFunctionDocuments(Bytes(old), Bytes(now));
  QCOMPARE(move.moved, 1);
  // What stays behind is reported by its bare name, without the folder.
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
  // The root already ends in its separator, so a plain join would give "//help.chm".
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

// An empty value stands for a variable that is not set: the folder then comes from HOME, with
// /.config or /.local/share added. A value that is given is used as it is. The UTF-8 home ends in
// two slashes, which are gone from the expected path.
void AppPathsTest::userFolderBytes_data() {
  QTest::addColumn<bool>("config");
  QTest::addColumn<QByteArray>("home");
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QByteArray>("expected");
  QTest::newRow("config named in Latin-1")
      << true << QByteArray("/home/u") << QByteArray("/c\xf6nfig") << QByteArray("/c\xf6nfig");
  QTest::newRow("config from a home in Latin-1")
      << true << QByteArray("/home/j\xf6rg") << QByteArray() << QByteArray("/home/j\xf6rg/.config");
  QTest::newRow("data from a home in Latin-1")
      << false << QByteArray("/home/j\xf6rg") << QByteArray() << QByteArray("/home/j\xf6rg/.local/share");
  // UTF-8 names are QStandardPaths' own, which tidies the home's name.
  QTest::newRow("data from a home in UTF-8") << false << QByteArray("/home/j\xc3\xb6rg//") << QByteArray()
                                             << QByteArray("/home/j\xc3\xb6rg/.local/share");
  QTest::newRow("data named in UTF-8")
      << false << QByteArray("/home/u") << QByteArray("/d\xc3\xa4ta") << QByteArray("/d\xc3\xa4ta");
}

void AppPathsTest::userFolderBytes() {
  QFETCH(bool, config);
  QFETCH(QByteArray, home);
  QFETCH(QByteArray, value);
  QFETCH(QByteArray, expected);
  // Both variables must be in place before the call, and they are put back when the row ends.
  const Environment environment(home, config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME", value);
  QCOMPARE(shell::UserFolderBytes(config ? shell::UserFolder::Config : shell::UserFolder::Data),
           expected.toStdString());
}

// Qt's file classes, handed the path, write in the folder named in Latin-1 and nowhere else; a
// person reads the folder's own name.
void AppPathsTest::pathForQtReachesTheRealFolder() {
  // The root is declared before the scope guard and so destroyed after it: the Latin-1 folder is
  // gone by the time QTemporaryDir removes the rest.
  QTemporaryDir root(dir_.filePath(QStringLiteral("XXXXXX")));
  const std::string folder = QFile::encodeName(root.path()).toStdString() + "/h\xe9";
  const std::string config = folder + "/.config";
  // Qt cannot name the folder to remove it.
  const auto remove = qScopeGuard([&] { std::filesystem::remove_all(folder); });
  // The path goes through an open descriptor of the folder that has the odd name, with the rest
  // added, as in /proc/self/fd/N/.config. The kernel follows the link to the real folder, so Qt
  // sees no byte it cannot encode.
  const QString path = shell::PathForQt(config);
  QVERIFY2(path.startsWith(u"/proc/self/fd/"), qPrintable(path));
  QVERIFY(shell::IsUtf8Name(QFile::encodeName(path).toStdString()));
  // The missing folder is made for this user alone; the levels in UTF-8 are left to Qt.
  struct stat info {};
  // stat gets the raw bytes, so it proves the real folder was made, not one under a substitute
  // name.
  QCOMPARE(::stat(folder.c_str(), &info), 0);
  QCOMPARE(info.st_mode & 0777, 0700u);
  QVERIFY(!QFileInfo::exists(path));
  QVERIFY(QDir().mkpath(path + QStringLiteral("/Tallymarker")));
  // QSaveFile writes a temporary file beside the target and renames it on commit, so renaming has
  // to work through the descriptor path as well.
  QSaveFile saved(path + QStringLiteral("/Tallymarker/saved"));
  QVERIFY(saved.open(QIODevice::WriteOnly));
  saved.write("kept");
  QVERIFY(saved.commit());
  // The lock is held until the test ends, so its file is still there for the stat below.
  QLockFile lock(path + QStringLiteral("/Tallymarker/saved.lock"));
  QVERIFY(lock.tryLock(0));
  // One entry in the root means that no second folder was made under a converted name.
  QCOMPARE(testing_support::FolderNames(QFile::encodeName(root.path()).toStdString()),
           std::vector<std::string>{"h\xe9"});
  QCOMPARE(::stat((config + "/Tallymarker/saved").c_str(), &info), 0);
  QCOMPARE(info.st_size, 4);
  QCOMPARE(::stat((config + "/Tallymarker/saved.lock").c_str(), &info), 0);

  // The descriptor part is turned back into the folder's name, where the byte that is no UTF-8
  // shows as the replacement character U+FFFD.
  QCOMPARE(shell::ShownPath(path + QStringLiteral("/Tallymarker/saved")),
           QString::fromUtf8(QFile::encodeName(root.path())) +
               QStringLiteral("/h\uFFFD/.config/Tallymarker/saved"));
  // The folder's descriptor serves every path under it.
  const QString again = shell::PathForQt(folder);
  QCOMPARE(again + QStringLiteral("/.config"), path);
  // A name in UTF-8 goes as it is.
  const QString utf8 = QString::fromUtf8("/home/j\u00f6rg/.config");
  QCOMPARE(shell::PathForQt(QFile::encodeName(utf8).toStdString()), utf8);
  QCOMPARE(shell::ShownPath(utf8), utf8);
}

// These tests need no window, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(AppPathsTest)
#include "app_paths_test.moc"
