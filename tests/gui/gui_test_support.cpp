#include "gui_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>

namespace gui_testing {

namespace {

const char* KindName(ScriptedDialogs::Kind kind) {
  switch (kind) {
    case ScriptedDialogs::Kind::Notice:
      return "notice";
    case ScriptedDialogs::Kind::Question:
      return "question";
    case ScriptedDialogs::Kind::SaveFile:
      return "save dialog";
  }
  return "?";
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
  toolkit::SetDialogHandler(this);
  // A dialog that does not go through the toolkit would block the test for ever.
  strayGuard_.setInterval(50);
  connect(&strayGuard_, &QTimer::timeout, this, &ScriptedDialogs::CloseStrayModal);
  strayGuard_.start();
}

ScriptedDialogs::~ScriptedDialogs() {
  toolkit::SetDialogHandler(nullptr);
}

void ScriptedDialogs::AnswerNextQuestion(bool yes) {
  expected_.push_back({Kind::Question, yes, {}});
}

void ScriptedDialogs::ExpectNotice() {
  expected_.push_back({Kind::Notice, false, {}});
}

void ScriptedDialogs::QueueSaveFileName(const QString& name) {
  expected_.push_back({Kind::SaveFile, false, name});
}

QStringList ScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Shown& s : shown_) texts << s.text;
  return texts;
}

ScriptedDialogs::Shown ScriptedDialogs::Last() const {
  if (shown_.empty()) {
    qWarning("no dialog was shown");
    return {Kind::Notice, {}, {}, toolkit::Icon::Information};
  }
  return shown_.back();
}

bool ScriptedDialogs::Verify() const {
  return unexpected_.isEmpty() && expected_.empty();
}

QString ScriptedDialogs::Report() const {
  QStringList lines = unexpected_;
  for (const Expected& e : expected_)
    lines << QStringLiteral("expected a %1 that never came").arg(KindName(e.kind));
  return lines.join(QLatin1Char('\n'));
}

bool ScriptedDialogs::Take(Kind kind, const QString& what, Expected& expected) {
  if (!expected_.empty() && expected_.front().kind == kind) {
    expected = expected_.front();
    expected_.pop_front();
    return true;
  }
  unexpected_ << QStringLiteral("unexpected %1: %2").arg(QLatin1String(KindName(kind)), what);
  return false;
}

void ScriptedDialogs::Notice(QWidget*, const QString& text, const QString& title, toolkit::Icon icon) {
  shown_.push_back({Kind::Notice, title, text, icon});
  Expected e;
  Take(Kind::Notice, title + QLatin1String(": ") + text, e);
}

bool ScriptedDialogs::Question(QWidget*, const QString& text, const QString& title, toolkit::Buttons) {
  shown_.push_back({Kind::Question, title, text, toolkit::Icon::Question});
  Expected e;
  return Take(Kind::Question, title + QLatin1String(": ") + text, e) && e.yes;
}

QString ScriptedDialogs::SaveFileName(QWidget*, const QString& filter, const QString&) {
  shown_.push_back({Kind::SaveFile, QString(), filter, toolkit::Icon::Information});
  Expected e;
  return Take(Kind::SaveFile, filter, e) ? e.fileName : QString();
}

void ScriptedDialogs::AllowModal(QWidget* window) {
  allowed_ << window;
}

void ScriptedDialogs::CloseStrayModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || allowed_.contains(modal)) return;
  unexpected_ << QStringLiteral("unexpected modal window: %1 \"%2\"")
                     .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void DoubleClick(QWidget* widget, QPoint at) {
  if (at.isNull()) at = widget->rect().center();
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QStringList Lines(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

}  // namespace gui_testing
