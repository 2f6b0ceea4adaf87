// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive-descent parser: evaluates the token stream while it reads it.
#pragma once

#include <string_view>

namespace engine {

void ParseList(double& v);
void ApplyOperator(std::string_view op, double& a, double b);

// The most stack the parser's nesting may use; less when the thread's stack or its limit leaves
// less (see NestingBudget). Deeper nesting ends the evaluation as an unknown failure.
inline constexpr std::size_t ParserStackBudget = std::size_t{3} << 20;
// Nesting that uses no more stack than this is never measured against the thread's real
// stack, which costs a system call: every thread has this much to spare.
inline constexpr std::size_t ShallowNesting = std::size_t{16} << 10;

}  // namespace engine
