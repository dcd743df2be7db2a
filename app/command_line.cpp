#include "app/command_line.h"

namespace {

constexpr char kUsage[] =
    "usage: ruv [file.os]\n"
    "       ruv --help | -h\n"
    "       ruv --version\n"
    "Opens the optical system file, prints its first-order characteristics and\n"
    "a summary of a real-ray trace, and shows the system in a window. Without\n"
    "a file it opens the system edited last (or the Cooke triplet among the\n"
    "examples beside the program when that one cannot be read).\n"
    "A file whose name begins with '-' is named after \"--\".\n";

constexpr char kVersion[] = "ruv version 5.44(10)\n";

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  bool haveFile = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && (arg == "--help" || arg == "-h"))
      return {CommandLine::Action::Help, {}, {}};
    if (!optionsEnded && arg == "--version") return {CommandLine::Action::Version, {}, {}};
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-')
      return {CommandLine::Action::Refuse, {}, "unknown option " + arg};
    if (haveFile)
      return {CommandLine::Action::Refuse,
              {},
              "one optical system file at a time: " + line.fileName + " and " + arg};
    line.fileName = arg;
    haveFile = true;
  }
  return line;
}

const char* UsageText() { return kUsage; }
const char* VersionText() { return kVersion; }
