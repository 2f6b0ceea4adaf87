// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's error catalogue: what callers outside the engine may test a result's code against.
#pragma once

#include <string_view>

namespace engine {

// Error codes, one line each on who raises them. The messages are in ErrorMessage().
enum ErrorCodeValue : int {
  ErrSyntax = 0,              // parser, normalization (")(", touching brackets), base literals
  ErrBrackets = 1,            // normalization (unequal counts), parser (missing ")"), expansion
  ErrEmpty = 2,               // EvaluateLine; custom function definitions
  ErrInvalidIdentifiers = 3,  // scanner: a stray character with two or fewer characters left
  ErrUndefined = 4,        // normalization: a name that begins with a digit; redefining an unknown function
  ErrParameters = 5,       // division by zero, exponents, built-in and custom function arguments
  ErrOverflow = 6,         // any step whose run-time failure was an overflow
  ErrConstantAssign = 7,   // normalization: a system constant followed by "="
  ErrBadName = 8,          // normalization: a malformed name; blank custom function names and parameters
  ErrRedefine = 9,         // custom function name clash
  ErrRecursion = 10,       // custom function recursion
  ErrBaseConversion = 11,  // number bases, both directions
  ErrFunctionAssign = 12,  // normalization: a function name or alias followed by "="
  ErrUnknown = 99,         // any step whose run-time failure was not an overflow
};

// The catalogue message of a code, empty for codes without one.
std::string_view ErrorMessage(int code);

}  // namespace engine
