// SPDX-License-Identifier: GPL-3.0-or-later
// What the user's text becomes before scanning, and which malformed texts normalization rejects.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "test_support.h"

namespace {

using testing_support::Case;
using testing_support::EngineTest;
using testing_support::ExpectCase;

// Feeds lines to the normalizing step, either directly or through a whole evaluation, and compares
// the rewritten text, the answer and the error code. The fixture gives the tests a common engine
// setup, yet the engine's state is global, so tests that call a step directly look at its error
// flag themselves. Rows of type Case hold the line, the text shown and the code, where -1 goes
// with an answer that did not fail. Rows of type Rewrite hold the text before and after a step.
class Normalize : public EngineTest {};

struct Rewrite {
  const char* input;
  const char* normalized;
};

TEST_F(Normalize, RewritesWordsConstantsPercentAndSigns) {
  // A sign at the start or after an opening bracket gets a 0 in front, so "-2^2" becomes "0-2^2"
  // and the power is taken first; after an operator, as in "2*-3", the sign stays. Operator words
  // are replaced after a digit even without a space, but not inside a name: "band" and "order"
  // keep their letters. Constants made of several factors come in brackets, so that they remain
  // one value next to other operators.
  const Rewrite rows[] = {
      {"50%", "50*(0.01)"},
      {"5 MOD 3", "5 %% 3"},
      {"5 mod 3", "5 %% 3"},
      {"x or y", "x | y"},
      {"7 div 2", "7 %\\ 2"},
      {"5 xor 3 eqv 2 imp 1", "5 %! 3 %~ 2 %> 1"},
      {"2and3", "2&3"},
      {"x2and3", "x2&3"},
      {"band+order+_or", "band+order+_or"},
      {"-2^2", "0-2^2"},
      {"(-3)", "(0-3)"},
      {"2*-3", "2*-3"},
      {"+1", "0+1"},
      {"true", "(0-1)"},
      {"false", "(0)"},
      {"pi", "3.14159265358979"},
      {"e", "2.71828182845905"},
      {"eps", "(9.88131291682493*(10^(0-14)))"},
      {"inf", "(1.79769313486231*(10^308))"},
      {"tg(1)+factorial(3)", "tan(1)+fac(3)"},
      {"  PI  ", "3.14159265358979"},
      {"1\t+\r\n2", "1 + 2"},
  };
  for (const Rewrite& row : rows) {
    SCOPED_TRACE(row.input);
    // The flag is global and would carry over from a failed row and blame the ones after it.
    engine::State().ErrorFlag = false;
    EXPECT_EQ(engine::NormalizeExpression(row.input), row.normalized);
    EXPECT_FALSE(engine::State().ErrorFlag);
  }
}

TEST_F(Normalize, ExponentLiteralsAreOneValue) {
  // The brackets keep the literal together: "1/2e3" has to be 1/(2*1000) = 0.0005, where 1/2*10^3
  // would be 500. In "x2e5" the "x2" is a name and not a mantissa, so just the power is bracketed.
  // In "$h1e" the "e" is a hexadecimal digit and nothing is expanded.
  const Rewrite rows[] = {
      {"1e5", "(1*(10^5))"}, {"2.5e-3", "(2.5*(10^-3))"}, {"2.5E+3", "(2.5*(10^+3))"}, {"x2e5", "x2*(10^5)"},
      {"$h1e", "$h1e"},      {"$h1e+1", "$h1e+1"},        {"1/2e3", "1/(2*(10^3))"},
  };
  for (const Rewrite& row : rows) {
    SCOPED_TRACE(row.input);
    // ExpandExponents rewrites the string it is given, so each row works on a copy.
    std::string text = row.input;
    engine::ExpandExponents(text);
    EXPECT_EQ(text, row.normalized);
    EXPECT_FALSE(engine::State().ErrorFlag);
  }
}

TEST_F(Normalize, ExponentLiteralValues) {
  // An operator beside the literal acts on its whole value: "2^1e1" is 2^10 = 1024 and "2e+3^2" is
  // 2000^2 = 4000000. The product 1.5e310 lies beyond the largest double, about 1.8e308, and gives
  // the overflow code 6.
  const Case rows[] = {
      {"1/2e3", "0.0005", -1},      {"2^1e1", "1024", -1},
      {"2e+3^2", "4000000", -1},    {"8/2.99792458000000000E+8", "2.66851276158522E-08", -1},
      {"1e5", "100000", -1},        {"2.5e-3", "0.0025", -1},
      {"1.5e300*1e10", "Error", 6}, {"5 mod 1e10", "Error", 6},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// One line can report two errors in turn, while the result keeps the last code. The hook on the
// error box catches the first one, so both the order and the final code are checked.
TEST_F(Normalize, MalformedExponentsReportFive) {
  // The exponent error comes first; the names step then names the part that is left.
  const struct {
    const char* input;
    int last;
  } rows[] = {
      {"2exp(1)", 0},
      {"2e*3", 4},
      {"2e1.5", 8},
      {"1.2.3e4", 8},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    int first = -1;
    engine::SetErrorBoxHook([&](const std::string&, const std::string& text) {
      // Later boxes are ignored once a code is stored. The code is read as a single digit at index
      // 7 of the message, so this depends on the wording in front of it and on codes below 10.
      if (first < 0) first = text[7] - '0';
    });
    engine::State().ShowErrorBox = true;
    const auto o = testing_support::Eval(row.input);
    // The hook refers to the local "first", which ends with this round, so it has to be removed
    // before then.
    engine::SetErrorBoxHook(nullptr);
    EXPECT_EQ(o.text, "Error");
    EXPECT_EQ(first, 5);
    EXPECT_EQ(o.code, row.last);
  }
}

TEST_F(Normalize, RejectsMalformedNamesBracketsAndAssignments) {
  // Rows are grouped by code. Those with 0 have two values side by side with no operator, or a
  // doubled percent sign: "%%" is what MOD is rewritten to, and typed by hand it is refused.
  // Brackets that do not pair give 1, and a whole number run into a name gives 4, though "1.5a"
  // gives 8. Assigning to a constant gives 7, to a function or its alias 12.
  const Case rows[] = {
      {"2(3)", "Error", 0},      {"(2)(3)", "Error", 0}, {"(2) (3)", "Error", 0}, {"(2)3", "Error", 0},
      {"(2)sin(1)", "Error", 0}, {"x(2)", "Error", 0},   {"5%%3", "Error", 0},    {"(1+2", "Error", 1},
      {"1+2)", "Error", 1},      {"2x", "Error", 4},     {"3pi", "Error", 4},     {"12abc", "Error", 4},
      {"pi=3", "Error", 7},      {"e=1", "Error", 7},    {"1 2", "Error", 8},     {"sin x", "Error", 8},
      {"not true", "Error", 8},  {"x.y", "Error", 8},    {"1.5a", "Error", 8},    {"1.2.3", "Error", 8},
      {"#5", "Error", 8},        {"x?y", "Error", 8},    {"_1", "Error", 8},      {"1+2\r\n3", "Error", 8},
      {"sin=3", "Error", 12},    {"tg=1", "Error", 12},  {"mean=1", "Error", 12},
  };
  for (const Case& row : rows) ExpectCase(row);
}

TEST_F(Normalize, AcceptsWhatLooksOddButIsValid) {
  // Each row is close to one that is refused: "pi==3" compares where "pi=3" would assign, and a
  // line break before "+3" continues the sum where one before "3" would not. "x_1" was never
  // assigned and counts as 0. "200*10%" is 200*10*0.01 = 20.
  const Case rows[] = {
      {"pi==3", "0", -1},     {"sin (1)", "0.841470984807897", -1},
      {"not(true)", "0", -1}, {"x_1", "0", -1},
      {"200*10%", "20", -1},  {"50%", "0.5", -1},
      {"1\t+\t2", "3", -1},   {"1+2\r\n+3", "6", -1},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// The usual line is checked in one walk that reads digits and points eight bytes at a time and
// leaves every other line to the passes: runs that end inside and outside those eight bytes,
// with a second point, an exponent, a space, a name or a bracket where the walk must stop.
TEST_F(Normalize, DigitRunsAcrossTheEightByteWindow) {
  // Adding or removing one digit moves the stopping character across the edge of the window: in
  // "1234567.5" the point is the eighth byte, in "12345678.25" the ninth. In the rows on
  // neighbours, "/" lies between "." and "0" in ASCII and ":" follows "9". The bytes b9 and ae are
  // "9" and "." with the high bit set and must not pass for them. The last literal is split
  // because its hexadecimal escape would otherwise swallow the 5 that follows.
  const Case rows[] = {
      {"12345678+1", "12345679", -1},
      {"1234567.5+1", "1234568.5", -1},
      {"12345678.25*2", "24691356.5", -1},
      {"123456789012.5-1", "123456789011.5", -1},
      {".1234567+1", "1.1234567", -1},
      {"12345678.", "12345678", -1},
      {"1234567 +1", "1234568", -1},
      {"((12345678))", "12345678", -1},
      {"(12345678)*2", "24691356", -1},
      {"-12345678.5", "-12345678.5", -1},
      {"(-12345678)", "-12345678", -1},
      {"2*(+1234567)", "2469134", -1},
      {"( -1)", "-1", -1},
      {"(1) -1", "0", -1},
      {"1234567e5", "123456700000", -1},
      {"12345678e1", "123456780", -1},
      {"x1234567+1", "1", -1},
      {"1.234567.8+1", "Error", 8},
      {"1..2345678", "Error", 8},
      {"........+1", "Error", 8},
      {"1234567 8+1", "Error", 8},
      {"1 2345678+1", "Error", 8},
      {"1234567x+1", "Error", 4},
      {"12345678(1)", "Error", 0},
      {"(1234567)(2)", "Error", 0},
      {"(1234567) (2)", "Error", 0},
      {"(1234567) 2", "Error", 0},
      {"1+(2)pi", "Error", 0},
      // The neighbours of the digits and the point, and bytes that are "9" and "." but for
      // their high bit, each with the eight bytes to read.
      {"1/2/3/4/5", "0.00833333333333333", -1},
      {"0123456.+.5", "123456.5", -1},
      {"12:34+1+1", "Error", 8},
      {"12\xb9+1+1+1", "Error", 8},
      {"12\xae"
       "5+1+1+1",
       "Error", 8},
  };
  for (const Case& row : rows) ExpectCase(row);
}

TEST_F(Normalize, FoldsFullWidthAndTypographicForms) {
  // The ideographic full stop serves as a decimal point, so the last row is 1.5+1. Both rows with
  // a note give 3: what follows a curly or full-width apostrophe is not calculated.
  const Case rows[] = {
      {"１＋２", "3", -1},
      {"（３）", "3", -1},
      {"ｓｉｎ（０）", "0", -1},
      {"２　＊　３", "6", -1},
      {"1+2 \u2019 curly note", "3", -1},
      {"1+2 \uff07 full-width note", "3", -1},
      {"１。５＋１", "2.5", -1},
  };
  for (const Case& row : rows) ExpectCase(row);

  // Folding works in place. The curly quotation marks become plain ones and the ideographic space
  // an ordinary space.
  std::string text = "\uff02\uff40\u201c\u201d\u3000x";
  engine::FoldFullWidth(text);
  EXPECT_EQ(text, "\uff02\uff40\"\" x");  // the full-width quotation mark and grave accent stay
}

TEST_F(Normalize, FullWidthSpacesAloneAreEmpty) {
  // The spaces are folded before the line is judged, so nothing is left of it: the answer is
  // empty, with a code of its own instead of "Error".
  const auto o = testing_support::Eval("\u3000\u3000");
  EXPECT_EQ(o.text, "");
  EXPECT_EQ(o.code, 2);
}

TEST_F(Normalize, CountCharOverflowsBeyond32767Characters) {
  // The largest count that still fits comes first, because the flag raised by the next call would
  // spoil its check. On overflow the count comes back as 0, so the flag alone tells it from a text
  // without the character.
  EXPECT_EQ(engine::CountChar(std::string(32767, '('), '('), 32767);
  EXPECT_FALSE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::CountChar(std::string(32768, '('), '('), 0);
  EXPECT_TRUE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().ErrorCode, 6);
}

TEST_F(Normalize, LinesBeyondTheLengthLimitOverflow) {
  std::string line = "1";
  while (line.size() <= 32767) line += "+1";
  ExpectCase({line.c_str(), "Error", 6});
  // An odd length makes the cut fall after a "1" and not after a "+". One digit and 15999 pairs of
  // "+1" make 31999 characters and the sum 16000.
  line.resize(31999);
  EXPECT_EQ(testing_support::Eval(line).text, "16000");
}

}  // namespace
