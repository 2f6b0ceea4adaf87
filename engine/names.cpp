// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/names.h"

#include "engine/builtins.h"
#include "engine/scanner.h"

namespace engine {

// Cuts brace-delimited lists into words and keeps the built-in and constant names in vectors for
// reuse. The words are views into the list, whose text must outlive them; anything outside braces
// is skipped, and a "{" without its "}" ends the scan.
std::vector<std::string_view> ListWords(std::string_view list) {
  std::vector<std::string_view> words;
  for (std::size_t open; (open = list.find('{')) != std::string_view::npos;) {
    const std::size_t close = list.find('}', open);
    if (close == std::string_view::npos) break;
    words.push_back(list.substr(open + 1, close - open - 1));
    list.remove_prefix(close + 1);
  }
  return words;
}

const std::vector<std::string_view>& BuiltinFunctionNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all = ListWords(BuiltinFunctionList);
    const std::vector<std::string_view> aliases = ListWords(AliasList);
    all.insert(all.end(), aliases.begin(), aliases.end());
    return all;
  }();
  return names;
}

const std::vector<std::string_view>& ConstantNames() {
  // Built on the first call; later calls return the same vector.
  static const std::vector<std::string_view> names = ListWords(SystemConstantList);
  return names;
}

}  // namespace engine
