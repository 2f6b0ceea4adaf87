// SPDX-License-Identifier: GPL-3.0-or-later
// tallymarker-eval --functions DIR: custom function documents loaded before evaluating.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

using testing_support::RunEval;

std::string Fixture(const std::string& relative) {
  return std::string(TEST_FIXTURES) + "/functions/" + relative;
}

TEST(CliFunctions, DefinesEveryAcceptedDocument) {
  const auto r =
      RunEval({"--functions", Fixture("basic"), "2*hyp(3,4)", "3*two()", "mean3(1,2,6)", "extra(1)"});
  EXPECT_EQ(r.out, "10\n6\n3\n1.5\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // The same through standard input, with the option's value after "=".
  const auto piped = RunEval({"--functions=" + Fixture("basic")}, "hyp(6,8)\r\ns\n");
  EXPECT_EQ(piped.out, "10\n100\n");
  EXPECT_EQ(piped.status, 0);
}

TEST(CliFunctions, ParametersWrittenWithSpacesReadTheArguments) {
  // hyp.cfd: parameters "a, b", expression list "sqrt(a * a + b * b)".
  const auto r = RunEval({"--functions", Fixture("spaces")}, "hyp(3,4)\na=10\nhyp(3,4)\nhyp(a,24)\na\n");
  EXPECT_EQ(r.out, "5\n10\n5\n26\n10\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST(CliFunctions, LeftOutDocumentsAreNotDefined) {
  // Hidden files, other extensions and sub-folders are no documents.
  const auto r = RunEval({"--codes", "--functions", Fixture("basic"), "hidden()", "wrong()", "inner()"});
  EXPECT_EQ(r.out, "Error#0\nError#0\nError#0\n");
  EXPECT_EQ(r.status, 1);
}

TEST(CliFunctions, ListingOrderDecidesAndEngineErrorsStaySilent) {
  // a.cfd and B.cfd both define dup, c.cfd's f calls g, which D.cfd then cannot define.
  const auto r = RunEval({"--codes", "--functions", Fixture("order"), "dup()", "f(1)", "inside()"});
  EXPECT_EQ(r.out, "1\nError#0\n42\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
}

TEST(CliFunctions, ToleratedDocumentsAndAListOfNotesOnly) {
  const auto r =
      RunEval({"--codes", "--functions", Fixture("tolerant"), "pre(2)", "nodesc()", "cronly(5)", "lfonly()"});
  EXPECT_EQ(r.out, "200\n8\n4\nError#0\n");
  // The one message a load can give, for the document whose expression list is only notes.
  EXPECT_EQ(r.err, "tallymarker-eval: onlynotes: The Expression List can not be Empty or only Note Line!\n");
  EXPECT_EQ(r.status, 1);
}

TEST(CliFunctions, AFolderThatCannotBeRead) {
  for (const std::string& folder : {Fixture("missing"), Fixture("basic/hyp.cfd")}) {
    SCOPED_TRACE(folder);
    const auto r = RunEval({"--functions", folder, "1+1"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tallymarker-eval: cannot read the custom functions in " + folder + "\n");
    EXPECT_EQ(r.status, 2);
  }
  const auto missingValue = RunEval({"--functions"});
  EXPECT_EQ(missingValue.status, 2);
  EXPECT_NE(missingValue.err.find("--functions needs a folder"), std::string::npos);
}

// A folder with hyp.cfd and one document that cannot be read, made by `spoil`.
template <typename Spoil>
testing_support::RunResult WithOneBadDocument(Spoil spoil, const testing_support::RunSetup& setup = {}) {
  char pattern[] = "/tmp/tallymarker-cli-functions-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  std::filesystem::copy_file(Fixture("basic/hyp.cfd"), folder + "/hyp.cfd");
  spoil(folder + "/bad.cfd");
  auto r = RunEval({"--functions", folder, "hyp(3,4)", "2*2"}, "", setup);
  // The folder's name varies from run to run.
  for (std::size_t at; (at = r.err.find(folder)) != std::string::npos;)
    r.err.replace(at, folder.size(), "DIR");
  std::filesystem::remove_all(folder);
  return r;
}

TEST(CliFunctions, ADocumentOverTheSizeCapIsSkipped) {
  if (!testing_support::AddressLimitWorks) GTEST_SKIP() << "no address-space limit in this build";
  // Sparse, so the test writes nothing: only reading it whole would need the memory.
  const auto r = WithOneBadDocument(
      [](const std::string& path) {
        std::ofstream(path) << "%%Tallymarker Custom Function Document - 1.0\r\n";
        std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
      },
      {"ulimit -v 400000", ""});
  EXPECT_EQ(r.out, "5\n4\n");
  EXPECT_EQ(r.err, "tallymarker-eval: skipped DIR/bad.cfd: it cannot be read or is larger than 1 MiB\n");
  EXPECT_EQ(r.status, 0);
  // Just over the cap is too much as well.
  const auto over = WithOneBadDocument([](const std::string& path) {
    std::ofstream(path) << "%%Tallymarker Custom Function Document - 1.0\r\n";
    std::filesystem::resize_file(path, (std::uintmax_t{1} << 20) + 1);
  });
  EXPECT_EQ(over.out, "5\n4\n");
  EXPECT_EQ(over.status, 0);
  EXPECT_NE(over.err.find("skipped DIR/bad.cfd"), std::string::npos);
}

TEST(CliFunctions, ADocumentThatCannotBeOpenedIsSkipped) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens any file";
  const auto r = WithOneBadDocument([](const std::string& path) {
    std::filesystem::copy_file(Fixture("basic/two.cfd"), path);
    ::chmod(path.c_str(), 0);
  });
  EXPECT_EQ(r.out, "5\n4\n");
  EXPECT_EQ(r.err, "tallymarker-eval: skipped DIR/bad.cfd: it cannot be read or is larger than 1 MiB\n");
  EXPECT_EQ(r.status, 0);
}

TEST(CliFunctions, AnEmptyFolderDefinesNothing) {
  char pattern[] = "/tmp/tallymarker-cli-functions-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  const auto r = RunEval({"--functions", folder, "1+1"});
  std::filesystem::remove_all(folder);
  EXPECT_EQ(r.out, "2\n");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
