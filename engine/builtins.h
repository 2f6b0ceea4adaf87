// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in function library.
#pragma once

#include <string_view>

namespace engine {

// The braces keep a search for "{sin}" from matching inside "{arcsin}". Names stay in lower case,
// as AddCustomFunction lowers a new name before looking for it here.
inline constexpr std::string_view BuiltinFunctionList =
    "{round},{iif},{perm},{comb},{fac},{short},{mean},{cov},{std},{prod},{max},{min},{sum},{not},{log},"
    "{angtorad},{sqrt},{radtoang},{sh},{ch},{th},{arsh},{arch},{arth},{arcsin},{arccos},{arctan},{arccot},"
    "{sin},{cos},{tan},{cot},{abs},{exp},{sgn},{sqr},{int},{fix},{ln},{arcsec},{arccsc},{sec},{csc},{rnd}";
// Each alias here needs its pair in the table of AliasTarget.
inline constexpr std::string_view AliasList =
    "{permutation},{combination},{hsin},{hcos},{htan},{harcsin},{harccos},{harctan},{tg},{average},"
    "{product},{factorial},{ator},{rtoa}";

inline constexpr double PI = 3.14159265358979;
inline constexpr double TWO_PI = 6.28318530717958;
// Just below the largest double, so a pole is still finite and passes checks that stop an
// infinity.
inline constexpr double PoleValue = 1.79769313486231E+308;

void CallBuiltin(std::string_view name, double& value);
double Factorial(double n);
bool IsSineZero(double x);
bool IsCosineZero(double x);
bool IsTanPolePositive(double x);
bool IsCotPolePositive(double x);

// The built-in name an alias stands for, or empty.
std::string_view AliasTarget(std::string_view alias);

}  // namespace engine
