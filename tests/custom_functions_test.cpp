// SPDX-License-Identifier: GPL-3.0-or-later
// The custom function table, its definition checks and the textual expansion of calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/custom_functions.h"
#include "engine/engine_state.h"
#include "engine/scanner.h"
#include "engine/variables.h"
#include "test_support.h"

namespace {

using engine::AddCustomFunction;
using engine::ExpandCustomFunctions;
using engine::FindCustomFunction;
using engine::IsCustomFunction;
using engine::RedefineCustomFunction;
using engine::RemoveCustomFunction;
using testing_support::Case;
using testing_support::Eval;
using testing_support::ExpectCase;

const engine::CustomFunctionTable& Table() {
  return engine::State().CustomFunctions;
}

class CustomFunctionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SetErrorBoxHook(nullptr);
  }
  void TearDown() override { engine::SetErrorBoxHook(nullptr); }

  // d0 with the body `base`, and d1 .. d`levels`, each calling the one below as `calls` says,
  // with "#" standing for that function's name.
  static void DefineChain(const std::string& base, int levels, const std::string& calls) {
    ASSERT_TRUE(AddCustomFunction("d0", "x", base, ""));
    for (int k = 1; k <= levels; ++k) {
      const std::string below = "d" + std::to_string(k - 1);
      std::string list = calls;
      for (std::size_t at; (at = list.find('#')) != std::string::npos;) list.replace(at, 1, below);
      ASSERT_TRUE(AddCustomFunction("d" + std::to_string(k), "x", list, ""));
    }
  }

  // The two functions of the worked example.
  static void DefineHypAndTwo() {
    ASSERT_TRUE(AddCustomFunction("hyp", "a,b", "s=a*a+b*b,sqrt(s)", "hypotenuse"));
    ASSERT_TRUE(AddCustomFunction("two", "", "1+1", ""));
  }

  // The error code of a definition that must fail, with the table left as it was.
  static int RefusedCode(bool result, const engine::CustomFunctionTable& before) {
    EXPECT_FALSE(result);
    EXPECT_EQ(Table().CustomFunctionNames, before.CustomFunctionNames);
    EXPECT_EQ(Table().Entries.size(), before.Entries.size());
    EXPECT_TRUE(engine::State().ErrorFlag);
    return engine::State().ErrorCode;
  }
};

// --- the worked example -------------------------------------------------------------------

TEST_F(CustomFunctionTest, WorkedExampleExpandsAndEvaluates) {
  DefineHypAndTwo();
  EXPECT_EQ(Table().CustomFunctionNames, "{hyp}{two}");
  ASSERT_EQ(Table().Entries.size(), 2u);
  const engine::CustomFunctionEntry& hyp = Table().Entries[0];
  EXPECT_EQ(hyp.Body, "s={a}*{a}+{b}*{b},sqrt(s)");
  EXPECT_FALSE(hyp.NoParameters);
  ASSERT_EQ(hyp.Parameters.size(), 2u);
  EXPECT_EQ(hyp.Parameters[0].Name, "a");
  EXPECT_EQ(hyp.Parameters[1].Value, "0");
  EXPECT_TRUE(Table().Entries[1].NoParameters);

  EXPECT_EQ(ExpandCustomFunctions("2*hyp(3,4)"), "2*(s=(3)*(3)+(4)*(4),sqrt(s))");
  EXPECT_EQ(ExpandCustomFunctions("3*two()"), "3*(1+1)");
  EXPECT_FALSE(engine::State().ErrorFlag);

  ExpectCase({"2*hyp(3,4)", "10", -1});
  // Names assigned in the body are ordinary variables and stay after the call.
  EXPECT_DOUBLE_EQ(engine::VariableValue("s"), 25);
  ExpectCase({"3*two()", "6", -1});
}

TEST_F(CustomFunctionTest, DefinitionsAreTrimmedAndLowerCased) {
  ASSERT_TRUE(AddCustomFunction("  Hyp ", " A , B ", " S=A*A+B*B,SQRT(S) ", "  The Hypotenuse "));
  const engine::CustomFunctionEntry& e = Table().Entries[0];
  EXPECT_EQ(e.Name, "hyp");
  EXPECT_EQ(e.ParameterText, "a , b");
  EXPECT_EQ(e.Parameters[0].Name, "a");
  EXPECT_EQ(e.Parameters[1].Name, "b");
  EXPECT_EQ(e.ExpressionList, "s=a*a+b*b,sqrt(s)");
  EXPECT_EQ(e.Description, "the hypotenuse");
  ExpectCase({"HYP(6,8)", "10", -1});
}

// --- the table ----------------------------------------------------------------------------

TEST_F(CustomFunctionTest, LookupIsByWholeNameWithoutRegardToCase) {
  ASSERT_TRUE(AddCustomFunction("f", "x", "x+1", ""));
  ASSERT_TRUE(AddCustomFunction("avg3", "a,b,c", "(a+b+c)/3", ""));
  ASSERT_TRUE(AddCustomFunction("ff", "x", "f(x)*2", ""));
  EXPECT_EQ(FindCustomFunction("f"), 1);
  EXPECT_EQ(FindCustomFunction(" AVG3 "), 2);
  EXPECT_EQ(FindCustomFunction("ff"), 3);
  EXPECT_EQ(FindCustomFunction("avg"), 0);
  EXPECT_EQ(FindCustomFunction(""), 0);
  EXPECT_TRUE(IsCustomFunction("F"));
  EXPECT_TRUE(IsCustomFunction(" ff "));
  EXPECT_FALSE(IsCustomFunction("avg"));
  EXPECT_FALSE(IsCustomFunction("sin"));

  // The scanner classifies custom names as function names.
  engine::State().CurrentExpression.Set("avg3(1,2,3)");
  engine::NextToken();
  EXPECT_EQ(engine::State().TokenKind, engine::TokenFunction);
  EXPECT_TRUE(engine::IsFunctionName("ff"));
  EXPECT_FALSE(engine::IsFunctionName("fff"));

  ExpectCase({"ff(2)+avg3(1,2,6)", "9", -1});
}

TEST_F(CustomFunctionTest, RemovalMovesLaterEntriesDown) {
  EXPECT_FALSE(RemoveCustomFunction("f"));  // nothing is defined at all
  ASSERT_TRUE(AddCustomFunction("f", "x", "x+1", ""));
  ASSERT_TRUE(AddCustomFunction("g", "x", "x*10", ""));
  ASSERT_TRUE(AddCustomFunction("h", "", "7", ""));

  EXPECT_TRUE(RemoveCustomFunction("nothing"));
  EXPECT_EQ(Table().CustomFunctionNames, "{f}{g}{h}");

  EXPECT_TRUE(RemoveCustomFunction(" G "));
  EXPECT_EQ(Table().CustomFunctionNames, "{f}{h}");
  ASSERT_EQ(Table().Entries.size(), 2u);
  EXPECT_EQ(FindCustomFunction("h"), 2);
  ExpectCase({"f(1)+h()", "9", -1});
  ExpectCase({"g(1)", "Error", 0});  // an ordinary name again, touching its bracket

  EXPECT_TRUE(RemoveCustomFunction("f"));
  EXPECT_TRUE(RemoveCustomFunction("h"));
  EXPECT_EQ(Table().CustomFunctionNames, "");
  EXPECT_FALSE(RemoveCustomFunction("h"));
  // A name may come back after its removal.
  ASSERT_TRUE(AddCustomFunction("g", "", "5", ""));
  ASSERT_EQ(Table().Entries.size(), 1u);
  ExpectCase({"g()", "5", -1});
}

TEST_F(CustomFunctionTest, NamesWithBracesMatchNoEntry) {
  // No name holds a brace, but a search for "{a}{b}" would find two neighbouring names: a
  // document named "a}{b" that the engine refused must not redefine or remove a and b.
  ASSERT_TRUE(AddCustomFunction("a", "", "1", ""));
  ASSERT_TRUE(AddCustomFunction("b", "", "2", ""));
  EXPECT_FALSE(IsCustomFunction("a}{b"));
  EXPECT_EQ(FindCustomFunction("a}{b"), 0);
  EXPECT_EQ(FindCustomFunction("}"), 0);
  const engine::CustomFunctionTable before = Table();
  EXPECT_EQ(RefusedCode(RedefineCustomFunction("a}{b", "", "3", ""), before), 4);
  EXPECT_EQ(Table().Entries[0].ExpressionList, "1");
  EXPECT_TRUE(RemoveCustomFunction("a}{b"));
  EXPECT_EQ(Table().CustomFunctionNames, "{a}{b}");
  ASSERT_EQ(Table().Entries.size(), 2u);
  ExpectCase({"a()+b()", "3", -1});
  ExpectCase({"a}{b(1)", "Error", 0});  // not a function, so a name touching "("
}

TEST_F(CustomFunctionTest, NamesThatLookLikeNumbersAreFunctions) {
  // A custom function may be named "2" or "1.5": the number words of a line are then looked up
  // like any other, and such a word is a function call or a function without its bracket.
  ASSERT_TRUE(AddCustomFunction("2", "x", "x*10", ""));
  ASSERT_TRUE(AddCustomFunction("1.5", "", "7", ""));
  const Case rows[] = {
      {"2(3)", "30", -1},
      {"3*2(4)", "120", -1},
      {"12345678+2(1)", "12345688", -1},
      {"2+1", "Error", 0},
      {"1+2+1+1+1+1+1+1+1", "Error", 0},
      {"1.5", "Error", 0},
      {"1.5+1", "Error", 0},
      {"(1.5)", "Error", 0},
      {"3+4", "7", -1},
      {"12345678.5+0.5", "12345679", -1},
  };
  for (const Case& row : rows) ExpectCase(row);
}

// --- definition checks --------------------------------------------------------------------

TEST_F(CustomFunctionTest, AdditionChecksInOrder) {
  ASSERT_TRUE(AddCustomFunction("fac2", "x", "x*2", ""));
  struct Row {
    const char* name;
    const char* parameters;
    const char* list;
    int code;
  };
  const Row rows[] = {
      {"", "x", "x", 8},        {"   ", "x", "x", 8},      // blank name
      {"a{b", "", "1", 8},      {"}", "", "1", 8},         // braces would shift the name positions
      {"sin", "", "1", 9},      {"tg", "", "1", 9},        // built-in, alias
      {"FAC2", "", "1", 9},     {"mod", "", "1", 9},       // custom, operator word
      {"pi", "", "1", 9},       {"eps", "", "1", 9},       // system constants
      {"g", "x", "   ", 2},                                // blank expression list
      {"g", "x", "1+G(x)", 10}, {"g", "x", "elg(x)", 10},  // direct recursion, as a substring
      {"g", "a,,b", "a", 8},    {"g", "a,", "a", 8},       // blank parameter parts
      {"g", " , ", "1", 8},     {"sin", "", "", 9},        // the clash is checked before the empty list
      {"h", "", "h(1)", 10},                               // recursion is checked before the parameters
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("name '") + row.name + "' parameters '" + row.parameters + "' list '" +
                 row.list + "'");
    const engine::CustomFunctionTable before = Table();
    EXPECT_EQ(RefusedCode(AddCustomFunction(row.name, row.parameters, row.list, ""), before), row.code);
  }
  // Only whole names clash, and variables do not clash at all.
  ExpectCase({"fa=3", "3", -1});
  EXPECT_TRUE(AddCustomFunction("f", "", "1", ""));
  EXPECT_TRUE(AddCustomFunction("fa", "", "2", ""));
  EXPECT_TRUE(AddCustomFunction("sinus", "", "3", ""));
  EXPECT_TRUE(AddCustomFunction("trues", "", "4", ""));
}

TEST_F(CustomFunctionTest, AdditionOrderDecidesBetweenMutualCallers) {
  // f calls g before g exists: f is accepted, and g can never be added afterwards.
  ASSERT_TRUE(AddCustomFunction("f", "x", "g(x)+1", ""));
  const engine::CustomFunctionTable before = Table();
  EXPECT_EQ(RefusedCode(AddCustomFunction("g", "x", "x*2", ""), before), 10);
  ExpectCase({"f(1)", "Error", 0});  // g stays an ordinary name touching a bracket

  // The other way round both are accepted.
  testing_support::ResetEngine();
  ASSERT_TRUE(AddCustomFunction("g", "x", "x*2", ""));
  ASSERT_TRUE(AddCustomFunction("f", "x", "g(x)+1", ""));
  ExpectCase({"f(5)", "11", -1});
  // The callee is now fixed: a redefinition of g is refused while f calls it.
  EXPECT_FALSE(RedefineCustomFunction("g", "x", "x*3", ""));
  EXPECT_EQ(engine::State().ErrorCode, 10);
  ExpectCase({"f(5)", "11", -1});
}

TEST_F(CustomFunctionTest, RedefinitionKeepsPositionAndRestoresOnFailure) {
  DefineHypAndTwo();
  ASSERT_TRUE(AddCustomFunction("three", "", "3", ""));
  ASSERT_TRUE(RedefineCustomFunction(" TWO ", " n ", " N*2 ", " Doubles "));
  EXPECT_EQ(Table().CustomFunctionNames, "{hyp}{two}{three}");
  const engine::CustomFunctionEntry& two = Table().Entries[1];
  EXPECT_EQ(two.Name, "two");
  EXPECT_FALSE(two.NoParameters);
  EXPECT_EQ(two.Body, "{n}*2");
  EXPECT_EQ(two.Description, "doubles");
  ExpectCase({"two(21)", "42", -1});
  ExpectCase({"two()", "Error", 5});

  // Back to no parameters.
  ASSERT_TRUE(RedefineCustomFunction("two", "  ", "1+1", ""));
  EXPECT_TRUE(Table().Entries[1].NoParameters);
  ExpectCase({"two()", "2", -1});

  struct Row {
    const char* name;
    const char* parameters;
    const char* list;
    int code;
  };
  const Row rows[] = {
      {"four", "", "4", 4},       // not defined
      {"", "", "4", 4},           // not defined either
      {"two", "", " ", 2},        // blank list
      {"two", "", "two(1)", 10},  // calls itself
      {"two", "x,", "x", 8},      // blank parameter part
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("name '") + row.name + "' list '" + row.list + "'");
    const engine::CustomFunctionTable before = Table();
    EXPECT_EQ(RefusedCode(RedefineCustomFunction(row.name, row.parameters, row.list, ""), before), row.code);
    EXPECT_EQ(Table().Entries[1].ExpressionList, "1+1");
    EXPECT_TRUE(Table().Entries[1].NoParameters);
  }
  ExpectCase({"two()+three()", "5", -1});
}

TEST_F(CustomFunctionTest, DefinitionErrorsAlwaysShowTheirBox) {
  std::vector<std::string> shown;
  engine::SetErrorBoxHook([&](const std::string&, const std::string& text) { shown.push_back(text); });
  engine::InitEngine();
  // An earlier error would hide the box of an ordinary report; a definition check shows it anyway.
  engine::ReportError(engine::ErrSyntax);
  shown.clear();
  EXPECT_FALSE(AddCustomFunction("sin", "", "1", ""));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "ErrNum:9\r\nErrInformation:Redefine the custom functions!");
  EXPECT_FALSE(RedefineCustomFunction("nothing", "", "1", ""));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1],
            "ErrNum:4\r\nErrInformation:Undefined functions or the identifiers of the variables are "
            "invalid!");
}

TEST_F(CustomFunctionTest, NameTableStopsAt32767Characters) {
  // Names of 100 characters take 102 with their braces; 321 of them use 32,742 characters.
  auto longName = [](int i) {
    std::string n = "n" + std::to_string(i);
    return n + std::string(100 - n.size(), 'x');
  };
  for (int i = 0; i < 321; ++i) ASSERT_TRUE(AddCustomFunction(longName(i), "", "1", "")) << i;
  ASSERT_EQ(Table().CustomFunctionNames.size(), 32742u);
  // 25 characters left: a name of 23 fits exactly, then not even one of a single character.
  const engine::CustomFunctionTable before = Table();
  EXPECT_EQ(RefusedCode(AddCustomFunction(std::string(24, 'y'), "", "1", ""), before), 6);
  ASSERT_TRUE(AddCustomFunction(std::string(23, 'y'), "", "1", ""));
  ASSERT_EQ(Table().CustomFunctionNames.size(), 32767u);
  const engine::CustomFunctionTable full = Table();
  EXPECT_EQ(RefusedCode(AddCustomFunction("z", "", "1", ""), full), 6);
  ExpectCase(
      {"n7xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx("
       ")+1",
       "2", -1});
}

TEST_F(CustomFunctionTest, NameTableCountsCharactersNotBytes) {
  // Names of 49 "\u00e9" and two letters: 53 characters with their braces, but 102 bytes.
  auto name = [](int i) {
    std::string n;
    for (int k = 0; k < 49; ++k) n += "\xc3\xa9";
    return n + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26);
  };
  // 600 of them hold 31,800 characters in 61,200 bytes.
  for (int i = 0; i < 600; ++i) ASSERT_TRUE(AddCustomFunction(name(i), "", "1", "")) << i;
  EXPECT_EQ(Table().Entries.size(), 600u);
  EXPECT_EQ(FindCustomFunction(name(599)), 600);
}

// --- expansion ----------------------------------------------------------------------------

TEST_F(CustomFunctionTest, CallErrors) {
  DefineHypAndTwo();
  const Case cases[] = {
      {"hyp()", "Error", 5},     {"hyp(1)", "Error", 5},      {"hyp(1,)", "Error", 5},
      {"hyp(1,,2)", "Error", 5}, {"hyp(1,2,3)", "Error", 5},  {"hyp( ,2)", "Error", 5},
      {"two(1)", "Error", 5},    {"two( )", "Error", 5},  // the argument text must be empty
      {"hyp(3,4", "Error", 1},   {"1+hyp((3,4)", "Error", 1}, {"hyp+1", "Error", 0},
      {"hyp (3,4)", "Error", 0},  // the name must touch its bracket
      {"two", "Error", 0},
  };
  for (const Case& c : cases) ExpectCase(c);
  // An assignment to a function fails in expansion first, then with its own code.
  ExpectCase({"hyp=3", "Error", 12});
}

TEST_F(CustomFunctionTest, SubstitutedBodyReadingErrorFails) {
  ASSERT_TRUE(AddCustomFunction("oops", "x", " ERROR ", ""));
  ExpectCase({"oops(1)", "Error", 5});
  // Only the whole body counts, and a function without parameters is not checked.
  ASSERT_TRUE(AddCustomFunction("nearly", "x", "error+x", ""));
  ExpectCase({"nearly(1)", "1", -1});
  ASSERT_TRUE(AddCustomFunction("plain", "", "error", ""));
  ExpectCase({"plain()", "0", -1});
}

TEST_F(CustomFunctionTest, FailedExpansionReturnsTheTextSoFar) {
  DefineHypAndTwo();
  EXPECT_EQ(ExpandCustomFunctions("hyp(3,4)+two(1)"), "(s=(3)*(3)+(4)*(4),sqrt(s))+two(1)");
  EXPECT_EQ(engine::State().ErrorCode, 5);
}

TEST_F(CustomFunctionTest, PrepareBodyWrapsWholeWordsOnly) {
  struct Row {
    const char* parameters;
    const char* list;
    const char* body;
  };
  const Row rows[] = {
      {"a,b", "s=a*a+b*b,sqrt(s)", "s={a}*{a}+{b}*{b},sqrt(s)"},
      {"a", "area+a", "area+{a}"},
      {"a", "a", "{a}"},
      {"a", "a,a", "{a},{a}"},
      {"a", "(a)-(a)", "({a})-({a})"},
      {"a", "aa+ba+ab", "aa+ba+ab"},
      // A space bounds a parameter as a delimiter does: before, after, both, and with tabs.
      {"a,b", "a * a + b * b", "{a} * {a} + {b} * {b}"},
      {"a", "2* a", "2* {a}"},
      {"a", "a *2", "{a} *2"},
      {"a", "  a  ", "{a}"},
      {"a", "1\ta\t+1", "1\t{a}\t+1"},
      {"a", "sqrt( a )", "sqrt( {a} )"},
      // A name that starts with the parameter, or holds it, stays as it is.
      {"a", "ab + a", "ab + {a}"},
      {"a,ab", "ab * a + b a", "{ab} * {a} + b {a}"},
      {"a", "x area y", "x area y"},
      {"a", "ba a ab", "ba {a} ab"},
      {"ab,b", "ab+b", "{ab}+{b}"},  // a later parameter never matches inside braces
      {"x,y", "x+y+xy+yx", "{x}+{y}+xy+yx"},
      {"x", "y", "y"},
      {"x", "x^x%x\\x", "{x}^{x}%{x}\\{x}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.parameters) + " / " + row.list);
    testing_support::ResetEngine();
    ASSERT_TRUE(AddCustomFunction("f", row.parameters, row.list, ""));
    EXPECT_EQ(Table().Entries[0].Body, row.body);
  }
}

TEST_F(CustomFunctionTest, SpacedParametersReadTheArguments) {
  ASSERT_TRUE(AddCustomFunction("hyp", "a, b", "sqrt(a * a + b * b)", ""));
  ASSERT_TRUE(AddCustomFunction("sq", "a", "a * a", ""));
  ExpectCase({"hyp(3,4)", "5", -1});
  // A variable of the same name changes nothing, and the argument does not change it.
  ExpectCase({"a=10", "10", -1});
  ExpectCase({"hyp(3,4)", "5", -1});
  ExpectCase({"sq(3) + sq( 2 )", "13", -1});
  ExpectCase({"a", "10", -1});
}

TEST_F(CustomFunctionTest, ArgumentsSplitOutsideBrackets) {
  struct Row {
    const char* text;
    std::size_t expected;
    bool ok;
    std::vector<std::string> arguments;
  };
  const Row rows[] = {
      {"max(1,3),4", 2, true, {"max(1,3)", "4"}},
      {"(1,(2,3)),4", 2, true, {"(1,(2,3))", "4"}},
      {" 1 , max( 2 , 3 ) ", 2, true, {" 1 ", " max( 2 , 3 ) "}},
      {"a,b,c", 3, true, {"a", "b", "c"}},
      {"", 0, true, {}},
      {"", 1, false, {}},
      {"1,2", 3, false, {}},
      {"1, ", 2, false, {}},
      {"1", 0, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("'") + row.text + "'");
    engine::State().ErrorFlag = false;
    std::vector<std::string> arguments;
    EXPECT_EQ(engine::SplitArguments(row.text, row.expected, arguments), row.ok);
    if (row.ok) {
      EXPECT_EQ(arguments, row.arguments);
      EXPECT_FALSE(engine::State().ErrorFlag);
    } else {
      EXPECT_EQ(engine::State().ErrorCode, 5);
    }
  }
  DefineHypAndTwo();
  ExpectCase({"hyp(max(1,3),4)", "5", -1});
  ExpectCase({"hyp( (1,3) , 4 )", "5", -1});  // a comma list is worth its last element
}

TEST_F(CustomFunctionTest, OutermostCallExpandsFirst) {
  DefineHypAndTwo();
  ExpectCase({"hyp(hyp(3,4),0)", "5", -1});
  EXPECT_EQ(ExpandCustomFunctions("hyp(hyp(3,4),0)"),
            "(s=((s=(3)*(3)+(4)*(4),sqrt(s)))*((s=(3)*(3)+(4)*(4),sqrt(s)))+(0)*(0),sqrt(s))");
  // The outer call fails before its argument is looked at ...
  EXPECT_EQ(ExpandCustomFunctions("two(hyp(3,4))"), "two(hyp(3,4))");
  EXPECT_EQ(engine::State().ErrorCode, 5);
  // ... and an argument that the body never uses is never expanded, faulty or not.
  ASSERT_TRUE(AddCustomFunction("one", "x", "1", ""));
  ExpectCase({"one(hyp(3,))", "1", -1});
}

TEST_F(CustomFunctionTest, IdenticalCallsExpandTogether) {
  DefineHypAndTwo();
  const std::string call = "(s=(3)*(3)+(4)*(4),sqrt(s))";
  EXPECT_EQ(ExpandCustomFunctions("hyp(3,4)*hyp(3,4)"), call + "*" + call);
  ExpectCase({"hyp(3,4)*hyp(3,4)", "25", -1});
  // The replacement is textual, so the same text inside a longer word goes too.
  EXPECT_EQ(ExpandCustomFunctions("hyp(3,4)+xhyp(3,4)"), call + "+x" + call);
}

TEST_F(CustomFunctionTest, CallInsideALongerWordIsTakenFirst) {
  ASSERT_TRUE(AddCustomFunction("f", "x", "x/4", ""));
  EXPECT_EQ(ExpandCustomFunctions("asinf(2)+f(1)"), "asin((2)/4)+((1)/4)");
  ExpectCase({"asinf(2)+f(1)", "Error", 0});  // "asin" is no function
  ExpectCase({"arcsinf(2)+f(1)", "0.773598775598299", -1});
}

TEST_F(CustomFunctionTest, CallFoundAfterTheNameThatStartedTheSearch) {
  ASSERT_TRUE(AddCustomFunction("f", "x", "x/4", ""));
  // "f (1)" starts the search, which finds "f(2)"; the next pass finds no "f(" for the first f.
  EXPECT_EQ(ExpandCustomFunctions("f (1)+f(2)"), "f (1)+((2)/4)");
  EXPECT_EQ(engine::State().ErrorCode, 0);
}

TEST_F(CustomFunctionTest, WordsBeforeAChangeAreScannedAgain) {
  // Replacing "f(2)" inside "gf(2)" turns the word before it into the call "g(".
  ASSERT_TRUE(AddCustomFunction("g", "x", "x+100", ""));
  ASSERT_TRUE(AddCustomFunction("f", "x", "x", ""));
  EXPECT_EQ(ExpandCustomFunctions("gf(2)+f(1)"), "(((2))+100)+((1))");
  ExpectCase({"gf(2)+f(1)", "103", -1});
  EXPECT_EQ(ExpandCustomFunctions("1>=gf(2)+f(0)"), "1>=(((2))+100)+((0))");
  EXPECT_EQ(ExpandCustomFunctions("$h1f+gf(2)+f(0)"), "$h1f+(((2))+100)+((0))");
  // Without a call of f that the walk meets, the "f(" inside the word is never looked for.
  EXPECT_EQ(ExpandCustomFunctions("gf(2)"), "gf(2)");
}

TEST_F(CustomFunctionTest, ManyDistinctCallsInOneLine) {
  ASSERT_TRUE(AddCustomFunction("f", "x", "x+1", ""));
  ASSERT_TRUE(AddCustomFunction("g", "", "2", ""));
  // Many distinct calls, each expanded in a pass of its own.
  std::string line, expanded;
  for (int i = 0; i < 400; ++i) {
    const std::string n = std::to_string(i);
    line += (i ? "+" : "") + std::string("f(") + n + ")*g()";
    expanded += (i ? "+" : "") + std::string("((") + n + ")+1)*(2)";
  }
  EXPECT_EQ(ExpandCustomFunctions(line), expanded);
  EXPECT_FALSE(engine::State().ErrorFlag);
}

TEST_F(CustomFunctionTest, ExpansionCreatesNoVariables) {
  DefineHypAndTwo();
  ExpandCustomFunctions("q+hyp(r,1)");
  EXPECT_FALSE(engine::VariableExists("q"));
  EXPECT_FALSE(engine::VariableExists("r"));
  EXPECT_FALSE(engine::VariableExists("s"));
  // Normalization switches creation back on for the evaluation itself.
  ExpectCase({"q+hyp(r,1)", "1", -1});
  EXPECT_TRUE(engine::VariableExists("q"));
}

TEST_F(CustomFunctionTest, DoublingChainStopsAtTheLengthBound) {
  // Every level calls the one below twice, so each level doubles the line.
  DefineChain("x+1", 40, "#(x)+#(x)");
  ExpectCase({"d3(0)", "8", -1});
  const std::string expanded = ExpandCustomFunctions("d40(0)");
  EXPECT_EQ(engine::State().ErrorCode, 6);
  EXPECT_LE(expanded.size(), engine::MaxExpandedLength);
  ExpectCase({"d40(0)", "Error", 6});
}

TEST_F(CustomFunctionTest, ChainOfDistinctCallsStopsAtTheWorkBound) {
  // Each level calls the one below with two different arguments, so no two calls are alike and
  // every call costs a pass over the whole line.
  DefineChain("x", 16, "#(x)+#(x+1)");
  ExpectCase({"d3(1)", "20", -1});
  ExpectCase({"d8(0)", "1024", -1});
  ExpectCase({"d16(0)", "Error", 6});
  ExpectCase({"d3(1)", "20", -1});
}

TEST_F(CustomFunctionTest, ExpansionLimitsChargeTheWorkDone) {
  // f1 adds its argument ten times; each level above calls the one below on itself.
  ASSERT_TRUE(AddCustomFunction("f1", "x", "x+x+x+x+x+x+x+x+x+x", ""));
  for (int k = 2; k <= 4; ++k) {
    const std::string below = "f" + std::to_string(k - 1);
    ASSERT_TRUE(AddCustomFunction("f" + std::to_string(k), "x", below + "(" + below + "(x))", ""));
  }
  auto sum = [](int last) {
    std::string line = "f1(0)";
    for (int i = 1; i <= last; ++i) line += "+f1(" + std::to_string(i) + ")";
    return line;
  };
  const std::string upTo499 = sum(499), upTo540 = sum(540), upTo599 = sum(599);
  const Case rows[] = {
      {upTo499.c_str(), "1247500", -1},
      // 541 passes over a line growing to 32,441 characters: charging each pass the whole line
      // stopped it.
      {upTo540.c_str(), "1460700", -1},
      // 36,099 characters after expansion, more than the bracket count takes.
      {upTo599.c_str(), "Error", 6},
      {"f2(f1(1))", "1000", -1},
      // Growth past the length bound still stops at once.
      {"f4(1)", "Error", 6},
      {"f4(f4(1))", "Error", 6},
  };
  for (const Case& row : rows) ExpectCase(row);
}

TEST_F(CustomFunctionTest, ManyCommasInsideAnArgument) {
  // Found by fuzzing: splitting re-measured the whole growing argument at every comma.
  ASSERT_TRUE(AddCustomFunction("d", "x", "x+x", ""));
  ASSERT_TRUE(AddCustomFunction("q", "x", std::string(150, 'd') + "(d(x))", ""));
  ExpectCase({"q(q\xae(,,,,,,,,,,,,,l,,,,,,,,K,,,,&,,,,,,,,,,,))))))", "Error", 0});
  ExpectCase({"d(max(1,2,3,4,5,6,7,8,9))", "18", -1});
}

TEST_F(CustomFunctionTest, FunctionNamedLikeABracket) {
  // Found by fuzzing: every "(" is a call of this function, and the long call texts made a
  // plain search for their copies compare them again at every bracket.
  ASSERT_TRUE(AddCustomFunction("(", "x", "x+x", ""));
  const auto o = Eval("rounx((()),4\xc3\xa9round(2.5)");
  EXPECT_EQ(o.text, "Error");
  EXPECT_TRUE(o.error);
}

TEST_F(CustomFunctionTest, CallsThatKeepMakingCallsStopAtTheWorkBound) {
  // Found by fuzzing: the call d( inside the word qd( expands into a new q( call, and so on.
  ASSERT_TRUE(AddCustomFunction("d", "x", "x", ""));
  ASSERT_TRUE(AddCustomFunction("q", "y", "qd(2)", ""));
  int firstCode = -1;
  engine::SetErrorBoxHook([&](const std::string&, const std::string& text) {
    if (firstCode < 0) firstCode = std::stoi(text.substr(7));
  });
  engine::State().ShowErrorBox = true;
  const auto o = Eval("q(1)+d(1)");
  engine::SetErrorBoxHook(nullptr);
  EXPECT_EQ(o.text, "Error");
  EXPECT_EQ(firstCode, 6);
  ExpectCase({"d(5)", "5", -1});
}

TEST_F(CustomFunctionTest, WideBodyStopsAtTheLengthBound) {
  // A body that uses its parameter 600 times multiplies the line by 600 with every pass.
  std::string list = "x";
  for (int i = 1; i < 600; ++i) list += "+x";
  ASSERT_TRUE(AddCustomFunction("w", "x", list, ""));
  ExpectCase({"w(1)", "600", -1});
  ExpectCase({"w(w(w(w(1))))", "Error", 6});
  ExpectCase({"w(1)", "600", -1});
}

}  // namespace
