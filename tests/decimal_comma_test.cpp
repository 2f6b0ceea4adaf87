// SPDX-License-Identifier: GPL-3.0-or-later
// The two forms of the language's text, with a decimal comma and as the language keeps it, and
// the lines whose comma list a reader of a decimal comma would take for one number.
#include <gtest/gtest.h>

#include <string>

#include "engine/calculator.h"
#include "engine/decimal_comma.h"

namespace {

struct Forms {
  const char* point;  // as the language keeps it
  const char* comma;  // as the window shows it
};

// Both ways, and back again.
constexpr Forms kForms[] = {
    {"1.5+1", "1,5+1"},
    {"hyp(3,4)", "hyp(3;4)"},
    {"max(1.5,2.25,3)", "max(1,5;2,25;3)"},
    {"1.5E-05", "1,5E-05"},
    {"-2.5E+300", "-2,5E+300"},
    {"$h1f.8+$b101", "$h1f,8+$b101"},
    {"a=1.5,b=2", "a=1,5;b=2"},
    {"", ""},
    {"42", "42"},
    // The note is no expression: it keeps its points and commas as written.
    {"1.5 ' 1.5, or so", "1,5 ' 1.5, or so"},
    {"' 1,5", "' 1,5"},
    {"2.5 \xEF\xBC\x87 a.b", "2,5 \xEF\xBC\x87 a.b"},  // full-width apostrophe
    {"2.5 \xE2\x80\x99 a,b", "2,5 \xE2\x80\x99 a,b"},  // right single quotation mark
    {"mean(1.5,2) 'x' 3.5", "mean(1,5;2) 'x' 3.5"},    // only the first mark counts
    {"\xE5\x80\xA4 1.5", "\xE5\x80\xA4 1,5"},          // other characters stay whole
};

TEST(DecimalComma, MapsBothWaysAndBack) {
  for (const Forms& row : kForms) {
    EXPECT_EQ(engine::CommaForm(row.point), row.comma) << row.point;
    EXPECT_EQ(engine::PointForm(row.comma), row.point) << row.comma;
    EXPECT_EQ(engine::PointForm(engine::CommaForm(row.point)), row.point) << row.point;
  }
}

TEST(DecimalComma, MapsFullWidthPointsAndCommasAsThePlainOnes) {
  // What FoldFullWidth would make of them: "．" and "。" are points, "，" a comma.
  EXPECT_EQ(engine::CommaForm("1\xEF\xBC\x8E"
                              "5\xEF\xBC\x8C"
                              "2\xE3\x80\x82"
                              "5"),
            "1,5;2,5");
  // Typed: "，" is a decimal comma and "；" separates, as "," and ";" do.
  EXPECT_EQ(engine::PointForm("hyp(1\xEF\xBC\x8C"
                              "5\xEF\xBC\x9B"
                              "2)"),
            "hyp(1.5,2)");
  // A "." typed in the comma form is still the decimal point, not a comma to be swapped.
  EXPECT_EQ(engine::PointForm("1.5;2,5"), "1.5,2.5");
}

// The comma form of a line gives the answer the line gives.
TEST(DecimalComma, TheCommaFormEvaluatesAsTheLine) {
  engine::Calculator calculator;
  const auto answer = [&calculator](const std::string& line) {
    return calculator.Evaluate(line, engine::BaseView::Decimal, false).ResultText;
  };
  for (const char* line : {"1.5+1", "hyp(3,4)", "max(1.5,2.25)", "x=2.5,x*2", "1.5e2+0.5"}) {
    const std::string comma = engine::CommaForm(line);
    EXPECT_EQ(answer(engine::PointForm(comma)), answer(line)) << comma;
  }
  ASSERT_TRUE(calculator.DefineFunction("hyp", "a,b", "sqrt(a^2+b^2)", "", engine::ErrorBox::Quiet));
  EXPECT_EQ(answer(engine::PointForm("hyp(3;4)")), "5");
  EXPECT_EQ(answer(engine::PointForm("1,5+1")), "2.5");
}

TEST(DecimalComma, FindsTopLevelListsOfPlainNumbers) {
  struct Row {
    const char* line;
    bool list;
  };
  const Row rows[] = {
      {"1,5+1", true},
      {"1,234.5+10", true},
      {"1,234,567.25", true},
      {"  -1,5 * 2 ", true},
      {"1,5e3", true},
      {"2E-3,5", true},
      {"(2+3)*4,5", true},
      {"1,5 ' the price", true},
      {"1\xEF\xBC\x8C"
       "5",
       true},            // a full-width comma
      {"1.5+1", false},  // no list
      {"42", false},
      {"", false},
      {"max(1,5)", false},  // inside a function call's brackets
      {"(1,5)+1", false},
      {"x=1,y=2", false},  // assignments and names
      {"a,5", false},
      {"1,x", false},
      {"pi,5", false},
      {"1, 5", false},  // a list written as one
      {"1 ,5", false},
      {",5", false},
      {"5,", false},
      {"1,,5", false},
      {"$h1,5", false},  // a base literal
      {"1,5e", false},
      {"1,5>2", false},
      {"' 1,5", false},  // all a note
      {"1,5\xE2\x80\x99", true},
  };
  for (const Row& row : rows) EXPECT_EQ(engine::IsPlainNumberList(row.line), row.list) << row.line;
}

}  // namespace
