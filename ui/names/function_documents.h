// SPDX-License-Identifier: GPL-3.0-or-later
// Custom function documents: one ".cfd" text file per function, CR LF line ends.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Calculator;
}

namespace names {

// The manager's copy of one function, as typed; multi-line texts use CR LF.
struct FunctionRecord {
  std::string Name;
  std::string ParameterText;
  std::string ExpressionList;
  std::string Description;
};

inline constexpr std::string_view DocumentHeader = "%%Tallymarker Custom Function Document - 1.0";
inline constexpr std::string_view FunctionFolderName = "Custom Function";

// Replaces each doubled separator by a single one, so that folder + "/" + name stays valid
// when the folder is the root.
std::string CollapseBackslashes(std::string_view path);
std::string FunctionFolder(std::string_view programFolder);
// Creates every missing folder along the path; failures are ignored.
void MakePath(const std::string& path);

// Whether a function name can name its document: nothing that could leave the folder, hide
// the file or hold a control character.
bool IsSafeDocumentName(std::string_view name);
// The folder, "/", the name and ".cfd", without any check of the name.
std::string DocumentPath(std::string_view folder, std::string_view name);

// The "*.cfd" files directly in the folder, not hidden, by file name without regard to case.
// False when the folder cannot be read.
bool ListFunctionDocuments(const std::string& folder, std::vector<std::string>& paths);

// A real document is a few kilobytes; anything past this is no document and is not read whole.
// The windows and the command-line evaluator both hold documents to it.
inline constexpr std::size_t MaxDocumentBytes = std::size_t{1} << 20;

// Reads one document; false when it cannot be opened or read, or holds more than maxBytes.
// `accepted` tells whether it has a name and an expression list.
bool ReadFunctionDocument(const std::string& path, FunctionRecord& record, bool& accepted,
                          std::size_t maxBytes = MaxDocumentBytes);
// Reads every listed document, keeping the accepted ones in order. A document that cannot be
// read is left out and its path added to `unread`; false (and no records) only when the folder
// cannot be read.
bool ReadAllFunctionDocuments(const std::string& folder, std::vector<FunctionRecord>& records,
                              std::vector<std::string>* unread = nullptr);

// The document's bytes, as the writer lays them out.
std::string DocumentText(const FunctionRecord& record);
// Replaces the document atomically; false when it cannot be written, also when the name (trimmed
// of spaces) is no safe document name.
bool WriteFunctionDocument(const std::string& folder, const FunctionRecord& record);
// A save writes a hidden file of this name and six characters, then renames it over the document.
inline constexpr std::string_view SaveTempPrefix = ".tallymarker-";
// Removes the temporary files of saves that never finished (the program ended part way), once they
// are older than `age`: a younger one may be another instance's save under way.
void RemoveSaveLeftovers(const std::string& folder, std::chrono::seconds age = std::chrono::minutes(1));
// False when the document cannot be deleted, also when there is none or the name is not safe.
bool DeleteFunctionDocument(const std::string& folder, std::string_view name);

// The file name of a function's document: the name trimmed of spaces and ".cfd".
std::string DocumentFileName(std::string_view name);
// The same as the two above for a file name in the folder (a loaded function is written and
// deleted where it was read); false also when the file name is no safe document name.
bool WriteFunctionDocumentAs(const std::string& folder, std::string_view fileName,
                             const FunctionRecord& record);
bool DeleteFunctionDocumentAs(const std::string& folder, std::string_view fileName);

// Every `what` in the text, from the left and not overlapping, replaced by `with`; an empty `what`
// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// A line of an expression list without its note, trimmed of spaces.
std::string StripNote(std::string_view line);
// The lines of an expression list without notes and blank lines, joined with ",".
std::string JoinExpressionList(std::string_view text);

enum class DefineResult { Defined, RefusedByEngine, EmptyExpressionList };
inline constexpr std::string_view EmptyExpressionListMessage =
    "The Expression List can not be Empty or only Note Line!";
// Adds a loaded record's definition to the engine, with the engine's error box off.
DefineResult DefineInEngine(engine::Calculator& engine, const FunctionRecord& record);

// One accepted document of the function folder, as the manager lists it.
struct LoadedFunction {
  FunctionRecord record;
  // The document's file name in the folder: the one it was read from, whatever its name.
  std::string fileName;
  // Whether the engine took the definition; one it refused (a name another row holds) is
  // listed but never redefined or removed in the engine.
  bool defined = false;
};

// The function folder as the program finds it at start: the functions in listing order and
// what went wrong, for the boxes that say so.
struct LoadedFunctions {
  std::vector<LoadedFunction> functions;
  // The folder or one of its documents could not be read.
  bool readFailed = false;
  // How many accepted documents hold notes only; each gets EmptyExpressionListMessage.
  int emptyExpressionLists = 0;
};

// Creates the folder, reads every document in it and defines each accepted one in the engine,
// in listing order, so they all work before the manager window exists.
LoadedFunctions LoadFunctionFolder(engine::Calculator& engine, const std::string& folder);

}  // namespace names
