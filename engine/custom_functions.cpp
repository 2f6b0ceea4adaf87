// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/custom_functions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/builtins.h"
#include "engine/engine_state.h"
#include "engine/normalize.h"
#include "engine/scanner.h"

namespace engine {

namespace {

// Definition checks always show their error, so the flag is cleared before reporting.
bool DefinitionFails(int code) {
  EngineState& s = State();
  s.ErrorFlag = false;
  s.ErrorCode = code;
  ReportError(code);
  return false;
}

// Splits the parameter text into named slots; false when a part is blank.
bool BuildParameters(const std::string& parameterText, std::vector<CustomParameter>& parameters) {
  parameters.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = parameterText.find(',', start);
    std::string_view part =
        std::string_view(parameterText)
            .substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::string name(TrimSpaces(part));
    if (name.empty()) return false;
    parameters.push_back({std::move(name), "0"});
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool CallsFunction(std::string_view expressionList, const std::string& name) {
  return expressionList.find(name + "(") != std::string_view::npos;
}

bool AnyEntryCalls(const std::string& name) {
  for (const CustomFunctionEntry& entry : State().CustomFunctions.Entries) {
    if (CallsFunction(entry.ExpressionList, name)) return true;
  }
  return false;
}

// Where `pattern` occurs in `text` from `start` on, left to right and without overlapping. The
// search is linear whatever the texts: a call text can be long and made of few characters, and
// a plain search would then compare it again at every position.
std::vector<std::size_t> Occurrences(std::string_view text, std::string_view pattern, std::size_t start,
                                     std::size_t most = std::string::npos) {
  std::vector<std::size_t> found;
  const std::size_t m = pattern.size();
  if (m == 0 || start > text.size()) return found;
  std::vector<std::size_t> border(m, 0);  // longest proper border of each prefix
  for (std::size_t i = 1, k = 0; i < m; ++i) {
    while (k > 0 && pattern[i] != pattern[k]) k = border[k - 1];
    if (pattern[i] == pattern[k]) ++k;
    border[i] = k;
  }
  for (std::size_t i = start, k = 0; i < text.size(); ++i) {
    while (k > 0 && text[i] != pattern[k]) k = border[k - 1];
    if (text[i] == pattern[k]) ++k;
    if (k == m) {
      found.push_back(i + 1 - m);
      if (found.size() == most) break;
      k = 0;  // the next occurrence starts after this one
    }
  }
  return found;
}

// Replaces every occurrence of `from` at or after `start`. The size of the result is worked out
// first, so a replacement that would pass `limit` fails before anything is built. Only the text
// from `start` on is read and rebuilt; `work` grows by that much.
bool ReplaceEvery(std::string& text, const std::string& from, const std::string& to, std::size_t start,
                  std::size_t limit, std::size_t& work) {
  const std::vector<std::size_t> at = Occurrences(text, from, start);
  work += text.size() - std::min(start, text.size());
  const std::size_t count = at.size();
  if (count == 0) return true;
  const std::size_t kept = text.size() - count * from.size();
  if (kept > limit || to.size() > (limit - kept) / count) return false;
  std::string tail;
  tail.reserve(kept - start + count * to.size());
  std::size_t i = start;
  for (std::size_t position : at) {
    tail.append(text, i, position - i);
    tail += to;
    i = position + from.size();
  }
  tail.append(text, i, std::string::npos);
  work += tail.size();
  text.resize(start);
  text += tail;
  return true;
}

// Whether the text is the word "error" in any letter case.
bool ReadsError(std::string_view text) {
  constexpr std::string_view word = "error";
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((text[i] | 0x20) != word[i]) return false;
  }
  return true;
}

// Whether a parameter's name next to `at` ends there: at either end of the body, a delimiter or a
// space. A space counts so that a body written as "a * a" reads its parameter, not a variable a.
bool BoundsParameter(const std::string& body, std::ptrdiff_t at) {
  if (at < 0 || static_cast<std::size_t>(at) >= body.size()) return true;
  const char c = body[static_cast<std::size_t>(at)];
  return c == ' ' || IsDelimiter(c);
}

// Expands the first call of the custom function `name` in `s` at or after `from` (the caller
// knows there is none before), and every identical call with it, unless that makes `s` longer
// than `limit`. `changed` is where the text first differs afterwards; `work` grows by what the
// pass read and wrote. False after reporting why it cannot be.
bool ExpandOneCall(std::string& s, const std::string& name, std::size_t from, std::size_t limit,
                   std::size_t& changed, std::size_t& work) {
  CustomFunctionTable& table = State().CustomFunctions;
  const std::vector<std::size_t> first = Occurrences(s, name + "(", from, 1);
  if (first.empty()) {
    work += s.size() - std::min(from, s.size());
    ReportError(ErrSyntax);  // the name is not directly followed by its argument list
    return false;
  }
  const std::size_t at = first.front();
  const std::size_t open = at + name.size();
  std::size_t k = open + 1;
  int depth = 1;
  for (; k < s.size() && depth > 0; ++k) {
    if (s[k] == '(')
      ++depth;
    else if (s[k] == ')')
      --depth;
  }
  work += k - std::min(from, at);
  if (depth != 0) {
    ReportError(ErrBrackets);
    return false;
  }
  const std::string argumentText = s.substr(open + 1, k - 1 - (open + 1));
  const std::string callText = s.substr(at, k - at);
  const int index = FindCustomFunction(name);
  if (index < 1 || static_cast<std::size_t>(index) > table.Entries.size()) ThrowFailure();
  CustomFunctionEntry entry = table.Entries[static_cast<std::size_t>(index) - 1];
  std::string replacement;
  if (entry.NoParameters) {
    if (!argumentText.empty()) {
      ReportError(ErrParameters);
      return false;
    }
    replacement = "(" + entry.Body + ")";
  } else {
    std::vector<std::string> arguments;
    if (!SplitArguments(argumentText, entry.Parameters.size(), arguments)) return false;
    if (!SubstituteArguments(entry, arguments, replacement)) return false;
    replacement = std::string(TrimSpaces(replacement));
  }
  work += ExpansionPassCost + entry.Body.size() + replacement.size();
  // No call text can start before the first "name(", so the search for copies starts there.
  if (!ReplaceEvery(s, callText, replacement, at, limit, work)) {
    ReportError(ErrOverflow);
    return false;
  }
  changed = at;
  return true;
}

// Where "{name}" starts in the name list. No name holds a brace, and a word with one would
// match across neighbouring names, so it is never found.
std::size_t NamePosition(std::string_view name) {
  const std::string& names = State().CustomFunctions.CustomFunctionNames;
  const std::string n = LowerTrimmed(name);
  if (names.empty() || HasBrace(n)) return std::string::npos;
  return names.find("{" + n + "}");
}

}  // namespace

bool IsCustomFunction(std::string_view word) {
  // The entries hold the names in table order, so a word that needs no cleaning is compared
  // with them directly, without building its braced form.
  const std::string_view w = TrimSpaces(word);
  if (w.empty()) return false;
  for (const CustomFunctionEntry& entry : State().CustomFunctions.Entries) {
    const std::string& name = entry.Name;
    if (name.size() == w.size() && name[0] == w[0] && std::string_view(name) == w) return true;
  }
  for (char c : w) {
    if (c >= 'A' && c <= 'Z') return NamePosition(word) != std::string::npos;
  }
  return false;
}

int FindCustomFunction(std::string_view name) {
  const std::string& names = State().CustomFunctions.CustomFunctionNames;
  const std::size_t at = NamePosition(name);
  if (at == std::string::npos) return 0;
  int closing = 0;
  for (std::size_t i = 0; i < at; ++i) closing += names[i] == '}';
  return 1 + closing;
}

bool AddCustomFunction(std::string_view name, std::string_view parameterText, std::string_view expressionList,
                       std::string_view description) {
  CustomFunctionTable& table = State().CustomFunctions;
  const std::string n = LowerTrimmed(name), p = LowerTrimmed(parameterText), l = LowerTrimmed(expressionList),
                    d = LowerTrimmed(description);
  if (TrimSpaces(table.CustomFunctionNames).empty()) table.Entries.clear();
  // Braces in a name would shift every later name's position away from its entry.
  if (n.empty() || HasBrace(n)) return DefinitionFails(ErrBadName);
  const std::string wrapped = "{" + n + "}";
  const std::string reserved = std::string(BuiltinFunctionList) + std::string(AliasList) +
                               table.CustomFunctionNames + std::string(OperatorWordList) +
                               std::string(SystemConstantList);
  if (InWordList(wrapped, reserved)) return DefinitionFails(ErrRedefine);
  if (l.empty()) return DefinitionFails(ErrEmpty);
  if (CallsFunction(l, n) || AnyEntryCalls(n)) return DefinitionFails(ErrRecursion);
  if (TextUnits(table.CustomFunctionNames) + TextUnits(wrapped) > MaxNameIndexLength)
    return DefinitionFails(ErrOverflow);

  CustomFunctionEntry entry{n, {}, p, l, {}, true, d};
  if (!p.empty()) {
    entry.NoParameters = false;
    if (!BuildParameters(p, entry.Parameters)) return DefinitionFails(ErrBadName);
  }
  PrepareBody(entry);
  table.CustomFunctionNames += wrapped;
  table.Entries.push_back(std::move(entry));
  return true;
}

bool RedefineCustomFunction(std::string_view name, std::string_view parameterText,
                            std::string_view expressionList, std::string_view description) {
  CustomFunctionTable& table = State().CustomFunctions;
  const std::string n = LowerTrimmed(name), p = LowerTrimmed(parameterText), l = LowerTrimmed(expressionList),
                    d = LowerTrimmed(description);
  const int i = FindCustomFunction(n);
  if (i == 0 || static_cast<std::size_t>(i) > table.Entries.size()) return DefinitionFails(ErrUndefined);
  if (l.empty()) return DefinitionFails(ErrEmpty);
  if (CallsFunction(l, n) || AnyEntryCalls(n)) return DefinitionFails(ErrRecursion);
  CustomFunctionEntry entry{n, {}, p, l, {}, p.empty(), d};
  if (!p.empty() && !BuildParameters(p, entry.Parameters)) return DefinitionFails(ErrBadName);
  PrepareBody(entry);
  table.Entries[static_cast<std::size_t>(i) - 1] = std::move(entry);
  return true;
}

bool RemoveCustomFunction(std::string_view name) {
  CustomFunctionTable& table = State().CustomFunctions;
  if (table.CustomFunctionNames.find('}') == std::string::npos) return false;
  const int i = FindCustomFunction(name);
  if (i == 0) return true;
  const std::string wrapped = "{" + LowerTrimmed(name) + "}";
  table.CustomFunctionNames.erase(table.CustomFunctionNames.find(wrapped), wrapped.size());
  if (static_cast<std::size_t>(i) <= table.Entries.size())
    table.Entries.erase(table.Entries.begin() + (i - 1));
  return true;
}

void PrepareBody(CustomFunctionEntry& entry) {
  entry.Body = entry.ExpressionList;
  if (entry.NoParameters) return;
  std::string& body = entry.Body;
  for (const CustomParameter& parameter : entry.Parameters) {
    const std::string& p = parameter.Name;
    const std::size_t length = p.size();
    if (length == 0) continue;
    std::size_t from = 0;
    while (from <= body.size() && body.size() - from >= length) {
      const std::size_t a = body.find(p, from);
      if (a == std::string::npos) break;
      const auto before = static_cast<std::ptrdiff_t>(a) - 1;
      const auto after = static_cast<std::ptrdiff_t>(a + length);
      if (BoundsParameter(body, before) && BoundsParameter(body, after)) {
        body.replace(a, length, "{" + p + "}");
        from = a + length + 3;  // past the closing brace and what bounds it after
      } else {
        from = a + 1;
      }
    }
  }
}

bool SplitArguments(std::string_view argumentText, std::size_t expected,
                    std::vector<std::string>& arguments) {
  arguments.clear();
  if (!argumentText.empty()) {
    // Commas inside brackets do not separate arguments: parts are joined while the group has
    // more "(" than ")".
    std::string group;
    std::size_t opens = 0, closes = 0, units = 0;  // units: the group's length, kept as it grows
    bool started = false;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = argumentText.find(',', start);
      const std::string_view part = argumentText.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      std::size_t partOpens = 0, partCloses = 0;
      for (char c : part) partOpens += c == '(', partCloses += c == ')';
      const std::size_t partUnits = TextUnits(part);
      if (started) {
        const bool countable = units <= MaxNameIndexLength;
        if (!countable) ReportError(ErrOverflow);
        if (countable && opens > closes) {
          group += ',';
          group += part;
          units += 1 + partUnits;
        } else {
          arguments.push_back(std::move(group));
          group.assign(part);
          units = partUnits;
          opens = closes = 0;
        }
      } else {
        group.assign(part);
        units = partUnits;
        started = true;
      }
      opens += partOpens;
      closes += partCloses;
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    arguments.push_back(std::move(group));
    for (const std::string& argument : arguments) {
      if (TrimSpaces(argument).empty()) {
        ReportError(ErrParameters);
        return false;
      }
    }
  }
  if (arguments.size() != expected || (argumentText.empty() && expected > 0)) {
    ReportError(ErrParameters);
    return false;
  }
  return true;
}

bool SubstituteArguments(CustomFunctionEntry& entry, const std::vector<std::string>& arguments,
                         std::string& replacement) {
  std::string result = entry.Body;
  for (std::size_t i = 0; i < entry.Parameters.size() && i < arguments.size(); ++i) {
    entry.Parameters[i].Value = arguments[i];
    // The replacement becomes part of the line, so it may not outgrow the line's bound either.
    std::size_t work = 0;  // bounded by the pass that asked for it
    if (!ReplaceEvery(result, "{" + entry.Parameters[i].Name + "}",
                      "(" + std::string(TrimSpaces(arguments[i])) + ")", 0, MaxExpandedLength, work)) {
      ReportError(ErrOverflow);
      return false;
    }
  }
  const std::string_view check = TrimSpaces(result);
  if (check.empty() || ReadsError(check)) {
    ReportError(ErrParameters);
    return false;
  }
  replacement = "(" + result + ")";
  return true;
}

std::string ExpandCustomFunctions(const std::string& text) {
  EngineState& s = State();
  ScanText& scan = s.CurrentExpression;
  scan.Set(text);
  s.SuppressAutoCreate = true;
  if (TrimSpaces(s.CustomFunctions.CustomFunctionNames).empty()) {
    // Nothing can expand; the walk only has to meet what the scanner reports on the way.
    SkipAllTokens();
    return text;
  }
  if (!CatchFailures([&] {
        // Where each token of the walk began. An expansion leaves the text before its first
        // change alone, and with it the tokens there, so the walk resumes at the token holding
        // that change instead of at the start of the line.
        static std::vector<std::size_t> starts;  // kept between lines to spare the allocation
        starts.clear();
        std::size_t work = 0;
        // Growth is what is bounded: spaces around the line's own text are trimmed later.
        const std::size_t limit = text.size() + MaxExpandedLength;
        // For each name expanded so far, a position before which the line holds no "name(": the
        // text before a change stays as it was, so each search goes on from where one could be.
        std::vector<std::pair<std::string, std::size_t>> searched;
        for (;;) {
          const std::size_t start = scan.Pos;
          if (!SkipToken()) return;
          starts.push_back(start);
          const std::string_view token =
              TrimSpaces(std::string_view(scan.Text).substr(start, scan.Pos - start));
          if (!IsCustomFunction(token)) continue;
          std::string name = LowerTrimmed(token);
          auto known = std::find_if(searched.begin(), searched.end(),
                                    [&](const auto& entry) { return entry.first == name; });
          std::string line = std::move(scan.Text);
          std::size_t changed = 0;
          const bool expanded =
              ExpandOneCall(line, name, known == searched.end() ? 0 : known->second, limit, changed, work);
          scan.Set(std::move(line));
          if (!expanded) return;
          if (work > MaxExpansionWork) {
            ReportError(ErrOverflow);
            return;
          }
          // A "name(" may now start up to its length before the change, reaching into it.
          for (auto& [other, bound] : searched)
            bound = std::min(bound, changed - std::min(changed, other.size()));
          // The search found none before the change, so this name's own bound moves up to it.
          const std::size_t own = changed - std::min(changed, name.size());
          if (known == searched.end())
            searched.emplace_back(std::move(name), own);
          else
            known->second = own;
          work += searched.size();
          const auto holder = std::upper_bound(starts.begin(), starts.end(), changed) - 1;
          scan.Pos = *holder;
          starts.erase(holder, starts.end());
        }
      })) {
    return {};
  }
  return scan.Text;
}

}  // namespace engine
