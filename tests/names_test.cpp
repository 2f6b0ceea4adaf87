// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scanner.h"

namespace {

// Checks that a list of names in braces is split into its words, and that the engine's tables of
// functions and constants agree with the tests that recognise a name.
TEST(Names, ListWords) {
  struct Case {
    std::string_view list;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {"", {}},
      {"{a}", {"a"}},
      {"{sin},{cos},{tan}", {"sin", "cos", "tan"}},
      {"{a},{b", {"a"}},  // an open brace without its end names nothing
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ListWords(c.list), c.words) << c.list;
}

TEST(Names, EveryNameIsOneTheEngineReads) {
  // 44 built-ins and 14 aliases; 6 constants.
  ASSERT_EQ(engine::BuiltinFunctionNames().size(), 58u);
  // Each function name must be known as a function and not also as a constant, so the two tables
  // stay apart. The exact sizes above make an added or lost name show up here.
  for (const std::string_view name : engine::BuiltinFunctionNames()) {
    EXPECT_TRUE(engine::IsBuiltinOrAlias(name)) << name;
    EXPECT_FALSE(engine::IsSystemConstant(name)) << name;
  }
  ASSERT_EQ(engine::ConstantNames().size(), 6u);
  for (const std::string_view name : engine::ConstantNames())
    EXPECT_TRUE(engine::IsSystemConstant(name)) << name;
}

}  // namespace
