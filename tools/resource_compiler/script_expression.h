#pragma once
// Integer expressions of resource scripts and #if lines, with C's operators
// and precedence. A name left after macro replacement is an error: it is a
// style or id the script never defined.

#include <limits>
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
    SourcePlace ignored;
    return Accept(op, ignored);
  }
  bool Accept(const char* op, SourcePlace& place) {
    const Token& t = source_.Peek();
    if (t.kind == TokenKind::Punct && t.text == op) {
      place = source_.Take().place;
      return true;
    }
    return false;
  }
  // A result that doesn't fit is refused rather than wrapped: a style or id
  // computed from it would be silently wrong.
  [[noreturn]] static void Overflow(const SourcePlace& place) {
    throw ScriptError{place, "integer overflow in expression"};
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
    SourcePlace place;
    for (;;) {
      long r = 0;
      if (Accept("+", place)) {
        const long w = Multiplicative();
        if (__builtin_add_overflow(v, w, &r)) Overflow(place);
        v = r;
      } else if (Accept("-", place)) {
        const long w = Multiplicative();
        if (__builtin_sub_overflow(v, w, &r)) Overflow(place);
        v = r;
      } else {
        return v;
      }
    }
  }
  long Multiplicative() {
    long v = Unary();
    SourcePlace place;
    for (;;) {
      long r = 0;
      if (Accept("*", place)) {
        const long w = Unary();
        if (__builtin_mul_overflow(v, w, &r)) Overflow(place);
        v = r;
      } else if (Accept("/", place)) {
        const long d = Unary();
        if (d == 0) throw ScriptError{place, "division by zero"};
        // The one quotient of two longs that is no long.
        if (d == -1 && v == std::numeric_limits<long>::min()) Overflow(place);
        v /= d;
      } else {
        return v;
      }
    }
  }
  long Unary() {
    SourcePlace place;
    if (Accept("-", place)) {
      const long v = Unary();
      if (v == std::numeric_limits<long>::min()) Overflow(place);
      return -v;
    }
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
