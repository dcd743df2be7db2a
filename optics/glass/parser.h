#pragma once
// TParser feeds a text file to its tokenizer line by line, so that a reader can
// ask for the next token of the file, the first token of the next line or the
// next raw word.

#include <cstdio>

#include "optics/glass/tokenizer.h"

class TParser : public TTokenizer {
 public:
  // Line comments on, block comments off, signed numbers on, keywords compared
  // with case, "._" continuing identifiers. A file that cannot be opened reads as empty.
  TParser(const char* path, const TTokenEntry* keywords);
  ~TParser();
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;

  // The next token that is not an end of line, reading lines as needed;
  // TK_EOF at the end of the file, -1 on a read error.
  int NextFileToken();
  // The first token of the next line that has one. Blank lines at the very end
  // of the file give TK_EOL once, then TK_EOF.
  int NextLineToken();
  // Back to the start of the file, line number 0.
  void Rewind();
  bool AtEof() const;

 private:
  static constexpr int LineSize = 256;  // longer lines are read in pieces, each a line

  bool ReadLine();

  std::FILE* file_ = nullptr;
  bool line_empty_ = true;
  char buffer_[LineSize] = {};
};
