// SPDX-License-Identifier: GPL-3.0-or-later
// The language's texts with a decimal comma, as the window shows and takes them: "," for the
// decimal point and ";" between arguments and list items. The language itself keeps "." and ",";
// these two turn one form into the other, and the window uses them at its edge only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text as shown with a decimal comma: "." becomes "," and "," becomes ";". The note (from
// the first "'", or its full-width or curly form, on) stays as written. Full-width points and
// commas are the language's too (FoldFullWidth), so they map as their plain forms do.
std::string CommaForm(std::string_view text);

// What was typed with a decimal comma, in the language's form: "," becomes "." and ";" becomes
// ",". A "." typed all the same stays the decimal point. The note stays as written.
// PointForm(CommaForm(t)) is t for every text with no ";" and no full-width point or comma
// before its note.
std::string PointForm(std::string_view text);

// Whether a line (in the language's form) is a list at its top level whose items are plain
// arithmetic on decimal numbers, each "," standing between two digits: the line a decimal or
// thousands comma gives, such as "1,5+1" or "1,234.5+10", whose value is its last item. Not for
// commas inside brackets ("max(1,5)"), nor for items with names or assignments ("x=1,y=2").
bool IsPlainNumberList(std::string_view line);

}  // namespace engine
