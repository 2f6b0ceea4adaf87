// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in bases 2, 8 and 16: literals read into decimal text, values written in a base, and
// the result display's base view.
#include "engine/bases.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/base_view.h"
#include "engine/builtins.h"
#include "engine/engine_state.h"
#include "test_support.h"

namespace {

using engine::BaseView;
using testing_support::Case;
using testing_support::ExpectCase;

constexpr int kNone = -1;
constexpr int kSyntax = engine::ErrSyntax;
constexpr int kBadName = engine::ErrBadName;
constexpr int kBaseConversion = engine::ErrBaseConversion;

// The error a direct call reported, or kNone; clears the flag for the next call.
int TakeError() {
  engine::EngineState& s = engine::State();
  const int code = s.ErrorFlag ? s.ErrorCode : kNone;
  s.ErrorFlag = false;
  return code;
}

// The exact digits of a whole, non-negative double in base 2^bitsPerDigit, built from its bits.
std::string ExactDigits(double v, int bitsPerDigit) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  std::string binary;
  for (int i = 52; i >= 0; --i) binary += ((mantissa >> i) & 1) != 0 ? '1' : '0';
  if (exponent >= 0) {
    binary.append(static_cast<std::size_t>(exponent), '0');
  } else {
    binary.resize(binary.size() - static_cast<std::size_t>(-exponent));
  }
  binary.erase(0, binary.find('1'));
  while (binary.size() % static_cast<std::size_t>(bitsPerDigit) != 0) binary.insert(binary.begin(), '0');
  std::string digits;
  for (std::size_t i = 0; i < binary.size(); i += static_cast<std::size_t>(bitsPerDigit)) {
    int d = 0;
    for (int k = 0; k < bitsPerDigit; ++k) d = d * 2 + (binary[i + static_cast<std::size_t>(k)] - '0');
    digits += "0123456789abcdef"[d];
  }
  return digits;
}

class BaseLiterals : public testing_support::EngineTest {};

TEST_F(BaseLiterals, ParseBaseLiteralGivesDecimalText) {
  struct Row {
    std::string text;
    const char* expected;
    int code;
  };
  const Row rows[] = {
      {"$b101", "5", kNone},
      {"$B101", "5", kNone},
      {"$o17", "15", kNone},
      {"$O17", "15", kNone},
      {"$hff", "255", kNone},
      {"$HFF", "255", kNone},
      {"$hFf", "255", kNone},
      {"$h7fffffff", "2147483647", kNone},
      {"$h1e", "30", kNone},
      {"$h.8", "0.5", kNone},
      {"$b0.1", "0.5", kNone},
      {"$o0.4", "0.5", kNone},
      {"$b-101", "-5", kNone},
      {"$h-ff.8", "-255.5", kNone},
      {"$b-0", "0", kNone},
      {"$b" + std::string(64, '1'), "1.84467440737096E+19", kNone},
      // Texts without "$" come back unchanged.
      {"12", "12", kNone},
      {"x", "x", kNone},
      {"", "", kNone},
      // Too short, an unknown prefix, or a "$" that does not lead.
      {"$b", "", kSyntax},
      {"$", "", kSyntax},
      {"$x1", "", kSyntax},
      {"1$b1", "", kSyntax},
      // An invalid digit counts as 0 and the conversion goes on; so does a second point.
      {"$b102", "4", kSyntax},
      {"$o8", "0", kSyntax},
      {"$b1.1.1", "1.625", kSyntax},
      {"$h" + std::string(300, 'f'), "", kBaseConversion},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("literal: " + row.text);
    EXPECT_EQ(engine::ParseBaseLiteral(row.text), row.expected);
    EXPECT_EQ(TakeError(), row.code);
  }
}

TEST_F(BaseLiterals, BaseTextToDecimalReadsSignAndFraction) {
  struct Row {
    std::string digits;
    int base;
    const char* expected;
    int code;
  };
  const Row rows[] = {
      {"101", 2, "5", kNone},
      {" 101 ", 2, "5", kNone},
      {"777", 8, "511", kNone},
      {"FF", 16, "255", kNone},
      {"-1", 16, "-1", kNone},
      {"0.0001", 2, "0.0625", kNone},
      {".", 2, "0", kNone},
      {"-", 2, "0", kSyntax},  // a lone "-" is a digit, and an invalid one
      // A character beyond ASCII is one invalid digit whatever its byte count (an astral one is
      // two text units), so the digits before it keep their place values.
      {"1\xC3\xA9", 2, "2", kSyntax},
      {"\xC3\xA9"
       "1",
       16, "1", kSyntax},
      {"1\xF0\x9F\x98\x80", 2, "4", kSyntax},
      {"1" + std::string(255, '0'), 16, "1.12355820928895E+307", kNone},
      {"1" + std::string(256, '0'), 16, "", kBaseConversion},
      // The power for the leftmost digit overflows even when that digit is 0.
      {std::string(1100, '0'), 2, "", kBaseConversion},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("digits: " + row.digits.substr(0, 20) + " base " + std::to_string(row.base));
    EXPECT_EQ(engine::BaseTextToDecimal(row.digits, row.base), row.expected);
    EXPECT_EQ(TakeError(), row.code);
  }
}

TEST_F(BaseLiterals, DigitValueAndDigitChar) {
  struct Row {
    char ch;
    int base;
    int value;
    int code;
  };
  const Row rows[] = {
      {'0', 2, 0, kNone},    {'1', 2, 1, kNone},    {'2', 2, 0, kSyntax},  {'7', 8, 7, kNone},
      {'8', 8, 0, kSyntax},  {'9', 16, 9, kNone},   {'a', 16, 10, kNone},  {'F', 16, 15, kNone},
      {'g', 16, 0, kSyntax}, {'.', 16, 0, kSyntax}, {'-', 16, 0, kSyntax},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("digit: ") + row.ch + " base " + std::to_string(row.base));
    EXPECT_EQ(engine::DigitValue(row.ch, row.base), row.value);
    EXPECT_EQ(TakeError(), row.code);
  }
  EXPECT_EQ(engine::DigitChar(0), "0");
  EXPECT_EQ(engine::DigitChar(9), "9");
  EXPECT_EQ(engine::DigitChar(10), "a");
  EXPECT_EQ(engine::DigitChar(15), "f");
  EXPECT_EQ(engine::DigitChar(16), "");
  EXPECT_EQ(engine::DigitChar(-1), "");
}

TEST_F(BaseLiterals, LiteralsInExpressions) {
  for (const Case& c : std::initializer_list<Case>{
           {"$b101", "5", kNone},
           {"$HFF", "255", kNone},
           {"$h.8", "0.5", kNone},
           {"$b101*2", "10", kNone},
           {"-$b101", "-5", kNone},
           {"$hff and 15", "15", kNone},
           {"$o777+1", "512", kNone},
           {"$h1e", "30", kNone},  // the "e" is a digit, not an exponent
           {"$h1e+1", "31", kNone},
           {"($HFFFFFFFF)", "4294967295", kNone},
           {"$b102", "Error", kSyntax},
           {"$o8", "Error", kSyntax},
           // The name check that follows reports the last error: "$" is no name character.
           {"$b", "Error", kBadName},
           {"$x1", "Error", kBadName},
           {"$b-101", "Error", kBadName},  // "-" cuts the literal after its prefix
       }) {
    ExpectCase(c);
  }
  const std::string huge = "$h" + std::string(300, 'f');
  EXPECT_EQ(testing_support::Eval(huge).text, "Error");
}

class BaseFormat : public testing_support::EngineTest {};

TEST_F(BaseFormat, WholeAndFractionDigits) {
  struct Row {
    double value;
    int base;
    int fractionDigits;
    const char* expected;
  };
  const Row rows[] = {
      {255, 16, 0, "ff"},
      {5, 2, 0, "101"},
      {-5, 2, 0, "-101"},
      {8, 8, 0, "10"},
      {0, 2, 0, "0"},
      {4294967295, 16, 0, "ffffffff"},
      // The magnitude is rounded to a whole number half away from zero.
      {2.5, 2, 0, "11"},
      {3.5, 2, 0, "100"},
      {9.5, 16, 0, "a"},
      {0.4, 16, 0, "0"},
      {-0.4, 2, 0, "0"},  // no sign on a zero
      {-0.5, 2, 0, "-1"},
      // Fraction digits stop when the fraction runs out or after fractionDigits digits.
      {0.625, 2, 3, "0.101"},
      {-0.625, 2, 3, "-0.101"},
      {0.1, 2, 4, "0.0001"},
      {0.5, 16, 2, "0.8"},
      {2.75, 2, 1, "10.1"},
      {0.999, 16, 2, "1"},  // 0.999 becomes 1.00 before the digits are written
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("value " + std::to_string(row.value) + " base " + std::to_string(row.base));
    EXPECT_EQ(engine::FormatInBase(row.value, row.base, row.fractionDigits), row.expected);
    EXPECT_EQ(TakeError(), kNone);
  }
}

TEST_F(BaseFormat, ValuesPassThroughTheirFifteenDigitText) {
  // 2^60 = 1152921504606846976 is written from 1.15292150460685E+18.
  EXPECT_EQ(engine::FormatInBase(std::ldexp(1.0, 60), 16, 0), "1000000000000c00");
  EXPECT_EQ(engine::FormatInBase(std::ldexp(1.0, 53), 16, 0), "1ffffffffffffe");
  EXPECT_EQ(engine::FormatInBase(-std::ldexp(1.0, 60), 16, 0), "-1000000000000c00");
  EXPECT_EQ(TakeError(), kNone);
}

TEST_F(BaseFormat, HugeWholeNumbersAreExact) {
  for (double v : {1.79769313486231E+308, 1E+300, 1.23456789012345E+200, 4.49423283715579E+307,
                   123456789012345.0, 1E+15}) {
    SCOPED_TRACE("value " + std::to_string(v).substr(0, 20));
    EXPECT_EQ(engine::FormatInBase(v, 2, 0), ExactDigits(v, 1));
    EXPECT_EQ(engine::FormatInBase(v, 8, 0), ExactDigits(v, 3));
    EXPECT_EQ(engine::FormatInBase(v, 16, 0), ExactDigits(v, 4));
    EXPECT_EQ(engine::FormatInBase(-v, 16, 0), "-" + ExactDigits(v, 4));
    EXPECT_EQ(TakeError(), kNone);
  }
  const std::string largest = engine::FormatInBase(engine::PoleValue, 2, 0);
  EXPECT_EQ(largest.size(), 1024U);
  EXPECT_EQ(engine::FormatInBase(engine::PoleValue, 16, 0).substr(0, 16), "ffffffffffff1000");
}

TEST_F(BaseFormat, UnconvertibleValuesReportConversionError) {
  struct Row {
    double value;
    int base;
  };
  const Row rows[] = {
      {1.7976931348623157E+308, 16},  // its 15-digit text is beyond the double range
      {HUGE_VAL, 2},
      {-HUGE_VAL, 8},
      {std::nan(""), 16},
      {5, 1},  // no base of digits
      {5, 0},
      {5, 17},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("value " + std::to_string(row.value) + " base " + std::to_string(row.base));
    EXPECT_EQ(engine::FormatInBase(row.value, row.base, 0), "");
    EXPECT_EQ(TakeError(), kBaseConversion);
  }
}

class BaseViewTexts : public testing_support::EngineTest {};

TEST_F(BaseViewTexts, SignsPrefixesAndTwosComplement) {
  struct Row {
    double value;
    const char* resultText;
    BaseView view;
    bool formatNegative;
    std::string expected;
  };
  const Row rows[] = {
      {255, "255", BaseView::Hexadecimal, false, "$HFF"},
      {255, "255", BaseView::Octal, false, "$O377"},
      {255, "255", BaseView::Binary, false, "$B11111111"},
      {255, "255", BaseView::Hexadecimal, true, "$HFF"},
      {10, "10", BaseView::Hexadecimal, false, "$HA"},
      {-1, "-1", BaseView::Hexadecimal, false, "-$H1"},
      {-1, "-1", BaseView::Hexadecimal, true, "$HFFFFFFFF"},
      {-1, "-1", BaseView::Binary, true, "$B" + std::string(32, '1')},
      {-1, "-1", BaseView::Octal, true, "$O37777777777"},
      {-2147483648.0, "-2147483648", BaseView::Hexadecimal, true, "$H80000000"},
      {-4294967296.0, "-4294967296", BaseView::Hexadecimal, true, "$H0"},
      // Beyond 2^32 the minus form is used even with the box checked.
      {-4294967297.0, "-4294967297", BaseView::Hexadecimal, true, "-$H100000001"},
      // The sign comes from the answer, the digits from its rounded magnitude.
      {-0.3, "-0.3", BaseView::Hexadecimal, true, "$H100000000"},
      {-0.3, "-0.3", BaseView::Hexadecimal, false, "-$H0"},
      {2.5, "2.5", BaseView::Binary, false, "$B11"},
      {0.4, "0.4", BaseView::Binary, false, "$B0"},
      // The decimal view shows the result text itself.
      {engine::PoleValue, "Inf", BaseView::Decimal, false, "Inf"},
      {-5, "-5", BaseView::Decimal, true, "-5"},
      {12, " 12 ", BaseView::Decimal, false, "12"},
      {0, "", BaseView::Decimal, false, "0"},
      {engine::PoleValue, "Inf", BaseView::Hexadecimal, false, "$HFFFFFFFFFFFF1" + std::string(243, '0')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("answer ") + row.resultText + " view " +
                 std::to_string(static_cast<int>(row.view)) + (row.formatNegative ? " format negative" : ""));
    EXPECT_EQ(engine::BaseViewText(row.value, row.resultText, row.view, row.formatNegative), row.expected);
    EXPECT_EQ(TakeError(), kNone);
  }
}

TEST_F(BaseViewTexts, FailedConversionLeavesSignAndPrefix) {
  EXPECT_EQ(engine::BaseViewText(-1.7976931348623157E+308, "-Inf", BaseView::Hexadecimal, false), "-$H");
  EXPECT_EQ(TakeError(), kBaseConversion);
}

}  // namespace
