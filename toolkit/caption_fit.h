// SPDX-License-Identifier: GPL-3.0-or-later
// Captions that fit their controls. The windows are laid out in twips for the English captions; a
// longer caption (a translation) takes a smaller font, a pixel at a time down to a floor and then
// with its letters 5% closer, or, in a label tall enough for more lines, more lines, broken between
// words (between characters in Chinese and Japanese). A word is never cut, and a caption that fits
// as it is keeps its font.
#pragma once

class QWidget;

namespace toolkit {

// The smallest pixel size a caption set in `pixels` may take: four fifths of it, and never below
// a legible 9 pixels (a caption already smaller keeps its size).
int FloorPixels(int pixels);

// A push button whose caption wraps onto more lines sets this property to true.
inline constexpr char kWrapsCaption[] = "toolkitWrapsCaption";

// Fits the caption of one control (a button, check box, label, group box title or list of
// choices) to the control's present size. False when it does not fit even at the floor, where it
// is left. A font set on the control since the last fit counts as its own size from then on.
bool FitCaption(QWidget* control);

// Whether the last fit left the control another font or more lines than its own.
bool CaptionAdjusted(const QWidget* control);

// Fits every control of `window` placed at a fixed size (not those a layout places, which it sizes
// to their captions, nor those of windows it owns) now, and again before one is next painted
// whenever its caption, size or font has changed. Call it once the captions are set; again after
// adding controls.
void FitCaptions(QWidget* window);

}  // namespace toolkit
