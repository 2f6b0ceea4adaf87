// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line evaluator as scripts use it: arguments, standard input, output and status.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli_support.h"
#include "tallymarker/version.h"

namespace {

using testing_support::RunEval;

TEST(Cli, EvaluatesArguments) {
  const struct {
    std::vector<std::string> args;
    const char* out;
    int status;
  } rows[] = {
      {{"1+2*3"}, "7\n", 0},
      {{"$hFF and 15"}, "15\n", 0},
      {{"2^3^2", "1/3"}, "64\n0.333333333333333\n", 0},
      {{"1/0"}, "Error:The parameters of the functions or operators are invalid!\n", 1},
      {{"--codes", "1/0"}, "Error#5\n", 1},
      {{"--codes", "1+1", "pi=3"}, "2\nError#7\n", 1},
      {{"' a note"}, "Tallymarker Note Line\n", 0},
      {{"inf"}, "Inf\n", 0},
      {{"-5+3"}, "-2\n", 0},
      {{"--", "--3"}, "3\n", 0},
      {{"   "}, "", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.back());
    const auto r = RunEval(row.args);
    EXPECT_EQ(r.out, row.out);
    EXPECT_EQ(r.status, row.status);
  }
}

TEST(Cli, StateCarriesFromLineToLine) {
  const auto r = RunEval({}, "x=3\r\nx*2\n\n   \ny+1\nx+y\n");
  EXPECT_EQ(r.out, "3\n6\n1\n3\n");
  EXPECT_EQ(r.status, 0);
}

TEST(Cli, LastLineWithoutNewlineAndFailuresInBetween) {
  const auto r = RunEval({"--codes"}, "1+\n2*2");
  EXPECT_EQ(r.out, "Error#0\n4\n");
  EXPECT_EQ(r.status, 1);
}

TEST(Cli, RoundingBaseViewsAndTwosComplement) {
  const struct {
    std::vector<std::string> args;
    const char* out;
  } rows[] = {
      {{"--round", "2", "1/3"}, "0.33\n"},
      {{"--round=0", "7/2", "5/2"}, "4\n2\n"},
      {{"--round", "off", "1/3"}, "0.333333333333333\n"},
      {{"--base", "h", "255"}, "$HFF\n"},
      {{"--base", "o", "255"}, "$O377\n"},
      {{"--base", "b", "255", "2.5"}, "$B11111111\n$B11\n"},
      {{"--base", "h", "-1"}, "-$H1\n"},
      {{"--base", "h", "--format-negative", "-1", "-4294967296", "-4294967297", "-0.3"},
       "$HFFFFFFFF\n$H0\n-$H100000001\n$H100000000\n"},
      {{"--base", "h", "-0.3"}, "-$H0\n"},
      {{"--base", "b", "--format-negative", "-1"}, "$B11111111111111111111111111111111\n"},
      {{"--base", "o", "--format-negative", "-1"}, "$O37777777777\n"},
      {{"--base", "d", "tan(pi/2)"}, "Inf\n"},
      {{"--base", "h", "' note"}, "$H0\n"},
      {{"--base", "h", "--codes", "1/0"}, "Error#5\n"},
  };
  for (const auto& row : rows) {
    std::string trace;
    for (const std::string& a : row.args) trace += a + " ";
    SCOPED_TRACE(trace);
    const auto r = RunEval(row.args);
    EXPECT_EQ(r.out, row.out);
  }
}

TEST(Cli, UsageErrors) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                                    {"--round"},
                                                                                    {"--round", "23"},
                                                                                    {"--round", "-1"},
                                                                                    {"--base", "x"},
                                                                                    {"--functions"},
                                                                                    {"--codes=1"}}) {
    SCOPED_TRACE(args[0]);
    const auto r = RunEval(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: tallymarker-eval"), std::string::npos);
  }
}

TEST(Cli, Help) {
  const auto r = RunEval({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("usage: tallymarker-eval", 0), 0u);
  EXPECT_EQ(r.err, "");
  // Every option on a line of its own, with its argument, followed by what it does.
  for (const char* option : {"--codes ", "--round N|off ", "--base b|o|d|h ", "--format-negative ",
                             "--degrees ", "--functions DIR ", "--help ", "--version ", "-- "}) {
    const std::size_t at = r.out.find(std::string("\n  ") + option);
    ASSERT_NE(at, std::string::npos) << option;
    const std::size_t end = r.out.find('\n', at + 1);
    EXPECT_GT(end - at, std::string_view(option).size() + 20) << option << " has no explanation";
  }
  EXPECT_NE(r.out.find("Exit status: 0 when"), std::string::npos);
}

TEST(Cli, Version) {
  // Like --help, it ends the run where it stands.
  const auto r = RunEval({"1/0", "--version", "2+2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("tallymarker-eval (Tallymarker) " + std::string(tallymarker::VersionText) + "\n", 0),
            0u);
  EXPECT_NE(r.out.find("License GPL-3.0-or-later"), std::string::npos);
  EXPECT_NE(r.out.find("GNU General Public\nLicense, version 3 or later"), std::string::npos);
  EXPECT_EQ(r.err, "");
}

TEST(Cli, Degrees) {
  const auto r =
      RunEval({"--degrees", "sin(30)", "arcsin(1)", "tan(90)", "cos(180)", "sh(1)", "angtorad(180)"});
  EXPECT_EQ(r.out, "0.5\n90\nInf\n-1\n1.1752011936438\n3.14159265358979\n");
  EXPECT_EQ(r.status, 0);
  // Without it, radians.
  EXPECT_EQ(RunEval({"sin(30)", "arcsin(1)"}).out, "-0.988031624092862\n1.5707963267949\n");
  EXPECT_EQ(RunEval({"--degrees=1", "1"}).status, 2);
}

TEST(Cli, OutputThatCannotBeWritten) {
  std::string many;
  for (int i = 0; i < 50000; ++i) many += "1+1\n";
  const struct {
    const char* out;
    std::vector<std::string> args;
    std::string input;
  } rows[] = {
      {">/dev/full", {"1+1"}, ""}, {">&-", {"1+1"}, ""},           {">/dev/full", {}, many},
      {">&-", {}, many},           {">/dev/full", {"--help"}, ""}, {">/dev/full", {"--version"}, ""},
      {">/dev/full", {"1/0"}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.out) + (row.args.empty() ? " standard input" : " " + row.args[0]));
    const auto r = RunEval(row.args, row.input, {"", row.out});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err.rfind("tallymarker-eval: cannot write the output: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one message";
  }
  // Nothing to write, nothing lost.
  EXPECT_EQ(RunEval({"   "}, "", {"", ">&-"}).status, 0);
}

TEST(Cli, APipeClosedEarlyEndsTheRun) {
  // With SIGPIPE ignored, the failed write itself must end the run.
  const testing_support::TempFolder tmp("tallymarker-cli-pipe");
  const std::string command = "trap '' PIPE; yes 1+1 | head -n 2000000 | { " +
                              testing_support::ShellQuote(TALLYMARKER_EVAL) + " 2>" +
                              testing_support::ShellQuote(tmp / "err") + "; echo $? >" +
                              testing_support::ShellQuote(tmp / "status") + "; } | head -n 1 >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(testing_support::ReadBytes(tmp / "status"), "3\n");
  EXPECT_EQ(testing_support::ReadBytes(tmp / "err"),
            "tallymarker-eval: cannot write the output: Broken pipe\n");
}

TEST(Cli, MemoryRunningOutEndsWithAMessage) {
  if (!testing_support::AddressLimitWorks) GTEST_SKIP() << "no address-space limit in this build";
  // A line far beyond what the address space allows.
  // NOLINTNEXTLINE(bugprone-string-constructor): that large on purpose
  const auto r = RunEval({}, std::string(48'000'000, '1'), {"ulimit -v 40000", ""});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tallymarker-eval: out of memory\n");
  EXPECT_EQ(r.status, 3);
}

TEST(Cli, HelpEvaluatesNothing) {
  // Expressions before --help are not evaluated, and their failure does not change the status.
  const auto r = RunEval({"1/0", "x=1", "--help", "2+2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("usage: tallymarker-eval", 0), 0u);
  EXPECT_EQ(r.out.find("invalid!"), std::string::npos);
  EXPECT_EQ(r.out.find("\n4\n"), std::string::npos);
}

TEST(Cli, DeepBracketsFailCleanlyUnderASmallStack) {
  const std::string deep = std::string(8000, '(') + "1" + std::string(8000, ')');
  for (const char* kib : {"256", "512", "2048"}) {
    SCOPED_TRACE(std::string(kib) + " KiB of stack");
    const auto r = RunEval({"--codes"}, deep + "\n((1))\n", {"ulimit -s " + std::string(kib), ""});
    EXPECT_EQ(r.out, "Error#99\n1\n");
    EXPECT_EQ(r.status, 1);
  }
}

TEST(Cli, ManyLinesInOnePipe) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "n=n+1\n";
  const auto r = RunEval({"--codes"}, input);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(r.out.size() - 6), "20000\n");
}

}  // namespace
