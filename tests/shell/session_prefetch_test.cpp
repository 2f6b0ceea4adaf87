// SPDX-License-Identifier: GPL-3.0-or-later
// The kept session read on a thread ahead of the window: what the keeper is given, when it is
// refused, and that the thread leaves the file as it found it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QString>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "../file_bytes.h"
#include "shell/session/session_file.h"
#include "shell/session/session_keeper.h"
#include "shell/session/session_prefetch.h"

namespace fs = std::filesystem;
using shell::PreparedSession;
using shell::SessionPrefetch;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
namespace session = shell::session;

namespace {

// Checks a session read on a second thread against a plain read of the same file. The fixture
// gives each test a temporary folder with a session path in it; a test writes or removes that
// file, starts a SessionPrefetch on it and asks for the result with Take. A taken session is
// compared field by field with what SessionFile::Read finds. Take yields a session once, and only
// if the path, the limits and the file are still those the thread worked with; the outcome is then
// read from Result.
std::vector<std::string> Texts(const toolkit::PackedTexts& packed) {
  std::vector<std::string> texts;
  for (int i = 0; i < packed.Size(); ++i) texts.push_back(packed.At(i).toStdString());
  return texts;
}

// A session with texts of every UTF-8 length, escapes, a clear, variables and a plot.
std::string SampleSession() {
  // The clear record comes after the compact text, so a reader meets two answers first and then
  // drops them. The answers of a read session are therefore empty, while the rows, history,
  // variables and plot stay.
  session::Lists lists;
  lists.rows = {{1, "2+2", "4"}, {2, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "tab\there"}, {3, "x=5", "5"}};
  lists.expressionCounter = 3;
  lists.answers = {{1, "4"}, {2, "5"}};
  lists.resultCount = 2;
  lists.history = {"2+2", "line\nbreak", "x=5"};
  lists.variables = {{"x", 5}, {"y", 0.1}};
  lists.plot = session::PlotState{"-4 6 fixed -2 2.5", {"sin(x)", "a\tb", "caf\xC3\xA9(x)"}};
  return session::CompactText(lists) + session::ClearRecord(session::ListKind::Answers);
}

// Brings the plain reader's deques to the same vector form as the packed texts, so that a failed
// comparison prints both sides alike.
std::vector<std::string> Texts(const std::deque<std::string>& list) {
  return {list.begin(), list.end()};
}

// The prepared storage holds what the plain reader, which copies every text out, finds.
void ExpectAsRead(const PreparedSession& prepared, const session::FileRead& read) {
  const session::Lists& lists = read.result.lists;
  // The prepared lists keep row ids, expressions and results in three separate columns, so the
  // reader's rows are split the same way before comparing.
  std::vector<std::int64_t> ids;
  std::deque<std::string> expressions, results;
  for (const session::Row& row : lists.rows) {
    ids.push_back(row.id);
    expressions.push_back(row.expression);
    results.push_back(row.result);
  }
  EXPECT_EQ(prepared.lists.rowIds, ids);
  EXPECT_EQ(Texts(prepared.lists.expressions), Texts(expressions));
  EXPECT_EQ(Texts(prepared.lists.results), Texts(results));
  EXPECT_EQ(Texts(prepared.lists.history), Texts(lists.history));
  EXPECT_EQ(prepared.lists.expressionCounter, lists.expressionCounter);
  EXPECT_EQ(prepared.lists.resultCount, lists.resultCount);
  // The sizes are asserted because the loop below indexes both lists by one counter. A failed
  // assertion leaves this helper but not the test that called it.
  ASSERT_EQ(prepared.lists.answers.size(), lists.answers.size());
  for (std::size_t i = 0; i < lists.answers.size(); ++i) {
    EXPECT_EQ(prepared.lists.answers[i].number, lists.answers[i].number);
    EXPECT_EQ(prepared.lists.answers[i].text.toStdString(), lists.answers[i].text);
  }
  const std::vector<session::Variable>& variables = prepared.variables;
  ASSERT_EQ(variables.size(), lists.variables.size());
  for (std::size_t i = 0; i < variables.size(); ++i) {
    EXPECT_EQ(variables[i].name, lists.variables[i].name);
    EXPECT_EQ(variables[i].value, lists.variables[i].value);
  }
  EXPECT_EQ(prepared.plot, lists.plot);
  EXPECT_EQ(prepared.report.records, read.result.records);
  EXPECT_EQ(prepared.report.damagedLine, read.result.damagedLine);
  EXPECT_EQ(prepared.report.problem, read.result.problem);
  EXPECT_EQ(prepared.report.badLines, read.result.badLines);
  EXPECT_EQ(prepared.report.error, read.error);
  EXPECT_EQ(prepared.stamp, read.stamp);
}

class SessionPrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the six X in place, so it needs a writable string, and the finished name is
    // read back from that same string. An empty TMPDIR counts as unset.
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "prefetch-test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "Tallymarker");
    path_ = (root_ / "Tallymarker" / "session").string();
  }
  void TearDown() override {
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path root_;
  std::string path_;
  // The same limits go to the constructor and to Take; a request with others is refused.
  const session::Limits limits_ = shell::SessionKeeper::KeptLimits();
};

}  // namespace

TEST_F(SessionPrefetchTest, GivesWhatTheKeeperWouldReadOnce) {
  // The empty string stands for no file at all. That is a valid result too: the session is taken,
  // with no rows in it.
  for (const std::string& text : {SampleSession(), std::string()}) {
    if (text.empty())
      fs::remove(path_);
    else
      WriteBytes(path_, text);
    SessionPrefetch prefetch(path_, limits_);
    // There is no Wait before this, so Take has to give the session however far the thread has
    // got.
    std::optional<PreparedSession> taken = prefetch.Take(path_, limits_);
    ASSERT_TRUE(taken);
    EXPECT_EQ(prefetch.Result(), SessionPrefetch::Outcome::Taken);
    ExpectAsRead(*taken, session::SessionFile::Read(path_, limits_));
    EXPECT_EQ(taken->lists.rowIds.empty(), text.empty());
    // The session was handed over above, so a second request for the same path and limits gets
    // nothing.
    EXPECT_FALSE(prefetch.Take(path_, limits_));
  }
  // The texts, decoded: every length of UTF-8, and the escapes undone.
  WriteBytes(path_, SampleSession());
  SessionPrefetch prefetch(path_, limits_);
  const std::optional<PreparedSession> taken = prefetch.Take(path_, limits_);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->lists.expressions.At(1), QString::fromUtf8("\u00e9\u20ac\U0001F600"));
  EXPECT_EQ(taken->lists.results.At(1), QStringLiteral("tab\there"));
  EXPECT_EQ(taken->lists.history.At(1), QStringLiteral("line\nbreak"));
  EXPECT_TRUE(taken->lists.answers.empty());
  EXPECT_EQ(taken->variables.size(), 2u);
}

TEST_F(SessionPrefetchTest, RefusedWhenAnythingDiffers) {
  struct Case {
    const char* name;
    bool fileAtStart;
    // What happens between the thread's read and the keeper's turn; the path and limits it asks for.
    void (*between)(const std::string& path);
    bool otherPath;
    bool otherLimits;
  };
  // The first two cases leave the file alone and ask for something else. The others ask for the
  // same path and limits after the file was changed, removed or made.
  const Case cases[] = {
      {"another path", true, [](const std::string&) {}, true, false},
      {"other limits", true, [](const std::string&) {}, false, true},
      {"appended", true,
       [](const std::string& p) {
         ASSERT_TRUE(session::SessionFile(p).Append(session::ClearRecord(session::ListKind::Rows)));
       },
       false, false},
      {"compact copy", true,
       [](const std::string& p) {
         ASSERT_TRUE(session::SessionFile(p).WriteCompact(session::CompactText({})));
       },
       false, false},
      {"removed", true, [](const std::string& p) { fs::remove(p); }, false, false},
      {"made", false, [](const std::string& p) { WriteBytes(p, SampleSession()); }, false, false},
  };
  for (const Case& c : cases) {
    // The case before may have left the file changed or missing, so the starting state is set
    // anew.
    if (c.fileAtStart)
      WriteBytes(path_, SampleSession());
    else
      fs::remove(path_);
    SessionPrefetch prefetch(path_, limits_);
    // A change after the read is what is looked for.
    prefetch.Wait();
    // Without the wait above, the thread could read the file after this change, and Take would
    // rightly succeed.
    c.between(path_);
    session::Limits limits = limits_;
    if (c.otherLimits) limits.rows = 1;
    const std::string path = c.otherPath ? path_ + "2" : path_;
    EXPECT_FALSE(prefetch.Take(path, limits)) << c.name;
    EXPECT_EQ(prefetch.Result(), SessionPrefetch::Outcome::Refused) << c.name;
  }
}

TEST_F(SessionPrefetchTest, LeavesADamagedFileWhereItIs) {
  const std::string damaged = session::CompactText({}) + "row\t1\t2+2";
  WriteBytes(path_, damaged);
  std::fflush(stderr);
  std::optional<PreparedSession> taken;
  {
    // The prefetch is destroyed before the file is looked at, so the checks below cover its
    // destructor as well.
    SessionPrefetch prefetch(path_, limits_);
    taken = prefetch.Take(path_, limits_);
  }
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->report.damagedLine, 2u);
  EXPECT_EQ(ReadBytes(path_), damaged);
  EXPECT_FALSE(fs::exists(path_ + ".damaged"));
  // Thrown away, it leaves everything as it was too.
  {
    SessionPrefetch prefetch(path_, limits_);
    // Discarding is final: the outcome says so, and a later Take with matching path and limits
    // still gives nothing.
    prefetch.Discard();
    EXPECT_EQ(prefetch.Result(), SessionPrefetch::Outcome::Discarded);
    EXPECT_FALSE(prefetch.Take(path_, limits_));
  }
  EXPECT_EQ(ReadBytes(path_), damaged);
  EXPECT_FALSE(fs::exists(path_ + ".damaged"));
}
