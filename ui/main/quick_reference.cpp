// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/quick_reference.h"

#include <QCoreApplication>
#include <array>
#include <utility>

#include "toolkit/spaces.h"

namespace ui {

namespace {

// Finds the description of a token and puts together the texts of the quick reference box.
// TokenDescription searches a fixed table first and then tries single digits, the exponent
// character and the named constants; InsertObjectText joins a label, the inserted text and a
// description, either looked up or given by the caller. The table's strings are only marked for
// translation and are translated at each call, so a text follows the translator installed at that
// moment. No state is kept between calls.
constexpr char kCompare[] = QT_TRANSLATE_NOOP(
    "QuickReference",
    "These operators compare their first argument to their second argument to test the validity of the "
    "specified relationship.");

// Exact, case-sensitive matches; digits and constants are handled below.
constexpr std::array<std::pair<const char*, const char*>, 25> kDescriptions = {{
    {"+",
     QT_TRANSLATE_NOOP("QuickReference",
                       "1. The addition operator performs the standard arithmetical addition. 2. The "
                       "unar plus always results to its argument and it is supplied only for symmetry.")},
    {"-", QT_TRANSLATE_NOOP(
              "QuickReference",
              "1. The subtraction operator performs the standard arithmetical subtraction. 2. The unar minus "
              "operator changes the sign of its numeric argument.")},
    {"*", QT_TRANSLATE_NOOP("QuickReference",
                            "The multiplication perator perform the standard arithmetical multiplication.")},
    {"/", QT_TRANSLATE_NOOP("QuickReference",
                            "The division operator perform the standard arithmetical division.")},
    {"^", QT_TRANSLATE_NOOP(
              "QuickReference",
              "The power operator returns the value of its argument raised to the power of its argument.")},
    {"div", QT_TRANSLATE_NOOP("QuickReference", "Return the integer part of (N1/N2).")},
    {"mod", QT_TRANSLATE_NOOP("QuickReference", "Return the modulus of (N1/N2).")},
    {"=", QT_TRANSLATE_NOOP("QuickReference", "Let the value N to the variable named varName.")},
    {"==", kCompare},
    {"<", kCompare},
    {"<=", kCompare},
    {">", kCompare},
    {">=", kCompare},
    {"<>", kCompare},
    {"and", QT_TRANSLATE_NOOP("QuickReference", "This operator performs logical AND on its arguments.")},
    {"or", QT_TRANSLATE_NOOP("QuickReference", "This operator performs logical OR on its arguments.")},
    {"xor",
     QT_TRANSLATE_NOOP("QuickReference", "This operator performs logical Exclusive OR on its arguments.")},
    {"eqv",
     QT_TRANSLATE_NOOP("QuickReference", "This operator performs logical Equivalence on its arguments.")},
    {"imp", QT_TRANSLATE_NOOP("QuickReference",
                              "This operator performs logical Exclusive Implication on its arguments.")},
    {"%", QT_TRANSLATE_NOOP(
              "QuickReference",
              "The percentage operator gives a convenient way to state percentage values in formulas.")},
    {",", QT_TRANSLATE_NOOP("QuickReference",
                            "The comma operator is like the C language comma operator.It returns the last "
                            "value of list, i.e. Nm.")},
    {"(", QT_TRANSLATE_NOOP("QuickReference", "Left bracket.")},
    {")", QT_TRANSLATE_NOOP("QuickReference", "Right bracket.")},
    {"'",
     QT_TRANSLATE_NOOP(
         "QuickReference",
         "Single quotation marks, give the note-line of the expression. The part after it will be see as the "
         "note. ")},
    {".", QT_TRANSLATE_NOOP("QuickReference", "Radix point.")},
}};

}  // namespace

// The whole token has to match, case included: "and" is found, while "AND" or " and" gets an empty
// description. Callers therefore trim first.
QString TokenDescription(QStringView token) {
  for (const auto& [key, description] : kDescriptions) {
    // The context has to be the one the strings were marked with, or the lookup finds no
    // translation and returns the source text.
    if (token == QLatin1String(key)) return QCoreApplication::translate("QuickReference", description);
  }
  // The size is tested before the first character is read, so an empty token is not indexed. "7"
  // is described here; "12" falls through to the empty result.
  if (token.size() == 1 && token[0] >= QLatin1Char('0') && token[0] <= QLatin1Char('9'))
    return QCoreApplication::translate("QuickReference", "Numbers.");
  // Case decides between this and the next test: "e" is the exponent character and "E" a constant,
  // so the comparison must not ignore case.
  if (token == QLatin1String("e"))
    return QCoreApplication::translate("QuickReference", "Scientific notation character.");
  if (token == QLatin1String("Pi") || token == QLatin1String("E") || token == QLatin1String("Eps") ||
      token == QLatin1String("Inf"))
    return QCoreApplication::translate("QuickReference", "System Constants.");
  // For an unknown token the box still shows the token, followed by CR LF and nothing after it.
  return {};
}

// Trims once and uses the result both as the text shown and as the search key, so " + " is shown
// as "+" and finds the entry for "+".
QString InsertObjectText(const QString& token) {
  const QString trimmed = toolkit::TrimSpaces(token);
  return InsertObjectText(trimmed, TokenDescription(trimmed));
}

// The text goes in as given, without trimming or lookup. This lets a caller show one form and
// describe another, as MainWindow::InsertToken does with the decimal comma.
QString InsertObjectText(const QString& text, const QString& description) {
  return QCoreApplication::translate("QuickReference", "Insert Object:") + text + QLatin1String(CrLf) +
         description;
}

// The trailing CR LF leaves the heading on a line of its own.
QString QuickReferenceStart() {
  return QCoreApplication::translate("QuickReference", "Quick Reference") + QLatin1String(CrLf);
}

QString BuiltInFunctionsDescription() {
  return QCoreApplication::translate("QuickReference", "Tallymarker Built-In Functions.");
}

QString ExpressionListItemDescription() {
  return QCoreApplication::translate("QuickReference", "Expression list item.");
}

// InsertAnswer passes this in because its text is a bracketed expression such as "(5)", for which
// TokenDescription has no entry.
QString LastAnswerDescription() {
  return QCoreApplication::translate("QuickReference", "The last answer.");
}

}  // namespace ui
