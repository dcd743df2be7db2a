#pragma once
// What the help viewer shows for a help file. Help files of the classic
// viewer are in a binary format we don't read, so a plain-text or HTML file
// of the same base name beside it (ruv.txt for ruv.hlp) gives the text, and
// without one the topic is named by the file and the context number.

#include <optional>
#include <string>

struct HelpTopic {
  std::string title;  // the help file's name without its directory
  std::string text;   // lines separated by '\n'
};

// The topic of context (the contents when there is none); nothing when
// neither the help file nor a text of the same base name exists.
std::optional<HelpTopic> FindHelpTopic(const std::string& help_file, std::optional<int> context);
