// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the build drew, one row for each size of each; toolkit::Picture reads its icons
// from it.
#pragma once

#include <span>

namespace toolkit {

struct DrawnPicture {
  const char* name;
  int width;
  int height;
  // In the resource, ":/pictures/NAME-WIDTHxHEIGHT.png".
  const char* path;
};

std::span<const DrawnPicture> DrawnPictures();

}  // namespace toolkit
