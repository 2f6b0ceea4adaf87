// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/names/function_documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/calculator.h"
#include "engine/normalize.h"

namespace names {

namespace fs = std::filesystem;

namespace {

// Stores function records as sectioned text documents in one folder, reads them back and hands
// them to the calculator engine. Reading lists the folder in a fixed order, splits each file into
// trimmed lines, walks the section headings and accepts a record only when its name and expression
// list are filled in. Writing goes through a temporary file in the same folder, which is then
// renamed over the target. Names given by a caller are checked before they become a path to write
// or delete, and an empty path stands for a refused name. LoadFunctionFolder ties it together: it
// reads the whole folder first, then defines the records in the engine.
constexpr std::string_view kCrLf = "\r\n";

std::string Lower(std::string_view text) {
  std::string t(text);
  engine::LowerAscii(t);
  return t;
}

// Lines end at CR LF or a lone CR; a lone LF stays in its line.
std::vector<std::string_view> DocumentLines(std::string_view bytes) {
  // The views point into bytes, so the caller must keep that buffer alive and unchanged.
  // "a\r\nb\rc" gives the three lines a, b and c.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Skip the LF of a CR LF pair, or it would begin the next line.
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without an ending still counts, while text that ends in CR LF gets no extra empty
  // line.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered, so the loop drops what was taken and offers the
    // rest; a call interrupted by a signal is simply repeated.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The whole file; false when it cannot be opened or read, is no ordinary file or is longer than
// maxBytes.
bool ReadAll(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  // Non-blocking, so that a pipe put in place of a document cannot stall the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  // The type and size are asked of the open descriptor rather than the path, so they describe the
  // very file that is read below.
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::uintmax_t>(info.st_size) <= maxBytes;
  char buffer[1 << 14];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // The size can grow while we read, and files under /proc report none.
    if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
      ok = false;
      break;
    }
    // The check above keeps bytes.size() at or below maxBytes, so the subtraction in it cannot
    // wrap round. On a failure, bytes may hold a partial file.
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ok;
}

// The document path for a name, or empty when the name could reach outside the folder.
std::string SafeDocumentPath(std::string_view folder, std::string_view name) {
  const std::string_view trimmed = engine::TrimSpaces(name);
  if (folder.empty() || !IsSafeDocumentName(trimmed)) return {};
  return DocumentPath(folder, trimmed);
}

// The path of a file name in the folder, or empty when it could reach outside or hide the file.
std::string SafeFilePath(std::string_view folder, std::string_view fileName) {
  // Unlike SafeDocumentPath, this takes the file name as it stands: nothing is trimmed and no
  // extension is added.
  if (folder.empty() || !IsSafeDocumentName(fileName)) return {};
  return CollapseBackslashes(std::string(folder) + "/" + std::string(fileName));
}

// Makes a finished rename durable; a failure here loses nothing already written.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

mode_t NewFileMode(const std::string& target) {
  struct stat existing {};
  // mkstemp creates files for the owner alone, so the mode has to be set. A document that is
  // replaced passes on its own permission bits.
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  // umask can only be read by setting it, so it is put back at once. With a mask of 022 a new
  // document gets 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string CollapseBackslashes(std::string_view path) {
  std::string out;
  std::size_t i = 0;
  // One pass from left to right that turns each pair of forward slashes into one and doesn't look
  // at its own output again: a//b becomes a/b, but a///b becomes a//b.
  for (std::size_t at; (at = path.find("//", i)) != std::string_view::npos; i = at + 2) {
    out.append(path.substr(i, at - i));
    out += '/';
  }
  out.append(path.substr(i));
  return out;
}

std::string FunctionFolder(std::string_view programFolder) {
  return CollapseBackslashes(std::string(programFolder) + "/" + std::string(FunctionFolderName));
}

void MakePath(const std::string& path) {
  // A failure isn't reported here; a folder that is still missing shows up when it is listed.
  std::error_code ignored;
  fs::create_directories(path, ignored);
}

bool IsSafeDocumentName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".." as well as hidden files.
  if (name.empty() || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters, which would refuse UTF-8 names.
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || u < 0x20 || u == 0x7F;
  });
}

std::string DocumentPath(std::string_view folder, std::string_view name) {
  return CollapseBackslashes(std::string(folder) + "/" + std::string(name) + ".cfd");
}

bool ListFunctionDocuments(const std::string& folder, std::vector<std::string>& paths) {
  paths.clear();
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) return false;
  std::vector<std::pair<std::string, std::string>> found;  // (file name, path)
  for (; it != end; it.increment(ec)) {
    if (ec) return false;
    const std::string file = it->path().filename().string();
    // Four characters or fewer leave no room for a name before the extension.
    if (file.empty() || file.front() == '.' || file.size() <= 4) continue;
    if (Lower(file.substr(file.size() - 4)) != ".cfd") continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    found.emplace_back(file, it->path().string());
  }
  // Directory order is unspecified, so sorting makes the order of loading repeatable. Names that
  // differ only in case fall back to a byte comparison, which puts A.cfd before a.cfd.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    const std::string la = Lower(a.first), lb = Lower(b.first);
    return la != lb ? la < lb : a.first < b.first;
  });
  for (auto& entry : found) paths.push_back(std::move(entry.second));
  return true;
}

bool ReadFunctionDocument(const std::string& path, FunctionRecord& record, bool& accepted,
                          std::size_t maxBytes) {
  // Both outputs are reset first. The return value tells only whether the file could be read; a
  // readable file without the expected sections returns true with accepted false.
  record = {};
  accepted = false;
  std::string bytes;
  if (!ReadAll(path, bytes, maxBytes)) return false;

  const std::vector<std::string_view> lines = DocumentLines(bytes);
  std::size_t i = 0;
  auto next = [&](std::string_view& line) {
    if (i >= lines.size()) return false;
    line = engine::TrimSpaces(lines[i++]);
    return true;
  };
  std::string_view line;
  bool more = true;
  // Anything before the header is skipped. Once the lines run out, more stays false and every
  // later loop is passed over, so headings count only in this order.
  while ((more = next(line)) && line != DocumentHeader) {
  }
  while (more && (more = next(line)) && line != "[Function Name]") {
  }
  while (more && (more = next(line)) && line != "[Parameter List]") {
    // Only the first line with text is taken; further lines up to the next heading are ignored.
    if (record.Name.empty() && !line.empty()) record.Name = line;
  }
  while (more && (more = next(line)) && line != "[Expression List]") {
    if (record.ParameterText.empty() && !line.empty()) record.ParameterText = line;
  }
  while (more && (more = next(line)) && line != "[Description]") {
    // Blank lines are kept here, and every line gets a CR LF whatever ending it had in the file.
    record.ExpressionList.append(line).append(kCrLf);
  }
  while (more && (more = next(line))) record.Description.append(line).append(kCrLf);

  accepted = !engine::TrimSpaces(record.Name).empty() && !engine::TrimSpaces(record.ExpressionList).empty();
  return true;
}

bool ReadAllFunctionDocuments(const std::string& folder, std::vector<FunctionRecord>& records,
                              std::vector<std::string>* unread) {
  records.clear();
  std::vector<std::string> paths;
  if (!ListFunctionDocuments(folder, paths)) return false;
  std::vector<FunctionRecord> read;
  for (const std::string& path : paths) {
    FunctionRecord record;
    bool accepted = false;
    // One document that cannot be read must not hide all the others.
    if (!ReadFunctionDocument(path, record, accepted)) {
      // Paths are added to what the caller's list already holds; it isn't cleared. The function
      // still returns true, so this list is the only sign of a skipped document.
      if (unread) unread->push_back(path);
      continue;
    }
    if (accepted) read.push_back(std::move(record));
  }
  records = std::move(read);
  return true;
}

std::string DocumentText(const FunctionRecord& record) {
  std::string text;
  // The order must match the one ReadFunctionDocument walks through. An empty parameter text
  // leaves a blank line, which the reader skips.
  for (std::string_view part :
       {DocumentHeader, std::string_view("[Function Name]"), std::string_view(record.Name),
        std::string_view("[Parameter List]"), std::string_view(record.ParameterText),
        std::string_view("[Expression List]"), std::string_view(record.ExpressionList),
        std::string_view("[Description]"), std::string_view(record.Description)}) {
    text.append(part).append(kCrLf);
  }
  return text;
}

namespace {

bool WriteDocumentFile(const std::string& folder, const std::string& target, const FunctionRecord& record) {
  if (target.empty()) return false;
  // Write beside the target and rename over it, so a failed write never leaves half a document.
  std::string temp = CollapseBackslashes(folder + "/" + std::string(SaveTempPrefix) + "XXXXXX");
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const std::string text = DocumentText(record);
  // The contents are flushed to disk before the rename, so that the new name can't end up on a
  // file whose data was never stored.
  bool ok = ::fchmod(fd, NewFileMode(target)) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  // close stands on the left of && so that it runs even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

// unlink, not remove: a folder that happens to carry the name is no document.
bool DeleteDocumentFile(const std::string& target) {
  return !target.empty() && ::unlink(target.c_str()) == 0;
}

}  // namespace

void RemoveSaveLeftovers(const std::string& folder, std::chrono::seconds age) {
  std::error_code error;
  // Younger files are left alone, as they may belong to a save still in progress.
  const auto before = fs::file_time_type::clock::now() - age;
  // increment(error), not ++: a folder that goes away part way must not throw.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    // mkstemp's six characters; a regular file only, never a link or a folder of that name.
    if (name.size() != SaveTempPrefix.size() + 6 || !name.starts_with(SaveTempPrefix)) continue;
    std::error_code ignored;
    // is_regular_file follows links, so links have to be ruled out separately.
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    const auto written = entry.last_write_time(ignored);
    // A file whose time can't be read is kept.
    if (ignored || written > before) continue;
    ::unlink(entry.path().c_str());
  }
}

bool WriteFunctionDocument(const std::string& folder, const FunctionRecord& record) {
  return WriteDocumentFile(folder, SafeDocumentPath(folder, record.Name), record);
}

bool DeleteFunctionDocument(const std::string& folder, std::string_view name) {
  return DeleteDocumentFile(SafeDocumentPath(folder, name));
}

std::string DocumentFileName(std::string_view name) {
  return std::string(engine::TrimSpaces(name)) + ".cfd";
}

bool WriteFunctionDocumentAs(const std::string& folder, std::string_view fileName,
                             const FunctionRecord& record) {
  return WriteDocumentFile(folder, SafeFilePath(folder, fileName), record);
}

bool DeleteFunctionDocumentAs(const std::string& folder, std::string_view fileName) {
  return DeleteDocumentFile(SafeFilePath(folder, fileName));
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  // An empty search text would match at every position without moving on, and the loop would never
  // end.
  if (what.empty()) return std::string(text);
  std::string out;
  std::size_t i = 0;
  for (std::size_t at; (at = text.find(what, i)) != std::string_view::npos; i = at + what.size()) {
    out.append(text.substr(i, at - i));
    out.append(with);
  }
  out.append(text.substr(i));
  return out;
}

std::string StripNote(std::string_view line) {
  // Without an apostrophe, find gives npos and substr keeps the whole line.
  return std::string(engine::TrimSpaces(line.substr(0, line.find('\''))));
}

std::string JoinExpressionList(std::string_view text) {
  std::string joined;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(kCrLf, start);
    const std::string line =
        StripNote(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    // Lines left empty once their note is gone add no comma: "a=1 'note", a blank line and "b=2"
    // join to "a=1,b=2". Text made up of notes alone gives an empty result.
    if (!line.empty() && line != "\t") {
      if (!joined.empty()) joined += ',';
      joined += line;
    }
    // The test comes after the line is handled, so the last line needs no CR LF.
    if (at == std::string_view::npos) break;
    start = at + kCrLf.size();
  }
  return joined;
}

DefineResult DefineInEngine(engine::Calculator& engine, const FunctionRecord& record) {
  try {
    const std::string joined = JoinExpressionList(record.ExpressionList);
    // Checked before the engine is called, so that a document of notes only can be told apart from
    // one the engine refuses.
    if (joined.empty()) return DefineResult::EmptyExpressionList;
    const bool added = engine.DefineFunction(ReplaceAll(record.Name, kCrLf, " "),
                                             ReplaceAll(record.ParameterText, kCrLf, " "), joined,
                                             record.Description, engine::ErrorBox::Quiet);
    return added ? DefineResult::Defined : DefineResult::RefusedByEngine;
  } catch (...) {
    // An exception counts as a refusal, so one bad record can't stop the loading of the rest.
    return DefineResult::RefusedByEngine;
  }
}

LoadedFunctions LoadFunctionFolder(engine::Calculator& engine, const std::string& folder) {
  MakePath(folder);
  LoadedFunctions loaded;
  std::vector<std::string> paths;
  loaded.readFailed = !ListFunctionDocuments(folder, paths);
  for (const std::string& path : paths) {
    LoadedFunction function;
    bool accepted = false;
    // One document that cannot be read is skipped; it must not hide all the others.
    if (!ReadFunctionDocument(path, function.record, accepted, MaxDocumentBytes)) {
      loaded.readFailed = true;
      continue;
    }
    if (!accepted) continue;
    // The file name is kept because it need not match the name written inside the document.
    function.fileName = std::filesystem::path(path).filename().string();
    loaded.functions.push_back(std::move(function));
  }
  for (LoadedFunction& function : loaded.functions) {
    // A record the engine refuses stays listed; only the engine does not know it.
    const DefineResult result = DefineInEngine(engine, function.record);
    function.defined = result == DefineResult::Defined;
    // Counted apart from readFailed: such a document was read without trouble and stays in the
    // list, but has nothing to define.
    if (result == DefineResult::EmptyExpressionList) ++loaded.emptyExpressionLists;
  }
  return loaded;
}

}  // namespace names
