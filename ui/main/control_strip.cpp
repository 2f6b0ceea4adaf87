// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/control_strip.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QToolButton>
#include <optional>

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/platform.h"
#include "ui/main/shortcuts.h"

namespace ui {

namespace {

// Builds a row of toggles, a rounding list and a row of command buttons from tables, and passes
// what the user does with them on as the strip's own signals, leaving the action to whoever is
// connected. The constructor creates the rounding list empty; FillRounding has to be called to
// give it its entries. RoundingToolTip reads an index by the same numbering that FillRounding lays
// down, so the two have to change together.
struct OptionSpec {
  PanelOption option;
  const char* picture;
  const char* toolTip;
};

// The texts are marked under "ui::ControlStrip", the context in which the class's tr() looks them
// up when the buttons are made.
constexpr std::array<OptionSpec, kPanelOptionCount> kOptions = {{
    {PanelOption::ExpressionList, "expression-list",
     QT_TRANSLATE_NOOP("ui::ControlStrip", "Expression List")},
    {PanelOption::VariableList, "variable-list", QT_TRANSLATE_NOOP("ui::ControlStrip", "Variable List")},
    {PanelOption::FunctionManager, "function-manager",
     QT_TRANSLATE_NOOP("ui::ControlStrip", "Custom Function Manager")},
    {PanelOption::InputPanel, "input-panel", QT_TRANSLATE_NOOP("ui::ControlStrip", "Input Panel")},
    {PanelOption::StayOnTop, "stay-on-top", QT_TRANSLATE_NOOP("ui::ControlStrip", "Stay on top")},
}};

// The toggles stand from the left in the order of PanelOption.
constexpr bool OptionsInOrder() {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (IndexOf(kOptions[i].option) != i) return false;
  }
  return true;
}
// The constructor places a toggle by its position in the table but stores it under
// IndexOf(option), and StayOnTopToolTip picks its entry by IndexOf too. A table in another order
// would attach the wrong text to an option, so the build stops instead.
static_assert(OptionsInOrder(), "kOptions lists the toggles in the order of PanelOption");

// Buttons of 330 x 315 twips from the left, the rounding list after the toggles.
constexpr int kButtonTop = 30;
constexpr int kButtonWidth = 330;
constexpr int kButtonHeight = 315;
// A button's width of 330 plus a space of 15 before the next one.
constexpr int kStep = 345;

}  // namespace

ControlStrip::ControlStrip(QWidget* parent) : QWidget(parent), rounding_(new QComboBox(this)) {
  toolkit::SetControlName(this, QStringLiteral("pBoxControl"), tr("Control strip"));
  for (int i = 0; i < int(kOptions.size()); ++i) {
    auto* toggle = new toolkit::ToggleButton(this);
    const OptionSpec& entry = kOptions[static_cast<std::size_t>(i)];
    // The tooltip of this toggle depends on the window system, while its control name below keeps
    // the plain text.
    const QString tip = entry.option == PanelOption::StayOnTop
                            ? StayOnTopToolTip(QGuiApplication::platformName())
                            : tr(entry.toolTip);
    toolkit::SetControlName(toggle, QStringLiteral("chkOpt_%1").arg(i), tr(entry.toolTip));
    toggle->setToolTip(tip);
    toggle->setCheckable(true);
    toggle->setIcon(toolkit::Picture(QString::fromLatin1(entry.picture)));
    // The five toggles start at 45, 390, 735, 1080 and 1425; the last ends at 1755, short of the
    // rounding list at 1845. A sixth would run into the list.
    toolkit::PlaceTwips(toggle, 45 + i * kStep, kButtonTop, kButtonWidth, kButtonHeight);
    // The toggled signal also fires when code changes the state through setChecked, so
    // OptionToggled does not by itself mean that the user clicked.
    connect(toggle, &QToolButton::toggled, this,
            [this, option = entry.option](bool checked) { emit OptionToggled(option, checked); });
    options_[IndexOf(entry.option)] = toggle;
  }

  toolkit::PresentAs(rounding_, toolkit::AccessibleAs::NamedComboBox);
  toolkit::SetControlName(rounding_, QStringLiteral("comApproximateBit"), tr("Auto Round"));
  rounding_->setFont(toolkit::DefaultControlFont());
  toolkit::PlaceTwips(rounding_, 1845, 45, 615, 315);
  // QComboBox emits activated for a choice by the user only, so setting the index from code does
  // not come back as RoundingChosen.
  connect(rounding_, &QComboBox::activated, this, &ControlStrip::RoundingChosen);

  struct CommandSpec {
    const char* name;
    const char* caption;
    const char* picture;
    const char* toolTip;
    // Besides being what the button's click is connected to, the signal identifies the entry in
    // the loop below.
    void (ControlStrip::*signal)();
    std::optional<Command> key = std::nullopt;
  };
  // An entry has either a caption or a picture. The loop reads the picture only when the caption
  // is null, so an entry with neither would have nothing to load.
  const CommandSpec commands[] = {
      {"cmdClearTxtIn", "C", nullptr, QT_TR_NOOP("Clear Input Expression"), &ControlStrip::ClearInputClicked},
      {"cmdClearOther", nullptr, "clear-others", QT_TR_NOOP("Clear others..."),
       &ControlStrip::ClearOthersClicked},
      {"cmdOption", nullptr, "options", QT_TR_NOOP("Options..."), &ControlStrip::OptionsClicked},
      {"cmdAbout", nullptr, "information", QT_TR_NOOP("Information..."), &ControlStrip::InformationClicked},
      {"cmdHelp", nullptr, "help", QT_TR_NOOP("Help for Tallymarker"), &ControlStrip::HelpClicked,
       Command::Help},
      {"cmdExit", nullptr, "exit", QT_TR_NOOP("Close Tallymarker"), &ControlStrip::ExitClicked,
       Command::Exit},
  };
  // The rounding list ends at 1845 + 615 = 2460, which leaves 60 before the first button. The
  // sixth one stands at 2520 + 5 * 345 = 4245.
  int left = 2520;
  for (const CommandSpec& entry : commands) {
    auto* button = new QToolButton(this);
    // These two buttons open menus, so they are presented to assistive tools as menu buttons.
    if (entry.signal == &ControlStrip::ClearOthersClicked ||
        entry.signal == &ControlStrip::InformationClicked)
      toolkit::PresentAs(button, toolkit::AccessibleAs::MenuButton);
    const QString tip = tr(entry.toolTip);
    // A single letter says little when read aloud, so the captioned button is named "C - Clear
    // Input Expression" in English.
    toolkit::SetControlName(
        button, QString::fromLatin1(entry.name),
        entry.caption ? QString::fromLatin1(entry.caption) + QLatin1String(" - ") + tip : tip);
    button->setToolTip(entry.key ? WithShortcut(tip, *entry.key) : tip);
    if (entry.caption) {
      button->setText(QString::fromLatin1(entry.caption));
      button->setFont(toolkit::ClassicFont(toolkit::Face::SansSerif, 8, true));
    } else {
      button->setIcon(toolkit::Picture(QString::fromLatin1(entry.picture)));
    }
    toolkit::PlaceTwips(button, left, kButtonTop, kButtonWidth, kButtonHeight);
    connect(button, &QToolButton::clicked, this, entry.signal);
    if (entry.signal == &ControlStrip::ClearOthersClicked) clearOthers_ = button;
    if (entry.signal == &ControlStrip::InformationClicked) information_ = button;
    left += kStep;
  }
}

// Item 0 is "Off" and item i stands for i - 1 places, so 2 places is item 3 and 22 places is item
// 23. The list is cleared first, which allows repeated calls, but the choice falls back to "Off"
// with the signals blocked, so nobody is told and the caller has to restore an earlier choice.
void ControlStrip::FillRounding() {
  const QSignalBlocker quiet(rounding_);
  rounding_->clear();
  rounding_->addItem(tr("Off"));
  for (int places = 0; places <= 22; ++places) rounding_->addItem(QString::number(places));
  rounding_->setCurrentIndex(0);
}

QString ControlStrip::StayOnTopToolTip(const QString& platformName) {
  const QString tip = tr(kOptions[IndexOf(PanelOption::StayOnTop)].toolTip);
  return toolkit::WaylandPlatform(platformName)
             ? tr("%1 (this window system keeps no window on top)").arg(tip)
             : tip;
}

// Undoes the offset of FillRounding: item 5 is shown as "[4]". An index of -1, which a combo box
// has without a selection, reads as "Off" like item 0.
QString ControlStrip::RoundingToolTip(int itemIndex) {
  const QString places = itemIndex <= 0 ? tr("Off") : QString::number(itemIndex - 1);
  const QString what =
      itemIndex <= 0 ? tr("Rounds nothing. A choice of 0 to 22 rounds the result of every operator and "
                          "function to that many decimal places.")
                     : tr("Rounds the result of every operator and function to this many decimal places.");
  return tr("Auto Round Operation according to the appointed bits - [%1]").arg(places) + QLatin1Char('\n') +
         what;
}

}  // namespace ui
