// SPDX-License-Identifier: GPL-3.0-or-later
// Help while typing in txtIn: the engine's colours for the line, the bracket beside the caret and
// its partner, and the answer before Enter. Made when the input area first gets the focus; every
// evaluation still goes through the window.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "engine/base_view.h"
#include "ui/main/completion.h"
#include "ui/main/typing_aids.h"

namespace engine {
class Calculator;
}

namespace ui {

class InputLine;

class InputAssist : public QObject {
  Q_OBJECT

 public:
  // The base view and "Format Negative" the answer before Enter is shown in.
  using ViewOf = std::function<std::pair<engine::BaseView, bool>()>;

  // Puts a picked name in place of the selection, as a function call (true) or as a token.
  using Insert = std::function<void(const QString& text, bool function)>;

  InputAssist(InputLine& input, engine::Calculator& engine, ViewOf view, Insert insert = {},
              QObject* parent = nullptr);
  ~InputAssist() override;

  void SetSwitches(const TypingAidSwitches& switches);
  void SetFunctionDescriber(FunctionDescriber describe) { describe_ = std::move(describe); }
  // Colours, brackets and the answer again, after something the line's reading depends on changed
  // (a variable, a custom function, the base view).
  void Refresh();
  // The line is read in the comma form, and the answer before Enter shown in it, while it is on.
  void SetDecimalComma(bool on);

  // A preview slower than this is dropped, and longer lines are not previewed again.
  static constexpr qint64 PreviewBudgetNs = 4'000'000;

  // The completion list while it is open, or nullptr.
  CompletionList* OpenList() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recolour();
  void UpdatePreview();
  // After a key that changed the text: the list follows the word, or waits for the pause.
  void Edited();
  // Where the name being typed begins and how long it is; empty at the caret when there is none.
  std::pair<qsizetype, qsizetype> TypedWord() const;
  // `always`: Ctrl+Space, which opens the list for any beginning, however short.
  void OpenCompletion(bool always);
  void CloseCompletion();
  void Take(const Completion& completion);
  // Keys for the open list; true when the key was the list's.
  bool ListKey(QKeyEvent* key);

  InputLine& input_;
  engine::Calculator& engine_;
  ViewOf view_;
  Insert insert_;
  FunctionDescriber describe_;
  CompletionList* completion_ = nullptr;
  QTimer completionTimer_;
  TypingAidSwitches switches_;
  bool comma_ = false;
  TokenColours colours_;
  // An input method is composing: the line is left exactly as it draws it.
  bool composing_ = false;
  bool sending_ = false;
  bool formatted_ = false;  // formats are on the line now
  // The length from which previews stopped being made, after one took too long; -1 for none.
  qsizetype slowLength_ = -1;
};

}  // namespace ui
