// SPDX-License-Identifier: GPL-3.0-or-later
// What the information commands, help and About open on the desktop: the program's documents, web
// addresses and mail links, each with the box that says when it cannot be opened.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "shell/app_paths.h"

class QWidget;

namespace shell {

// Opens a URL with the desktop's handler and says whether it did, now or later.
using Opener = std::function<void(const QUrl& url, std::function<void(bool opened)> done)>;

// xdg-open may stay as long as the browser it started; one that has run this long without failing
// has handed the address on.
inline constexpr int DefaultOpenerSettleMs = 3000;

// Runs `program` (looked up on PATH when it names no folder) with the URL as its one argument,
// never through a shell. Opened when the program exits with status 0 or is still running after
// `settleMs`; not opened when it is missing, or fails or crashes before then. Answers once: what
// the program does later is not reported, nor is a program still running when the application
// ends.
Opener DesktopOpener(const QString& program = QStringLiteral("xdg-open"),
                     int settleMs = DefaultOpenerSettleMs);

// "mailto:" + address + "?subject=" + subject, with spaces in the subject as %20.
QUrl MailLink(const QString& address, const QString& subject);
// The text as an http or https address with a host; nothing for any other text.
std::optional<QUrl> WebAddress(const QString& text);

class DesktopLinks : public QObject {
  Q_OBJECT

 public:
  // The boxes open over `noticeOver`, which outlives this object.
  DesktopLinks(QWidget& noticeOver, ProgramPaths paths, QObject* parent = nullptr);

  // Tests open nothing on the desktop.
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // From Exit on nothing is opened and nothing is said.
  void PrepareForExit() { exiting_ = true; }

  const QString& Documents() const { return paths_.documents; }
  // A file of the documents folder; `missingText` with the path for its %1 is said when it is not
  // there.
  // `failed`, when given, takes the path in place of the box when the desktop's handler failed.
  void OpenDocument(const QString& name, const QString& missingText,
                    std::function<void(const QString& path)> failed = {});
  // An http or https address, or a box that says it is none.
  void OpenWebAddress(const QString& address);
  // Any URL; a box says so when the desktop's handler failed, or `failed` runs instead.
  void Open(const QUrl& url, std::function<void()> failed = {});
  void Notice(const QString& text, const QString& title);
  // What the box says of an address that is no http or https address.
  static QString NotWebAddressText(const QString& address);

 private:
  QWidget& noticeOver_;
  ProgramPaths paths_;
  Opener opener_;
  bool exiting_ = false;
};

}  // namespace shell
