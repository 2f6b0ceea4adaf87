// SPDX-License-Identifier: GPL-3.0-or-later
// tallymarker-eval: evaluates expressions with the calculator's engine, one result line each.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/terminal.h"
#include "cli/texts.h"
#include "documents/function_documents.h"
#include "engine/calculator.h"
#include "engine/names.h"
#include "engine/normalize.h"
#include "engine/number_format.h"
#include "engine/result_texts.h"
#include "engine/variables.h"
#include "tallymarker/version.h"

namespace {

using cli::Complain;

constexpr std::string_view kSynopsis =
    "tallymarker-eval [--codes] [--round N|off] [--base b|o|d|h] [--format-negative] [--degrees] "
    "[--notation NAME] [--digits N] [--no-zero-threshold] "
    "[--functions DIR] [--no-color] [--translate] [EXPR ...]";

constexpr std::string_view kContext = "Eval";

std::string_view Tr(std::string_view text) {
  return cli::Tr(kContext, text);
}

// The context of the engine's error messages in the catalogues, which the windows share.
constexpr std::string_view kEngineContext = "EngineMessages";

std::string_view EngineMessage(std::string_view message) {
  return cli::Tr(kEngineContext, message);
}

std::string UsageLine() {
  return cli::Arg(Tr(QT_TRANSLATE_NOOP("Eval", "usage: %1")), {kSynopsis});
}

struct OptionHelp {
  std::string_view option;
  std::string_view text;
};

constexpr OptionHelp kOptionHelp[] = {
    {"--codes",
     QT_TRANSLATE_NOOP("Eval", "print Error# and the error code instead of Error: and the error message")},
    {"--round N|off", QT_TRANSLATE_NOOP("Eval",
                                        "round every operator and function result to N decimal places (0 to "
                                        "22, ties to even); default: off, no rounding")},
    {"--base b|o|d|h", QT_TRANSLATE_NOOP("Eval",
                                         "show results in binary ($B), octal ($O), decimal (the default) or "
                                         "hexadecimal ($H)")},
    {"--format-negative", QT_TRANSLATE_NOOP("Eval",
                                            "in the b, o and h views, show negative results as 32-bit two's "
                                            "complement: -1 as $HFFFFFFFF")},
    {"--degrees", QT_TRANSLATE_NOOP("Eval",
                                    "angles in degrees for sin, cos, tan, cot, sec and csc, and from arcsin "
                                    "to arccsc; default: radians")},
    {"--notation NAME",
     QT_TRANSLATE_NOOP("Eval",
                       "how decimal results are written: automatic (the default) with an "
                       "exponent below 1E-4 and from 10^N on (N the digits shown), fixed "
                       "never, scientific always, engineering always and a multiple of 3")},
    {"--digits N", QT_TRANSLATE_NOOP("Eval",
                                     "significant digits shown in decimal results, 1 to 15 (the default), "
                                     "rounded half away from zero; variables keep the full value")},
    {"--no-zero-threshold", QT_TRANSLATE_NOOP("Eval",
                                              "results up to eps (9.88131291682493E-14) as they are; by "
                                              "default they are 0")},
    {"--functions DIR",
     QT_TRANSLATE_NOOP("Eval",
                       "load every *.cfd custom function document in DIR first; a document "
                       "that cannot be read or is larger than 1 MiB is skipped with a "
                       "message on standard error")},
    {"--no-color",
     QT_TRANSLATE_NOOP("Eval",
                       "no colours at the terminal; setting NO_COLOR to any value but the empty "
                       "one does the same")},
    {"--translate", QT_TRANSLATE_NOOP("Eval",
                                      "write Error: and the error messages of the result lines in the "
                                      "language of the other messages; by default they are English, for "
                                      "scripts")},
    {"--help", QT_TRANSLATE_NOOP("Eval", "print this help and exit")},
    {"--version", QT_TRANSLATE_NOOP("Eval", "print the version and the licence and exit")},
    {"--", QT_TRANSLATE_NOOP("Eval", "end the options; every later argument is an expression")},
};

// What --help prints after the usage line, one paragraph each; the options go after the second.
// Each paragraph is one text, written in pieces.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
constexpr std::string_view kHelpParagraphs[] = {
    QT_TRANSLATE_NOOP("Eval",
                      "Evaluates expressions with the Tallymarker calculator's engine and prints one result "
                      "line for each."),
    QT_TRANSLATE_NOOP("Eval", "Options (a value may also follow an equals sign, as in --round=2):"),
    QT_TRANSLATE_NOOP(
        "Eval",
        "Expressions come from the EXPR arguments or, when there are none, from standard input, "
        "one per line; variables keep their values from line to line. A line of only spaces is "
        "skipped; every other line prints one line: the result, or Error: and the error "
        "message. A line longer than the engine takes (32,767 characters) fails with "
        "Error:Overflow error!, however long it is."),
    QT_TRANSLATE_NOOP(
        "Eval",
        "With no EXPR, standard input a terminal and standard output or standard error one too, "
        "it asks for each line with a prompt: the line can be edited, Up and Down recall earlier "
        "lines, kept in $XDG_STATE_HOME/Tallymarker/eval_history (~/.local/state/... by "
        "default), and Tab completes the names of functions, constants and variables. Results "
        "and errors are in colour when standard output is a terminal. Ctrl+D leaves, with "
        "status 0 unless the output cannot be written."),
    QT_TRANSLATE_NOOP("Eval",
                      "The messages and this help are in the language of the LANGUAGE, LC_ALL, LC_MESSAGES "
                      "and LANG variables where it has been translated (German, Japanese, Simplified "
                      "Chinese)."),
    QT_TRANSLATE_NOOP(
        "Eval",
        "Exit status: 0 when every line succeeded, 1 when any line failed, 2 for a usage error, "
        "a --functions folder that cannot be read or a standard input that cannot be read at "
        "all, 3 when the output cannot be written, memory runs out or reading the standard "
        "input fails after some of it was read."),
};
// NOLINTEND(bugprone-suspicious-missing-comma)

// The help's lines are at most this wide, in terminal columns; the options' texts start at
// kOptionColumn.
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kOptionColumn = 21;

std::string HelpText() {
  std::string help = UsageLine() + "\n";
  for (std::size_t i = 0; i < std::size(kHelpParagraphs); ++i) {
    help += '\n';
    help += cli::Wrap(Tr(kHelpParagraphs[i]), 0, 0, kHelpWidth);
    help += '\n';
    if (i != 1) continue;
    for (const OptionHelp& option : kOptionHelp) {
      std::string line = "  " + std::string(option.option);
      line.append(line.size() + 2 <= kOptionColumn ? kOptionColumn - line.size() : 2, ' ');
      help += line + cli::Wrap(Tr(option.text), line.size(), kOptionColumn, kHelpWidth) + '\n';
    }
  }
  return help;
}

// Exit status for an output that cannot be written and for memory that runs out.
constexpr int kTrouble = 3;

struct Options {
  bool codes = false;
  int round = -1;
  engine::BaseView view = engine::BaseView::Decimal;
  bool formatNegative = false;
  bool degrees = false;
  engine::NumberFormat format;
  bool zeroThreshold = true;
  std::string functions;
  bool loadFunctions = false;
  bool noColor = false;
  bool translate = false;
  std::vector<std::string> expressions;
};

// Standard output, written directly so that every failed write is seen: the first one ends the
// program's output, and Close tells whether everything arrived.
class Output {
 public:
  bool Write(std::string_view bytes) {
    while (ok_ && !bytes.empty()) {
      const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Fail(n < 0 ? errno : EIO);
        break;
      }
      wrote_ = true;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return ok_;
  }

  // Closing finds errors that a write could not report yet; an output that was closed from
  // the start and never written to is no error.
  bool Close() {
    if (ok_ && ::close(STDOUT_FILENO) != 0 && (wrote_ || errno != EBADF)) Fail(errno);
    return ok_;
  }

  bool Ok() const { return ok_; }

 private:
  void Fail(int error) {
    ok_ = false;
    Complain(cli::Arg(Tr(QT_TRANSLATE_NOOP("Eval", "cannot write the output: %1")), {std::strerror(error)}));
  }

  bool ok_ = true;
  bool wrote_ = false;
};

Output& StandardOutput() {
  static Output output;
  return output;
}

// The status after a run that had `status` to give: the output's failure outranks it.
int Finish(int status) {
  return StandardOutput().Close() ? status : kTrouble;
}

int UsageError(const std::string_view message) {
  const std::string usage = UsageLine();
  Complain(message);
  std::fprintf(stderr, "%s\n", usage.c_str());
  return 2;
}

// Parses the arguments; returns -1 to go on, or the exit status.
int ParseArguments(int argc, char** argv, Options& options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Anything else is an expression, "-h" and "-5+3" included.
    if (optionsEnded || arg.substr(0, 2) != "--") {
      options.expressions.emplace_back(arg);
      continue;
    }
    std::string_view value;
    bool hasValue = false;
    if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasValue = true;
    }
    auto takeValue = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help") {
      // After a failed write the later ones do nothing, so the first failure is the one told.
      StandardOutput().Write(HelpText());
      return Finish(0);
    } else if (arg == "--version") {
      Output& out = StandardOutput();
      out.Write("tallymarker-eval (Tallymarker) ");
      out.Write(tallymarker::VersionText);
      out.Write("\n");
      out.Write(tallymarker::LicenceNotice);
      return Finish(0);
    } else if (arg == "--codes" && !hasValue) {
      options.codes = true;
    } else if (arg == "--format-negative" && !hasValue) {
      options.formatNegative = true;
    } else if (arg == "--degrees" && !hasValue) {
      options.degrees = true;
    } else if (arg == "--translate" && !hasValue) {
      options.translate = true;
    } else if (arg == "--no-color" && !hasValue) {
      options.noColor = true;
    } else if (arg == "--no-zero-threshold" && !hasValue) {
      options.zeroThreshold = false;
    } else if (arg == "--notation") {
      if (!takeValue())
        return UsageError(
            Tr(QT_TRANSLATE_NOOP("Eval", "--notation needs automatic, fixed, scientific or engineering")));
      if (value == "automatic")
        options.format.notation = engine::Notation::Automatic;
      else if (value == "fixed")
        options.format.notation = engine::Notation::Fixed;
      else if (value == "scientific")
        options.format.notation = engine::Notation::Scientific;
      else if (value == "engineering")
        options.format.notation = engine::Notation::Engineering;
      else
        return UsageError(
            Tr(QT_TRANSLATE_NOOP("Eval", "--notation takes automatic, fixed, scientific or engineering")));
    } else if (arg == "--digits") {
      if (!takeValue()) return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--digits needs N (1 to 15)")));
      int n = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || ptr != value.data() + value.size() || value[0] == '-' || n < 1 ||
          n > engine::kMaxShownDigits)
        return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--digits takes a number from 1 to 15")));
      options.format.digits = n;
    } else if (arg == "--round") {
      if (!takeValue()) return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--round needs N (0 to 22) or off")));
      // Digits only: "-0" reads as 0 but names no number of places.
      int n = -1;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (value == "off") {
        options.round = -1;
      } else if (ec == std::errc() && ptr == value.data() + value.size() && value[0] != '-' && n <= 22) {
        options.round = n;
      } else {
        return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--round takes a number from 0 to 22, or off")));
      }
    } else if (arg == "--base") {
      if (!takeValue()) return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--base needs b, o, d or h")));
      if (value == "b")
        options.view = engine::BaseView::Binary;
      else if (value == "o")
        options.view = engine::BaseView::Octal;
      else if (value == "d")
        options.view = engine::BaseView::Decimal;
      else if (value == "h")
        options.view = engine::BaseView::Hexadecimal;
      else
        return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--base takes b, o, d or h")));
    } else if (arg == "--functions") {
      if (!takeValue()) return UsageError(Tr(QT_TRANSLATE_NOOP("Eval", "--functions needs a folder")));
      options.functions = std::string(value);
      options.loadFunctions = true;
    } else {
      return UsageError(cli::Arg(Tr(QT_TRANSLATE_NOOP("Eval", "unknown option %1")), {argv[i]}));
    }
  }
  return -1;
}

// Defines the functions of the folder's documents and adds the names of those defined to `names`.
int LoadFunctions(engine::Calculator& calculator, const std::string& folder,
                  std::vector<std::string>& names) {
  std::vector<names::FunctionRecord> records;
  std::vector<std::string> unread;
  if (!names::ReadAllFunctionDocuments(folder, records, &unread)) {
    Complain(cli::Arg(Tr(QT_TRANSLATE_NOOP("Eval", "cannot read the custom functions in %1")), {folder}));
    return 2;
  }
  for (const std::string& path : unread) {
    Complain(cli::Arg(Tr(QT_TRANSLATE_NOOP("Eval", "skipped %1: it cannot be read or is larger than 1 MiB")),
                      {path}));
  }
  for (const names::FunctionRecord& record : records) {
    const names::DefineResult result = names::DefineInEngine(calculator, record);
    if (result == names::DefineResult::Defined) names.push_back(record.Name);
    if (result == names::DefineResult::EmptyExpressionList) {
      Complain(record.Name + ": " + std::string(names::EmptyExpressionListMessage));
    }
  }
  return -1;
}

// The result line of a failure under --translate: "Error:" and the message in the messages'
// language.
std::string TranslatedError(std::string_view message) {
  return std::string(Tr(QT_TRANSLATE_NOOP("Eval", "Error:"))).append(EngineMessage(message));
}

// The colours of an answer at the terminal: results in green, errors in red.
constexpr std::string_view kResultColor = "\x1b[32m";
constexpr std::string_view kErrorColor = "\x1b[31m";
constexpr std::string_view kNoColor = "\x1b[0m";

class Evaluator {
 public:
  Evaluator(engine::Calculator& calculator, const Options& options)
      : calculator_(calculator), options_(options) {}

  void SetColored(bool colored) { colored_ = colored; }

  void Line(std::string_view line) {
    line_.assign(line);
    Line(line_);
  }

  // The same, worked on in place: `line` holds nothing of use afterwards, but keeps its room.
  void Line(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The calculator ignores input that is only spaces.
    if (engine::TrimSpaces(line).empty()) return;
    calculator_.EvaluateForDisplay(line, options_.view, options_.formatNegative, texts_);
    const std::string& text = options_.codes ? texts_.Entry : texts_.RowResult;
    if (texts_.Failed && options_.translate && !options_.codes) {
      Answer(TranslatedError(texts_.Display), true);
    } else if (texts_.Failed || options_.view != engine::BaseView::Decimal || options_.format.IsPlain()) {
      Answer(text, texts_.Failed);
    } else {
      Answer(engine::FormatNumberText(text, options_.format), false);
    }
    if (out_.size() > (1 << 16)) Flush();
  }

  // A line longer than the engine takes fails as the engine fails it, without being evaluated.
  void TooLong() {
    const std::string_view message = engine::ErrorMessage(engine::ErrOverflow);
    Answer(options_.codes       ? "Error#" + std::to_string(engine::ErrOverflow)
           : options_.translate ? TranslatedError(message)
                                : "Error:" + std::string(message),
           true);
  }

  // False once the output cannot be written.
  bool Flush() {
    const bool ok = StandardOutput().Write(out_);
    out_.clear();
    return ok;
  }

  bool Failed() const { return failed_; }

 private:
  void Answer(std::string_view text, bool failed) {
    failed_ = failed_ || failed;
    if (colored_) out_ += failed ? kErrorColor : kResultColor;
    out_ += text;
    if (colored_) out_ += kNoColor;
    out_ += '\n';
  }

  engine::Calculator& calculator_;
  const Options& options_;
  // Kept, so that their strings keep their room from line to line.
  std::string line_;
  engine::ResultTexts texts_;
  std::string out_;
  bool failed_ = false;
  bool colored_ = false;
};

// The most of a line that is kept: the engine takes 32,767 characters, and none of them is
// longer than three bytes. Leading spaces, which the engine drops, are not kept either.
constexpr std::size_t kLineRoom = 3 * engine::MaxNameIndexLength;

// One line of standard input as its pieces arrive, kept up to kLineRoom bytes, so a line that
// never ends costs no more memory than one the engine could take.
class LineCollector {
 public:
  void Add(std::string_view piece) {
    if (line_.empty()) piece.remove_prefix(std::min(piece.find_first_not_of(' '), piece.size()));
    if (line_.size() < kLineRoom) {
      const std::size_t take = std::min(piece.size(), kLineRoom - line_.size());
      line_.append(piece.substr(0, take));
      piece.remove_prefix(take);
      if (line_.size() == kLineRoom) spare_ = 3;  // the character at the end is kept whole
    }
    // Past the room, spaces are dropped, and a carriage return that ends the line: neither
    // changes the answer there. Any other character makes the line too long unless it starts a
    // note, so it is kept whole to tell, and nothing after it.
    for (const char c : piece) {
      if (spare_ > 0 && IsContinuation(c)) {
        line_ += c;
        --spare_;
        continue;
      }
      spare_ = 0;
      if (cut_) return;
      if (return_) {
        cut_ = true;
        return;
      }
      if (c == ' ') continue;
      if (c == '\r') {
        return_ = true;
        continue;
      }
      line_ += c;
      cut_ = true;
      spare_ = 3;
    }
  }

  bool Empty() const { return line_.empty(); }

  // Answers the line and starts the next one. A cut line is answered as it would be whole when
  // what was kept holds the start of its note; otherwise it is too long for the engine. The line
  // is evaluated where it was collected.
  void AnswerWith(Evaluator& evaluator) {
    if (cut_ && !InNote())
      evaluator.TooLong();
    else
      evaluator.Line(line_);
    line_.clear();
    cut_ = return_ = false;
    spare_ = 0;
  }

 private:
  static bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

  // Whether the kept part holds the start of a note, in any of the forms the engine reads as '.
  bool InNote() const {
    std::string folded = line_;
    engine::FoldFullWidth(folded);
    return folded.find('\'') != std::string::npos;
  }

  std::string line_;
  bool cut_ = false;       // bytes of the line were left out
  bool return_ = false;    // a carriage return past the room, left out
  std::size_t spare_ = 0;  // continuation bytes still kept for the last character
};

// Waits until a descriptor left non-blocking by whoever opened it has something to read.
bool AwaitInput() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&input, 1, -1);
  } while (ready < 0 && errno == EINTR);
  return ready >= 0;
}

// Reads standard input in chunks and answers every complete line of a chunk before the next
// read, so a pipe is fast and an interactive session sees each answer at once. Stops at the
// first answer that cannot be written. Returns -1 to go on, or the exit status when standard
// input cannot be read: 2 when nothing could be read, 3 after some of it was; the line a read
// error cuts is not answered.
int EvaluateInput(Evaluator& evaluator) {
  LineCollector line;
  char buffer[1 << 16];
  bool readSome = false;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && AwaitInput()) continue;
    if (n < 0) {
      const int error = errno;
      evaluator.Flush();
      Complain(cli::Arg(Tr(QT_TRANSLATE_NOOP("Eval", "cannot read the input: %1")), {std::strerror(error)}));
      return readSome ? kTrouble : 2;
    }
    if (n == 0) break;
    readSome = true;
    std::string_view chunk(buffer, static_cast<std::size_t>(n));
    for (std::size_t at; (at = chunk.find('\n')) != std::string_view::npos; chunk.remove_prefix(at + 1)) {
      line.Add(chunk.substr(0, at));
      line.AnswerWith(evaluator);
    }
    line.Add(chunk);
    if (!evaluator.Flush()) return -1;
  }
  if (!line.Empty()) line.AnswerWith(evaluator);
  evaluator.Flush();
  return -1;
}

// Whether the answers at the terminal are coloured: standard output is a terminal too, and
// neither --no-color nor NO_COLOR (https://no-color.org) asks for plain text.
bool WantsColor(const Options& options) {
  const char* noColor = std::getenv("NO_COLOR");
  return !options.noColor && (!noColor || !*noColor) && ::isatty(STDOUT_FILENO);
}

// The names Tab completes: every function with its "(", the constants and the variables.
std::vector<std::string> CompletionNames(const engine::Calculator& calculator,
                                         const std::vector<std::string>& customFunctions) {
  std::vector<std::string> names;
  for (const std::string_view name : engine::BuiltinFunctionNames()) names.push_back(std::string(name) + "(");
  for (const std::string& name : customFunctions) names.push_back(name + "(");
  for (const std::string_view name : engine::ConstantNames()) names.emplace_back(name);
  for (engine::VariableRecord& variable : calculator.VariableValues())
    names.push_back(std::move(variable.Name));
  return names;
}

// Whether the lines come from a person at a terminal: standard input is one, and standard
// output or standard error is one too, to show the prompt on.
bool AtTerminal() {
  return ::isatty(STDIN_FILENO) && (::isatty(STDOUT_FILENO) || ::isatty(STDERR_FILENO));
}

// Answers the lines typed at the terminal; Ctrl+D ends the session with status 0. Returns -1
// when the terminal is to be read as a pipe is, for want of GNU Readline.
int RunAtTerminal(const Options& options, Evaluator& evaluator, const engine::Calculator& calculator,
                  const std::vector<std::string>& customFunctions) {
  // Readline edits the line in the terminal's own encoding; the engine reads no locale.
  std::setlocale(LC_CTYPE, "");
  evaluator.SetColored(WantsColor(options));
  LineCollector collector;
  cli::TerminalSession session;
  session.answer = [&](std::string_view line) {
    collector.Add(line);
    collector.AnswerWith(evaluator);
    return evaluator.Flush();
  };
  session.names = [&] { return CompletionNames(calculator, customFunctions); };
  switch (cli::RunTerminal(session)) {
    case cli::TerminalEnd::Left:
      return Finish(0);
    case cli::TerminalEnd::OutputFailed:
      return Finish(kTrouble);
    case cli::TerminalEnd::NoReadline:
      break;
  }
  evaluator.SetColored(false);
  return -1;
}

int Run(int argc, char** argv) {
  cli::SetLanguage(cli::MessageLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                        std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  Options options;
  if (const int status = ParseArguments(argc, argv, options); status >= 0) return status;

  engine::Calculator calculator;
  calculator.SetRounding(options.round);
  calculator.SetDegrees(options.degrees);
  calculator.SetZeroThreshold(options.zeroThreshold);
  std::vector<std::string> customFunctions;
  if (options.loadFunctions) {
    if (const int status = LoadFunctions(calculator, options.functions, customFunctions); status >= 0)
      return status;
  }

  Evaluator evaluator(calculator, options);
  if (options.expressions.empty() && AtTerminal()) {
    if (const int status = RunAtTerminal(options, evaluator, calculator, customFunctions); status >= 0)
      return status;
  }
  if (options.expressions.empty()) {
    if (const int status = EvaluateInput(evaluator); status >= 0) return Finish(status);
  } else {
    for (const std::string& expression : options.expressions) {
      evaluator.Line(expression);
      if (!StandardOutput().Ok()) break;
    }
    evaluator.Flush();
  }
  return Finish(evaluator.Failed() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    Complain(Tr(QT_TRANSLATE_NOOP("Eval", "out of memory")));
    return kTrouble;
  }
}
