// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

constexpr char kProperty[] = "toolkitMnemonic";

// The control's caption and what Alt+letter reaches; none for a control without a caption or
// one the keyboard never reaches (the keypad, which typing reaches anyway).
QString CaptionOf(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    return button->focusPolicy() & Qt::TabFocus ? button->text() : QString();
  if (auto* label = qobject_cast<QLabel*>(control))
    return label->buddy() && (label->buddy()->focusPolicy() & Qt::TabFocus) ? label->text() : QString();
  return {};
}

// The first free letter: a word's first letter first, then any letter of the caption.
QChar FreeLetter(const QString& caption, const QSet<QChar>& taken) {
  for (int pass = 0; pass < 2; ++pass) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
      const QChar c = caption[i].toLower();
      const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
      if (c < QLatin1Char('a') || c > QLatin1Char('z') || taken.contains(c)) continue;
      if (pass == 1 || wordStart) return c;
    }
  }
  return {};
}

void Activate(QWidget* control) {
  if (!control->isVisible() || !control->isEnabled()) return;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (QWidget* buddy = label->buddy(); buddy && buddy->isEnabled())
      buddy->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  control->setFocus(Qt::ShortcutFocusReason);
  static_cast<QAbstractButton*>(control)->click();
}

}  // namespace

void GiveMnemonics(QWidget* window) {
  QSet<QChar> taken;
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (const QWidget* control : controls) {
    if (const QChar letter = Mnemonic(control); !letter.isNull()) taken.insert(letter);
  }
  // Short captions choose first: they have the fewest letters to choose from.
  std::vector<std::pair<QWidget*, QString>> waiting;
  for (QWidget* control : controls) {
    // Another window's controls (a tool window made a child of this one) get letters of their own.
    if (control->window() != window || !Mnemonic(control).isNull()) continue;
    if (QString caption = CaptionOf(control); !caption.isEmpty())
      waiting.emplace_back(control, std::move(caption));
  }
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
  for (const auto& [widget, caption] : waiting) {
    QWidget* control = widget;  // the lambda below captures this: clang 14 cannot capture a binding
    const QChar letter = FreeLetter(caption, taken);
    if (letter.isNull()) continue;
    taken.insert(letter);
    control->setProperty(kProperty, QString(letter));
    // Only while the focus is in this window: a tool window is a child of the main window, whose
    // window-wide keys would otherwise reach into it.
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key(Qt::Key_A + (letter.unicode() - 'a'))), window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, control, [control] { Activate(control); });
  }
}

QChar Mnemonic(const QWidget* control) {
  const QString letter = control->property(kProperty).toString();
  return letter.isEmpty() ? QChar() : letter.front();
}

}  // namespace toolkit
