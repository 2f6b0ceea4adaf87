// SPDX-License-Identifier: GPL-3.0-or-later
// The kept session without a window: records, escaping, damage, compaction and the file on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "../file_bytes.h"
#include "shell/session/session_file.h"

namespace shell::session {
// Failures show the plot's texts rather than its bytes.
void PrintTo(const PlotState& plot, std::ostream* out) {
  *out << testing::PrintToString(plot.ranges) << " " << testing::PrintToString(plot.curves);
}
}  // namespace shell::session

namespace fs = std::filesystem;
using namespace shell::session;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

std::string Versioned(const std::string& records) {
  return std::string(kVersionLine) + "\n" + records;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A folder of its own per test.
class SessionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A TMPDIR that is set but empty counts as unset, otherwise the pattern would be relative to
    // the working folder.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "session-test.XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer, and the
    // path is taken from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Gives the owner's rights back first, as remove_all cannot empty a folder it may not write
    // to. Errors go to a variable, so cleaning up does not throw.
    fs::permissions(root_, fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }
  // Builds the path without creating the folder, which leaves that to SessionFile or to the test.
  std::string SessionIn(const std::string& folder) const { return (root_ / folder / "session").string(); }

  fs::path root_;
};

// Captures what a call writes on standard error.
template <typename F>
std::string StandardError(F&& call) {
  std::fflush(stderr);
  char name[] = "/tmp/session-stderr.XXXXXX";
  const int capture = ::mkstemp(name);
  const int saved = ::dup(2);
  ::dup2(capture, 2);
  call();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(capture);
  std::string text = ReadBytes(name);
  ::unlink(name);
  return text;
}

// AddressSanitizer's shadow memory cannot live under an address-space limit.
#ifdef TALLYMARKER_NO_ADDRESS_LIMIT
constexpr bool AddressLimitWorks = false;
#else
constexpr bool AddressLimitWorks = true;
#endif

// Runs `check` in a child process whose address space may grow by `roomBytes` beyond what it
// has: a limit the test runner itself never meets. The child's exit status, or 128 + the signal
// that ended it.
template <typename F>
int UnderAddressLimit(std::size_t roomBytes, F&& check) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + roomBytes;
    const struct rlimit cap { limit, limit };
    if (::setrlimit(RLIMIT_AS, &cap) != 0) ::_exit(90);
    int status = 91;
    try {
      status = check() ? 0 : 1;
    } catch (const std::bad_alloc&) {
      status = 92;
    }
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Evaluations(std::int64_t from, std::int64_t count) {
  std::string records;
  for (std::int64_t i = from; i < from + count; ++i) {
    const std::string n = std::to_string(i);
    records +=
        EvaluationRecords({n + "*2", {i, std::to_string(i * 2)}, {i, n + "*2", std::to_string(i * 2)}, {}});
  }
  return records;
}

}  // namespace

TEST(SessionFormat, EveryRecordKindRoundTrips) {
  Lists lists;
  // Outer spaces, a tab, a backslash and multi-byte characters: texts that trimming or careless
  // escaping would change.
  lists.history = {"1+2", "  x=0.1  ", "a\tb\\n", "caf\xC3\xA9 \xE2\x82\xAC"};
  lists.answers = {{7, "3"}, {8, "$H1F"}, {9, "Error#5"}};
  lists.resultCount = 9;
  lists.rows = {{41, "1+2", "3"}, {42, "x=0.1 'note\r\nnext", "0.1"}, {43, "1/0", "Error:Parameter error!"}};
  lists.expressionCounter = 43;
  // The smallest positive double is lost if a value is written with a fixed number of decimals.
  // Likewise 1.0 / 3 would come back as another number from 15 digits.
  const double tiny = std::numeric_limits<double>::denorm_min();
  lists.variables = {{"x", 0.1},         {"big", 1.7976931348623157e308},
                     {"tiny", tiny},     {"neg_zero", -0.0},
                     {"third", 1.0 / 3}, {"inf", std::numeric_limits<double>::infinity()}};

  const ReadResult read = ReadSession(CompactText(lists));
  ASSERT_FALSE(read.damagedLine) << read.problem;
  EXPECT_EQ(read.lists.history, lists.history);
  EXPECT_EQ(read.lists.answers, lists.answers);
  EXPECT_EQ(read.lists.resultCount, 9);
  EXPECT_EQ(read.lists.rows, lists.rows);
  EXPECT_EQ(read.lists.expressionCounter, 43);
  // Stops the test here if the sizes differ, since the loop indexes both lists.
  ASSERT_EQ(read.lists.variables.size(), lists.variables.size());
  for (std::size_t i = 0; i < lists.variables.size(); ++i) {
    EXPECT_EQ(read.lists.variables[i].name, lists.variables[i].name);
    EXPECT_TRUE(SameBits(read.lists.variables[i].value, lists.variables[i].value)) << lists.variables[i].name;
  }
}

TEST(SessionFormat, JournalReplaysEvaluationsAndClears) {
  std::string journal;
  // The arguments are the typed line, the numbered answer, the numbered row and the variables it
  // set. With one variable, that gives four records.
  journal += EvaluationRecords({"x=2", {1, "2"}, {1, "x=2", "2"}, {{"x", 2}}});
  journal += EvaluationRecords({"y=x*3", {2, "6"}, {2, "y=x*3", "6"}, {{"y", 6}}});
  journal += EvaluationRecords({"x=5", {3, "5"}, {3, "x=5", "5"}, {{"x", 5}}});

  struct Case {
    const char* name;
    std::string clears;
    std::size_t rows, answers, history, variables;
    int counter, resultCount;
  };
  // Clearing rows sets expressionCounter to 0 but leaves resultCount at 3, and clearing answers
  // does the reverse. Clearing history or variables touches neither number.
  const Case cases[] = {
      {"nothing cleared", "", 3, 3, 3, 2, 3, 3},
      {"rows", ClearRecord(ListKind::Rows), 0, 3, 3, 2, 0, 3},
      {"answers", ClearRecord(ListKind::Answers), 3, 0, 3, 2, 3, 0},
      {"history", ClearRecord(ListKind::History), 3, 3, 0, 2, 3, 3},
      {"variables", ClearRecord(ListKind::Variables), 3, 3, 3, 0, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clear record follows the whole journal, so it has to undo what the same read has already
    // gathered.
    const ReadResult read = ReadSession(Versioned(journal + c.clears));
    ASSERT_FALSE(read.damagedLine) << read.problem;
    EXPECT_EQ(read.lists.rows.size(), c.rows);
    EXPECT_EQ(read.lists.answers.size(), c.answers);
    EXPECT_EQ(read.lists.history.size(), c.history);
    EXPECT_EQ(read.lists.variables.size(), c.variables);
    EXPECT_EQ(read.lists.expressionCounter, c.counter);
    EXPECT_EQ(read.lists.resultCount, c.resultCount);
  }
  // A changed variable keeps its place in creation order.
  const ReadResult read = ReadSession(Versioned(journal));
  // Three variable records make two variables: the second x replaces the value 2 with 5.
  ASSERT_EQ(read.lists.variables.size(), 2u);
  EXPECT_EQ(read.lists.variables[0].name, "x");
  EXPECT_EQ(read.lists.variables[0].value, 5);
  EXPECT_EQ(read.lists.variables[1].name, "y");

  // Numbering starts again after a clear.
  const ReadResult again = ReadSession(Versioned(journal + ClearRecord(ListKind::Rows) +
                                                 EvaluationRecords({"1", {4, "1"}, {1, "1", "1"}, {}})));
  ASSERT_EQ(again.lists.rows.size(), 1u);
  EXPECT_EQ(again.lists.rows[0].id, 1);
  EXPECT_EQ(again.lists.expressionCounter, 1);
  // Only the rows were cleared, so the answers go on from 3 to 4 while the new row is number 1.
  EXPECT_EQ(again.lists.resultCount, 4);
}

TEST(SessionFormat, Escaping) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // Tab, CR, LF and backslash have short forms; other control bytes become \x and two upper-case
  // digits, and UTF-8 bytes stay as they are. The text with a zero byte needs its length, 3 + 1 +
  // 4 = 8, or it would end at "nul".
  const Case cases[] = {
      {"plain 1+2", "plain 1+2"},
      {"a\tb", "a\\tb"},
      {"line\r\nbreak", "line\\r\\nbreak"},
      {"back\\slash", "back\\\\slash"},
      {"\\t is not a tab", "\\\\t is not a tab"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"bell\x07 del\x7F", "bell\\x07 del\\x7F"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Escape(c.text), c.escaped);
    EXPECT_EQ(Unescape(c.escaped), c.text);
  }
  // What Escape never writes is damage.
  for (const char* bad : {"end\\", "\\q", "\\x4", "\\xzz", "\\x41", "\\x09", "raw\ttab", "raw\rcr"}) {
    // Well-formed escapes can be damage too: \x41 is a plain "A", and \x09 is a tab, which is
    // written \t.
    EXPECT_FALSE(Unescape(bad)) << bad;
  }
}

// A bad line is left out and counted; the good records on both sides of it are read. The first
// bad line is the one named.
TEST(SessionFormat, DamageLeavesOutTheBadLineOnly) {
  const std::string good = EvaluationRecords({"1+2", {1, "3"}, {1, "1+2", "3"}, {}});  // 3 records
  const std::string later = EvaluationRecords({"5", {2, "5"}, {2, "5", "5"}, {}});
  struct Case {
    const char* name;
    std::string text;
    std::size_t line;
    // Whether the records after the bad line are there to be read.
    bool readOn;
  };
  const Case cases[] = {
      {"cut last line", Versioned(good + "row\t2\t2*3\t"), 5, false},
      {"cut version line", "Tallymarker sess", 1, false},
      {"binary junk", Versioned(good + std::string("\x89PNG\x1A\x00\xFF\xFE\n", 9) + later), 5, true},
      {"invalid UTF-8 in a text", Versioned(good + "history\tab\xC3\n" + later), 5, true},
      {"unknown record", Versioned(good + "window\t1\n" + later), 5, true},
      {"missing field", Versioned(good + "row\t2\t2*3\n" + later), 5, true},
      {"extra field", Versioned(good + "history\ta\tb\n" + later), 5, true},
      {"row number zero", Versioned(good + "row\t0\ta\tb\n" + later), 5, true},
      {"row number text", Versioned(good + "row\tx\ta\tb\n" + later), 5, true},
      {"row number too big", Versioned(good + "row\t9999999999999999999\ta\tb\n" + later), 5, true},
      {"bad value", Versioned(good + "var\tx\t1.5.5\n" + later), 5, true},
      {"bad variable name", Versioned(good + "var\t1x\t2\n" + later), 5, true},
      {"upper-case variable name", Versioned(good + "var\tX\t2\n" + later), 5, true},
      {"unknown list", Versioned(good + "clear\teverything\n" + later), 5, true},
      {"empty line", Versioned(good + "\n" + later), 5, true},
      {"plot without ranges", Versioned(good + "plot\n" + later), 5, true},
      {"bad escape in a curve", Versioned(good + "plot\tr\tsin(x)\\q\n" + later), 5, true},
      {"CR LF lines", Versioned(good).replace(Versioned(good).find('\n'), 1, "\r\n"), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = ReadSession(c.text);
    ASSERT_TRUE(read.damagedLine);
    EXPECT_EQ(*read.damagedLine, c.line);
    EXPECT_FALSE(read.problem.empty());
    EXPECT_EQ(read.badLines, 1u);
    if (c.line == 5) {
      EXPECT_EQ(read.records, c.readOn ? 6u : 3u);
      ASSERT_EQ(read.lists.rows.size(), c.readOn ? 2u : 1u);
      EXPECT_EQ(read.lists.rows[0].expression, "1+2");
      EXPECT_EQ(read.lists.history.size(), c.readOn ? 2u : 1u);
      EXPECT_EQ(read.lists.expressionCounter, c.readOn ? 2 : 1);
    } else {
      EXPECT_EQ(read.records, 0u);
      EXPECT_TRUE(read.lists.rows.empty());
    }
  }
  // Every bad line is counted, the first one named.
  const ReadResult many = ReadSession(Versioned(good + "junk\n" + later + "row\t9\n\n" + good));
  EXPECT_EQ(many.damagedLine, 5u);
  EXPECT_EQ(many.badLines, 3u);
  EXPECT_EQ(many.records, 9u);
  EXPECT_EQ(many.lists.rows.size(), 3u);
}

// The plot's ranges and curves are texts of the plot window's own, kept as they are; a plot whose
// curves were all removed is a plot still, unlike a session that never had one.
TEST(SessionFormat, PlotRecords) {
  const PlotState odd{"-4 6 fixed -2 2.5",
                      {"sin(x)", "a\tb", "x 'note\r\nnext", "\\n", "caf\xC3\xA9(x)", ""}};
  const PlotState none{"-10 10 auto -10 10", {}};
  const PlotState later{"0 1 auto 0 1", {"x^2"}};
  struct Case {
    const char* name;
    std::string records;
    std::optional<PlotState> plot;
  };
  const std::string evaluation = EvaluationRecords({"1+2", {1, "3"}, {1, "1+2", "3"}, {}});
  const Case cases[] = {
      {"no plot", evaluation, std::nullopt},
      {"tabs, line ends, escapes and an empty curve", PlotRecord(odd), odd},
      {"no curve left", evaluation + PlotRecord(none), none},
      {"the newest wins", PlotRecord(odd) + evaluation + PlotRecord(later), later},
      {"a plot emptied later", PlotRecord(odd) + PlotRecord(none), none},
      {"a clear leaves it",
       PlotRecord(later) + ClearRecord(ListKind::Rows) + ClearRecord(ListKind::Variables), later},
      {"a bad plot after a good one", PlotRecord(later) + "plot\tr\t\x01\n", later},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = ReadSession(Versioned(c.records));
    EXPECT_EQ(read.damagedLine.has_value(), std::string_view(c.name).starts_with("a bad")) << read.problem;
    EXPECT_EQ(read.lists.plot, c.plot);
    // The compact copy keeps it, one record of it.
    const std::string compact = CompactText(read.lists);
    const ReadResult again = ReadSession(compact);
    EXPECT_FALSE(again.damagedLine) << again.problem;
    EXPECT_EQ(again.lists.plot, c.plot);
    std::size_t plotLines = 0;
    for (std::size_t at = compact.find("\nplot\t"); at != std::string::npos;
         at = compact.find("\nplot\t", at + 1))
      ++plotLines;
    EXPECT_EQ(plotLines, c.plot ? 1u : 0u);
  }
  // One line of the record, its fields escaped.
  EXPECT_EQ(PlotRecord({"r", {"a\tb", "c\n"}}), "plot\tr\ta\\tb\tc\\n\n");
  EXPECT_EQ(PlotRecord(none), "plot\t-10 10 auto -10 10\n");
}

// What a plot record may hold: a text of the input area's length each, and no more curves than
// the limit. The record written keeps within both, so it never reads back as damage.
TEST(SessionFormat, PlotRecordsKeepWithinTheLimits) {
  const Limits limits;
  const std::string longest(limits.textLength, 'x');
  PlotState many{"r", {}};
  for (std::size_t i = 0; i <= limits.curves; ++i) many.curves.push_back("x+" + std::to_string(i));
  PlotState fewer = many;
  fewer.curves.pop_back();

  const ReadResult tooMany = ReadSession(Versioned("plot\tr\t" + [&] {
    std::string fields;
    for (std::size_t i = 0; i < many.curves.size(); ++i) fields += (i ? "\t" : "") + many.curves[i];
    return fields;
  }() + "\n"));
  EXPECT_TRUE(tooMany.damagedLine);
  EXPECT_FALSE(tooMany.lists.plot);
  const ReadResult written = ReadSession(Versioned(PlotRecord(many)));
  EXPECT_FALSE(written.damagedLine) << written.problem;
  EXPECT_EQ(written.lists.plot, fewer);

  const ReadResult atTheCap = ReadSession(Versioned("plot\t" + longest + "\t" + longest + "\n"));
  EXPECT_FALSE(atTheCap.damagedLine) << atTheCap.problem;
  EXPECT_EQ(ReadSession(Versioned("plot\tr\t" + longest + "x\n")).lists.plot, std::nullopt);
  // A curve too long to be read back is left out rather than losing the plot.
  const ReadResult leftOut = ReadSession(Versioned(PlotRecord({"r", {"sin(x)", longest + "x", "cos(x)"}})));
  EXPECT_FALSE(leftOut.damagedLine) << leftOut.problem;
  EXPECT_EQ(leftOut.lists.plot, (PlotState{"r", {"sin(x)", "cos(x)"}}));
}

// Lines of plain ASCII are passed over a block of bytes at a time; a bad byte is found in whichever
// line it falls, also after a line of other scripts, whose bytes are checked one by one.
TEST(SessionFormat, DamageIsFoundWhereverItFallsInTheText) {
  std::string lines;
  for (int i = 1; i <= 4; ++i)
    lines += "history\t" + std::string(static_cast<std::size_t>(i * 7), 'a') + "\n";
  for (const std::string& before : {std::string(), std::string("history\t\xC3\xA9t\xC3\xA9\n")}) {
    const std::string good = lines + before + lines;
    const std::size_t goodLines = static_cast<std::size_t>(std::count(good.begin(), good.end(), '\n'));
    const std::string last = "history\t" + std::string(40, 'b') + "\n";
    for (const char* bad : {"\x01", "\x7F", "\\q", "\r", "\xFF"}) {
      for (std::size_t at = 8; at < last.size() - 1; ++at) {
        SCOPED_TRACE(testing::Message() << "byte " << testing::PrintToString(std::string(bad)) << " at " << at
                                        << (before.empty() ? "" : " after UTF-8"));
        std::string damaged = last;
        damaged.replace(at, 1, bad);
        const ReadResult read = ReadSession(Versioned(good + damaged + last));
        ASSERT_TRUE(read.damagedLine);
        EXPECT_EQ(*read.damagedLine, goodLines + 2);
        EXPECT_EQ(read.badLines, 1u);
        // The line after the bad one is read on.
        EXPECT_EQ(read.records, goodLines + 1);
      }
    }
    const ReadResult whole = ReadSession(Versioned(good + last));
    EXPECT_FALSE(whole.damagedLine) << whole.problem;
    EXPECT_EQ(whole.lists.history.size(), goodLines + 1);
  }
}

TEST(SessionFormat, UnknownVersionRestoresNothing) {
  const std::string records = EvaluationRecords({"1", {1, "1"}, {1, "1", "1"}, {}});
  // A higher number, no number, another case and an empty first line are all refused: the line has
  // to match exactly.
  for (const char* version : {"Tallymarker session 2", "Tallymarker session", "tallymarker session 1", ""}) {
    SCOPED_TRACE(version);
    const ReadResult read = ReadSession(std::string(version) + "\n" + records);
    ASSERT_TRUE(read.damagedLine);
    EXPECT_EQ(*read.damagedLine, 1u);
    EXPECT_TRUE(read.lists.rows.empty());
  }
  // A text with no bytes is a session without records, not damage, unlike an empty first line with
  // records behind it. The version line alone is fine too.
  const ReadResult empty = ReadSession("");
  EXPECT_FALSE(empty.damagedLine);
  EXPECT_FALSE(ReadSession(Versioned("")).damagedLine);
}

TEST(SessionFormat, CompactionKeepsTheNewestRows) {
  std::string journal;
  // 50 more than the 10000 rows kept, so rows 1 to 50 drop out and 51 is the oldest left.
  const int total = 10050;
  for (int i = 1; i <= total; ++i) {
    const std::string n = std::to_string(i);
    journal += EvaluationRecords({n, {i, n}, {i, n + "+0", n}, {}});
  }
  // The defaults while reading as well as while writing.
  const ReadResult read = ReadSession(Versioned(journal));
  ASSERT_FALSE(read.damagedLine) << read.problem;
  ASSERT_EQ(read.lists.rows.size(), 10000u);
  EXPECT_EQ(read.lists.rows.front().id, 51);
  EXPECT_EQ(read.lists.rows.back().expression, "10050+0");
  // The counter follows the last row's number, not how many rows are left, so new rows do not
  // reuse numbers.
  EXPECT_EQ(read.lists.expressionCounter, total);

  Lists all;
  for (int i = 1; i <= total; ++i) {
    all.rows.push_back({i, std::to_string(i), "r"});
    all.history.push_back(std::to_string(i));
    all.answers.push_back({i, "a"});
  }
  all.expressionCounter = all.resultCount = total;
  // The reading limits are far above the sizes involved, so what is gone from the result was
  // dropped by CompactText. The middle limit of 100 is the one for answers.
  const ReadResult compact =
      ReadSession(CompactText(all, Limits{10000, 100, 10000}), Limits{100000, 100000, 100000});
  ASSERT_FALSE(compact.damagedLine) << compact.problem;
  ASSERT_EQ(compact.lists.rows.size(), 10000u);
  EXPECT_EQ(compact.lists.rows.front().id, 51);
  EXPECT_EQ(compact.lists.expressionCounter, total);
  ASSERT_EQ(compact.lists.answers.size(), 100u);
  // 100 answers ending at 10050 start at 10050 - 99 = 9951.
  EXPECT_EQ(compact.lists.answers.front().number, total - 99);
  EXPECT_EQ(compact.lists.resultCount, total);
  ASSERT_EQ(compact.lists.history.size(), 10000u);
  EXPECT_EQ(compact.lists.history.back(), "10050");
}

// A restored text is no longer than the input area could have taken: 65,536 UTF-16 units,
// counted after the escapes are undone. A longer one is a bad line, left out.
TEST(SessionFormat, TextsLongerThanTheInputAreaAreDamage) {
  const std::size_t cap = Limits{}.textLength;
  auto repeat = [](const std::string& unit, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += unit;
    return text;
  };
  struct Case {
    const char* name;
    std::string record;
    bool kept;
  };
  const std::string a = repeat("a", cap);
  const Case cases[] = {
      {"a row at the cap", "row\t1\t" + a + "\t1\n", true},
      {"a row past it", "row\t1\t" + a + "a\t1\n", false},
      {"a result past it", "row\t1\t1\t" + a + "a\n", false},
      {"an answer past it", "answer\t1\t" + a + "a\n", false},
      {"a history line past it", "history\t" + a + "a\n", false},
      {"two-byte letters at the cap", "history\t" + repeat("\xC3\xA9", cap) + "\n", true},
      {"escapes at the cap", "history\t" + repeat("\\n", cap) + "\n", true},
      {"escapes past it", "history\t" + repeat("\\x01", cap + 1) + "\n", false},
      // Outside the basic plane a character is two units.
      {"astral letters past it", "history\t" + repeat("\xF0\x9D\x9C\x8B", cap / 2 + 1) + "\n", false},
  };
  const std::string after = "history\tnext\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = ReadSession(Versioned(c.record + after));
    EXPECT_EQ(read.damagedLine.has_value(), !c.kept);
    EXPECT_EQ(read.records, c.kept ? 2u : 1u);
    ASSERT_FALSE(read.lists.history.empty());
    EXPECT_EQ(read.lists.history.back(), "next");
  }
}

// Numbers go on past 2,147,483,647 and read back as written.
TEST(SessionFormat, RowAndAnswerNumbersPastThirtyOneBits) {
  const std::int64_t big = 2147483647;
  const ReadResult journal = ReadSession(Versioned(Evaluations(big - 1, 3)));
  ASSERT_FALSE(journal.damagedLine) << journal.problem;
  ASSERT_EQ(journal.lists.rows.size(), 3u);
  EXPECT_EQ(journal.lists.rows.back().id, big + 1);
  EXPECT_EQ(journal.lists.expressionCounter, big + 1);
  EXPECT_EQ(journal.lists.resultCount, big + 1);
  const ReadResult compact = ReadSession(CompactText(journal.lists));
  ASSERT_FALSE(compact.damagedLine) << compact.problem;
  EXPECT_EQ(compact.lists.rows, journal.lists.rows);
  EXPECT_EQ(compact.lists.answers, journal.lists.answers);
  EXPECT_EQ(compact.lists.expressionCounter, big + 1);
  // The largest 64-bit number is the last one read; one more is damage.
  const ReadResult last =
      ReadSession(Versioned("row\t9223372036854775807\ta\tb\nrow\t9223372036854775808\ta\tb\n"));
  EXPECT_EQ(last.damagedLine, 3u);
  EXPECT_EQ(last.lists.expressionCounter, std::numeric_limits<std::int64_t>::max());
}

TEST(SessionFormat, Path) {
  struct Case {
    const char* state;
    const char* home;
    std::string path;
  };
  // An empty or relative state folder counts as not set and the home folder is used instead. If
  // that is missing or relative as well, the path is empty. A trailing slash is not doubled.
  const Case cases[] = {
      {"/s", "/h", "/s/Tallymarker/session"},
      {"/s/", "/h", "/s/Tallymarker/session"},
      {nullptr, "/h", "/h/.local/state/Tallymarker/session"},
      {"", "/h", "/h/.local/state/Tallymarker/session"},
      {"relative", "/h", "/h/.local/state/Tallymarker/session"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SessionPath(c.state, c.home), c.path);
}

TEST_F(SessionFileTest, AppendMakesPrivateFolderAndFile) {
  // Neither folder level exists yet, so Append has to make both.
  SessionFile file(SessionIn("state/Tallymarker"));
  ASSERT_TRUE(file.Append(EvaluationRecords({"1+2", {1, "3"}, {1, "1+2", "3"}, {}})));
  // Append leaves its bytes waiting for Sync, which clears the mark.
  EXPECT_TRUE(file.SyncPending());
  ASSERT_TRUE(file.Sync());
  EXPECT_FALSE(file.SyncPending());
  ASSERT_TRUE(file.Append(ClearRecord(ListKind::History)));

  struct stat info {};
  ASSERT_EQ(::stat(file.Path().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  for (const char* folder : {"state", "state/Tallymarker"}) {
    ASSERT_EQ(::stat((root_ / folder).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  const std::string text = ReadBytes(file.Path());
  // With start position 0, rfind matches at the very beginning or not at all.
  EXPECT_EQ(text.rfind(std::string(kVersionLine) + "\n", 0), 0u);
  // A new object knows nothing but the path, so what it loads comes from the disk. Three
  // evaluation records and one clear make the four counted below.
  const ReadResult read = SessionFile(file.Path()).Load();
  EXPECT_FALSE(read.damagedLine);
  EXPECT_EQ(read.records, 4u);
  EXPECT_TRUE(read.lists.history.empty());
  EXPECT_EQ(read.lists.rows.size(), 1u);
}

TEST_F(SessionFileTest, CompactCopyReplacesTheJournal) {
  SessionFile file(SessionIn("s"));
  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(file.Append(ClearRecord(ListKind::Rows)));
  Lists lists;
  lists.rows = {{9, "4*4", "16"}};
  lists.expressionCounter = 9;
  ASSERT_TRUE(file.WriteCompact(CompactText(lists)));
  EXPECT_EQ(ReadBytes(file.Path()), Versioned("row\t9\t4*4\t16\n"));
  EXPECT_FALSE(fs::exists(file.Path() + ".new"));
  struct stat info {};
  ASSERT_EQ(::stat(file.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Later records go to the new file, not to the replaced one.
  ASSERT_TRUE(file.Append(ClearRecord(ListKind::Rows)));
  EXPECT_EQ(ReadBytes(file.Path()), Versioned("row\t9\t4*4\t16\nclear\trows\n"));
  WriteBytes(file.Path() + ".new", "Tallymarker session 1\nrow\t1\tleft\tover\n");
  // Copies a crash left half written go with the next compact copy or the removal, once they are
  // old enough not to be another instance's own.
  const std::string leftOld = file.Path() + ".new.Ab12Cd", leftNew = file.Path() + ".new.Xy34Zw";
  WriteBytes(leftOld, "Tallymarker session 1\n");
  WriteBytes(leftNew, "Tallymarker session 1\n");
  fs::last_write_time(leftOld, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  ASSERT_TRUE(file.WriteCompact(CompactText(lists)));
  EXPECT_FALSE(fs::exists(leftOld));
  EXPECT_TRUE(fs::exists(leftNew));
  fs::last_write_time(leftNew, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  ASSERT_TRUE(file.Remove());
  EXPECT_FALSE(fs::exists(leftNew));
  EXPECT_FALSE(fs::exists(file.Path()));
  EXPECT_FALSE(fs::exists(file.Path() + ".new"));
  EXPECT_TRUE(file.Remove());
}

TEST_F(SessionFileTest, DamagedFileMovedAsideWithOneLine) {
  // Nothing has been appended, so the test makes the folder for the file it writes itself.
  fs::create_directories(root_ / "s");
  SessionFile file(SessionIn("s"));
  const std::string good = Versioned(EvaluationRecords({"7", {1, "7"}, {1, "7", "7"}, {}}));
  WriteBytes(file.Path(), good + "row\t2\t8");
  // Declared outside the lambdas because StandardError returns the captured text, not the call's
  // result.
  ReadResult read;
  const std::string said = StandardError([&] { read = file.Load(); });
  ASSERT_TRUE(read.damagedLine);
  EXPECT_EQ(read.lists.rows.size(), 1u);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(file.DamagedPath()), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(file.Path()));
  // The file is moved as it was, with the half record that Load could not use.
  EXPECT_EQ(ReadBytes(file.DamagedPath()), good + "row\t2\t8");

  // A whole file says nothing and stays where it is.
  WriteBytes(file.Path(), good);
  const std::string quiet = StandardError([&] { read = file.Load(); });
  EXPECT_TRUE(quiet.empty()) << quiet;
  EXPECT_FALSE(read.damagedLine);
  EXPECT_TRUE(fs::exists(file.Path()));
  // So does a missing one.
  fs::remove(file.Path());
  EXPECT_TRUE(StandardError([&] { read = file.Load(); }).empty());
  EXPECT_TRUE(read.lists.rows.empty());
}

TEST_F(SessionFileTest, FailuresAreReported) {
  // A folder where the file should be.
  fs::create_directories(root_ / "a" / "session");
  SessionFile folderInPlace(SessionIn("a"));
  EXPECT_FALSE(folderInPlace.Append(ClearRecord(ListKind::Rows)));
  EXPECT_EQ(folderInPlace.LastError(), EISDIR);
  EXPECT_FALSE(folderInPlace.WriteCompact(CompactText({})));
  EXPECT_NE(folderInPlace.LastError(), 0);

  // A file where the folder should be.
  WriteBytes(root_ / "b", "");
  SessionFile fileInPlace(SessionIn("b"));
  EXPECT_FALSE(fileInPlace.Append(ClearRecord(ListKind::Rows)));
  EXPECT_EQ(fileInPlace.LastError(), ENOTDIR);

  // A FIFO with no reader: refused at once instead of holding the writer in open(2), and a FIFO
  // with a reader is still no session.
  fs::create_directories(root_ / "c");
  ASSERT_EQ(::mkfifo(SessionIn("c").c_str(), 0600), 0);
  SessionFile fifoInPlace(SessionIn("c"));
  EXPECT_FALSE(fifoInPlace.Append(ClearRecord(ListKind::Rows)));
  EXPECT_EQ(fifoInPlace.LastError(), ENXIO);
  const int reader = ::open(SessionIn("c").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(fifoInPlace.Append(ClearRecord(ListKind::Rows)));
  EXPECT_EQ(fifoInPlace.LastError(), EINVAL);
  ::close(reader);
}

TEST_F(SessionFileTest, FullDiskLeavesWholeLines) {
  SessionFile file(SessionIn("s"));
  // Creates the file with its version line and one whole record, the state the failed append must
  // return to.
  ASSERT_TRUE(file.Append(ClearRecord(ListKind::Rows)));
  const auto size = static_cast<rlim_t>(fs::file_size(file.Path()));
  // The file may grow by 10 bytes more: the next record would be cut in the middle.
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Set before the limit, since an unhandled SIGXFSZ would end the test program instead of letting
  // the write fail.
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // A history line for 1+2 alone takes 12 bytes, so the three records cannot fit into 10.
  small.rlim_cur = size + 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool appended = file.Append(EvaluationRecords({"1+2", {1, "3"}, {1, "1+2", "3"}, {}}));
  // Kept aside, with the result, so that the limit and the signal are restored before anything is
  // checked.
  const int error = file.LastError();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, previous);
  EXPECT_FALSE(appended);
  EXPECT_EQ(error, EFBIG);
  // The size is back to where it began: bytes that did fit were cut off again, so the next load
  // finds no half record.
  EXPECT_EQ(fs::file_size(file.Path()), size);
  EXPECT_FALSE(SessionFile(file.Path()).Load().damagedLine);
}

TEST_F(SessionFileTest, ReadChangesNothingUntilSettled) {
  fs::create_directories(root_ / "s");
  const std::string path = SessionIn("s");
  const std::string good = Versioned(EvaluationRecords({"7", {1, "7"}, {1, "7", "7"}, {}}));
  WriteBytes(path, good + "row\t2\t8");
  FileRead read;
  const std::string quiet = StandardError([&] { read = SessionFile::Read(path); });
  EXPECT_TRUE(quiet.empty()) << quiet;
  ASSERT_TRUE(read.result.damagedLine);
  EXPECT_EQ(read.result.lists.rows.size(), 1u);
  EXPECT_EQ(read.error, 0);
  EXPECT_TRUE(read.stamp == StampOf(path));
  EXPECT_EQ(ReadBytes(path), good + "row\t2\t8");
  EXPECT_FALSE(fs::exists(path + ".damaged"));

  // The owner settles it as Load would have: moved aside, with one line.
  SessionFile file(path);
  const std::string said = StandardError([&] { file.Settle(read); });
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadBytes(file.DamagedPath()), good + "row\t2\t8");
  EXPECT_EQ(file.LastError(), 0);

  // A folder in the file's place: the error waits for Settle too.
  fs::create_directories(root_ / "d" / "session");
  const FileRead folder = SessionFile::Read(SessionIn("d"));
  EXPECT_EQ(folder.error, EISDIR);
  SessionFile folderFile(SessionIn("d"));
  EXPECT_EQ(folderFile.LastError(), 0);
  folderFile.Settle(folder);
  EXPECT_EQ(folderFile.LastError(), EISDIR);
  EXPECT_TRUE(fs::is_directory(SessionIn("d")));
}

TEST_F(SessionFileTest, StampTellsEveryChangeOfTheFile) {
  struct Case {
    const char* name;
    bool startsWithFile;
    void (*change)(SessionFile&);
    bool same;
  };
  const Case cases[] = {
      {"untouched", true, [](SessionFile&) {}, true},
      {"still missing", false, [](SessionFile&) {}, true},
      {"appended", true, [](SessionFile& f) { ASSERT_TRUE(f.Append(ClearRecord(ListKind::Rows))); }, false},
      {"compact copy", true, [](SessionFile& f) { ASSERT_TRUE(f.WriteCompact(CompactText({}))); }, false},
      {"removed", true, [](SessionFile& f) { ASSERT_TRUE(f.Remove()); }, false},
      {"made", false, [](SessionFile& f) { ASSERT_TRUE(f.Append(ClearRecord(ListKind::Rows))); }, false},
  };
  for (const Case& c : cases) {
    SessionFile file(SessionIn(c.name));
    if (c.startsWithFile) {
      ASSERT_TRUE(file.WriteCompact(CompactText({})));
    }
    const FileRead read = SessionFile::Read(file.Path());
    EXPECT_EQ(read.stamp.exists, c.startsWithFile) << c.name;
    SessionFile other(file.Path());
    c.change(other);
    EXPECT_EQ(read.stamp == StampOf(file.Path()), c.same) << c.name;
  }
}

// Each damage keeps its own copy, newest first, up to a few; the oldest goes.
TEST_F(SessionFileTest, EveryDamagedCopyIsKept) {
  fs::create_directories(root_ / "s");
  SessionFile file(SessionIn("s"));
  auto damaged = [](int n) { return Versioned(Evaluations(1, n) + "row\t9\n"); };
  for (int n = 1; n <= 7; ++n) {
    WriteBytes(file.Path(), damaged(n));
    StandardError([&] { file.Load(); });
  }
  // Five copies: the newest is "session.damaged", then ".1" to ".4".
  EXPECT_EQ(ReadBytes(file.Path() + ".damaged"), damaged(7));
  for (int age = 1; age <= 4; ++age)
    EXPECT_EQ(ReadBytes(file.Path() + ".damaged." + std::to_string(age)), damaged(7 - age)) << age;
  EXPECT_FALSE(fs::exists(file.Path() + ".damaged.5"));
  EXPECT_FALSE(fs::exists(file.Path() + ".damaged.6"));
}

// A file too large to read whole is read a block at a time: what it keeps is what the whole read
// keeps, clears, variables, counters and bad lines alike, lines across the blocks' edges too.
TEST_F(SessionFileTest, LargeFileReadsAsTheWholeText) {
  fs::create_directories(root_ / "s");
  const std::string path = SessionIn("s");
  std::string text = Versioned(Evaluations(1, 20));
  text += "var\tx\t1\nvar\ty\t2\n" + ClearRecord(ListKind::Rows) + "junk\n";
  // Past the whole read's size, with texts of other scripts and escapes that need checking.
  for (std::int64_t i = 1; text.size() < (std::size_t{24} << 20); ++i) {
    text += EvaluationRecords(
        {"caf\xC3\xA9\t" + std::to_string(i), {i, "\xE2\x82\xAC"}, {i, "a\\b", "1"}, {{"x", double(i)}}});
    if (i % 100000 == 0)
      text +=
          "var\tz\t3\n" + ClearRecord(ListKind::Answers) + "row\t1\t" + std::string(600000, 'a') + "\t1\n";
  }
  text += ClearRecord(ListKind::Variables) + "var\ty\t5\n" + Evaluations(7, 3);
  // The newest plot far from the end, a bad one after it.
  text += PlotRecord({"-4 6 fixed -2 2.5", {"sin(x)", "caf\xC3\xA9\t(x)"}}) + Evaluations(10, 20000) +
          "plot\n" + "history\tcut";
  WriteBytes(path, text);
  const ReadResult whole = ReadSession(text);
  ReadResult large;
  StandardError([&] { large = SessionFile(path).Load(); });
  ASSERT_TRUE(whole.damagedLine);
  EXPECT_EQ(large.damagedLine, whole.damagedLine);
  EXPECT_EQ(large.problem, whole.problem);
  EXPECT_EQ(large.badLines, whole.badLines);
  EXPECT_GT(whole.badLines, 2u);
  EXPECT_EQ(large.records, whole.records);
  EXPECT_EQ(large.lists.rows, whole.lists.rows);
  EXPECT_EQ(large.lists.answers, whole.lists.answers);
  EXPECT_EQ(large.lists.history, whole.lists.history);
  EXPECT_EQ(large.lists.expressionCounter, whole.lists.expressionCounter);
  EXPECT_EQ(large.lists.resultCount, whole.lists.resultCount);
  ASSERT_TRUE(whole.lists.plot);
  EXPECT_EQ(whole.lists.plot->curves.size(), 2u);
  EXPECT_EQ(large.lists.plot, whole.lists.plot);
  ASSERT_EQ(large.lists.variables.size(), 1u);
  EXPECT_EQ(large.lists.variables[0].name, "y");
  EXPECT_EQ(large.lists.rows.size(), 10000u);
}

// A session of gigabytes (a hole of zeros with no line end, as a disk error leaves) is read within
// an address space far smaller than the file: the good records on both sides are there, the
// rest counted as one bad line.
TEST_F(SessionFileTest, HugeSparseFileReadsUnderAnAddressLimit) {
  if (!AddressLimitWorks) GTEST_SKIP() << "no address-space limit under the sanitizers";
  fs::create_directories(root_ / "s");
  const std::string path = SessionIn("s");
  WriteBytes(path, Versioned(Evaluations(1, 2)));
  fs::resize_file(path, fs::file_size(path) + (std::uint64_t{3} << 30));
  std::ofstream(path, std::ios::binary | std::ios::app) << "\n" + Evaluations(3, 98);
  const int status = UnderAddressLimit(std::size_t{256} << 20, [&] {
    const ReadResult read = SessionFile(path).Load();
    return read.lists.rows.size() == 100 && read.badLines == 1 && read.damagedLine == 8u &&
           read.lists.rows.back().id == 100;
  });
  EXPECT_EQ(status, 0);
  // Moved aside whole, to be looked at.
  EXPECT_FALSE(fs::exists(path));
  EXPECT_GT(fs::file_size(path + ".damaged"), std::uint64_t{3} << 30);
}

// A long journal is read and compacted within a limit smaller than the journal itself.
TEST_F(SessionFileTest, LongJournalCompactsUnderAnAddressLimit) {
  if (!AddressLimitWorks) GTEST_SKIP() << "no address-space limit under the sanitizers";
  fs::create_directories(root_ / "s");
  const std::string path = SessionIn("s");
  {
    std::ofstream out(path, std::ios::binary);
    out << Versioned("");
    for (std::int64_t i = 1; i <= 2000000; i += 1000) out << Evaluations(i, 1000);
  }
  ASSERT_GT(fs::file_size(path), std::uintmax_t{120} << 20);
  const int status = UnderAddressLimit(std::size_t{96} << 20, [&] {
    SessionFile file(path);
    const ReadResult read = file.Load();
    return !read.damagedLine && read.lists.rows.size() == 10000 && file.WriteCompact(CompactText(read.lists));
  });
  EXPECT_EQ(status, 0);
  const ReadResult compact = ReadSession(ReadBytes(path));
  EXPECT_FALSE(compact.damagedLine);
  EXPECT_EQ(compact.lists.expressionCounter, 2000000);
  EXPECT_LT(fs::file_size(path), std::uintmax_t{4} << 20);
}

// Another user's folder, or one others may write to, holds nothing of this user's: a link planted
// there in the session's or the compact copy's place does not carry the session over a file of
// theirs. Made by the test in a folder anyone may write to; "another user" is a folder given to
// another user id, which needs root to make.
TEST_F(SessionFileTest, SharedFolderIsRefused) {
  const fs::path shared = root_ / "shared";
  fs::create_directories(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::string notes = (root_ / "notes.txt").string();
  WriteBytes(notes, "my notes\n");
  struct Case {
    const char* name;
    mode_t mode;
    bool otherOwner;
  };
  const Case cases[] = {{"others may write", 0777, false},
                        {"a shared folder with the sticky bit", 01777, false},
                        {"the group may write", 0770, false},
                        {"another user's", 0755, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.otherOwner && ::geteuid() != 0) continue;
    const fs::path folder = shared / c.name / "Tallymarker";
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
    if (c.otherOwner) {
      ASSERT_EQ(::chown(folder.c_str(), 4242, 4242), 0);
    }
    const std::string path = (folder / "session").string();
    fs::create_symlink(notes, path + ".new");
    SessionFile file(path);
    EXPECT_FALSE(file.WriteCompact(CompactText({})));
    EXPECT_EQ(file.LastError(), kSharedFolder);
    fs::create_symlink(notes, path);
    EXPECT_FALSE(file.Append(ClearRecord(ListKind::Rows)));
    EXPECT_EQ(file.LastError(), kSharedFolder);
    EXPECT_EQ(SessionFile::Read(path).error, kSharedFolder);
    EXPECT_EQ(ReadBytes(notes), "my notes\n");
  }
}

// A link in the session's place, even in the user's own folder, is neither followed nor replaced:
// reading, appending and the compact copy all refuse it. A link left under the compact copy's old
// fixed name is not written through either.
TEST_F(SessionFileTest, LinkInTheSessionsPlaceIsNotFollowed) {
  fs::create_directories(root_ / "s");
  const std::string path = SessionIn("s");
  const std::string elsewhere = (root_ / "elsewhere").string();
  const std::string kept = Versioned("row\t1\t1\t1\n");
  WriteBytes(elsewhere, kept);

  fs::create_symlink(elsewhere, path + ".new");
  SessionFile file(path);
  ASSERT_TRUE(file.WriteCompact(CompactText({})));
  EXPECT_EQ(ReadBytes(elsewhere), kept);
  EXPECT_EQ(ReadBytes(path), Versioned(""));
  fs::remove(path);

  fs::create_symlink(elsewhere, path);
  const FileRead read = SessionFile::Read(path);
  EXPECT_EQ(read.error, ELOOP);
  EXPECT_TRUE(read.result.lists.rows.empty());
  SessionFile linked(path);
  EXPECT_FALSE(linked.Append(ClearRecord(ListKind::Rows)));
  EXPECT_EQ(linked.LastError(), ELOOP);
  EXPECT_FALSE(linked.WriteCompact(CompactText({})));
  EXPECT_EQ(linked.LastError(), ELOOP);
  // Switching the session off deletes no link either.
  EXPECT_TRUE(linked.Remove());
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(ReadBytes(elsewhere), kept);
  // No temporary is left beside it (the old fixed name's leftover went with the removal).
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root_ / "s")) ++entries;
  EXPECT_EQ(entries, 1u);
}
