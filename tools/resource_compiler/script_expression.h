#pragma once
// Integer expressions of resource scripts and #if lines, with C's operators
// and precedence. A name left after macro replacement is an error: it is a
// style or id the script never defined.

#include <vector>

#include "tools/resource_compiler/script_token.h"

namespace rc {

template <typename Source>
class ExpressionReader {
 public:
  explicit ExpressionReader(Source& source) : source_(source) {}
  long Read() { return Or(); }
  // One operand of '|', for style lists that mix in NOT.
  long ReadTerm() { return BitAnd(); }

 private:
  bool Accept(const char* op) {
    const Token& t = source_.Peek();
    if (t.kind == TokenKind::Punct && t.text == op) {
      source_.Take();
      return true;
    }
    return false;
  }
  long Or() {
    long v = And();
    while (Accept("||")) v = (And() != 0) || v != 0;
    return v;
  }
  long And() {
    long v = BitOr();
    while (Accept("&&")) v = (BitOr() != 0) && v != 0;
    return v;
  }
  long BitOr() {
    long v = BitAnd();
    while (Accept("|")) v |= BitAnd();
    return v;
  }
  long BitAnd() {
    long v = Equality();
    while (Accept("&")) v &= Equality();
    return v;
  }
  long Equality() {
    long v = Relational();
    for (;;) {
      if (Accept("==")) v = v == Relational();
      else if (Accept("!=")) v = v != Relational();
      else return v;
    }
  }
  long Relational() {
    long v = Additive();
    for (;;) {
      if (Accept("<")) v = v < Additive();
      else if (Accept(">")) v = v > Additive();
      else if (Accept("<=")) v = v <= Additive();
      else if (Accept(">=")) v = v >= Additive();
      else return v;
    }
  }
  long Additive() {
    long v = Multiplicative();
    for (;;) {
      if (Accept("+")) v += Multiplicative();
      else if (Accept("-")) v -= Multiplicative();
      else return v;
    }
  }
  long Multiplicative() {
    long v = Unary();
    for (;;) {
      if (Accept("*")) {
        v *= Unary();
      } else if (source_.Peek().kind == TokenKind::Punct && source_.Peek().text == "/") {
        const SourcePlace place = source_.Take().place;
        const long d = Unary();
        if (d == 0) throw ScriptError{place, "division by zero"};
        v /= d;
      } else {
        return v;
      }
    }
  }
  long Unary() {
    if (Accept("-")) return -Unary();
    if (Accept("+")) return Unary();
    if (Accept("~")) return ~Unary();
    if (Accept("!")) return !Unary();
    return Primary();
  }
  long Primary() {
    Token t = source_.Take();
    if (t.kind == TokenKind::Number) return t.value;
    if (t.kind == TokenKind::Punct && t.text == "(") {
      const long v = Or();
      if (!Accept(")")) throw ScriptError{source_.Peek().place, "')' expected"};
      return v;
    }
    if (t.kind == TokenKind::Identifier) throw ScriptError{t.place, "unknown name '" + t.text + "'"};
    if (t.kind == TokenKind::End) throw ScriptError{t.place, "unexpected end of file"};
    throw ScriptError{t.place, "number expected, found '" + t.text + "'"};
  }

  Source& source_;
};

// Evaluates a whole token list (an #if line); extra tokens are an error.
long EvaluateTokens(const std::vector<Token>& tokens, const SourcePlace& place);

}  // namespace rc
