#pragma once
// Tokens of a resource script after preprocessing, with the place each came
// from, and the error that stops the compilation at such a place.

#include <string>

namespace rc {

struct SourcePlace {
  std::string file;
  int line = 0;
};

enum class TokenKind { Identifier, Number, String, Punct, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;   // identifier, punctuation or the decoded string
  long value = 0;     // numbers
  SourcePlace place;
};

// Thrown inside the compiler only; ParseScript turns it into its result.
struct ScriptError {
  SourcePlace place;
  std::string message;
};

}  // namespace rc
