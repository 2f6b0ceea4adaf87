// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "toolkit/mnemonics.h"
#include "ui/main/wrap_button.h"

namespace gui_testing {

// Measures how each control of a window would draw its caption and reports, as readable lines,
// what does not fit. CaptionProblems takes the controls from WindowControls, passes each visible
// one to CaptionProblem, which compares the text from Caption with the space from CaptionRoom, and
// puts ControlPath before each complaint. OverlapProblems and UnreadableNames work from
// NamedWidgets instead and look at geometry and accessible names. Nothing here changes a widget or
// keeps state between calls, so the result holds for the layout, font and visibility at the moment
// of the call.
QString Caption(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return toolkit::PlainCaption(b->text());
  // A caption without a field shows its '&' as it stands.
  if (auto* l = qobject_cast<QLabel*>(w)) return l->buddy() ? toolkit::PlainCaption(l->text()) : l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return {};
}

// A group box counts although it holds other widgets, because its title is a caption that
// CaptionProblem checks.
bool IsControl(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
         qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTableView*>(w) ||
         qobject_cast<QGroupBox*>(w);
}

// Widgets of ours: named, and not one of the toolkit's own inner parts.
QList<QWidget*> NamedWidgets(QWidget* root) {
  // The search goes through every level below root, so a named widget inside an unnamed one is
  // found too. The root itself is not in the result.
  QList<QWidget*> named;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (w->isWindow()) continue;  // pop-up menus
    named << w;
  }
  return named;
}

// The result is in the widget's own coordinates. A type with no rule here, a label for one, gets
// its contents rectangle.
QRect CaptionRoom(QWidget* w) {
  if (auto* wrap = qobject_cast<ui::WrapButton*>(w)) return wrap->CaptionRect();
  if (auto* push = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(push);
    // The room is worked out for a plain button: flat, default and menu features are left out of
    // the option.
    option.features = QStyleOptionButton::None;
    return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
  }
  if (qobject_cast<QToolButton*>(w)) {
    // The frame is taken off on both sides, so a 40x20 button with a frame of 2 leaves 36x16.
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return w->rect().adjusted(frame, frame, -frame, -frame);
  }
  // A check box's caption has what its box leaves.
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(w);
    return w->style()->subElementRect(
        qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
        w);
  }
  return w->contentsRect();
}

namespace {

// A caption as drawn: a button's "&" (and a label's with a buddy) underlines the next letter.
QString ShownCaption(QWidget* w) {
  QString caption = Caption(w);
  auto* label = qobject_cast<QLabel*>(w);
  if (!qobject_cast<QAbstractButton*>(w) && !(label && label->buddy())) return caption;
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // The mark is dropped and the character after it is taken unread, so "&&" in the text gives
    // one "&". A "&" at the very end has no letter to mark and stays.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

}  // namespace

// Why a caption does not fit, or an empty text when it does.
QString CaptionProblem(QWidget* w) {
  // Measured with the widget's own font, so a scaled or inherited font is taken into account.
  const QFontMetricsF fm(w->font());
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The edit field is asked for as in a list that cannot be typed into, whatever the combo box
    // itself is.
    option.editable = false;
    const QRectF field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // Any item may become the current one, so all are measured and the first that is too wide is
    // reported. A combo box without items passes.
    for (int i = 0; i < combo->count(); ++i) {
      if (fm.horizontalAdvance(combo->itemText(i)) > field.width())
        return QStringLiteral("item %1 is wider than %2").arg(combo->itemText(i)).arg(field.width());
    }
    return {};
  }
  if (auto* group = qobject_cast<QGroupBox*>(w)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The style decides where the title goes, so its rectangle is tested rather than a text width.
    const QRect label =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (!group->rect().contains(label)) return QStringLiteral("the title leaves the frame");
    // Direct children only: their geometry is in the group box's coordinates, the same as the
    // title's rectangle. Deeper widgets would need mapping first.
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible() && child->geometry().intersects(label))
        return QStringLiteral("the title runs under %1").arg(child->objectName());
    }
    return {};
  }
  const QString caption = ShownCaption(w);
  // Text in an edit field can scroll, so its length is no problem. A table has no caption here and
  // leaves at this line too.
  if (caption.isEmpty() || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return {};
  const QRectF box = CaptionRoom(w);
  auto* label = qobject_cast<QLabel*>(w);
  if (qobject_cast<ui::WrapButton*>(w) || (label && label->wordWrap())) {
    // The text is wrapped at the width of the box, so a long caption shows up as too much height.
    // The width is still compared, because a single word wider than the box cannot be broken and
    // sticks out sideways.
    const QRectF needed = fm.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, caption);
    if (needed.height() > box.height() || needed.width() > box.width())
      return QStringLiteral("%1 needs %2x%3 in %4x%5")
          .arg(caption)
          .arg(needed.width())
          .arg(needed.height())
          .arg(box.width())
          .arg(box.height());
    return {};
  }
  // With no flags set, size() breaks lines at newlines, so the width is that of the widest line.
  const QSizeF size = fm.size(0, caption);
  const double width = size.width();
  // Accents may stand out of the line a little; the caption clips only when neither its line
  // nor its ink fits.
  const double height = std::min(size.height(), fm.tightBoundingRect(caption).height());
  if (width > box.width() || height > box.height())
    return QStringLiteral("%1 needs %2x%3 in %4x%5")
        .arg(caption)
        .arg(width)
        .arg(height)
        .arg(box.width())
        .arg(box.height());
  return {};
}

QList<QWidget*> WindowControls(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // A dialog or menu can be a child of the window and yet a window of its own; its controls
    // belong to that one and are left out.
    if (w->window() != window || !IsControl(w)) continue;
    bool inner = false;
    // The climb starts at the control itself and goes through its ancestors, so an unnamed part
    // deep inside a "qt_" widget is dropped as well. It surely meets the window, because the test
    // above let through only widgets whose window() is this one.
    for (QWidget* up = w; up != window && !inner; up = up->parentWidget())
      inner = up->objectName().startsWith(QLatin1String("qt_"));
    if (!inner) controls << w;
  }
  return controls;
}

// Climbs from the control, putting class names in front until a named widget ends the path. An
// unnamed label in an unnamed frame in "pBox" gives pBox/QFrame/QLabel and then its caption in
// quotes. It expects a control below its window, so that the path has a last element to add the
// caption to.
QString ControlPath(QWidget* w) {
  QStringList path;
  for (QWidget* up = w; up && !up->isWindow(); up = up->parentWidget()) {
    if (!up->objectName().isEmpty()) {
      path.prepend(up->objectName());
      break;  // object names are unique in a window
    }
    path.prepend(QString::fromLatin1(up->metaObject()->className()));
  }
  if (w->objectName().isEmpty()) path.last() += QLatin1String(" \"") + Caption(w) + QLatin1Char('"');
  return path.join(QLatin1Char('/'));
}

QStringList CaptionProblems(QWidget* window) {
  QStringList problems;
  for (QWidget* w : WindowControls(window)) {
    // isVisibleTo asks whether the control would show if the window did, so parts hidden in the
    // present state are passed over even before the window is on screen.
    if (!w->isVisibleTo(window)) continue;
    const QString problem = CaptionProblem(w);
    if (!problem.isEmpty()) problems << ControlPath(w) + QLatin1String(": ") + problem;
  }
  return problems;
}

// OverlapProblems matches these by object name, so a frame renamed in the window must be renamed
// here too.
const QStringList& MainWindowBackgrounds() {
  static const QStringList backgrounds = {QStringLiteral("PanelFun"), QStringLiteral("PanelNum"),
                                          QStringLiteral("PanelOpt"), QStringLiteral("PanelQR"),
                                          QStringLiteral("ControlPanel")};
  return backgrounds;
}

QStringList OverlapProblems(QWidget* window, const QStringList& backgrounds) {
  QStringList problems;
  // Siblings are compared container by container, starting with the window itself. Children of an
  // unnamed widget are not compared, since that widget is in no list of containers.
  QList<QWidget*> containers = {window};
  containers << NamedWidgets(window);
  for (QWidget* parent : containers) {
    QList<QWidget*> children;
    for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (c->isWindow() || c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
        continue;
      // Hidden widgets may share a place with the ones shown in another state. A background is
      // left out of both tests, the overlap and the leaving of its parent.
      if (!c->isVisibleTo(window) || backgrounds.contains(c->objectName())) continue;
      children << c;
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
      const QString name = parent->objectName() + QLatin1Char('/') + children[i]->objectName();
      if (!parent->rect().contains(children[i]->geometry()))
        problems << name + QLatin1String(" leaves its parent");
      // Starting after i reports each pair once. Neighbours that merely touch are fine: a widget
      // 10 wide at x=0 covers 0 to 9 and does not meet one at x=10.
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        if (children[i]->geometry().intersects(children[j]->geometry()))
          problems << name + QLatin1String(" overlaps ") + children[j]->objectName();
      }
    }
  }
  return problems;
}

// Works in two passes: first it gathers the texts of all named widgets, then it judges the names
// against them. The texts must be complete before the first name is judged, because a field's name
// often comes from a label that stands elsewhere in the list.
QStringList UnreadableNames(QWidget* window) {
  static const QRegularExpression identifier(QStringLiteral("_|[a-z][A-Z]"));
  // What the window shows is what a person calls it, object name or not ("UserName:").
  QStringList shown;
  for (QWidget* w : NamedWidgets(window)) {
    QString caption = Caption(w).trimmed();
    if (!caption.isEmpty()) shown << caption;
    // A label's colon is not part of the name, so "UserName:" also lets a field be called
    // "UserName".
    if (caption.endsWith(QLatin1Char(':'))) shown << caption.chopped(1);
    if (!w->toolTip().isEmpty()) shown << w->toolTip();
  }
  QStringList problems;
  QList<QWidget*> named = NamedWidgets(window);
  // NamedWidgets returns only what lies below the window, so the window is added by hand.
  named.prepend(window);
  for (QWidget* w : named) {
    // A window is named by its title.
    const QString name =
        w->accessibleName().isEmpty() && w->isWindow() ? w->windowTitle() : w->accessibleName();
    // A missing name is a problem as well. "pBoxForm" matches at "pB" and "x_1" at the underscore,
    // while "Function name" matches nowhere.
    if (name.isEmpty() || (identifier.match(name).hasMatch() && !shown.contains(name)))
      problems << w->objectName() + QLatin1String(": \"") + name + QLatin1Char('"');
  }
  return problems;
}

}  // namespace gui_testing
