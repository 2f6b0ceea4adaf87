// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/names/function_view.h"

namespace names {

namespace {

// Builds display texts from function records and converts line ends between records, which use CR
// LF, and edit boxes, which use LF. All but the quick reference rest on this single left-to-right
// pass, which does not rescan what it inserts. `what` must not be empty, or the loop would never
// advance.
std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  std::size_t i = 0;
  for (std::size_t at; (at = text.find(what, i)) != std::string_view::npos; i = at + what.size()) {
    out.append(text.substr(i, at - i));
    out.append(with);
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace

// A function f with parameter x starts as "Function:f(x)".
std::string QuickReferenceText(const FunctionRecord& record) {
  return "Function:" + record.Name + "(" + record.ParameterText + ")\r\nDescription:" + record.Description;
}

std::string DescriptionColumn(std::string_view description) {
  return Replace(description, "\r\n", "    ");
}

std::string OneLine(std::string_view text) {
  return Replace(text, "\r\n", " ");
}

std::string RecordLineEnds(std::string_view boxText) {
  // A CR LF pasted into the box stays one line end, not two.
  return Replace(Replace(boxText, "\r\n", "\n"), "\n", "\r\n");
}

std::string BoxLineEnds(std::string_view recordText) {
  return Replace(recordText, "\r\n", "\n");
}

}  // namespace names
