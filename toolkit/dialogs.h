// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and the save-file dialog. Every window asks and tells through here, so a test can
// answer in advance and notice a dialog it did not expect.
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

enum class Icon { Information, Question, Error };

// The program acts only on Yes: No, Cancel and closing the box are the same answer.
enum class Buttons { YesNo, YesNoCancel };

// The fixed titles of the boxes, in the user's language.
QString InformationTitle();
QString ErrorTitle();

// A box with the icon, the title and an OK button. The text is shown as plain text.
void ShowNotice(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::Information);
// A question with the question icon; true only when the user answers Yes.
bool Ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons = Buttons::YesNoCancel);

// The open modal box, if any, is answered as if closed (the answer that does nothing), once its own
// event loop runs: for an end that cannot wait for the user.
void DismissOpenBox();

// The file name chosen in the save dialog, or an empty text when the user cancels. `filter` is
// description "|" pattern. The dialog opens at `initialName` (a folder ends in "/"). A chosen name
// without a "." gets `defaultSuffix` (when given) after one. Choosing a file that exists asks
// whether to replace it; No counts as a cancel.
QString GetSaveFileName(QWidget* parent, const QString& filter, const QString& initialName = {},
                        const QString& defaultSuffix = {});

// "desc|pattern|desc|pattern" as the file dialog shows it, "desc (pattern);;desc (pattern)"; a
// description that already ends in its own "(pattern)" is not given it twice.
QString FileDialogFilter(const QString& filter);

// The question asked before a save replaces a file.
QString ReplaceFileQuestion(const QString& path);

// Stands in for the real dialogs while set (tests); nullptr brings the real dialogs back.
class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  virtual void Notice(QWidget* parent, const QString& text, const QString& title, Icon icon) = 0;
  virtual bool Question(QWidget* parent, const QString& text, const QString& title, Buttons buttons) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& filter, const QString& initialName) = 0;
};
void SetDialogHandler(DialogHandler* handler);

}  // namespace toolkit
