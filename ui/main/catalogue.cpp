// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/catalogue.h"

#include <QCoreApplication>

#include "ui/main/quick_reference.h"

namespace ui {

namespace {

// Keeps the built-in functions and named constants as constant tables of English text and composes
// the translated quick reference and tooltip texts from them. Items stand in arrays, categories
// refer to those arrays as spans, and the two accessors hand out the category tables.
// QT_TRANSLATE_NOOP merely marks a literal for the translation tools under the context
// "Catalogue"; the lookup itself happens when a text is asked for. Separators are ordinary items,
// so code that walks a table has to expect them among the real entries.
constexpr CatalogueItem kSeparator = {"-", "-"};

// The caption is the key as well as the label: FunctionKeyToolTip matches it exactly, and
// CompletionNames offers it as the name to type. Captions and signatures carry no translation mark
// because they are words of the calculator's language.
constexpr CatalogueItem kTrigonometric[] = {
    {"sin", "sin(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the sine of the given angle.")},
    {"cos", "cos(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the cosine of the given angle.")},
    {"tan", "tan(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the tangent of the given angle.")},
    {"cot", "cot(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the cotangent of the given angle.")},
    {"arcsin", "arcsin(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the arcsine of a number.")},
    {"arccos", "arccos(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the arccosine of a number.")},
    {"arctan", "arctan(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the arctangent of a number.")},
    {"arccot", "arccot(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the arccotangent of a number.")},
    kSeparator,
    {"sh", "sh(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the hyperbolic sine of a number.")},
    {"ch", "ch(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the hyperbolic cosine of a number.")},
    {"th", "th(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the hyperbolic tangent of a number")},
    {"arsh", "arsh(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the inverse hyperbolic sine of a number.")},
    {"arch", "arch(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the inverse hyperbolic cosine of a number.")},
    {"arth", "arth(N)",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the inverse hyperbolic tangent of a number.")},
    kSeparator,
    {"sec", "sec(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the secant of the given angle.")},
    {"csc", "csc(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the cosecant of the given angle.")},
    {"arcsec", "arcsec(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the arcsecant of a number.")},
    {"arccsc", "arccsc(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the arc cosecant of a number.")},
};

// A description is also the key its translation is found by, so even a small rewording here makes
// the lookup miss, and the English text is shown until the translation files follow.
constexpr CatalogueItem kMathematical[] = {
    {"abs", "abs(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the absolute value of the number.")},
    {"sgn", "sgn(N)", QT_TRANSLATE_NOOP("Catalogue", "Determines the sign of a number.")},
    {"int", "int(N)", QT_TRANSLATE_NOOP("Catalogue", "Rounds a number down to the next lowest integer.")},
    {"fix", "fix(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the integer part of the number.")},
    {"sqr", "sqr(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the square of a number.")},
    {"sqrt", "sqrt(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the positive square root of a number.")},
    {"exp", "exp(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns e raised to the power of number.")},
    {"ln", "ln(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the natural logarithm of a number.")},
    {"log", "log(N,[m=10])", QT_TRANSLATE_NOOP("Catalogue", "Returns the logarithm of a number.")},
    {"rnd", "rnd(N)",
     QT_TRANSLATE_NOOP("Catalogue", "Returns a random number between in the range [0, abs(N)).")},
    kSeparator,
    {"fac", "fac(N)", QT_TRANSLATE_NOOP("Catalogue", "Returns the factorial of a number.")},
    {"max", "max(N1[,N2[,N3.....]])",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the maximum of the arguments.")},
    {"min", "min(N1[,N2[,N3.....]])",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the minimum of the arguments.")},
    {"round", "round(N1[,N2])",
     QT_TRANSLATE_NOOP("Catalogue", "make Round Operation for N1 according to the appointed bits N2.")},
};

// The compiler joins the two halves of perm's description into one literal, so its translation key
// is the whole sentence, including the space at the end of the first half.
constexpr CatalogueItem kStatistical[] = {
    {"perm", "perm(N1[,N2])",
     QT_TRANSLATE_NOOP("Catalogue",
                       "Returns the number of permutations for a given number of objects that can be "
                       "selected from number objects.")},
    {"comb", "comb(N1[,N2])",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the number of combinations for a given number of items.")},
    {"mean", "mean(N1[,N2[,N3.....]])",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the average (arithmetic mean) of the arguments.")},
    {"cov", "cov(N1[,N2[,N3.....]])",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the covariance of the numbers.")},
    {"std", "std(N1[,N2[,N3.....]])",
     QT_TRANSLATE_NOOP("Catalogue", "Estimates standard deviation based on a sample.")},
    {"prod", "prod(N1[,N2[,N3.....]])",
     QT_TRANSLATE_NOOP("Catalogue", "Returns the product of the arguments.")},
    {"sum", "sum(N1[,N2[,N3.....]])", QT_TRANSLATE_NOOP("Catalogue", "Returns the sum of the arguments.")},
};

// FunctionKeyToolTip turns the keypad's "ator" and "rtoa" into the captions "angtorad" and
// "radtoang" below. Renaming either here without changing that mapping would leave the key without
// a tooltip.
constexpr CatalogueItem kOther[] = {
    {"angtorad", "angtorad(N)", QT_TRANSLATE_NOOP("Catalogue", "Converts angles into radians.")},
    {"radtoang", "radtoang(N)", QT_TRANSLATE_NOOP("Catalogue", "Converts radians into angles.")},
    kSeparator,
    {"not", "not(N)",
     QT_TRANSLATE_NOOP("Catalogue",
                       "1. This operator performs logical NOT on its argument.2. performs a bitwise logical "
                       "NOT for its argument, taking each corresponding bit.")},
    {"short", "short(N1[,N2])", QT_TRANSLATE_NOOP("Catalogue", "Returns the short format of the number.")},
    {"iif", "iif(exp,N1,N2)", QT_TRANSLATE_NOOP("Catalogue", "If exp=True then returns N1,else returns N2.")},
};

// Readers walk the categories in this order, and FunctionKeyToolTip stops at the first match, so a
// caption that stood in two tables would show the earlier entry. The headings are empty because a
// function's quick reference opens with "Function:" instead.
constexpr CatalogueCategory kFunctions[] = {
    {QT_TRANSLATE_NOOP("Catalogue", "Trigonometric"), "", kTrigonometric},
    {QT_TRANSLATE_NOOP("Catalogue", "Mathematical"), "", kMathematical},
    {QT_TRANSLATE_NOOP("Catalogue", "Statistical"), "", kStatistical},
    {QT_TRANSLATE_NOOP("Catalogue", "Other"), "", kOther},
};

// The labels that are names (Pi, True, Inf) are the language's own words and stay as they are.
constexpr CatalogueItem kAngles[] = {
    {QT_TRANSLATE_NOOP("Catalogue", "radians / degree"), "0.017453292519943296"},
    {QT_TRANSLATE_NOOP("Catalogue", "radians / grad"), "0.015707963267948966"},
    {QT_TRANSLATE_NOOP("Catalogue", "degrees / radian"), "57.295779513082320900"},
    {QT_TRANSLATE_NOOP("Catalogue", "degrees / grad"), "0.900000000000000000"},
    {QT_TRANSLATE_NOOP("Catalogue", "grads / degree"), "1.111111111111111110"},
    {QT_TRANSLATE_NOOP("Catalogue", "grads / radian"), "63.661977236758134300"},
};

// CompletionNames takes an item whose caption equals its tag for a name of the language. Pi, E,
// True and False pass that test; the Gamma entry has digits as its tag and is not offered while
// typing.
constexpr CatalogueItem kMathematicalConstants[] = {
    {"Pi", "Pi"},
    {"E", "E"},
    {QT_TRANSLATE_NOOP("Catalogue", "Gamma(Euler's Constant)"), "0.577215664901532861"},
    kSeparator,
    {"True", "True"},
    {"False", "False"},
};

// The values are kept as text rather than as doubles, so the digits stay exactly as written,
// trailing zeros included. The unit belongs to the caption and therefore also to the translation
// key.
constexpr CatalogueItem kPhysical[] = {
    {QT_TRANSLATE_NOOP("Catalogue", "Gravity Acceleration (m/s/s)"), "9.806650000000000000"},
    {QT_TRANSLATE_NOOP("Catalogue", "Speed of Light (m/s)"), "2.99792458000000000E+8"},
    kSeparator,
    {QT_TRANSLATE_NOOP("Catalogue", "Avogadro's Constant (1/mol)"), "6.02214199000000000E+23"},
    {QT_TRANSLATE_NOOP("Catalogue", "Elementary Charge (cols)"), "1.60217646200000000E-19"},
    {QT_TRANSLATE_NOOP("Catalogue", "Faraday's Constant (col/mol)"), "9.64853415000000000E+4"},
    {QT_TRANSLATE_NOOP("Catalogue", "Gravitational Constant (m^3/kg/s/s)"), "6.67300000000000000E-11"},
    {QT_TRANSLATE_NOOP("Catalogue", "Planck's Constant (j s)"), "6.62606876000000000E-34"},
    kSeparator,
    {QT_TRANSLATE_NOOP("Catalogue", "Proton Mass Unit (kg)"), "1.67262158000000000E-27"},
    {QT_TRANSLATE_NOOP("Catalogue", "Electron Mass Unit (kg)"), "9.10938188000000000E-31"},
    {QT_TRANSLATE_NOOP("Catalogue", "Neutron Mass Unit (kg)"), "1.67492716000000000E-27"},
    {QT_TRANSLATE_NOOP("Catalogue", "Atomic Mass Unit (kg)"), "1.66053873000000000E-27"},
};

// Caption and tag have to stay equal here too, or completion would no longer offer these names.
constexpr CatalogueItem kSystem[] = {
    {"Inf", "Inf"},
    {"Eps", "Eps"},
};

// "Mathematical" is also a category caption in kFunctions. Both uses share the context and the
// source text, so one translation serves both and they cannot be worded differently without a
// disambiguation.
constexpr CatalogueCategory kConstants[] = {
    {QT_TRANSLATE_NOOP("Catalogue", "Angles"), QT_TRANSLATE_NOOP("Catalogue", "Angles Constant:"), kAngles},
    {QT_TRANSLATE_NOOP("Catalogue", "Mathematical"), QT_TRANSLATE_NOOP("Catalogue", "Mathematical Constant:"),
     kMathematicalConstants},
    {QT_TRANSLATE_NOOP("Catalogue", "Physical"), QT_TRANSLATE_NOOP("Catalogue", "Physical Constant:"),
     kPhysical},
    {QT_TRANSLATE_NOOP("Catalogue", "System"), QT_TRANSLATE_NOOP("Catalogue", "System Constant:"), kSystem},
};

}  // namespace

// The span points into a table with static storage, so it and pointers to its items stay valid for
// the whole run.
std::span<const CatalogueCategory> FunctionCatalogue() {
  return kFunctions;
}

std::span<const CatalogueCategory> ConstantCatalogue() {
  return kConstants;
}

// The context has to be the one given in the QT_TRANSLATE_NOOP marks, or nothing is found. Qt
// returns the source text when it has no translation, which is how an unmarked caption such as
// "Pi" passes through unchanged. The lookup is made anew on each call, so a result that was stored
// does not follow a later change of language.
QString CatalogueText(const char* text) {
  return QCoreApplication::translate("Catalogue", text);
}

// A separator is answered first, since it has neither a signature nor a description to compose. In
// English, sin gives "Function:sin(N)", the line break, then "Description:Returns the sine of the
// given angle."; the two labels and the description are translated, the signature is not.
QString FunctionQuickReference(const CatalogueItem& item) {
  if (QLatin1String(item.caption) == QLatin1String("-")) return QStringLiteral("-");
  return QCoreApplication::translate("Catalogue", "Function:") + QLatin1String(item.tag) +
         QLatin1String(CrLf) + QCoreApplication::translate("Catalogue", "Description:") +
         CatalogueText(item.description);
}

// Replaces a short key name by its full one, then searches the categories in order. "rtoa" becomes
// "radtoang" and yields "radtoang(N): Converts radians into angles." in English.
QString FunctionKeyToolTip(const QString& caption) {
  // The keypad's two short names; every other key has its catalogue name.
  const QString name = caption == QLatin1String("ator")   ? QStringLiteral("angtorad")
                       : caption == QLatin1String("rtoa") ? QStringLiteral("radtoang")
                                                          : caption;
  for (const CatalogueCategory& category : FunctionCatalogue()) {
    for (const CatalogueItem& item : category.items) {
      // The comparison is exact and heeds case, so "sin" is found and "Sin" is not.
      if (name == QLatin1String(item.caption))
        return QLatin1String(item.tag) + QLatin1String(": ") + CatalogueText(item.description);
    }
  }
  return {};
}

// The caller has to pass the category that holds the item, since the heading comes from there and
// the pairing is not checked. Pi with its own category gives "Mathematical Constant:", the line
// break and "Pi=Pi" in English; the tag is never translated.
QString ConstantQuickReference(const CatalogueCategory& category, const CatalogueItem& item) {
  return CatalogueText(category.heading) + QLatin1String(CrLf) + CatalogueText(item.caption) +
         QLatin1Char('=') + QLatin1String(item.tag);
}

}  // namespace ui
