// SPDX-License-Identifier: GPL-3.0-or-later
// The expression list panel (lvOutput and its four buttons) and the "Ans" result list menu.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/number_format.h"
#include "ui/main/kept_lists.h"

class QToolButton;

namespace toolkit {
class PopupMenu;
class ReportList;
}  // namespace toolkit

namespace ui {

// The bytes of a saved list: expression TAB result CR LF per row, no header, no row numbers.
QByteArray ExpressionListText(const toolkit::ReportList& list);

class AnswerColumnDelegate;
class CommaFormDelegate;

// A view of the rows of `lists`: the newest row added or restored is selected, current and
// scrolled into view.
class ExpressionListPanel : public QWidget {
  Q_OBJECT

 public:
  // `lists` outlives the panel.
  explicit ExpressionListPanel(KeptLists& lists, QWidget* parent = nullptr);

  // Empties the list and restarts the numbering; asks first unless `withoutQuestion`. Returns
  // whether the list was cleared.
  bool ClearExpressionList(bool withoutQuestion);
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
  // Expressions and results shown and copied in the comma form while it is on; the rows, the
  // saved list and what is inserted keep the language's.
  void SetDecimalComma(bool on);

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
  void ShowNewest();

  KeptLists& lists_;
  toolkit::ReportList* list_;
  // Made at the first format that is not plain, or the first decimal comma.
  AnswerColumnDelegate* ResultColumn();
  AnswerColumnDelegate* resultColumn_ = nullptr;
  CommaFormDelegate* expressionColumn_ = nullptr;  // made at the first decimal comma
  bool comma_ = false;
  std::array<QToolButton*, 4> buttons_{};
  int listHeight_ = 0;  // twips
  // Where the last save went; the next save dialog opens there.
  QString saveFolder_;
};

// The "Ans" menu: "Clear Result List", a separator, then the answers of `lists`, newest last. The
// entries are made from the answers when the menu is about to show, so evaluations and a kept
// session's start pay for no menu entries nobody opens.
class ResultListMenu : public QObject {
  Q_OBJECT

 public:
  // `lists` outlives the menu.
  ResultListMenu(KeptLists& lists, QWidget* parent);

  // How the captions show decimal answers; a picked entry inserts the whole answer.
  void SetNumberFormat(const engine::NumberFormat& format);
  // The captions in the comma form while it is on.
  void SetDecimalComma(bool on);
  // Its entries made from the answers first when they changed since.
  toolkit::PopupMenu* Menu();

 signals:
  // An answer was picked: its text for InsertToken.
  void AnswerPicked(const QString& text);
  void FocusReturned();

 private:
  void MakeEntries();

  KeptLists& lists_;
  toolkit::PopupMenu* menu_;
  // The answers changed since the entries were made: new ones were added, or (replaced_) they
  // were cleared or restored.
  bool stale_ = false;
  bool replaced_ = false;
  // The number of the newest answer among the entries; 0 for none.
  std::int64_t newestShown_ = 0;
  engine::NumberFormat format_;
  bool comma_ = false;
};

}  // namespace ui
