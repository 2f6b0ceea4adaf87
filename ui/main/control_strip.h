// SPDX-License-Identifier: GPL-3.0-or-later
// pBoxControl: the five panel toggles, the rounding list and the command buttons.
#pragma once

#include <QWidget>
#include <array>

#include "ui/main/panel_option.h"

class QComboBox;
class QToolButton;

namespace ui {

class ControlStrip : public QWidget {
  Q_OBJECT

 public:
  explicit ControlStrip(QWidget* parent = nullptr);

  QToolButton* Option(PanelOption option) const { return options_.at(IndexOf(option)); }
  QComboBox* Rounding() const { return rounding_; }
  QToolButton* ClearOthersButton() const { return clearOthers_; }
  QToolButton* InformationButton() const { return information_; }

  // Fills the rounding list: "Off" and "0" to "22", "Off" selected; no signal.
  void FillRounding();
  // The tooltip of the rounding list for a selection ("Off" or the places).
  static QString RoundingToolTip(int itemIndex);
  // The stay-on-top toggle's tooltip, which says so where the window system ignores the request.
  static QString StayOnTopToolTip(const QString& platformName);

 signals:
  // A toggle changed, however it was changed: a click, a key, an assistive tool or code.
  void OptionToggled(ui::PanelOption option, bool checked);
  void RoundingChosen(int itemIndex);
  void ClearInputClicked();
  void ClearOthersClicked();
  void OptionsClicked();
  void InformationClicked();
  void HelpClicked();
  void ExitClicked();

 private:
  std::array<QToolButton*, kPanelOptionCount> options_{};
  QComboBox* rounding_;
  QToolButton* clearOthers_ = nullptr;
  QToolButton* information_ = nullptr;
};

}  // namespace ui
