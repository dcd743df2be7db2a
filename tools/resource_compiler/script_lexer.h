#pragma once
// Reads a resource script and the files it includes as one stream of tokens:
// comments dropped, #define names replaced by their values, #include and the
// #if family honoured. Included headers (.h) contribute their directives only,
// so id headers shared with C++ code may hold declarations too.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/resource_compiler/script_token.h"

namespace rc {

class ScriptLexer {
 public:
  ScriptLexer(const std::string& path, std::vector<std::string> include_dirs);

  const Token& Peek();
  Token Take();
  // Every file read so far, for the build's dependency list.
  const std::vector<std::string>& FilesRead() const { return files_read_; }
  // Directory of the file being read, for paths the script refers to.
  std::string CurrentDirectory() const;

 private:
  struct OpenFile {
    std::string path;
    std::string text;
    std::size_t pos = 0;
    int line = 1;
    bool directives_only = false;
    std::size_t condition_depth = 0;  // conditions open when the file began
  };
  struct Condition {
    bool active;       // the current branch is read
    bool taken;        // some branch of this #if was read
    bool outer_active; // the enclosing branch is read
    SourcePlace opened;
  };
  struct Macro {
    std::vector<Token> body;
  };

  void Open(const std::string& path, const SourcePlace& from);
  Token Raw();  // next token of the files, directives handled, no expansion
  void Directive(OpenFile& file);
  void Include(OpenFile& file, const SourcePlace& place);
  std::vector<Token> LineTokens(OpenFile& file);
  bool Active() const { return conditions_.empty() || conditions_.back().active; }
  long EvaluateCondition(std::vector<Token> tokens, const SourcePlace& place);
  std::string Resolve(const std::string& name, bool angled, const SourcePlace& from) const;

  std::vector<std::string> include_dirs_;
  std::vector<std::unique_ptr<OpenFile>> files_;
  std::vector<Condition> conditions_;
  std::map<std::string, Macro> macros_;
  std::deque<std::pair<Token, std::set<std::string>>> pending_;  // expanded tokens and the macros they came from
  std::vector<std::string> files_read_;
  Token peeked_;
  SourcePlace last_place_;  // of the last token read, where the end of input is reported
  bool has_peeked_ = false;
};

}  // namespace rc
