#include "optics/glass/parser.h"

#include "platform/system/files.h"

TParser::TParser(const char* path, const TTokenEntry* keywords) {
  file_ = path ? OpenFile(path, "r") : nullptr;
  SetComments(2);
  SetSignedNumbers(1);
  SetIgnoreCase(0);
  SetIdentChars("._");
  SetKeywords(keywords);
}

TParser::~TParser() {
  if (file_) std::fclose(file_);
}

bool TParser::ReadLine() {
  if (!file_ || !std::fgets(buffer_, LineSize, file_)) return false;
  SetLine(buffer_);
  line_empty_ = false;
  return true;
}

int TParser::NextFileToken() {
  for (;;) {
    if (line_empty_ && !ReadLine()) return file_ && std::ferror(file_) ? -1 : TK_EOF;
    const int kind = NextToken();
    if (kind != TK_EOL) return kind;
    line_empty_ = true;
  }
}

int TParser::NextLineToken() {
  bool skipped = false;
  for (;;) {
    if (!ReadLine()) {
      line_empty_ = true;
      return skipped ? TK_EOL : TK_EOF;
    }
    const int kind = NextToken();
    if (kind != TK_EOL && kind != TK_EOF) return kind;
    skipped = true;
  }
}

void TParser::Rewind() {
  if (file_) std::rewind(file_);
  line_empty_ = true;
  SetLineNumber(0);
}

bool TParser::AtEof() const {
  return !file_ || std::feof(file_);
}
