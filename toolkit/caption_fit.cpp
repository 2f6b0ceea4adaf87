// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

// What the control had before its first fit, and what the last fit left, kept on the control.
constexpr char kOwnFont[] = "toolkitCaptionOwnFont";
constexpr char kOwnFontInherited[] = "toolkitCaptionOwnFontInherited";
constexpr char kOwnWrap[] = "toolkitCaptionOwnWrap";
constexpr char kFittedFont[] = "toolkitCaptionFittedFont";
constexpr char kFittedFor[] = "toolkitCaptionFittedFor";
// The object name of a window's CaptionWatch.
constexpr char kWatchName[] = "toolkitCaptionWatch";

constexpr int kLegiblePixels = 9;
// The letter spacing of the last step, in percent of the font's own.
constexpr int kTightSpacing = 95;

// A caption as it is drawn: "&&" shows "&", a single "&" underlines the next letter.
QString Shown(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

bool RichLabel(const QLabel* label) {
  return label->textFormat() == Qt::RichText ||
         (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

bool TextFits(const QRectF& box, const QFont& font, const QString& text, int flags, bool wrap) {
  const QFontMetricsF metrics(font);
  if (wrap) {
    // A word wider than the box stands out of it: boundingRect never cuts one.
    const QRectF needed = metrics.boundingRect(box, flags | Qt::TextWordWrap, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
  }
  const QSizeF needed = metrics.size(flags, text);
  if (needed.width() > box.width()) return false;
  // A line taller than a small button may still show all its ink; that takes drawing its glyphs.
  return needed.height() <= box.height() || metrics.tightBoundingRect(Shown(text)).height() <= box.height();
}

bool LabelFits(const QLabel* label, const QFont& font, bool wrap) {
  const int margin = label->margin();
  const QRectF box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  if (RichLabel(label)) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(label->text());
    if (wrap) document.setTextWidth(box.width());
    return document.idealWidth() <= box.width() && document.size().height() <= box.height();
  }
  const int flags = static_cast<int>(label->alignment()) | (label->buddy() ? Qt::TextShowMnemonic : 0);
  return TextFits(box, font, label->text(), flags, wrap);
}

QRectF ButtonBox(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  QStyle* style = button->style();
  if (qobject_cast<QCheckBox*>(button))
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
  if (qobject_cast<QRadioButton*>(button))
    return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  if (qobject_cast<QPushButton*>(button)) {
    option.features = QStyleOptionButton::None;
    QRectF box = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!button->icon().isNull()) box.setLeft(box.left() + button->iconSize().width() + 4);
    return box;
  }
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  return button->rect().adjusted(frame, frame, -frame, -frame);
}

bool ButtonFits(QAbstractButton* button, const QFont& font) {
  if (auto* tool = qobject_cast<QToolButton*>(button);
      tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
    return true;
  const bool wraps = button->property(kWrapsCaption).toBool();
  return TextFits(ButtonBox(button), font, button->text(), Qt::AlignCenter | Qt::TextShowMnemonic, wraps);
}

bool GroupTitleFits(QGroupBox* group, const QFont& font) {
  QStyleOptionGroupBox option;
  option.initFrom(group);
  option.fontMetrics = QFontMetrics(font);
  option.text = group->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title =
      group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
  if (!group->rect().contains(title)) return false;
  const QList<QWidget*> children = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return std::none_of(children.begin(), children.end(), [&title](QWidget* child) {
    return !child->isWindow() && !child->isHidden() && child->geometry().intersects(title);
  });
}

bool ChoicesFit(QComboBox* combo, const QFont& font) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  const QRect field =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  const QFontMetricsF metrics(font);
  for (int i = 0; i < combo->count(); ++i) {
    if (metrics.horizontalAdvance(combo->itemText(i)) > field.width()) return false;
  }
  return true;
}

// Whether the control shows a caption this service fits.
bool Captioned(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return !label->text().isEmpty();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return !button->text().isEmpty();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return !group->title().isEmpty();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->count() > 0;
  return false;
}

bool Fits(QWidget* control, const QFont& font, bool wrap) {
  if (auto* label = qobject_cast<QLabel*>(control)) return LabelFits(label, font, wrap);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return ButtonFits(button, font);
  if (auto* group = qobject_cast<QGroupBox*>(control)) return GroupTitleFits(group, font);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return ChoicesFit(combo, font);
  return true;
}

// A label takes more lines where its height holds two of them.
bool MayWrap(QWidget* control, const QFont& font) {
  auto* label = qobject_cast<QLabel*>(control);
  return label && label->contentsRect().height() >= 2 * QFontMetricsF(font).lineSpacing();
}

// What the control shows that a fit depends on; a fit is due again when it changes.
QString FitKey(QWidget* control) {
  QString caption;
  if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
  if (auto* group = qobject_cast<QGroupBox*>(control)) caption = group->title();
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) caption += combo->itemText(i) + QLatin1Char('\n');
  }
  return caption + QLatin1Char('\x1f') + QString::number(control->width()) + QLatin1Char('x') +
         QString::number(control->height()) + QLatin1Char('\x1f') + control->font().toString();
}

// A group box's font is its children's too: they keep theirs when its title shrinks.
void KeepChildFonts(QGroupBox* group) {
  for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->testAttribute(Qt::WA_SetFont)) continue;
    child->setFont(child->font());
    if (child->property(kOwnFontInherited).isValid()) child->setProperty(kOwnFontInherited, false);
  }
}

void SetCaptionFont(QWidget* control, const QFont& font, bool own) {
  if (own && control->property(kOwnFontInherited).toBool()) {
    if (control->testAttribute(Qt::WA_SetFont)) control->setFont(QFont());  // inherits again
    return;
  }
  if (control->font() == font) return;
  if (auto* group = qobject_cast<QGroupBox*>(control)) KeepChildFonts(group);
  control->setFont(font);
}

// Watches the controls of one window and fits a control again before it is painted when what it
// shows has changed since its last fit.
class CaptionWatch : public QObject {
 public:
  explicit CaptionWatch(QWidget* window) : QObject(window) { setObjectName(QLatin1String(kWatchName)); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* control = static_cast<QWidget*>(watched);
      if (control->property(kFittedFor).toString() != FitKey(control)) FitCaption(control);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int FloorPixels(int pixels) {
  if (pixels <= kLegiblePixels) return pixels;
  return std::max(kLegiblePixels, static_cast<int>(std::ceil(pixels * 0.8)));
}

bool FitCaption(QWidget* control) {
  if (!Captioned(control)) return true;
  auto* label = qobject_cast<QLabel*>(control);
  // A font set since the last fit (or before the first) is the control's own.
  const QVariant fitted = control->property(kFittedFont);
  if (!fitted.isValid() || fitted.value<QFont>() != control->font()) {
    control->setProperty(kOwnFont, control->font());
    control->setProperty(kOwnFontInherited, !control->testAttribute(Qt::WA_SetFont));
    if (label) control->setProperty(kOwnWrap, label->wordWrap());
  }
  const QFont own = control->property(kOwnFont).value<QFont>();
  const bool ownWrap = control->property(kOwnWrap).toBool();
  const int ownPixels = own.pixelSize() > 0 ? own.pixelSize() : QFontInfo(own).pixelSize();

  // Each size a pixel smaller, and last the floor with its letters a little closer: a caption a
  // hair too wide reads better so than cut or smaller still.
  std::vector<QFont> fonts;
  for (int pixels = ownPixels; pixels >= FloorPixels(ownPixels); --pixels) {
    fonts.push_back(own);
    if (pixels != ownPixels) fonts.back().setPixelSize(pixels);
  }
  fonts.push_back(fonts.back());
  fonts.back().setLetterSpacing(QFont::PercentageSpacing, kTightSpacing);

  QFont chosen = own;
  bool wrap = ownWrap;
  bool fits = false;
  for (auto font = fonts.begin(); font != fonts.end() && !fits; ++font) {
    chosen = *font;
    wrap = ownWrap;
    fits = Fits(control, chosen, wrap);
    if (!fits && !ownWrap && MayWrap(control, chosen)) {
      wrap = true;
      fits = Fits(control, chosen, wrap);
    }
  }
  SetCaptionFont(control, chosen, chosen == own);
  if (label && label->wordWrap() != wrap) label->setWordWrap(wrap);
  control->setProperty(kFittedFont, control->font());
  control->setProperty(kFittedFor, FitKey(control));
  return fits;
}

bool CaptionAdjusted(const QWidget* control) {
  const QVariant own = control->property(kOwnFont);
  if (!own.isValid()) return false;
  const auto* label = qobject_cast<const QLabel*>(control);
  return own.value<QFont>() != control->font() ||
         (label && label->wordWrap() != control->property(kOwnWrap).toBool());
}

void FitCaptions(QWidget* window) {
  QObject* watch = window->findChild<QObject*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly);
  if (!watch) watch = new CaptionWatch(window);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->window() != window) continue;
    // A layout sizes its controls to their captions itself.
    if (control->parentWidget() && control->parentWidget()->layout()) continue;
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control) &&
        !qobject_cast<QGroupBox*>(control) && !qobject_cast<QComboBox*>(control))
      continue;
    // Installing a filter again moves it to the front; it is still called once.
    control->installEventFilter(watch);
    FitCaption(control);
  }
}

}  // namespace toolkit
