// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help window over a small document: the find field with its keys and buttons,
// and the links, clicked with the mouse.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "ui/main/help_window.h"

using gui_testing::Find;

namespace {

// Shows a fixture document in the help window and drives it as a person would, with typed text,
// keys and mouse clicks. Each test starts with a new window from init(), and reads the outcome
// from the browser's text cursor, its scroll bar, the status label or a spy on
// ExternalLinkClicked. Search() and ClickLink() carry the shared gestures. The expected words,
// such as the two blocks with "apple", come from that fixture, so the tests and the document have
// to change together.
const QString Document = QStringLiteral(TEST_FIXTURES "/help/help.html");

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void takesTheDocumentsTitle();
  void enterFindsTheNextAndGoesRound();
  void findPreviousGoesBackAndRound();
  void textThatIsNowhereSaysSo();
  void findKeys();
  void linksInsideMoveWithinTheDocument();
  void linksOutOfItAreHandedOn_data();
  void linksOutOfItAreHandedOn();

 private:
  QLineEdit* Field() { return Find<QLineEdit>(window_.get(), QStringLiteral("txtFind")); }
  QTextBrowser* Browser() { return window_->Browser(); }
  // The block the selection stands in, as text.
  QString SelectedBlock() { return Browser()->textCursor().block().text(); }
  // Replaces the field's text and presses Return, so a second call with the same word searches on
  // from the last match.
  void Search(const QString& text) {
    Field()->clear();
    QTest::keyClicks(Field(), text);
    QTest::keyClick(Field(), Qt::Key_Return);
  }
  // Clicks the link whose text is `text`.
  void ClickLink(const QString& text) {
    QTextCursor at = Browser()->document()->find(text);
    // A failed check returns from this helper only; the calling test goes on, already marked as
    // failed.
    QVERIFY2(!at.isNull(), qPrintable(text));
    Browser()->setTextCursor(at);
    Browser()->ensureCursorVisible();
    // One character into the text, which also drops the selection, so the point worked out next
    // lies on the link and not at its left edge.
    at.setPosition(at.selectionStart() + 1);
    const QPoint point = Browser()->cursorRect(at).center();
    Browser()->moveCursor(QTextCursor::Start);
    QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
  }

  std::unique_ptr<gui_testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<ui::HelpWindow> window_;
};

void HelpWindowTest::init() {
  dialogs_ = std::make_unique<gui_testing::ScriptedDialogs>();
  window_ = std::make_unique<ui::HelpWindow>(Document);
  // Kept small so that the document is taller than the view; the tests that look at the scroll bar
  // depend on it.
  window_->resize(500, 300);
  window_->show();
  // Waits for the window to be active, not just exposed, as the tests on keys need the keyboard
  // focus.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HelpWindowTest::cleanup() {
  // The window goes before the check, so that a dialog raised as it closes is counted.
  window_.reset();
  QVERIFY2(dialogs_->Verify(), qPrintable(dialogs_->Report()));
  dialogs_.reset();
}

void HelpWindowTest::takesTheDocumentsTitle() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("Fixture Help"));
  QVERIFY(Browser()->toPlainText().contains(QStringLiteral("second apple")));
}

void HelpWindowTest::enterFindsTheNextAndGoesRound() {
  Search(QStringLiteral("apple"));
  QCOMPARE(Browser()->textCursor().selectedText(), QStringLiteral("apple"));
  QCOMPARE(SelectedBlock(), QStringLiteral("first apple"));
  QTest::keyClick(Field(), Qt::Key_Return);
  QCOMPARE(SelectedBlock(), QStringLiteral("second apple"));
  // Far down the document, and in view.
  QVERIFY(Browser()->verticalScrollBar()->value() > 0);
  // cursorRect() is in the viewport's coordinates, so lying inside its rect means the match can be
  // seen.
  QVERIFY(Browser()->viewport()->rect().contains(Browser()->cursorRect()));
  // Past the last one it starts again from the top.
  gui_testing::Click(Find<QWidget>(window_.get(), QStringLiteral("cmdFindNext")));
  QCOMPARE(SelectedBlock(), QStringLiteral("first apple"));
  // Going round still finds something, so the label stays empty.
  QVERIFY(Find<QLabel>(window_.get(), QStringLiteral("lblFindStatus"))->text().isEmpty());
}

void HelpWindowTest::findPreviousGoesBackAndRound() {
  auto* previous = Find<QWidget>(window_.get(), QStringLiteral("cmdFindPrevious"));
  // Typed without Return, unlike Search(), so that no forward search is asked for before the
  // button is clicked.
  QTest::keyClicks(Field(), QStringLiteral("apple"));
  // From the start back round to the last one, then back to the first.
  gui_testing::Click(previous);
  QCOMPARE(SelectedBlock(), QStringLiteral("second apple"));
  gui_testing::Click(previous);
  QCOMPARE(SelectedBlock(), QStringLiteral("first apple"));
}

void HelpWindowTest::textThatIsNowhereSaysSo() {
  auto* status = Find<QLabel>(window_.get(), QStringLiteral("lblFindStatus"));
  Search(QStringLiteral("apple"));
  // Taken while "apple" is selected, to compare with after the search that fails.
  const int at = Browser()->textCursor().position();
  Search(QStringLiteral("pear"));
  QCOMPARE(status->text(), QStringLiteral("Not found"));
  // The place found before stays.
  QCOMPARE(Browser()->textCursor().position(), at);
  // Changing the text takes the word away.
  QTest::keyClick(Field(), Qt::Key_Backspace);
  QVERIFY(status->text().isEmpty());
}

void HelpWindowTest::findKeys() {
  Browser()->setFocus();
  // Ctrl+F goes to the field, with its text selected for the next search.
  Field()->setText(QStringLiteral("old"));
  QTest::keyClick(Browser(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(Field()->hasFocus());
  QCOMPARE(Field()->selectedText(), QStringLiteral("old"));
  // The typing replaces the selected "old". Had it not been selected, the field would not read
  // "apple" and F3 would look for the wrong text.
  QTest::keyClicks(Field(), QStringLiteral("apple"));
  QTest::keyClick(Field(), Qt::Key_F3);
  QCOMPARE(SelectedBlock(), QStringLiteral("first apple"));
  QTest::keyClick(Field(), Qt::Key_F3);
  QCOMPARE(SelectedBlock(), QStringLiteral("second apple"));
  // Shift turns the direction: from the second match back to the first.
  QTest::keyClick(Field(), Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(SelectedBlock(), QStringLiteral("first apple"));
}

void HelpWindowTest::linksInsideMoveWithinTheDocument() {
  QSignalSpy handedOn(window_.get(), &ui::HelpWindow::ExternalLinkClicked);
  QScrollBar* scroll = Browser()->verticalScrollBar();
  // Starting at 0 is what makes a value above 0 below prove that the link scrolled the page.
  QCOMPARE(scroll->value(), 0);
  ClickLink(QStringLiteral("the far section"));
  // Tried again for a while, since the scrolling need not be done when the click returns.
  QTRY_VERIFY(scroll->value() > 0);
  const int far = scroll->value();
  ClickLink(QStringLiteral("the top"));
  // Compared with the place reached before and not with 0, so any move upwards passes.
  QTRY_VERIFY(scroll->value() < far);
  QCOMPARE(handedOn.count(), 0);
  // Still the same document.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Fixture Help"));
}

void HelpWindowTest::linksOutOfItAreHandedOn_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QUrl>("url");
  QTest::newRow("web page") << "web page" << QUrl(QStringLiteral("https://example.org/more"));
  // The expected address is the full path beside the document, so a link handed on as a bare
  // relative name would fail.
  QTest::newRow("file beside it") << "read-me"
                                  << QUrl::fromLocalFile(QStringLiteral(TEST_FIXTURES "/help/ReadMe.txt"));
}

void HelpWindowTest::linksOutOfItAreHandedOn() {
  QFETCH(QString, link);
  QFETCH(QUrl, url);
  QSignalSpy handedOn(window_.get(), &ui::HelpWindow::ExternalLinkClicked);
  // The whole text is kept, to show afterwards that the link did not load another page into the
  // browser.
  const QString before = Browser()->toPlainText();
  ClickLink(link);
  QTRY_COMPARE(handedOn.count(), 1);
  // The first argument of the first signal, which the count above has made sure exists.
  QCOMPARE(handedOn.front().front().toUrl(), url);
  // The window shows the help still.
  QCOMPARE(Browser()->toPlainText(), before);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
