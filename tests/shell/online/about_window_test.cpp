// SPDX-License-Identifier: GPL-3.0-or-later
// The About window as the user meets it: its texts, its colours, the clickable addresses and the
// click on the background that closes it.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "online_test_support.h"
#include "shell/about_window.h"
#include "toolkit/popup_menu.h"
#include "ui/main/catalogue.h"

using gui_testing::Click;
using gui_testing::Find;

namespace {

// Drives the About window through a complete main window that the rig builds. The settings text
// goes in before a test calls Start, then a menu entry opens the window and its labels are found
// by object name. Clicks on addresses end up as strings in the rig's Opened list, which the tests
// compare whole, so an extra or missing opening shows at once. The window itself is reached
// through the services, which hold it while it is open and give null once it is gone.
const QByteArray Addresses =
    "[Web]\nHomeURL=https://home.example.org/tally/\nBugMail=bug.reports@example.org\n"
    "Mail=  hello@example.org  \nMaker=Ada & <b>Co</b>\n";

}  // namespace

class AboutWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensFromBothMenus_data();
  void opensFromBothMenus();
  void showsItsTexts();
  void takesTheMainWindowsBackground();
  void addressesOpenWhenClicked_data();
  void addressesOpenWhenClicked();
  void clickOnTheBackgroundCloses();

 private:
  shell::AboutWindow* Open();
  // Asks the services for the window at each call, so it may be used only while the About window
  // is open.
  QString Text(const char* name) {
    return Find<QLabel>(rig_->Services().About(), QLatin1String(name))->text();
  }

  // Made anew by init for each test and each data row, so no row meets a window or an opened
  // address of another.
  std::unique_ptr<online_testing::Rig> rig_;
  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
};

void AboutWindowTest::init() {
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  rig_ = std::make_unique<online_testing::Rig>();
  // Start is left to the tests, which puts the settings in place before the program starts.
  rig_->WriteSettings(Addresses);
}

void AboutWindowTest::cleanup() {
  // The verdict is taken while both objects still live; then the rig goes before the dialogs it
  // ran with.
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  rig_.reset();
  dialogs_.reset();
}

// Returns what the services hold straight after the trigger, without running the event loop, so
// the entry has to make the window inside that call. Callers check the result for null.
shell::AboutWindow* AboutWindowTest::Open() {
  rig_->Window().InformationMenu()->Action(ui::MenuIndex(ui::InformationEntry::About))->trigger();
  return rig_->Services().About();
}

void AboutWindowTest::opensFromBothMenus_data() {
  QTest::addColumn<bool>("mainMenu");
  QTest::newRow("information menu") << false;
  QTest::newRow("main menu") << true;
}

void AboutWindowTest::opensFromBothMenus() {
  QFETCH(bool, mainMenu);
  rig_->Start();
  if (mainMenu)
    rig_->Window().RunMainMenu(ui::MainMenuEntry::About);
  else
    rig_->Window().InformationMenu()->Action(ui::MenuIndex(ui::InformationEntry::About))->trigger();
  // Reached while the window is open: neither road may block in a loop of its own, although the
  // window is application modal.
  shell::AboutWindow* about = rig_->Services().About();
  QVERIFY(about);
  QVERIFY(about->isVisible());
  QCOMPARE(about->windowTitle(), QStringLiteral("About Tallymarker"));
  QCOMPARE(about->windowModality(), Qt::ApplicationModal);
  // Equal limits mean that the user cannot resize the window.
  QCOMPARE(about->minimumSize(), about->maximumSize());
  const QPoint screenCentre = about->screen()->geometry().center();
  // Leaves about one pixel of rounding on each axis, because QRect::center halves whole numbers:
  // 1920 pixels from 0 give 959, not 959.5.
  QVERIFY((about->geometry().center() - screenCentre).manhattanLength() <= 2);
  // A second pick while it is open makes no second window.
  rig_->Window().RunMainMenu(ui::MainMenuEntry::About);
  // Searches the main window's descendants, so the About window must be its child, and a hidden
  // second one would be counted too.
  QCOMPARE(rig_->Window().findChildren<shell::AboutWindow*>().size(), 1);
  about->close();
}

void AboutWindowTest::showsItsTexts() {
  rig_->Start();
  QVERIFY(Open());
  QCOMPARE(Text("lblTagline"), QStringLiteral("The Enhanced Expression Calculator - Make Work Easy"));
  QCOMPARE(Find<QLabel>(rig_->Services().About(), QStringLiteral("imgWelcome"))->toolTip(),
           QStringLiteral("Welcome to use PembrookSoft :>"));
  QCOMPARE(Text("lblVersionCaption"), QStringLiteral("Version:"));
  QCOMPARE(Text("lblVer"), QStringLiteral("1.2.6688 Build 1228"));
  QCOMPARE(Text("lblMakerCaption"), QStringLiteral("Developed by:"));
  // A name from the settings is shown as it is written, not read as markup.
  QLabel* maker = Find<QLabel>(rig_->Services().About(), QStringLiteral("lblMaker"));
  QCOMPARE(maker->text(), QStringLiteral("Ada & <b>Co</b>"));
  QCOMPARE(maker->textFormat(), Qt::PlainText);
  QCOMPARE(Text("lblMailCaption"), QStringLiteral("E-mail:"));
  // The settings hold two spaces on each side of this address; the label has to show it without
  // them.
  QCOMPARE(Text("lblMail"), QStringLiteral("hello@example.org"));
  QCOMPARE(Text("lblBugMailCaption"), QStringLiteral("Bug Report::"));
  QCOMPARE(Text("lblBugMail"), QStringLiteral("bug.reports@example.org"));
  QCOMPARE(Text("lblWebsiteCaption"), QStringLiteral("Website:"));
  QCOMPARE(Text("lblWebsite"), QStringLiteral("https://home.example.org/tally/"));
  // The notice names the licence the program is under.
  QVERIFY(Text("lblNotice").contains(QLatin1String("GNU GPL, version 3 or later")));
  // The logo and the banner are drawn.
  for (const char* picture : {"imgLogo", "imgBanner", "imgWelcome"}) {
    QLabel* label = Find<QLabel>(rig_->Services().About(), QLatin1String(picture));
    QVERIFY2(!label->pixmap().isNull(), picture);
  }
  rig_->Services().About()->close();
}

void AboutWindowTest::takesTheMainWindowsBackground() {
  rig_->Start();
  QPalette palette = rig_->Window().palette();
  // Changed after Start and before Open, so the window must take the colour as it is on opening,
  // not as it was when the program started.
  palette.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
  rig_->Window().setPalette(palette);
  shell::AboutWindow* about = Open();
  QVERIFY(about);
  QCOMPARE(about->palette().color(QPalette::Window), QColor(0x33, 0x66, 0x99));
  QVERIFY(about->autoFillBackground());
  // The band at the top stays white, with the tagline on a dark strip.
  QWidget* band = Find<QWidget>(about, QStringLiteral("pBoxBand"));
  QCOMPARE(band->palette().color(QPalette::Window), QColor(Qt::white));
  QLabel* tagline = Find<QLabel>(about, QStringLiteral("lblTagline"));
  // Lightness runs from 0 to 255; these two bounds keep the strip and its text more than 100
  // apart.
  QVERIFY(tagline->palette().color(QPalette::Window).lightness() < 100);
  QVERIFY(tagline->palette().color(QPalette::WindowText).lightness() > 200);
  about->close();
}

void AboutWindowTest::addressesOpenWhenClicked_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("url");
  QTest::newRow("e-mail") << "lblMail"
                          << "mailto:hello@example.org?subject=Tallymarker%20Feedback";
  // The same subject as the "Bug report" entry of the menu.
  QTest::newRow("bug report") << "lblBugMail"
                              << "mailto:bug.reports@example.org?subject=Tallymarker%20Bug%20Report";
  QTest::newRow("website") << "lblWebsite"
                           << "https://home.example.org/tally/";
}

void AboutWindowTest::addressesOpenWhenClicked() {
  QFETCH(QString, label);
  QFETCH(QString, url);
  rig_->Start();
  shell::AboutWindow* about = Open();
  QVERIFY(about);
  QLabel* link = Find<QLabel>(about, label);
  QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
  Click(link);
  // Comparing the whole list also rules out a second opening by the same click.
  QCOMPARE(rig_->Opened(), QStringList{url});
  // The window stays for the next one.
  QVERIFY(about->isVisible());
  // The bug report has a second road, the menu entry, and both must hand over the same URL: the
  // list then holds two equal entries.
  if (label == u"lblBugMail") {
    about->close();
    rig_->Window().InformationMenu()->Action(ui::MenuIndex(ui::InformationEntry::BugReport))->trigger();
    QCOMPARE(rig_->Opened().size(), 2);
    QCOMPARE(rig_->Opened().at(1), url);
  } else {
    about->close();
  }
}

void AboutWindowTest::clickOnTheBackgroundCloses() {
  rig_->Start();
  // Turns null when the window is deleted, so the checks below can tell closed from deleted
  // without touching a dead object.
  QPointer<shell::AboutWindow> about = Open();
  QVERIFY(about);
  // A caption and a picture are not the background.
  Click(Find<QLabel>(about, QStringLiteral("lblVersionCaption")));
  Click(Find<QLabel>(about, QStringLiteral("imgWelcome")));
  QVERIFY(about->isVisible());
  // Nor is a press that ends elsewhere.
  QTest::mousePress(about, Qt::LeftButton, Qt::NoModifier, QPoint(4, about->height() - 4));
  // With no point given, the release falls on the middle of the version label, far from the
  // pressed corner.
  QTest::mouseRelease(Find<QLabel>(about, QStringLiteral("lblVer")), Qt::LeftButton);
  QVERIFY(about->isVisible());
  // Proves that the point used here is bare background, 4 pixels in from the lower left corner.
  // With a child there, the click below would test something else.
  QCOMPARE(about->childAt(QPoint(4, about->height() - 4)), nullptr);
  QTest::mouseClick(about, Qt::LeftButton, Qt::NoModifier, QPoint(4, about->height() - 4));
  // The window may be hidden or already deleted at this moment; both count as closed.
  QVERIFY(!about || !about->isVisible());
  QCOMPARE(rig_->Opened(), QStringList());
  // Waiting runs the event loop, which a deferred deletion needs before it takes effect.
  QTRY_VERIFY(!about);
  QVERIFY(!rig_->Services().About());
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  AboutWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "about_window_test.moc"
