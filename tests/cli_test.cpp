// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line evaluator as scripts use it: arguments, standard input, output and status.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli_support.h"
#include "tallymarker/version.h"

namespace {

using testing_support::RunEval;
using testing_support::RunSetup;

// Failures don't stop a run: with "1+1" and "pi=3" both results are printed and the status is 1.
// 2^3^2 groups from the left, (2^3)^2 = 64 rather than 2^9 = 512, an argument such as "-5+3"
// counts as an expression and not an option, and a blank one prints nothing.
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

// Both line endings are accepted and blank lines print no result. The unassigned y reads as 0, so
// y+1 gives 1 and x+y gives 3.
TEST(Cli, StateCarriesFromLineToLine) {
  const auto r = RunEval({}, "x=3\r\nx*2\n\n   \ny+1\nx+y\n");
  EXPECT_EQ(r.out, "3\n6\n1\n3\n");
  EXPECT_EQ(r.status, 0);
}

// The unterminated last line is still evaluated, and its success does not reset the status 1 left
// by the first.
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
      {{"--round=01", "1/3"}, "0.3\n"},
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

// The formats change only the text written, and only in the decimal view; the value kept for
// the next line is the full one.
TEST(Cli, NotationDigitsAndTheZeroThreshold) {
  const struct {
    std::vector<std::string> args;
    const char* out;
  } rows[] = {
      {{"--notation", "scientific", "123456", "0", "-0.00125"}, "1.23456E+05\n0\n-1.25E-03\n"},
      {{"--notation=engineering", "--digits=3", "123456", "2/3", "1.5e-12"}, "123E+03\n667E-03\n1.5E-12\n"},
      {{"--notation", "fixed", "1e20", "1/3"}, "100000000000000000000\n0.333333333333333\n"},
      {{"--notation", "automatic", "--digits", "4", "123456", "1234", "2^31"},
       "1.235E+05\n1234\n2.147E+09\n"},
      {{"--digits", "2", "x=2/3", "x*3"}, "0.67\n2\n"},
      {{"--digits", "1", "--base", "h", "255"}, "$HFF\n"},
      {{"--digits", "3", "--codes", "1/0", "tan(pi/2)"}, "Error#5\nInf\n"},
      {{"--digits", "3", "1+"}, "Error:Syntax error in the expression!\n"},
      {{"--digits=15", "2/3"}, "0.666666666666667\n"},
      {{"--no-zero-threshold", "1e-20", "eps", "x=1e-20", "x*1e20"},
       "1E-20\n9.88131291682493E-14\n1E-20\n1\n"},
      {{"1e-20", "eps"}, "0\n0\n"},
      {{"--no-zero-threshold", "--notation", "engineering", "6.626e-34/1.602e-19"}, "4.13607990012484E-15\n"},
  };
  for (const auto& row : rows) {
    std::string trace;
    for (const std::string& a : row.args) trace += a + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(RunEval(row.args).out, row.out);
  }
}

TEST(Cli, UsageErrors) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--bogus"},
                                             {"--round"},
                                             {"--round", "23"},
                                             {"--round", "-1"},
                                             {"--round", "-0"},
                                             {"--round=-0"},
                                             {"--round=+1"},
                                             {"--round= 1"},
                                             {"--round="},
                                             {"--base", "x"},
                                             {"--functions"},
                                             {"--codes=1"},
                                             {"--notation"},
                                             {"--notation", "sci"},
                                             {"--digits", "0"},
                                             {"--digits", "16"},
                                             {"--digits=-1"},
                                             {"--digits", "x"},
                                             {"--no-zero-threshold=1"}}) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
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
  for (const char* option :
       {"--codes ", "--round N|off ", "--base b|o|d|h ", "--format-negative ", "--degrees ",
        "--notation NAME ", "--digits N ", "--no-zero-threshold ", "--functions DIR ", "--no-color ",
        "--translate ", "--help ", "--version ", "-- "}) {
    const std::size_t at = r.out.find(std::string("\n  ") + option);
    ASSERT_NE(at, std::string::npos) << option;
    const std::size_t end = r.out.find('\n', at + 1);
    EXPECT_GT(end - at, std::string_view(option).size() + 20) << option << " has no explanation";
  }
  EXPECT_NE(r.out.find("Exit status: 0 when"), std::string::npos);
}

// The help and the messages follow the environment's language; result lines stay English for
// scripts unless --translate asks otherwise.
TEST(Cli, LanguageOfTheMessages) {
  const RunSetup german{"export LANG=de_DE.UTF-8"};
  const auto help = RunEval({"--help"}, "", german);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Aufruf: tallymarker-eval", 0), 0u);
  EXPECT_NE(help.out.find("\n  --help             diese Hilfe ausgeben und beenden\n"), std::string::npos);
  const auto usage = RunEval({"--round", "x"}, "", german);
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err.rfind("tallymarker-eval: --round nimmt eine Zahl von 0 bis 22 oder off\nAufruf: ", 0),
            0u)
      << usage.err;
  // LANGUAGE names the language only where the locale is not C, as with gettext.
  EXPECT_EQ(RunEval({"--help"}, "", {"export LANGUAGE=ja"}).out.rfind("usage: ", 0), 0u);
  EXPECT_EQ(RunEval({"--help"}, "", {"export LANGUAGE=ja LANG=de_DE.UTF-8"}).out.rfind("使い方: ", 0), 0u);

  const auto results = RunEval({"1+", "2+2"}, "", german);
  EXPECT_EQ(results.out, "Error:Syntax error in the expression!\n4\n");
  const auto translated = RunEval({"--translate", "1+", "2+2"}, "", german);
  EXPECT_EQ(translated.out.rfind("Fehler:", 0), 0u) << translated.out;
  EXPECT_NE(translated.out.find("\n4\n"), std::string::npos);
  // Codes are for scripts whatever the language.
  EXPECT_EQ(RunEval({"--translate", "--codes", "1+"}, "", german).out, "Error#0\n");
  EXPECT_EQ(RunEval({"--translate", "1+"}).out, "Error:Syntax error in the expression!\n");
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

// The switch affects both directions, sin(30) = 0.5 and arcsin(1) = 90, but leaves sh and angtorad
// alone: angtorad(180) is still pi.
TEST(Cli, Degrees) {
  const auto r =
      RunEval({"--degrees", "sin(30)", "arcsin(1)", "tan(90)", "cos(180)", "sh(1)", "angtorad(180)"});
  EXPECT_EQ(r.out, "0.5\n90\nInf\n-1\n1.1752011936438\n3.14159265358979\n");
  EXPECT_EQ(r.status, 0);
  // Without it, radians.
  EXPECT_EQ(RunEval({"sin(30)", "arcsin(1)"}).out, "-0.988031624092862\n1.5707963267949\n");
  // An option that takes no value is a usage error when given one.
  EXPECT_EQ(RunEval({"--degrees=1", "1"}).status, 2);
}

TEST(Cli, OutputThatCannotBeWritten) {
  std::string many;
  // The results come to 100,000 bytes, so a write can fail while lines are still being read and
  // not just at the end.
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
    // The redirection takes the place of the capture file, so only the status and standard error
    // are checked. Status 3 also wins over the 1 that the failing 1/0 would give.
    const auto r = RunEval(row.args, row.input, {"", row.out});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err.rfind("tallymarker-eval: cannot write the output: ", 0), 0u) << r.err;
    // The first newline must be the last character. Empty text would pass too, as both sides
    // become npos, but the prefix check above rules that out.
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
  // Custom function documents of nearly 1 MiB each, far more of them than the address space
  // holds.
  const testing_support::TempFolder tmp("tallymarker-cli-memory");
  const std::string& folder = tmp.path();
  const std::string description(1'000'000, 'x');
  for (int i = 0; i < 24; ++i) {
    std::ofstream(folder + "/f" + std::to_string(i) + ".cfd", std::ios::binary)
        << "%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nf" << i
        << "\r\n[Parameter List]\r\n\r\n[Expression List]\r\n1\r\n[Description]\r\n"
        << description << "\r\n";
  }
  const auto r = RunEval({"--functions", folder, "f1()"}, "", {"ulimit -v 20000", ""});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tallymarker-eval: out of memory\n");
  EXPECT_EQ(r.status, 3);
}

// What a shell command writes, as many bytes of one character: "head -c N /dev/zero | tr ...".
std::string Bytes(std::size_t count, char c) {
  return "head -c " + std::to_string(count) + " /dev/zero | tr '\\0' " +
         testing_support::ShellQuote(std::string(1, c));
}

TEST(Cli, ALineThatNeverEndsTakesNoMoreMemoryThanOneThatFits) {
  if (!testing_support::AddressLimitWorks) GTEST_SKIP() << "no address-space limit in this build";
  // Each line is many times what the address space holds; only what the engine can take of a
  // line is kept, and a longer line fails as one just too long does.
  const struct {
    std::string source;
    const char* out;
    int status;
  } rows[] = {
      {Bytes(200'000'000, '0') + "; printf '\\n1+1\\n'", "Error:Overflow error!\n2\n", 1},
      {Bytes(100'000'000, '1'), "Error:Overflow error!\n", 1},  // the last line, without a line end
      // What the engine drops from a line may be as long as it likes: leading and trailing
      // spaces, a carriage return at the end, a note.
      {Bytes(100'000'000, ' ') + "; printf '1+1\\n'", "2\n", 0},
      {"printf 2*3; " + Bytes(100'000'000, ' ') + "; printf '\\r\\n'", "6\n", 0},
      {"printf \"1+1 '\"; " + Bytes(100'000'000, 'x') + "; printf '\\n2^3'", "2\n8\n", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    const auto r = RunEval({}, "", {"ulimit -v 40000", "", "", row.source});
    EXPECT_EQ(r.out, row.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, row.status);
  }
}

TEST(Cli, TheCutOfALongLineChangesNoAnswer) {
  // 98,301 bytes are kept of a line: 32,767 characters of three bytes. Around that cut, a line
  // gets the answer it gets whole, or fails as too long when what was left out was more than
  // spaces and a note.
  constexpr std::size_t room = 98'301;
  const std::string closeQuote = "\u2019", fullWidthQuote = "\uff07";
  const auto padded = [](const std::string& head, std::size_t size) {
    return head + std::string(size - head.size(), ' ');
  };
  const struct {
    std::string line;
    const char* out;
  } rows[] = {
      {padded("1+1", room) + closeQuote + "note", "2\n"},          // the mark just past the cut
      {padded("1+1", room - 1) + closeQuote + "note", "2\n"},      // the mark across the cut
      {padded("1+1", room - 2) + fullWidthQuote + "note", "2\n"},  // the mark ends at the cut
      {padded("1+1", room + 9) + "' note", "2\n"},                 // spaces past the cut
      {padded("1+1", room + 9) + "\r", "2\n"},                     // and a carriage return
      {std::string(2 * room, ' ') + "1+1", "2\n"},                 // leading spaces
      {padded("1+1", room) + "+1", "Error#6\n"},                   // too long
      {padded("1+1", room) + "\r ", "Error#6\n"},                  // the return does not end it
      {padded("1+1", room - 1) + "\u00e9+1", "Error#6\n"},         // the character across the cut, and more
      {padded("1+1 'note", room) + "x\r\n", "2\n"},                // a note before the cut
  };
  std::string input;
  std::string out;
  for (const auto& row : rows) {
    input += row.line + "\n";
    out += row.out;
  }
  const auto r = RunEval({"--codes"}, input + "7\n");
  EXPECT_EQ(r.out, out + "7\n");
}

TEST(Cli, StandardInputThatCannotBeRead) {
  const struct {
    const char* in;
    const char* out;
    const char* err;
    int status;
  } rows[] = {
      {"</", "", "cannot read the input: Is a directory", 2},
      {"<&-", "", "cannot read the input: Bad file descriptor", 2},
      {"0>/dev/null", "", "cannot read the input: Bad file descriptor", 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.in);
    const auto r = RunEval({}, "", {"", "", row.in});
    EXPECT_EQ(r.out, row.out);
    EXPECT_EQ(r.err, std::string("tallymarker-eval: ") + row.err + "\n");
    EXPECT_EQ(r.status, row.status);
  }
  // Expressions given as arguments read nothing.
  EXPECT_EQ(RunEval({"1+1"}, "", {"", "", "<&-"}).status, 0);
}

// Starts tallymarker-eval reading `input`, its output and errors going to the files `out` and
// `err`; `testEnd`, the test's own end of the input, is closed in it.
pid_t StartEval(int input, int testEnd, const std::string& out, const std::string& err) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(input, STDIN_FILENO);
    ::dup2(o, STDOUT_FILENO);
    ::dup2(e, STDERR_FILENO);
    ::close(testEnd);
    ::execl(TALLYMARKER_EVAL, TALLYMARKER_EVAL, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// The exit status of `child`, or -1 when it ends otherwise or not within 20 s (then it is killed).
int ExitStatus(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int raw = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(child, &raw, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &raw, 0);
    return -1;
  }
  return ended == child && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(Cli, ANonBlockingInputIsWaitedFor) {
  // Whoever opened the pipe left it non-blocking: a read before anything is written finds
  // nothing yet, which is not the end of the input.
  int pipe[2];
  ASSERT_EQ(::pipe2(pipe, O_NONBLOCK), 0);
  const testing_support::TempFolder folder("tallymarker-cli-nonblocking");
  const std::string& tmp = folder.path();
  const pid_t child = StartEval(pipe[0], pipe[1], tmp + "/out", tmp + "/err");
  ASSERT_GE(child, 0);
  ::close(pipe[0]);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the program reads first
  // A program that took the empty pipe for the end has gone: the write then fails, not the test.
  const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(::write(pipe[1], "1+1\n", 4), 4);
  std::signal(SIGPIPE, oldHandler);
  ::close(pipe[1]);
  EXPECT_EQ(ExitStatus(child), 0);
  EXPECT_EQ(testing_support::ReadBytes(tmp + "/out"), "2\n");
  EXPECT_EQ(testing_support::ReadBytes(tmp + "/err"), "");
}

TEST(Cli, AReadErrorAfterSomeLines) {
  // A terminal that hangs up: reading it fails once its other side is closed.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) GTEST_SKIP() << "no terminals";
  const int side = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
  ASSERT_GE(side, 0);
  termios raw{};
  ASSERT_EQ(::tcgetattr(side, &raw), 0);
  ::cfmakeraw(&raw);  // every byte is read as it is written
  ASSERT_EQ(::tcsetattr(side, TCSANOW, &raw), 0);
  const testing_support::TempFolder folder("tallymarker-cli-terminal");
  const std::string& tmp = folder.path();
  const std::string out = tmp + "/out";
  const pid_t child = StartEval(side, terminal, out, tmp + "/err");
  ASSERT_GE(child, 0);
  ::close(side);
  // A line, and part of the next one, which the hang-up then cuts.
  ASSERT_EQ(::write(terminal, "1+1\n2*", 6), 6);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (testing_support::ReadBytes(out) != "2\n" && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::close(terminal);
  EXPECT_EQ(ExitStatus(child), 3);
  EXPECT_EQ(testing_support::ReadBytes(out), "2\n");
  EXPECT_EQ(testing_support::ReadBytes(tmp + "/err"),
            "tallymarker-eval: cannot read the input: Input/output error\n");
}

TEST(Cli, HelpEvaluatesNothing) {
  // Expressions before --help are not evaluated, and their failure does not change the status.
  const auto r = RunEval({"1/0", "x=1", "--help", "2+2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("usage: tallymarker-eval", 0), 0u);
  // This is the end of the message 1/0 would print; the next check looks for the result of 2+2.
  EXPECT_EQ(r.out.find("invalid!"), std::string::npos);
  EXPECT_EQ(r.out.find("\n4\n"), std::string::npos);
}

TEST(Cli, DeepBracketsFailCleanlyUnderASmallStack) {
  const std::string deep = std::string(8000, '(') + "1" + std::string(8000, ')');
  for (const char* kib : {"256", "512", "2048"}) {
    SCOPED_TRACE(std::string(kib) + " KiB of stack");
    // The second line shows that the process survives the refused one and goes on evaluating. The
    // expected output is the same for all three stack sizes.
    const auto r = RunEval({"--codes"}, deep + "\n((1))\n", {"ulimit -s " + std::string(kib), ""});
    EXPECT_EQ(r.out, "Error#99\n1\n");
    EXPECT_EQ(r.status, 1);
  }
}

TEST(Cli, ManyLinesInOnePipe) {
  std::string input;
  // n starts at 0 without an assignment, so the last of the 20000 lines prints 20000 only if no
  // line was lost or run twice.
  for (int i = 0; i < 20000; ++i) input += "n=n+1\n";
  const auto r = RunEval({"--codes"}, input);
  EXPECT_EQ(r.status, 0);
  // Five digits and the newline make the 6 characters compared.
  EXPECT_EQ(r.out.substr(r.out.size() - 6), "20000\n");
}

}  // namespace
