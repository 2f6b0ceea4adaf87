// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/engine_variables.h"

#include <string>
#include <utility>

#include "engine/engine_state.h"
#include "engine/variables.h"

namespace shell {

// Copies variables between the engine's global state and the forms used by the kept session and
// the variable window. The session's values are taken from the table's records and put back there
// directly, while the window's rows come from the engine's own listing as text. Record 0 is left
// out of the export, and setting variables removes none that already exist.
std::vector<session::Variable> EngineVariables() {
  const engine::VariableTable& table = engine::State().Variables;
  std::vector<session::Variable> variables;
  // Also keeps the size() - 1 below from wrapping round when the table has no records.
  if (table.Records.size() <= 1) return variables;
  variables.reserve(table.Records.size() - 1);
  for (std::size_t i = 1; i < table.Records.size(); ++i)
    variables.push_back({table.Records[i].Name, table.Records[i].Value});
  return variables;
}

void SetEngineVariables(const std::vector<session::Variable>& variables) {
  engine::VariableTable& table = engine::State().Variables;
  for (const session::Variable& v : variables) {
    if (!engine::VariableExists(v.name)) {
      // Checked here, so a full table reports no error into the engine's state.
      if (table.NameIndex.size() + v.name.size() + 2 > engine::MaxNameIndexLength) break;
      engine::AddVariable(v.name);
    }
    // The index is looked up after a possible add, so new and known names take their value the
    // same way.
    table.Records[static_cast<std::size_t>(engine::VariableIndex(v.name))].Value = v.value;
  }
}

names::VariableRows EngineVariableRows() {
  std::vector<std::pair<std::string, std::string>> pairs;
  names::VariableRows rows;
  if (engine::ListVariables(pairs) == 0) return rows;
  rows.reserve(pairs.size());
  for (const auto& [name, value] : pairs)
    rows.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
  return rows;
}

}  // namespace shell
