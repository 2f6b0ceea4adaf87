// SPDX-License-Identifier: GPL-3.0-or-later
// Work a program leaves until its first screen is up, in named parts. Each part is made once:
// when the whole plan runs, or sooner when something that needs it forces it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace toolkit {

// `Part` is an enum whose values are 0 .. Count - 1, in the order the plan runs them.
template <typename Part, std::size_t Count>
class StartPlan {
 public:
  // What makes `part`, replacing what made it before when it has not been made yet. A part no one
  // has given a maker is never made.
  void Set(Part part, std::function<void()> make) {
    if (!made_[Index(part)]) makers_[Index(part)] = std::move(make);
  }
  // Makes the part now unless it has been made (or is being made) already.
  void Ensure(Part part) {
    const std::size_t i = Index(part);
    if (made_[i] || !makers_[i]) return;
    made_[i] = true;
    // Released first: a part that forces itself while it is made does nothing.
    std::exchange(makers_[i], {})();
  }
  bool Made(Part part) const { return made_[Index(part)]; }
  // Every part not made yet, in order.
  void RunAll() {
    for (std::size_t i = 0; i < Count; ++i) Ensure(static_cast<Part>(i));
  }

 private:
  static constexpr std::size_t Index(Part part) { return static_cast<std::size_t>(part); }

  std::array<std::function<void()>, Count> makers_{};
  std::array<bool, Count> made_{};
};

}  // namespace toolkit
