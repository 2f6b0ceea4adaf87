// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include "toolkit/click_label.h"

namespace toolkit {

namespace {

// Gives widgets a chosen accessible role and lets a widget speak short messages through assistive
// tools. PresentAs stores the enum value on the control under this dynamic property; when Qt later
// asks for the control's interface, Factory reads it back and picks one of the classes below.
// Announce sends Qt's own announcement event from 6.8 on, and before that drives a label which
// Factory recognises by its object name.
constexpr char kProperty[] = "toolkitAccessibleAs";
constexpr char kAnnouncerName[] = "toolkitAnnouncer";

class NotificationInterface : public QAccessibleWidget {
 public:
  explicit NotificationInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    // The cast holds because Factory builds this class only for an object that passed qobject_cast
    // to QLabel.
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// A button-like control: its name, a role of its own and Press as its action.
class PressableInterface : public QAccessibleWidget {
 public:
  PressableInterface(QWidget* widget, QAccessible::Role role, AccessibleAs as)
      : QAccessibleWidget(widget, role), as_(as) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // A widget that is not a QAbstractButton keeps both flags as the base class set them.
    if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
      state.checkable = button->isCheckable();
      state.checked = button->isChecked();
    }
    if (as_ == AccessibleAs::MenuButton) state.hasPopup = true;
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = {pressAction()};
    if (as_ == AccessibleAs::RadioButton) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    // A disabled control never reaches the click below; its request goes to the base class. Toggle
    // is handled exactly like press, so both run the same handlers as a user's click.
    if (!widget()->isEnabled() || (action != pressAction() && action != toggleAction())) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget()))
      button->click();
    else if (auto* label = qobject_cast<ClickLabel*>(widget()))
      emit label->Clicked();
  }

 private:
  AccessibleAs as_;
};

class ComboBoxInterface : public QAccessibleWidget {
 public:
  explicit ComboBoxInterface(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }

  // The entries, as the list that pops up shows them.
  int childCount() const override { return 1; }
  // The popup's view is the single child, at index 0, and any other index gives null. indexOfChild
  // must stay the inverse of this.
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Box()->view() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.hasPopup = true;
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      Box()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Only for the object's own class, before any of its base classes' interfaces.
  if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
    return nullptr;
  if (object->objectName() == QLatin1String(kAnnouncerName) && qobject_cast<QLabel*>(object))
    return new NotificationInterface(static_cast<QWidget*>(object));
  const QVariant as = object->property(kProperty);
  // An untagged widget keeps the interface Qt would give it anyway.
  if (!as.isValid()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (static_cast<AccessibleAs>(as.toInt())) {
    case AccessibleAs::Frame:
      return new QAccessibleWidget(widget, QAccessible::Window);
    case AccessibleAs::RadioButton:
      return new PressableInterface(widget, QAccessible::RadioButton, AccessibleAs::RadioButton);
    case AccessibleAs::PictureButton:
      return new PressableInterface(widget, QAccessible::Button, AccessibleAs::PictureButton);
    case AccessibleAs::MenuButton:
      return new PressableInterface(widget, QAccessible::ButtonMenu, AccessibleAs::MenuButton);
    case AccessibleAs::NamedComboBox:
      // The tag alone is not enough: ComboBoxInterface casts without checking, so another kind of
      // widget is turned away here.
      if (auto* box = qobject_cast<QComboBox*>(widget)) return new ComboBoxInterface(box);
      return nullptr;
  }
  return nullptr;
}

void InstallFactory() {
  // The static initialiser runs once, so repeated calls register the factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace

// Call this before anything queries the control's interface, since Qt caches the interface per
// object and a later tag would go unread. The control must not be null.
void PresentAs(QWidget* control, AccessibleAs as) {
  InstallFactory();
  control->setProperty(kProperty, static_cast<int>(as));
}

void Announce(QWidget* owner, const QString& text) {
  if (!QAccessible::isActive() || text.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(owner, text);
  QAccessible::updateAccessibility(&event);
#else
  // The factory has to be in place before the label is shown, or Qt could cache its ordinary label
  // interface instead.
  InstallFactory();
  // Made only when an assistive tool listens, and never seen: it shows and hides at once, which
  // is all a screen reader needs to speak it.
  auto* notice = owner->findChild<QLabel*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
  // Each owner gets one label, reused by later calls and deleted with the owner as its parent.
  if (!notice) {
    notice = new QLabel(owner);
    notice->setObjectName(QLatin1String(kAnnouncerName));
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->resize(0, 0);
    notice->hide();
  }
  // The text goes in before show(), so the name is already current when the show event reaches the
  // tool.
  notice->setText(text);
  notice->show();
  notice->hide();
#endif
}

}  // namespace toolkit
