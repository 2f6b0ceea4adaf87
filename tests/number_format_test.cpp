// SPDX-License-Identifier: GPL-3.0-or-later
// Shown answers: notation and significant digits, the gaps between digit groups, and the zero
// threshold as a choice.
#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/number_text.h"

namespace {

using engine::FormatNumberText;
using engine::Notation;
using engine::NumberFormat;

// Checks how a number's text is turned into what the display shows: notation, number of digits,
// places for gaps and very small values shown as 0. The formatting tests first make the plain text
// with NumberToText and then format that text, since the formatter works on text and not on a
// double. The group test hands ready texts to DigitGroupBreaks. The threshold tests go through a
// whole Calculator, because there the choice also decides which value is kept for later lines.
constexpr Notation kAuto = Notation::Automatic;
constexpr Notation kFixed = Notation::Fixed;
constexpr Notation kSci = Notation::Scientific;
constexpr Notation kEng = Notation::Engineering;

// Here "digits" counts significant digits, not decimals: 123456 at 3 is shown as 123000 in fixed
// notation.
struct FormatCase {
  double value;
  Notation notation;
  int digits;
  std::string shown;
};

TEST(NumberFormat, ValuesByNotationAndDigits) {
  // Fixed notation writes out each place: 1E+308 is a 1 and 308 zeros, and 1E-308 has 307 zeros
  // between the point and its 1.
  const std::string fixed308 = "1" + std::string(308, '0');
  const std::string fixedMinus308 = "0." + std::string(307, '0') + "1";
  // Automatic notation turns to an exponent when the integer part has more places than the digits
  // asked for: 2147483648 has ten and stays whole at 10, but not at 9. Rounding comes first, so
  // 999999999999999 at 14 digits becomes 1E+15, and 9.5 at 1 digit becomes 10, shown as 1E+01.
  // Engineering exponents are multiples of three, which gives 10E-15 for 1E-14. There 999.6 at 3
  // digits carries to 1000 and moves on to 1E+03. Zero loses its sign in the rows that start from
  // -0.0.
  const FormatCase rows[] = {
      {0.0, kAuto, 15, "0"},
      {0.0, kFixed, 3, "0"},
      {0.0, kSci, 3, "0"},
      {0.0, kEng, 1, "0"},
      {-0.0, kSci, 15, "0"},
      {-0.0, kEng, 3, "0"},
      // 2^31 and 2^32 and their neighbours.
      {2147483648.0, kAuto, 15, "2147483648"},
      {2147483648.0, kAuto, 10, "2147483648"},
      {2147483648.0, kAuto, 9, "2.14748365E+09"},
      {2147483648.0, kAuto, 3, "2.15E+09"},
      {2147483648.0, kFixed, 3, "2150000000"},
      {2147483648.0, kSci, 15, "2.147483648E+09"},
      {2147483648.0, kEng, 4, "2.147E+09"},
      {-2147483648.0, kSci, 15, "-2.147483648E+09"},
      {2147483647.0, kEng, 15, "2.147483647E+09"},
      {4294967296.0, kAuto, 9, "4.2949673E+09"},
      {4294967296.0, kFixed, 1, "4000000000"},
      {4294967296.0, kSci, 2, "4.3E+09"},
      {4294967295.0, kFixed, 15, "4294967295"},
      {4294967295.0, kEng, 2, "4.3E+09"},
      // 1E+-15: where the automatic notation turns to an exponent.
      {1e15, kAuto, 15, "1E+15"},
      {1e15, kFixed, 15, "1000000000000000"},
      {1e15, kEng, 15, "1E+15"},
      {999999999999999.0, kAuto, 15, "999999999999999"},
      {999999999999999.0, kAuto, 14, "1E+15"},
      {999999999999999.0, kFixed, 14, "1000000000000000"},
      {1e14, kAuto, 15, "100000000000000"},
      {1e14, kAuto, 14, "1E+14"},
      {1e-15, kAuto, 15, "1E-15"},
      {1e-15, kFixed, 15, "0.000000000000001"},
      {1e-15, kEng, 15, "1E-15"},
      {-1e-15, kEng, 2, "-1E-15"},
      {1e-14, kEng, 15, "10E-15"},
      // The ends of the double range.
      {1e308, kAuto, 15, "1E+308"},
      {1e308, kFixed, 15, fixed308},
      {1e308, kEng, 15, "100E+306"},
      {1.7976931348623157e308, kSci, 3, "1.8E+308"},
      {1.7976931348623157e308, kAuto, 1, "2E+308"},
      {1e-308, kSci, 15, "1E-308"},
      {1e-308, kEng, 15, "10E-309"},
      {1e-308, kFixed, 15, fixedMinus308},
      {std::numeric_limits<double>::infinity(), kSci, 3, "Inf"},
      {-std::numeric_limits<double>::infinity(), kFixed, 3, "-Inf"},
      // Where the automatic notation writes small values positionally.
      {0.0001, kAuto, 1, "0.0001"},
      {0.00001, kAuto, 15, "1E-05"},
      {0.00001, kFixed, 15, "0.00001"},
      // Rounding half away from zero, on the 15-digit text; a carry moves the exponent.
      {123456.0, kAuto, 3, "1.23E+05"},
      {123456.0, kFixed, 3, "123000"},
      {123456.0, kEng, 3, "123E+03"},
      {123456.0, kEng, 2, "120E+03"},
      {2.0 / 3.0, kAuto, 3, "0.667"},
      {2.0 / 3.0, kSci, 3, "6.67E-01"},
      {2.0 / 3.0, kEng, 3, "667E-03"},
      {2.675, kAuto, 3, "2.68"},  // 2.67499999... as a double, 2.675 as shown
      {-1234.5, kAuto, 4, "-1235"},
      {-1234.5, kFixed, 2, "-1200"},
      {-1234.5, kEng, 15, "-1.2345E+03"},
      {9.5, kAuto, 1, "1E+01"},
      {9.5, kFixed, 1, "10"},
      {999.6, kEng, 3, "1E+03"},
      {1.0, kSci, 15, "1E+00"},
      {1.5e-20, kAuto, 15, "1.5E-20"},
      {1.5e-20, kEng, 15, "15E-21"},
  };
  for (const FormatCase& row : rows) {
    // The row's value passes through its 15-digit text first, and rounding that text is what makes
    // 2.675 come out as 2.68.
    const std::string text = engine::NumberToText(row.value);
    EXPECT_EQ(FormatNumberText(text, {row.notation, row.digits}), row.shown)
        << text << " notation " << static_cast<int>(row.notation) << " digits " << row.digits;
  }
}

TEST(NumberFormat, TextsThatAreNoDecimalNumberStayAsTheyAre) {
  // Error messages, numbers in other bases and the words for special values must come back
  // unchanged, and so must an empty text.
  for (const char* text : {"Error:Syntax error!", "$HFFFFFFFB", "-$B101", "Inf", "NaN", ""}) {
    EXPECT_EQ(FormatNumberText(text, {kSci, 3}), text);
  }
}

// At 15 digits every notation shows the value the engine keeps, so a shown answer read back
// is the answer.
TEST(NumberFormat, FifteenDigitsKeepTheValueInEveryNotation) {
  // The negative factor changes the sign at each step and moves on by a little more than one power
  // of ten, so over 500 values with varied digits are tried across almost the whole range.
  for (double v = 1.2345678901234567e-300; std::fabs(v) < 1e300; v *= -13.718281828459045) {
    const std::string text = engine::NumberToText(v);
    for (const Notation notation : {kAuto, kFixed, kSci, kEng}) {
      const std::string shown = FormatNumberText(text, {notation, 15});
      // Compared with the number read from the 15-digit text, not with v, whose further digits
      // that text has already lost.
      EXPECT_EQ(engine::TextToNumber(shown), engine::TextToNumber(text)) << text << " as " << shown;
    }
  }
}

TEST(NumberFormat, DigitGroupBreaks) {
  struct BreakCase {
    const char* shown;
    int size;
    std::vector<std::size_t> breaks;
  };
  // A break is the index of the character that a gap goes before, counted over the whole text with
  // its sign and prefix: "-1234567.891" gives 2 and 5, read as -1 234 567.891. Groups are counted
  // from the right end of the integer part, and decimals get no gaps. Digits that fill exactly one
  // group need no break, and a size of 0 turns grouping off.
  const BreakCase rows[] = {
      {"1234567", 3, {1, 4}}, {"-1234567.891", 3, {2, 5}},
      {"123", 3, {}},         {"1234", 3, {1}},
      {"1.5E+20", 3, {}},     {"$B101010101", 4, {3, 7}},
      {"$B10101010", 8, {}},  {"-$HFFFFFFFB", 2, {5, 7, 9}},
      {"$Hff", 2, {}},        {"Error:Syntax error!", 3, {}},
      {"1234567", 0, {}},
  };
  for (const BreakCase& row : rows)
    EXPECT_EQ(engine::DigitGroupBreaks(row.shown, row.size), row.breaks) << row.shown;
}

// The answers shown for the same line with the threshold on and with it off.
struct ThresholdCase {
  const char* line;
  std::string on, off;
};

TEST(ZeroThreshold, OnByDefaultAndAChoice) {
  // The limit is eps itself and includes it: eps is shown as 0, while 1.01 times eps is shown in
  // full, and the negative side behaves alike. 1e-320 is below the normal range of a double and
  // keeps fewer true digits, hence 9.99988867182683E-321.
  const ThresholdCase rows[] = {
      {"1e-20", "0", "1E-20"},
      {"eps", "0", "9.88131291682493E-14"},
      {"0-eps", "0", "-9.88131291682493E-14"},
      {"eps*1.01", "9.98012604599318E-14", "9.98012604599318E-14"},
      {"6.626e-34/1.602e-19", "0", "4.13607990012484E-15"},
      {"0", "0", "0"},
      {"0*(0-1)", "0", "0"},
      {"1e-320", "0", "9.99988867182683E-321"},
  };
  for (const bool on : {true, false}) {
    // A new calculator for each setting, so that the default is checked before it is changed.
    engine::Calculator calculator;
    EXPECT_TRUE(calculator.ZeroThreshold());
    calculator.SetZeroThreshold(on);
    for (const ThresholdCase& row : rows) {
      const engine::Evaluation e = calculator.Evaluate(row.line, engine::BaseView::Decimal, false);
      EXPECT_EQ(e.Texts.Display, on ? row.on : row.off) << row.line << (on ? " on" : " off");
    }
  }
}

// With the threshold off the value kept is the value shown, not 0.
TEST(ZeroThreshold, OffKeepsTheTinyValue) {
  engine::Calculator calculator;
  calculator.SetZeroThreshold(false);
  // The tiny value goes through a variable: had 0 been stored, the next line would give 0 and not
  // 1.
  calculator.Evaluate("x=1e-20", engine::BaseView::Decimal, false);
  EXPECT_EQ(calculator.Evaluate("x*1e20", engine::BaseView::Decimal, false).Texts.Display, "1");
}

}  // namespace
