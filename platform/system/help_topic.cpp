#include "platform/system/help_topic.h"

#include <cstdio>
#include <memory>

#include "platform/system/files.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t NameStart(const std::string& path) {
  std::size_t start = path.size();
  while (start > 0 && !IsSeparator(path[start - 1])) --start;
  return start;
}

// The path without the extension of its last component.
std::string BasePath(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  return dot != std::string::npos && dot >= NameStart(path) ? path.substr(0, dot) : path;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFile(path, "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
  return text;
}

// The text of an HTML page: tags dropped, the escapes of the markup
// characters turned back into the characters.
std::string HtmlText(const std::string& html) {
  static const struct {
    const char* escape;
    char character;
  } kEscapes[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&nbsp;", ' '}, {"&amp;", '&'}};
  std::string text;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<') {
      const std::size_t end = html.find('>', i);
      if (end == std::string::npos) break;
      i = end;
      continue;
    }
    bool escaped = false;
    if (html[i] == '&') {
      for (const auto& e : kEscapes) {
        if (html.compare(i, std::char_traits<char>::length(e.escape), e.escape) == 0) {
          text += e.character;
          i += std::char_traits<char>::length(e.escape) - 1;
          escaped = true;
          break;
        }
      }
    }
    if (!escaped && html[i] != '\r') text += html[i];
  }
  return text;
}

std::optional<std::string> TextBeside(const std::string& help_file) {
  const std::string base = BasePath(help_file);
  if (auto text = ReadWholeFile(base + ".txt")) {
    std::string plain;
    for (char c : *text) {
      if (c != '\r') plain += c;
    }
    return plain;
  }
  for (const char* extension : {".htm", ".html"}) {
    if (auto html = ReadWholeFile(base + extension)) return HtmlText(*html);
  }
  return std::nullopt;
}

std::string Placeholder(const std::string& help_file, std::optional<int> context) {
  char line[64];
  if (context) {
    std::snprintf(line, sizeof line, "Help topic %d of ", *context);
  } else {
    std::snprintf(line, sizeof line, "Help contents of ");
  }
  return line + help_file + "\n\nThe help file is in a format this viewer does not read.";
}

}  // namespace

std::optional<HelpTopic> FindHelpTopic(const std::string& help_file, std::optional<int> context) {
  HelpTopic topic{help_file.substr(NameStart(help_file)), {}};
  if (auto text = TextBeside(help_file)) {
    topic.text = std::move(*text);
    return topic;
  }
  if (!FileExists(help_file)) return std::nullopt;
  topic.text = Placeholder(help_file, context);
  return topic;
}
