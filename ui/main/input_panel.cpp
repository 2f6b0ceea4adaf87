// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/input_panel.h"

#include <qdrawutil.h>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"
#include "ui/main/catalogue.h"
#include "ui/main/comma_form.h"
#include "ui/main/keypad.h"
#include "ui/main/quick_reference.h"
#include "ui/main/wrap_button.h"

namespace ui {

namespace {

// Builds the panel of calculator keys from tables and turns clicks into signals. The constructor
// makes a button for each table entry and a button group for each table; the group's handler finds
// the clicked index in the same table and emits a function or a token request. Function keys wait
// in untipped_ until their tooltip is needed, when the event filter or FillToolTips supplies it.
// The panel inserts nothing itself: its owner acts on the signals and sets the quick reference
// text.
QFont KeyFontFor(KeyFont font) {
  switch (font) {
    case KeyFont::Digit:
      return toolkit::ClassicFont(toolkit::Face::Serif, 14.25, true);
    case KeyFont::DigitLetter:
      return toolkit::ClassicFont(toolkit::Face::SansSerif, 9.75, true);
    case KeyFont::Control:
      break;
  }
  return toolkit::DefaultControlFont();
}

// The " Consts " frame: an etched box with its caption, drawn here because the style draws group
// boxes from an image, and reading that image loads every image plugin at start-up.
class CaptionFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The frame starts at half the caption's height: for a height of 16 its top edge is at 8,
    // level with the middle of the caption.
    const int line = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, line, width(), height() - line), palette(), true, 1);
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    // Clears the stretch of the frame's edge behind the caption, so it must come after the frame
    // and before the text.
    painter.fillRect(caption, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

QWidget* Container(QWidget* parent, const QString& name, const QString& accessibleName, int left, int top,
                   int width, int height) {
  auto* box = new QWidget(parent);
  toolkit::SetControlName(box, name, accessibleName);
  toolkit::PlaceTwips(box, left, top, width, height);
  return box;
}

}  // namespace

InputPanel::InputPanel(QWidget* parent) : QWidget(parent) {
  toolkit::SetControlName(this, QStringLiteral("pBoxInputPanel"), tr("Input panel"));

  toolkit::SunkenPanel(this, QStringLiteral("PanelFun"), tr("Function keys frame"), 30, 45, 4680, 930);
  toolkit::SunkenPanel(this, QStringLiteral("PanelNum"), tr("Digit keys frame"), 30, 1065, 1080, 1440);
  toolkit::SunkenPanel(this, QStringLiteral("PanelOpt"), tr("Operator keys frame"), 1140, 1065, 2655, 1440);
  quickReferenceFrame_ =
      toolkit::SunkenPanel(this, QStringLiteral("PanelQR"), tr("Quick reference frame"), 30, 2565, 4680, 765);

  // Each key container lies 15 units inside its sunken frame: this frame runs from 30 to 4710
  // across, the container from 45 to 4695. Both are children of the panel, and the one created
  // later is on top, so the frames come first.
  QWidget* functions =
      Container(this, QStringLiteral("pBoxFunction"), tr("Function keys"), 45, 60, 4650, 900);
  QWidget* digits = Container(this, QStringLiteral("pBoxNum"), tr("Digit keys"), 45, 1080, 1050, 1410);
  QWidget* operators =
      Container(this, QStringLiteral("pBoxOperator"), tr("Operator keys"), 1155, 1080, 2625, 1410);
  const QString constsCaption = tr("Consts");
  // The spaces keep the frame's line off the caption's ends.
  auto* consts = new CaptionFrame(QLatin1Char(' ') + constsCaption + QLatin1Char(' '), this);
  toolkit::SetControlName(consts, QStringLiteral("FrameConst"), constsCaption);
  consts->setFont(toolkit::DefaultControlFont());
  toolkit::PlaceTwips(consts, 3840, 1060, 870, 1095);

  // Each control array is one table and one handler.
  const std::pair<const KeyArray*, QWidget*> arrays[] = {
      {&FunctionKeys(), functions}, {&DigitKeys(), digits},    {&OperatorKeys(), operators},
      {&BracketKeys(), operators},  {&ConstantKeys(), consts},
  };
  // The brackets share the operators' container but get a group of their own, so an index has to
  // be unique only within its table.
  for (const auto& [array, container] : arrays) {
    auto* group = new QButtonGroup(this);
    for (const KeySpec& key : array->keys) {
      auto* button = new QPushButton(QString::fromLatin1(key.caption), container);
      toolkit::SetControlName(button, KeyObjectName(*array, key.index), QString::fromLatin1(key.caption));
      button->setFont(KeyFontFor(FontOf(*array, key)));
      // A click must not take the focus from the input line, where the caret and selection say
      // what the key's text replaces.
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoDefault(false);
      if (key.insertion == Insertion::Function) {
        // A key is in untipped_ exactly as long as this filter is on it; GiveToolTip ends both
        // together.
        untipped_.push_back(button);
        button->installEventFilter(this);
      }
      toolkit::PlaceTwips(button, key.left, key.top, key.width, key.height);
      group->addButton(button, key.index);
      // Tables are compared by address, which relies on ConstantKeys() returning the same object
      // at each call.
      if (array == &ConstantKeys() && key.index == InfConstantIndex) inf_ = button;
    }
    // The handler outlives the local arrays, so it keeps a copy of the pointer; the table itself
    // must last as long as the panel.
    const KeyArray* keys = array;
    connect(group, &QButtonGroup::idClicked, this, [this, keys](int index) {
      for (const KeySpec& key : keys->keys) {
        // The index is the id given to addButton, not a position in the table, hence the search.
        if (key.index != index) continue;
        const QString text = InsertedText(key);
        if (key.insertion == Insertion::Function)
          emit FunctionRequested(
              text, InsertObjectText(QString::fromLatin1(key.caption), BuiltInFunctionsDescription()));
        else
          emit TokenRequested(text);
        return;
      }
    });
  }

  auto wrapButton = [&](const QString& name, const QString& caption, int top) {
    auto* button = new WrapButton(functions);
    toolkit::PresentAs(button, toolkit::AccessibleAs::MenuButton);
    button->setText(caption);
    toolkit::SetControlName(button, name, caption);
    button->setFont(toolkit::DefaultControlFont());
    // Reachable with Tab, yet a mouse click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    // Two buttons 450 high, at 0 and 450, fill the container's 900, and 3810 + 840 ends at its
    // right edge, 4650.
    toolkit::PlaceTwips(button, 3810, top, 840, 450);
    return button;
  };
  builtInFunctions_ = wrapButton(QStringLiteral("cmdBIFun"), tr("Built-In Functions"), 0);
  customFunctions_ = wrapButton(QStringLiteral("cmdCusFun"), tr("Custom Functions"), 450);
  connect(builtInFunctions_, &QPushButton::clicked, this, &InputPanel::BuiltInFunctionsClicked);
  connect(customFunctions_, &QPushButton::clicked, this, &InputPanel::CustomFunctionsClicked);

  constants_ = new QPushButton(consts);
  toolkit::PresentAs(constants_, toolkit::AccessibleAs::MenuButton);
  constants_->setText(tr("More>>"));
  toolkit::SetControlName(constants_, QStringLiteral("cmdConst"), constants_->text());
  constants_->setFont(toolkit::DefaultControlFont());
  constants_->setFocusPolicy(Qt::TabFocus);
  constants_->setAutoDefault(false);
  toolkit::PlaceTwips(constants_, 60, 795, 750, 255);
  connect(constants_, &QPushButton::clicked, this, &InputPanel::ConstantsClicked);

  lastAnswer_ = new QPushButton(this);
  toolkit::PresentAs(lastAnswer_, toolkit::AccessibleAs::MenuButton);
  lastAnswer_->setText(QStringLiteral("Ans"));
  toolkit::SetControlName(lastAnswer_, QStringLiteral("cmdLastAns"), QStringLiteral("Ans"));
  lastAnswer_->setToolTip(tr("Result List"));
  lastAnswer_->setFont(toolkit::DefaultControlFont());
  lastAnswer_->setFocusPolicy(Qt::TabFocus);
  lastAnswer_->setAutoDefault(false);
  toolkit::PlaceTwips(lastAnswer_, 3840, 2220, 555, 270);
  connect(lastAnswer_, &QPushButton::clicked, this, &InputPanel::LastAnswerClicked);

  // QT_TR_NOOP only marks the texts for translation and leaves them as they are; tr() below looks
  // them up. Index 0 is the hiding button, index 1 the showing one, here and in the handlers.
  const char* const toggleTips[] = {QT_TR_NOOP("Hide Quick Reference"), QT_TR_NOOP("Show Quick Reference")};
  quickReferenceToggles_ =
      toolkit::ShowHidePair(this, QStringLiteral("cmdLedBtn"), {toggleTips[0], "quickref-hide"},
                            {toggleTips[1], "quickref-show"}, 4440, 2220, 255, 270);
  // The pair takes its tips as they are written; they are given again in the user's language.
  for (std::size_t i = 0; i < quickReferenceToggles_.size(); ++i) {
    quickReferenceToggles_[i]->setToolTip(tr(toggleTips[i]));
    quickReferenceToggles_[i]->setAccessibleName(tr(toggleTips[i]));
  }
  // These handlers only report the request; the text and its frame change when ShowQuickReference
  // is called.
  connect(quickReferenceToggles_[0], &QToolButton::clicked, this,
          [this] { emit QuickReferenceToggled(Visibility::Hidden); });
  connect(quickReferenceToggles_[1], &QToolButton::clicked, this,
          [this] { emit QuickReferenceToggled(Visibility::Shown); });

  quickReference_ = new QPlainTextEdit(this);
  toolkit::SetControlName(quickReference_, QStringLiteral("txtQRef"), tr("Quick Reference"));
  quickReference_->setReadOnly(true);
  quickReference_->setFont(toolkit::DefaultControlFont());
  quickReference_->setPlainText(QuickReferenceStart());
  toolkit::PlaceTwips(quickReference_, 45, 2580, 4650, 735);
  // Puts the frame beneath its siblings, so that it cannot cover the text box lying within it.
  quickReferenceFrame_->lower();
}

void InputPanel::SetDecimalComma(bool on) {
  // The captions start from the engine's form and not from what the keys show now, so repeated
  // calls do not build on each other. Only the face changes: a click still takes its text from the
  // key table.
  const std::pair<QString, QString> keys[] = {{KeyObjectName(DigitKeys(), 10), QStringLiteral(".")},
                                              {KeyObjectName(OperatorKeys(), 0), QStringLiteral(",")}};
  for (const auto& [name, caption] : keys) {
    // The keys are found by the object names given in the constructor, so both must go on using
    // KeyObjectName; a name that is not found is skipped.
    if (auto* key = findChild<QPushButton*>(name)) {
      key->setText(ShownForm(caption, on));
      key->setAccessibleName(key->text());
    }
  }
}

void InputPanel::SetQuickReference(const QString& text) {
  quickReference_->setPlainText(text);
}

QString InputPanel::QuickReference() const {
  return quickReference_->toPlainText();
}

// The loop ends because GiveToolTip takes each key it is given out of untipped_. Going from the
// back means that no other entries have to move.
void InputPanel::FillToolTips() {
  while (!untipped_.empty()) GiveToolTip(untipped_.back());
}

void InputPanel::GiveToolTip(QPushButton* key) {
  const auto at = std::find(untipped_.begin(), untipped_.end(), key);
  // A key that already has its tip, or a null pointer from the cast in eventFilter, is not in the
  // list and is left alone.
  if (at == untipped_.end()) return;
  untipped_.erase(at);
  // One tip is enough, so later events of this key no longer pass through the panel.
  key->removeEventFilter(this);
  // The key shows its caption, which names the function.
  key->setToolTip(FunctionKeyToolTip(key->text()));
}

// The event is not consumed: after the tip is set, the key receives the same event and shows it at
// once, even the first time.
bool InputPanel::eventFilter(QObject* watched, QEvent* event) {
  // Given before the key itself handles the event, which shows the tip.
  if (event->type() == QEvent::ToolTip) GiveToolTip(qobject_cast<QPushButton*>(watched));
  return QWidget::eventFilter(watched, event);
}

void InputPanel::ShowQuickReference(bool shown) {
  // The frame is a sibling of the text box, not its parent, so each has to be shown or hidden by
  // itself.
  quickReference_->setVisible(shown);
  quickReferenceFrame_->setVisible(shown);
  // The button of the other state is the one to press next.
  toolkit::ShowHideState(quickReferenceToggles_, shown);
}

QPushButton* InputPanel::BuiltInFunctionsButton() const {
  return builtInFunctions_;
}
QPushButton* InputPanel::CustomFunctionsButton() const {
  return customFunctions_;
}
QPushButton* InputPanel::ConstantsButton() const {
  return constants_;
}
QPushButton* InputPanel::LastAnswerButton() const {
  return lastAnswer_;
}
QPushButton* InputPanel::InfButton() const {
  return inf_;
}

}  // namespace ui
