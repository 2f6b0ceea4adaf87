// SPDX-License-Identifier: GPL-3.0-or-later
// frmProxy, the "Option" window: whether and through which HTTP proxy the version check goes.
// "Use Proxy" changes the settings at once; OK and Default store the four fields and hand them on
// to be applied; Cancel puts back what the window found when it opened. "Angles in degrees"
// switches the calculator's angle unit at once, and Cancel puts it back too; so do the answer's
// notation, its significant digits shown, the digit groups, the zero threshold, the programmer's
// line and the decimal comma. The language is stored on OK and taken at the next start.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "shell/settings.h"
#include "ui/main/typing_aids.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QLineEdit;
class QPushButton;

namespace ui {
class MainWindow;
}

namespace shell {

// Whether a Remoteport text can be the proxy's port: its number, rounded, in 0..65535.
bool IsProxyPort(const QString& text);

class OptionsWindow : public QDialog {
  Q_OBJECT

 public:
  // Called by OK and Default once the values are in the settings. `withPassword` is false when
  // the stored password was not known when the window opened and nothing was typed over it:
  // the empty field is then no password to keep.
  using Apply = std::function<void(bool withPassword)>;

  OptionsWindow(AppSettings& settings, ui::MainWindow& owner, bool passwordKnown, Apply apply);
  ~OptionsWindow() override;

  // Fills the fields from the settings and shows the window application-modal, centred on the
  // main window. Returns at once.
  void Open();
  // The stored password arrived after the window opened; a password typed meanwhile stays.
  void PasswordLoaded(const QString& password);

 signals:
  // "Keep the session between starts" changed, in the settings already; also when Cancel puts the
  // opening state back.
  void KeepSessionChanged(bool keep);

 private:
  // "Use Proxy" however it changes: a click, a key, an assistive tool.
  void UseProxyToggled(bool checked);
  // The box and the setting both, for opening and Default.
  void SetUseProxy(bool checked);
  void OkClicked();
  void DefaultClicked();
  void CancelClicked();
  // False, with a notice, when txtPort holds no port; the window then stays open.
  bool PortAccepted();
  void StoreAndApply();

  AppSettings& settings_;
  ui::MainWindow& owner_;
  bool passwordKnown_;
  Apply apply_;
  // The five "Option" values as the window found them, for Cancel.
  std::array<QString, 5> opened_;
  // The angle unit as the window found it, for Cancel.
  bool openedDegrees_ = false;
  engine::NumberFormat openedFormat_;
  bool openedZeroThreshold_ = true;
  ui::AnswerGrouping openedGrouping_;
  bool openedProgrammerLine_ = false;
  bool openedSpeakAnswers_ = true;
  bool openedDecimalComma_ = false;
  QString openedKeepSession_;
  // The typing aids as the window found them, for Cancel.
  ui::TypingAidSwitches openedTypingAids_;

  QCheckBox* chkProxy_;
  QCheckBox* chkDegrees_;
  QCheckBox* chkKeepSession_;
  // By ui::TypingAid: colours, brackets, completion, the answer before Enter.
  std::array<QCheckBox*, ui::TypingAidCount> chkTypingAids_{};
  QComboBox* cboNotation_;
  QSpinBox* spnDigits_;
  QCheckBox* chkZeroThreshold_;
  QComboBox* cboDecimalGroups_;
  QComboBox* cboBaseGroups_;
  QCheckBox* chkProgrammerLine_;
  QCheckBox* chkSpeakAnswers_;
  // Enabled only where the numbers' locale has a decimal comma.
  QCheckBox* chkDecimalComma_;
  // The Language setting's values as item data, "" for the desktop's.
  QComboBox* cboLanguage_;
  QGroupBox* frameproxy_;
  QLineEdit* txtProxy_;
  QLineEdit* txtPort_;
  QLineEdit* txtUserName_;
  QLineEdit* txtPassword_;
  QPushButton* cmdDefault_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace shell
