// The command line of the benchmark programs: at most one option, read
// before anything asks for a display, so that --help or a typing mistake
// never starts a benchmark or opens a window.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

namespace tavvy::bench {

struct Option {
  const char* flag;
  const char* help;
};

struct Usage {
  const char* program;
  const char* about;  // what it does without an option
  std::span<const Option> options;

  void Print(std::FILE* to) const {
    std::fprintf(to, "usage: %s [OPTION]\n%s\n\n", program, about);
    for (const Option& o : options) std::fprintf(to, "  %-17s %s\n", o.flag, o.help);
    std::fprintf(to, "  %-17s %s\n", "-h, --help", "prints this and ends");
  }
};

// The index of the option given, or -1 for none. --help prints the usage and
// ends the program (0); anything else, or more than one option, is refused
// with the usage (2).
inline int ChosenOption(int argc, char* argv[], const Usage& usage) {
  if (argc == 1) return -1;
  const char* given = argv[1];
  if (argc == 2 && (std::strcmp(given, "--help") == 0 || std::strcmp(given, "-h") == 0)) {
    usage.Print(stdout);
    std::exit(0);
  }
  for (std::size_t i = 0; argc == 2 && i < usage.options.size(); ++i)
    if (std::strcmp(given, usage.options[i].flag) == 0) return static_cast<int>(i);
  if (argc > 2)
    std::fprintf(stderr, "%s: one option at most\n", usage.program);
  else
    std::fprintf(stderr, "%s: unknown option '%s'\n", usage.program, given);
  usage.Print(stderr);
  std::exit(2);
}

}  // namespace tavvy::bench
