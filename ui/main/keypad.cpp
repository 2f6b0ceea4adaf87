// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/keypad.h"

#include <array>
#include <cstring>

namespace ui {

namespace {

using enum Insertion;

// Inside pBoxFunction: rows of 300 twips, buttons 465 wide unless stated.
constexpr std::array<KeySpec, 22> kFunctions = {{
    {0, "sin", 0, 0, 465, 300, Function},         {1, "cos", 480, 0, 465, 300, Function},
    {2, "tan", 960, 0, 465, 300, Function},       {3, "cot", 1440, 0, 465, 300, Function},
    {4, "sec", 1920, 0, 465, 300, Function},      {5, "csc", 2400, 0, 465, 300, Function},
    {16, "not", 2880, 0, 910, 300, Function},     {9, "ator", 0, 300, 465, 300, Function},
    {10, "rtoa", 480, 300, 465, 300, Function},   {6, "ln", 960, 300, 465, 300, Function},
    {7, "log", 1440, 300, 465, 300, Function},    {12, "exp", 1920, 300, 465, 300, Function},
    {18, "sqr", 2400, 300, 465, 300, Function},   {14, "sqrt", 2880, 300, 465, 300, Function},
    {8, "rnd", 3360, 300, 435, 300, Function},    {11, "abs", 0, 600, 465, 300, Function},
    {15, "int", 480, 600, 465, 300, Function},    {13, "sgn", 960, 600, 465, 300, Function},
    {20, "short", 1440, 600, 585, 300, Function}, {21, "sum", 2040, 600, 465, 300, Function},
    {19, "mean", 2520, 600, 585, 300, Function},  {17, "iif", 3120, 600, 670, 300, Function},
}};

// Inside pBoxNum: 330 x 330 in rows of 360 and columns of 360.
constexpr std::array<KeySpec, 12> kDigits = {{
    {7, "7", 0, 0, 330, 330, Token},
    {8, "8", 360, 0, 330, 330, Token},
    {9, "9", 720, 0, 330, 330, Token},
    {4, "4", 0, 360, 330, 330, Token},
    {5, "5", 360, 360, 330, 330, Token},
    {6, "6", 720, 360, 330, 330, Token},
    {1, "1", 0, 720, 330, 330, Token},
    {2, "2", 360, 720, 330, 330, Token},
    {3, "3", 720, 720, 330, 330, Token},
    {0, "0", 0, 1080, 330, 330, Token},
    {10, ".", 360, 1080, 330, 330, Token},
    {11, "e", 720, 1080, 330, 330, Token},
}};

// Inside pBoxOperator: 330 high, 330 wide unless stated; the word operators get spaces around them.
constexpr std::array<KeySpec, 22> kOperators = {{
    {1, "+", 0, 0, 330, 330, Token},
    {2, "-", 360, 0, 330, 330, Token},
    {3, "*", 720, 0, 330, 330, Token},
    {4, "/", 1080, 0, 330, 330, Token},
    {5, "^", 1440, 0, 330, 330, Token},
    {14, "div", 1800, 0, 360, 330, SpacedToken},
    {15, "mod", 2170, 0, 455, 330, SpacedToken},
    {16, "and", 0, 360, 450, 330, SpacedToken},
    {17, "or", 480, 360, 450, 330, SpacedToken},
    {18, "xor", 960, 360, 450, 330, SpacedToken},
    {19, "imp", 1440, 360, 585, 330, SpacedToken},
    {21, "eqv", 2040, 360, 585, 330, SpacedToken},
    {9, ">", 0, 720, 330, 330, Token},
    {10, ">=", 360, 720, 330, 330, Token},
    {11, "<", 720, 720, 330, 330, Token},
    {12, "<=", 1080, 720, 330, 330, Token},
    {13, "<>", 1440, 720, 585, 330, Token},
    {8, "==", 2040, 720, 585, 330, Token},
    {6, "%", 0, 1080, 330, 330, Token},
    {0, ",", 360, 1080, 330, 330, Token},
    {7, "=", 1680, 1080, 465, 330, Token},
    {20, "'", 2160, 1080, 465, 330, Token},
}};

// Also inside pBoxOperator, between "," and "=".
constexpr std::array<KeySpec, 2> kBrackets = {{
    {0, "(", 720, 1080, 465, 330, Token},
    {1, ")", 1200, 1080, 465, 330, Token},
}};

// Inside the " Consts " frame: Pi and Eps, then E and Inf; "More>>" takes the third row.
constexpr std::array<KeySpec, 4> kConstants = {{
    {0, "Pi", 60, 225, 360, 255, SpacedToken},
    {3, "Eps", 450, 225, 360, 255, SpacedToken},
    {1, "E", 60, 510, 360, 255, SpacedToken},
    {2, "Inf", 450, 510, 360, 255, SpacedToken},
}};

// The order matters: FunctionKeys() to ConstantKeys() pick their array by its position here, so a
// new array goes at the end or their indexes change with it. The spans point into the constexpr
// tables above, which live as long as the program.
constexpr std::array<KeyArray, 5> kArrays = {{
    {"cmdFunction", kFunctions},
    {"cmdNum", kDigits},
    {"cmdOperator", kOperators},
    {"cmdBracket", kBrackets},
    {"cmdConstants", kConstants},
}};

}  // namespace

// Gives a view of kArrays itself, not of a copy, so an element met in a loop has the same address
// as the one a named getter returns. FontOf() depends on that.
std::span<const KeyArray> KeyArrays() {
  return kArrays;
}
const KeyArray& FunctionKeys() {
  return kArrays[0];
}
const KeyArray& DigitKeys() {
  return kArrays[1];
}
const KeyArray& OperatorKeys() {
  return kArrays[2];
}
const KeyArray& BracketKeys() {
  return kArrays[3];
}
const KeyArray& ConstantKeys() {
  return kArrays[4];
}

// Recognises the digit array by its address, not by its name. Pass the reference that KeyArrays()
// or DigitKeys() gave: a copied KeyArray would get the Control font for its digits.
KeyFont FontOf(const KeyArray& array, const KeySpec& key) {
  if (&array != &DigitKeys()) return KeyFont::Control;
  // Index 11 is the "e" key of kDigits; the point, index 10, takes the Digit font like the
  // numbers.
  return key.index == 11 ? KeyFont::DigitLetter : KeyFont::Digit;
}

// Works from the table's caption alone: "7" stays "7", "div" becomes " div " and "sin" becomes
// "sin()". The point key therefore gives "." here, whatever a button shows at the time.
QString InsertedText(const KeySpec& key) {
  QString caption = QString::fromLatin1(key.caption);
  switch (key.insertion) {
    // The spaces keep a word operator apart from what stands beside it: "7", "mod", "3" clicked in
    // turn make "7 mod 3" and not "7mod3".
    case Insertion::SpacedToken:
      return QLatin1Char(' ') + caption + QLatin1Char(' ');
    case Insertion::Function:
      return caption + QLatin1String("()");
    // Leaves the caption as it is. The switch has no default label, so a compiler can warn when a
    // new Insertion gets no case.
    case Insertion::Token:
      break;
  }
  return caption;
}

// The index meant here is KeySpec::index, not the place in the table: "not" stands seventh in
// kFunctions, yet its button is "cmdFunction_16".
QString KeyObjectName(const KeyArray& array, int index) {
  return QString::fromLatin1(array.name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace ui
