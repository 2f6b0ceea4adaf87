// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in a made-up language 40% longer than English: after the windows have fitted their
// captions, none clips. A caption that clips here would clip in a real translation as long.
#include <QCoreApplication>
#include <QMap>
#include <QtTest>
#include <algorithm>

#include "all_windows.h"
#include "gui_test_support.h"
#include "pseudo_locale.h"
#include "window_checks.h"

class PseudoLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void pseudoTextKeepsWhatIsRead_data();
  void pseudoTextKeepsWhatIsRead();
  void everyCaptionFits();
};

namespace {

// Controls whose pseudo caption cannot fit at the smallest legible size, by window and control,
// each with why the layout keeps them; the real translations of these fit (english_left_tests).
const QMap<QString, QString>& MayClip() {
  static const QMap<QString, QString> mayClip{
      {QStringLiteral("frmMain: cmdBIFun"),
       QStringLiteral(
           "two words on two lines; the padding's third word needs a third line, which 28 pixels hold "
           "only below 9-pixel captions")},
      {QStringLiteral("frmMain: cmdCusFun"), QStringLiteral("as cmdBIFun")},
      {QStringLiteral("frmProxy: chkDegrees"),
       QStringLiteral("beside \"Use Proxy\", with a little more room than the English caption needs")},
  };
  return mayClip;
}

bool MayClipIn(const QString& problem) {
  const QMap<QString, QString>& mayClip = MayClip();
  return std::any_of(mayClip.keyBegin(), mayClip.keyEnd(), [&problem](const QString& control) {
    return problem.startsWith(control + QLatin1Char(':'));
  });
}

}  // namespace

void PseudoLocaleTest::pseudoTextKeepsWhatIsRead_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("pseudo");
  QTest::newRow("letters accented, 40% more") << "Close" << u"Çĺóšé l"_qs;
  QTest::newRow("accelerator and a closing ...") << "&Options..." << u"&Opţíóñš ló..."_qs;
  QTest::newRow("placeholders") << "%1 of %n" << u"%1 óf %n ló"_qs;
  QTest::newRow("tags, entities, a closing :")
      << "<b>Bold</b> &amp; more:" << u"<b>Bóĺď</b> &amp; móŕé lóŕé:"_qs;
  QTest::newRow("each line its own") << "Line one\nTwo" << u"Ĺíñé óñé lóŕ\nŢŵó l"_qs;
  QTest::newRow("one character") << "C" << u"Ç"_qs;
  QTest::newRow("empty") << ""
                         << "";
}

void PseudoLocaleTest::pseudoTextKeepsWhatIsRead() {
  QFETCH(QString, source);
  QFETCH(QString, pseudo);
  QCOMPARE(gui_testing::PseudoText(source), pseudo);
}

void PseudoLocaleTest::everyCaptionFits() {
  gui_testing::PseudoTranslator pseudo;
  QCoreApplication::installTranslator(&pseudo);
  gui_testing::ScriptedDialogs dialogs;
  QStringList problems;
  {
    gui_testing::AllWindows all(dialogs);
    for (QWidget* window : all.Windows()) {
      // A longer caption pushes no control onto another nor out of its window.
      QStringList found = gui_testing::CaptionProblems(window);
      found << gui_testing::OverlapProblems(window, gui_testing::MainWindowBackgrounds());
      for (const QString& problem : found) {
        const QString where = window->objectName() + QLatin1String(": ") + problem;
        if (!MayClipIn(where)) problems << where;
      }
      const QStringList adjusted = gui_testing::AdjustedCaptions(window);
      if (!adjusted.isEmpty())
        qInfo("%s fitted: %s", qPrintable(window->objectName()),
              qPrintable(adjusted.join(QLatin1String("; "))));
    }
  }
  QCoreApplication::removeTranslator(&pseudo);
  // One line each: a failure's own message is cut short.
  for (const QString& problem : problems) qWarning("clips: %s", qPrintable(problem));
  QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 captions clip").arg(problems.size())));
  QVERIFY2(dialogs.Verify(), qPrintable(dialogs.Report()));
}

QTEST_MAIN(PseudoLocaleTest)
#include "pseudo_locale_test.moc"
