// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "toolkit/text.h"

namespace toolkit {

// Wraps a QMenu and keeps a vector of items beside it, in the order of the menu's actions, so
// callers work by index. A click runs from QAction::triggered through IndexOf to Picked. A submenu
// is a further PopupMenu with its own items and its own Picked. Accessors that take an index use
// at(), which throws std::out_of_range for a bad one, while the two Remove methods ignore it.
PopupMenu::PopupMenu(const QString& title, QWidget* parent)
    : QObject(parent), menu_(new QMenu(EscapeMnemonic(title), parent)) {}

PopupMenu::~PopupMenu() {
  // The pointer is null, and the delete does nothing, when the parent's QMenu has already deleted
  // this one.
  delete menu_.data();
}

int PopupMenu::AddItem(const QString& caption, const QString& tag) {
  Item item{caption, tag};
  const int index = Count();
  if (caption == QLatin1String(SeparatorCaption)) {
    item.action = menu_->addSeparator();
  } else {
    item.action = menu_->addAction(EscapeMnemonic(caption));
    QAction* action = item.action;
    connect(action, &QAction::triggered, this, [this, action] {
      // Looked up at the click, since removing an earlier item shifts the index: 3 becomes 2.
      if (const int at = IndexOf(action); at >= 0) emit Picked(at);
    });
  }
  items_.push_back(item);
  return index;
}

int PopupMenu::IndexOf(const QAction* action) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].action == action) return static_cast<int>(i);
  }
  return -1;
}

void PopupMenu::RemoveItem(int index) {
  if (index < 0 || index >= Count()) return;
  Item item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  menu_->removeAction(item.action);
  // The submenu's QMenu owns its menu action, so deleting the menu deletes the action too; a plain
  // action outlives removeAction.
  if (item.submenu) {
    delete item.submenu->Menu();
    delete item.submenu;
  } else {
    delete item.action;
  }
}

PopupMenu* PopupMenu::AddSubmenu(const QString& caption) {
  auto* sub = new PopupMenu(caption, menu_);
  // The wrapper moves under this object, while its QMenu stays a child of menu_.
  sub->setParent(this);
  Item item{caption, caption};
  item.action = menu_->addMenu(sub->Menu());
  item.submenu = sub;
  items_.push_back(item);
  return sub;
}

void PopupMenu::RemoveItemsFrom(int index) {
  // Removal runs from the end, so no remaining item shifts.
  if (index < 0) return;
  while (Count() > index) RemoveItem(Count() - 1);
}

QString PopupMenu::Caption(int index) const {
  return items_.at(index).caption;
}

QString PopupMenu::Tag(int index) const {
  return items_.at(index).tag;
}

void PopupMenu::SetTag(int index, const QString& tag) {
  items_.at(index).tag = tag;
}

bool PopupMenu::IsSeparator(int index) const {
  return items_.at(index).action->isSeparator();
}

QAction* PopupMenu::Action(int index) const {
  return items_.at(index).action;
}

PopupMenu* PopupMenu::Submenu(int index) const {
  return items_.at(index).submenu;
}

void PopupMenu::SetCheckable(int index, bool checkable) {
  items_.at(index).action->setCheckable(checkable);
}

void PopupMenu::SetChecked(int index, bool checked) {
  QAction* action = items_.at(index).action;
  // setChecked sends toggled, not triggered, so Picked stays silent.
  action->setCheckable(true);
  action->setChecked(checked);
}

bool PopupMenu::IsChecked(int index) const {
  return items_.at(index).action->isChecked();
}

void PopupMenu::SetVisible(int index, bool visible) {
  items_.at(index).action->setVisible(visible);
}

void PopupMenu::PopupFor(QWidget* anchor) {
  QPoint at = QCursor::pos();
  if (anchor && !anchor->rect().contains(anchor->mapFromGlobal(at)))
    at = anchor->mapToGlobal(QPoint(0, anchor->height()));
  menu_->popup(at);
}

}  // namespace toolkit
