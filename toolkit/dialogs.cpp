// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace toolkit {

namespace {

DialogHandler* handler = nullptr;

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Error:
      return QMessageBox::Critical;
    case Icon::Information:
      break;
  }
  return QMessageBox::Information;
}

// A modal box blocks every window until it is answered, so it must be in sight: a minimised
// owner comes back and is raised first; a hidden one (closed to the tray, a tool window not
// open) is no owner, and the box stands on its own.
QWidget* VisibleOwner(QWidget* parent) {
  if (!parent) return nullptr;
  QWidget* owner = parent->window();
  if (!owner->isVisible()) return nullptr;
  if (owner->isMinimized()) owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
  owner->raise();
  owner->activateWindow();
  return parent;
}

// Application-modal, so no key press can start another evaluation while a box is open; texts may
// come from the user or the network, so they are never read as markup.
int RunBox(QWidget* parent, const QString& text, const QString& title, Icon icon,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  QMessageBox box(BoxIcon(icon), title, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                  buttons, VisibleOwner(parent));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

QString InformationTitle() {
  return QCoreApplication::translate("Dialogs", "Information");
}

QString ErrorTitle() {
  return QCoreApplication::translate("Dialogs", "Error");
}

QString FileDialogFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString pattern = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
    if (description.endsWith(pattern)) description = description.chopped(pattern.size()).trimmed();
    entries << description + QLatin1Char(' ') + pattern;
  }
  return entries.join(QLatin1String(";;"));
}

void DismissOpenBox() {
  // Queued: a box dismissed while it is still being shown would keep its event loop running.
  if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
    QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
}

void SetDialogHandler(DialogHandler* h) {
  handler = h;
}

void ShowNotice(QWidget* parent, const QString& text, const QString& title, Icon icon) {
  if (handler) {
    handler->Notice(parent, text, title, icon);
    return;
  }
  RunBox(parent, text, title, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons) {
  if (handler) return handler->Question(parent, text, title, buttons);
  const QMessageBox::StandardButtons set = buttons == Buttons::YesNo
                                               ? QMessageBox::Yes | QMessageBox::No
                                               : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  return RunBox(parent, text, title, Icon::Question, set, QMessageBox::Yes) == QMessageBox::Yes;
}

QString ReplaceFileQuestion(const QString& path) {
  return QCoreApplication::translate("Dialogs", "%1 already exists.\r\nDo you want to replace it?").arg(path);
}

QString GetSaveFileName(QWidget* parent, const QString& filter, const QString& initialName,
                        const QString& defaultSuffix) {
  QString name;
  if (handler) {
    name = handler->SaveFileName(parent, filter, initialName);
  } else {
    // The replace question is ours, so that it goes through the same road as every other question.
    name = QFileDialog::getSaveFileName(VisibleOwner(parent), QString(), initialName,
                                        FileDialogFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
  }
  if (name.trimmed().isEmpty()) return {};
  // The suffix goes on before the replace question, so that it asks about the file written.
  if (!defaultSuffix.isEmpty() && !QFileInfo(name).fileName().contains(QLatin1Char('.')))
    name += QLatin1Char('.') + defaultSuffix;
  if (QFileInfo::exists(name) && !Ask(parent, ReplaceFileQuestion(name), InformationTitle(), Buttons::YesNo))
    return {};
  return name;
}

}  // namespace toolkit
