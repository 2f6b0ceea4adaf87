// SPDX-License-Identifier: GPL-3.0-or-later
#include "all_windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

#include "toolkit/caption_fit.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/options_window.h"
#include "ui/plot/plot_window.h"
#include "window_checks.h"

namespace gui_testing {

// Builds the program's windows around one rig, opens them, and reads back what each shows. The
// constructor brings windows and menus into their fullest state, and Windows() hands them out for
// ShownTexts and AdjustedCaptions to walk. ShownTexts gathers texts under keys from StablePath, so
// two runs in different languages can be compared key by key. AdjustedCaptions reports the
// controls whose font or wrapping the caption fit changed. The windows have to outlive the
// pointers Windows() returns.
AllWindows::AllWindows(ScriptedDialogs& dialogs)
    : rig_(std::make_unique<ToolWindowsRig>(functions_.path())),
      plot_(std::make_unique<plot::PlotWindow>(rig_->engine, &rig_->main)),
      options_(std::make_unique<shell::OptionsWindow>(settings_, rig_->main, true, [](bool) {})),
      about_(std::make_unique<shell::AboutWindow>(settings_, rig_->main.palette().window().color(),
                                                  &rig_->main)) {
  // Each pop-up menu shown once: some make their entries as they show (the "Ans" menu).
  for (QMenu* menu : rig_->main.findChildren<QMenu*>()) {
    // A submenu has a QMenu as its parent widget and is passed over; only the menus at the top of
    // a chain are popped up here.
    if (qobject_cast<QMenu*>(menu->parentWidget())) continue;
    menu->popup(rig_->main.geometry().center());
    menu->close();
  }
  rig_->variables.show();
  rig_->manager.show();
  rig_->manager.ShowDetails(1);
  plot_->show();
  // Both dialogs are announced to the script before Open() is called, so the script already knows
  // them when they appear.
  dialogs.AllowModal(options_.get());
  dialogs.AllowModal(about_.get());
  options_->Open();
  about_->Open();
  // QVERIFY only returns from the constructor: a window that never appears is recorded as a
  // failure, but the object exists and the caller goes on with it.
  for (QWidget* window : Windows()) QVERIFY(QTest::qWaitForWindowExposed(window));
}

// Defined here, where the plot, options and About classes are complete, as unique_ptr needs to
// delete them. Members go in reverse order: the windows parented to the rig's main window are
// deleted before the rig, so none is deleted twice.
AllWindows::~AllWindows() = default;

QList<QWidget*> AllWindows::Windows() const {
  return {&rig_->main, &rig_->variables, &rig_->manager, plot_.get(), options_.get(), about_.get()};
}

namespace {

// The object's place below its window: object names, or the class and the place among its
// siblings of that class for an object without one, the same in every language.
QString StablePath(const QObject* object) {
  QStringList path;
  for (const QObject* up = object; up; up = up->parent()) {
    const auto* widget = qobject_cast<const QWidget*>(up);
    // A QMenu counts as a window too, so the climb passes through menus and stops only at the real
    // window, whose own name is not part of the path.
    if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget)) break;
    QString step = up->objectName();
    if (step.isEmpty()) {
      const char* type = up->metaObject()->className();
      int place = 0;
      if (up->parent()) {
        for (const QObject* sibling : up->parent()->children()) {
          if (sibling == up) break;
          // Only earlier unnamed siblings of the same class count, so the third unnamed QLabel
          // under a parent becomes "QLabel#2" whatever else lies between.
          if (sibling->objectName().isEmpty() && qstrcmp(sibling->metaObject()->className(), type) == 0)
            ++place;
        }
      }
      step = QString::fromLatin1(type) + QLatin1Char('#') + QString::number(place);
    }
    path.prepend(step);
  }
  return path.join(QLatin1Char('/'));
}

// Blank texts leave no key at all. A second text under the same key would replace the first, so
// the keys must be distinct.
void Add(QMap<QString, QString>& texts, const QString& where, const QString& what, const QString& text) {
  if (!text.trimmed().isEmpty()) texts.insert(where + QLatin1String(": ") + what, text);
}

void AddWidgetTexts(QMap<QString, QString>& texts, QWidget* w) {
  const QString where = StablePath(w);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    Add(texts, where, QStringLiteral("placeholder"), edit->placeholderText());
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
    // What the program writes there (the quick reference), not what a person types.
    if (box->isReadOnly()) Add(texts, where, QStringLiteral("text"), box->toPlainText());
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    for (int i = 0; i < combo->count(); ++i)
      Add(texts, where, QStringLiteral("item %1").arg(i), combo->itemText(i));
  } else {
    Add(texts, where, QStringLiteral("caption"), Caption(w));
  }
  // A list's headers once, from the list; its header views show the same.
  if (auto* view = qobject_cast<QAbstractItemView*>(w);
      view && view->model() && !qobject_cast<QHeaderView*>(w)) {
    // QHeaderView is itself an item view, hence its exclusion above; a model without columns adds
    // nothing.
    for (int column = 0; column < view->model()->columnCount(); ++column)
      Add(texts, where, QStringLiteral("header %1").arg(column),
          view->model()->headerData(column, Qt::Horizontal).toString());
  }
  Add(texts, where, QStringLiteral("tool tip"), w->toolTip());
  Add(texts, where, QStringLiteral("accessible name"), w->accessibleName());
  Add(texts, where, QStringLiteral("accessible description"), w->accessibleDescription());
}

void AddMenuTexts(QMap<QString, QString>& texts, QMenu* menu) {
  // A pop-up menu shows no title; a submenu's is its entry in the menu above.
  const QString where = StablePath(menu);
  const QList<QAction*> actions = menu->actions();
  // Separators are skipped but still counted: in a menu of an entry, a separator and another
  // entry, the last is "entry 2".
  for (qsizetype i = 0; i < actions.size(); ++i) {
    if (actions[i]->isSeparator()) continue;
    Add(texts, where, QStringLiteral("entry %1").arg(i), actions[i]->text());
  }
}

}  // namespace

QMap<QString, QString> ShownTexts(QWidget* window) {
  QMap<QString, QString> texts;
  const QString itself = QStringLiteral("(window)");
  Add(texts, itself, QStringLiteral("title"), window->windowTitle());
  Add(texts, itself, QStringLiteral("accessible name"), window->accessibleName());
  // findChildren goes all the way down and also returns what lies in owned windows, so the
  // branches below compare the enclosing window before they add anything.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      // A menu on this window, not one of a window it owns.
      QWidget* owner = menu->parentWidget();
      while (qobject_cast<QMenu*>(owner)) owner = owner->parentWidget();
      if (owner && owner->window() == window) AddMenuTexts(texts, menu);
    } else if (w->window() == window) {
      AddWidgetTexts(texts, w);
    }
  }
  return texts;
}

QStringList AdjustedCaptions(QWidget* window) {
  QStringList adjusted;
  for (QWidget* w : WindowControls(window)) {
    if (!toolkit::CaptionAdjusted(w)) continue;
    QString how = QStringLiteral("%1 px").arg(w->font().pixelSize());
    if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) how += QLatin1String(", wrapped");
    // A font's own spacing reads 0.
    const double spacing = w->font().letterSpacing();
    // With percentage spacing 100 is the normal width, so only values between 0 and 100 mean
    // letters set closer.
    if (w->font().letterSpacingType() == QFont::PercentageSpacing && spacing > 0 && spacing < 100)
      how += QLatin1String(", letters closer");
    adjusted << ControlPath(w) + QLatin1String(": ") + how;
  }
  return adjusted;
}

}  // namespace gui_testing
