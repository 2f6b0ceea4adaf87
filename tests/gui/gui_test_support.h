// SPDX-License-Identifier: GPL-3.0-or-later
// Support for the window tests: dialogs answered in advance, widgets by name.
#pragma once

#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <deque>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "toolkit/dialogs.h"

namespace gui_testing {

// Takes the place of every message box and save dialog while it lives. Each dialog must have been
// expected, in order; anything else is recorded, answered No (or cancelled) and fails Verify().
class ScriptedDialogs : public QObject, public toolkit::DialogHandler {
  Q_OBJECT

 public:
  enum class Kind { Notice, Question, SaveFile };
  struct Shown {
    Kind kind;
    QString title;
    QString text;
    toolkit::Icon icon;
    // Where a save dialog opened.
    QString initialName = {};
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;

  // The next question is answered Yes or No.
  void AnswerNextQuestion(bool yes);
  // The next dialog is a notice.
  void ExpectNotice();
  // The next save dialog returns this name (empty: cancelled).
  void QueueSaveFileName(const QString& name);
  // A modal window the test opens and drives itself, which the guard leaves open.
  void AllowModal(QWidget* window);

  const std::vector<Shown>& shown() const { return shown_; }
  // The texts of every dialog shown so far, in order.
  QStringList Texts() const;
  // The last dialog shown; fails the test when there was none.
  Shown Last() const;
  // True when every expectation was met and nothing unexpected appeared; Report() says what went wrong.
  bool Verify() const;
  QString Report() const;

  void Notice(QWidget* parent, const QString& text, const QString& title, toolkit::Icon icon) override;
  bool Question(QWidget* parent, const QString& text, const QString& title,
                toolkit::Buttons buttons) override;
  QString SaveFileName(QWidget* parent, const QString& filter, const QString& initialName) override;

 private:
  struct Expected {
    Kind kind;
    bool yes = false;
    QString fileName;
  };
  bool Take(Kind kind, const QString& what, Expected& expected);
  void CloseStrayModal();

  std::deque<Expected> expected_;
  std::vector<Shown> shown_;
  QStringList unexpected_;
  QList<QPointer<QWidget>> allowed_;
  QTimer strayGuard_;
};

// Thrown by Find when it has no stand-in to hand back; Qt Test reports the test failed.
struct MissingControl : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Relative luminance of an sRGB colour, and the contrast ratio of two, as contrast guidelines
// define them.
double Luminance(QRgb colour);
double ContrastRatio(double luminance, double otherLuminance);

// Fusion's colours on a dark desktop, for QApplication::setPalette.
QPalette DarkPalette();

// The child of `root` with this object name. When there is none the calling test fails at the
// caller's line, and a hidden stand-in of the same type comes back so the lines after it run on
// without a crash. The caller's place comes from __builtin_FILE and __builtin_LINE, not from
// std::source_location, which clang 14 (clang-tidy's here) lacks with GCC 12's library.
template <typename T>
T* Find(QObject* root, const QString& name, const char* callerFile = __builtin_FILE(),
        int callerLine = __builtin_LINE()) {
  if (T* found = root->findChild<T*>(name)) return found;
  const QByteArray what = QByteArray("no ") + T::staticMetaObject.className() + " named " + name.toUtf8();
  QTest::qFail(what.constData(), callerFile, callerLine);
  if constexpr (std::is_default_constructible_v<T>) {
    static T* const standIn = new T;  // one per type for the whole run, never shown
    return standIn;
  } else {
    throw MissingControl(what.toStdString());
  }
}

// Clicks the middle of a widget with the left button.
void Click(QWidget* widget);
void DoubleClick(QWidget* widget, QPoint at = {});

// The lines of a text box's text, whatever the line ends.
QStringList Lines(const QString& text);

// Makes the application on an X server of its own (Xvfb on a free display, the xcb platform) and
// runs `run` in it, for what the offscreen platform lacks: the primary selection, an accessibility
// bridge. 1 when the server does not start.
int RunOnOwnXServer(int argc, char** argv, const std::function<int(int, char**)>& run);

}  // namespace gui_testing
