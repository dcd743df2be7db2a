#pragma once
// What the user asked for on the command line: the optical system file to
// open (at most one), the usage text, or the program's version.

#include <string>

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  // Run: the file named, empty when none was.
  std::string fileName;
  // Refuse: why, in one line.
  std::string complaint;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// "usage: ruv ..." and what the program does, ending with a line feed.
const char* UsageText();
// "ruv version ...", ending with a line feed.
const char* VersionText();
