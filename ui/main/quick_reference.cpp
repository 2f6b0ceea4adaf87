// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/quick_reference.h"
#include "toolkit/spaces.h"

#include <array>
#include <utility>

namespace ui {

namespace {

constexpr char kCompare[] =
    "These operators compare their first argument to their second argument to test the validity of the "
    "specified relationship.";

// Exact, case-sensitive matches; digits and constants are handled below.
constexpr std::array<std::pair<const char*, const char*>, 25> kDescriptions = {{
    {"+",
     "1. The addition operator performs the standard arithmetical addition. 2. The unar plus always results "
     "to its argument and it is supplied only for symmetry."},
    {"-",
     "1. The subtraction operator performs the standard arithmetical subtraction. 2. The unar minus "
     "operator changes the sign of its numeric argument."},
    {"*", "The multiplication perator perform the standard arithmetical multiplication."},
    {"/", "The division operator perform the standard arithmetical division."},
    {"^", "The power operator returns the value of its argument raised to the power of its argument."},
    {"div", "Return the integer part of (N1/N2)."},
    {"mod", "Return the modulus of (N1/N2)."},
    {"=", "Let the value N to the variable named varName."},
    {"==", kCompare},
    {"<", kCompare},
    {"<=", kCompare},
    {">", kCompare},
    {">=", kCompare},
    {"<>", kCompare},
    {"and", "This operator performs logical AND on its arguments."},
    {"or", "This operator performs logical OR on its arguments."},
    {"xor", "This operator performs logical Exclusive OR on its arguments."},
    {"eqv", "This operator performs logical Equivalence on its arguments."},
    {"imp", "This operator performs logical Exclusive Implication on its arguments."},
    {"%", "The percentage operator gives a convenient way to state percentage values in formulas."},
    {",",
     "The comma operator is like the C language comma operator.It returns the last value of list, i.e. Nm."},
    {"(", "Left bracket."},
    {")", "Right bracket."},
    {"'",
     "Single quotation marks, give the note-line of the expression. The part after it will be see as the "
     "note. "},
    {".", "Radix point."},
}};

}  // namespace

QString TokenDescription(QStringView token) {
  for (const auto& [key, description] : kDescriptions) {
    if (token == QLatin1String(key)) return QString::fromLatin1(description);
  }
  if (token.size() == 1 && token[0] >= QLatin1Char('0') && token[0] <= QLatin1Char('9'))
    return QStringLiteral("Numbers.");
  if (token == QLatin1String("e")) return QStringLiteral("Scientific notation character.");
  if (token == QLatin1String("Pi") || token == QLatin1String("E") || token == QLatin1String("Eps") ||
      token == QLatin1String("Inf"))
    return QStringLiteral("System Constants.");
  return {};
}

QString InsertObjectText(const QString& token) {
  const QString trimmed = toolkit::TrimSpaces(token);
  return InsertObjectText(trimmed, TokenDescription(trimmed));
}

QString InsertObjectText(const QString& text, const QString& description) {
  return QLatin1String("Insert Object:") + text + QLatin1String(CrLf) + description;
}

}  // namespace ui
