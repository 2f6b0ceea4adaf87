// SPDX-License-Identifier: GPL-3.0-or-later
// The user's variables: created by the scanner with the value 0, set by assignment.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/calculator.h"

namespace engine {

struct VariableTable {
  // Every name in braces, in creation order: "{x}{y}{rate}".
  std::string NameIndex;
  // Records[i] belongs to the i-th name; element 0 holds no variable.
  std::vector<VariableRecord> Records;
  // Name to record index, so lookups need not search NameIndex.
  std::unordered_map<std::string, int> Index;
};

// NameIndex never grows beyond this; counting its names would overflow.
inline constexpr std::size_t MaxNameIndexLength = 32767;

bool VariableExists(std::string_view name);
int VariableIndex(std::string_view name);
// Appends a name with the value 0; reports code 6 instead when the table is full.
void AddVariable(std::string_view name);
// The value of a name; a run-time failure when the table has no record there.
double VariableValue(std::string_view name);
void ClearVariables();
// Copies the table out as (name, value text) pairs; returns their number and leaves the list
// untouched when there are none.
int ListVariables(std::vector<std::pair<std::string, std::string>>& list);

}  // namespace engine
