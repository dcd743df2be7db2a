#include "tools/resource_compiler/script_expression.h"

namespace rc {

namespace {

class VectorSource {
 public:
  VectorSource(const std::vector<Token>& tokens, const SourcePlace& place)
      : tokens_(tokens) {
    end_.kind = TokenKind::End;
    end_.place = place;
  }
  const Token& Peek() const { return next_ < tokens_.size() ? tokens_[next_] : end_; }
  Token Take() { return next_ < tokens_.size() ? tokens_[next_++] : end_; }

 private:
  const std::vector<Token>& tokens_;
  std::size_t next_ = 0;
  Token end_;
};

}  // namespace

long EvaluateTokens(const std::vector<Token>& tokens, const SourcePlace& place) {
  VectorSource source(tokens, place);
  ExpressionReader<VectorSource> reader(source);
  const long value = reader.Read();
  if (source.Peek().kind != TokenKind::End)
    throw ScriptError{place, "unexpected '" + source.Peek().text + "' in #if"};
  return value;
}

}  // namespace rc
