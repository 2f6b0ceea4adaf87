// SPDX-License-Identifier: GPL-3.0-or-later
// A typed line cut as the engine reads it, and the brackets beside the caret.
#include "engine/tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calculator.h"

namespace {

using engine::BaseView;
using engine::Calculator;
using engine::TokenClass;

// One letter per token class, a dot for a unit no token covers: "sin(x)" -> "fffb.b".
char Letter(TokenClass c) {
  switch (c) {
    case TokenClass::Number:
      return 'n';
    case TokenClass::Operator:
      return 'o';
    case TokenClass::OperatorWord:
      return 'w';
    case TokenClass::Builtin:
      return 'f';
    case TokenClass::Custom:
      return 'c';
    case TokenClass::Variable:
      return 'v';
    case TokenClass::Constant:
      return 'k';
    case TokenClass::Bracket:
      return 'b';
    case TokenClass::Note:
      return '\'';
    case TokenClass::Name:
      return 'a';
    case TokenClass::Other:
      return '?';
  }
  return '!';
}

std::string Classes(Calculator& calculator, std::u16string_view line) {
  std::string shown(line.size(), '.');
  for (const engine::LineToken& token : calculator.Tokens(line)) {
    for (std::size_t i = token.Start; i < token.Start + token.Length; ++i) shown[i] = Letter(token.Class);
  }
  return shown;
}

TEST(LineTokens, EachClassAsTheEngineReadsIt) {
  Calculator calculator;
  ASSERT_FALSE(calculator.Evaluate("rate=5", BaseView::Decimal, false).Texts.Failed);
  ASSERT_TRUE(calculator.DefineFunction("twice", "x", "2*x", "", engine::ErrorBox::Quiet));
  const struct {
    std::u16string line;
    std::string classes;
  } cases[] = {
      {u"1+2.5*3", "nonnnon"},
      {u"sin(pi/2)", "fffbkkonb"},
      {u"SIN (PI)", "fff.bkkb"},
      {u"twice(rate)", "cccccbvvvvb"},
      {u"7 mod 2 and x", "n.www.n.www.a"},
      {u"$hFF+$b101", "nnnnonnnnn"},
      {u"1e-5*2", "nnnnon"},
      {u"a>=b<>c", "aooaooa"},
      {u"3 ' the rest (", "n.''''''''''''"},
      {u"2\\3", "n?n"},
      {u"true or false", "kkkk.ww.kkkkk"},
      {u"\uFF11\uFF0B\uFF12", "non"},  // full-width, folded as the engine folds them
      {u"x\u00e9", "aa"}               // a stray letter inside a name: one unknown name,
  };
  for (const auto& c : cases) {
    std::string line(c.line.begin(), c.line.end());
    EXPECT_EQ(Classes(calculator, c.line), c.classes) << "line " << testing::PrintToString(line);
  }
}

TEST(LineTokens, ReadingALineChangesNothing) {
  Calculator calculator;
  ASSERT_FALSE(calculator.Evaluate("y=2", BaseView::Decimal, false).Texts.Failed);
  (void)calculator.Tokens(u"newname + $z + y = 3 ' note");
  EXPECT_EQ(calculator.Variables().size(), 1u);
  // The next line reads from a clean scanner.
  EXPECT_EQ(calculator.Evaluate("y*2", BaseView::Decimal, false).Texts.Display, "4");
}

TEST(LineTokens, TheBracketBesideTheCaretAndItsPartner) {
  Calculator calculator;
  const std::u16string line = u"(1+(2))*(3";
  const std::vector<engine::LineToken> tokens = calculator.Tokens(line);
  const struct {
    std::size_t caret, at, partner;
  } cases[] = {
      {0, 0, 6},                                  // before the first bracket
      {1, 0, 6},                                  // after it: the one before the caret first
      {4, 3, 5},                                  // after the inner "("
      {7, 6, 0},                                  // after the outer ")"
      {9, 8, engine::NoBracket},                  // the "(" that is never closed
      {2, engine::NoBracket, engine::NoBracket},  // beside no bracket
      {10, engine::NoBracket, engine::NoBracket},
  };
  for (const auto& c : cases) {
    const engine::BracketMarks marks = engine::MatchBracket(tokens, line, c.caret);
    EXPECT_EQ(marks.At, c.at) << "caret " << c.caret;
    EXPECT_EQ(marks.Partner, c.partner) << "caret " << c.caret;
  }
  // A bracket inside the note is no bracket, and a ")" with nothing open is unmatched.
  const std::u16string odd = u"1)+2 '(";
  const engine::BracketMarks close = engine::MatchBracket(calculator.Tokens(odd), odd, 2);
  EXPECT_EQ(close.At, 1u);
  EXPECT_EQ(close.Partner, engine::NoBracket);
  EXPECT_EQ(engine::MatchBracket(calculator.Tokens(odd), odd, 7).At, engine::NoBracket);
}

}  // namespace
