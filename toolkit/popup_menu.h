// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up menus whose items are made at run time; a "-" caption makes a separator.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QAction;
class QWidget;

namespace toolkit {

inline constexpr char SeparatorCaption[] = "-";

class PopupMenu : public QObject {
  Q_OBJECT

 public:
  PopupMenu(const QString& title, QWidget* parent);
  ~PopupMenu() override;

  QMenu* Menu() const { return menu_.data(); }

  // Appends an item and returns its index. The caption is shown as it stands ("&" stays "&"); a
  // tab puts the rest of the caption into the menu's right-hand column.
  int AddItem(const QString& caption, const QString& tag = {});
  // Appends an item that opens a menu of its own; its items report through the returned menu.
  PopupMenu* AddSubmenu(const QString& caption);
  // Removes one item; the later items move up one place.
  void RemoveItem(int index);
  // Removes the items from `index` on.
  void RemoveItemsFrom(int index);

  int Count() const { return static_cast<int>(items_.size()); }
  QString Caption(int index) const;
  QString Tag(int index) const;
  void SetTag(int index, const QString& tag);
  bool IsSeparator(int index) const;
  QAction* Action(int index) const;
  PopupMenu* Submenu(int index) const;
  void SetCheckable(int index, bool checkable);
  void SetChecked(int index, bool checked);
  bool IsChecked(int index) const;
  void SetVisible(int index, bool visible);

  // Opens the menu without blocking: at the pointer after a click on `anchor`, under it when the
  // pointer is elsewhere (the button was pressed from the keyboard).
  void PopupFor(QWidget* anchor);

 signals:
  void Picked(int index);

 private:
  struct Item {
    QString caption;
    QString tag;
    QAction* action = nullptr;
    PopupMenu* submenu = nullptr;
  };

  int IndexOf(const QAction* action) const;

  // A submenu's QMenu belongs to its parent's QMenu, which may be gone first.
  QPointer<QMenu> menu_;
  std::vector<Item> items_;
};

}  // namespace toolkit
