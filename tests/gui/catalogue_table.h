// SPDX-License-Identifier: GPL-3.0-or-later
// The two catalogues as a user reads them in their menus: every item by category and position,
// separators as "-". Shared by the inventory and by the picks.
#pragma once

#include <array>

namespace gui_testing {

// Fixed tables of what two menus offer, kept as plain compile-time data with no logic. A row ties
// itself to its group by number: category is an index into the matching category array, and item
// is the position inside that group. Separators are rows of their own and use up a position, so a
// row's item number is also its place in the menu. Rows stand in category order and then in item
// order, without gaps. The arrays are inline constexpr, so several test programs or sources can
// include the header without clashing definitions.
struct FunctionItem {
  // Index into FunctionCategories, from 0 to 3. A group added there needs rows with the new number
  // here.
  int category;
  // Starts again at 0 in each category and counts separators too: arccot is item 7, the separator
  // after it is 8 and sh is 9. Numbering only the real functions would shift the entries below a
  // separator.
  int item;
  const char* caption;  // "-" is a separator
  // Argument pattern shown to the user, not something to parse. Square brackets enclose optional
  // arguments, as in "round(N1[,N2])". Separator rows leave this and the description empty, not
  // null, so both can be read without a null check.
  const char* signature;
  const char* description;
};

// The order matters: a caption's index is the number that FunctionItem rows carry, so swapping two
// captions would move their functions to the wrong group.
inline constexpr std::array<const char*, 4> FunctionCategories = {"Trigonometric", "Mathematical",
                                                                  "Statistical", "Other"};

// The array's size follows from its rows: 20, 15, 7 and 6 for the four categories, 48 in all with
// separators. When a row is put in the middle of a category, the item numbers after it must go up
// by one.
inline constexpr FunctionItem FunctionItems[] = {
    {0, 0, "sin", "sin(N)", "Returns the sine of the given angle."},
    {0, 1, "cos", "cos(N)", "Returns the cosine of the given angle."},
    {0, 2, "tan", "tan(N)", "Returns the tangent of the given angle."},
    {0, 3, "cot", "cot(N)", "Returns the cotangent of the given angle."},
    {0, 4, "arcsin", "arcsin(N)", "Returns the arcsine of a number."},
    {0, 5, "arccos", "arccos(N)", "Returns the arccosine of a number."},
    {0, 6, "arctan", "arctan(N)", "Returns the arctangent of a number."},
    {0, 7, "arccot", "arccot(N)", "Returns the arccotangent of a number."},
    {0, 8, "-", "", ""},
    {0, 9, "sh", "sh(N)", "Returns the hyperbolic sine of a number."},
    {0, 10, "ch", "ch(N)", "Returns the hyperbolic cosine of a number."},
    {0, 11, "th", "th(N)", "Returns the hyperbolic tangent of a number"},
    {0, 12, "arsh", "arsh(N)", "Returns the inverse hyperbolic sine of a number."},
    {0, 13, "arch", "arch(N)", "Returns the inverse hyperbolic cosine of a number."},
    {0, 14, "arth", "arth(N)", "Returns the inverse hyperbolic tangent of a number."},
    {0, 15, "-", "", ""},
    {0, 16, "sec", "sec(N)", "Returns the secant of the given angle."},
    {0, 17, "csc", "csc(N)", "Returns the cosecant of the given angle."},
    {0, 18, "arcsec", "arcsec(N)", "Returns the arcsecant of a number."},
    {0, 19, "arccsc", "arccsc(N)", "Returns the arc cosecant of a number."},
    {1, 0, "abs", "abs(N)", "Returns the absolute value of the number."},
    {1, 1, "sgn", "sgn(N)", "Determines the sign of a number."},
    {1, 2, "int", "int(N)", "Rounds a number down to the next lowest integer."},
    {1, 3, "fix", "fix(N)", "Returns the integer part of the number."},
    {1, 4, "sqr", "sqr(N)", "Returns the square of a number."},
    {1, 5, "sqrt", "sqrt(N)", "Returns the positive square root of a number."},
    {1, 6, "exp", "exp(N)", "Returns e raised to the power of number."},
    {1, 7, "ln", "ln(N)", "Returns the natural logarithm of a number."},
    {1, 8, "log", "log(N,[m=10])", "Returns the logarithm of a number."},
    {1, 9, "rnd", "rnd(N)", "Returns a random number between in the range [0, abs(N))."},
    {1, 10, "-", "", ""},
    {1, 11, "fac", "fac(N)", "Returns the factorial of a number."},
    {1, 12, "max", "max(N1[,N2[,N3.....]])", "Returns the maximum of the arguments."},
    {1, 13, "min", "min(N1[,N2[,N3.....]])", "Returns the minimum of the arguments."},
    {1, 14, "round", "round(N1[,N2])", "make Round Operation for N1 according to the appointed bits N2."},
    {2, 0, "perm", "perm(N1[,N2])",
     "Returns the number of permutations for a given number of objects that can be selected from number "
     "objects."},
    {2, 1, "comb", "comb(N1[,N2])", "Returns the number of combinations for a given number of items."},
    {2, 2, "mean", "mean(N1[,N2[,N3.....]])", "Returns the average (arithmetic mean) of the arguments."},
    {2, 3, "cov", "cov(N1[,N2[,N3.....]])", "Returns the covariance of the numbers."},
    {2, 4, "std", "std(N1[,N2[,N3.....]])", "Estimates standard deviation based on a sample."},
    {2, 5, "prod", "prod(N1[,N2[,N3.....]])", "Returns the product of the arguments."},
    {2, 6, "sum", "sum(N1[,N2[,N3.....]])", "Returns the sum of the arguments."},
    {3, 0, "angtorad", "angtorad(N)", "Converts angles into radians."},
    {3, 1, "radtoang", "radtoang(N)", "Converts radians into angles."},
    {3, 2, "-", "", ""},
    {3, 3, "not", "not(N)",
     "1. This operator performs logical NOT on its argument.2. performs a bitwise logical NOT for its "
     "argument, taking each corresponding bit."},
    {3, 4, "short", "short(N1[,N2])", "Returns the short format of the number."},
    {3, 5, "iif", "iif(exp,N1,N2)", "If exp=True then returns N1,else returns N2."},
};

// Unlike a function, a constant has a label that can differ from the text it stands for: "radians
// / degree" goes with "0.017453292519943296", while "Pi" goes with "Pi".
struct ConstantItem {
  int category;
  int item;
  const char* label;  // "-" is a separator
  // Kept as text so that the exact digits survive, including trailing zeros and the exponent form:
  // "0.900000000000000000" as a double would lose its zeros. It is empty for a separator.
  const char* inserted;
};

// A group of constants needs two texts, a short caption and a longer heading that ends in a colon.
// Function groups have the caption alone.
struct ConstantCategory {
  const char* caption;
  const char* heading;
};

// Indexed by ConstantItem::category. The outer braces belong to std::array and the inner ones to
// the array it holds, which a list of braced structs needs.
inline constexpr std::array<ConstantCategory, 4> ConstantCategories = {{
    {"Angles", "Angles Constant:"},
    {"Mathematical", "Mathematical Constant:"},
    {"Physical", "Physical Constant:"},
    {"System", "System Constant:"},
}};

// Separators sit at item 3 of category 1 and at items 2 and 8 of category 2, so Avogadro's
// constant is item 3 although it is the third real entry. The categories hold 6, 6, 13 and 2 rows.
inline constexpr ConstantItem ConstantItems[] = {
    {0, 0, "radians / degree", "0.017453292519943296"},
    {0, 1, "radians / grad", "0.015707963267948966"},
    {0, 2, "degrees / radian", "57.295779513082320900"},
    {0, 3, "degrees / grad", "0.900000000000000000"},
    {0, 4, "grads / degree", "1.111111111111111110"},
    {0, 5, "grads / radian", "63.661977236758134300"},
    {1, 0, "Pi", "Pi"},
    {1, 1, "E", "E"},
    {1, 2, "Gamma(Euler's Constant)", "0.577215664901532861"},
    {1, 3, "-", ""},
    {1, 4, "True", "True"},
    {1, 5, "False", "False"},
    {2, 0, "Gravity Acceleration (m/s/s)", "9.806650000000000000"},
    {2, 1, "Speed of Light (m/s)", "2.99792458000000000E+8"},
    {2, 2, "-", ""},
    {2, 3, "Avogadro's Constant (1/mol)", "6.02214199000000000E+23"},
    {2, 4, "Elementary Charge (cols)", "1.60217646200000000E-19"},
    {2, 5, "Faraday's Constant (col/mol)", "9.64853415000000000E+4"},
    {2, 6, "Gravitational Constant (m^3/kg/s/s)", "6.67300000000000000E-11"},
    {2, 7, "Planck's Constant (j s)", "6.62606876000000000E-34"},
    {2, 8, "-", ""},
    {2, 9, "Proton Mass Unit (kg)", "1.67262158000000000E-27"},
    {2, 10, "Electron Mass Unit (kg)", "9.10938188000000000E-31"},
    {2, 11, "Neutron Mass Unit (kg)", "1.67492716000000000E-27"},
    {2, 12, "Atomic Mass Unit (kg)", "1.66053873000000000E-27"},
    {3, 0, "Inf", "Inf"},
    {3, 1, "Eps", "Eps"},
};

}  // namespace gui_testing
