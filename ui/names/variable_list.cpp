// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/names/variable_list.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/calculator.h"
#include "engine/decimal_comma.h"
#include "toolkit/accessibility.h"
#include "toolkit/caption_fit.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/mnemonics.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"

namespace names {

namespace {

// Shows the engine's variables in a two-column tool window and turns what the user does there into
// signals. The constructor copies the engine's variables into the list, and SetVariables replaces
// those rows later. Buttons, Enter, Escape and double clicks all end in ButtonClicked, so each
// action has one path whatever started it. Clearing empties the list and the engine together,
// which keeps the two in step.
struct ButtonSpec {
  const char* caption;
  const char* toolTip;
  int left;
};

// The order matters: the index in this table is the button's id and the case in ButtonClicked.
// Each left edge is in twips; Close starts at 2040 and is 615 wide, so it ends at 2655, the client
// width.
constexpr ButtonSpec kButtons[] = {
    {QT_TRANSLATE_NOOP("names::VariableListWindow", "Insert"),
     QT_TRANSLATE_NOOP("names::VariableListWindow", "Insert the variable to the expression"), 0},
    {QT_TRANSLATE_NOOP("names::VariableListWindow", "Clear"),
     QT_TRANSLATE_NOOP("names::VariableListWindow", "Clear the Variable List"), 720},
    {QT_TRANSLATE_NOOP("names::VariableListWindow", "Close"),
     QT_TRANSLATE_NOOP("names::VariableListWindow", "Close the Variable List"), 2040},
};

// The list at its least is 3315 high, the buttons 45 below it and 315 high, and 45 from the bottom.
constexpr int kListHeight = 3315;
constexpr int kGap = 45;
constexpr int kButtonHeight = 315;
// 3720 - 3315 - 45 - 315 leaves 45.
constexpr int kBottomMargin = VariableListWindow::MinimumClientHeight - kListHeight - kGap - kButtonHeight;

// Given to the list's model as a display conversion, so the stored value keeps the engine's form.
QString CommaFormValue(const QString& kept) {
  return QString::fromStdString(engine::CommaForm(kept.toStdString()));
}

}  // namespace

// The list and the button box are children of this window, so Qt deletes them with it.
VariableListWindow::VariableListWindow(engine::Calculator& engine, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      engine_(engine),
      list_(new toolkit::ReportList({tr("Name"), tr("Value")}, this)),
      buttons_(new QWidget(this)) {
  toolkit::PresentAs(this, toolkit::AccessibleAs::Frame);
  setWindowTitle(tr("Variable List"));
  toolkit::SetControlName(this, QStringLiteral("frmVar"), windowTitle());
  setFont(toolkit::DefaultControlFont());

  toolkit::SetControlName(list_, QStringLiteral("lvVar"), tr("Variables"));
  list_->setToolTip(tr("Double Click will insert the selected variable to Input Area"));
  list_->SetColumnWidths({toolkit::TwipsToPixels(1200)});
  // Both objects need the filter: double clicks and tool tips arrive at the viewport, key presses
  // at the list itself.
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);

  toolkit::SetControlName(buttons_, QStringLiteral("pBox"), tr("Variable buttons"));
  buttons_->setFixedSize(toolkit::TwipsToPixels(ClientWidth), toolkit::TwipsToPixels(kButtonHeight));
  auto* group = new QButtonGroup(this);
  // The bound is the number of entries in kButtons; another entry needs it raised and a case of
  // its own in ButtonClicked.
  for (int i = 0; i < 3; ++i) {
    const ButtonSpec& entry = kButtons[i];
    QPushButton* button =
        toolkit::CaptionButton(buttons_, QStringLiteral("cmdBtn_%1").arg(i), tr(entry.caption),
                               tr(entry.toolTip), entry.left, 0, 615, kButtonHeight);
    group->addButton(button, i);
  }
  connect(group, &QButtonGroup::idClicked, this, &VariableListWindow::ButtonClicked);

  // The list takes every extra pixel of height; the buttons stay just below it.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, toolkit::TwipsToPixels(kBottomMargin));
  layout->setSpacing(toolkit::TwipsToPixels(kGap));
  layout->addWidget(list_, 1);
  layout->addWidget(buttons_, 0);

  setFixedWidth(toolkit::TwipsToPixels(ClientWidth));
  setMinimumHeight(toolkit::TwipsToPixels(MinimumClientHeight));
  resize(width(), minimumHeight());

  // Made after the first evaluations or a kept session's variables, it shows what they left.
  toolkit::NameValueRows rows;
  for (auto& [name, value] : engine_.Variables())
    rows.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
  if (!rows.empty()) SetVariables(rows);
  toolkit::FitCaptions(this);
  toolkit::GiveMnemonics(this);
}

// Changes only the rows; the engine's variables stay as they are and no signal is sent.
void VariableListWindow::SetVariables(const toolkit::NameValueRows& rows) {
  list_->Clear();
  for (const auto& [name, value] : rows) list_->AddRow({name, value});
}

void VariableListWindow::SetDecimalComma(bool on) {
  // Column 1 is Value. A null function takes the conversion off again.
  list_->Model()->SetShownText(1, on ? &CommaFormValue : nullptr);
}

// With no rows the call ends before the question, and Cleared is not sent.
void VariableListWindow::ClearVarList(bool withoutQuestion) {
  if (list_->RowCount() == 0) return;
  // The question is put only when withoutQuestion is false; a refusal leaves both the list and the
  // engine untouched.
  if (!withoutQuestion &&
      !toolkit::Ask(this, tr("Really clear the variable list?"), toolkit::InformationTitle()))
    return;
  list_->Clear();
  engine_.ClearVariables();
  emit Cleared();
}

void VariableListWindow::ButtonClicked(int index) {
  switch (index) {
    case 0:
      // Without rows there is no name to insert. A selected variable named rate is sent as
      // "(rate)".
      if (list_->RowCount() > 0)
        emit InsertTokenRequested(QLatin1Char('(') + list_->Text(list_->SelectedRow()) + QLatin1Char(')'));
      break;
    case 1:
      ClearVarList(false);
      break;
    case 2:
      // Hiding raises no close event, so closeEvent does not send Closed a second time.
      emit Closed();
      hide();
      break;
    default:
      break;
  }
}

void VariableListWindow::closeEvent(QCloseEvent* event) {
  // The window manager's close is the Close button; the window only hides and is never destroyed.
  QWidget::closeEvent(event);
  emit Closed();
}

bool VariableListWindow::event(QEvent* event) {
  // Escape closes this window, never reaching the main window's own Escape.
  return toolkit::KeepEscape(event) || QWidget::event(event);
}

void VariableListWindow::keyPressEvent(QKeyEvent* event) {
  // Escape counts only without modifiers; other keys go to the base class, which leaves them for
  // the parent.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    ButtonClicked(2);
  else
    QWidget::keyPressEvent(event);
}

bool VariableListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the main key and Enter the one on the keypad. Returning true keeps the key from
    // the list's own handling.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ButtonClicked(0);
      return true;
    }
  }
  if (watched == list_->viewport()) {
    // The double click is not swallowed, so the view still handles it after the insert request.
    if (event->type() == QEvent::MouseButtonDblClick) ButtonClicked(0);
    // The list's own tip, over the rows too, where the view would show the row's text instead.
    if (event->type() == QEvent::ToolTip) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), list_->toolTip(), list_->viewport());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace names
