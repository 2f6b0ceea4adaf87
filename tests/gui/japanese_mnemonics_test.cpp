// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+letter in Japanese, whose captions have no Latin letter to mark: each caption a person reaches
// gets one as "(&X)" after its words where that fits its control, and goes without where it would
// be cut off.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui_test_support.h"
#include "shell/settings.h"
#include "shell/translations.h"
#include "tool_windows_rig.h"
#include "toolkit/mnemonics.h"
#include "ui/dialogs/options_window.h"
#include "ui/plot/plot_window.h"
#include "window_checks.h"

class JapaneseMnemonicsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyReachedCaptionHasALetter();

 private:
  std::unique_ptr<shell::Translations> japanese_;
};

void JapaneseMnemonicsTest::initTestCase() {
  japanese_ = std::make_unique<shell::Translations>(QStringLiteral("ja"), QStringLiteral(CATALOGUE_FOLDER));
  QVERIFY(japanese_->Loaded());
  japanese_->Install();
}

void JapaneseMnemonicsTest::everyReachedCaptionHasALetter() {
  QTemporaryDir folder;
  QVERIFY(QFile::copy(QStringLiteral(TEST_FIXTURES "/manager/area.cfd"),
                      folder.filePath(QStringLiteral("area.cfd"))));
  gui_testing::ScriptedDialogs dialogs;
  gui_testing::ToolWindowsRig rig(folder.path());
  shell::AppSettings settings;
  shell::OptionsWindow options(settings, rig.main, true, [](bool) {});
  plot::PlotWindow plot(rig.engine, &rig.main);
  // Laid out, as its captions are measured in their places.
  plot.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  rig.manager.ShowDetails(1);
  int suffixed = 0;
  QStringList problems;
  QStringList unlettered;
  for (QWidget* window :
       std::initializer_list<QWidget*>{&rig.main, &rig.variables, &rig.manager, &options, &plot}) {
    QMap<QChar, QString> owners;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (control->window() != window) continue;
      const auto* button = qobject_cast<const QAbstractButton*>(control);
      const auto* label = qobject_cast<const QLabel*>(control);
      const QWidget* reached = label ? label->buddy() : button;
      if (!reached || !(reached->focusPolicy() & Qt::TabFocus)) continue;
      const QString caption = toolkit::PlainCaption(button ? button->text() : label->text());
      if (!caption.contains(QRegularExpression(QStringLiteral("\\p{L}")))) continue;
      const QString where =
          window->objectName() + QLatin1Char(' ') + control->objectName() + QLatin1String(": ") + caption;
      const QChar letter = toolkit::Mnemonic(control);
      // Only a caption with no Latin letter may go without, where its "(&X)" would be cut off.
      if (letter.isNull()) {
        QVERIFY2(!caption.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(where));
        unlettered << where;
        continue;
      }
      QVERIFY2(!owners.contains(letter), qPrintable(where + QLatin1String(", as ") + owners.value(letter)));
      owners.insert(letter, caption);
      if (!caption.contains(QStringLiteral("(%1)").arg(letter.toUpper()))) continue;
      ++suffixed;
      if (control->isVisibleTo(window) && !gui_testing::CaptionProblem(control).isEmpty())
        problems << where + QLatin1String(": ") + gui_testing::CaptionProblem(control);
    }
  }
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  // Some captions are in Japanese: the test saw the suffix at work, and where it is left out.
  QVERIFY(suffixed > 0);
  qInfo("without a letter:\n%s", qPrintable(unlettered.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JapaneseMnemonicsTest)
#include "japanese_mnemonics_test.moc"
