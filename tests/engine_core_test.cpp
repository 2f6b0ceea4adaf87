// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation driver, the scanner, the parser with its operators, variables and error reports.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_state.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"
#include "engine/parser.h"
#include "engine/result_texts.h"
#include "engine/scanner.h"
#include "engine/variables.h"
#include "test_support.h"

namespace {

using testing_support::Case;
using testing_support::EngineTest;
using testing_support::Eval;
using testing_support::ExpectCase;

// These empty fixtures just give groups of tests their own suite names over the shared EngineTest.
// Tests using them count on starting with no variables: `y` must be the sole entry after `y+1`,
// and `x=x+1` must begin at 0. The NumberText tests use plain TEST, as they check conversions
// without evaluating a line.
class Driver : public EngineTest {};
class Operators : public EngineTest {};
class Scanner : public EngineTest {};
class Variables : public EngineTest {};
class ErrorReports : public EngineTest {};

// The text and the kept number are checked apart because they differ: `0.1+0.2` shows "0.3", yet
// LastResult stays the full double 0.30000000000000004. Values very near zero become 0 in both, so
// `1e-14` and the 5.6E-17 left by `0.1+0.2-0.3` give 0, while `1e-13` survives.
TEST_F(Driver, ResultTextsAndLastResult) {
  EXPECT_EQ(Eval("1+2").text, "3");
  EXPECT_FALSE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().LastResult, 3);

  const struct {
    const char* input;
    const char* text;
    // Compared with no tolerance. The number kept for `inf` is a finite one just below the largest
    // double, although its text is "Inf".
    double last;
  } rows[] = {
      {"1+2 ' sum", "3", 3},
      {"' just a note", "Tallymarker Note Line", 0},
      {"     ' note", "Tallymarker Note Line", 0},
      {"eps", "0", 0},
      {"1e-14", "0", 0},
      {"0.1+0.2-0.3", "0", 0},
      {"1e-13", "1E-13", 1e-13},
      {"inf", "Inf", 1.79769313486231E+308},
      {"-inf", "-Inf", -1.79769313486231E+308},
      {"1/3", "0.333333333333333", 1.0 / 3},
      {"2/3", "0.666666666666667", 2.0 / 3},
      {"0.1+0.2", "0.3", 0.1 + 0.2},
      {"123456789012345", "123456789012345", 123456789012345.0},
      {"1e15", "1E+15", 1e15},
      {"0.0001", "0.0001", 0.0001},
      {"0.00001", "1E-05", 0.00001},
      {"-2.5", "-2.5", -2.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(Eval(row.input).text, row.text);
    EXPECT_FALSE(engine::State().ErrorFlag);
    // An exact comparison, so rounding LastResult to the fifteen digits shown would fail on rows
    // such as `2/3`.
    EXPECT_EQ(engine::State().LastResult, row.last);
  }
}

TEST_F(Driver, KeptResultTextsMatchFreshOnes) {
  // One ResultTexts through lines whose texts grow, shrink, fail and pass, in two views: what it
  // holds after each must be what a fresh one would.
  const struct {
    const char* input;
    engine::BaseView view;
  } rows[] = {
      {"1/3", engine::BaseView::Decimal},       {"2", engine::BaseView::Decimal},
      {"1+", engine::BaseView::Decimal},        {"2/3", engine::BaseView::Decimal},
      {"' a note", engine::BaseView::Decimal},  {"255", engine::BaseView::Hexadecimal},
      {"1e300", engine::BaseView::Hexadecimal}, {"-1", engine::BaseView::Hexadecimal},
      {"1/7", engine::BaseView::Decimal},       {"x y", engine::BaseView::Hexadecimal},
      {"sqrt(-1)", engine::BaseView::Decimal},  {"123456789012345", engine::BaseView::Decimal},
      {"1e-13", engine::BaseView::Binary},      {"7", engine::BaseView::Decimal},
  };
  // Declared outside the loop so that each line inherits the strings of the one before. A short
  // "2" after the long text of `1/3` would expose characters left behind, and the line after a
  // failure would expose a stale Failed.
  engine::ResultTexts kept;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    std::string line = row.input;
    engine::EvaluateForDisplay(line, row.view, false, kept);
    const engine::ResultTexts fresh = engine::EvaluateForDisplay(row.input, row.view, false);
    EXPECT_EQ(kept.Display, fresh.Display);
    EXPECT_EQ(kept.Entry, fresh.Entry);
    EXPECT_EQ(kept.RowResult, fresh.RowResult);
    EXPECT_EQ(kept.Failed, fresh.Failed);
  }
  // Comparing the two objects alone would pass if both were wrong in the same way, so the last row
  // is also held to a literal text.
  EXPECT_EQ(kept.Display, "7");
}

// A blank line counts as an error with code 2 but, unlike a failed calculation, leaves LastResult
// alone. The 7 evaluated first makes a reset to 0 visible.
TEST_F(Driver, EmptyInputKeepsLastResult) {
  Eval("7");
  for (const char* input : {"", "   "}) {
    const auto o = Eval(input);
    EXPECT_EQ(o.text, "");
    EXPECT_TRUE(o.error);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(engine::State().LastResult, 7);
  }
}

// The 7 stored first shows that the failure itself sets LastResult to 0, so a later use of the
// last result cannot pick up the value from before the error.
TEST_F(Driver, ErrorsGiveErrorAndZero) {
  Eval("7");
  const auto o = Eval("1/0");
  EXPECT_EQ(o.text, "Error");
  EXPECT_EQ(o.code, 5);
  EXPECT_EQ(engine::State().ErrorText, "The parameters of the functions or operators are invalid!");
  EXPECT_EQ(engine::State().LastResult, 0);
}

// After a success ErrorCode and ErrorText still describe an older line, so ErrorFlag has to be
// consulted before either is believed.
TEST_F(Driver, SuccessClearsTheFlagButKeepsTheLastError) {
  Eval("1/0");
  EXPECT_EQ(Eval("1+1").text, "2");
  EXPECT_FALSE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().ErrorCode, 5);
  EXPECT_EQ(engine::State().ErrorText, "The parameters of the functions or operators are invalid!");
}

// Code 0 is the syntax error, a real error code, which is why rows that expect a value carry -1
// instead. `1)+(2` has as many opening as closing brackets, so counting them is not enough to
// reject it.
TEST_F(Driver, TrailingTextIsASyntaxError) {
  const Case rows[] = {
      {"5 mod", "Error", 0}, {"5 div", "Error", 0}, {"5 xor", "Error", 0}, {"1)+(2", "Error", 0},
      {"5\\33", "Error", 0}, {"5 and", "Error", 0}, {"1,", "Error", 0},
  };
  for (const Case& row : rows) ExpectCase(row);
  // A line that already failed keeps its own code.
  ExpectCase({"1/0)+(2", "Error", 5});
}

TEST_F(Driver, DeepBracketsEvaluateOrFailCleanly) {
  // Builds balanced brackets around a 1: a depth of 2 gives `((1))`.
  auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
  EXPECT_EQ(Eval(nested(1000)).text, "1");
  EXPECT_FALSE(engine::State().ErrorFlag);

  // Deeper than the stack allows: an unknown failure, and the engine goes on afterwards.
  const auto deep = Eval(nested(16000));
  EXPECT_TRUE(deep.error);
  EXPECT_EQ(deep.code, 99);
  EXPECT_EQ(deep.text, "");
  // Nested function calls are tried as well as bare brackets, since a depth guard that covered
  // just one of the two would let the other run off the stack.
  std::string calls;
  for (int i = 0; i < 6000; ++i) calls += "sin(";
  calls += "0" + std::string(6000, ')');
  EXPECT_EQ(Eval(calls).code, 99);
  // An ordinary bracketed line must work straight after the failures, so no depth count or error
  // flag may be left over from them.
  EXPECT_EQ(Eval("2*(3+4)").text, "14");
  EXPECT_FALSE(engine::State().ErrorFlag);
}

// Runs `body` in a child process whose stack is limited to `bytes`; the child's exit status, or
// 128 + the signal that ended it.
template <typename Body>
int WithStackLimit(rlim_t bytes, Body body) {
  // The fork keeps both the lowered limit and a possible crash out of the test process: a child
  // that overruns its stack dies alone and shows up as 128 plus the signal, for example 139 for
  // signal 11 on Linux.
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{bytes, bytes};
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or print twice. The 90 stays clear of the small numbers the bodies return.
    if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(90);
    // A failed EXPECT in the child would be lost to the parent's test record, so a body must
    // report through its return value, with 0 for success.
    _exit(body());
  }
  int status = 0;
  // When fork fails the first test ends the condition, so waitpid is never called with -1, which
  // would wait for any child.
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(Driver, DeepBracketsFailCleanlyUnderASmallStack) {
  auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
  std::string calls;
  for (int i = 0; i < 4000; ++i) calls += "sin(";
  calls += "0" + std::string(4000, ')');
  // The syntax case breaks off at `1+` inside 3000 brackets. Depending on the stack it may fail
  // for depth or for syntax, so just the presence of an error is checked for it, not the code.
  const std::string deep = nested(8000), syntax = std::string(3000, '(') + "1+" + std::string(3000, ')');
  for (const rlim_t kib : {256, 512, 2048}) {
    SCOPED_TRACE(std::to_string(kib) + " KiB of stack");
    // The shift turns KiB into bytes, 256 into 262144. The returned 1, 2 or 3 tells which step
    // failed: the deep lines, the shallow line after them, or the unfinished expression.
    const int status = WithStackLimit(kib << 10, [&] {
      if (Eval(deep).code != 99 || Eval(calls).code != 99) return 1;
      const auto shallow = Eval(nested(20));
      if (shallow.error || shallow.text != "1") return 2;
      return Eval(syntax).error ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
  }
  // The limit lowered while the program runs counts too.
  const int status = WithStackLimit(8 << 20, [&] {
    if (Eval(nested(2000)).text != "1") return 1;
    const rlimit lower{256 << 10, 256 << 10};
    if (setrlimit(RLIMIT_STACK, &lower) != 0) return 90;
    // The conditional applies to the whole `&&`, so 0 is returned when the deep line fails with 99
    // and the shallow one still gives 1.
    return Eval(deep).code == 99 && Eval(nested(20)).text == "1" ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
}

// Length without nesting must not run into the depth guard. The first line adds 15999 ones to a
// leading 1, giving 16000; the second runs 3000 assignments from left to right on an `x` that
// starts at 0.
TEST_F(Driver, LongLinesEvaluate) {
  std::string line = "1";
  for (int i = 1; i < 16000; ++i) line += "+1";
  EXPECT_EQ(Eval(line).text, "16000");
  std::string assignments;
  for (int i = 0; i < 3000; ++i) assignments += "x=x+1,";
  assignments += "x";
  EXPECT_EQ(Eval(assignments).text, "3000");
}

// Powers group from the left, so `2^3^2` is 8^2 = 64 and not 2^9. A leading minus is applied after
// the power, giving -4 for `-2^2`, but a minus after an operator belongs to its number, so
// `2*-2^2` is 2*4 = 8. True is -1: `1<2<3` becomes -1<3, which is true, while grouping from the
// right would give 1<-1, or 0.
TEST_F(Operators, PrecedenceAndSigns) {
  const Case rows[] = {
      {"2^3^2", "64", -1},  {"-2^2", "-4", -1},  {"(-2)^2", "4", -1},   {"2*-2^2", "8", -1},
      {"2^-1", "0.5", -1},  {"--3", "3", -1},    {"-+-3", "3", -1},     {"1+2*3", "7", -1},
      {"(1+2)*3", "9", -1}, {"10-4-3", "3", -1}, {"100/10/5", "2", -1}, {"2+3*4^2", "50", -1},
      {"1<2<3", "-1", -1},  {"1==1", "-1", -1},  {"2>3", "0", -1},      {"1<>2", "-1", -1},
      {"3>=3", "-1", -1},   {"2<=1", "0", -1},   {"1+1==2", "-1", -1},  {"sin(1)^2", "0.708073418273571", -1},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// Operands are rounded to whole numbers first, ties to even: `2.5 and 3` works on 2, `3.5 and 7`
// on 4, and `7.5 mod 2` on 8, giving 0. That is why `5 div 0.3` fails with 99, its divisor having
// become 0, while a written zero gives 5. Division cuts towards zero and `mod` takes the sign of
// the left side. `5 eqv 3` inverts 5 xor 3 = 6 to -7; `5 imp 3` is (not 5) or 3 = -5.
TEST_F(Operators, BitwiseModAndDiv) {
  // True being -1, with all bits set, lets `and` join comparisons. In the last two rows the
  // quotient 2147483648 does not fit a signed 32-bit word and is an error, while the remainder 0
  // must still come out, though the plain C++ `%` on those 32-bit operands is undefined.
  const Case rows[] = {
      {"5 and 3", "1", -1},
      {"5 or 3", "7", -1},
      {"5 xor 3", "6", -1},
      {"5 eqv 3", "-7", -1},
      {"5 imp 3", "-5", -1},
      {"2.5 and 3", "2", -1},
      {"3.5 and 7", "4", -1},
      {"-2.5 or 0", "-2", -1},
      {"(1<2) and (2<3)", "-1", -1},
      {"$hFF and 15", "15", -1},
      {"1e10 and 1", "Error", 6},
      {"7 mod 3", "1", -1},
      {"-7 mod 3", "-1", -1},
      {"7 mod -3", "1", -1},
      {"(0-7) mod 3", "-1", -1},
      {"7.5 mod 2", "0", -1},
      {"7 div 2", "3", -1},
      {"(0-7) div 2", "-3", -1},
      {"5 div 0.3", "Error", 99},
      {"5 mod 0", "Error", 5},
      {"5 div 0", "Error", 5},
      {"5/0", "Error", 5},
      {"(0-2147483648) div (0-1)", "Error", 6},
      {"(0-2147483648) mod (0-1)", "0", -1},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// The bitwise words take every value the two's-complement views write: -2^31 .. 2^32 - 1, the
// upper half read as the pattern of a negative value; the answer is the signed 32-bit value.
TEST_F(Operators, BitwiseWordsTakeThe32BitPatterns) {
  // The range is judged after rounding: -2147483648.5 goes to -2^31 and is accepted, while
  // 4294967295.5 goes to 2^32 and is refused. Both operands are checked even when one decides the
  // answer: `0 imp` gives -1 for whatever follows, yet 4294967296 on its right is still error 6.
  const Case rows[] = {
      {"(0-2147483648) and (0-1)", "-2147483648", -1},
      {"(0-2147483648) or 0", "-2147483648", -1},
      {"(0-2147483649) and 1", "Error", 6},
      {"(0-2147483648.5) and 1", "0", -1},  // ties to even: -2^31
      {"(0-1) and 255", "255", -1},
      {"2147483647 and 2147483647", "2147483647", -1},
      {"2147483648 and 2147483648", "-2147483648", -1},
      {"2147483648 xor 2147483647", "-1", -1},
      {"4294967295 and 1", "1", -1},
      {"$hFFFFFFFF and 1", "1", -1},
      {"$HFFFFFFFB and $hFF", "251", -1},
      {"$h80000000 or 1", "-2147483647", -1},
      {"1 xor 4294967295", "-2", -1},
      {"0 eqv 4294967295", "0", -1},
      {"4294967295 imp 0", "0", -1},
      {"4294967294.5 and 3", "2", -1},  // ties to even: 2^32 - 2
      {"4294967295.5 and 1", "Error", 6},
      {"4294967296 and 1", "Error", 6},
      {"1 or 4294967296", "Error", 6},
      {"0 imp 4294967296", "Error", 6},
      {"0 eqv (0-2147483649)", "Error", 6},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// Overflow is error 6 in either direction, but a result too small for a double quietly becomes 0.
// A negative base takes a whole exponent, (-8)^3 = -512; with 1/3 there is no real result to
// return and the code is 99.
TEST_F(Operators, PowersAndOverflow) {
  const Case rows[] = {
      {"(0-8)^(1/3)", "Error", 99},  {"(0-8)^3", "-512", -1},    {"10^400", "Error", 6},
      {"0^(0-1)", "Error", 6},       {"1e308*10", "Error", 6},   {"1e308+1e308", "Error", 6},
      {"0-1e308-1e308", "Error", 6}, {"1e-300*1e-300", "0", -1}, {"1e400", "Error", 6},
  };
  for (const Case& row : rows) ExpectCase(row);
  // The same overflow from 401 plain digits with no exponent. The pointer from c_str() lives until
  // the end of this statement, long enough for the call.
  ExpectCase({("1" + std::string(400, '0')).c_str(), "Error", 6});
}

// A comma list evaluates to its last item, and the items stay readable afterwards by an index from
// 0.
TEST_F(Operators, ListsAndArgumentList) {
  EXPECT_EQ(Eval("1,2,3").text, "3");
  // Stops the test here on a wrong count, so the indexed reads below cannot go past the list.
  ASSERT_EQ(engine::ArgumentCount(), 3u);
  EXPECT_EQ(engine::ArgumentText(0), "1");
  EXPECT_EQ(engine::ArgumentText(2), "3");
  EXPECT_EQ(Eval("(1,2)").text, "2");
  EXPECT_EQ(Eval("(1/3)").text, "0.333333333333333");
  // The arguments are kept as fifteen-digit texts, not as doubles, and this line's argument has
  // replaced the earlier list.
  EXPECT_EQ(engine::ArgumentText(0), "0.333333333333333");
}

// The rows share their variables and must stay in this order: `x` reads what `x=3` stored, and `y`
// what the bracketed `y=2` stored. Assignment binds tighter than the comma, so `x=1,2` sets 1 and
// answers 2. A second assignment on the right is accepted in brackets but not as `x=y=3`.
TEST_F(Operators, Assignment) {
  const Case rows[] = {
      {"x=3", "3", -1},      {"x", "3", -1},     {"x=1,x+1", "2", -1},  {"x=(y=2)", "2", -1},
      {"y", "2", -1},        {"x=1,2", "2", -1}, {"x=y=3", "Error", 0}, {"2+x=3", "Error", 0},
      {"(1=2)", "Error", 0}, {"x=", "Error", 0},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// The failing line still stores its value, and reading it back is no error. `x-x` shows that a
// true infinity is held: a huge finite number would give 0, whereas infinity minus itself, like
// infinity times 0, is not a number, reported here as 6.
TEST_F(Operators, OverflowLeavesInfinityInTheVariable) {
  ExpectCase({"x=1e308*10", "Error", 6});
  ExpectCase({"x", "Inf", -1});
  ExpectCase({"x-x", "Error", 6});
  ExpectCase({"x*0", "Error", 6});
}

// Rounding applies to what an operator yields, not to a number merely typed: `2.6` stays, but the
// comma counts as an operator, so `1,2.5` gives 2. Ties go to even, 5/2 to 2 and 1/8 to 0.12. The
// setting holds for the rows after it until it is assigned again.
TEST_F(Operators, AutomaticRounding) {
  engine::State().AutoRoundDigits = 0;
  ExpectCase({"7/2", "4", -1});
  ExpectCase({"5/2", "2", -1});
  ExpectCase({"2.6", "2.6", -1});
  ExpectCase({"1,2.5", "2", -1});
  engine::State().AutoRoundDigits = 2;
  ExpectCase({"1/3", "0.33", -1});
  ExpectCase({"1/8", "0.12", -1});
  ExpectCase({"1.005*1", "1", -1});
  engine::State().AutoRoundDigits = 23;
  ExpectCase({"1/3", "0.333333333333333", -1});
}

// The result replaces the left operand, passed by reference. `%%` gives the remainder, 7 by 3
// leaving 1; an operator that is not known changes nothing and raises no exception; the comma
// takes the right side.
TEST_F(Operators, ApplyOperatorDirectly) {
  double a = 7;
  engine::ApplyOperator("%%", a, 3);
  EXPECT_EQ(a, 1);
  a = 2;
  engine::ApplyOperator("??", a, 3);
  EXPECT_EQ(a, 2);
  a = 2;
  engine::ApplyOperator(",", a, 5);
  EXPECT_EQ(a, 5);
}

// A copy of one scanned token, needed because the next call to NextToken overwrites the one held
// in the engine state.
struct Token {
  std::string text;
  int kind;
};

// Collects tokens until one comes back empty. That happens at the end of the text but also at a
// character the scanner will not take, so a short list does not prove that everything was read.
// Scanning may also create variables for the names it meets.
std::vector<Token> Scan(const std::string& text) {
  engine::State().CurrentExpression.Set(text);
  std::vector<Token> tokens;
  for (;;) {
    engine::NextToken();
    if (engine::State().CurrentToken.empty()) break;
    tokens.push_back({engine::State().CurrentToken, engine::State().TokenKind});
  }
  return tokens;
}

// The kinds are 101 for operators and brackets, 102 for functions, 103 for numbers and 104 for
// variables. Blanks between tokens vanish, so `sin (1)` is still a call. A second `$` starts a new
// number with no operator between. `>=` is one token when something follows it, but at the very
// end of the text it comes out as `>` and `=`.
TEST_F(Scanner, TokensAndKinds) {
  const struct {
    const char* text;
    std::vector<std::pair<const char*, int>> tokens;
  } rows[] = {
      {"12.5+x", {{"12.5", 103}, {"+", 101}, {"x", 104}}},
      {"a>=3", {{"a", 104}, {">=", 101}, {"3", 103}}},
      {"a<>b", {{"a", 104}, {"<>", 101}, {"b", 104}}},
      {"$h1f*2", {{"$h1f", 103}, {"*", 101}, {"2", 103}}},
      {"sin(1)", {{"sin", 102}, {"(", 101}, {"1", 103}, {")", 101}}},
      {"sin (1)", {{"sin", 102}, {"(", 101}, {"1", 103}, {")", 101}}},
      {"7%%2", {{"7", 103}, {"%%", 101}, {"2", 103}}},
      {"x + 1", {{"x", 104}, {"+", 101}, {"1", 103}}},
      {"$h10$b1", {{"$h10", 103}, {"$b1", 103}}},
      {"1>=", {{"1", 103}, {">", 101}, {"=", 101}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::vector<Token> tokens = Scan(row.text);
    ASSERT_EQ(tokens.size(), row.tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(tokens[i].text, row.tokens[i].first);
      EXPECT_EQ(tokens[i].kind, row.tokens[i].second);
    }
  }
}

// The scanner reads a short decimal as it passes it; any other number token is left to the
// parser's general reading, with its text as the scanner has always cut it.
TEST_F(Scanner, ShortDecimalsAreReadOnTheWay) {
  // Fifteen digits is the longest number read on the way, the point not counted:
  // `12345678901234.5` qualifies and sixteen digits do not. Whole numbers of that length are exact
  // in a double, as they stay below 2^53, about 9.007E+15. Blanks inside a number stay in its
  // token, as in `1 2`, while those after it are dropped.
  const struct {
    const char* text;
    const char* token;
    bool read;
    double value;
  } rows[] = {
      {"12.5+x", "12.5", true, 12.5},
      {"1234567", "1234567", true, 1234567},
      {"123.4567", "123.4567", true, 123.4567},
      {"1234.567 ", "1234.567", true, 1234.567},
      {"9.999999*2", "9.999999", true, 9.999999},
      {"0000.001", "0000.001", true, 0.001},
      {"0.1   *2", "0.1", true, 0.1},
      {"5.", "5.", true, 5},
      {".25", ".25", true, 0.25},
      {"123456789012345", "123456789012345", true, 123456789012345},
      {"12345678901234.5", "12345678901234.5", true, 12345678901234.5},
      {"1234567890123456", "1234567890123456", false, 0},
      {"12345678901234567890", "12345678901234567890", false, 0},
      {".", ".", false, 0},
      {"1.2.3", "1.2.3", false, 0},
      {"1 2+3", "1 2", false, 0},
      {"2x", "2x", false, 0},
      {"1e5", "1e5", false, 0},
  };
  for (const auto& row : rows) {
    // Alone, and with more to read after it, as the scanner reads eight bytes at once when
    // there are eight.
    for (const std::string& text : {std::string(row.text), std::string(row.text) + "+1+1+1+1+1+1+1"}) {
      SCOPED_TRACE(text);
      engine::State().CurrentExpression.Set(text);
      engine::NextToken();
      const engine::EngineState& s = engine::State();
      EXPECT_EQ(s.CurrentToken, row.token);
      EXPECT_EQ(s.TokenKind, engine::TokenNumber);
      EXPECT_EQ(s.TokenValueRead, row.read);
      // TokenValue is compared just when the flag says it was read; otherwise it carries no
      // promise.
      if (row.read) {
        EXPECT_EQ(s.TokenValue, row.value);
      }
    }
  }
  // An operator or a name after a number leaves nothing of it behind.
  engine::State().CurrentExpression.Set("1.5+y");
  // The first call takes `1.5`, the next the `+`, the third the name. A flag still set after
  // either of the later two would offer 1.5 as the value of the wrong token.
  engine::NextToken();
  engine::NextToken();
  EXPECT_FALSE(engine::State().TokenValueRead);
  engine::NextToken();
  EXPECT_FALSE(engine::State().TokenValueRead);
}

// Both texts give no tokens, but `#12` raises no error and leaves the whole text unread, while
// `#1` sets code 3. The quiet case comes first, while ErrorFlag is still clear.
TEST_F(Scanner, StrayCharacters) {
  EXPECT_TRUE(Scan("#12").empty());
  EXPECT_FALSE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().CurrentExpression.Rest(), "#12");
  EXPECT_TRUE(Scan("#1").empty());
  EXPECT_TRUE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().ErrorCode, 3);
}

// Merely scanning a name adds it to the table, before anything is evaluated. SuppressAutoCreate
// turns that off for the scans that follow.
TEST_F(Scanner, CreatesVariablesUnlessSuppressed) {
  Scan("y+1");
  EXPECT_TRUE(engine::VariableExists("y"));
  engine::State().SuppressAutoCreate = true;
  Scan("z+1");
  EXPECT_FALSE(engine::VariableExists("z"));
}

// A new variable starts at 0, so `y+1` is 1. The list comes in order of creation with names in
// lower case, `X` being stored as `x`, and a second call replaces the earlier contents instead of
// adding to them.
TEST_F(Variables, CreatedReadAndListed) {
  EXPECT_EQ(Eval("y+1").text, "1");
  std::vector<std::pair<std::string, std::string>> list;
  EXPECT_EQ(engine::ListVariables(list), 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], std::make_pair(std::string("y"), std::string("0")));

  EXPECT_EQ(Eval("X=2").text, "2");
  EXPECT_EQ(Eval("x*3").text, "6");
  EXPECT_EQ(Eval("a=1,b=2,c=a+b").text, "3");
  EXPECT_EQ(engine::ListVariables(list), 5);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"y", "0"}, {"x", "2"}, {"a", "1"}, {"b", "2"}, {"c", "3"}};
  EXPECT_EQ(list, expected);
}

// `b` is also the tail of `ab`, so a lookup by partial match would find the wrong one; it must be
// variable 2. A missing name yields 1, the same index as `ab`, so VariableExists is what tells
// whether a name is there. That call also ignores blanks around the name.
TEST_F(Variables, NamesAreExactAndCaseFree) {
  Eval("ab=5");
  Eval("b=7");
  EXPECT_EQ(engine::VariableIndex("b"), 2);
  EXPECT_EQ(Eval("ab+b").text, "12");
  EXPECT_EQ(engine::VariableIndex("missing"), 1);
  EXPECT_TRUE(engine::VariableExists(" AB "));
}

// With no variables ListVariables returns 0 and leaves the caller's list as it was, so callers
// must go by the count returned. Mentioning `x` again creates it anew at 0.
TEST_F(Variables, ClearingEmptiesTheTable) {
  Eval("x=5");
  engine::ClearVariables();
  std::vector<std::pair<std::string, std::string>> list = {{"keep", "me"}};
  EXPECT_EQ(engine::ListVariables(list), 0);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(Eval("x").text, "0");
  EXPECT_TRUE(engine::VariableExists("x"));
}

TEST_F(Variables, AFullTableRefusesNewNamesWithoutTouchingOthers) {
  Eval("first=42");
  // `first` counts too, so the loop adds `v0` to `v32698`. It ends just by reaching 32700 names; a
  // lower table limit would need the same change here.
  for (int i = 0; engine::State().Variables.NameIndex.size() < 32700; ++i) {
    Eval("v" + std::to_string(i) + "=1");
  }
  const auto o = Eval("averyveryverylongvariablename1234567890123456789012345678901234567890=5");
  EXPECT_EQ(o.code, 6);
  EXPECT_FALSE(
      engine::VariableExists("averyveryverylongvariablename1234567890123456789012345678901234567890"));
  // `first` is variable 1, the index a missing name yields, so storing through an unchecked lookup
  // of the refused name would have turned this 42 into 5.
  EXPECT_EQ(Eval("first").text, "42");
}

// One line can raise several errors, but the box appears once, for the first. In `2exp(1)` the box
// reports 5 while the state ends with code 0.
TEST_F(ErrorReports, BoxShowsTheFirstErrorAndTheStateKeepsTheLast) {
  std::vector<std::pair<std::string, std::string>> shown;
  engine::SetErrorBoxHook(
      [&](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
  engine::InitEngine();
  const auto o = Eval("(1=2)");
  // Removed before the assertions, because the hook refers to the local `shown` and a failed
  // ASSERT leaves the function at once.
  engine::SetErrorBoxHook(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Tallymarker Error Information");
  EXPECT_EQ(shown[0].second, "ErrNum:0\r\nErrInformation:Syntax error in the expression!");
  EXPECT_EQ(o.code, 0);

  shown.clear();
  engine::SetErrorBoxHook(
      [&](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
  Eval("2exp(1)");
  engine::SetErrorBoxHook(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second,
            "ErrNum:5\r\nErrInformation:The parameters of the functions or operators are invalid!");
  EXPECT_EQ(engine::State().ErrorCode, 0);
}

// The switch silences the box even though a hook is installed and the line fails.
TEST_F(ErrorReports, NoBoxWithoutTheSwitch) {
  int shown = 0;
  engine::SetErrorBoxHook([&](const std::string&, const std::string&) { ++shown; });
  engine::State().ShowErrorBox = false;
  Eval("1/0");
  engine::SetErrorBoxHook(nullptr);
  EXPECT_EQ(shown, 0);
}

// Codes outside the catalogue, on either side, give an empty text rather than a failure; 99 has
// its own message although 13 has none.
TEST_F(ErrorReports, CatalogueMessages) {
  EXPECT_EQ(engine::ErrorMessage(1), "Brackets mismatch!");
  EXPECT_EQ(engine::ErrorMessage(12), "Can not set value to functions!");
  EXPECT_EQ(engine::ErrorMessage(99), "Unknown error!");
  EXPECT_EQ(engine::ErrorMessage(13), "");
  EXPECT_EQ(engine::ErrorMessage(-1), "");
}

// Draws random bit patterns as doubles and compares the engine's text with the standard library's.
// The fixed seed makes a failure repeatable.
TEST(NumberText, AgreesWithFifteenDigitGeneralFormatting) {
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaN have no digits to compare, and zero is left out because the library
    // writes negative zero as "-0" where the engine writes "0".
    if (!std::isfinite(value) || value == 0) continue;
    // Receives the original exponent from frexp and is then ignored: the fraction, from 0.5 up to
    // 1, is scaled by a power of two between -60 and 59 instead.
    int exponent = 0;
    // Half the cases at everyday magnitudes, where most answers are.
    if (i % 2 == 0) value = std::ldexp(std::frexp(value, &exponent), static_cast<int>(bits % 120) - 60);
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // to_chars writes no closing zero byte, so the string must be cut at `end`.
    std::string expected(buffer, end);
    for (char& c : expected) c = c == 'e' ? 'E' : c;
    ASSERT_EQ(engine::NumberToText(value), expected) << std::hexfloat << value;
  }
}

// The values where a shortcut to the 15 digits would go wrong first: the neighbours of the powers
// of ten, where the digit count changes, and of the midpoints between two 15-digit numbers,
// where the rounding turns, at every magnitude from below 1e-8 to above 1e15.
TEST(NumberText, AgreesWithGeneralFormattingAtPowersAndMidpoints) {
  const auto expected = [](double value) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, end);
    for (char& c : text) c = c == 'e' ? 'E' : c;
    return text;
  };
  std::mt19937_64 random(7);
  std::vector<double> values;
  for (int exponent = -10; exponent <= 17; ++exponent) {
    const double power = std::pow(10.0, exponent);
    values.push_back(power);
    // A 15-digit number and a half, at this magnitude: 1.23456789012345|5 * 10^exponent.
    for (int i = 0; i < 200; ++i) {
      // Between 10^14 and 10^15 - 1, so below 2^50, where doubles lie at most 1/8 apart: the added
      // 0.5, 0.375 and 0.625 are exact. Scaling to the wanted magnitude may round again, which is
      // why the neighbours are tried too.
      const auto digits = static_cast<double>(100000000000000 + random() % 900000000000000);
      values.push_back((digits + 0.5) * power / 1e14);
      values.push_back((digits + 0.375) * power / 1e14);
      values.push_back((digits + 0.625) * power / 1e14);
      values.push_back((digits + 0.99) * power / 1e14);
    }
  }
  for (const double base : values) {
    double value = base;
    // Goes four doubles down, so that the nine values checked next run from four below the base to
    // four above it, each with both signs.
    for (int step = 0; step < 4; ++step) value = std::nextafter(value, 0.0);
    for (int step = 0; step < 9; ++step, value = std::nextafter(value, 1e300)) {
      ASSERT_EQ(engine::NumberToText(value), expected(value)) << std::hexfloat << value;
      ASSERT_EQ(engine::NumberToText(-value), expected(-value)) << std::hexfloat << -value;
    }
  }
}

TEST_F(Driver, NumberTokensReadAsTheNearestDouble) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    // One to 17 digits covers both the numbers read by the scanner itself, up to 15, and the
    // longer ones left to the general reading.
    const int digits = 1 + static_cast<int>(random() % 17);
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    // Three numbers in four get a point, anywhere from before the first digit to after the last.
    if (random() % 4 != 0) text.insert(random() % (text.size() + 1), ".");
    if (text == ".") continue;
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    Eval(text);
    ASSERT_FALSE(engine::State().ErrorFlag) << text;
    // LastResult is compared, not the text, because fifteen digits could hide an error in the last
    // bits.
    const double got = engine::State().LastResult;
    if (std::fabs(expected) <= 9.88131291682493E-14) continue;  // shown as zero
    ASSERT_EQ(got, expected) << text;
  }
}

TEST(NumberText, WritesAndReadsTheEngineForm) {
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {1.0 / 3, "0.333333333333333"},
      {1e15, "1E+15"},
      {1.23456789012346e15, "1.23456789012346E+15"},
      {1e-10, "1E-10"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {100, "100"},
  };
  // From 10^15 on the exponent form is used, with the digits still limited to fifteen. Negative
  // zero loses its sign.
  for (const auto& row : rows) EXPECT_EQ(engine::NumberToText(row.value), row.text);
  // Subnormal values have a shorter round-trip form than their 15-digit rounding.
  EXPECT_EQ(engine::NumberToText(-1.6414512359191209e-310), "-1.64145123591912E-310");
  // The shortest text that reads back as this value would be 5E-324, but the engine writes fifteen
  // rounded digits.
  EXPECT_EQ(engine::NumberToText(5e-324), "4.94065645841247E-324");
  // Blanks around a number are accepted, and digits may be missing on one side of the point but
  // not on both.
  EXPECT_EQ(engine::TextToNumber(" 5. "), 5);
  EXPECT_EQ(engine::TextToNumber(".5"), 0.5);
  EXPECT_EQ(engine::TextToNumber("-1.5E+3"), -1500);
  EXPECT_EQ(engine::TextToNumber("1e-400"), 0);
  // `1 2` is a single token to the scanner but no number here, so such a token is refused when its
  // text is read.
  for (const char* bad : {"", ".", "1.2.3", "1e", "x", "1 2", "--1"})
    EXPECT_FALSE(engine::IsNumberText(bad)) << bad;
  // Too large a number throws, whereas the too small `1e-400` above simply reads as 0.
  EXPECT_THROW(engine::TextToNumber("1e400"), engine::RuntimeFailure);
}

}  // namespace
