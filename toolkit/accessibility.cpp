// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>
#include <QWidget>

#include "toolkit/click_label.h"

namespace toolkit {

namespace {

constexpr char kProperty[] = "toolkitAccessibleAs";

// A button-like control: its name, a role of its own and Press as its action.
class PressableInterface : public QAccessibleWidget {
 public:
  PressableInterface(QWidget* widget, QAccessible::Role role, AccessibleAs as)
      : QAccessibleWidget(widget, role), as_(as) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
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
  const QVariant as = object->property(kProperty);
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
      if (auto* box = qobject_cast<QComboBox*>(widget)) return new ComboBoxInterface(box);
      return nullptr;
  }
  return nullptr;
}

}  // namespace

void PresentAs(QWidget* control, AccessibleAs as) {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
  control->setProperty(kProperty, static_cast<int>(as));
}

}  // namespace toolkit
