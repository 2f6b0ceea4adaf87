// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's control arrays as tables: index, caption, place (twips inside the array's panel),
// and what a click inserts.
#pragma once

#include <QString>
#include <span>

namespace ui {

enum class Insertion {
  Token,        // InsertToken with the caption
  SpacedToken,  // InsertToken with the caption and one space on each side
  Function,     // InsertFunction with the caption and "()"
};

struct KeySpec {
  int index;
  const char* caption;
  int left;
  int top;
  int width;
  int height;
  Insertion insertion;
};

enum class KeyFont { Control, Digit, DigitLetter };

struct KeyArray {
  const char* name;  // the control array's name; a button is named name + "_" + index
  std::span<const KeySpec> keys;
};

// The arrays in the order they are built: cmdFunction, cmdNum, cmdOperator, cmdBracket, cmdConstants.
std::span<const KeyArray> KeyArrays();
const KeyArray& FunctionKeys();
const KeyArray& DigitKeys();
const KeyArray& OperatorKeys();
const KeyArray& BracketKeys();
const KeyArray& ConstantKeys();

KeyFont FontOf(const KeyArray& array, const KeySpec& key);

// The text a click on the key hands to InsertToken or InsertFunction.
QString InsertedText(const KeySpec& key);

// The object name of one button of an array: "cmdNum_7".
QString KeyObjectName(const KeyArray& array, int index);

// The index of the "Inf" constant button, which Escape clicks.
inline constexpr int InfConstantIndex = 2;

}  // namespace ui
