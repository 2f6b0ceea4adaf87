// SPDX-License-Identifier: GPL-3.0-or-later
// What the manager shows of a function, as texts: no widget needed.
#pragma once

#include <string>
#include <string_view>

#include "documents/function_documents.h"

namespace names {

// The quick reference of a function and the tag of its menu item:
// "Function:" name "(" parameters ")" CR LF "Description:" description.
std::string QuickReferenceText(const FunctionRecord& record);
// The list's description column: each CR LF becomes four spaces.
std::string DescriptionColumn(std::string_view description);
// A name or parameter text as the engine takes it: each CR LF becomes a space.
std::string OneLine(std::string_view text);

// Text boxes give line feeds; records hold CR LF.
std::string RecordLineEnds(std::string_view boxText);
std::string BoxLineEnds(std::string_view recordText);

}  // namespace names
