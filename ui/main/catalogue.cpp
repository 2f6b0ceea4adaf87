// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/catalogue.h"

#include "toolkit/spaces.h"
#include "ui/main/quick_reference.h"

namespace ui {

namespace {

const char kTrigCaptions[] =
    "sin,cos,tan,cot,arcsin,arccos,arctan,arccot,-,sh,ch,th,arsh,arch,arth,-,sec,csc,arcsec,arccsc";
const char kTrigEntries[] =
    "sin(N){|}Returns the sine of the given angle.{//}"
    "cos(N){|}Returns the cosine of the given angle.{//}"
    "tan(N){|}Returns the tangent of the given angle.{//}"
    "cot(N){|}Returns the cotangent of the given angle.{//}"
    "arcsin(N){|}Returns the arcsine of a number.{//}"
    "arccos(N){|}Returns the arccosine of a number.{//}"
    "arctan(N){|}Returns the arctangent of a number.{//}"
    "arccot(N){|}Returns the arccotangent of a number.{//}"
    "-{//}"
    "sh(N){|}Returns the hyperbolic sine of a number.{//}"
    "ch(N){|}Returns the hyperbolic cosine of a number.{//}"
    "th(N){|}Returns the hyperbolic tangent of a number{//}"
    "arsh(N){|}Returns the inverse hyperbolic sine of a number.{//}"
    "arch(N){|}Returns the inverse hyperbolic cosine of a number.{//}"
    "arth(N){|}Returns the inverse hyperbolic tangent of a number.{//}"
    "-{//}"
    "sec(N){|}Returns the secant of the given angle.{//}"
    "csc(N){|}Returns the cosecant of the given angle.{//}"
    "arcsec(N){|}Returns the arcsecant of a number.{//}"
    "arccsc(N){|}Returns the arc cosecant of a number.";

const char kMathCaptions[] = "abs,sgn,int,fix,sqr,sqrt,exp,ln,log,rnd,-,fac,max,min,round";
const char kMathEntries[] =
    "abs(N){|}Returns the absolute value of the number.{//}"
    "sgn(N){|}Determines the sign of a number.{//}"
    "int(N){|}Rounds a number down to the next lowest integer.{//}"
    "fix(N){|}Returns the integer part of the number.{//}"
    "sqr(N){|}Returns the square of a number.{//}"
    "sqrt(N){|}Returns the positive square root of a number.{//}"
    "exp(N){|}Returns e raised to the power of number.{//}"
    "ln(N){|}Returns the natural logarithm of a number.{//}"
    "log(N,[m=10]){|}Returns the logarithm of a number.{//}"
    "rnd(N){|}Returns a random number between in the range [0, abs(N)).{//}"
    "-{//}"
    "fac(N){|}Returns the factorial of a number.{//}"
    "max(N1[,N2[,N3.....]]){|}Returns the maximum of the arguments.{//}"
    "min(N1[,N2[,N3.....]]){|}Returns the minimum of the arguments.{//}"
    "round(N1[,N2]){|}make Round Operation for N1 according to the appointed bits N2.";

const char kStatCaptions[] = "perm,comb,mean,cov,std,prod,sum";
const char kStatEntries[] =
    "perm(N1[,N2]){|}Returns the number of permutations for a given number of objects that can be selected "
    "from number objects.{//}"
    "comb(N1[,N2]){|}Returns the number of combinations for a given number of items.{//}"
    "mean(N1[,N2[,N3.....]]){|}Returns the average (arithmetic mean) of the arguments.{//}"
    "cov(N1[,N2[,N3.....]]){|}Returns the covariance of the numbers.{//}"
    "std(N1[,N2[,N3.....]]){|}Estimates standard deviation based on a sample.{//}"
    "prod(N1[,N2[,N3.....]]){|}Returns the product of the arguments.{//}"
    "sum(N1[,N2[,N3.....]]){|}Returns the sum of the arguments.";

const char kOtherCaptions[] = "angtorad,radtoang,-,not,short,iif";
const char kOtherEntries[] =
    "angtorad(N){|}Converts angles into radians.{//}"
    "radtoang(N){|}Converts radians into angles.{//}"
    "-{//}"
    "not(N){|}1. This operator performs logical NOT on its argument.2. performs a bitwise logical NOT for "
    "its argument, taking each corresponding bit.{//}"
    "short(N1[,N2]){|}Returns the short format of the number.{//}"
    "iif(exp,N1,N2){|}If exp=True then returns N1,else returns N2.";

const char kAngleLabels[] =
    "radians / degree,radians / grad,degrees / radian,degrees / grad,grads / degree,grads / radian";
const char kAngleValues[] =
    "0.017453292519943296,0.015707963267948966,57.295779513082320900,0.900000000000000000,"
    "1.111111111111111110,63.661977236758134300";
const char kMathConstLabels[] = "Pi,E,Gamma(Euler's Constant),-,True,False";
const char kMathConstValues[] = "Pi,E,0.577215664901532861,-,True,False";
const char kPhysicalLabels[] =
    "Gravity Acceleration (m/s/s),Speed of Light (m/s),-,Avogadro's Constant (1/mol),Elementary Charge "
    "(cols),Faraday's Constant (col/mol),Gravitational Constant (m^3/kg/s/s),Planck's Constant (j s),-,"
    "Proton Mass Unit (kg),Electron Mass Unit (kg),Neutron Mass Unit (kg),Atomic Mass Unit (kg)";
const char kPhysicalValues[] =
    "9.806650000000000000,2.99792458000000000E+8,-,6.02214199000000000E+23,1.60217646200000000E-19,"
    "9.64853415000000000E+4,6.67300000000000000E-11,6.62606876000000000E-34,-,1.67262158000000000E-27,"
    "9.10938188000000000E-31,1.67492716000000000E-27,1.66053873000000000E-27";
const char kSystemLabels[] = "Inf,Eps";
const char kSystemValues[] = "Inf,Eps";

}  // namespace

QString FunctionTag(const QString& entry) {
  if (toolkit::TrimSpaces(entry) == QLatin1String("-")) return QStringLiteral("-");
  const QStringList parts = entry.split(QLatin1String("{|}"));
  const QString signature = toolkit::TrimSpaces(parts.value(0));
  const QString description = toolkit::TrimSpaces(parts.value(1));
  return QLatin1String("Function:") + signature + QLatin1String(CrLf) + QLatin1String("Description:") +
         description;
}

QString FunctionKeyToolTip(const QString& caption) {
  // The keypad's two short names; every other key has its catalogue name.
  const QString name = caption == QLatin1String("ator")   ? QStringLiteral("angtorad")
                       : caption == QLatin1String("rtoa") ? QStringLiteral("radtoang")
                                                          : caption;
  for (const CatalogueCategory& category : FunctionCatalogue()) {
    for (const CatalogueItem& item : category.items) {
      if (item.caption != name) continue;
      const QStringList lines = item.tag.split(QLatin1String(CrLf));
      const QString signature = lines.value(0).mid(int(sizeof("Function:") - 1));
      const QString description = lines.value(1).mid(int(sizeof("Description:") - 1));
      return signature + QLatin1String(": ") + description;
    }
  }
  return {};
}

namespace {

// A category stored as two lists side by side: comma-separated captions, and the texts of their
// tags separated by `tagSeparator`; a caption without a text of its own is given an empty text.
CatalogueCategory ListedCategory(const QString& caption, const QString& heading, const QString& captions,
                                 const QString& tagTexts, QLatin1String tagSeparator,
                                 QString (*tagOf)(const QString& text)) {
  CatalogueCategory category{caption, heading, {}};
  const QStringList names = captions.split(QLatin1Char(','));
  const QStringList texts = tagTexts.split(tagSeparator);
  for (qsizetype i = 0; i < names.size(); ++i) category.items.push_back({names[i], tagOf(texts.value(i))});
  return category;
}

QString AsItStands(const QString& text) {
  return text;
}

}  // namespace

CatalogueCategory FunctionCategory(const QString& caption, const QString& captions, const QString& entries) {
  return ListedCategory(caption, {}, captions, entries, QLatin1String("{//}"), &FunctionTag);
}

CatalogueCategory ConstantCategory(const QString& caption, const QString& heading, const QString& labels,
                                   const QString& values) {
  return ListedCategory(caption, heading, labels, values, QLatin1String(","), &AsItStands);
}

const std::vector<CatalogueCategory>& FunctionCatalogue() {
  static const std::vector<CatalogueCategory> catalogue = {
      FunctionCategory(QStringLiteral("Trigonometric"), QLatin1String(kTrigCaptions),
                       QLatin1String(kTrigEntries)),
      FunctionCategory(QStringLiteral("Mathematical"), QLatin1String(kMathCaptions),
                       QLatin1String(kMathEntries)),
      FunctionCategory(QStringLiteral("Statistical"), QLatin1String(kStatCaptions),
                       QLatin1String(kStatEntries)),
      FunctionCategory(QStringLiteral("Other"), QLatin1String(kOtherCaptions), QLatin1String(kOtherEntries)),
  };
  return catalogue;
}

const std::vector<CatalogueCategory>& ConstantCatalogue() {
  static const std::vector<CatalogueCategory> catalogue = {
      ConstantCategory(QStringLiteral("Angles"), QStringLiteral("Angles Constant:"),
                       QLatin1String(kAngleLabels), QLatin1String(kAngleValues)),
      ConstantCategory(QStringLiteral("Mathematical"), QStringLiteral("Mathematical Constant:"),
                       QLatin1String(kMathConstLabels), QLatin1String(kMathConstValues)),
      ConstantCategory(QStringLiteral("Physical"), QStringLiteral("Physical Constant:"),
                       QLatin1String(kPhysicalLabels), QLatin1String(kPhysicalValues)),
      ConstantCategory(QStringLiteral("System"), QStringLiteral("System Constant:"),
                       QLatin1String(kSystemLabels), QLatin1String(kSystemValues)),
  };
  return catalogue;
}

QString ConstantQuickReference(const CatalogueCategory& category, const CatalogueItem& item) {
  return category.heading + QLatin1String(CrLf) + item.caption + QLatin1Char('=') + item.tag;
}

}  // namespace ui
