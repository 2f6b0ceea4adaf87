// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bases.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/number_text.h"

namespace engine {

namespace {

// Catches infinity and NaN alike. Thrown inside BaseTextToDecimal, the failure ends in its catch
// block and is reported as ErrBaseConversion.
void CheckFinite(double x) {
  if (!std::isfinite(x)) ThrowOverflow();
}

// The value as a fixed-point text with `fractionDigits` digits after the point, made from its
// 15-digit decimal form and rounded half away from zero.
void FixedText(double m, int fractionDigits, std::string& integerText, std::string& fractionText) {
  // 15 significant digits d1.d2...d15 times 10^exponent.
  char buffer[40];
  // Precision 14 means one digit before the point and 14 after it. 1234.5 becomes
  // 1.23450000000000e+03.
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, m, std::chars_format::scientific, 14);
  std::string_view s(buffer, static_cast<std::size_t>(ptr - buffer));
  const std::size_t ePos = s.find('e');
  int exponent = 0;
  // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
  std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  std::string digits;
  for (char c : s.substr(0, ePos)) {
    if (c != '.') digits += c;
  }
  const int pointAt = exponent + 1;  // digits before the point
  std::string whole, fraction;
  // For 1234.5 the exponent 3 puts the point after 4 digits: whole "1234", fraction "50000000000".
  // A number of more than 15 digits is filled up with zeros.
  if (pointAt > 0) {
    const auto n = static_cast<std::size_t>(pointAt);
    whole = n <= digits.size() ? digits.substr(0, n) : digits + std::string(n - digits.size(), '0');
    fraction = n < digits.size() ? digits.substr(n) : "";
  } else {
    // 0.05 has exponent -2, so pointAt is -1 and one zero goes before its digits.
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  }
  const auto keep = static_cast<std::size_t>(fractionDigits);
  // The first dropped digit alone decides, which is exact for decimal text. It must be read before
  // resize cuts it off; resize also pads a short fraction with zeros.
  const bool roundUp = fraction.size() > keep && fraction[keep] >= '5';
  fraction.resize(keep, '0');
  if (roundUp) {
    std::string all = whole + fraction;
    // The carry runs over the point because both parts are joined. 99.95 at one digit is "999",
    // turns to "000" and gets a leading 1: "1000". Cutting `keep` digits off the right then gives
    // 100 and 0, even though the whole part has grown.
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
    whole = all.substr(0, all.size() - keep);
    fraction = all.substr(all.size() - keep);
  }
  // The bound size - 1 leaves one "0" when the whole part is all zeros.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  integerText = whole;
  fractionText = fraction;
}

// One byte per 16-bit text unit: a character beyond ASCII is a single (invalid) digit, not one per
// byte, so the digits to its left keep their place values.
std::string TextUnitLeads(std::string_view text) {
  std::string leads;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) == 0x80) continue;
    leads += c;
    if (b >= 0xF0) leads += c;  // a surrogate pair
  }
  return leads;
}

}  // namespace

// Numbers outside 0 to 15 give an empty string, which would silently drop a digit, so FormatInBase
// refuses bases above 16 first.
std::string DigitChar(int n) {
  if (n >= 0 && n <= 9) return std::string(1, static_cast<char>('0' + n));
  if (n >= 10 && n <= 15) return std::string(1, static_cast<char>('a' + n - 10));
  return {};
}

// A bad digit is reported and counts as 0, so the caller's sum goes on with the others. '8' is a
// digit but fails in base 8 because its value must be below the base.
int DigitValue(char ch, int base) {
  int value = -1;
  if (ch >= '0' && ch <= '9')
    value = ch - '0';
  else if (ch >= 'a' && ch <= 'f')
    value = ch - 'a' + 10;
  else if (ch >= 'A' && ch <= 'F')
    value = ch - 'A' + 10;
  if (value >= 0 && value < base) return value;
  ReportError(ErrSyntax);
  return 0;
}

std::string BaseTextToDecimal(std::string_view digits, int base) {
  std::string result;
  try {
    std::string s(TrimSpaces(digits));
    LowerAscii(s);
    bool negative = false;
    // A lone "-" is kept and then reported as an invalid digit.
    if (s.size() >= 2 && s[0] == '-') {
      negative = true;
      s.erase(0, 1);
    }
    const std::size_t point = s.find('.');
    const std::string_view whole = std::string_view(s).substr(0, point);
    const std::string_view fraction =
        point == std::string::npos ? std::string_view() : std::string_view(s).substr(point + 1);
    const std::string wholeUnits = TextUnitLeads(whole), fractionUnits = TextUnitLeads(fraction);
    double sum = 0;
    const std::size_t length = wholeUnits.size();
    // Runs from the last digit to the first: "1f" in base 16 is 15 * 1 + 1 * 16 = 31. The index is
    // unsigned, so it counts down to 1 and reads at j - 1.
    for (std::size_t j = length; j >= 1; --j) {
      const double power = std::pow(base, static_cast<double>(length - j));
      // The power is checked by itself, so 257 hexadecimal digits overflow even when the leading
      // ones are zeros: 16^256 is 2^1024, beyond a double.
      CheckFinite(power);
      sum += DigitValue(wholeUnits[j - 1], base) * power;
      CheckFinite(sum);
    }
    // Digits after the point have negative powers: ".8" in base 16 is 8 / 16 = 0.5.
    for (std::size_t i = 1; i <= fractionUnits.size(); ++i) {
      sum += DigitValue(fractionUnits[i - 1], base) * std::pow(base, -static_cast<double>(i));
      CheckFinite(sum);
    }
    result = NumberToText(sum);
    // Keeps "-0" from appearing.
    if (negative && result != "0") result.insert(0, "-");
  } catch (...) {
    ReportError(ErrBaseConversion);
    result.clear();
  }
  return result;
}

std::string ParseBaseLiteral(std::string_view text) {
  // Text without a "$" is taken to be decimal already and comes back unchanged.
  if (text.find('$') == std::string_view::npos) return std::string(text);
  // A prefix needs at least one digit after it. This also makes the reads of text[0] and text[1]
  // valid.
  if (TextUnits(text) < 3) {
    ReportError(ErrSyntax);
    return {};
  }
  // Setting this bit turns an ASCII capital into its small letter, so "$HFF" and "$hff" are the
  // same.
  const char prefix = static_cast<char>(text[1] | 0x20);
  int base = 0;
  if (text[0] == '$' && prefix == 'b')
    base = 2;
  else if (text[0] == '$' && prefix == 'h')
    base = 16;
  else if (text[0] == '$' && prefix == 'o')
    base = 8;
  if (base == 0) {
    ReportError(ErrSyntax);
    return {};
  }
  return std::string(TrimSpaces(BaseTextToDecimal(text.substr(2), base)));
}

std::string FormatInBase(double value, int base, int fractionDigits) {
  std::string result;
  try {
    // Below 2 the digit loop never reaches 0, above 16 there are no digit characters.
    if (base < 2 || base > 16) ThrowFailure();
    // The sign is taken off here and put back at the end, as FixedText and the digit loops work on
    // the absolute value.
    const bool negative = value < 0;
    // Going through the text drops binary digits beyond those NumberToText writes, so the result
    // matches the decimal display.
    const double m = TextToNumber(NumberToText(std::fabs(value)));
    std::string integerText, fractionText;
    FixedText(m, std::max(fractionDigits, 0), integerText, fractionText);

    // Dividing by a power of two is exact, so every digit of every double comes out right.
    double d = TextToNumber(integerText);
    std::string digits;
    // Digits come out lowest first: 10 in base 2 gives 0, 1, 0, 1 and is reversed to "1010".
    // Testing at the end lets the value 0 still yield one digit.
    do {
      const double quotient = std::trunc(d / base);
      digits += DigitChar(static_cast<int>(d - base * quotient));
      d = quotient;
    } while (d != 0);
    std::reverse(digits.begin(), digits.end());

    std::string fractionDigitsText;
    if (!fractionText.empty()) {
      double e = TextToNumber("." + fractionText);
      // Each multiplication moves one digit before the point: .625 in base 2 gives 1.25, 0.5 and
      // 1, so "101". The loop stops early once nothing is left.
      while (e != 0 && static_cast<int>(fractionDigitsText.size()) < fractionDigits) {
        e *= base;
        const double digit = std::trunc(e);
        fractionDigitsText += DigitChar(static_cast<int>(digit));
        e -= digit;
      }
    }
    result = digits.empty() ? "0" : digits;
    if (!fractionDigitsText.empty()) result += "." + fractionDigitsText;
    // A negative value that rounds to "0" loses its sign.
    if (negative && result != "0") result.insert(0, "-");
  } catch (...) {
    ReportError(ErrBaseConversion);
    result.clear();
  }
  return result;
}

std::optional<std::uint32_t> BitPatternOf(double x) {
  const double r = std::nearbyint(x);
  // Written as a negated range test so that NaN, for which each comparison is false, is refused
  // too.
  if (!(r >= -2147483648.0 && r <= 4294967295.0)) return std::nullopt;
  // Converting a negative double straight to an unsigned type is undefined, so it goes through
  // int32_t: -1 becomes 0xFFFFFFFF.
  if (r < 0) return static_cast<std::uint32_t>(static_cast<std::int32_t>(r));
  return static_cast<std::uint32_t>(r);
}

std::int32_t BitPattern(double x) {
  const std::optional<std::uint32_t> pattern = BitPatternOf(x);
  if (!pattern) ThrowOverflow();
  // Patterns from 2^31 up come out negative: 4294967295 gives -1, the same bits as for -1 itself.
  return static_cast<std::int32_t>(*pattern);
}

}  // namespace engine
