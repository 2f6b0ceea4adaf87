// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/engine_state.h"
#include "engine/normalize.h"

namespace engine {

namespace {

// Where the parts of a number text lie: an optional sign, digits with at most one ".", an
// optional exponent. `valid` is false for any other text.
struct NumberShape {
  bool valid = false;
  bool negative = false;
  std::size_t start = 0;        // after the sign
  std::size_t mantissaEnd = 0;  // where the exponent, if any, begins
};

NumberShape Shape(std::string_view t) {
  NumberShape shape;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) shape.negative = t[i++] == '-';
  shape.start = i;
  std::size_t digits = 0, points = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++digits;
    } else if (t[i] == '.') {
      if (++points > 1) return shape;
    } else {
      break;
    }
  }
  if (digits == 0) return shape;
  shape.mantissaEnd = i;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == expStart) return shape;
  }
  shape.valid = i == t.size();
  return shape;
}

// Parses the number syntax; returns false for text that is no number. An out-of-range
// magnitude gives +-0 on underflow and sets overflow otherwise.
bool ParseNumber(std::string_view text, double& out, bool& overflow) {
  overflow = false;
  const std::string_view t = TrimSpaces(text);
  const NumberShape shape = Shape(t);
  if (!shape.valid) return false;
  const bool negative = shape.negative;
  const std::size_t start = shape.start, mantissaEnd = shape.mantissaEnd;

  double value = 0;
  const char* first = t.data() + start;
  const char* last = t.data() + t.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the decimal magnitude.
    long long magnitude = 0;
    bool seenNonZero = false;
    long long intDigits = 0, leadingFractionZeros = 0;
    bool inFraction = false;
    for (std::size_t k = start; k < mantissaEnd; ++k) {
      char c = t[k];
      if (c == '.') {
        inFraction = true;
        continue;
      }
      if (!seenNonZero) {
        if (c == '0') {
          if (inFraction) ++leadingFractionZeros;
          continue;
        }
        seenNonZero = true;
        if (inFraction) break;
      }
      if (!inFraction)
        ++intDigits;
      else
        break;
    }
    long long exponent = 0;
    std::size_t k = mantissaEnd;
    if (k < t.size()) {
      ++k;
      bool expNegative = false;
      if (t[k] == '+' || t[k] == '-') expNegative = t[k++] == '-';
      for (; k < t.size(); ++k) {
        if (exponent < 100000000) exponent = exponent * 10 + (t[k] - '0');
      }
      if (expNegative) exponent = -exponent;
    }
    magnitude = (intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    if (magnitude > 0) {
      overflow = true;
      return true;
    }
    value = 0;
  } else if (ec != std::errc() || ptr != last) {
    return false;
  }
  out = negative ? -value : value;
  return true;
}

}  // namespace

namespace {

// Writes the %G-style text of a number of 15 significant digits: `digits` holds the first
// `count` of them (at least one, no trailing zero) and the first one stands for 10^exponent.
// The text is made in a buffer of its own and assigned at once.
void WriteDigits(bool negative, const char* digits, std::size_t count, int exponent, std::string& text) {
  char buffer[48];  // at most a sign, "0.0000" and 15 digits, or 15 digits, ".", "E-" and 3 digits
  char* out = buffer;
  if (negative) *out++ = '-';
  const auto put = [&out](const char* from, std::size_t n) {
    std::memcpy(out, from, n);
    out += n;
  };
  if (exponent < -4 || exponent >= 15) {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      put(digits + 1, count - 1);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    put(digits, std::min(whole, count));
    for (std::size_t i = count; i < whole; ++i) *out++ = '0';
    if (count > whole) {
      *out++ = '.';
      put(digits + whole, count - whole);
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > exponent; --i) *out++ = '0';
    put(digits, count);
  }
  text.assign(buffer, static_cast<std::size_t>(out - buffer));
}

// The text of value rounded to 15 significant digits, when it is found by scaling the value by a
// power of ten into [1e14, 1e15) and rounding to a whole number. Both powers and the whole
// numbers there are exact doubles, so the scaled value is off by at most half its unit in the
// last place, 1/16; it rounds as the exact product would unless its fraction lies within that
// of one half. False then, and for magnitudes outside [1e-8, 1e15), whose powers are not exact.
bool ScaledText(double value, std::string& text) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double x = std::fabs(value);
  if (!(x >= 1e-8 && x < 1e15)) return false;
  // x is normal, so its power of two is its biased exponent less 1023; floor(log10(2^power)) is
  // the decimal exponent of x, or one less.
  const int power = static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52) - 1023;
  const int estimate = (power * 78913) >> 18;
  int scale = 14 - estimate;
  if (scale < 0 || scale > 22) return false;
  double scaled = x * kPowers[scale];
  if (scaled >= 1e15 + 1 && scale > 0) scaled = x * kPowers[--scale];
  if (!(scaled >= 1e14 + 1 && scaled < 1e15 - 1)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (fraction > 0.375 && fraction < 0.625) return false;
  auto number = static_cast<std::uint64_t>(whole) + (fraction >= 0.625 ? 1 : 0);
  // The trailing zeros of the fifteen digits go first, 8, 4, 2 and 1 at a time (there are at
  // most 14), then what is left is written two digits at a time.
  std::size_t count = 15;
  for (const auto& [unit, dropped] :
       {std::pair<std::uint64_t, std::size_t>{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}}) {
    if (number % unit == 0) {
      number /= unit;
      count -= dropped;
    }
  }
  static constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
      pairs[2 * i] = static_cast<char>('0' + i / 10);
      pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  char digits[16];
  std::size_t at = count;
  for (; at >= 2; at -= 2) {
    std::memcpy(digits + at - 2, kPairs.data() + 2 * (number % 100), 2);
    number /= 100;
  }
  if (at == 1) digits[0] = static_cast<char>('0' + number);
  WriteDigits(value < 0, digits, count, 14 - scale, text);
  return true;
}

// The %G-style text of value at 15 significant digits, made from its shortest round-trip digits.
// For a normal double those digits round to the same 15 digits as the exact value, except when
// they are 16 digits ending in 5: the exact value may then lie on either side of the midpoint.
// False for that case and for subnormal doubles, whose few bits break the argument.
bool ShortText(double value, std::string& text) {
  if (!std::isnormal(value)) return false;
  char buffer[40];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view s(buffer, static_cast<std::size_t>(ptr - buffer));
  const std::size_t ePos = s.find('e');
  char digits[24];
  std::size_t count = 0;
  for (char c : s.substr(0, ePos)) {
    if (c >= '0' && c <= '9') digits[count++] = c;
  }
  int exponent = 0;
  std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  if (count > 15) {
    if (count == 16 && digits[15] == '5') return false;
    // With 17 digits a 16th digit of 5 is followed by more, so it is above the midpoint.
    const bool up = count == 16 ? digits[15] > '5' : digits[15] >= '5';
    count = 15;
    if (up) {
      std::size_t i = count;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits[0] = '1';
        ++exponent;
      } else {
        ++digits[i - 1];
      }
    }
    while (count > 1 && digits[count - 1] == '0') --count;
  }
  WriteDigits(value < 0, digits, count, exponent, text);
  return true;
}

}  // namespace

void NumberToText(double value, std::string& text) {
  if (std::isnan(value)) {
    text.assign("NaN");
  } else if (std::isinf(value)) {
    text.assign(value > 0 ? "Inf" : "-Inf");
  } else if (value == 0) {
    text.assign("0");
  } else if (!ScaledText(value, text) && !ShortText(value, text)) {
    char buffer[40];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    for (char* p = buffer; p != ptr; ++p) {
      if (*p == 'e') *p = 'E';
    }
    text.assign(buffer, ptr);
  }
}

std::string NumberToText(double value) {
  std::string text;
  NumberToText(value, text);
  return text;
}

double TextToNumber(std::string_view text) {
  double value = 0;
  bool overflow = false;
  if (!ParseNumber(text, value, overflow)) ThrowFailure();
  if (overflow) ThrowOverflow();
  return value;
}

bool IsNumberText(std::string_view text) {
  // The syntax alone: a magnitude beyond the range is still a number, one that overflows.
  return Shape(TrimSpaces(text)).valid;
}

double RoundToDigits(double value, int digits) {
  if (!std::isfinite(value) || value == 0) return value;
  // The 15 significant digits as an integer M with value = M * 10^(exponent - 14).
  char buffer[40];
  auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  std::string_view s(buffer, static_cast<std::size_t>(ptr - buffer));
  std::size_t ePos = s.find('e');
  int exponent = 0;
  std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  const int shift = 14 - exponent - digits;  // decimal digits of M below the kept place
  if (shift <= 0) return value;
  if (shift > 15) return std::signbit(value) ? -0.0 : 0.0;
  std::int64_t m = 0;
  for (char c : s.substr(0, ePos)) {
    if (c != '.') m = m * 10 + (c - '0');
  }
  std::int64_t unit = 1;
  for (int k = 0; k < shift; ++k) unit *= 10;
  std::int64_t q = m / unit, r = m % unit, half = unit / 2;
  if (r > half || (r == half && (q & 1) != 0)) ++q;
  if (q == 0) return std::signbit(value) ? -0.0 : 0.0;
  char text[48];
  auto [end, ec2] = std::to_chars(text, text + 24, q);
  *end++ = 'e';
  *end++ = '-';
  auto [end2, ec3] = std::to_chars(end, text + sizeof text, digits);
  double rounded = 0;
  std::from_chars(text, end2, rounded);
  return std::signbit(value) ? -rounded : rounded;
}

double AutoRound(double value) {
  const int digits = State().AutoRoundDigits;
  if (digits >= 0 && digits <= 22) return RoundToDigits(value, digits);
  return value;
}

}  // namespace engine
