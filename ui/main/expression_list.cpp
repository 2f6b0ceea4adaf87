// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/expression_list.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QResizeEvent>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "toolkit/clipboard.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/pictures.h"
#include "toolkit/popup_menu.h"
#include "toolkit/report_list.h"
#include "toolkit/twips.h"
#include "ui/main/answer_format.h"
#include "ui/main/layout.h"
#include "ui/main/quick_reference.h"
#include "ui/main/shortcuts.h"

namespace ui {

namespace {

constexpr char kUnknownError[] = "Unknown error occurred!";
// lvOutput at the panel's own height; it takes any height the panel gains.
constexpr int kListWidth = 4335;
constexpr int kListHeight = 1395;
constexpr int kListButtonsLeft = 4395;
constexpr int kExpressionColumnWidth = 2100;
constexpr char kSaveFilter[] = "Tallymarker Expression Text(*.txt)|*.txt";

struct ListButtonSpec {
  const char* picture;
  const char* toolTip;
  int top;
};

// By index; they stand in a column ordered clear, copy, save, insert.
constexpr ListButtonSpec kListButtons[4] = {
    {"list-insert", "Insert the selected expression to Input Area", 1080},
    {"list-clear", "Clear the Expression List", 0},
    {"list-copy", "Copy the selected item to clipboard", 360},
    {"list-save", "Save the Expression List to file...", 720},
};

QString DefaultSaveFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void ReportUnknownError(QWidget* parent) {
  toolkit::ShowNotice(parent, QString::fromLatin1(kUnknownError), QStringLiteral("Error"));
}

}  // namespace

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

ExpressionListPanel::ExpressionListPanel(QWidget* parent)
    : QWidget(parent),
      list_(new toolkit::ReportList(
          {QStringLiteral("ID"), QStringLiteral("Expression"), QStringLiteral("Result")},
          toolkit::ReportLayout{.numbered = true, .packed = {1, 2}}, this)) {
  toolkit::SetControlName(this, QStringLiteral("pBoxExpressionList"),
                          QStringLiteral("Expression list panel"));
  toolkit::SetControlName(list_, QStringLiteral("lvOutput"), QStringLiteral("Expression list"));
  list_->setToolTip(QStringLiteral("Double Click will copy the selected expression to Input Area"));
  toolkit::PlaceTwips(list_, 0, 0, kListWidth, kListHeight);
  list_->SetColumnWidths({toolkit::TwipsToPixels(450), toolkit::TwipsToPixels(kExpressionColumnWidth)});
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] {
    const int row = list_->SelectedRow();
    if (row < 0) return;
    const QString expression = list_->Text(row, 1);
    emit ReplaceRequested(expression,
                          InsertObjectText(expression, QString::fromLatin1(ExpressionListItemDescription)));
  });

  for (int i = 0; i < 4; ++i) {
    const ListButtonSpec& entry = kListButtons[i];
    auto* button = new QToolButton(this);
    toolkit::SetControlName(button, QStringLiteral("cmdlvOutput_%1").arg(i),
                            QString::fromLatin1(entry.toolTip));
    button->setToolTip(i == 3 ? WithShortcut(QString::fromLatin1(entry.toolTip), Command::SaveList)
                              : QString::fromLatin1(entry.toolTip));
    button->setIcon(toolkit::Picture(QString::fromLatin1(entry.picture)));
    toolkit::PlaceTwips(button, kListButtonsLeft, entry.top, 330, 330);
    button->setIconSize(button->size() - QSize(6, 6));
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  connect(buttons_[0], &QToolButton::clicked, this, [this] {
    const int row = list_->SelectedRow();
    if (row < 0) return;
    const QString token = QLatin1Char('(') + list_->Text(row, 1) + QLatin1Char(')');
    emit InsertRequested(token, InsertObjectText(token, QString::fromLatin1(ExpressionListItemDescription)));
  });
  connect(buttons_[1], &QToolButton::clicked, this, &ExpressionListPanel::ClearRequested);
  connect(buttons_[2], &QToolButton::clicked, this, &ExpressionListPanel::Copy);
  connect(buttons_[3], &QToolButton::clicked, this, &ExpressionListPanel::Save);
}

void ExpressionListPanel::ClickSave() {
  buttons_[3]->click();
}

void ExpressionListPanel::SetNumberFormat(const engine::NumberFormat& format) {
  if (!resultColumn_) {
    if (format.IsPlain()) return;
    resultColumn_ = new AnswerColumnDelegate(list_);
    list_->setItemDelegateForColumn(2, resultColumn_);
  }
  resultColumn_->SetNumberFormat(format);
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

void ExpressionListPanel::AddExpressionItem(const QString& expression, const QString& result) {
  ++expressionCounter_;
  const int row = list_->AddRow({QString::number(expressionCounter_), expression, result});
  // The newest row is the one copy and insert act on, until the user picks another.
  list_->SelectRow(row);
  list_->ScrollToRow(row);
}

bool ExpressionListPanel::ClearExpressionList(bool withoutQuestion) {
  if (!withoutQuestion && !toolkit::Ask(window(), QStringLiteral("Really clear the expression list?"),
                                        QStringLiteral("Information")))
    return false;
  expressionCounter_ = 0;
  list_->Clear();
  return true;
}

void ExpressionListPanel::Copy() {
  const int row = list_->SelectedRow();
  if (row < 0) return;
  toolkit::SetClipboardText(list_->Text(row, 1) + QLatin1Char('\t') + list_->Text(row, 2));
}

void ExpressionListPanel::Save() {
  // The folder of the last save while it is there, else the documents folder; never the folder
  // the program was started in.
  const QString folder =
      saveFolder_.isEmpty() || !QFileInfo(saveFolder_).isDir() ? DefaultSaveFolder() : saveFolder_;
  const QString name = toolkit::GetSaveFileName(window(), QString::fromLatin1(kSaveFilter),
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

std::vector<KeptRow> ExpressionListPanel::Rows(std::size_t limit) const {
  const int count = list_->RowCount();
  const int first = count - static_cast<int>(std::min<std::size_t>(limit, static_cast<std::size_t>(count)));
  std::vector<KeptRow> rows;
  rows.reserve(static_cast<std::size_t>(count - first));
  for (int row = first; row < count; ++row)
    rows.push_back({list_->Text(row, 0).toLongLong(), list_->Text(row, 1), list_->Text(row, 2)});
  return rows;
}

void ExpressionListPanel::RestoreRows(std::vector<std::int64_t>&& ids, toolkit::PackedTexts&& expressions,
                                      toolkit::PackedTexts&& results, std::int64_t expressionCounter) {
  // In the columns' order of the list's layout: the ids, then the packed expressions and results.
  toolkit::ReportRows rows;
  rows.numbers = std::move(ids);
  rows.packed.reserve(2);
  rows.packed.push_back(std::move(expressions));
  rows.packed.push_back(std::move(results));
  if (!list_->Adopt(std::move(rows))) list_->Clear();
  expressionCounter_ = expressionCounter;
  // As after the last evaluation: the newest row is current, so the list shows it when it is
  // first shown instead of scrolling back to the first row.
  const int newest = list_->RowCount() - 1;
  list_->SelectRow(newest);
  list_->ScrollToRow(newest);
}

ResultListMenu::ResultListMenu(QWidget* parent)
    : QObject(parent), menu_(new toolkit::PopupMenu(QStringLiteral("ResultList"), parent)) {
  menu_->Menu()->setObjectName(QStringLiteral("mnuResultList"));
  menu_->AddItem(QStringLiteral("Clear Result List"));
  menu_->AddItem(QString::fromLatin1(toolkit::SeparatorCaption));
  connect(menu_->Menu(), &QMenu::aboutToShow, this, &ResultListMenu::MakePendingEntries);
  connect(menu_, &toolkit::PopupMenu::Picked, this, [this](int index) {
    if (index == 0) {
      ClearResultMenu();
      emit Cleared();
    } else if (index >= 2) {
      emit AnswerPicked(QLatin1Char(' ') + menu_->Tag(index) + QLatin1Char(' '));
    }
    emit FocusReturned();
  });
}

void ResultListMenu::AddResultMenuItem(const QString& text) {
  MakePendingEntries();
  ++resultCount_;
  AddEntry(resultCount_, text);
}

toolkit::PopupMenu* ResultListMenu::Menu() {
  MakePendingEntries();
  return menu_;
}

void ResultListMenu::MakePendingEntries() {
  if (pending_.empty()) return;
  const std::vector<KeptAnswer> entries = std::exchange(pending_, {});
  for (const KeptAnswer& entry : entries) AddEntry(entry.number, entry.text);
}

void ResultListMenu::AddEntry(std::int64_t number, const QString& text) {
  menu_->AddItem(
      QLatin1Char('(') + QString::number(number) + QLatin1String(")\t") + ShownAnswer(text, format_), text);
  if (menu_->Count() - 2 > MaxEntries) menu_->RemoveItem(2);
}

std::vector<KeptAnswer> ResultListMenu::Entries() const {
  if (!pending_.empty()) return pending_;
  // The entries are numbered on without gaps; only the oldest drop out.
  const int count = menu_->Count() - 2;
  std::vector<KeptAnswer> entries;
  entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) entries.push_back({resultCount_ - count + 1 + i, menu_->Tag(i + 2)});
  return entries;
}

void ResultListMenu::RestoreEntries(const std::vector<KeptAnswer>& entries, std::int64_t resultCount) {
  menu_->RemoveItemsFrom(2);
  const std::size_t first = entries.size() - std::min<std::size_t>(entries.size(), MaxEntries);
  pending_.assign(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
  resultCount_ = resultCount;
}

void ResultListMenu::SetNumberFormat(const engine::NumberFormat& format) {
  if (format == format_) return;
  format_ = format;
  // Entries not made yet get their captions when they are.
  if (!pending_.empty()) return;
  const std::vector<KeptAnswer> entries = Entries();
  menu_->RemoveItemsFrom(2);
  for (const KeptAnswer& entry : entries) AddEntry(entry.number, entry.text);
}

void ResultListMenu::ClearResultMenu() {
  pending_.clear();
  menu_->RemoveItemsFrom(2);
  resultCount_ = 0;
}

}  // namespace ui
