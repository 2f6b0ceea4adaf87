// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "toolkit/controls.h"

namespace ui {

// Shows a help document from a local file in its own top-level window, with a find bar above the
// text. The constructor loads the document, takes the window title from it and connects the
// controls. Return in the find field, the buttons and the shortcuts all lead to one search
// routine, which works from the browser's text cursor, so each search goes on from the last match.
// Clicked links are compared with the loaded file's URL: a match moves the view, and anything else
// leaves as a signal.
HelpWindow::HelpWindow(const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      find_(new QLineEdit(this)),
      next_(new QToolButton(this)),
      previous_(new QToolButton(this)),
      status_(new QLabel(this)),
      source_(QUrl::fromLocalFile(path)) {
  toolkit::SetControlName(this, QStringLiteral("frmHelp"), tr("Tallymarker Help"));
  toolkit::SetControlName(browser_, QStringLiteral("txtHelp"), tr("Help document"));
  toolkit::SetControlName(find_, QStringLiteral("txtFind"), tr("Find in the help"));
  toolkit::SetControlName(next_, QStringLiteral("cmdFindNext"), tr("Find next"));
  toolkit::SetControlName(previous_, QStringLiteral("cmdFindPrevious"), tr("Find previous"));
  toolkit::SetControlName(status_, QStringLiteral("lblFindStatus"), tr("Find result"));
  find_->setPlaceholderText(tr("Find"));
  find_->setClearButtonEnabled(true);
  next_->setText(tr("Find &next"));
  next_->setToolTip(tr("Find next (F3)"));
  previous_->setText(tr("Find &previous"));
  previous_->setToolTip(tr("Find previous (Shift+F3)"));

  // Links are followed here: inside the document by this window, out of it by the desktop.
  browser_->setOpenLinks(false);
  browser_->setSource(source_);
  // The title can be read only after setSource has loaded the document; one without a title gets
  // the fallback.
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? tr("Tallymarker Help") : title);

  auto* bar = new QHBoxLayout;
  bar->addWidget(find_, 1);
  bar->addWidget(next_);
  bar->addWidget(previous_);
  bar->addWidget(status_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);
  resize(760, 640);

  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  connect(find_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
  // Editing the text drops a "Not found" that belonged to the previous text.
  connect(find_, &QLineEdit::textChanged, status_, &QLabel::clear);
  connect(next_, &QToolButton::clicked, this, &HelpWindow::FindNext);
  connect(previous_, &QToolButton::clicked, this, &HelpWindow::FindPrevious);
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
  });
  connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, &HelpWindow::FindNext);
  connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
          &HelpWindow::FindPrevious);
}

bool HelpWindow::FindNext() {
  return Find(false);
}

bool HelpWindow::FindPrevious() {
  return Find(true);
}

// Returns whether a match is now selected. Empty text returns false at once, leaving cursor and
// status alone.
bool HelpWindow::Find(bool backward) {
  const QString text = find_->text();
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = browser_->find(text, flags);
  if (!found) {
    // Round once from the other end; a text that is nowhere leaves the place as it was.
    const QTextCursor before = browser_->textCursor();
    browser_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    found = browser_->find(text, flags);
    if (!found) browser_->setTextCursor(before);
  }
  status_->setText(found ? QString() : tr("Not found"));
  return found;
}

void HelpWindow::FollowLink(const QUrl& url) {
  const QUrl target = source_.resolved(url);
  if (target.adjusted(QUrl::RemoveFragment) != source_) {
    emit ExternalLinkClicked(target);
    return;
  }
  // A link to the document itself, naming no anchor, goes to its top.
  if (target.fragment().isEmpty())
    browser_->moveCursor(QTextCursor::Start);
  else
    browser_->scrollToAnchor(target.fragment());
}

}  // namespace ui
