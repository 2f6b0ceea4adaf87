// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in function library: values, domain errors, poles, overflow edges, argument counts,
// aliases, rounding and the random generator, mostly through EvaluateLine.
#include "engine/builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/engine_state.h"
#include "test_support.h"

namespace {

using testing_support::Case;
using testing_support::Eval;
using testing_support::ExpectCase;

// Checks the built-in functions through tables of expression, expected text and expected error
// code, which ExpectTable hands row by row to ExpectCase. Rows that should succeed carry kNone,
// and failing rows name the code, so a failure of the wrong kind is caught too. Degrees and
// AutoRoundDigits live in the one engine state reached by engine::State(), so a test sets them
// before it evaluates anything that depends on them. Where the displayed text would hide
// something, tests read LastResult after the evaluation. The BuiltinDispatch tests that use Call
// go straight to CallBuiltin, without the parser.
constexpr int kNone = -1;
constexpr int kSyntax = engine::ErrSyntax;
constexpr int kParameters = engine::ErrParameters;
constexpr int kOverflow = engine::ErrOverflow;
constexpr int kUnknown = engine::ErrUnknown;

// Rows run in the order written and nothing is reset here between them, so a mode set before the
// call applies to the whole table.
void ExpectTable(std::initializer_list<Case> cases) {
  for (const Case& c : cases) ExpectCase(c);
}

class BuiltinFunctions : public testing_support::EngineTest {};

// Covers the angle mode from three sides: fixed values in degrees, agreement with the radian form
// on ordinary angles, and the radian answers once the mode is off again. The last table relies on
// the loop before it leaving Degrees false. With the mode still on, sin(30) would give 0.5 instead
// of -0.988031624092862.
TEST_F(BuiltinFunctions, DegreesForTrigonometryAndItsInverses) {
  engine::State().Degrees = true;
  ExpectTable({
      {"sin(30)", "0.5", kNone},
      {"sin(150)", "0.5", kNone},
      {"sin(-30)", "-0.5", kNone},
      {"cos(60)", "0.5", kNone},
      {"sin(90)", "1", kNone},
      {"cos(180)", "-1", kNone},
      {"sin(45)", "0.707106781186547", kNone},
      {"tan(45)", "1", kNone},
      {"sin(1)", "0.0174524064372835", kNone},
      // Exactly zero at every multiple of a half turn, however far out.
      {"sin(180)", "0", kNone},
      {"sin(-540)", "0", kNone},
      {"sin(3.6E+20)", "0", kNone},
      {"cos(90)", "0", kNone},
      {"cos(270)", "0", kNone},
      {"tan(180)", "0", kNone},
      {"cot(90)", "0", kNone},
      // The poles of tan(pi/2), tan(3*pi/2), cot(0) and cot(pi) in radians.
      {"tan(90)", "Inf", kNone},
      {"tan(450)", "Inf", kNone},
      {"tan(-90)", "-Inf", kNone},
      {"tan(270)", "-Inf", kNone},
      {"cot(0)", "Inf", kNone},
      {"cot(180)", "-Inf", kNone},
      {"sec(90)", "Inf", kNone},
      {"csc(180)", "Inf", kNone},
      {"sec(60)", "2", kNone},
      {"csc(30)", "2", kNone},
      // The inverses answer in degrees, exact at the ends of their domains.
      {"arcsin(1)", "90", kNone},
      {"arcsin(-1)", "-90", kNone},
      {"arcsin(0.5)", "30", kNone},
      {"arccos(0)", "90", kNone},
      {"arccos(-1)", "180", kNone},
      {"arccos(0.5)", "60", kNone},
      {"arctan(1)", "45", kNone},
      {"arccot(0)", "90", kNone},
      // arcsec and arccsc keep their radian formulas, only in degrees.
      {"arcsec(2)", "139.106605350869", kNone},
      {"arcsec(-1)", "180", kNone},
      {"arccsc(2)", "49.1066053508691", kNone},
      {"arccsc(-1)", "-90", kNone},
      {"arcsin(2)", "Error", kParameters},
      {"arcsin(sin(70))", "70", kNone},
      // Neither the hyperbolic functions nor the converters change.
      {"sh(1)", "1.1752011936438", kNone},
      {"harcsin(1)", "0.881373587019543", kNone},
      {"angtorad(180)", "3.14159265358979", kNone},
      {"radtoang(pi)", "180", kNone},
  });
  // Each forward function in degrees agrees with its radian form on the converted angle.
  for (const char* f : {"sin", "cos", "tan", "cot", "sec", "csc"}) {
    // None of these angles is a multiple of 90, so no function here hits a zero or a pole and both
    // results are finite and nonzero. 1000.5 and 123456 lie several turns out, and -33.3 covers
    // the negative side.
    for (const char* angle : {"1", "-33.3", "100", "1000.5", "123456"}) {
      SCOPED_TRACE(std::string(f) + "(" + angle + ")");
      // The previous pass ended with the mode off, so it has to be switched on again here.
      engine::State().Degrees = true;
      const double inDegrees = std::stod(Eval(std::string(f) + "(" + angle + ")").text);
      engine::State().Degrees = false;
      // angtorad gives the same answer in both modes, but the outer function does not. The mode
      // must be off here, or the converted angle, about 1.745 for 100, would be read as degrees.
      const double inRadians = std::stod(Eval(std::string(f) + "(angtorad(" + angle + "))").text);
      // The tolerance scales with the result because the six functions differ widely in size: for
      // sin(1), about 0.01745, it allows about 1.7e-11. An angle whose result is 0 would leave no
      // tolerance at all. Both numbers were parsed from displayed text, so they cannot be expected
      // to match bit for bit.
      EXPECT_NEAR(inDegrees, inRadians, 1e-9 * std::fabs(inRadians));
    }
  }
  // Off again, the radian answers come back.
  ExpectTable({{"sin(30)", "-0.988031624092862", kNone}, {"arcsin(1)", "1.5707963267949", kNone}});
}

// The rows around pi bracket the zero tolerance: 3.1415926 is about 5.4e-8 away from pi and gives
// 0, while 3.14159 is about 2.7e-6 away and keeps its value. The large sec and csc values come
// from the 15-digit pi, which falls about 3.23e-15 short, and 1/3.23e-15 is about 3.09e14. Halving
// pi halves that gap, which is why sec(pi/2) is twice csc(pi).
TEST_F(BuiltinFunctions, TrigonometryValuesZerosAndPoles) {
  ExpectTable({
      {"sin(1)", "0.841470984807897", kNone},
      {"cos(1)", "0.54030230586814", kNone},
      {"tan(1)", "1.5574077246549", kNone},
      {"cot(1)", "0.642092615934331", kNone},
      {"sec(1)", "1.85081571768093", kNone},
      {"csc(1)", "1.18839510577812", kNone},
      // Zeros within the tolerance of a multiple of pi/2, but not beyond it.
      {"sin(pi)", "0", kNone},
      {"sin(3.1415926)", "0", kNone},
      {"sin(3.14159)", "2.65358979335273E-06", kNone},
      {"sin(-2*pi)", "0", kNone},
      {"cos(pi/2)", "0", kNone},
      {"cos(-3*pi/2)", "0", kNone},
      {"tan(pi)", "0", kNone},
      {"cot(pi/2)", "0", kNone},
      // The poles' signs follow the position within the turn.
      {"tan(pi/2)", "Inf", kNone},
      {"tan(5*pi/2)", "Inf", kNone},
      {"tan(-pi/2)", "-Inf", kNone},
      {"tan(3*pi/2)", "-Inf", kNone},
      {"cot(0)", "Inf", kNone},
      {"cot(2*pi)", "Inf", kNone},
      {"cot(pi)", "-Inf", kNone},
      {"cot(-pi)", "-Inf", kNone},
      // sec and csc take the pole only where the cosine or sine is exactly 0.
      {"csc(0)", "Inf", kNone},
      {"sec(pi/2)", "618986325617924", kNone},
      {"csc(pi)", "309493162808962", kNone},
      // pi is the 15-digit constant, so tan(pi/4) misses 1 in the last digit.
      {"tan(pi/4)", "0.999999999999998", kNone},
  });
}

// The texts Inf and -Inf stand for a stored number, engine::PoleValue or its negative, and later
// calculations see that number. LastResult has to be read right after its own evaluation, since
// the next one replaces it.
TEST_F(BuiltinFunctions, PoleValueIsTheLastResult) {
  EXPECT_EQ(Eval("tan(pi/2)").text, "Inf");
  EXPECT_EQ(engine::State().LastResult, engine::PoleValue);
  EXPECT_EQ(Eval("cot(pi)").text, "-Inf");
  EXPECT_EQ(engine::State().LastResult, -engine::PoleValue);
}

// The rows mark where the domains end. arcsin and arccos accept both ends, so 1 and -1 give values
// while -1.0001 is refused. arcsec and arccsc are the reverse: they accept 1 and -1 and refuse
// what lies between, such as 0.5 and 0.
TEST_F(BuiltinFunctions, InverseTrigonometryAndDomains) {
  ExpectTable({
      {"arcsin(0.5)", "0.523598775598299", kNone},
      {"arcsin(1)", "1.5707963267949", kNone},
      {"arcsin(-1)", "-1.5707963267949", kNone},
      {"arcsin(1.5)", "Error", kParameters},
      {"arcsin(-1.0001)", "Error", kParameters},
      {"arccos(0.5)", "1.0471975511966", kNone},
      {"arccos(0)", "1.5707963267949", kNone},
      {"arccos(1)", "0", kNone},
      {"arccos(-1)", "3.14159265358979", kNone},
      {"arccos(2)", "Error", kParameters},
      {"arctan(1)", "0.785398163397448", kNone},
      {"arccot(1)", "2.35619449019234", kNone},
      {"arccot(0)", "1.5707963267949", kNone},
      {"arccot(-1)", "0.785398163397448", kNone},
      {"arcsec(2)", "2.42786827464503", kNone},
      {"arcsec(-2)", "-2.42786827464503", kNone},
      {"arcsec(1)", "0", kNone},
      {"arcsec(-1)", "3.14159265358979", kNone},
      {"arcsec(0.5)", "Error", kParameters},
      {"arcsec(1e200)", "Error", kOverflow},  // x*x leaves the double range
      {"arccsc(2)", "0.857071947850131", kNone},
      {"arccsc(-2)", "-3.99866460143992", kNone},
      {"arccsc(1)", "1.5707963267949", kNone},
      {"arccsc(-1)", "-1.5707963267949", kNone},
      {"arccsc(0)", "Error", kParameters},
  });
}

// The limit is set by the exponential and not by the final answer. sh(710) would be about
// 1.12E+308, which a double can hold, but e^710 is about 2.23E+308, which it cannot. The failure
// codes differ even within one function, as with arch(0.5) and arch(-2) or arth(1) and arth(-1),
// so reordering checks or merging formulas can change the code a user sees.
TEST_F(BuiltinFunctions, HyperbolicValuesAndFailures) {
  ExpectTable({
      {"sh(1)", "1.1752011936438", kNone},
      {"sh(-2)", "-3.62686040784702", kNone},
      {"ch(1)", "1.54308063481524", kNone},
      {"th(1)", "0.761594155955765", kNone},
      {"th(709)", "1", kNone},
      // Each exponential is checked, so these overflow instead of giving +-1 or a huge value.
      {"sh(710)", "Error", kOverflow},
      {"ch(-710)", "Error", kOverflow},
      {"th(710)", "Error", kOverflow},
      {"th(-710)", "Error", kOverflow},
      {"arsh(1)", "0.881373587019543", kNone},
      {"arsh(-1)", "-0.881373587019543", kNone},
      {"arsh(-1e8)", "Error", kUnknown},  // the logarithm's argument cancels to 0
      {"arsh(1e200)", "Error", kOverflow},
      {"arch(1)", "0", kNone},
      {"arch(2)", "1.31695789692482", kNone},
      {"arch(0.5)", "Error", kParameters},
      {"arch(-2)", "Error", kUnknown},
      {"arth(0.5)", "0.549306144334055", kNone},
      {"arth(1)", "Error", kUnknown},
      {"arth(-1)", "Error", kParameters},
      {"arth(2)", "Error", kParameters},
  });
}

// With one argument log uses base 10; a second argument is the base, so log(8,2) is 3 and
// log(2,0.5) is -1. Base 1 is refused, as its logarithm is 0 and would be the divisor.
// angtorad(1e308) fails although its answer, about 1.75E+306, would fit: the product with pi,
// about 3.14E+308, already leaves the double range.
TEST_F(BuiltinFunctions, PowersLogarithmsAndAngles) {
  ExpectTable({
      {"ln(2)", "0.693147180559945", kNone},
      {"ln(0)", "Error", kParameters},
      {"ln(-1)", "Error", kParameters},
      {"exp(1)", "2.71828182845905", kNone},
      {"exp(709)", "8.21840746155497E+307", kNone},
      {"exp(710)", "Error", kOverflow},
      {"sqr(3)", "9", kNone},
      {"sqr(-3)", "9", kNone},
      {"sqr(1e200)", "Error", kOverflow},
      {"sqrt(2)", "1.4142135623731", kNone},
      {"sqrt(0)", "0", kNone},
      {"sqrt(-4)", "Error", kParameters},
      {"log(100)", "2", kNone},
      {"log(1000)", "3", kNone},
      {"log(1)", "0", kNone},
      {"log(8,2)", "3", kNone},
      {"log(2,0.5)", "-1", kNone},
      {"log(8,1)", "Error", kParameters},
      {"log(0)", "Error", kParameters},
      {"log(-1)", "Error", kParameters},
      {"log(8,-2)", "Error", kParameters},
      {"log(1,2,3)", "Error", kParameters},
      {"angtorad(180)", "3.14159265358979", kNone},
      {"angtorad(90)", "1.5707963267949", kNone},
      {"radtoang(pi)", "180", kNone},
      {"radtoang(1)", "57.2957795130824", kNone},
      {"angtorad(1e308)", "Error", kOverflow},
      {"radtoang(1e307)", "Error", kOverflow},
  });
}

// int goes down and fix goes toward zero, so they part only on negative fractions: -2.5 gives -3
// and -2. For not, 3E9 is the pattern of 3000000000 - 4294967296 = -1294967296, whose complement
// is 1294967295. Rounding comes before the range check: 4294967295.5 becomes 4294967296 and
// overflows, while -2147483648.5 becomes -2147483648 and still fits.
TEST_F(BuiltinFunctions, WholeNumberPartsAndComplement) {
  ExpectTable({
      {"abs(-3)", "3", kNone},
      {"sgn(-3)", "-1", kNone},
      {"sgn(0)", "0", kNone},
      {"sgn(0.001)", "1", kNone},
      {"int(2.5)", "2", kNone},
      {"int(-2.5)", "-3", kNone},
      {"fix(-2.5)", "-2", kNone},
      {"fix(2.9)", "2", kNone},
      // not takes the 32-bit pattern, ties to even, then complements; 2^31 .. 2^32 - 1 are the
      // patterns of negative values.
      {"not(0)", "-1", kNone},
      {"not(5)", "-6", kNone},
      {"not(-1)", "0", kNone},
      {"not(2.5)", "-3", kNone},
      {"not(3.5)", "-5", kNone},
      {"not(2147483647)", "-2147483648", kNone},
      {"not(-2147483648.5)", "2147483647", kNone},
      {"not(2147483647.5)", "2147483647", kNone},
      {"not(3E9)", "1294967295", kNone},
      {"not(4294967295)", "0", kNone},
      {"not($HFFFFFFFB)", "4", kNone},
      {"not(4294967295.5)", "Error", kOverflow},
      {"not(4294967296)", "Error", kOverflow},
      {"not(-2147483649)", "Error", kOverflow},
  });
}

TEST_F(BuiltinFunctions, RoundTakesTiesToEven) {
  ExpectTable({
      {"round(2.5)", "2", kNone},
      {"round(3.5)", "4", kNone},
      {"round(-2.5)", "-2", kNone},
      {"round(0.5)", "0", kNone},
      {"round(1.2345,2)", "1.23", kNone},
      {"round(0.125,2)", "0.12", kNone},
      {"round(0.135,2)", "0.14", kNone},
      // Ties are judged on the 15-digit text, so 2.675 is a tie although its double is below it.
      {"round(2.675,2)", "2.68", kNone},
      {"round(123.456,22)", "123.456", kNone},
      // The places: integer part in 0..22, then rounded to the nearest whole number.
      {"round(1.25,1.5)", "1.25", kNone},
      {"round(1.5,0.5)", "2", kNone},
      {"round(1,23)", "Error", kParameters},
      {"round(1,-1)", "Error", kParameters},
      {"round(2.5,-0.5)", "Error", kParameters},
      {"round(1,2,3)", "Error", kParameters},
  });
}

// A missing second argument counts as equal to the first, so perm(5) is 5! = 120 and comb(5) is 1.
// perm(0) is refused even though fac(0) is 1. The largest factorial a double can hold is 170!,
// hence the pair of rows at 170 and 171.
TEST_F(BuiltinFunctions, FactorialPermutationsAndCombinations) {
  ExpectTable({
      {"fac(0)", "1", kNone},
      {"fac(5)", "120", kNone},
      {"fac(20)", "2.43290200817664E+18", kNone},
      {"fac(170)", "7.25741561530799E+306", kNone},
      {"fac(171)", "Error", kOverflow},
      {"fac(1e10)", "Error", kOverflow},  // beyond the 32-bit loop bound
      {"fac(-1)", "Error", kParameters},
      {"fac(2.5)", "Error", kParameters},
      {"perm(5)", "120", kNone},
      {"perm(5,2)", "20", kNone},
      {"perm(5,0)", "1", kNone},
      {"perm(5,5)", "120", kNone},
      {"comb(5,2)", "10", kNone},
      {"comb(5)", "1", kNone},
      {"comb(5,0)", "1", kNone},
      {"perm(0)", "Error", kParameters},
      {"comb(2,3)", "Error", kParameters},
      {"perm(5,-1)", "Error", kParameters},
      {"perm(5,2.5)", "Error", kParameters},
      {"perm(5,2,1)", "Error", kParameters},
      {"comb(200,1)", "Error", kOverflow},  // 200! overflows although the answer is 200
  });
}

// cov with a single list is the sample variance, divided by n - 1: for 1,2,3,4 the squared
// distances from 2.5 add up to 5, and 5/3 is 1.66666666666667. std is its square root: the eight
// values give 32/7, whose root is about 2.138. One value gives 0, where the formula would divide
// by 0. iif takes any nonzero condition as true, and -0.5 guards against cutting it to a whole
// number first.
TEST_F(BuiltinFunctions, ListStatisticsAndChoice) {
  ExpectTable({
      {"sum(1,2,3)", "6", kNone},
      {"sum(5)", "5", kNone},
      {"sum(1e308,1e308)", "Error", kOverflow},
      {"prod(2,3,4)", "24", kNone},
      {"prod(1e200,1e200)", "Error", kOverflow},
      {"mean(1,2,3,4)", "2.5", kNone},
      {"cov(1,2,3,4)", "1.66666666666667", kNone},
      {"cov(5)", "0", kNone},
      {"cov(1e300,-1e300)", "Error", kOverflow},
      {"std(2,4,4,4,5,5,7,9)", "2.1380899352994", kNone},
      {"std(5)", "0", kNone},
      {"max(3,7,7,1)", "7", kNone},
      {"max(-5)", "-5", kNone},
      {"min(4)", "4", kNone},
      {"min(3,-1,2)", "-1", kNone},
      {"iif(1,2,3)", "2", kNone},
      {"iif(0,2,3)", "3", kNone},
      {"iif(-0.5,2,3)", "2", kNone},
      {"iif(1,2)", "Error", kParameters},
      {"iif(1,2,3,4)", "Error", kParameters},
      // Every argument is evaluated before the choice.
      {"iif(0,ln(0),1)", "Error", kParameters},
  });
}

// Each 1/3 passes through the text 0.333333333333333, and three of those make 0.999999999999999.
// The max row shows that a list function does this even when it gets a single argument.
TEST_F(BuiltinFunctions, ListArgumentsAreReadBackAtFifteenDigits) {
  ExpectTable({
      {"sum(1/3,1/3,1/3)", "0.999999999999999", kNone},
      {"max(1/3)*3", "0.999999999999999", kNone},
      {"iif(1,1/3,0)*3", "0.999999999999999", kNone},
      // A one-argument function works on the value, not its text.
      {"sqr(1/3)*9", "1", kNone},
  });
  // The operator keeps the full value: the same sum without the argument texts is 1.
  EXPECT_EQ(Eval("1/3+1/3+1/3").text, "1");
}

// Digits are dropped, not rounded, so 2.999 to two places is 2.99 and -2.71828 becomes -2.71,
// toward zero. Without a second argument five places are kept. Asking for more places than the
// text has changes nothing.
TEST_F(BuiltinFunctions, ShortCutsDigitsAfterThePoint) {
  ExpectTable({
      {"short(3.14159265)", "3.14159", kNone},
      {"short(2.999,2)", "2.99", kNone},
      {"short(-2.71828,2)", "-2.71", kNone},
      {"short(2.7,0)", "2", kNone},
      {"short(1.5,30)", "1.5", kNone},
      {"short(1/3,25)", "0.333333333333333", kNone},
      {"short(42,3)", "42", kNone},
      {"short(1.23456789E+20,2)", "1.23456789E+20", kNone},  // a text with an exponent stays
      {"short(1e-5,3)", "1E-05", kNone},
      {"short(1.5,-1)", "Error", kParameters},
      {"short(1,2,3)", "Error", kParameters},
  });
}

// The expected values repeat those of the target functions in the tables above, so a change to a
// target's result has to be made in both places. The two rows with capitals show that case is
// ignored for an alias as well as for a plain name.
TEST_F(BuiltinFunctions, AliasesActAsTheirTargets) {
  ExpectTable({
      {"permutation(5,2)", "20", kNone},
      {"combination(5,2)", "10", kNone},
      {"hsin(1)", "1.1752011936438", kNone},
      {"hcos(1)", "1.54308063481524", kNone},
      {"htan(1)", "0.761594155955765", kNone},
      {"harcsin(1)", "0.881373587019543", kNone},
      {"harccos(2)", "1.31695789692482", kNone},
      {"harctan(0.5)", "0.549306144334055", kNone},
      {"tg(pi/2)", "Inf", kNone},
      {"average(1,2,3,4)", "2.5", kNone},
      {"product(2,3,4)", "24", kNone},
      {"factorial(5)", "120", kNone},
      {"ator(180)", "3.14159265358979", kNone},
      {"rtoa(pi)", "180", kNone},
      {"FACTORIAL(4)", "24", kNone},
      {"Sqrt(16)", "4", kNone},
  });
}

// Reaches cases that the expression tables do not, such as an empty argument list or an unknown
// name, by filling in the state CallBuiltin reads and calling it directly.
class BuiltinDispatch : public testing_support::EngineTest {
 protected:
  // Calls CallBuiltin as the parser does, after a group holding `arguments` was closed.
  static double Call(const char* name, std::initializer_list<double> arguments) {
    engine::EngineState& s = engine::State();
    // An earlier Call may have failed on purpose, and its flag would otherwise still be set.
    // ErrorCode is not cleared, so it means something only when ErrorFlag is true after the call.
    s.ErrorFlag = false;
    s.ArgumentValues.assign(arguments);
    // A closed group is worth its last item, so {1, 7} starts as 7; an empty list starts as 0.
    double value = s.ArgumentValues.empty() ? 0 : s.ArgumentValues.back();
    // The function's result comes back through value, which is why a call that fails early returns
    // what was put in.
    engine::CallBuiltin(name, value);
    return value;
  }
};

// An extra argument is refused, not ignored, for the one-argument functions, while sum accepts a
// list of one. sin() fails as a syntax error, a different code from the one a direct call with an
// empty list gives below.
TEST_F(BuiltinDispatch, ArgumentCountChoosesTheTable) {
  ExpectTable({
      {"sin(1,2)", "Error", kParameters},
      {"fac(5,3)", "Error", kParameters},
      {"sqrt(4,9)", "Error", kParameters},
      {"sum(4)", "4", kNone},
      {"sin()", "Error", kSyntax},
  });
}

// A lone argument comes back unchanged and without an error, so the name has no effect on the
// value. The second call shows that this leniency ends at two arguments.
TEST_F(BuiltinDispatch, UnknownNamePassesOneArgumentThrough) {
  EXPECT_EQ(Call("nosuch", {2.5}), 2.5);
  EXPECT_FALSE(engine::State().ErrorFlag);

  // With more arguments it is an error and the value stays as the group left it.
  EXPECT_EQ(Call("nosuch", {1, 7}), 7);
  EXPECT_TRUE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().ErrorCode, kParameters);
}

TEST_F(BuiltinDispatch, NameIsCaseInsensitive) {
  EXPECT_EQ(Call("SQRT", {16}), 4);
  EXPECT_EQ(Call("Max", {1, 9, 3}), 9);
  EXPECT_FALSE(engine::State().ErrorFlag);
}

TEST_F(BuiltinDispatch, NoArgumentListIsAnUnknownFailure) {
  EXPECT_EQ(Call("sin", {}), 0);
  EXPECT_TRUE(engine::State().ErrorFlag);
  EXPECT_EQ(engine::State().ErrorCode, kUnknown);
}

// With zero places any rounding shows up as a whole number. The 2.5 of the unknown name stays 2.5,
// so that path skips rounding. sqrt(-2.5) leaves its argument in place, and the rounding that
// follows turns -2.5 into -2, the even neighbour.
TEST_F(BuiltinDispatch, FailureLeavesTheValueUnrounded) {
  engine::State().AutoRoundDigits = 0;
  EXPECT_EQ(Call("short", {1.25, 2, 3}), 3);  // returns at once
  EXPECT_EQ(Call("nosuch", {1.25, 2.5}), 2.5);
  EXPECT_EQ(Call("sqrt", {-2.5}), -2);  // a domain error continues, rounding included
}

class BuiltinRounding : public testing_support::EngineTest {};

// The halves show the tie rule: 3.5 goes up to 4 and 2.5 down to 2. sum(0.5,1) is 1.5 before
// rounding. In the last row the comma list is worth its final item, and 2.5 then rounds to 2.
TEST_F(BuiltinRounding, NoPlacesRoundsOperatorsAndFunctionsToEven) {
  engine::State().AutoRoundDigits = 0;
  ExpectTable({
      {"7/2", "4", kNone},
      {"5/2", "2", kNone},
      {"-3.5", "-4", kNone},  // the sign becomes 0-3.5, an operator
      {"2.5", "2.5", kNone},  // a bare literal is no operator result
      {"sin(1)", "1", kNone},
      {"sum(0.5,1)", "2", kNone},
      {"1.25,2.5", "2", kNone},
  });
}

// Rounding applies to intermediate results, so errors carry forward: 1/3 becomes 0.33 and times 3
// gives 0.99. A function's own places do not override the setting: round(1.23456,4) gives 1.2346,
// which is then cut back to 1.23. 1.015 and 1.025 both end at 1.02, because ties go to the even
// digit.
TEST_F(BuiltinRounding, TwoPlacesRoundEveryStep) {
  engine::State().AutoRoundDigits = 2;
  ExpectTable({
      {"1/3", "0.33", kNone},
      {"2/3", "0.67", kNone},
      {"1/3*3", "0.99", kNone},  // each operator result is rounded
      {"sin(1)", "0.84", kNone},
      {"max(1.234,1.2)", "1.23", kNone},
      {"sqrt(2)", "1.41", kNone},
      {"round(1.23456,4)", "1.23", kNone},
      {"1.015*1", "1.02", kNone},
      {"1.025*1", "1.02", kNone},
      {"1e-5*1", "0", kNone},
      {"pi", "3.14159265358979", kNone},  // a constant alone is not rounded
      {"tan(pi/2)", "1255.77", kNone},    // pi/2 is rounded to 1.57 first, off the pole
      {"sin(1,2)", "Error", kParameters},
  });
}

// Values outside 0 to 22 switch rounding off and raise no error. 22 is still a valid setting, but
// it reaches past the 15 digits shown, so the text looks the same as without rounding.
TEST_F(BuiltinRounding, OnlyZeroToTwentyTwoPlacesRound) {
  for (int digits : {-1, 23, 100}) {
    SCOPED_TRACE(digits);
    engine::State().AutoRoundDigits = digits;
    EXPECT_EQ(Eval("1/3").text, "0.333333333333333");
  }
  engine::State().AutoRoundDigits = 22;
  EXPECT_EQ(Eval("1/3").text, "0.333333333333333");
  EXPECT_EQ(Eval("sin(1)").text, "0.841470984807897");
}

class BuiltinRandom : public testing_support::EngineTest {};

// The sign of the argument does not carry over: rnd(-10) also gives values from 0 up to, but not
// including, 10.
TEST_F(BuiltinRandom, StaysInRangeAtSinglePrecision) {
  EXPECT_EQ(Eval("rnd(0)").text, "0");
  for (const char* line : {"rnd(10)", "rnd(-10)"}) {
    SCOPED_TRACE(line);
    for (int i = 0; i < 200; ++i) {
      EXPECT_FALSE(Eval(line).error);
      // LastResult is read in place of the text, which holds 15 digits and could round a value
      // just below 10 up to 10.
      const double v = engine::State().LastResult;
      EXPECT_GE(v, 0);
      EXPECT_LT(v, 10);
    }
  }
  for (int i = 0; i < 50; ++i) {
    Eval("rnd(1)");
    // 16777216 is 2^24, so a value with at most 24 binary places becomes a whole number here.
    // Scaling by a power of two is exact in a double, which lets the next line compare without a
    // tolerance.
    const double scaled = engine::State().LastResult * 16777216.0;
    EXPECT_EQ(scaled, std::floor(scaled));
  }
}

// Guards against a generator that is reseeded or read once per line: both calls would then return
// the same number and the difference would be 0. Separate evaluations could not show this, so the
// two calls share one expression.
TEST_F(BuiltinRandom, TwoCallsInOneLineDiffer) {
  for (int i = 0; i < 20; ++i) {
    const testing_support::Outcome o = Eval("rnd(1)-rnd(1)");
    EXPECT_FALSE(o.error);
    EXPECT_NE(o.text, "0") << "try " << i;
  }
}

}  // namespace
