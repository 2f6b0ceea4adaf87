// SPDX-License-Identifier: GPL-3.0-or-later
// The custom function manager, driven through its widgets beside a real main window.
#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../file_bytes.h"
#include "documents/function_documents.h"
#include "engine/custom_functions.h"
#include "gui_test_support.h"
#include "shell/tool_windows.h"
#include "tool_windows_rig.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/text.h"
#include "toolkit/twips.h"
#include "ui/main/input_line.h"
#include "ui/main/main_window.h"
#include "ui/main/result_display.h"
#include "ui/names/custom_function_manager.h"
#include "ui/names/variable_list.h"

using gui_testing::Find;

namespace {

// Drives the custom function manager by mouse and keyboard and checks what follows in its list,
// its boxes, its pop-up menu, the engine, the main window and the folder of .cfd documents. A test
// fills the folder first, since the manager loads it while the Windows rig is being built, and
// queues the expected notices and answers in ScriptedDialogs before the step that raises them.
// Verify() at the end then settles that the dialogs shown were the ones scripted. The message
// constants are written as Shown() formats a dialog, title first, so they compare directly.
const QString kSavingFailed =
    QStringLiteral("Error Information: Some errors occurred when Saving the Custom Function!");
const QString kLoadingFailed =
    QStringLiteral("Error Information: Some errors occurred when Loading the Custom Function!");
const QString kRemovingFailed =
    QStringLiteral("Error Information: Some errors occurred when removing the Custom Function!");
const QString kOnlyNotes =
    QStringLiteral("Information: The Expression List can not be Empty or only Note Line!");
const QString kEmptyParts =
    QStringLiteral("Information: The Function Name and the Expression List can not be empty!");
// The title runs up to the first colon and space; the error number and its explanation are the two
// lines of the text.
const QString kEngineClash = QStringLiteral(
    "Tallymarker Error Information: ErrNum:9\r\nErrInformation:Redefine the custom functions!");
const QString kEngineRecursion = QStringLiteral(
    "Tallymarker Error Information: ErrNum:10\r\nErrInformation:There are some recursion members in the "
    "custom "
    "functions!");

// In the order QDir::Name gives, capitals before small letters, so that it compares directly with
// FolderEntries(). Hyp.cfd is the odd one: its function is named hyp, which tests that a document
// is found again whatever the letter case of its file name.
const QStringList kFixtureFiles = {QStringLiteral("Hyp.cfd"),  QStringLiteral("R&D.cfd"),
                                   QStringLiteral("area.cfd"), QStringLiteral("notes.cfd"),
                                   QStringLiteral("sin.cfd"),  QStringLiteral("twice.cfd")};
// The listing order: by file name without regard to letter case.
const QStringList kFixtureNames = {QStringLiteral("area"), QStringLiteral("hyp"), QStringLiteral("notes"),
                                   QStringLiteral("R&D"),  QStringLiteral("sin"), QStringLiteral("twice")};

// The expected bytes of a document, built apart from the program's own writer so that a change of
// format shows. Lines inside the expressions and the description must already end in CR LF; only
// the section joints and the final line end are added here.
QByteArray Document(const QString& name, const QString& parameters, const QString& expressions,
                    const QString& description) {
  const QStringList parts = {QStringLiteral("%%Tallymarker Custom Function Document - 1.0"),
                             QStringLiteral("[Function Name]"),
                             name,
                             QStringLiteral("[Parameter List]"),
                             parameters,
                             QStringLiteral("[Expression List]"),
                             expressions,
                             QStringLiteral("[Description]"),
                             description};
  return (parts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The marker makes a file that cannot be opened differ from an empty one, and names the cause in
// the output of a failed comparison.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// Folders, hidden entries and system entries are listed too, so a leftover of a save or a document
// under an unexpected name fails the comparison.
QStringList FolderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                                QDir::Name);
}

// "title: text" of every dialog shown so far.
QStringList Shown(const gui_testing::ScriptedDialogs& dialogs) {
  // In the order they appeared, with questions and notices mixed, so tests can pick one out by its
  // index.
  QStringList shown;
  for (const auto& s : dialogs.shown()) shown << s.title + QLatin1String(": ") + s.text;
  return shown;
}

// Has to run before Windows is built. A failed QVERIFY leaves only this helper; the test itself
// goes on with whatever was copied.
void CopyFixtures(const QString& folder) {
  QDir().mkpath(folder);
  for (const QString& file : kFixtureFiles)
    QVERIFY(QFile::copy(QStringLiteral(TEST_FIXTURES "/manager/") + file, folder + QLatin1Char('/') + file));
}

// Everything the program makes at start-up, with the connections between the windows.
struct Windows : gui_testing::ToolWindowsRig {
  using ToolWindowsRig::ToolWindowsRig;

  toolkit::ReportList* List() {
    return Find<toolkit::ReportList>(&manager, QStringLiteral("lvCustomFunction"));
  }
  QPushButton* Button(const char* name) { return Find<QPushButton>(&manager, QString::fromLatin1(name)); }
  QLineEdit* Line(const char* name) { return Find<QLineEdit>(&manager, QString::fromLatin1(name)); }
  QPlainTextEdit* Box(const char* name) { return Find<QPlainTextEdit>(&manager, QString::fromLatin1(name)); }
  // Index 2 is the option that shows and hides the manager; it sits on the main window, not on the
  // manager.
  QToolButton* Option(int index) { return Find<QToolButton>(&main, QStringLiteral("chkOpt_%1").arg(index)); }

  // Goes through the main window's option instead of calling show(), so the connection between the
  // two windows is tested on the way. Meant for a manager that is hidden with its option unticked,
  // as it is after start-up.
  void ShowManager() {
    gui_testing::Click(Option(2));
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
  }

  QStringList Names() {
    QStringList names;
    for (int row = 0; row < List()->RowCount(); ++row) names << List()->Text(row);
    return names;
  }

  // The row's middle, as a person clicks it.
  QPoint RowPoint(int row, int column = 0) {
    // visualRect answers in the viewport's coordinates, so the clicks below are sent to the
    // viewport and not to the list.
    return List()->visualRect(List()->Model()->index(row, column)).center();
  }
  void ClickRow(int row) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(row));
  }
  // A real double click starts with a click, which selects the row.
  void DoubleClickRow(int row) {
    ClickRow(row);
    gui_testing::DoubleClick(List()->viewport(), RowPoint(row));
  }

  // Text goes in as typed; text with a control character can only be pasted.
  void TypeLine(QLineEdit* line, const QString& text) {
    gui_testing::Click(line);
    // Selects what is there, so the typed or pasted text replaces it instead of being added to it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    // A tab, for one, is not printable: as a key it could move the focus rather than enter the
    // box, so "f\tg" takes the clipboard path.
    const bool typeable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    // all_of is true for an empty string, so emptiness is checked apart. Empty text goes through
    // the paste, which replaces the selection with nothing, while typing no keys would leave the
    // old text standing.
    if (typeable && !text.isEmpty()) {
      QTest::keyClicks(line, text);
    } else {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    }
  }
  void TypeBox(QPlainTextEdit* box, const QString& text) {
    gui_testing::Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Deletes the old text outright, because an empty new text types no key that would replace the
    // selection.
    QTest::keyClick(box, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Line breaks are entered with Return: "a\nb" becomes a, Return, b. An empty text splits into
    // one empty line and types nothing.
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(box, Qt::Key_Return);
      QTest::keyClicks(box, lines[i]);
    }
  }
  void Fill(const QString& name, const QString& parameters, const QString& expressions,
            const QString& description = {}) {
    // A null name means the name box is left alone, as when an existing function is edited and its
    // name is read-only. The parameters, expressions and description are always replaced, with
    // nothing if they are empty.
    if (!name.isNull()) TypeLine(Line("txtName"), name);
    TypeLine(Line("txtPara"), parameters);
    TypeBox(Box("txtExpression"), expressions);
    TypeBox(Box("txtDes"), description);
  }

  // The names the engine holds a function of.
  QStringList Known(const QStringList& names) const {
    // Asks the engine and not the list, since a function can be listed although the engine refused
    // its definition.
    QStringList known;
    for (const QString& name : names) {
      if (engine.HasFunction(name.toStdString())) known << name;
    }
    return known;
  }
  // An evaluation that fails: it shows its error in the display only, whatever a definition
  // before it asked for, so a box here is an unexpected dialog.
  void EvaluateAFailure() { QVERIFY(engine.Evaluate("1/0", engine::BaseView::Decimal, false).Texts.Failed); }

  // Types the line into txtIn and presses Enter; the display's text.
  QString Evaluate(const QString& line) {
    // Types at the caret into whatever the input already holds. An empty line types nothing, so
    // the call then just presses Enter on the text that is there.
    QTest::keyClicks(main.Input(), line);
    QTest::keyClick(main.Input(), Qt::Key_Return);
    return main.Display()->Text();
  }

  // Edit and Delete are left out, because in this state they depend on whether the list has a row:
  // with an empty folder both stay disabled.
  bool Browsing() {
    return !manager.IsEditing() && !Button("cmdOK")->isEnabled() && !Button("cmdCancel")->isEnabled() &&
           Line("txtName")->isReadOnly() && Line("txtPara")->isReadOnly() &&
           Box("txtExpression")->isReadOnly() && Box("txtDes")->isReadOnly() && Button("cmdNew")->isEnabled();
  }
  // The boxes' read-only state is left out, because it differs between the two ways of editing:
  // the name is open for a new function and locked for an existing one.
  bool Editing() {
    return manager.IsEditing() && Button("cmdOK")->isEnabled() && Button("cmdCancel")->isEnabled() &&
           !Button("cmdNew")->isEnabled() && !Button("cmdEdit")->isEnabled() &&
           !Button("cmdDelete")->isEnabled();
  }
};

// Lowers the file size limit for the test's writes; SIGXFSZ is ignored so the write only fails.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, as its default action would end the process at
  // the first write that is too long. Only the soft limit is lowered; the hard one stays, so that
  // the old value can be set again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Restores the limit even when a failed check leaves the test early. The limit holds for the
  // whole process, so later tests would otherwise fail at their own writes.
  ~FileSizeLimit() { Lift(); }
  // Can be called more than once: after an explicit call the destructor's finds the flag set and
  // does nothing. The limit goes back before the signal handling, so no write meets the low limit
  // with the old handler in place.
  void Lift() {
    if (lifted_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
    lifted_ = true;
  }

 private:
  // Soft and hard limit as they were at construction, restored together by Lift().
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
  bool lifted_ = false;
};

}  // namespace

// Qt Test runs init() and cleanup() around each row of a data-driven test as well, so every row
// starts with a folder of its own and no row sees the documents of another.
class CustomFunctionManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void loadsEveryReadableDocumentInOrder_data();
  void loadsEveryReadableDocumentInOrder();
  void worksWithoutDocuments();
  void newFunctionIsStoredAndUsable();
  void newFunctionBoxesStartWithoutUndo();
  void newFunctionIsStoredInAFolderNamedInLatin1();
  void saveRefusesWithItsMessage_data();
  void saveRefusesWithItsMessage();
  void engineRefusalShowsTheEngineBox_data();
  void engineRefusalShowsTheEngineBox();
  void editRewritesTheFunctionsDocument_data();
  void editRewritesTheFunctionsDocument();
  void cancelAsksFirst_data();
  void cancelAsksFirst();
  void exitAsksOnlyWhileEditing();
  void deleteAsksAndRemovesEverywhere_data();
  void deleteAsksAndRemovesEverywhere();
  void deletingTheLastFunction();
  void actsOnTheSelectedRowAndItsFile_data();
  void actsOnTheSelectedRowAndItsFile();
  void anotherWindowsErrorLeavesTheAnswerAlone();
  void unwritableDocumentThenRetry_data();
  void unwritableDocumentThenRetry();
  void insertGoesToTheMainWindow();
  void customFunctionsMenu();
  void theFunctionMenuGoesWithItsManager();
  void showAndCloseFollowTheOption();
  void detailsButtons();
  void resizingSnapsToTheTwoHeights_data();
  void resizingSnapsToTheTwoHeights();
  void toolTipsShowDocumentTextAsItStands();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  // Only a path: init() does not create the folder, and a test that copies no documents leaves
  // that to the manager. The space in the name is part of what is tested.
  QString folder_;
};

// A fresh temporary folder per run; the document folder below it is named but not made.
void CustomFunctionManagerTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  folder_ = dir_->path() + QStringLiteral("/Custom Function");
}

// Deleting the QTemporaryDir removes the folder with the documents the test left in it. The
// windows are locals of the test function and are gone by then.
void CustomFunctionManagerTest::cleanup() {
  dir_.reset();
}

void CustomFunctionManagerTest::loadsEveryReadableDocumentInOrder_data() {
  QTest::addColumn<QString>("extra");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("messages");

  // "big" belongs between "area" and "hyp", hence position 1.
  QStringList withBig = kFixtureNames;
  withBig.insert(1, QStringLiteral("big"));
  // A refused definition (sin clashes with the built-in) is listed silently; a list of notes only
  // is listed with its message.
  QTest::newRow("all readable") << QString() << kFixtureNames << QStringList{kOnlyNotes};
  // The failed document costs one message and no row: the names stay those of the fixtures, and
  // the loading message is expected ahead of the one for notes.cfd.
  QTest::newRow("unreadable document skipped")
      << QStringLiteral("proc-mem") << kFixtureNames << QStringList{kLoadingFailed, kOnlyNotes};
  QTest::newRow("larger than the limit skipped")
      << QStringLiteral("oversized") << kFixtureNames << QStringList{kLoadingFailed, kOnlyNotes};
  // The limit is inclusive: a document of exactly MaxDocumentBytes is read, and one byte more is
  // refused in the row above.
  QTest::newRow("exactly the limit read") << QStringLiteral("at-limit") << withBig << QStringList{kOnlyNotes};
}

void CustomFunctionManagerTest::loadsEveryReadableDocumentInOrder() {
  QFETCH(QString, extra);
  QFETCH(QStringList, names);
  QFETCH(QStringList, messages);
  // The documents must be in place before Windows is built below, as the manager reads the folder
  // during its construction.
  CopyFixtures(folder_);
  if (extra == QLatin1String("proc-mem")) {
    // Opens for anyone, root included, and fails at the first read.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), folder_ + QStringLiteral("/broken.cfd")));
  } else if (!extra.isEmpty()) {
    QByteArray big = Document(QStringLiteral("big"), {}, QStringLiteral("1"), {});
    // One byte is all that separates the two rows, so the test catches a comparison that is off by
    // one.
    const qsizetype size = static_cast<qsizetype>(names::MaxDocumentBytes) + (extra == "oversized" ? 1 : 0);
    // The padding goes behind the last heading, into the description, so the function stays valid
    // at any length. The 2 leaves room for the closing CR LF: a document of 100 bytes raised to
    // 1000 gets 898 letters and the line end.
    big.append(QByteArray(size - big.size() - 2, 'x')).append("\r\n");
    QFile file(folder_ + QStringLiteral("/big.cfd"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Confirms both that everything was written and that the padding came out at the intended
    // size. The file is closed at the end of this block, before the manager reads it.
    QCOMPARE(file.write(big), size);
  }
  gui_testing::ScriptedDialogs dialogs;
  // The notices appear while the windows are being built, so they are queued before that.
  for (qsizetype i = 0; i < messages.size(); ++i) dialogs.ExpectNotice();

  Windows w(folder_);
  QCOMPARE(Shown(dialogs), messages);
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
  // The names come in the order of the list, so this checks the sorting as well as what was
  // loaded.
  QCOMPARE(w.Names(), names);
  QCOMPARE(w.manager.FunctionCount(), names.size());
  // A line break in a description shows as four spaces in the list. The document's description
  // ends with one, hence the spaces at the end, and the markup stays plain text.
  QCOMPARE(w.List()->Text(0, 1), QStringLiteral("Area of a <b>rectangle</b> & more    "));
  QVERIFY(w.Button("cmdEdit")->isEnabled());
  QVERIFY(w.Button("cmdDelete")->isEnabled());

  // The menu follows the list, names escaped, each tagged with its quick reference.
  toolkit::PopupMenu* menu = w.manager.FunctionMenu();
  // "Add New..." and a separator come first, so list row n is menu entry n + 2: hyp, in row 1 of
  // the fixtures, is entry 3.
  QCOMPARE(menu->Count(), names.size() + 2);
  QCOMPARE(menu->Caption(0), QStringLiteral("Add New..."));
  QVERIFY(menu->IsSeparator(1));
  for (qsizetype i = 0; i < names.size(); ++i) QCOMPARE(menu->Caption(static_cast<int>(i) + 2), names[i]);
  const int hyp = static_cast<int>(names.indexOf(QStringLiteral("hyp"))) + 2;
  QCOMPARE(menu->Tag(hyp), QStringLiteral("Function:hyp(a,b)\r\nDescription:hypotenuse\r\n"));
  // In a menu text a single ampersand marks the shortcut letter, so the action carries it doubled.
  // Caption() gives the name back as it is, as the loop above shows for the same entry.
  QCOMPARE(menu->Action(static_cast<int>(names.indexOf(QStringLiteral("R&D"))) + 2)->text(),
           QStringLiteral("R&&D"));

  // Only the definitions the engine accepted are known to it, and they work at once.
  QCOMPARE(w.Known({QStringLiteral("hyp"), QStringLiteral("twice"), QStringLiteral("notes"),
                    QStringLiteral("sin")}),
           (QStringList{QStringLiteral("hyp"), QStringLiteral("twice")}));
  QCOMPARE(w.Evaluate(QStringLiteral("hyp(3,4)+twice(2)")), QStringLiteral("13"));
  w.EvaluateAFailure();
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::worksWithoutDocuments() {
  gui_testing::ScriptedDialogs dialogs;
  // The folder does not exist at this point, which must raise no message: none is scripted.
  Windows w(folder_);
  w.ShowManager();
  // The folder is made on the way.
  QVERIFY(QFileInfo(folder_).isDir());
  QCOMPARE(w.List()->RowCount(), 0);
  QCOMPARE(w.manager.FunctionMenu()->Count(), 2);
  // Edit and Delete need a record and are disabled without one. Insert stays enabled, so the
  // clicks below have to do nothing by themselves.
  QVERIFY(!w.Button("cmdEdit")->isEnabled());
  QVERIFY(!w.Button("cmdDelete")->isEnabled());
  QVERIFY(w.Button("cmdInsert")->isEnabled());

  // Kept for comparison: neither Insert nor a double click in the empty list may touch the main
  // window's input or its quick reference.
  const QString quickReference = w.main.QuickReference();
  gui_testing::Click(w.Button("cmdInsert"));
  gui_testing::DoubleClick(w.List()->viewport());
  QCOMPARE(w.main.Input()->text(), QString());
  QCOMPARE(w.main.QuickReference(), quickReference);

  // Leaving a new function empties the boxes again, as there is no record to show.
  gui_testing::Click(w.Button("cmdNew"));
  w.Fill(QStringLiteral("left"), QStringLiteral("x"), QStringLiteral("x"));
  // The answer is queued before the click, since the question is asked while the click is being
  // handled.
  dialogs.AnswerNextQuestion(true);
  gui_testing::Click(w.Button("cmdCancel"));
  QVERIFY(w.Browsing());
  QCOMPARE(w.Line("txtName")->text(), QString());
  QCOMPARE(w.Box("txtExpression")->toPlainText(), QString());
  // A click into the empty list must neither bring the abandoned text back nor enable Edit.
  gui_testing::Click(w.List()->viewport());
  QCOMPARE(w.Line("txtName")->text(), QString());
  QVERIFY(!w.Button("cmdEdit")->isEnabled());
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::newFunctionBoxesStartWithoutUndo() {
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();
  // Fills the boxes with a function first. Without that there would be nothing an undo could bring
  // back, and the checks below would pass for any implementation.
  w.ClickRow(1);
  QCOMPARE(w.Line("txtName")->text(), QStringLiteral("hyp"));
  gui_testing::Click(w.Button("cmdNew"));
  // The emptied boxes cannot be undone back to the function shown before.
  for (const char* name : {"txtName", "txtPara"}) {
    QLineEdit* line = w.Line(name);
    gui_testing::Click(line);
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(line->text(), QString());
  }
  for (const char* name : {"txtExpression", "txtDes"}) {
    QPlainTextEdit* box = w.Box(name);
    gui_testing::Click(box);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString());
  }
  // What is typed there undoes as usual.
  QLineEdit* line = w.Line("txtName");
  gui_testing::Click(line);
  QTest::keyClicks(line, QStringLiteral("f"));
  QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(line->text(), QString());
  // Ctrl+Shift+Z is redo, so the typed letter returns; the history of the new function works in
  // both directions.
  QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(line->text(), QStringLiteral("f"));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::newFunctionIsStoredAndUsable() {
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();

  gui_testing::Click(w.Button("cmdNew"));
  QVERIFY(w.Editing());
  // New opens the details part of the window by itself: ShowManager() alone leaves the window
  // collapsed, with the boxes below its edge.
  QVERIFY(w.manager.DetailsShown());
  QVERIFY(!w.Line("txtName")->isReadOnly());
  w.Fill(QStringLiteral("Avg"), QStringLiteral("a,b"), QStringLiteral("' the mean\n\nm=(a+b)/2 ' kept\nm"),
         QStringLiteral("Mean of\ntwo values"));
  gui_testing::Click(w.Button("cmdOK"));

  QVERIFY(w.Browsing());
  // The bytes are compared whole: notes and blank lines are kept in the document although they are
  // not evaluated, and each line typed with Return is stored with CR LF.
  QCOMPARE(FileBytes(folder_ + QStringLiteral("/Avg.cfd")),
           Document(QStringLiteral("Avg"), QStringLiteral("a,b"),
                    QStringLiteral("' the mean\r\n\r\nm=(a+b)/2 ' kept\r\nm"),
                    QStringLiteral("Mean of\r\ntwo values")));
  // A new function goes to the end of the list. It is not sorted in, where "Avg" would follow
  // "area".
  QCOMPARE(w.Names().last(), QStringLiteral("Avg"));
  QCOMPARE(w.List()->Text(w.List()->RowCount() - 1, 1), QStringLiteral("Mean of    two values"));
  toolkit::PopupMenu* menu = w.manager.FunctionMenu();
  QCOMPARE(menu->Caption(menu->Count() - 1), QStringLiteral("Avg"));
  // The tag ends without a line break here, unlike that of a function read from a document, whose
  // description keeps its closing CR LF.
  QCOMPARE(menu->Tag(menu->Count() - 1),
           QStringLiteral("Function:Avg(a,b)\r\nDescription:Mean of\r\ntwo values"));
  // The notes and the blank line never reach the engine.
  QCOMPARE(w.Evaluate(QStringLiteral("avg(2,5)")), QStringLiteral("3.5"));
  w.EvaluateAFailure();
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

// A folder whose name is no UTF-8 is written as it is named, not in a twin named with U+FFFD.
void CustomFunctionManagerTest::newFunctionIsStoredInAFolderNamedInLatin1() {
  // The byte E9 alone is no valid UTF-8, so the path is put together from bytes; passed through a
  // QString it would change. Neither this folder nor the one below it exists yet, so the manager
  // has to make both.
  const std::string home = QFile::encodeName(dir_->path()).toStdString() + "/h\xe9";
  const std::string folder = home + "/Custom Function";
  // Qt cannot name the folder to remove it.
  const auto remove = qScopeGuard([&] { std::filesystem::remove_all(home); });
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder);
  w.ShowManager();
  gui_testing::Click(w.Button("cmdNew"));
  w.Fill(QStringLiteral("Avg"), QStringLiteral("a,b"), QStringLiteral("(a+b)/2"), QString());
  gui_testing::Click(w.Button("cmdOK"));
  QVERIFY(w.Browsing());
  // The one document is in the folder under its exact name, with nothing else beside it.
  QCOMPARE(testing_support::FolderNames(folder), std::vector<std::string>{"Avg.cfd"});
  // A second entry here would be the folder made again under a converted name.
  QCOMPARE(testing_support::FolderNames(QFile::encodeName(dir_->path()).toStdString()),
           std::vector<std::string>{"h\xe9"});
  QCOMPARE(w.Evaluate(QStringLiteral("avg(2,5)")), QStringLiteral("3.5"));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::saveRefusesWithItsMessage_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expressions");
  QTest::addColumn<QString>("message");
  // The null name makes Fill() pass over the name box, which New has already emptied.
  QTest::newRow("no name") << QString() << QStringLiteral("1") << kEmptyParts;
  // Spaces alone count as no name, so the same message is due as for an empty box.
  QTest::newRow("spaces for a name") << QStringLiteral("   ") << QStringLiteral("1") << kEmptyParts;
  QTest::newRow("no expression list") << QStringLiteral("f") << QString() << kEmptyParts;
  // Here the list is not empty as text, yet no line remains once notes and blank lines are left
  // out, so the message differs from that of an empty list.
  QTest::newRow("only notes and blank lines")
      << QStringLiteral("f") << QStringLiteral("' a note\n\n  ' another") << kOnlyNotes;
  // Its document would be hidden, so the function would be gone at the next start.
  QTest::newRow("hidden document name") << QStringLiteral(".f") << QStringLiteral("1") << kSavingFailed;
  QTest::newRow("control character") << QStringLiteral("f\tg") << QStringLiteral("1") << kSavingFailed;
}

void CustomFunctionManagerTest::saveRefusesWithItsMessage() {
  QFETCH(QString, name);
  QFETCH(QString, expressions);
  QFETCH(QString, message);
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();
  gui_testing::Click(w.Button("cmdNew"));
  w.Fill(name, {}, expressions);
  // Makes sure the box took the text unchanged, the tab included. Otherwise the refusal below
  // could be for some other name than the row intends.
  QCOMPARE(w.Line("txtName")->text(), name);

  dialogs.ExpectNotice();
  gui_testing::Click(w.Button("cmdOK"));
  QCOMPARE(Shown(dialogs), QStringList{message});
  // Nothing changed, and the user can go on editing.
  QVERIFY(w.Editing());
  // The refusal must come before anything is stored: the list, the menu, the folder and the engine
  // are each checked to be as empty as at the start.
  QCOMPARE(w.manager.FunctionCount(), 0);
  QCOMPARE(w.manager.FunctionMenu()->Count(), 2);
  QCOMPARE(FolderEntries(folder_), QStringList());
  // Asks for the name as typed and without its outer spaces, in case it had been defined in either
  // form.
  QCOMPARE(w.Known({name, name.trimmed()}), QStringList());
  w.EvaluateAFailure();
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::engineRefusalShowsTheEngineBox_data() {
  QTest::addColumn<QString>("edit");  // the row to edit, or empty for a new function
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expressions");
  QTest::addColumn<QString>("message");
  // Differs from the loaded hyp only in letter case, so it also tests that the engine does not
  // tell the two apart.
  QTest::newRow("new: name of a custom function")
      << QString() << QStringLiteral("HYP") << QStringLiteral("1") << kEngineClash;
  QTest::newRow("new: name of a built-in")
      << QString() << QStringLiteral("sqrt") << QStringLiteral("1") << kEngineClash;
  // The function's last line calls the function itself, which the engine answers with its
  // recursion error and not with the clash.
  QTest::newRow("new: calls itself") << QString() << QStringLiteral("self") << QStringLiteral("1\nself(1)")
                                     << kEngineRecursion;
  // The name column is null in the edit rows, so Fill() keeps the name that the selected row put
  // into the box.
  QTest::newRow("edit: another function calls it")
      << QStringLiteral("area") << QString() << QStringLiteral("w*h*1") << kEngineRecursion;
  // Refused at load, so the engine adds it now and names the clash, not an unknown name.
  QTest::newRow("edit: refused at load")
      << QStringLiteral("sin") << QString() << QStringLiteral("x+2") << kEngineClash;
}

void CustomFunctionManagerTest::engineRefusalShowsTheEngineBox() {
  QFETCH(QString, edit);
  QFETCH(QString, name);
  QFETCH(QString, expressions);
  QFETCH(QString, message);
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();
  const QStringList names = kFixtureNames + QStringList{name};
  // A snapshot of what the engine holds before the attempt. It is compared again afterwards, so a
  // refused change must neither add a function nor lose the one being edited.
  const QStringList known = w.Known(names);

  if (edit.isEmpty()) {
    gui_testing::Click(w.Button("cmdNew"));
  } else {
    // The row is looked up by name, as its number depends on the sorting of the list.
    w.ClickRow(static_cast<int>(w.Names().indexOf(edit)));
    gui_testing::Click(w.Button("cmdEdit"));
    QCOMPARE(w.Line("txtName")->text(), edit);
  }
  w.Fill(name, QStringLiteral("x"), expressions);
  dialogs.ExpectNotice();
  gui_testing::Click(w.Button("cmdOK"));

  // Only the last dialog counts here; the first is the notice about notes.cfd from loading.
  QCOMPARE(Shown(dialogs).last(), message);
  QVERIFY(w.Editing());
  w.EvaluateAFailure();
  QCOMPARE(w.Known(names), known);
  // The list and the folder must also be as they were: a refused function gets no row and no file.
  QCOMPARE(w.Names(), kFixtureNames);
  QCOMPARE(FolderEntries(folder_), kFixtureFiles);
  // For an edit the document is compared byte for byte with its fixture, since its name alone
  // would not tell that it had been overwritten.
  if (!edit.isEmpty()) {
    QCOMPARE(FileBytes(folder_ + QLatin1Char('/') + edit + QStringLiteral(".cfd")),
             FileBytes(QStringLiteral(TEST_FIXTURES "/manager/") + edit + QStringLiteral(".cfd")));
  }
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::editRewritesTheFunctionsDocument_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("expressions");
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("result");
  // The document whose file name differs only in letter case is the one rewritten.
  QTest::newRow("file name in other letter case")
      << QStringLiteral("hyp") << QStringLiteral("Hyp.cfd") << QStringLiteral("sqrt(a*a+b*b)")
      << QStringLiteral("hyp(6,8)") << QStringLiteral("10");
  // The engine does not hold this function, as its document had only notes. The edit therefore has
  // to define it for the first time: its value is 7, and 7*2 gives 14.
  QTest::newRow("refused at load for its notes")
      << QStringLiteral("notes") << QStringLiteral("notes.cfd") << QStringLiteral("' now with a value\n7")
      << QStringLiteral("notes()*2") << QStringLiteral("14");
}

void CustomFunctionManagerTest::editRewritesTheFunctionsDocument() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QFETCH(QString, expressions);
  QFETCH(QString, call);
  QFETCH(QString, result);
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();

  const int row = static_cast<int>(w.Names().indexOf(name));
  w.ClickRow(row);
  gui_testing::Click(w.Button("cmdEdit"));
  QVERIFY(w.Editing());
  // The name is the key: it stays as it is.
  QVERIFY(w.Line("txtName")->isReadOnly());
  // The keys reach a read-only box and must change nothing; the next line checks the text and not
  // just the flag.
  QTest::keyClicks(w.Line("txtName"), QStringLiteral("zz"));
  QCOMPARE(w.Line("txtName")->text(), name);
  // Read before saving, because the test leaves the parameters alone and the rewritten document
  // must still carry them.
  const QString parameters = w.Line("txtPara")->text();
  w.TypeBox(w.Box("txtExpression"), expressions);
  w.TypeBox(w.Box("txtDes"), QStringLiteral("changed\ntwice"));
  gui_testing::Click(w.Button("cmdOK"));

  QVERIFY(w.Browsing());
  // The set of files is unchanged: Hyp.cfd was rewritten under its own name, with no hyp.cfd made
  // beside it.
  QCOMPARE(FolderEntries(folder_), kFixtureFiles);
  QCOMPARE(FileBytes(folder_ + QLatin1Char('/') + file),
           Document(name, parameters, QString(expressions).replace(QLatin1Char('\n'), QLatin1String("\r\n")),
                    QStringLiteral("changed\r\ntwice")));
  QCOMPARE(w.List()->Text(row, 1), QStringLiteral("changed    twice"));
  // List row and menu entry are two apart, for "Add New..." and the separator. The entry is
  // updated in its place.
  QCOMPARE(w.manager.FunctionMenu()->Tag(row + 2),
           QStringLiteral("Function:%1(%2)\r\nDescription:changed\r\ntwice").arg(name, parameters));
  QCOMPARE(w.Evaluate(call), result);
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::cancelAsksFirst_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("Yes leaves the changes") << true;
  QTest::newRow("No keeps editing") << false;
}

void CustomFunctionManagerTest::cancelAsksFirst() {
  QFETCH(bool, yes);
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();
  // Selects hyp before the editing starts, so that the row clicked later, area, is a different one
  // and the boxes tell which was used.
  w.ClickRow(1);
  QCOMPARE(w.Line("txtName")->text(), QStringLiteral("hyp"));

  gui_testing::Click(w.Button("cmdNew"));
  w.Fill(QStringLiteral("draft"), {}, QStringLiteral("1"));
  // Clicking the list while editing leaves the boxes alone.
  w.ClickRow(0);
  QCOMPARE(w.Line("txtName")->text(), QStringLiteral("draft"));

  dialogs.AnswerNextQuestion(yes);
  gui_testing::Click(w.Button("cmdCancel"));
  QCOMPARE(dialogs.Last().title, QStringLiteral("Information"));
  QCOMPARE(dialogs.Last().text, QStringLiteral("Really don't save the changed information?"));
  // After Yes the boxes show area, the row clicked during the editing, and not hyp, which was
  // selected when New was pressed. After No the draft stands as it was typed.
  if (yes) {
    QVERIFY(w.Browsing());
    QCOMPARE(w.Line("txtName")->text(), QStringLiteral("area"));
    QCOMPARE(w.Box("txtExpression")->toPlainText(), QStringLiteral("w*h\n"));
  } else {
    QVERIFY(w.Editing());
    QCOMPARE(w.Line("txtName")->text(), QStringLiteral("draft"));
  }
  // Whatever the answer, nothing was stored: the draft is in neither the list nor the folder.
  QCOMPARE(w.manager.FunctionCount(), kFixtureNames.size());
  QCOMPARE(FolderEntries(folder_), kFixtureFiles);
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::exitAsksOnlyWhileEditing() {
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();
  // While nothing is being edited the answer is yes at once, without a question; none is scripted,
  // and the next line checks that none was shown.
  QVERIFY(w.manager.ConfirmLeaveEditing());
  QVERIFY(dialogs.shown().empty());

  gui_testing::Click(w.Button("cmdNew"));
  dialogs.AnswerNextQuestion(false);
  QVERIFY(!w.manager.ConfirmLeaveEditing());
  // The editing goes on after the first No, so asking again must raise the question a second time.
  dialogs.AnswerNextQuestion(true);
  QVERIFY(w.manager.ConfirmLeaveEditing());
  QCOMPARE(Shown(dialogs),
           QStringList(2, QStringLiteral("Information: Really don't save the changed information?")));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::deleteAsksAndRemovesEverywhere_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("documentGone");  // deleted behind the program's back
  QTest::addColumn<QStringList>("notices");
  QTest::newRow("Yes") << QStringLiteral("area") << QStringLiteral("area.cfd") << true << false
                       << QStringList();
  QTest::newRow("No") << QStringLiteral("area") << QStringLiteral("area.cfd") << false << false
                      << QStringList();
  // The document is found although its name and that of the function differ in letter case.
  QTest::newRow("file name in other letter case")
      << QStringLiteral("hyp") << QStringLiteral("Hyp.cfd") << true << false << QStringList();
  // The engine never took this definition, so only the row and the document have to go; no error
  // may be shown for the function it lacks.
  QTest::newRow("refused by the engine at load")
      << QStringLiteral("sin") << QStringLiteral("sin.cfd") << true << false << QStringList();
  // The missing file is reported, but the function still goes from the list, the menu and the
  // engine.
  QTest::newRow("document already gone")
      << QStringLiteral("R&D") << QStringLiteral("R&D.cfd") << true << true << QStringList{kRemovingFailed};
}

void CustomFunctionManagerTest::deleteAsksAndRemovesEverywhere() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QFETCH(bool, yes);
  QFETCH(bool, documentGone);
  QFETCH(QStringList, notices);
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();
  // Removed after the windows are built, so the function is loaded and listed while its document
  // is gone.
  if (documentGone) QVERIFY(QFile::remove(folder_ + QLatin1Char('/') + file));
  // False for sin: the engine refused the document, and HasFunction() does not count the built-in
  // of that name.
  const bool wasKnown = w.engine.HasFunction(name.toStdString());

  const int row = static_cast<int>(w.Names().indexOf(name));
  w.ClickRow(row);
  dialogs.AnswerNextQuestion(yes);
  // Queued after the answer, in the order the dialogs come: first the question, then what went
  // wrong with the removal.
  for (qsizetype i = 0; i < notices.size(); ++i) dialogs.ExpectNotice();
  gui_testing::Click(w.Button("cmdDelete"));
  // Index 0 is the notice about notes.cfd, index 1 the question; what follows from index 2 on are
  // the notices of the deletion.
  QCOMPARE(Shown(dialogs).at(1),
           QStringLiteral("Information: Really removing the selected custom function: %1 ?").arg(name));
  QCOMPARE(Shown(dialogs).mid(2), notices);

  QStringList names = kFixtureNames;
  QStringList files = kFixtureFiles;
  if (yes) {
    names.removeOne(name);
    files.removeOne(file);
  } else if (documentGone) {
    files.removeOne(file);
  }
  QCOMPARE(w.Names(), names);
  QCOMPARE(FolderEntries(folder_), files);
  // Taken from entry 2 on, past "Add New..." and the separator, to compare the menu's functions
  // with the list.
  QStringList captions;
  for (int i = 2; i < w.manager.FunctionMenu()->Count(); ++i)
    captions << w.manager.FunctionMenu()->Caption(i);
  QCOMPARE(captions, names);
  // Holds for each row: area is still known after No and no longer after Yes, while sin was
  // unknown before and stays so.
  QCOMPARE(w.engine.HasFunction(name.toStdString()), wasKnown && !yes);
  // The boxes show the record that is selected now.
  QCOMPARE(w.Line("txtName")->text(), w.List()->Text(w.List()->SelectedRow()));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::actsOnTheSelectedRowAndItsFile_data() {
  // Each document holds its function with the parameters a,b: file, name and expression list.
  QTest::addColumn<QStringList>("documents");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("action");  // Delete, or Edit with the expression list "a*b"
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("call");  // what hyp(3,4) gives afterwards
  QTest::addColumn<QStringList>("notices");
  // The two names differ only in letter case, so the engine takes the one from a.cfd and refuses
  // the one from b.cfd without a message. Both are listed, which leaves two rows that could be
  // mistaken for each other.
  const QStringList twoThatFold = {"a.cfd", "hyp", "sqrt(a*a+b*b)", "b.cfd", "HYP", "a+b"};
  // File name and function name have nothing in common here, so the document can only be found if
  // the manager remembers which file each row came from.
  const QStringList ownFileName = {"my function.cfd", "hyp", "sqrt(a*a+b*b)"};
  // The second is refused at load: deleting it leaves the first and the engine's hyp alone.
  QTest::newRow("delete the second of two names that fold together")
      << twoThatFold << 1 << "Delete" << QStringList{"hyp"} << QStringList{"a.cfd"} << "5" << QStringList();
  // HYP stays listed, but deleting hyp does not make the engine take it up, so the call is then a
  // syntax error.
  QTest::newRow("delete the first of two names that fold together")
      << twoThatFold << 0 << "Delete" << QStringList{"HYP"} << QStringList{"b.cfd"}
      << QStringLiteral("Error:Syntax error in the expression!") << QStringList();
  // Editing the refused one asks the engine again, which names the clash; hyp stays as it was.
  QTest::newRow("edit the second of two names that fold together")
      << twoThatFold << 1 << "Edit" << QStringList{"hyp", "HYP"} << QStringList{"a.cfd", "b.cfd"} << "5"
      << QStringList{kEngineClash};
  QTest::newRow("delete a document named otherwise")
      << ownFileName << 0 << "Delete" << QStringList() << QStringList()
      << QStringLiteral("Error:Syntax error in the expression!") << QStringList();
  // With a*b in place of the square root hyp(3,4) gives 12, and the file keeps its own name.
  QTest::newRow("edit a document named otherwise") << ownFileName << 0 << "Edit" << QStringList{"hyp"}
                                                   << QStringList{"my function.cfd"} << "12" << QStringList();
}

void CustomFunctionManagerTest::actsOnTheSelectedRowAndItsFile() {
  QFETCH(QStringList, documents);
  QFETCH(int, row);
  QFETCH(QString, action);
  QFETCH(QStringList, names);
  QFETCH(QStringList, files);
  QFETCH(QString, call);
  QFETCH(QStringList, notices);
  QDir().mkpath(folder_);
  // Takes the list in threes: file name, function name, expressions. The condition leaves out an
  // incomplete group at the end.
  for (qsizetype i = 0; i + 2 < documents.size(); i += 3) {
    QFile file(folder_ + QLatin1Char('/') + documents[i]);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The parameters are the same for each document, so that hyp(3,4) can be called whichever
    // definition remains. The file is closed at the end of the pass, before the manager reads it.
    file.write(Document(documents[i + 1], QStringLiteral("a,b"), documents[i + 2], {}));
  }
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();

  w.ClickRow(row);
  // Two rows may have names that differ only in letter case, so the name is taken from the clicked
  // row, to see that Edit opens exactly that one.
  const QString selected = w.Names().at(row);
  if (action == QLatin1String("Delete")) {
    dialogs.AnswerNextQuestion(true);
    gui_testing::Click(w.Button("cmdDelete"));
  } else {
    gui_testing::Click(w.Button("cmdEdit"));
    QCOMPARE(w.Line("txtName")->text(), selected);
    w.TypeBox(w.Box("txtExpression"), QStringLiteral("a*b"));
    for (qsizetype i = 0; i < notices.size(); ++i) dialogs.ExpectNotice();
    gui_testing::Click(w.Button("cmdOK"));
    // Without a notice the save went through, and the file of this row must hold the new
    // expressions. With one the manager is still editing and is left by Cancel, whose question is
    // answered with Yes.
    if (notices.isEmpty()) {
      const QString file = files.at(row);
      QVERIFY(FileBytes(folder_ + QLatin1Char('/') + file).contains("\r\n[Expression List]\r\na*b\r\n"));
    } else {
      dialogs.AnswerNextQuestion(true);
      gui_testing::Click(w.Button("cmdCancel"));
    }
  }
  // Leaves out the questions, whose title is "Information", and keeps the error boxes to compare
  // with the row.
  QCOMPARE(Shown(dialogs).filter(QStringLiteral("Error")), notices);
  QCOMPARE(w.Names(), names);
  QCOMPARE(FolderEntries(folder_), files);
  QTest::keyClicks(w.main.Input(), QStringLiteral("hyp(3,4)"));
  QTest::keyClick(w.main.Input(), Qt::Key_Return);
  // The prefix keeps a failed evaluation apart from an answer, as the display shows the text of
  // either. That is also why Evaluate(), which returns the text alone, is not used here.
  const QString shown =
      w.main.LastFailed() ? QStringLiteral("Error:") + w.main.Display()->Text() : w.main.Display()->Text();
  QCOMPARE(shown, call);
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::anotherWindowsErrorLeavesTheAnswerAlone() {
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  QCOMPARE(w.Evaluate(QStringLiteral("255")), QStringLiteral("255"));
  // A Save the engine refuses: its error is the manager's, not the answer's.
  w.ShowManager();
  gui_testing::Click(w.Button("cmdNew"));
  // The name of a built-in is enough to have the engine refuse the function while 255 is still the
  // last answer.
  w.Fill(QStringLiteral("sin"), QStringLiteral("x"), QStringLiteral("x"));
  dialogs.ExpectNotice();
  gui_testing::Click(w.Button("cmdOK"));
  QCOMPARE(Shown(dialogs).last(), kEngineClash);
  dialogs.AnswerNextQuestion(true);
  gui_testing::Click(w.Button("cmdCancel"));

  auto* result = Find<QLineEdit>(&w.main, QStringLiteral("txtLEDResult"));
  // The mouse is moved over the result before its tool tip is read.
  QTest::mouseMove(result, result->rect().center());
  QCOMPARE(result->toolTip(), QStringLiteral("The last answer - [255]"));
  gui_testing::DoubleClick(result);
  QCOMPARE(w.main.Input()->text(), QStringLiteral("(255)"));
  // A different number base shows the same answer anew: 255 is 15*16+15, so $HFF. Had the
  // manager's error taken the answer's place, there would be no number left to convert.
  gui_testing::Click(Find<QWidget>(&w.main, QStringLiteral("OptBaseNum_3")));
  QCOMPARE(w.main.Display()->Text(), QStringLiteral("$HFF"));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::deletingTheLastFunction() {
  // sin is refused, so the engine holds no function at all and has nothing to remove.
  QDir().mkpath(folder_);
  QVERIFY(
      QFile::copy(QStringLiteral(TEST_FIXTURES "/manager/sin.cfd"), folder_ + QStringLiteral("/sin.cfd")));
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();
  QCOMPARE(w.Names(), QStringList{QStringLiteral("sin")});
  QVERIFY(w.Button("cmdDelete")->isEnabled());

  w.ClickRow(0);
  dialogs.AnswerNextQuestion(true);
  gui_testing::Click(w.Button("cmdDelete"));
  QCOMPARE(w.List()->RowCount(), 0);
  QCOMPARE(FolderEntries(folder_), QStringList());
  QVERIFY(!w.Button("cmdEdit")->isEnabled());
  QVERIFY(!w.Button("cmdDelete")->isEnabled());
  QCOMPARE(w.Line("txtName")->text(), QString());
  // The built-in sin still works: deleting the refused function of that name must not reach it.
  QCOMPARE(w.Evaluate(QStringLiteral("sin(0)")), QStringLiteral("0"));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::unwritableDocumentThenRetry_data() {
  QTest::addColumn<QString>("obstacle");
  // The two obstacles fail differently: a folder at the path keeps the file from being put there,
  // while the size limit lets writing begin and fails it on the way.
  QTest::newRow("folder in the document's place") << QStringLiteral("folder");
  QTest::newRow("file size limit") << QStringLiteral("size limit");
}

void CustomFunctionManagerTest::unwritableDocumentThenRetry() {
  QFETCH(QString, obstacle);
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();
  const QString path = folder_ + QStringLiteral("/keep.cfd");

  gui_testing::Click(w.Button("cmdNew"));
  w.Fill(QStringLiteral("keep"), {}, QStringLiteral("1+2"));
  // Stays null in the folder row. In the other it is set only after the typing, so that it covers
  // little more than the save itself.
  std::unique_ptr<FileSizeLimit> limit;
  // The 16 bytes are fewer than the first line of a document needs, so no document can be written
  // in full.
  if (obstacle == QLatin1String("folder"))
    QVERIFY(QDir().mkdir(path));
  else
    limit = std::make_unique<FileSizeLimit>(16);
  dialogs.ExpectNotice();
  gui_testing::Click(w.Button("cmdOK"));
  // Lifted right after the click, before the checks, so that neither the test's own output nor the
  // second save runs into it.
  if (limit) limit->Lift();
  QCOMPARE(Shown(dialogs), QStringList{kSavingFailed});
  // The engine and the list already hold it; only its document is missing.
  QVERIFY(w.Editing());
  QCOMPARE(w.Names(), QStringList{QStringLiteral("keep")});
  QVERIFY(w.engine.HasFunction("keep"));
  // Holds in both rows: in the one a folder has the name, in the other no half-written document
  // may be left behind.
  QVERIFY(!QFileInfo(path).isFile());

  if (obstacle == QLatin1String("folder")) QVERIFY(QDir().rmdir(path));
  // Saving again stores it, without the engine calling it a second definition.
  gui_testing::Click(w.Button("cmdOK"));
  QVERIFY(w.Browsing());
  // The second save writes the document in full, with nothing left from the first attempt.
  QCOMPARE(FileBytes(path), Document(QStringLiteral("keep"), {}, QStringLiteral("1+2"), {}));
  QCOMPARE(w.Names(), QStringList{QStringLiteral("keep")});
  // "Add New...", the separator and one function: the retry must not add a second entry.
  QCOMPARE(w.manager.FunctionMenu()->Count(), 3);
  QCOMPARE(FolderEntries(folder_), QStringList{QStringLiteral("keep.cfd")});
  QCOMPARE(w.Evaluate(QStringLiteral("keep()")), QStringLiteral("3"));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::insertGoesToTheMainWindow() {
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();
  // Puts something before the caret, to show that the insertion goes to the caret and does not
  // replace the input.
  QTest::keyClicks(w.main.Input(), QStringLiteral("2*"));

  w.ClickRow(1);
  gui_testing::Click(w.Button("cmdInsert"));
  QCOMPARE(w.main.Input()->text(), QStringLiteral("2*hyp()"));
  // Position 6 lies behind "2*hyp(", so the caret is between the brackets, ready for the
  // arguments.
  QCOMPARE(w.main.Input()->cursorPosition(), 6);
  QCOMPARE(gui_testing::Lines(w.main.QuickReference()),
           (QStringList{QStringLiteral("Function:hyp(a,b)"), QStringLiteral("Description:hypotenuse"),
                        QString()}));
  // The main window comes forward, ready for typing.
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w.main));
  QTRY_VERIFY(w.main.Input()->hasFocus());

  // A double click inserts the row under the pointer, at the caret.
  w.DoubleClickRow(0);
  QCOMPARE(w.main.Input()->text(), QStringLiteral("2*hyp(area())"));
  // The area call went in at 6, and "area(" is five characters long, so the caret is now at 11,
  // inside the inner brackets.
  QCOMPARE(w.main.Input()->cursorPosition(), 11);
  QCOMPARE(gui_testing::Lines(w.main.QuickReference()).first(), QStringLiteral("Function:area(w,h)"));
  QTest::keyClicks(w.main.Input(), QStringLiteral("3,4"));
  // Steps over the bracket that closes area, so that ",5" becomes the second argument of hyp.
  QTest::keyClick(w.main.Input(), Qt::Key_Right);
  QTest::keyClicks(w.main.Input(), QStringLiteral(",5"));
  // Presses Enter only. The input reads 2*hyp(area(3,4),5): area gives 12, hyp(12,5) is 13, and
  // twice that is 26.
  QCOMPARE(w.Evaluate({}), QStringLiteral("26"));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::customFunctionsMenu() {
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  QVERIFY(QTest::qWaitForWindowExposed(&w.main));
  QMenu* menu = w.manager.FunctionMenu()->Menu();
  // Opens the menu with the main window's button and clicks the middle of the entry, as a person
  // would. Showing and closing are waited for, so that the next step finds the menu shut. A
  // QVERIFY in here leaves the lambda alone, not the test.
  auto pick = [&](int index) {
    gui_testing::Click(Find<QPushButton>(&w.main, QStringLiteral("cmdCusFun")));
    QTRY_VERIFY(menu->isVisible());
    QAction* action = w.manager.FunctionMenu()->Action(index);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
  };

  QVERIFY(w.manager.FunctionMenu()->Action(0)->isVisible());
  pick(0);
  // Picking "Add New..." also ticks the option and the main menu's entry, so that the three ways
  // to the manager agree.
  QVERIFY(w.Option(2)->isChecked());
  QVERIFY(w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::FunctionManager)));
  QTRY_VERIFY(w.manager.isVisible());
  // Also when the box is already ticked.
  w.manager.hide();
  pick(0);
  QTRY_VERIFY(w.manager.isVisible());
  QVERIFY(w.Option(2)->isChecked());

  // R&D is in list row 3 and so at entry 5. Its ampersand, doubled for the menu, must come out
  // single in the input.
  pick(5);  // R&D
  QCOMPARE(w.main.Input()->text(), QStringLiteral("R&D()"));
  // Behind "R&D(", four characters in.
  QCOMPARE(w.main.Input()->cursorPosition(), 4);
  w.main.Input()->clear();
  pick(3);  // hyp
  QCOMPARE(w.main.Input()->text(), QStringLiteral("hyp()"));
  QCOMPARE(w.main.Input()->cursorPosition(), 4);
  // The quick reference shows what the entry is tagged with, the same text the list's Insert puts
  // there.
  QCOMPARE(gui_testing::Lines(w.main.QuickReference()), gui_testing::Lines(w.manager.FunctionMenu()->Tag(3)));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::theFunctionMenuGoesWithItsManager() {
  // The menu's QMenu sits on the main window, but it lists the manager's functions: one owner, the
  // manager, so that nothing of it is left on a main window that outlives it, and nothing is
  // deleted twice when the main window goes first.
  engine::Calculator engine{shell::EngineErrorBox()};
  ui::MainWindow main{engine};
  auto* manager = new names::CustomFunctionManager(engine, QFile::encodeName(folder_).toStdString(), &main);
  // A QPointer turns null when its object is deleted, so both can still be asked after the manager
  // is gone.
  QPointer<toolkit::PopupMenu> menu = manager->FunctionMenu();
  QPointer<QMenu> shown = menu->Menu();
  // The main window is the parent of the QMenu, so deleting the manager does not remove it by way
  // of the object tree; the manager's menu has to do that itself.
  QCOMPARE(shown->parent(), &main);
  delete manager;
  QVERIFY(menu.isNull());
  QVERIFY(shown.isNull());

  // The other order: the manager is a child of this main window and is deleted along with it,
  // together with its menu. A second deletion on the way would be likely to bring the test down.
  auto* second = new ui::MainWindow(engine);
  QPointer<names::CustomFunctionManager> owned =
      new names::CustomFunctionManager(engine, QFile::encodeName(folder_).toStdString(), second);
  menu = owned->FunctionMenu();
  delete second;
  QVERIFY(owned.isNull());
  QVERIFY(menu.isNull());
}

void CustomFunctionManagerTest::showAndCloseFollowTheOption() {
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  QVERIFY(!w.manager.isVisible());
  w.ShowManager();
  QVERIFY(w.manager.isVisible());
  QVERIFY(w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::FunctionManager)));

  // Close hides and unticks; the state lives on.
  gui_testing::Click(w.Button("cmdNew"));
  // A draft that was never saved, to tell later whether closing merely hid the window.
  QTest::keyClicks(w.Line("txtName"), QStringLiteral("half"));
  // Closing while editing asks nothing: no question is scripted, so one would show up as
  // unexpected.
  gui_testing::Click(w.Button("cmdClose"));
  QVERIFY(!w.manager.isVisible());
  QVERIFY(!w.Option(2)->isChecked());
  QVERIFY(!w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::FunctionManager)));

  // Shows the window again from the main menu this time, and the option has to follow.
  w.main.RunMainMenu(ui::MainMenuEntry::FunctionManager);
  QVERIFY(w.manager.isVisible());
  QVERIFY(w.Option(2)->isChecked());
  QVERIFY(w.manager.IsEditing());
  QCOMPARE(w.Line("txtName")->text(), QStringLiteral("half"));

  // The window manager's close is the Close button.
  QVERIFY(w.manager.close());
  // The window itself survives close(), as it is only hidden: the checks below still use it.
  QVERIFY(!w.manager.isVisible());
  QVERIFY(!w.Option(2)->isChecked());
  QVERIFY(!w.main.MainMenu()->IsChecked(ui::MenuIndex(ui::MainMenuEntry::FunctionManager)));
  QVERIFY(w.manager.IsEditing());
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::detailsButtons() {
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();
  auto* hide = Find<QToolButton>(&w.manager, QStringLiteral("cmdLedBtn_0"));
  auto* show = Find<QToolButton>(&w.manager, QStringLiteral("cmdLedBtn_1"));
  QCOMPARE(hide->toolTip(), QStringLiteral("Hide Details"));
  QCOMPARE(show->toolTip(), QStringLiteral("Show Details"));
  // The heights are given in twips and compared in pixels, so both go through the conversion the
  // windows use.
  const int collapsed = toolkit::TwipsToPixels(names::CustomFunctionManager::CollapsedHeight);
  const int expanded = toolkit::TwipsToPixels(names::CustomFunctionManager::ExpandedHeight);

  QCOMPARE(w.manager.height(), collapsed);
  QVERIFY(show->isVisible() && !hide->isVisible());
  gui_testing::Click(show);
  QCOMPARE(w.manager.height(), expanded);
  QVERIFY(hide->isVisible() && !show->isVisible());
  // The details must fit into the expanded window, and at the end they lie wholly below the
  // collapsed one. They are hidden by the height alone, not by being closed.
  QVERIFY(Find<QWidget>(&w.manager, QStringLiteral("pBox"))->geometry().bottom() < expanded);
  gui_testing::Click(hide);
  QCOMPARE(w.manager.height(), collapsed);
  QVERIFY(show->isVisible() && !hide->isVisible());
  // The list and the buttons fill the collapsed window; the details lie below it.
  QVERIFY(Find<QWidget>(&w.manager, QStringLiteral("pBox"))->y() >= collapsed);
  QVERIFY(w.Button("cmdClose")->geometry().bottom() < collapsed);
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::resizingSnapsToTheTwoHeights_data() {
  QTest::addColumn<bool>("startExpanded");
  QTest::addColumn<int>("height");  // twips asked for
  QTest::addColumn<bool>("expanded");
  QTest::newRow("collapsed, taller") << false << 3500 << true;
  // The collapsed height is 2175 twips and a pixel is 15, so 2190 is the smallest change there is;
  // it already counts as a wish for the details.
  QTest::newRow("collapsed, one pixel taller") << false << 2190 << true;
  // Taken back to the full height, as the window knows no height between the two.
  QTest::newRow("expanded, a little shorter") << true << 4500 << true;
  QTest::newRow("expanded, to the collapsed height") << true << 2175 << false;
  QTest::newRow("expanded, far too short") << true << 600 << false;
  QTest::newRow("collapsed, far too tall") << false << 9000 << true;
}

void CustomFunctionManagerTest::resizingSnapsToTheTwoHeights() {
  QFETCH(bool, startExpanded);
  QFETCH(int, height);
  QFETCH(bool, expanded);
  gui_testing::ScriptedDialogs dialogs;
  Windows w(folder_);
  w.ShowManager();
  w.manager.ShowDetails(startExpanded ? 1 : 0);
  const int width = toolkit::TwipsToPixels(names::CustomFunctionManager::ClientWidth);

  // The width is changed as well, to see that it returns to the only one the window has.
  w.manager.resize(width + 100, toolkit::TwipsToPixels(height));
  const int wanted = toolkit::TwipsToPixels(expanded ? names::CustomFunctionManager::ExpandedHeight
                                                     : names::CustomFunctionManager::CollapsedHeight);
  // Waited for, because the window may set its size right only after the resize has been handled.
  QTRY_COMPARE(w.manager.DetailsShown(), expanded);
  QTRY_COMPARE(w.manager.height(), wanted);
  QCOMPARE(Find<QToolButton>(&w.manager, QStringLiteral("cmdLedBtn_0"))->isVisible(), expanded);
  QCOMPARE(Find<QToolButton>(&w.manager, QStringLiteral("cmdLedBtn_1"))->isVisible(), !expanded);
  QCOMPARE(w.manager.width(), width);
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

void CustomFunctionManagerTest::toolTipsShowDocumentTextAsItStands() {
  CopyFixtures(folder_);
  gui_testing::ScriptedDialogs dialogs;
  dialogs.ExpectNotice();  // notes.cfd
  Windows w(folder_);
  w.ShowManager();
  QWidget* viewport = w.List()->viewport();
  const QPoint at = w.RowPoint(0, 1);
  // Sent directly instead of resting the mouse on the row, which would depend on the tool tip
  // delay. The event needs the point twice, within the viewport and on the screen.
  QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &help);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), toolkit::PlainToolTip(QStringLiteral("Area of a <b>rectangle</b> & more    ")));
  // Makes sure the comparison above means something: the text had to be converted, since a tool
  // tip given the raw description would take its <b> for formatting.
  QVERIFY(QToolTip::text() != w.List()->Text(0, 1));
  // A tool tip belongs to the application and not to this window, so it is put away before the
  // test ends.
  QToolTip::hideText();
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

// Supplies main() with a QApplication, which the widgets need. The include below brings in the
// meta-object code of the class, as Q_OBJECT stands in a source file here and not in a header.
QTEST_MAIN(CustomFunctionManagerTest)
#include "custom_function_manager_test.moc"
