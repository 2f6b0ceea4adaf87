// SPDX-License-Identifier: GPL-3.0-or-later
// The expression list panel (lvOutput and its four buttons) and the "Ans" result list menu.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/number_format.h"
#include "ui/main/kept_lists.h"

class QToolButton;

namespace toolkit {
class PackedTexts;
class PopupMenu;
class ReportList;
}  // namespace toolkit

namespace ui {

// The bytes of a saved list: expression TAB result CR LF per row, no header, no row numbers.
QByteArray ExpressionListText(const toolkit::ReportList& list);

class AnswerColumnDelegate;

class ExpressionListPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ExpressionListPanel(QWidget* parent = nullptr);

  // AddExpressionItem: a numbered row at the end, selected, current and scrolled into view.
  void AddExpressionItem(const QString& expression, const QString& result);
  // Empties the list and restarts the numbering; asks first unless `withoutQuestion`. Returns
  // whether the list was cleared.
  bool ClearExpressionList(bool withoutQuestion);
  std::int64_t ExpressionCounter() const { return expressionCounter_; }
  // What a click on the save button does.
  void ClickSave();
  // The folder the save dialog opens in next; empty for the documents folder.
  QString SaveFolder() const { return saveFolder_; }
  void SetSaveFolder(const QString& folder) { saveFolder_ = folder; }
  // The panel's height in twips: lvOutput grows and shrinks with it.
  void SetListHeight(int panelTwips);
  toolkit::ReportList* List() const { return list_; }
  // How the Result column shows decimal answers; the rows keep them whole.
  void SetNumberFormat(const engine::NumberFormat& format);
  // The newest `limit` rows, oldest first, and the rows of a kept session in their place.
  std::vector<KeptRow> Rows(std::size_t limit) const;
  // Moved in, not copied; the counts must match (else the list is left empty).
  void RestoreRows(std::vector<std::int64_t>&& ids, toolkit::PackedTexts&& expressions,
                   toolkit::PackedTexts&& results, std::int64_t expressionCounter);

 protected:
  // A panel wider than its own width gives the extra to the list, its Expression and Result
  // columns sharing it; the buttons stay at its right edge.
  void resizeEvent(QResizeEvent* event) override;

 signals:
  // Button 0: "(" + expression + ")" for InsertToken, and the quick reference text.
  void InsertRequested(const QString& token, const QString& quickReference);
  // A double-click: the input is replaced by the expression.
  void ReplaceRequested(const QString& expression, const QString& quickReference);
  // Button 1; the window decides about the question (ClearAllFlag) and the display.
  void ClearRequested();
  void FocusReturned();
  // A save chose another folder.
  void SaveFolderChanged();

 private:
  void Copy();
  void Save();
  // The list's place for the panel's width and the list's height in twips.
  void PlaceList(int listTwips);
  int WidthExtraPixels() const;

  toolkit::ReportList* list_;
  AnswerColumnDelegate* resultColumn_ = nullptr;  // made at the first format that is not plain
  std::array<QToolButton*, 4> buttons_{};
  std::int64_t expressionCounter_ = 0;
  int listHeight_ = 0;  // twips
  // Where the last save went; the next save dialog opens there.
  QString saveFolder_;
};

// The "Ans" menu: "Clear Result List", a separator, then the answers, newest last. Only the newest
// MaxEntries stay, so the menu opens at once after weeks; the numbering goes on counting.
class ResultListMenu : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaxEntries = 100;

  explicit ResultListMenu(QWidget* parent);

  void AddResultMenuItem(const QString& text);
  void ClearResultMenu();
  std::int64_t ResultCount() const { return resultCount_; }
  // The entries with their numbers, oldest first, and a kept session's entries in their place;
  // the newest MaxEntries of them stay.
  std::vector<KeptAnswer> Entries() const;
  void RestoreEntries(const std::vector<KeptAnswer>& entries, std::int64_t resultCount);
  // How the captions show decimal answers; a picked entry inserts the whole answer.
  void SetNumberFormat(const engine::NumberFormat& format);
  // With a kept session's entries in it: they are made into menu entries when it is first wanted.
  toolkit::PopupMenu* Menu();

 signals:
  // An answer was picked: its text for InsertToken.
  void AnswerPicked(const QString& text);
  // "Clear Result List" was chosen.
  void Cleared();
  void FocusReturned();

 private:
  void AddEntry(std::int64_t number, const QString& text);
  void MakePendingEntries();

  toolkit::PopupMenu* menu_;
  std::int64_t resultCount_ = 0;
  // A kept session's entries, oldest first, not yet in the menu: the start does not pay for a
  // hundred menu entries nobody has opened.
  std::vector<KeptAnswer> pending_;
  engine::NumberFormat format_;
};

}  // namespace ui
