// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/names/function_view.h"

namespace names {

// A function f with parameter x starts as "Function:f(x)".
std::string QuickReferenceText(const FunctionRecord& record) {
  return "Function:" + record.Name + "(" + record.ParameterText + ")\r\nDescription:" + record.Description;
}

std::string DescriptionColumn(std::string_view description) {
  return ReplaceAll(description, "\r\n", "    ");
}

std::string OneLine(std::string_view text) {
  return ReplaceAll(text, "\r\n", " ");
}

std::string RecordLineEnds(std::string_view boxText) {
  // A CR LF pasted into the box stays one line end, not two.
  return ReplaceAll(ReplaceAll(boxText, "\r\n", "\n"), "\n", "\r\n");
}

std::string BoxLineEnds(std::string_view recordText) {
  return ReplaceAll(recordText, "\r\n", "\n");
}

}  // namespace names
