#include "tools/resource_compiler/script_lexer.h"

#include <cctype>
#include <filesystem>

#include "tools/resource_compiler/builtin_symbols.h"
#include "tools/resource_compiler/script_expression.h"
#include "tools/resource_compiler/script_files.h"

namespace rc {

namespace {

constexpr int kMaxIncludeDepth = 32;

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool EndsWithHeaderExtension(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".hh";
}

// Skips blanks and comments on the current line; a block comment may span
// lines. Inside a directive the end of the line stops it.
void SkipBlanks(const std::string& text, std::size_t& pos, int& line, bool stop_at_newline) {
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\n') {
      if (stop_at_newline) return;
      ++line;
      ++pos;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++pos;
    } else if (c == '\\' && pos + 1 < text.size() && text[pos + 1] == '\n' && stop_at_newline) {
      pos += 2;  // a directive continued on the next line
      ++line;
    } else if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '/') {
      while (pos < text.size() && text[pos] != '\n') ++pos;
    } else if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '*') {
      pos += 2;
      while (pos + 1 < text.size() && !(text[pos] == '*' && text[pos + 1] == '/')) {
        if (text[pos] == '\n') ++line;
        ++pos;
      }
      pos = pos + 2 <= text.size() ? pos + 2 : text.size();
    } else {
      return;
    }
  }
}

// A token starting at pos (not a blank); the caller checked pos < size.
Token Scan(const std::string& text, std::size_t& pos, const SourcePlace& place) {
  Token t;
  t.place = place;
  const char c = text[pos];
  if ((c == 'L' || c == 'l') && pos + 1 < text.size() && text[pos + 1] == '"') ++pos;
  if (text[pos] == '"') {
    t.kind = TokenKind::String;
    ++pos;
    for (;;) {
      if (pos >= text.size() || text[pos] == '\n')
        throw ScriptError{place, "unterminated string"};
      char ch = text[pos++];
      if (ch == '"') {
        if (pos < text.size() && text[pos] == '"') {  // "" stands for one quote
          t.text += '"';
          ++pos;
          continue;
        }
        break;
      }
      if (ch == '\\' && pos < text.size()) {
        const char e = text[pos++];
        switch (e) {
          case 'n': ch = '\n'; break;
          case 't': ch = '\t'; break;
          case 'r': ch = '\r'; break;
          case 'a': ch = '\b'; break;  // right-aligns the rest of a menu text
          case '\\': ch = '\\'; break;
          case '"': ch = '"'; break;
          case 'x': {
            int v = 0, n = 0;
            while (n < 2 && pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos]))) {
              v = v * 16 + std::stoi(std::string(1, text[pos++]), nullptr, 16);
              ++n;
            }
            ch = static_cast<char>(v);
            break;
          }
          default:
            if (e >= '0' && e <= '7') {
              int v = e - '0', n = 1;
              while (n < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7') {
                v = v * 8 + (text[pos++] - '0');
                ++n;
              }
              // A character is one byte; \400 and above would wrap.
              if (v > 0xFF) throw ScriptError{place, "octal escape out of range in string"};
              ch = static_cast<char>(v);
            } else {
              t.text += '\\';
              ch = e;
            }
        }
      }
      t.text += ch;
    }
    return t;
  }
  if (std::isdigit(static_cast<unsigned char>(c))) {
    t.kind = TokenKind::Number;
    const std::size_t start = pos;
    int base = 10;
    if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
      base = 16;
      pos += 2;
    }
    long v = 0;
    bool too_large = false;
    while (pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos]))) {
      const char d = text[pos];
      if (base == 10 && !std::isdigit(static_cast<unsigned char>(d))) break;
      const long digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::toupper(d) - 'A' + 10;
      too_large = too_large || __builtin_mul_overflow(v, base, &v) || __builtin_add_overflow(v, digit, &v);
      ++pos;
    }
    while (pos < text.size() && (text[pos] == 'L' || text[pos] == 'l' || text[pos] == 'U' || text[pos] == 'u'))
      ++pos;
    if (pos < text.size() && IsIdentChar(text[pos]))
      throw ScriptError{place, "malformed number '" + text.substr(start, pos - start + 1) + "'"};
    t.text = text.substr(start, pos - start);
    // A literal beyond the expressions' range is refused, not wrapped.
    if (too_large) throw ScriptError{place, "number '" + t.text + "' is too large"};
    t.value = v;
    return t;
  }
  if (IsIdentStart(c)) {
    t.kind = TokenKind::Identifier;
    const std::size_t start = pos;
    while (pos < text.size() && IsIdentChar(text[pos])) ++pos;
    t.text = text.substr(start, pos - start);
    return t;
  }
  static const std::string kPunct = ",|&+-~*/(){}!<>=";
  if (kPunct.find(c) != std::string::npos) {
    t.kind = TokenKind::Punct;
    t.text = std::string(1, c);
    ++pos;
    // Two-character operators of #if lines.
    if (pos < text.size()) {
      std::string two = t.text;
      two += text[pos];
      if (two == "||" || two == "&&" || two == "==" || two == "!=" || two == "<=" || two == ">=") {
        t.text = two;
        ++pos;
      }
    }
    return t;
  }
  throw ScriptError{place, std::string("unexpected character '") + c + "'"};
}

}  // namespace

ScriptLexer::ScriptLexer(const std::string& path, std::vector<std::string> include_dirs)
    : include_dirs_(std::move(include_dirs)) {
  for (const auto& [name, value] : BuiltinSymbols()) {
    Token t;
    t.kind = TokenKind::Number;
    t.value = value;
    t.text = std::to_string(value);
    macros_[name].body = {t};
  }
  last_place_ = SourcePlace{path, 1};
  Open(path, SourcePlace{path, 0});
}

std::string ScriptLexer::CurrentDirectory() const {
  if (files_.empty()) return ".";
  return std::filesystem::path(files_.back()->path).parent_path().string();
}

void ScriptLexer::Open(const std::string& path, const SourcePlace& from) {
  if (files_.size() >= kMaxIncludeDepth) throw ScriptError{from, "includes nested too deeply"};
  std::string text;
  if (!ReadWholeFile(path, text)) throw ScriptError{from, "cannot open '" + path + "'"};
  auto file = std::make_unique<OpenFile>();
  file->path = path;
  file->text = std::move(text);
  file->directives_only = EndsWithHeaderExtension(path);
  file->condition_depth = conditions_.size();
  files_.push_back(std::move(file));
  files_read_.push_back(path);
}

std::string ScriptLexer::Resolve(const std::string& name, bool angled,
                                 const SourcePlace& from) const {
  namespace fs = std::filesystem;
  std::vector<std::string> dirs;
  if (!angled) dirs.push_back(fs::path(from.file).parent_path().string());
  dirs.insert(dirs.end(), include_dirs_.begin(), include_dirs_.end());
  for (const std::string& dir : dirs) {
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
    if (IsRegularFile(candidate)) return candidate.string();
  }
  return {};
}

std::vector<Token> ScriptLexer::LineTokens(OpenFile& file) {
  std::vector<Token> tokens;
  for (;;) {
    SkipBlanks(file.text, file.pos, file.line, true);
    if (file.pos >= file.text.size() || file.text[file.pos] == '\n') break;
    tokens.push_back(Scan(file.text, file.pos, SourcePlace{file.path, file.line}));
  }
  return tokens;
}

long ScriptLexer::EvaluateCondition(std::vector<Token> tokens, const SourcePlace& place) {
  // defined(NAME) and defined NAME become 1 or 0 before macros are replaced.
  std::vector<Token> expanded;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Identifier && tokens[i].text == "defined") {
      std::size_t j = i + 1;
      const bool paren = j < tokens.size() && tokens[j].text == "(";
      if (paren) ++j;
      if (j >= tokens.size() || tokens[j].kind != TokenKind::Identifier)
        throw ScriptError{place, "'defined' needs a name"};
      Token t = tokens[j];
      t.kind = TokenKind::Number;
      t.value = macros_.count(tokens[j].text) ? 1 : 0;
      expanded.push_back(t);
      i = paren ? j + 1 : j;
      continue;
    }
    expanded.push_back(tokens[i]);
  }
  // Names are replaced until none is left; an unknown name counts 0.
  for (int round = 0; round < 32; ++round) {
    bool changed = false;
    std::vector<Token> next;
    for (const Token& t : expanded) {
      if (t.kind == TokenKind::Identifier) {
        changed = true;
        auto it = macros_.find(t.text);
        if (it == macros_.end()) {
          Token zero = t;
          zero.kind = TokenKind::Number;
          zero.value = 0;
          next.push_back(zero);
        } else {
          next.insert(next.end(), it->second.body.begin(), it->second.body.end());
        }
      } else {
        next.push_back(t);
      }
    }
    expanded = std::move(next);
    if (!changed) break;
  }
  return EvaluateTokens(expanded, place);
}

void ScriptLexer::Include(OpenFile& file, const SourcePlace& place) {
  // <name> is read as raw text: a path like <a/b.h> is no token sequence.
  SkipBlanks(file.text, file.pos, file.line, true);
  std::string target;
  bool angled = false;
  if (file.pos < file.text.size() && file.text[file.pos] == '<') {
    const std::size_t close = file.text.find('>', file.pos);
    const std::size_t newline = file.text.find('\n', file.pos);
    if (close == std::string::npos || close > newline)
      throw ScriptError{place, "malformed #include"};
    target = file.text.substr(file.pos + 1, close - file.pos - 1);
    file.pos = close + 1;
    angled = true;
  } else {
    std::vector<Token> tokens = LineTokens(file);
    if (tokens.size() != 1 || tokens[0].kind != TokenKind::String)
      throw ScriptError{place, "malformed #include"};
    target = tokens[0].text;
  }
  const std::string path = Resolve(target, angled, place);
  if (path.empty()) {
    if (angled) return;  // a system header: its names are built in
    throw ScriptError{place, "cannot find include file '" + target + "'"};
  }
  Open(path, place);
}

void ScriptLexer::Directive(OpenFile& file) {
  const SourcePlace place{file.path, file.line};
  ++file.pos;  // '#'
  SkipBlanks(file.text, file.pos, file.line, true);
  if (file.pos >= file.text.size() || file.text[file.pos] == '\n') return;
  const std::string name = Scan(file.text, file.pos, place).text;
  const bool conditional = name == "if" || name == "ifdef" || name == "ifndef" ||
                           name == "elif" || name == "else" || name == "endif";
  if (!conditional && !Active()) {
    while (file.pos < file.text.size() && file.text[file.pos] != '\n') ++file.pos;
    return;
  }
  if (name == "include") {
    Include(file, place);
    return;
  }
  std::vector<Token> rest = LineTokens(file);

  if (name == "ifdef" || name == "ifndef" || name == "if") {
    const bool outer = Active();
    bool value = false;
    if (outer) {
      if (name == "if") {
        value = EvaluateCondition(rest, place) != 0;
      } else {
        if (rest.empty() || rest[0].kind != TokenKind::Identifier)
          throw ScriptError{place, "#" + name + " needs a name"};
        value = macros_.count(rest[0].text) != 0;
        if (name == "ifndef") value = !value;
      }
    }
    conditions_.push_back({outer && value, value, outer, place});
    return;
  }
  if (name == "elif" || name == "else" || name == "endif") {
    if (conditions_.size() <= file.condition_depth)
      throw ScriptError{place, "#" + name + " without #if"};
    Condition& c = conditions_.back();
    if (name == "endif") {
      conditions_.pop_back();
    } else if (name == "else") {
      c.active = c.outer_active && !c.taken;
      c.taken = true;
    } else {
      const bool value = c.outer_active && !c.taken && EvaluateCondition(rest, place) != 0;
      c.active = value;
      c.taken = c.taken || value;
    }
    return;
  }
  if (name == "define") {
    if (rest.empty() || rest[0].kind != TokenKind::Identifier)
      throw ScriptError{place, "#define needs a name"};
    // A '(' right after the name would make a function-like macro, which
    // resource scripts have no use for.
    macros_[rest[0].text].body.assign(rest.begin() + 1, rest.end());
    return;
  }
  if (name == "undef") {
    if (!rest.empty()) macros_.erase(rest[0].text);
    return;
  }
  if (name == "pragma" || name == "line" || name == "error") {
    if (name == "error") throw ScriptError{place, "#error"};
    return;
  }
  throw ScriptError{place, "unknown directive #" + name};
}

Token ScriptLexer::Raw() {
  while (!files_.empty()) {
    OpenFile& file = *files_.back();
    // At the start of a line, a '#' begins a directive.
    SkipBlanks(file.text, file.pos, file.line, false);
    if (file.pos >= file.text.size()) {
      if (conditions_.size() > file.condition_depth)
        throw ScriptError{conditions_.back().opened, "#if without #endif"};
      files_.pop_back();
      continue;
    }
    if (file.text[file.pos] == '#') {
      Directive(file);
      continue;
    }
    if (!Active() || file.directives_only) {
      while (file.pos < file.text.size() && file.text[file.pos] != '\n') ++file.pos;
      continue;
    }
    const SourcePlace place{file.path, file.line};
    Token t = Scan(file.text, file.pos, place);
    last_place_ = t.place;
    return t;
  }
  Token end;
  end.kind = TokenKind::End;
  end.place = last_place_;
  return end;
}

const Token& ScriptLexer::Peek() {
  if (!has_peeked_) {
    peeked_ = Take();
    has_peeked_ = true;
  }
  return peeked_;
}

Token ScriptLexer::Take() {
  if (has_peeked_) {
    has_peeked_ = false;
    return peeked_;
  }
  for (int guard = 0; guard < 10000; ++guard) {
    Token t;
    std::set<std::string> from;
    if (!pending_.empty()) {
      t = pending_.front().first;
      from = pending_.front().second;
      pending_.pop_front();
    } else {
      t = Raw();
    }
    if (t.kind != TokenKind::Identifier || from.count(t.text)) return t;
    auto it = macros_.find(t.text);
    if (it == macros_.end()) return t;
    from.insert(t.text);
    for (auto b = it->second.body.rbegin(); b != it->second.body.rend(); ++b) {
      Token use = *b;
      use.place = t.place;  // errors point at the use, not the definition
      pending_.emplace_front(use, from);
    }
  }
  throw ScriptError{peeked_.place, "macro expansion does not end"};
}

}  // namespace rc
