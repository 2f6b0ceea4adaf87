// SPDX-License-Identifier: GPL-3.0-or-later
// Custom function documents: paths, listing, reading, writing, deleting, and loading into the engine.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "file_bytes.h"
#include "ui/names/function_documents.h"

namespace {

namespace fs = std::filesystem;
using names::FunctionRecord;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using namespace std::string_literals;

const std::string kHeader = "%%Tallymarker Custom Function Document - 1.0\r\n";

std::string Fixture(const std::string& relative) {
  return std::string(TEST_FIXTURES) + "/functions/" + relative;
}

// Every entry directly in a folder, hidden ones included, by name.
std::vector<std::string> EntriesOf(const std::string& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder))
    entries.push_back(entry.path().filename().string());
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(fs::path(path).filename().string());
  return names;
}

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/tallymarker-documents-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

FunctionRecord Hyp() {
  return {"hyp", "a,b", "s=a*a+b*b\r\nsqrt(s)", "hypotenuse"};
}

// --- paths --------------------------------------------------------------------------------

TEST(DocumentsPaths, CollapseDoubledSeparators) {
  const struct {
    const char* in;
    const char* out;
  } rows[] = {
      {"//Custom Function", "/Custom Function"},
      {"/opt/tm//Custom Function", "/opt/tm/Custom Function"},
      {"/a//b//c.cfd", "/a/b/c.cfd"},
      {"///", "//"},  // pairs are collapsed once, left to right
      {"/a/b", "/a/b"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(names::CollapseBackslashes(row.in), row.out) << row.in;
  // A program in the root folder gets a single separator before the folder name.
  EXPECT_EQ(names::FunctionFolder("/"), "/Custom Function");
  EXPECT_EQ(names::FunctionFolder("/opt/tallymarker"), "/opt/tallymarker/Custom Function");
  EXPECT_EQ(names::DocumentPath("/opt/tm/Custom Function", "hyp"), "/opt/tm/Custom Function/hyp.cfd");
}

TEST(DocumentsPaths, MakePathCreatesEveryMissingFolder) {
  TempFolder tmp;
  const std::string deep = tmp / "one/two/Custom Function";
  names::MakePath(deep);
  EXPECT_TRUE(fs::is_directory(deep));
  names::MakePath(deep);  // already there: nothing happens
  names::MakePath(tmp / "three/");
  EXPECT_TRUE(fs::is_directory(tmp / "three"));
  // A file in the way is a failure, and failures are ignored.
  WriteBytes(tmp / "file", "x");
  names::MakePath(tmp / "file/below");
  EXPECT_TRUE(fs::is_regular_file(tmp / "file"));
}

// --- names that could leave the folder ----------------------------------------------------

TEST(DocumentsNames, OnlyNamesThatStayInTheFolderAreSafe) {
  for (const std::string& name : {"hyp"s, "Mean 3"s, "a.b"s, "a..b"s, "x~"s,
                                  "gr\xc3\xb6\xc3\x9f"
                                  "e"s,
                                  "a\\b"s, "a:b"s}) {
    EXPECT_TRUE(names::IsSafeDocumentName(name)) << name;
  }
  for (const std::string& name : {""s, "."s, ".."s, ".hidden"s, "a/b"s, "../x"s, "/etc/passwd"s, "a\nb"s,
                                  "a\rb"s, "a\tb"s, "a\0b"s, "a\x7f"s, "\x1b[1m"s}) {
    EXPECT_FALSE(names::IsSafeDocumentName(name)) << name;
  }
}

TEST(DocumentsNames, UnsafeNamesNeverTouchAFile) {
  TempFolder tmp;
  const std::string folder = tmp / "docs";
  fs::create_directory(folder);
  WriteBytes(tmp / "outside.cfd", "keep");
  WriteBytes(folder + "/a", "keep");  // what "a\0b" would reach if cut at the NUL
  const std::vector<std::string> rootBefore = EntriesOf(tmp.path());
  const std::vector<std::string> folderBefore = EntriesOf(folder);

  for (const std::string& name : {""s, "   "s, "."s, ".."s, " .. "s, ".hidden"s, "../outside"s, "sub/x"s,
                                  "/tmp/x"s, "a\0b"s, "a\nb"s, "a\x01"s, std::string(300, 'x')}) {
    SCOPED_TRACE(name);
    FunctionRecord record = Hyp();
    record.Name = name;
    EXPECT_FALSE(names::WriteFunctionDocument(folder, record));
    EXPECT_FALSE(names::DeleteFunctionDocument(folder, name));
    EXPECT_EQ(EntriesOf(folder), folderBefore);
    EXPECT_EQ(EntriesOf(tmp.path()), rootBefore);
  }
  EXPECT_EQ(ReadBytes(tmp / "outside.cfd"), "keep");
  EXPECT_EQ(ReadBytes(folder + "/a"), "keep");
}

// --- writing ------------------------------------------------------------------------------

TEST(DocumentsWriter, LaysOutTheNineParts) {
  EXPECT_EQ(names::DocumentText(Hyp()), kHeader +
                                            "[Function Name]\r\nhyp\r\n[Parameter List]\r\na,b\r\n"
                                            "[Expression List]\r\ns=a*a+b*b\r\nsqrt(s)\r\n"
                                            "[Description]\r\nhypotenuse\r\n");
  // No parameters and no description: one empty line each.
  EXPECT_EQ(names::DocumentText({"two", "", "1+1", ""}),
            kHeader +
                "[Function Name]\r\ntwo\r\n[Parameter List]\r\n\r\n[Expression List]\r\n1+1\r\n"
                "[Description]\r\n\r\n");
  // A text that already ends with a line break gets one more; a lone LF is written as it is.
  EXPECT_EQ(names::DocumentText({"f", "x", "x\r\n", "one\ntwo\r\n"}),
            kHeader +
                "[Function Name]\r\nf\r\n[Parameter List]\r\nx\r\n[Expression List]\r\nx\r\n\r\n"
                "[Description]\r\none\ntwo\r\n\r\n");

  TempFolder tmp;
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), Hyp()));
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), {"two", "", "1+1", ""}));
  EXPECT_EQ(ReadBytes(tmp / "hyp.cfd"), ReadBytes(Fixture("basic/hyp.cfd")));
  EXPECT_EQ(ReadBytes(tmp / "two.cfd"), ReadBytes(Fixture("basic/two.cfd")));
  EXPECT_EQ(EntriesOf(tmp.path()), (std::vector<std::string>{"hyp.cfd", "two.cfd"}));
}

TEST(DocumentsWriter, ReadsBackWhatItWrote) {
  TempFolder tmp;
  const FunctionRecord written{
      "Gr\xc3\xb6\xc3\x9f"
      "e",
      "a, b", "' note\r\n\r\na*b", "multi\r\nline"};
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), written));
  EXPECT_TRUE(fs::exists(tmp / "Gr\xc3\xb6\xc3\x9f"
                               "e.cfd"));
  FunctionRecord read;
  bool accepted = false;
  ASSERT_TRUE(names::ReadFunctionDocument(tmp / "Gr\xc3\xb6\xc3\x9f"
                                                "e.cfd",
                                          read, accepted));
  EXPECT_TRUE(accepted);
  EXPECT_EQ(read.Name, written.Name);
  EXPECT_EQ(read.ParameterText, written.ParameterText);
  // Multi-line texts come back with a final line break.
  EXPECT_EQ(read.ExpressionList, written.ExpressionList + "\r\n");
  EXPECT_EQ(read.Description, written.Description + "\r\n");
}

TEST(DocumentsWriter, ReplacesTheDocumentAndLeavesNothingBehind) {
  TempFolder tmp;
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), Hyp()));
  ASSERT_EQ(::chmod((tmp / "hyp.cfd").c_str(), 0640), 0);
  FunctionRecord changed = Hyp();
  changed.Description = "changed";
  // The file name is the trimmed name.
  changed.Name = "  hyp ";
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), changed));
  EXPECT_EQ(EntriesOf(tmp.path()), std::vector<std::string>{"hyp.cfd"});
  EXPECT_NE(ReadBytes(tmp / "hyp.cfd").find("[Description]\r\nchanged\r\n"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat((tmp / "hyp.cfd").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  EXPECT_FALSE(names::WriteFunctionDocument(tmp / "missing", Hyp()));
  // An empty folder must not mean the root folder.
  FunctionRecord stray = Hyp();
  stray.Name = "tallymarker-documents-test-stray";
  EXPECT_FALSE(names::WriteFunctionDocument("", stray));
  std::error_code ignored;
  EXPECT_FALSE(fs::remove("/" + stray.Name + ".cfd", ignored));
}

TEST(DocumentsWriter, FailedWriteKeepsTheOldDocument) {
  TempFolder tmp;
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), Hyp()));
  const std::string old = ReadBytes(tmp / "hyp.cfd");

  // A file size limit makes the write stop part way, as a full disk would.
  FunctionRecord longer = Hyp();
  longer.Description = std::string(4096, 'd');
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = names::WriteFunctionDocument(tmp.path(), longer);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(tmp / "hyp.cfd"), old);
  EXPECT_EQ(EntriesOf(tmp.path()), std::vector<std::string>{"hyp.cfd"});

  // A folder in the document's place cannot be replaced.
  fs::create_directory(tmp / "two.cfd");
  WriteBytes(tmp / "two.cfd/inside", "x");
  EXPECT_FALSE(names::WriteFunctionDocument(tmp.path(), {"two", "", "1+1", ""}));
  EXPECT_TRUE(fs::is_directory(tmp / "two.cfd"));
  EXPECT_EQ(EntriesOf(tmp.path()), (std::vector<std::string>{"hyp.cfd", "two.cfd"}));
}

// --- leftovers of saves that never finished --------------------------------------------

TEST(DocumentsLeftovers, OnlyOldTemporaryFilesOfSavesGo) {
  struct Entry {
    const char* name;
    bool folder;
    bool old;
    bool removed;
  };
  const Entry entries[] = {
      {".tallymarker-a1B2c3", false, true, true},
      // Young: another instance may be saving right now.
      {".tallymarker-d4E5f6", false, false, false},
      {".tallymarker-abc", false, true, false},
      {".tallymarker-abcdefg", false, true, false},
      {"tallymarker-g7H8i9", false, true, false},
      {"hyp.cfd", false, true, false},
      {".tallymarker-j0K1l2", true, true, false},
  };
  TempFolder tmp;
  for (const Entry& entry : entries) {
    const std::string path = tmp / entry.name;
    if (entry.folder) {
      ASSERT_TRUE(fs::create_directory(path));
    } else {
      WriteBytes(path, "%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nhy");
    }
    if (entry.old) {
      const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
      ASSERT_EQ(::utime(path.c_str(), &hourAgo), 0);
    }
  }
  // A link of that name is not one of ours either, nor what it points at.
  ASSERT_EQ(::symlink((tmp / "hyp.cfd").c_str(), (tmp / ".tallymarker-m3N4o5").c_str()), 0);

  names::RemoveSaveLeftovers(tmp.path());

  std::vector<std::string> expected{".tallymarker-m3N4o5"};
  for (const Entry& entry : entries) {
    if (!entry.removed) expected.push_back(entry.name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EntriesOf(tmp.path()), expected);
  // A folder that is not there is no failure.
  names::RemoveSaveLeftovers(tmp / "missing");
}

// --- deleting -----------------------------------------------------------------------------

TEST(DocumentsDelete, RemovesOnlyTheNamedDocument) {
  TempFolder tmp;
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), Hyp()));
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), {"two", "", "1+1", ""}));
  EXPECT_TRUE(names::DeleteFunctionDocument(tmp.path(), " hyp "));
  EXPECT_EQ(EntriesOf(tmp.path()), std::vector<std::string>{"two.cfd"});
  EXPECT_FALSE(names::DeleteFunctionDocument(tmp.path(), "hyp"));  // no longer there
  // A folder that carries a document's name is not deleted, even when empty.
  fs::create_directory(tmp / "empty.cfd");
  EXPECT_FALSE(names::DeleteFunctionDocument(tmp.path(), "empty"));
  EXPECT_TRUE(fs::is_directory(tmp / "empty.cfd"));
}

// --- listing and reading ------------------------------------------------------------------

TEST(DocumentsList, CfdFilesDirectlyInTheFolderWithoutRegardToCase) {
  std::vector<std::string> paths;
  ASSERT_TRUE(names::ListFunctionDocuments(Fixture("basic"), paths));
  // Not the hidden file, the text file, the ".cfdx" file, the folder or the file inside it.
  EXPECT_EQ(FileNames(paths), (std::vector<std::string>{"EXTRA.CFD", "hyp.cfd", "Mean3.cfd", "two.cfd"}));
  EXPECT_EQ(paths[1], Fixture("basic/hyp.cfd"));
  ASSERT_TRUE(names::ListFunctionDocuments(Fixture("order"), paths));
  EXPECT_EQ(FileNames(paths), (std::vector<std::string>{"a.cfd", "B.cfd", "c.cfd", "D.cfd", "e.cfd"}));

  TempFolder tmp;
  ASSERT_TRUE(names::ListFunctionDocuments(tmp.path(), paths));
  EXPECT_TRUE(paths.empty());
  EXPECT_FALSE(names::ListFunctionDocuments(tmp / "missing", paths));
  EXPECT_FALSE(names::ListFunctionDocuments(Fixture("basic/hyp.cfd"), paths));
}

TEST(DocumentsRead, ToleratesFaultyDocuments) {
  const struct {
    const char* file;
    bool accepted;
    FunctionRecord record;
  } rows[] = {
      // Lines before the header, blank lines before the name, extra name and parameter lines.
      {"a_preamble.cfd", true, {"pre", "x", "x*100\r\n\r\n", "first\r\n\r\n"}},
      // Without a description section the expression list runs to the end.
      {"b_nodescription.cfd", true, {"nodesc", "", "7\r\n8\r\n", ""}},
      {"c_noexpressions.cfd", false, {"nolist", "x", "", ""}},
      // LF-only line ends make one long line that is never the header.
      {"d_lfonly.cfd", false, {"", "", "", ""}},
      {"e_noheader.cfd", false, {"", "", "", ""}},
      {"f_blankname.cfd", false, {"", "", "1\r\n", "\r\n"}},
      {"g_cronly.cfd", true, {"cronly", "x", "x-1\r\n", "d\r\n"}},
      {"h_lonelf.cfd", true, {"lonelf", "", "1+\n2\r\n", "two\nlines\r\n"}},
      // Blank lines are not blank text: the reader accepts it, the engine gets nothing.
      {"i_onlynotes.cfd", true, {"onlynotes", "", "' nothing but a note\r\n\r\n", "\r\n"}},
      // Section lines are matched with their letter case.
      {"j_casedheader.cfd", false, {"", "", "", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    FunctionRecord record{"stale", "stale", "stale", "stale"};
    bool accepted = !row.accepted;
    ASSERT_TRUE(names::ReadFunctionDocument(Fixture("tolerant/") + row.file, record, accepted));
    EXPECT_EQ(accepted, row.accepted);
    EXPECT_EQ(record.Name, row.record.Name);
    EXPECT_EQ(record.ParameterText, row.record.ParameterText);
    EXPECT_EQ(record.ExpressionList, row.record.ExpressionList);
    EXPECT_EQ(record.Description, row.record.Description);
  }
}

TEST(DocumentsRead, DocumentsThatCannotBeRead) {
  FunctionRecord record;
  bool accepted = true;
  EXPECT_FALSE(names::ReadFunctionDocument(Fixture("basic/missing.cfd"), record, accepted));
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(names::ReadFunctionDocument(Fixture("basic/sub.cfd"), record, accepted));

  std::vector<FunctionRecord> records{Hyp()};
  EXPECT_FALSE(names::ReadAllFunctionDocuments(Fixture("missing"), records));
  EXPECT_TRUE(records.empty());
}

TEST(DocumentsRead, ADocumentThatCannotBeReadIsLeftOut) {
  // Over the size cap, which holds for root as well; the others are read all the same.
  TempFolder tmp;
  fs::copy_file(Fixture("basic/hyp.cfd"), tmp / "hyp.cfd");
  fs::copy_file(Fixture("basic/two.cfd"), tmp / "two.cfd");
  fs::copy_file(Fixture("basic/Mean3.cfd"), tmp / "big.cfd");
  fs::resize_file(tmp / "big.cfd", names::MaxDocumentBytes + 1);
  std::vector<FunctionRecord> records;
  std::vector<std::string> unread;
  ASSERT_TRUE(names::ReadAllFunctionDocuments(tmp.path(), records, &unread));
  std::vector<std::string> found;
  for (const FunctionRecord& r : records) found.push_back(r.Name);
  EXPECT_EQ(found, (std::vector<std::string>{"hyp", "two"}));
  EXPECT_EQ(unread, (std::vector<std::string>{tmp / "big.cfd"}));
  // At the cap it is still a document.
  fs::resize_file(tmp / "big.cfd", names::MaxDocumentBytes);
  unread.clear();
  ASSERT_TRUE(names::ReadAllFunctionDocuments(tmp.path(), records, &unread));
  EXPECT_EQ(records.size(), 3u);
  EXPECT_TRUE(unread.empty());
}

TEST(DocumentsRead, AllAcceptedDocumentsInListingOrder) {
  std::vector<FunctionRecord> records;
  ASSERT_TRUE(names::ReadAllFunctionDocuments(Fixture("tolerant"), records));
  std::vector<std::string> found;
  for (const FunctionRecord& r : records) found.push_back(r.Name);
  EXPECT_EQ(found, (std::vector<std::string>{"pre", "nodesc", "cronly", "lonelf", "onlynotes"}));

  ASSERT_TRUE(names::ReadAllFunctionDocuments(Fixture("basic"), records));
  found.clear();
  for (const FunctionRecord& r : records) found.push_back(r.Name);
  EXPECT_EQ(found, (std::vector<std::string>{"extra", "hyp", "Mean3", "two"}));
}

TEST(DocumentsRead, ADocumentIsKnownByTheNameInside) {
  TempFolder tmp;
  fs::copy_file(Fixture("order/e.cfd"), tmp / "e.cfd");
  std::vector<FunctionRecord> records;
  ASSERT_TRUE(names::ReadAllFunctionDocuments(tmp.path(), records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Name, "inside");
  // Saving writes a second document under the function's name; deleting removes only that one.
  ASSERT_TRUE(names::WriteFunctionDocument(tmp.path(), records[0]));
  EXPECT_EQ(EntriesOf(tmp.path()), (std::vector<std::string>{"e.cfd", "inside.cfd"}));
  EXPECT_TRUE(names::DeleteFunctionDocument(tmp.path(), "inside"));
  ASSERT_TRUE(names::ReadAllFunctionDocuments(tmp.path(), records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Name, "inside");
}

// --- into the engine ----------------------------------------------------------------------

TEST(DocumentsJoin, ReplaceAllGoesLeftToRightWithoutOverlap) {
  const struct {
    const char* text;
    const char* what;
    const char* with;
    const char* expected;
  } rows[] = {
      {"a\r\nb\r\n", "\r\n", " ", "a b "},
      {"\r\r\n\n", "\r\n", "\n", "\r\n\n"},  // a lone CR and LF stay; the result is not scanned again
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},  // nothing to find: unchanged, and no endless loop
      {"", "\r\n", " ", ""},
      {"xyx", "x", "", "y"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(names::ReplaceAll(row.text, row.what, row.with), row.expected) << row.text << " / " << row.what;
}

TEST(DocumentsJoin, NotesAndBlankLinesVanish) {
  const struct {
    const char* line;
    const char* stripped;
  } notes[] = {
      {"  x+1 ' add one ", "x+1"}, {"' only a note", ""}, {"a'b'c", "a"}, {"\t", "\t"}, {"  ", ""},
  };
  for (const auto& row : notes) EXPECT_EQ(names::StripNote(row.line), row.stripped) << row.line;

  const struct {
    const char* text;
    const char* joined;
  } lists[] = {
      {"s=a*a+b*b\r\nsqrt(s)", "s=a*a+b*b,sqrt(s)"},
      {"' header\r\n\r\n  x=1 ' one\r\n\t\r\n \t \r\n\tz\r\ny=2\r\n", "x=1,\tz,y=2"},
      {"' just notes\r\n'\r\n", ""},
      {"a\nb\r\nc", "a\nb,c"},  // only CR LF ends a line
      {"", ""},
  };
  for (const auto& row : lists) EXPECT_EQ(names::JoinExpressionList(row.text), row.joined) << row.text;
}

class DocumentsDefine : public ::testing::Test {
 protected:
  // The answer-list entry of a line: its result, or "Error#" and the code.
  std::string Entry(const char* line) {
    return calculator_.Evaluate(line, engine::BaseView::Decimal, false).Texts.Entry;
  }

  int boxes_ = 0;
  engine::Calculator calculator_{[this](const std::string&, const std::string&) { ++boxes_; }};
};

TEST_F(DocumentsDefine, LoadedRecordsReachTheEngineSilently) {
  std::vector<FunctionRecord> records;
  ASSERT_TRUE(names::ReadAllFunctionDocuments(Fixture("basic"), records));
  for (const FunctionRecord& r : records)
    EXPECT_EQ(names::DefineInEngine(calculator_, r), names::DefineResult::Defined) << r.Name;
  EXPECT_EQ(Entry("2*hyp(3,4)"), "10");
  EXPECT_EQ(Entry("3*two()"), "6");
  EXPECT_EQ(Entry("mean3(1,2,6)"), "3");
  EXPECT_EQ(Entry("extra(1)"), "1.5");

  // A clash is refused without a box, and the box stays off afterwards.
  EXPECT_EQ(names::DefineInEngine(calculator_, Hyp()), names::DefineResult::RefusedByEngine);
  EXPECT_EQ(boxes_, 0);
  EXPECT_EQ(Entry("1/0"), "Error#5");
  EXPECT_EQ(boxes_, 0);

  EXPECT_EQ(names::DefineInEngine(calculator_, {"notes", "", "' a note\r\n\r\n", ""}),
            names::DefineResult::EmptyExpressionList);
  EXPECT_FALSE(calculator_.HasFunction("notes"));

  // Line breaks in the name and parameter text become spaces.
  EXPECT_EQ(names::DefineInEngine(calculator_, {"sum2", "a,\r\nb", "a+b", ""}), names::DefineResult::Defined);
  EXPECT_EQ(Entry("sum2(2,3)"), "5");
}

TEST_F(DocumentsDefine, ListingOrderDecidesWhichDefinitionWins) {
  std::vector<FunctionRecord> records;
  ASSERT_TRUE(names::ReadAllFunctionDocuments(Fixture("order"), records));
  std::vector<names::DefineResult> results;
  for (const FunctionRecord& r : records) results.push_back(names::DefineInEngine(calculator_, r));
  using R = names::DefineResult;
  // a: dup, B: dup again (clash), c: f calls g, D: g (refused, f calls it), e: inside.
  EXPECT_EQ(results,
            (std::vector<R>{R::Defined, R::RefusedByEngine, R::Defined, R::RefusedByEngine, R::Defined}));
  EXPECT_EQ(Entry("dup()"), "1");
  EXPECT_EQ(Entry("f(1)"), "Error#0");
  EXPECT_EQ(Entry("inside()"), "42");
}

}  // namespace
