// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stack_room.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

struct StackBounds {
  bool known = false;
  bool main = false;
  std::uintptr_t low = 0;  // the lowest usable address when the thread started asking
  std::uintptr_t top = 0;  // one past the highest
};

// A thread's stack does not move, so its bounds are looked up once; for the main thread that
// reads /proc/self/maps, too slow for every line.
const StackBounds& Bounds() {
  thread_local StackBounds bounds;
  if (bounds.known) return bounds;
  bounds.known = true;
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return bounds;
  void* address = nullptr;
  std::size_t size = 0;
  if (pthread_attr_getstack(&attr, &address, &size) == 0) {
    bounds.low = reinterpret_cast<std::uintptr_t>(address);
    bounds.top = bounds.low + size;
    bounds.main = gettid() == getpid();
  }
  pthread_attr_destroy(&attr);
  return bounds;
}

}  // namespace

std::size_t StackRoom(std::uintptr_t here) {
  const StackBounds& b = Bounds();
  if (b.top == 0 || here <= b.low || here >= b.top) return std::numeric_limits<std::size_t>::max();
  std::uintptr_t low = b.low;
  if (b.main) {
    // The main thread's stack grows on demand up to the limit in force at the time of the fault.
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0) return std::numeric_limits<std::size_t>::max();
    if (limit.rlim_cur != RLIM_INFINITY) {
      const std::uintptr_t span = limit.rlim_cur;
      low = std::max(low, span < b.top ? b.top - span : 0);
    }
  }
  return here > low ? here - low : 0;
}

std::size_t NestingBudget(std::uintptr_t here, std::size_t most) {
  const std::size_t room = StackRoom(here);
  const std::size_t reserve = std::max<std::size_t>(std::size_t{128} << 10, room / 4);
  return room > reserve ? std::min(most, room - reserve) : 0;
}

}  // namespace engine
