// SPDX-License-Identifier: GPL-3.0-or-later
// User-defined functions: the table, its checks, and the textual expansion of calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CustomParameter {
  std::string Name;
  std::string Value;
};

struct CustomFunctionEntry {
  std::string Name;
  std::vector<CustomParameter> Parameters;
  std::string ParameterText;
  std::string ExpressionList;
  std::string Body;
  bool NoParameters = false;
  std::string Description;
};

struct CustomFunctionTable {
  // Every name in braces, in table order: "{hyp}{two}".
  std::string CustomFunctionNames;
  // Entries[k - 1] is the k-th name's entry.
  std::vector<CustomFunctionEntry> Entries;
};

// An expansion that grows the line by more than this is stopped with code 6: normalization
// shrinks a text to no less than a third, so such a line could never be evaluated, and every
// pass over a longer one costs time for nothing.
inline constexpr std::size_t MaxExpandedLength = std::size_t{128} << 10;
// Past this much work, counted as the characters each expansion pass reads and writes plus
// ExpansionPassCost for the pass itself, the expansion is stopped with code 6 too: a line of
// many calls can keep making new ones.
inline constexpr std::size_t MaxExpansionWork = std::size_t{8} << 20;
inline constexpr std::size_t ExpansionPassCost = 256;

bool AddCustomFunction(std::string_view name, std::string_view parameterText, std::string_view expressionList,
                       std::string_view description);
bool RedefineCustomFunction(std::string_view name, std::string_view parameterText,
                            std::string_view expressionList, std::string_view description);
bool RemoveCustomFunction(std::string_view name);
bool IsCustomFunction(std::string_view word);
// 1-based position of the name, 0 when absent.
int FindCustomFunction(std::string_view name);
std::string ExpandCustomFunctions(const std::string& text);

void PrepareBody(CustomFunctionEntry& entry);
bool SplitArguments(std::string_view argumentText, std::size_t expected, std::vector<std::string>& arguments);
bool SubstituteArguments(CustomFunctionEntry& entry, const std::vector<std::string>& arguments,
                         std::string& replacement);

}  // namespace engine
