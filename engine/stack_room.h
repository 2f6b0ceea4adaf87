// SPDX-License-Identifier: GPL-3.0-or-later
// How much further the calling thread's stack can grow, from its real bounds and limit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Bytes the stack can still grow below `here` (an address in the caller's frame) before the
// thread would fault: for the main thread the current RLIMIT_STACK counts, so a limit lowered
// while the program runs is seen at the next call. SIZE_MAX when the bounds cannot be told
// (no /proc, say), so that the caller's own cap holds as before.
std::size_t StackRoom(std::uintptr_t here);

// What an evaluation starting at `here` may spend on nesting: at most `most`, and always
// leaving room for the deepest step's own calls, an error box and unwinding.
std::size_t NestingBudget(std::uintptr_t here, std::size_t most);

}  // namespace engine
