// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/variables.h"

#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/number_text.h"

namespace engine {

namespace {

// A name holding braces ("x}{y") is in no entry of Index but can match across entries of NameIndex
// ("{x}{y}"), so its lookups search NameIndex's text: the index is one more than the names closed
// before the match.
int IndexInNameText(const VariableTable& table, std::string_view name) {
  std::string key = "{" + std::string(name) + "}";
  std::size_t at = table.NameIndex.find(key);
  if (at == std::string::npos || at == 0) return 1;
  int closing = 0;
  for (std::size_t i = 0; i < at; ++i) closing += table.NameIndex[i] == '}';
  return 1 + closing;
}

}  // namespace

bool VariableExists(std::string_view name) {
  const VariableTable& table = State().Variables;
  std::string n = LowerTrimmed(name);
  if (HasBrace(n)) return table.NameIndex.find("{" + n + "}") != std::string::npos;
  return table.Index.count(n) != 0;
}

int VariableIndex(std::string_view name) {
  const VariableTable& table = State().Variables;
  std::string_view n = TrimSpaces(name);
  if (HasBrace(n)) return IndexInNameText(table, n);
  auto it = table.Index.find(std::string(n));
  return it == table.Index.end() ? 1 : it->second;
}

void AddVariable(std::string_view name) {
  VariableTable& table = State().Variables;
  std::string n = LowerTrimmed(name);
  if (TrimSpaces(table.NameIndex).empty()) table.Records.assign(1, VariableRecord{});
  // Beyond this size the names can no longer be counted; refusing the name keeps every other
  // variable where it is instead of letting lookups land on the wrong record.
  if (table.NameIndex.size() + n.size() + 2 > MaxNameIndexLength) {
    ReportError(ErrOverflow);
    return;
  }
  table.NameIndex += '{';
  table.NameIndex += n;
  table.NameIndex += '}';
  const int index = static_cast<int>(table.Records.size());
  table.Index.emplace(n, index);
  table.Records.push_back(VariableRecord{std::move(n), 0});
}

double VariableValue(std::string_view name) {
  const VariableTable& table = State().Variables;
  const std::size_t i = static_cast<std::size_t>(VariableIndex(name));
  if (i >= table.Records.size()) ThrowFailure();
  return table.Records[i].Value;
}

void ClearVariables() {
  VariableTable& table = State().Variables;
  table.NameIndex.clear();
  table.Records.assign(1, VariableRecord{});
  table.Index.clear();
}

int ListVariables(std::vector<std::pair<std::string, std::string>>& list) {
  const VariableTable& table = State().Variables;
  if (TrimSpaces(table.NameIndex).empty()) return 0;
  const std::size_t count = table.Records.size() - 1;
  list.assign(count, {});
  for (std::size_t i = 1; i <= count; ++i) {
    list[i - 1] = {table.Records[i].Name, std::string(TrimSpaces(NumberToText(table.Records[i].Value)))};
  }
  return static_cast<int>(count);
}

}  // namespace engine
