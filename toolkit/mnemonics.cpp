// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

constexpr QChar kAmpersand = QLatin1Char('&');
constexpr char kWindowProperty[] = "toolkitMnemonics";

// Where the '&' that marks a letter stands, or -1: the first one not part of a "&&" and not last.
qsizetype MarkIndex(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != kAmpersand) continue;
    if (text[i + 1] != kAmpersand) return i;
    ++i;
  }
  return -1;
}

bool IsKeyLetter(QChar c) {
  return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// A caption in letters none of which a key types as they stand ("コピー"), as opposed to one of
// digits and signs ("<<", "1"), which has no letter to give.
bool HasOnlyOtherLetters(const QString& caption) {
  bool letters = false;
  for (const QChar c : caption) {
    if (IsKeyLetter(c.toLower())) return false;
    letters = letters || c.isLetter();
  }
  return letters;
}

QString CaptionText(const QWidget* control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  const auto* label = qobject_cast<const QLabel*>(control);
  return label ? label->text() : QString();
}

// The control's caption as it stands, when the keyboard reaches the control and Alt+letter would
// act on it; none for the keypad, which typing reaches anyway.
QString CaptionOf(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  const QWidget* reached = label ? label->buddy() : control;
  return reached && (reached->focusPolicy() & Qt::TabFocus) ? CaptionText(control) : QString();
}

bool Fitted(const QWidget* control) {
  return control->width() == control->sizeHint().width();
}

// Whether `caption` shows whole in the control as it is placed: a layout makes its controls as
// large as their captions, and a control as wide as its caption grows with it (SetCaption).
bool HasRoomFor(const QWidget* control, const QString& caption) {
  if ((control->parentWidget() && control->parentWidget()->layout()) || Fitted(control)) return true;
  QRect box = control->contentsRect();
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  QStyleOptionButton option;
  option.initFrom(control);
  option.text = caption;
  if (qobject_cast<const QPushButton*>(control))
    box = control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
  else if (qobject_cast<const QCheckBox*>(control))
    box = control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control);
  else if (qobject_cast<const QRadioButton*>(control))
    box = control->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, control);
  else if (button) {
    const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    box = control->rect().adjusted(frame, frame, -frame, -frame);
  }
  const QFontMetrics metrics(control->font());
  const QString shown = PlainCaption(caption);
  if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap())
    return metrics.boundingRect(box, Qt::TextWordWrap, shown).height() <= box.height();
  return metrics.horizontalAdvance(shown) <= box.width();
}

// A control that was as wide as its caption stays so when "(&X)" makes the caption longer.
void SetCaption(QWidget* control, const QString& caption) {
  const bool fitted = Fitted(control);
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(caption);
  else
    static_cast<QLabel*>(control)->setText(caption);
  if (fitted) control->resize(control->sizeHint().width(), control->height());
}

// The letters a caption may take, the better first: a word's first letter, then any letter of it.
// A caption without a letter of the keys takes one the object name suggests ("cmdCopy": c), then
// any.
QList<QChar> Candidates(const QString& caption, const QString& objectName) {
  QList<QChar> letters;
  auto add = [&letters](QChar c) {
    if (IsKeyLetter(c) && !letters.contains(c)) letters << c;
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
      if (pass == 1 || i == 0 || !caption[i - 1].isLetterOrNumber()) add(caption[i].toLower());
    }
  }
  if (!HasOnlyOtherLetters(caption)) return letters;
  for (const QChar c : objectName) {
    if (c.isUpper()) add(c.toLower());
  }
  for (char c = 'a'; c <= 'z'; ++c) add(QLatin1Char(c));
  return letters;
}

// Gives each caption one of its candidates, no two the same and none of `taken`, to as many
// captions as can have one: a caption whose letters are all given takes one over when its holder
// can move to another of its own (an augmenting path), so a long caption is not left without.
class LetterSeating {
 public:
  LetterSeating(const QSet<QChar>& taken, std::vector<QList<QChar>> candidates)
      : taken_(taken), candidates_(std::move(candidates)), seat_(candidates_.size()) {
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      QSet<QChar> tried;
      Seat(i, tried);
    }
  }
  // The letter of caption i, or a null QChar.
  QChar Letter(std::size_t i) const { return seat_[i]; }

 private:
  bool Seat(std::size_t i, QSet<QChar>& tried) {
    for (const QChar c : candidates_[i]) {
      if (taken_.contains(c) || tried.contains(c)) continue;
      tried.insert(c);
      const auto holder = holders_.constFind(c);
      if (holder != holders_.cend() && !Seat(*holder, tried)) continue;
      holders_[c] = i;
      seat_[i] = c;
      return true;
    }
    return false;
  }

  const QSet<QChar>& taken_;
  std::vector<QList<QChar>> candidates_;
  std::vector<QChar> seat_;
  QHash<QChar, std::size_t> holders_;
};

void Activate(QWidget* control) {
  auto* label = qobject_cast<QLabel*>(control);
  QWidget* target = label ? label->buddy() : control;
  if (!target || !target->isEnabled()) return;
  target->setFocus(Qt::ShortcutFocusReason);
  // A caption that names a check box toggles it, as the box's own caption does.
  if (auto* button = qobject_cast<QAbstractButton*>(target)) button->click();
}

// Alt+letter for the marked controls of the window that has the keyboard, ahead of the toolkit's
// own binding of each mark, which acts in its window and also while a tool window (Qt::Tool) of
// that window is active: the main window's letters would act from the tool windows, and a letter
// that both have would act in neither.
class Dispatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut) return IsOwnBinding(watched, *static_cast<QShortcutEvent*>(event));
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    QWidget* control = Target(watched, *static_cast<QKeyEvent*>(event));
    if (!control) return false;
    // Accepted, the key skips every shortcut and comes as a key press.
    if (type == QEvent::ShortcutOverride)
      event->accept();
    else
      Activate(control);
    return true;
  }

 private:
  static bool Managed(const QWidget* window) { return window->property(kWindowProperty).toBool(); }

  // The control of the key's window whose letter the key is, shown and enabled.
  static QWidget* Target(QObject* watched, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
      return nullptr;
    QWidget* window = widget->window();
    if (!Managed(window)) return nullptr;
    const QChar letter = QLatin1Char(static_cast<char>('a' + (key.key() - Qt::Key_A)));
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (control->window() == window && Mnemonic(control) == letter && control->isVisible() &&
          control->isEnabled())
        return control;
    }
    return nullptr;
  }

  // The toolkit's binding of a mark given in a window of ours, which the key presses above replace.
  static bool IsOwnBinding(QObject* watched, const QShortcutEvent& event) {
    auto* control = qobject_cast<QWidget*>(watched);
    return control && Managed(control->window()) && !Mnemonic(control).isNull() &&
           event.key() == QKeySequence::mnemonic(CaptionText(control));
  }
};

}  // namespace

QString PlainCaption(const QString& text) {
  QString plain = text;
  if (const qsizetype mark = MarkIndex(plain); mark >= 0) plain.remove(mark, 1);
  return plain.replace(QLatin1String("&&"), QLatin1String("&"));
}

QChar MarkedLetter(const QString& text) {
  const qsizetype mark = MarkIndex(text);
  return mark < 0 ? QChar() : text[mark + 1].toLower();
}

QString MarkLetter(const QString& text, QChar letter) {
  if (MarkIndex(text) >= 0) return text;
  for (int pass = 0; pass < 2; ++pass) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == kAmpersand) {
        ++i;  // the second of "&&", a literal '&'
        continue;
      }
      const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
      if (text[i].toLower() == letter && (pass == 1 || wordStart)) return QString(text).insert(i, kAmpersand);
    }
  }
  qsizetype end = text.size();
  static const QString trailing = QStringLiteral(".:\u2026\uFF1A");
  while (end > 0 && trailing.contains(text[end - 1])) --end;
  return QString(text).insert(end, QLatin1String("(&") + letter.toUpper() + QLatin1Char(')'));
}

void GiveMnemonics(QWidget* window) {
  if (!qApp->findChild<QObject*>(QLatin1String(kWindowProperty), Qt::FindDirectChildrenOnly)) {
    auto* dispatcher = new Dispatcher(qApp);
    dispatcher->setObjectName(QLatin1String(kWindowProperty));
    qApp->installEventFilter(dispatcher);
  }
  window->setProperty(kWindowProperty, true);
  QSet<QChar> taken;
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  // Short captions choose first: they have the fewest letters to choose from.
  std::vector<std::pair<QWidget*, QString>> waiting;
  for (QWidget* control : controls) {
    // Another window's controls (a tool window made a child of this one) get letters of their own.
    if (control->window() != window) continue;
    const QString caption = CaptionOf(control);
    if (caption.isEmpty()) continue;
    if (const QChar letter = MarkedLetter(caption); !letter.isNull())
      taken.insert(letter);
    else
      waiting.emplace_back(control, caption);
  }
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
  std::vector<QList<QChar>> candidates;
  candidates.reserve(waiting.size());
  for (const auto& [control, caption] : waiting) {
    const QString plain = PlainCaption(caption);
    // A caption that would show its "(&X)" cut off goes without; "W" is the widest letter.
    const bool room =
        !HasOnlyOtherLetters(plain) || HasRoomFor(control, MarkLetter(caption, QLatin1Char('w')));
    candidates.push_back(room ? Candidates(plain, control->objectName()) : QList<QChar>());
  }
  const LetterSeating seating(taken, std::move(candidates));
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    if (const QChar letter = seating.Letter(i); !letter.isNull())
      SetCaption(waiting[i].first, MarkLetter(waiting[i].second, letter));
  }
}

QChar Mnemonic(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  // A caption without a field shows its '&' as it stands.
  if (label && !label->buddy()) return {};
  return MarkedLetter(CaptionText(control));
}

}  // namespace toolkit
