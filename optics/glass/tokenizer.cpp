#include "optics/glass/tokenizer.h"

#include <cstdio>
#include <cstring>

namespace {

const TTokenEntry kEmptyTable[] = {{"", -1}};

// The C locale's classes, written out so that bytes of 128 and above belong
// to none of them whatever the signedness of char.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameWord(const char* a, const char* b, bool ignore_case) {
  if (!ignore_case) return std::strcmp(a, b) == 0;
  for (; *a && *b; ++a, ++b)
    if (LowerAscii(*a) != LowerAscii(*b)) return false;
  return *a == *b;
}

int CodeInRange(int kind, int base) {
  const int code = kind - base;
  return code >= 0 && code < 200 ? code : -1;
}

}  // namespace

TTokenizer::TTokenizer() : keywords_(kEmptyTable), directives_(kEmptyTable), ident_chars_("") {}

void TTokenizer::SetLine(char* text) {
  line_ = text;
  position_ = text;
  token_column_ = 0;
  tokens_on_line_ = 0;
  ++line_number_;
}

void TTokenizer::SetKeywords(const TTokenEntry* table) {
  keywords_ = table ? table : kEmptyTable;
}
void TTokenizer::SetDirectives(const TTokenEntry* table) {
  directives_ = table ? table : kEmptyTable;
}
void TTokenizer::SetIdentChars(const char* chars) {
  ident_chars_ = chars ? chars : "";
}
void TTokenizer::SetComments(int flags) {
  block_comments_ = (flags & 1) != 0;
  line_comments_ = (flags & 2) != 0;
}

int TTokenizer::KeywordCode(int kind) {
  return CodeInRange(kind, TK_KEYWORD);
}
int TTokenizer::DirectiveCode(int kind) {
  return CodeInRange(kind, TK_DIRECTIVE);
}

const char* TTokenizer::KeywordText(const TTokenEntry* table, int code) {
  if (!table) return nullptr;
  for (; table->Word[0] != '\0'; ++table)
    if (table->Code == code) return table->Word;
  return nullptr;
}

void TTokenizer::AppendText(char c) {
  // Longer numbers and identifiers are read whole but kept only up to the buffer.
  if (text_length_ < TokenTextSize) token_text_[text_length_++] = c;
  token_text_[text_length_] = '\0';
}

void TTokenizer::SkipBlanksAndComments() {
  for (;;) {
    if (in_block_comment_) {
      const char* end = std::strstr(position_, "*/");
      if (!end) {  // the comment goes on into the next line given
        position_ += std::strlen(position_);
        return;
      }
      position_ = const_cast<char*>(end) + 2;
      in_block_comment_ = false;
    }
    while (IsBlank(*position_)) ++position_;
    if (block_comments_ && position_[0] == '/' && position_[1] == '*') {
      in_block_comment_ = true;
      position_ += 2;
      continue;
    }
    return;
  }
}

int TTokenizer::NextToken() {
  text_length_ = 0;
  token_text_[0] = '\0';
  ++tokens_on_line_;
  if (!position_) return TK_EOL;
  SkipBlanksAndComments();
  token_column_ = static_cast<int>(position_ - line_);
  const char c = *position_;
  if (c == '\0') return TK_EOL;
  if (line_comments_ && c == ';' && position_[1] == ';') {
    position_ += std::strlen(position_);  // the rest of the line is comment
    return TK_EOL;
  }
  if (StartsNumber(position_)) return ReadNumber();
  if (c == '"') return ReadString();
  if (IsLetter(c)) return ReadIdentifier();
  if (c == directive_char_ && token_column_ == 0 && IsLetter(position_[1])) return ReadDirective();
  AppendText(c);
  ++position_;
  return TK_OTHER;
}

bool TTokenizer::StartsNumber(const char* p) const {
  if (signed_numbers_ && (*p == '+' || *p == '-')) {
    ++p;
    while (IsBlank(*p)) ++p;
  }
  return IsDigit(*p) || (*p == '.' && IsDigit(p[1]));
}

int TTokenizer::ReadNumber() {
  if (*position_ == '+' || *position_ == '-') {
    while (!IsDigit(*position_) && *position_ != '.') AppendText(*position_++);
  }
  if (hex_numbers_ && position_[0] == '0' && (position_[1] == 'x' || position_[1] == 'X') &&
      IsHexDigit(position_[2])) {
    text_length_ = 0;  // the text of a hex number is its digits alone
    position_ += 2;
    while (IsHexDigit(*position_)) AppendText(*position_++);
    return TK_HEX;
  }
  while (IsDigit(*position_)) AppendText(*position_++);
  if (position_[0] == '.' && IsDigit(position_[1])) {
    AppendText(*position_++);
    while (IsDigit(*position_)) AppendText(*position_++);
    return TK_DECIMAL;
  }
  return TK_INTEGER;
}

int TTokenizer::ReadString() {
  // Only a string closed on this line is a string; otherwise the quote stands alone.
  const char* p = position_ + 1;
  for (;;) {
    if (*p == '\0') {
      AppendText(*position_++);
      return TK_OTHER;
    }
    if (*p == '"') {
      if (p[1] != '"') break;
      p += 2;
    } else {
      ++p;
    }
  }
  ++position_;
  for (;;) {
    if (*position_ == '"') {
      if (position_[1] != '"') {
        ++position_;
        return TK_STRING;
      }
      ++position_;  // a doubled quote stands for one
    }
    if (text_length_ == TokenTextSize) {
      std::fprintf(stderr, "\nTokenizer: String too long - truncated at %dth character\n\n",
                   TokenTextSize);
      return TK_OTHER;  // reading goes on after the cut, so the text is not read twice
    }
    AppendText(*position_++);
  }
}

bool TTokenizer::IsIdentChar(char c) const {
  return IsLetter(c) || IsDigit(c) || (c != '\0' && std::strchr(ident_chars_, c) != nullptr);
}

int TTokenizer::LookUp(const TTokenEntry* table, const char* word) const {
  for (; table->Word[0] != '\0'; ++table)
    if (SameWord(table->Word, word, ignore_case_)) return table->Code;
  return -1;
}

int TTokenizer::ReadIdentifier() {
  while (IsIdentChar(*position_)) AppendText(*position_++);
  const int code = LookUp(keywords_, token_text_);
  return code >= 0 ? TK_KEYWORD + code : TK_IDENT;
}

int TTokenizer::ReadDirective() {
  const char* word = position_ + 1;
  const char* end = word;
  while (IsLetter(*end)) ++end;
  for (const char* p = word; p < end; ++p) AppendText(*p);
  const int code = LookUp(directives_, token_text_);
  if (code >= 0) {
    position_ = const_cast<char*>(end);
    return TK_DIRECTIVE + code;
  }
  text_length_ = 0;
  AppendText(*position_++);
  return TK_OTHER;
}

char* TTokenizer::NextRawWord() {
  if (NextToken() == TK_EOL) {
    token_text_[0] = '\0';
    return token_text_;
  }
  char* p = line_ + token_column_;
  text_length_ = 0;
  token_text_[0] = '\0';
  while (*p != '\0' && !IsBlank(*p) && !(block_comments_ && p[0] == '/' && p[1] == '*') &&
         !(line_comments_ && p[0] == ';' && p[1] == ';'))
    AppendText(*p++);
  position_ = p;
  return token_text_;
}

bool TTokenizer::AtLineEnd() {
  const int kind = NextToken();
  return kind == TK_EOL || kind == TK_EOF;
}
