// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbout: the program's name, version, maker and addresses. The three addresses are clickable;
// a click anywhere on the window's background closes it.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QLabel;

namespace shell {

class AppSettings;

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // The texts come from the settings (Maker, Mail, BugMail, HomeURL); `background` is the main
  // window's background colour.
  AboutWindow(const AppSettings& settings, const QColor& background, QWidget* parent);

  // Shows the window application-modal, centred on the screen. Returns at once.
  void Open();

 signals:
  // The general mail label ("E-mail:") and the bug-report label, with the label's trimmed text.
  void MailClicked(const QString& address);
  void BugReportClicked(const QString& address);
  void WebsiteClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressedOnBackground_ = false;
};

}  // namespace shell
