// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/bases.h"
#include "engine/builtins.h"
#include "engine/engine_state.h"
#include "engine/number_text.h"
#include "engine/scanner.h"
#include "engine/stack_room.h"
#include "engine/variables.h"

namespace engine {

namespace {

enum class Op {
  Comma,
  Minus,
  Plus,
  Times,
  Divide,
  Mod,
  Power,
  Div,
  Equal,
  Greater,
  Less,
  GreaterEqual,
  LessEqual,
  NotEqual,
  And,
  Or,
  Xor,
  Eqv,
  Imp,
  Other,
};

// Precedence levels of the binary operators; higher binds tighter.
constexpr int kLogical = 3, kComparison = 4, kAdditive = 5, kMultiplicative = 6, kPower = 7;

struct BinaryOperator {
  Op op = Op::Other;
  int level = 0;  // 0: not a binary operator
};

// The operators of two characters.
BinaryOperator TwoCharBinary(std::string_view token) {
  if (token == "%!") return {Op::Xor, kLogical};
  if (token == "%~") return {Op::Eqv, kLogical};
  if (token == "%>") return {Op::Imp, kLogical};
  if (token == "==") return {Op::Equal, kComparison};
  if (token == ">=") return {Op::GreaterEqual, kComparison};
  if (token == "<=") return {Op::LessEqual, kComparison};
  if (token == "<>") return {Op::NotEqual, kComparison};
  if (token == "%\\") return {Op::Div, kMultiplicative};
  if (token == "%%") return {Op::Mod, kMultiplicative};
  return {};
}

// Out of line: inside ParseBinary, which every level of brackets passes through, it would make
// that frame larger, and the nesting the stack budget allows shallower.
[[gnu::noinline]] BinaryOperator Binary(std::string_view token) {
  // The operators of one character, looked up without a branch.
  static constexpr auto kOneChar = [] {
    std::array<BinaryOperator, 256> table{};
    table['|'] = {Op::Or, kLogical};
    table['&'] = {Op::And, kLogical};
    table['>'] = {Op::Greater, kComparison};
    table['<'] = {Op::Less, kComparison};
    table['-'] = {Op::Minus, kAdditive};
    table['+'] = {Op::Plus, kAdditive};
    table['/'] = {Op::Divide, kMultiplicative};
    table['*'] = {Op::Times, kMultiplicative};
    table['^'] = {Op::Power, kPower};
    return table;
  }();
  if (token.size() == 1) return kOneChar[static_cast<unsigned char>(token[0])];
  return TwoCharBinary(token);
}

Op OperatorFromText(std::string_view text) {
  if (text == ",") return Op::Comma;
  if (text == "=") return Op::Other;
  BinaryOperator b = Binary(text);
  return b.level ? b.op : Op::Other;
}

// Rounds half to even into a 32-bit integer; anything outside that range is an overflow.
std::int32_t ToInt32(double x) {
  const double r = std::nearbyint(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) ThrowOverflow();
  return static_cast<std::int32_t>(r);
}

double Truth(bool b) {
  return b ? -1.0 : 0.0;
}

void ApplyCaught(Op op, double& a, double b);

void Apply(Op op, double& a, double b) {
  // The four arithmetic operators fail only by reporting, so they need no failure catching.
  switch (op) {
    case Op::Minus:
      a = a - b;
      break;
    case Op::Plus:
      a = a + b;
      break;
    case Op::Times:
      a = a * b;
      break;
    case Op::Divide:
      if (b == 0) {
        ReportError(ErrParameters);  // and `a` is rounded as it stands
        if (static_cast<unsigned>(State().AutoRoundDigits) <= 22) a = AutoRound(a);
        return;
      }
      a = a / b;
      break;
    default:
      ApplyCaught(op, a, b);
      return;
  }
  if (!std::isfinite(a)) {
    ReportError(ErrOverflow);
    return;
  }
  if (static_cast<unsigned>(State().AutoRoundDigits) <= 22) a = AutoRound(a);
}

// Every other operator, whose failures are thrown.
void ApplyCaught(Op op, double& a, double b) {
  CatchFailures([&] {
    switch (op) {
      case Op::Comma:
        a = b;
        break;
      case Op::Mod:
      case Op::Div:
        if (b != 0) {
          const std::int32_t x = ToInt32(a), y = ToInt32(b);
          if (y == 0) ThrowFailure();
          if (op == Op::Mod) {
            a = y == -1 ? 0 : x % y;
          } else {
            if (x == std::numeric_limits<std::int32_t>::min() && y == -1) ThrowOverflow();
            a = x / y;  // NOLINT(bugprone-integer-division): %\ divides whole numbers
          }
        } else {
          ReportError(ErrParameters);
        }
        break;
      case Op::Power: {
        const double r = std::pow(a, b);
        if (std::isnan(r)) {
          if (std::isnan(a) || std::isnan(b)) ThrowOverflow();
          ThrowFailure();  // a negative base with a fractional exponent has no real value
        }
        if (std::isinf(r)) ThrowOverflow();  // including zero to a negative power
        a = r;
        break;
      }
      case Op::Equal:
        a = Truth(a == b);
        break;
      case Op::Greater:
        a = Truth(a > b);
        break;
      case Op::Less:
        a = Truth(a < b);
        break;
      case Op::GreaterEqual:
        a = Truth(a >= b);
        break;
      case Op::LessEqual:
        a = Truth(a <= b);
        break;
      case Op::NotEqual:
        a = Truth(a != b);
        break;
      case Op::And:
        a = BitPattern(a) & BitPattern(b);
        break;
      case Op::Or:
        a = BitPattern(a) | BitPattern(b);
        break;
      case Op::Xor:
        a = BitPattern(a) ^ BitPattern(b);
        break;
      case Op::Eqv:
        a = ~(BitPattern(a) ^ BitPattern(b));
        break;
      case Op::Imp: {
        const std::int32_t x = BitPattern(a), y = BitPattern(b);
        a = ~x | y;
        break;
      }
      case Op::Minus:
      case Op::Plus:
      case Op::Times:
      case Op::Divide:  // Apply's own
      case Op::Other:
        break;
    }
    if (static_cast<unsigned>(State().AutoRoundDigits) <= 22) a = AutoRound(a);
  });
}

// Reads a short decimal (see kShortDecimalDigits).
bool ReadShortDecimal(std::string_view text, double& value) {
  std::uint64_t digits = 0;
  int count = 0, fraction = -1;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (++count > kShortDecimalDigits) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (fraction >= 0) ++fraction;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  value = ShortDecimalValue(digits, fraction);
  return true;
}

bool TokenIs(std::string_view text) {
  const std::string& token = State().CurrentToken;
  return token.size() == text.size() &&
         std::char_traits<char>::compare(token.data(), text.data(), text.size()) == 0;
}

void ParseAssignment(double& v);
void ParseBinary(int minLevel, double& v);

void ParsePrimary(double& v) {
  EngineState& s = State();
  switch (s.TokenKind) {
    case TokenNumber:
      if (s.TokenValueRead) {  // the scanner has read it
        v = s.TokenValue;
        NextToken();
        break;
      }
      CatchFailures([&] {
        const std::string& token = s.CurrentToken;
        double x = 0;
        if (!ReadShortDecimal(token, x)) {
          // A plain decimal token is read directly; anything else takes the general road.
          const char* end = token.data() + token.size();
          const auto [ptr, ec] = std::from_chars(token.data(), end, x, std::chars_format::general);
          if (ec != std::errc() || ptr != end || token.empty() ||
              !(token[0] == '.' || (token[0] >= '0' && token[0] <= '9'))) {
            x = token.find('$') == std::string::npos ? TextToNumber(token)
                                                     : TextToNumber(ParseBaseLiteral(token));
          }
        }
        v = x;
        NextToken();
      });
      break;
    case TokenFunction:
      break;
    case TokenVariable:
      CatchFailures([&] {
        // A name the full table refused has no record; reading another one would be wrong.
        if (!VariableExists(s.CurrentToken)) ThrowOverflow();
        v = VariableValue(s.CurrentToken);
        NextToken();
      });
      break;
    default:
      ReportError(ErrSyntax);
      break;
  }
}

// Called when the nesting has used `used` bytes of stack, more than the budget so far: the first
// time, the budget is measured from the thread's real stack.
[[gnu::noinline]] void CheckDeepNesting(std::size_t used) {
  EngineState& s = State();
  if (!s.StackMeasured) {
    s.StackMeasured = true;
    s.StackBudget = NestingBudget(s.StackBase, ParserStackBudget);
  }
  if (used > s.StackBudget) ThrowFailure();
}

// Every level of nesting passes through here, so this is where the stack is guarded.
void ParseBracket(double& v) {
  EngineState& s = State();
  if (s.TokenKind == TokenOperator && TokenIs("(")) {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (s.StackBase != 0 && s.StackBase > here && s.StackBase - here > s.StackBudget)
      CheckDeepNesting(s.StackBase - here);
    NextToken();
    ParseList(v);
    if (!TokenIs(",") && !TokenIs(")")) {
      ReportError(ErrBrackets);
    } else {
      NextToken();
    }
  } else {
    ParsePrimary(v);
  }
}

// Out of line, so that the name's storage is not on the stack of every nesting level.
[[gnu::noinline]] void CallFunction(double& v) {
  EngineState& s = State();
  const std::string name = s.CurrentToken;
  NextToken();
  ParseBracket(v);
  CallBuiltin(name, v);
}

void ParseCall(double& v) {
  ParseBracket(v);
  if (State().TokenKind == TokenFunction) CallFunction(v);
}

void ParseUnary(double& v) {
  EngineState& s = State();
  int minus = 0;
  while (s.TokenKind == TokenOperator && (TokenIs("-") || TokenIs("+"))) {
    if (TokenIs("-")) ++minus;
    NextToken();
  }
  ParseCall(v);
  if (minus % 2 != 0) v = -v;
}

// The binary levels, from `minLevel` up: each level's operators are left-associative and its
// operands are parsed at the next tighter level, exactly as one routine per level would.
void ParseBinary(int minLevel, double& v) {
  ParseUnary(v);
  for (;;) {
    if (State().TokenKind != TokenOperator) return;  // no other token reads as an operator
    const BinaryOperator b = Binary(State().CurrentToken);
    if (b.level == 0 || b.level < minLevel) return;
    NextToken();
    double r = 0;
    if (b.level == kPower) {
      ParseUnary(r);
    } else {
      ParseBinary(b.level + 1, r);
    }
    Apply(b.op, v, r);
  }
}

// An element that starts with a variable: an assignment, or the variable pushed back for the
// logical level. Out of line to keep the name off the stack of every nesting level.
[[gnu::noinline]] bool ParseVariableElement(double& v) {
  EngineState& s = State();
  const std::string name = s.CurrentToken;
  const int kind = s.TokenKind;
  const bool known = VariableExists(name);
  const int index = VariableIndex(name);
  const std::size_t before = s.CurrentExpression.Pos;
  NextToken();
  if (TokenIs("=")) {
    NextToken();
    ParseBinary(kLogical, v);
    auto& records = s.Variables.Records;
    if (known) {  // a name refused by a full table was reported when it was read
      if (index < 0 || static_cast<std::size_t>(index) >= records.size()) ThrowFailure();
      records[static_cast<std::size_t>(index)].Value = v;
    }
    return true;
  }
  // Push the look-ahead back: reading from where it began gives the same token again.
  s.CurrentExpression.Pos = before;
  s.CurrentToken = name;
  s.TokenKind = kind;
  s.TokenValueRead = false;  // a name's
  return false;
}

void ParseAssignment(double& v) {
  if (State().TokenKind != TokenVariable || !ParseVariableElement(v)) ParseBinary(kLogical, v);
  if (TokenIs("=")) ReportError(ErrSyntax);
}

// The elements after the first comma, out of line so that a list of one element (every bracket)
// keeps nothing on the stack.
[[gnu::noinline]] void ParseListTail(double& v, double first) {
  EngineState& s = State();
  std::vector<double> elements{first};
  while (TokenIs(",")) {
    NextToken();
    double r = 0;
    ParseAssignment(r);
    Apply(Op::Comma, v, r);
    elements.push_back(v);
  }
  s.ArgumentValues.swap(elements);
}

}  // namespace

void ParseList(double& v) {
  ParseAssignment(v);
  if (TokenIs(",")) {
    ParseListTail(v, v);
    return;
  }
  State().ArgumentValues.assign(1, v);
}

void ApplyOperator(std::string_view op, double& a, double b) {
  Apply(OperatorFromText(op), a, b);
}

}  // namespace engine
