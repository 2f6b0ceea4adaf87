// SPDX-License-Identifier: GPL-3.0-or-later
// The least a calculator must do for bench/compare's batch: a recursive-descent evaluator of
// decimals, + - * / ^, brackets, unary minus and sqrt, one line of standard input at a time,
// reading and printing its numbers with the C library. bench/compare sets tallymarker-eval
// against it, so the figure says what the engine costs beyond the arithmetic itself.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Parser {
  const char* at;
  bool failed = false;

  void Spaces() {
    while (*at == ' ') ++at;
  }

  double Primary() {
    Spaces();
    if (*at == '(') {
      ++at;
      const double v = Sum();
      Spaces();
      if (*at == ')') {
        ++at;
      } else {
        failed = true;
      }
      return v;
    }
    if (*at == '-') {
      ++at;
      return -Power();
    }
    if (std::strncmp(at, "sqrt", 4) == 0) {
      at += 4;
      return std::sqrt(Primary());
    }
    char* end = nullptr;
    const double v = std::strtod(at, &end);
    if (end == at) failed = true;
    at = end;
    return v;
  }

  double Power() {
    double v = Primary();
    Spaces();
    while (*at == '^') {
      ++at;
      v = std::pow(v, Primary());
      Spaces();
    }
    return v;
  }

  double Product() {
    double v = Power();
    for (;;) {
      Spaces();
      if (*at == '*') {
        ++at;
        v *= Power();
      } else if (*at == '/') {
        ++at;
        v /= Power();
      } else {
        return v;
      }
    }
  }

  double Sum() {
    double v = Product();
    for (;;) {
      Spaces();
      if (*at == '+') {
        ++at;
        v += Product();
      } else if (*at == '-') {
        ++at;
        v -= Product();
      } else {
        return v;
      }
    }
  }
};

}  // namespace

int main() {
  char* line = nullptr;
  std::size_t room = 0;
  ssize_t length;
  int status = 0;
  while ((length = getline(&line, &room, stdin)) >= 0) {
    if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
    Parser p{line};
    const double v = p.Sum();
    p.Spaces();
    if (p.failed || *p.at != '\0') {
      std::fputs("Error\n", stdout);
      status = 1;
    } else {
      std::printf("%.15g\n", v);
    }
  }
  std::free(line);
  return status;
}
