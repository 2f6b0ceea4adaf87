// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed names a line can use, for offering them as a person types.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The words of a list written "{a},{b},{c}", in its order.
std::vector<std::string_view> ListWords(std::string_view list);

// The built-in functions, then their aliases.
const std::vector<std::string_view>& BuiltinFunctionNames();
// The system constants.
const std::vector<std::string_view>& ConstantNames();

}  // namespace engine
