#pragma once
// TTokenizer cuts one line of text into tokens: numbers, quoted strings,
// identifiers, keywords of a caller's table, directives, the end of the line
// and single characters. The line is not copied; it must outlive its tokens.

// Token kinds: each is the character code of its letter, keywords are
// TK_KEYWORD + code and directives TK_DIRECTIVE + code.
constexpr int TK_EOF = 'F';      // end of file; also the kind before the first token
constexpr int TK_EOL = 'L';      // end of the line, or the start of a ";;" comment
constexpr int TK_INTEGER = 'N';  // digits, with the sign when signed numbers are on
constexpr int TK_DECIMAL = 'D';  // a number with a point and digits after it
constexpr int TK_HEX = 'H';      // hex digits, without "0x"
constexpr int TK_STRING = 'S';   // text between double quotes, "" standing for one quote
constexpr int TK_IDENT = 'I';    // identifier that is no keyword
constexpr int TK_OTHER = 'O';    // any other single character
constexpr int TK_KEYWORD = 200;
constexpr int TK_DIRECTIVE = 400;

// One word of a keyword or directive table; a table ends with {"", -1}.
struct TTokenEntry {
  const char* Word;
  int Code;
};

class TTokenizer {
 public:
  static constexpr int TokenTextSize = 300;

  TTokenizer();

  // The line to cut: reading starts at its beginning and the line number grows by one.
  void SetLine(char* text);
  // The next token's kind; its text is then TokenText().
  int NextToken();
  // The raw text of the next token up to the next blank or comment, so that a
  // path or a name with any characters can be read; empty at the line's end.
  char* NextRawWord();
  // Takes the next token and answers whether the line has ended.
  bool AtLineEnd();

  const char* TokenText() const { return token_text_; }
  int LineNumber() const { return line_number_; }
  void SetLineNumber(int number) { line_number_ = number; }
  int TokenColumn() const { return token_column_; }
  // Whether the last token is the first one taken from its line.
  bool FirstTokenOfLine() const { return tokens_on_line_ == 1; }
  const char* Position() const { return position_; }

  // The code of a keyword or directive kind, or -1 for any other kind.
  static int KeywordCode(int kind);
  static int DirectiveCode(int kind);
  // The word of the first entry of the table with that code, or null.
  static const char* KeywordText(const TTokenEntry* table, int code);

  void SetKeywords(const TTokenEntry* table);
  void SetDirectives(const TTokenEntry* table);
  void SetIdentChars(const char* chars);
  // Bit 0 turns block comments /* */ on, bit 1 line comments ";;".
  void SetComments(int flags);
  void SetDirectiveChar(char c) { directive_char_ = c; }
  void SetHexNumbers(int on) { hex_numbers_ = on != 0; }
  void SetSignedNumbers(int on) { signed_numbers_ = on != 0; }
  void SetIgnoreCase(int on) { ignore_case_ = on != 0; }

 private:
  void SkipBlanksAndComments();
  bool StartsNumber(const char* p) const;
  int ReadNumber();
  int ReadString();
  int ReadIdentifier();
  int ReadDirective();
  bool IsIdentChar(char c) const;
  int LookUp(const TTokenEntry* table, const char* word) const;
  void AppendText(char c);

  const TTokenEntry* keywords_;
  const TTokenEntry* directives_;
  const char* ident_chars_;
  bool line_comments_ = true;
  bool block_comments_ = false;
  bool hex_numbers_ = false;
  bool signed_numbers_ = false;
  bool ignore_case_ = true;
  char directive_char_ = '#';
  int line_number_ = 0;
  char* line_ = nullptr;
  char* position_ = nullptr;
  bool in_block_comment_ = false;
  int token_column_ = 0;
  int tokens_on_line_ = 0;
  int text_length_ = 0;
  char token_text_[TokenTextSize + 1] = {};
};
