// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/expression_list.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QResizeEvent>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolButton>
#include <iterator>

#include "toolkit/clipboard.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/pictures.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"
#include "ui/main/answer_format.h"
#include "ui/main/comma_form.h"
#include "ui/main/engine_messages.h"
#include "ui/main/layout.h"
#include "ui/main/quick_reference.h"
#include "ui/main/shortcuts.h"

namespace ui {

namespace {

// lvOutput at the panel's own height; it takes any height the panel gains.
constexpr int kListWidth = 4335;
constexpr int kListHeight = 1395;
constexpr int kListButtonsLeft = 4395;
constexpr int kExpressionColumnWidth = 2100;
// What follows the save dialog's description: the pattern it shows, and the one it filters by.
constexpr char kSavePattern[] = "(*.txt)|*.txt";

// The array index, not `top`, decides what a button does: the constructor connects the clicks by
// index.
struct ListButtonSpec {
  const char* picture;
  const char* toolTip;
  int top;
};

// By index; they stand in a column ordered clear, copy, save, insert.
constexpr ListButtonSpec kListButtons[4] = {
    {"list-insert",
     QT_TRANSLATE_NOOP("ui::ExpressionListPanel", "Insert the selected expression to Input Area"), 1080},
    {"list-clear", QT_TRANSLATE_NOOP("ui::ExpressionListPanel", "Clear the Expression List"), 0},
    {"list-copy", QT_TRANSLATE_NOOP("ui::ExpressionListPanel", "Copy the selected item to clipboard"), 360},
    {"list-save", QT_TRANSLATE_NOOP("ui::ExpressionListPanel", "Save the Expression List to file..."), 720},
};

// Falls back to the home folder when the platform names no documents folder or the named one is
// not an existing directory.
QString DefaultSaveFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void ReportUnknownError(QWidget* parent) {
  toolkit::ShowNotice(parent, ExpressionListPanel::tr("Unknown error occurred!"), toolkit::ErrorTitle());
}

}  // namespace

// Column 0, the row number, is skipped. An empty list gives an empty array, which Save() writes as
// an empty file.
QByteArray ExpressionListText(const toolkit::ReportList& list) {
  QByteArray text;
  for (int row = 0; row < list.RowCount(); ++row) {
    text += list.Text(row, 1).toUtf8();
    text += '\t';
    text += list.Text(row, 2).toUtf8();
    text += "\r\n";
  }
  return text;
}

ExpressionListPanel::ExpressionListPanel(KeptLists& lists, QWidget* parent)
    : QWidget(parent), lists_(lists), list_(new toolkit::ReportList(lists.Rows(), this)) {
  toolkit::SetControlName(this, QStringLiteral("pBoxExpressionList"), tr("Expression list panel"));
  toolkit::SetControlName(list_, QStringLiteral("lvOutput"), tr("Expression list"));
  list_->setToolTip(tr("Double Click will copy the selected expression to Input Area"));
  toolkit::PlaceTwips(list_, 0, 0, kListWidth, kListHeight);
  // A failed line's row keeps the engine's English message; the list shows it translated.
  lists_.Rows()->SetShownText(KeptLists::Result, &ShownEngineMessage);
  list_->SetColumnWidths({toolkit::TwipsToPixels(450), toolkit::TwipsToPixels(kExpressionColumnWidth)});
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] {
    const int row = list_->SelectedRow();
    if (row < 0) return;
    const QString expression = list_->Text(row, 1);
    emit ReplaceRequested(expression,
                          InsertObjectText(ShownForm(expression, comma_), ExpressionListItemDescription()));
  });

  for (int i = 0; i < 4; ++i) {
    const ListButtonSpec& entry = kListButtons[i];
    auto* button = new QToolButton(this);
    const QString tip = tr(entry.toolTip);
    toolkit::SetControlName(button, QStringLiteral("cmdlvOutput_%1").arg(i), tip);
    button->setToolTip(i == 3 ? WithShortcut(tip, Command::SaveList) : tip);
    button->setIcon(toolkit::Picture(QString::fromLatin1(entry.picture)));
    toolkit::PlaceTwips(button, kListButtonsLeft, entry.top, 330, 330);
    button->setIconSize(button->size() - QSize(6, 6));
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  connect(buttons_[0], &QToolButton::clicked, this, [this] {
    const int row = list_->SelectedRow();
    if (row < 0) return;
    const QString token = QLatin1Char('(') + list_->Text(row, 1) + QLatin1Char(')');
    emit InsertRequested(token, InsertObjectText(ShownForm(token, comma_), ExpressionListItemDescription()));
  });
  connect(buttons_[1], &QToolButton::clicked, this, &ExpressionListPanel::ClearRequested);
  connect(buttons_[2], &QToolButton::clicked, this, &ExpressionListPanel::Copy);
  connect(buttons_[3], &QToolButton::clicked, this, &ExpressionListPanel::Save);
  connect(&lists_, &KeptLists::Evaluated, this, &ExpressionListPanel::ShowNewest);
  connect(&lists_, &KeptLists::Restored, this, &ExpressionListPanel::ShowNewest);
}

// Going through the button means that nothing happens while it is disabled.
void ExpressionListPanel::ClickSave() {
  buttons_[3]->click();
}

AnswerColumnDelegate* ExpressionListPanel::ResultColumn() {
  if (!resultColumn_) {
    resultColumn_ = new AnswerColumnDelegate(list_);
    list_->setItemDelegateForColumn(2, resultColumn_);
  }
  return resultColumn_;
}

void ExpressionListPanel::SetNumberFormat(const engine::NumberFormat& format) {
  if (!resultColumn_ && format.IsPlain()) return;
  ResultColumn()->SetNumberFormat(format);
  list_->viewport()->update();
}

void ExpressionListPanel::SetDecimalComma(bool on) {
  comma_ = on;
  if (!expressionColumn_) {
    if (!on) return;
    expressionColumn_ = new CommaFormDelegate(list_);
    list_->setItemDelegateForColumn(1, expressionColumn_);
  }
  expressionColumn_->SetDecimalComma(on);
  ResultColumn()->SetDecimalComma(on);
  list_->viewport()->update();
}

void ExpressionListPanel::SetListHeight(int panelTwips) {
  PlaceList(panelTwips - (ExpressionListHeight - kListHeight));
}

int ExpressionListPanel::WidthExtraPixels() const {
  return std::max(0, width() - toolkit::TwipsToPixels(PanelWidth));
}

void ExpressionListPanel::PlaceList(int listTwips) {
  listHeight_ = listTwips;
  const int extra = WidthExtraPixels();
  list_->setGeometry(toolkit::TwipsRect(0, 0, kListWidth, listTwips).adjusted(0, 0, extra, 0));
}

void ExpressionListPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int extra = WidthExtraPixels();
  PlaceList(listHeight_ > 0 ? listHeight_ : kListHeight);
  for (int i = 0; i < 4; ++i) {
    QToolButton* button = buttons_[static_cast<std::size_t>(i)];
    button->move(toolkit::TwipsToPixels(kListButtonsLeft) + extra, button->y());
  }
  // Half to the Expression column; the Result column, the last, stretches over the rest.
  list_->setColumnWidth(1, toolkit::TwipsToPixels(kExpressionColumnWidth) + extra / 2);
}

void ExpressionListPanel::ShowNewest() {
  // The newest row is the one copy and insert act on, until the user picks another; after a
  // restore, the list shows it when it is first shown instead of scrolling back to the first row.
  const int newest = list_->RowCount() - 1;
  list_->SelectRow(newest);
  list_->ScrollToRow(newest);
}

bool ExpressionListPanel::ClearExpressionList(bool withoutQuestion) {
  if (!withoutQuestion &&
      !toolkit::Ask(window(), tr("Really clear the expression list?"), toolkit::InformationTitle()))
    return false;
  lists_.Clear(ClearedList::Rows);
  return true;
}

void ExpressionListPanel::Copy() {
  const int row = list_->SelectedRow();
  if (row < 0) return;
  toolkit::SetClipboardText(ShownForm(list_->Text(row, 1), comma_) + QLatin1Char('\t') +
                            ShownResult(list_->Text(row, 2), comma_));
}

void ExpressionListPanel::Save() {
  // The folder of the last save while it is there, else the documents folder; never the folder
  // the program was started in.
  const QString folder =
      saveFolder_.isEmpty() || !QFileInfo(saveFolder_).isDir() ? DefaultSaveFolder() : saveFolder_;
  const QString name =
      toolkit::GetSaveFileName(window(), tr("Tallymarker Expression Text") + QLatin1String(kSavePattern),
                               folder + QLatin1Char('/'), QStringLiteral("txt"));
  if (name.isEmpty()) return;
  if (const QString chosen = QFileInfo(name).absolutePath(); chosen != saveFolder_) {
    saveFolder_ = chosen;
    emit SaveFolderChanged();
  }
  // Written beside the old file and renamed over it, so a failed save leaves the old bytes. A
  // short write is no error to QFile, and commit() does not check its own flush: both are checked
  // here before the old file is replaced.
  const QByteArray text = ExpressionListText(*list_);
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() ||
      !file.commit()) {
    file.cancelWriting();
    ReportUnknownError(window());
  }
}

ResultListMenu::ResultListMenu(KeptLists& lists, QWidget* parent)
    : QObject(parent), lists_(lists), menu_(new toolkit::PopupMenu(QStringLiteral("ResultList"), parent)) {
  menu_->Menu()->setObjectName(QStringLiteral("mnuResultList"));
  menu_->AddItem(tr("Clear Result List"));
  menu_->AddItem(QString::fromLatin1(toolkit::SeparatorCaption));
  connect(menu_->Menu(), &QMenu::aboutToShow, this, &ResultListMenu::MakeEntries);
  connect(menu_, &toolkit::PopupMenu::Picked, this, [this](int index) {
    if (index == 0)
      lists_.Clear(ClearedList::Answers);
    else if (index >= 2)
      emit AnswerPicked(QLatin1Char(' ') + menu_->Tag(index) + QLatin1Char(' '));
    emit FocusReturned();
  });
  connect(&lists_, &KeptLists::Evaluated, this, [this] { stale_ = true; });
  const auto replaced = [this] { stale_ = replaced_ = true; };
  connect(&lists_, &KeptLists::Restored, this, replaced);
  connect(&lists_, &KeptLists::Cleared, this, [replaced](ClearedList list) {
    if (list == ClearedList::Answers) replaced();
  });
}

toolkit::PopupMenu* ResultListMenu::Menu() {
  MakeEntries();
  return menu_;
}

void ResultListMenu::MakeEntries() {
  if (!stale_) return;
  stale_ = false;
  const std::deque<KeptAnswer>& answers = lists_.Answers();
  auto first = answers.begin();
  if (replaced_) {
    menu_->RemoveItemsFrom(2);
    replaced_ = false;
  } else {
    // After evaluations only the newest answers are new: they join the menu and as many of the
    // oldest entries leave it, so a menu opened after every evaluation costs one entry each time.
    first = answers.end();
    while (first != answers.begin() && std::prev(first)->number > newestShown_) --first;
  }
  for (auto answer = first; answer != answers.end(); ++answer)
    menu_->AddItem(QLatin1Char('(') + QString::number(answer->number) + QLatin1String(")\t") +
                       ShownEngineMessage(ShownForm(ShownAnswer(answer->text, format_), comma_)),
                   answer->text);
  newestShown_ = answers.empty() ? 0 : answers.back().number;
  while (menu_->Count() - 2 > static_cast<int>(answers.size())) menu_->RemoveItem(2);
}

void ResultListMenu::SetDecimalComma(bool on) {
  if (on == comma_) return;
  comma_ = on;
  stale_ = true;
  replaced_ = true;
}

void ResultListMenu::SetNumberFormat(const engine::NumberFormat& format) {
  if (format == format_) return;
  format_ = format;
  // Every caption again, when the menu is next about to show.
  stale_ = true;
  replaced_ = true;
}

}  // namespace ui
