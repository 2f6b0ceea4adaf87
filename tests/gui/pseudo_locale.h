// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up language that shows where a translation would clip: every text's letters accented and
// the text 40% longer, with what the program reads in it (placeholders, accelerators, markup and a
// closing "..." or ":") kept.
#pragma once

#include <QString>
#include <QTranslator>

namespace gui_testing {

// "&Open file..." gives "&Opéñ fíĺé lóŕ...": placeholders ("%1", "%n"), accelerators, tags and
// entities stay as they are, and so does a one-character text.
QString PseudoText(const QString& source);

// Gives PseudoText of every source text, whatever its context.
class PseudoTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace gui_testing
