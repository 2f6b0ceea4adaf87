// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/builtins.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/bases.h"
#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/number_text.h"

namespace engine {

namespace {

// Checked arithmetic: an overflow or an invalid operation is code 6, any other failure 99.
void CheckFinite(double x) {
  // Infinity and NaN both end the call here, so each checked helper below returns a finite number
  // or throws.
  if (!std::isfinite(x)) ThrowOverflow();
}
double Mul(double a, double b) {
  const double r = a * b;
  CheckFinite(r);
  return r;
}
double Add(double a, double b) {
  const double r = a + b;
  CheckFinite(r);
  return r;
}
double Div(double a, double b) {
  // Tested before dividing because a nonzero number over zero would give infinity, which
  // CheckFinite would report as an overflow instead of the other failure.
  if (b == 0) {
    if (a == 0 || std::isnan(a)) ThrowOverflow();  // 0/0 is an invalid operation
    ThrowFailure();
  }
  const double r = a / b;
  CheckFinite(r);
  return r;
}
// Overflows for x above about 709.78. A very negative x just gives 0, which is finite and passes.
double Exp(double x) {
  const double r = std::exp(x);
  CheckFinite(r);
  return r;
}
double Log(double x) {
  // The negated test also refuses NaN, as does the one in Sqrt.
  if (!(x > 0)) ThrowFailure();
  return std::log(x);
}
double Sqrt(double x) {
  if (!(x >= 0)) ThrowFailure();
  return std::sqrt(x);
}
double Sgn(double x) {
  return x > 0 ? 1 : x < 0 ? -1 : 0;
}
// The value is pi/2, about 1.5708. It serves as the `quarter` of AngleUnit in radians.
double HalfTurn() {
  return 2 * std::atan(1.0);
}

// Rounds half to even and throws outside the signed 32-bit range, NaN included, because casting
// such a double would be undefined. BitPattern differs in also accepting 2^31 to 2^32 - 1.
std::int32_t ToInt32(double x) {
  const double r = std::nearbyint(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) ThrowOverflow();
  return static_cast<std::int32_t>(r);
}

// The engine's view of a value: rounded to the 15 digits of its text.
double At15Digits(double x) {
  return TextToNumber(NumberToText(x));
}

bool IsWhole(double x) {
  return x == std::nearbyint(x);
}

// Uniform in [0, 1) at single-precision granularity, from a generator reseeded on every call:
// the clock's finest tick mixed with a call counter, so two calls in one line never repeat.
double Random() {
  // Shared by all calls and raised before it is used, so two calls within one clock tick still mix
  // different numbers.
  static std::uint64_t calls = 0;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::uint64_t z = now + 0x9E3779B97F4A7C15ULL * ++calls;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The shift keeps the top 24 bits and the divisor is 2^24, so the largest result is 16777215 /
  // 16777216, just below 1.
  return static_cast<double>(z >> 40) / 16777216.0;
}

// Counts quarter turns and accepts a distance below 1E-7 from a whole count, since no double is
// exactly a multiple of pi. 3.14159265358979 is about 2 quarters: even, so a zero of the sine.
// `odd` asks for the zeros of the cosine instead.
bool MultipleOfQuarterTurn(double x, bool odd) {
  const double q = std::fabs(At15Digits(x)) / (PI / 2);
  const double n = std::floor(q + 0.5);
  return std::fabs(q - n) < 1E-7 && (std::fmod(n, 2) != 0) == odd;
}

// Whole turns are taken off, leaving r as a part of a turn around zero. The pole is positive when
// r lies from 0 to `limit`. With limit 0.25, pi/2 gives r = 0.25 and is positive, while 3 pi/2
// gives r = -0.25 and is negative. The 1E-6 absorbs rounding at the upper end.
bool PolePositive(double x, double limit) {
  x = At15Digits(x);
  const double k = std::floor(x / TWO_PI + 0.5);
  const double r = (x - 2 * k * PI) / TWO_PI;
  return r - limit <= 1E-6 && r >= 0;
}

// The quantities the inverse functions are made of, in the engine's angle unit. In radians
// they are the radian routines' own, so their results stay exactly as they were.
struct AngleUnit {
  double perRadian;  // what a radian from atan is multiplied by
  double quarter;    // a quarter turn, added to atan results
  double half;       // a half turn, the result at the ends of the domains
};

AngleUnit CurrentAngleUnit() {
  // Read anew on each call, so a change of the angle mode applies to the next function evaluated.
  if (State().Degrees) return {180 / std::numbers::pi, 90, 180};
  return {1, HalfTurn(), PI};
}

// The sine of x degrees, exact where it is 0, 1/2 or 1: x is reduced to [0, 360) exactly first.
double SineOfDegrees(double x) {
  double d = std::fmod(x, 360);
  // fmod keeps the sign of x, so a negative remainder is moved up by a turn. For a tiny one such
  // as -1E-20 the sum rounds to 360 itself, which is why 360 is tested as well as 0.
  if (d < 0) d += 360;
  if (d == 360 || d == 0 || d == 180) return 0;
  if (d == 90) return 1;
  if (d == 270) return -1;
  if (d == 30 || d == 150) return 0.5;
  if (d == 210 || d == 330) return -0.5;
  return std::sin(d * (std::numbers::pi / 180));
}

double CosineOfDegrees(double x) {
  // Uses cos x = sin(x + 90). Reducing first keeps the 90 from being lost in the rounding of a
  // very large x. For 60 it asks for the sine of 150 and gets exactly 0.5.
  return SineOfDegrees(std::fmod(x, 360) + 90);
}

// x degrees as a whole number of quarter turns in [0, 3], or -1 between them.
int QuarterTurns(double x) {
  double d = std::fmod(x, 360);
  if (d < 0) d += 360;
  if (d == 360) d = 0;
  // 450 reduces to 90 and gives 1; 45 gives -1. Callers use the number to tell zeros from poles.
  return std::fmod(d, 90) == 0 ? static_cast<int>(d / 90) : -1;
}

// sin cos tan cot sec csc of x degrees; false when the name is none of them. The poles are
// those of the radian routines at the same quarter turns, as for tan(pi/2).
bool TrigonometryOfDegrees(std::string_view name, double x, double& result) {
  const double pole = PoleValue;
  // The tangent is 0 at quarters 0 and 2, `pole` at 1 and -pole at 3. The cotangent is 0 at 1 and
  // 3, `pole` at 0 and -pole at 2.
  const int quarters = QuarterTurns(x);
  // The angle is reduced while still in degrees, where whole turns come off exactly, and only then
  // turned into radians.
  const double radians = std::fmod(x, 360) * (std::numbers::pi / 180);
  if (name == "sin")
    result = SineOfDegrees(x);
  else if (name == "cos")
    result = CosineOfDegrees(x);
  else if (name == "tan")
    result = quarters < 0 ? std::tan(radians) : quarters % 2 == 0 ? 0 : quarters == 1 ? pole : -pole;
  else if (name == "cot")
    result = quarters < 0 ? Div(1, std::tan(radians)) : quarters % 2 != 0 ? 0 : quarters == 0 ? pole : -pole;
  else if (name == "sec")
    result = CosineOfDegrees(x) == 0 ? pole : Div(1, CosineOfDegrees(x));
  else if (name == "csc")
    result = SineOfDegrees(x) == 0 ? pole : Div(1, SineOfDegrees(x));
  else
    return false;
  return true;
}

// The one-argument functions; false when the name is not one of them.
bool OneArgument(std::string_view name, double x, double& result) {
  const double pole = PoleValue;
  result = x;  // passes through after a reported domain error
  const AngleUnit unit = CurrentAngleUnit();
  // In degrees the six direct functions end here. For other names TrigonometryOfDegrees leaves
  // `result` alone, so it still holds x as the default for the branches below.
  if (State().Degrees && TrigonometryOfDegrees(name, x, result)) return true;
  if (name == "sin")
    result = IsSineZero(x) ? 0 : std::sin(x);
  else if (name == "cos")
    result = IsCosineZero(x) ? 0 : std::cos(x);
  else if (name == "tan") {
    // The pole is tested first because a double near pi/2 is never exactly there, and std::tan
    // would return some huge finite number instead of the fixed pole value.
    if (IsCosineZero(x))
      result = IsTanPolePositive(x) ? pole : -pole;
    else
      result = IsSineZero(x) ? 0 : std::tan(x);
  } else if (name == "cot") {
    if (IsSineZero(x))
      result = IsCotPolePositive(x) ? pole : -pole;
    else
      result = IsCosineZero(x) ? 0 : Div(1, std::tan(x));
  } else if (name == "sec")
    result = std::cos(x) == 0 ? pole : Div(1, std::cos(x));
  else if (name == "csc")
    result = std::sin(x) == 0 ? pole : Div(1, std::sin(x));
  else if (name == "arcsin") {
    // Uses arcsin x = atan(x / sqrt(1 - x^2)): 0.5 gives atan(0.57735), which is 30 degrees. At 1
    // and -1 the root is 0 and Div would throw, so the ends have their own branch.
    if (std::fabs(x) < 1)
      result = std::atan(Div(x, Sqrt(-x * x + 1))) * unit.perRadian;
    else if (std::fabs(x) == 1)
      result = Sgn(x) * unit.half / 2;
    else
      ReportError(ErrParameters);
  } else if (name == "arccos") {
    // This is a quarter turn minus the arcsine: for 0.5 in degrees, -30 + 90 = 60. The ends are
    // again set directly to avoid dividing by zero.
    if (std::fabs(x) < 1)
      result = std::atan(Div(-x, Sqrt(-x * x + 1))) * unit.perRadian + unit.quarter;
    else if (x == 1)
      result = 0;
    else if (x == -1)
      result = unit.half;
    else
      ReportError(ErrParameters);
  } else if (name == "arctan")
    result = std::atan(x) * unit.perRadian;
  else if (name == "arccot")
    result = std::atan(x) * unit.perRadian + unit.quarter;
  else if (name == "arcsec") {
    if (std::fabs(x) > 1)
      result = std::atan(Div(x, Sqrt(Add(Mul(x, x), -1)))) * unit.perRadian + unit.quarter * Sgn(x - 1);
    else if (x == 1)
      result = 0;
    else if (x == -1)
      result = unit.half;
    else
      ReportError(ErrParameters);
  } else if (name == "arccsc") {
    if (std::fabs(x) > 1)
      result = std::atan(Div(x, Sqrt(Add(Mul(x, x), -1)))) * unit.perRadian + unit.quarter * (Sgn(x) - 1);
    else if (std::fabs(x) == 1)
      result = Sgn(x) * unit.half / 2;
    else
      ReportError(ErrParameters);
  } else if (name == "sh")
    result = Div(Exp(x) - Exp(-x), 2);
  else if (name == "ch")
    result = Div(Add(Exp(x), Exp(-x)), 2);
  else if (name == "th") {
    // Both exponentials are checked, so x beyond about 709.78 in either direction is an overflow.
    const double a = Exp(x), b = Exp(-x);
    result = Div(a - b, Add(b, a));
  } else if (name == "arsh")
    result = Log(Add(Sqrt(Add(Mul(x, x), 1)), x));
  else if (name == "arch") {
    if (std::fabs(x) >= 1)
      result = Log(Add(Sqrt(Add(Mul(x, x), -1)), x));
    else
      ReportError(ErrParameters);
  } else if (name == "arth") {
    // The quotient is positive just for x between -1 and 1: 0.5 gives 3, and half of ln 3 is about
    // 0.549. At -1 it is 0 and a parameter error is reported; at 1 Div throws on the zero divisor
    // before the test.
    const double q = Div(Add(x, 1), Add(1, -x));
    if (q > 0)
      result = Log(q) / 2;
    else
      ReportError(ErrParameters);
  } else if (name == "ln") {
    // Zero and negative numbers are reported here as a parameter error and not sent to Log, which
    // would throw a general failure.
    if (x <= 0)
      ReportError(ErrParameters);
    else
      result = std::log(x);
  } else if (name == "exp")
    result = Exp(x);
  else if (name == "sqr")
    result = Mul(x, x);
  else if (name == "sqrt") {
    if (x < 0)
      ReportError(ErrParameters);
    else
      result = std::sqrt(x);
  } else if (name == "abs")
    result = std::fabs(x);
  else if (name == "sgn")
    result = Sgn(x);
  else if (name == "int")
    result = std::floor(x);
  else if (name == "fix")
    result = std::trunc(x);
  else if (name == "not")
    result = ~BitPattern(x);
  else if (name == "rnd")
    result = std::fabs(x) * Random();
  else if (name == "fac")
    result = Factorial(x);
  else if (name == "angtorad")
    result = Div(Mul(x, PI), 180);
  else if (name == "radtoang")
    result = Div(Mul(x, 180), PI);
  else
    return false;
  return true;
}

// n and r of perm and comb, checked; false (after code 5) when they do not qualify.
bool PermutationArguments(const std::vector<double>& a, double& n, double& r) {
  // Extra arguments are reported, but the check goes on with the first two.
  if (a.size() >= 3) ReportError(ErrParameters);
  n = a[0];
  // With one argument r equals n, so perm(5) is 5! / 0! = 120 and comb(5) is 1.
  r = a.size() >= 2 ? a[1] : n;
  if (n > 0 && r >= 0 && n >= r && IsWhole(n) && IsWhole(r)) return true;
  ReportError(ErrParameters);
  return false;
}

// Cuts the argument's text to d digits after the point; false when the call must end at once.
bool Short(const std::vector<double>& a, double& result) {
  if (a.size() >= 3) {
    ReportError(ErrParameters);
    return false;
  }
  // The cut is made in the decimal text and not by arithmetic, so digits are dropped without
  // rounding: 1.987654321 with the default of 5 becomes 1.98765.
  std::string s(TrimSpaces(ArgumentText(0)));
  double d = 5;
  if (a.size() == 2) {
    // A fractional count is rounded down and capped at 20. A negative one is reported, and the cut
    // then continues with no digits kept.
    d = std::floor(a[1]);
    if (d > 20) d = 20;
    if (d < 0) ReportError(ErrParameters);
  }
  const std::size_t point = s.find('.');
  // A text with an exponent is left uncut, because its digits after the point are not decimal
  // places of the value.
  if (s.find('E') == std::string::npos && point != std::string::npos) {
    const std::size_t after = s.size() - point - 1;
    const std::size_t keep = d < 0 ? 0 : std::min(after, static_cast<std::size_t>(d));
    // With nothing to keep the point goes as well, so 3.7 cut to 0 digits is "3".
    s.resize(point + (keep == 0 ? 0 : 1 + keep));
  }
  result = TextToNumber(s);
  return true;
}

// ReturnAtOnce makes CallBuiltin leave its value as it was, without the final AutoRound. Done
// covers reported parameter errors too, where `result` still becomes the value.
enum class ListResult { NotFound, Done, ReturnAtOnce };

// The list functions, reading their arguments back from the argument texts.
ListResult ListFunction(std::string_view name, double& result) {
  // Each name here needs a branch below. The last branch has no test of its own, so a listed name
  // without one would run as "short".
  static const std::string_view names[] = {"sum", "prod",  "mean", "cov",  "std",  "max",  "min",
                                           "log", "round", "iif",  "perm", "comb", "short"};
  bool known = false;
  for (std::string_view n : names) known = known || n == name;
  if (!known) return ListResult::NotFound;

  std::vector<double> a(ArgumentCount());
  // Even the first argument is read from its text here, unlike in OneArgument, which gets the
  // current value.
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = TextToNumber(ArgumentText(i));
  const double k = static_cast<double>(a.size());

  auto sum = [&] {
    double s = 0;
    for (double x : a) s = Add(s, x);
    return s;
  };
  auto cov = [&] {
    // A single value has no spread, and k - 1 would make it 0 / 0. For 2, 4 and 6 the mean is 4,
    // the squares add to 8 and the result is 8 / 2 = 4, so "std" gives 2.
    if (a.size() == 1) return 0.0;
    const double mean = sum() / k;
    double s = 0;
    for (double x : a) {
      const double square = std::pow(x - mean, 2);
      CheckFinite(square);
      s = Add(s, square);
    }
    return s / (k - 1);
  };

  if (name == "sum")
    result = sum();
  else if (name == "prod") {
    result = 1;
    for (double x : a) result = Mul(result, x);
  } else if (name == "mean")
    result = sum() / k;
  else if (name == "cov")
    result = cov();
  else if (name == "std")
    result = std::sqrt(cov());
  else if (name == "max" || name == "min") {
    // Starts from the first argument, which exists because CallBuiltin refuses an empty list.
    result = a[0];
    for (double x : a) {
      if (name == "max" ? x > result : x < result) result = x;
    }
  } else if (name == "log") {
    if (a.size() >= 3) ReportError(ErrParameters);
    // The second argument is the base, 10 when left out: for 8 and 2 the result is ln 8 / ln 2 =
    // 3. Base 1 is refused since its logarithm is the divisor and would be 0.
    const double m = a.size() >= 2 ? a[1] : 10;
    if (a[0] <= 0 || m <= 0 || m == 1) {
      ReportError(ErrParameters);
      result = 0;
    } else {
      result = Div(std::log(a[0]), std::log(m));
    }
  } else if (name == "round") {
    if (a.size() >= 3) ReportError(ErrParameters);
    // Left out, the number of places is 0. A count below 0 or of 23 and more is reported and the
    // result set to 0.
    const double places = a.size() >= 2 ? a[1] : 0;
    if (std::floor(places) < 0 || std::floor(places) > 22) {
      ReportError(ErrParameters);
      result = 0;
    } else {
      result = RoundToDigits(a[0], static_cast<int>(std::nearbyint(places)));
    }
  } else if (name == "iif") {
    // Exactly three arguments are needed. Any nonzero first one picks the second, zero picks the
    // third.
    if (a.size() != 3) {
      ReportError(ErrParameters);
      result = 0;
    } else {
      result = a[0] != 0 ? a[1] : a[2];
    }
  } else if (name == "perm" || name == "comb") {
    double n = 0, r = 0;
    // For 5 and 2, "perm" is 120 / 6 = 20 and "comb" is 120 / (2 * 6) = 10. The full factorials
    // are formed first, so n above 170 overflows even where the quotient would be small.
    if (!PermutationArguments(a, n, r)) {
      result = 0;
    } else if (name == "perm") {
      result = Div(Factorial(n), Factorial(n - r));
    } else {
      result = Div(Factorial(n), Mul(Factorial(r), Factorial(n - r)));
    }
  } else if (!Short(a, result)) {
    return ListResult::ReturnAtOnce;
  }
  return ListResult::Done;
}

}  // namespace

// The sine is zero at even numbers of quarter turns, the cosine at odd ones. x is in radians in
// both tests.
bool IsSineZero(double x) {
  return MultipleOfQuarterTurn(x, false);
}
bool IsCosineZero(double x) {
  return MultipleOfQuarterTurn(x, true);
}
bool IsTanPolePositive(double x) {
  // The pole at pi/2 lies a quarter of a turn from zero, hence the limit 0.25.
  return PolePositive(x, 0.25);
}
bool IsCotPolePositive(double x) {
  return PolePositive(x, 0.5);
}

double Factorial(double n) {
  // A fraction or a negative number is reported and gives 0. NaN lands here as well, since it
  // differs from its own floor.
  if (n < 0 || n != std::floor(n)) {
    ReportError(ErrParameters);
    return 0;
  }
  if (n == 0) return 1;
  const std::int32_t m = ToInt32(n);
  double product = 1;
  // The product passes the range of a double at i = 171, where Mul throws, so a huge m does not
  // make the loop long. 170 is the largest argument with a result.
  for (std::int32_t i = 1; i <= m; ++i) product = Mul(product, i);
  return product;
}

// The match is exact and in lower case, and an empty view means the name is no alias. CallBuiltin
// does not look here, so an alias has to be translated before it is called.
std::string_view AliasTarget(std::string_view alias) {
  static constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
      {"permutation", "perm"}, {"combination", "comb"}, {"hsin", "sh"},      {"hcos", "ch"},
      {"htan", "th"},          {"harcsin", "arsh"},     {"harccos", "arch"}, {"harctan", "arth"},
      {"tg", "tan"},           {"average", "mean"},     {"product", "prod"}, {"factorial", "fac"},
      {"ator", "angtorad"},    {"rtoa", "radtoang"},
  };
  for (const auto& [from, to] : kAliases) {
    if (from == alias) return to;
  }
  return {};
}

// `value` goes in as the argument of a one-argument function and comes out as the result. It is
// assigned in the last step alone, so a failure thrown earlier leaves it as it was.
void CallBuiltin(std::string_view name, double& value) {
  CatchFailures([&] {
    std::string n(name);
    LowerAscii(n);
    const std::size_t count = ArgumentCount();
    if (count == 0) ThrowFailure();  // no list was ever closed
    double result = value;
    // One-argument names are tried first and only for a single argument. With two, "sin" reaches
    // ListFunction, is not found there and ends as a parameter error.
    bool found = count == 1 && OneArgument(n, value, result);
    if (!found) {
      switch (ListFunction(n, result)) {
        case ListResult::Done:
          found = true;
          break;
        case ListResult::ReturnAtOnce:
          return;
        case ListResult::NotFound:
          break;
      }
    }
    if (!found) {
      if (count > 1) {
        ReportError(ErrParameters);
        return;
      }
      // An unknown name with one argument acts as plain parentheses: the value goes through with
      // no change but the rounding.
      result = value;
    }
    value = AutoRound(result);
  });
}

}  // namespace engine
