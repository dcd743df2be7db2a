#include "optics/glass/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

const TTokenEntry kKeywords[] = {{"end", 9}, {"wl", 2}, {"", -1}};
const TTokenEntry kDirectives[] = {{"include", 1}, {"", -1}};

// Every token of the line up to its end, with its text.
Tokens Cut(TTokenizer& t, std::string line) {
  Tokens tokens;
  t.SetLine(line.data());
  for (int kind = t.NextToken(); kind != TK_EOL; kind = t.NextToken())
    tokens.emplace_back(kind, t.TokenText());
  return tokens;
}

TTokenizer Configured(bool signed_numbers, bool ignore_case, int comments = 2) {
  TTokenizer t;
  t.SetSignedNumbers(signed_numbers);
  t.SetIgnoreCase(ignore_case);
  t.SetComments(comments);
  t.SetKeywords(kKeywords);
  t.SetDirectives(kDirectives);
  t.SetIdentChars("._");
  return t;
}

struct Case {
  const char* line;
  bool signed_numbers;
  bool ignore_case;
  Tokens expected;
};

TEST(Tokenizer, CutsLinesIntoTokens) {
  const Case cases[] = {
      {"1.5e-3", true, false, {{'D', "1.5"}, {'I', "e"}, {'N', "-3"}}},
      {"-.5", true, false, {{'D', "-.5"}}},
      {"-.5", false, false, {{'O', "-"}, {'D', ".5"}}},
      {"- 7", true, false, {{'N', "- 7"}}},
      {"a ;; b", true, false, {{'I', "a"}}},
      {"\"ab\"\"c\" x", true, false, {{'S', "ab\"c"}, {'I', "x"}}},
      {"\"open", true, false, {{'O', "\""}, {'I', "open"}}},
      {"", true, false, {}},
      {"END end", true, false, {{'I', "END"}, {TK_KEYWORD + 9, "end"}}},
      {"END wl", true, true, {{TK_KEYWORD + 9, "END"}, {TK_KEYWORD + 2, "wl"}}},
      {"n_bk7.a 12 1.", true, false, {{'I', "n_bk7.a"}, {'N', "12"}, {'N', "1"}, {'O', "."}}},
      {"#include x", true, false, {{TK_DIRECTIVE + 1, "include"}, {'I', "x"}}},
      {" #include", true, false, {{'O', "#"}, {'I', "include"}}},
      {"#define", true, false, {{'O', "#"}, {'I', "define"}}},
      {"\xC0\xE9", true, false, {{'O', "\xC0"}, {'O', "\xE9"}}},
  };
  for (const Case& c : cases) {
    TTokenizer t = Configured(c.signed_numbers, c.ignore_case);
    EXPECT_EQ(Cut(t, c.line), c.expected) << c.line;
  }
}

TEST(Tokenizer, HexNumbersOnlyWhenEnabled) {
  TTokenizer t = Configured(false, true);
  EXPECT_EQ(Cut(t, "0x1F"), (Tokens{{'N', "0"}, {'I', "x1F"}}));
  t.SetHexNumbers(1);
  EXPECT_EQ(Cut(t, "0x1F 0xg"), (Tokens{{'H', "1F"}, {'N', "0"}, {'I', "xg"}}));
}

TEST(Tokenizer, BlockCommentSpansLines) {
  TTokenizer t = Configured(false, true, 1);
  EXPECT_EQ(Cut(t, "a /* b"), (Tokens{{'I', "a"}}));
  EXPECT_EQ(Cut(t, "c */ d ;; e"), (Tokens{{'I', "d"}, {'O', ";"}, {'O', ";"}, {'I', "e"}}));
}

TEST(Tokenizer, LongTokensStayInsideTheirText) {
  TTokenizer t = Configured(false, true);
  const std::string long_word(1000, 'x');
  const Tokens ident = Cut(t, long_word + " y");
  ASSERT_EQ(ident.size(), 2u);
  EXPECT_EQ(ident[0].second, std::string(TTokenizer::TokenTextSize, 'x'));
  EXPECT_EQ(ident[1], (std::pair<int, std::string>{'I', "y"}));

  // A string of 310 characters is cut once at 300 and reading moves on.
  testing::internal::CaptureStderr();
  const Tokens cut = Cut(t, "\"" + std::string(310, 's') + "\"");
  const std::string message = testing::internal::GetCapturedStderr();
  ASSERT_GE(cut.size(), 2u);
  EXPECT_EQ(cut[0], (std::pair<int, std::string>{'O', std::string(300, 's')}));
  EXPECT_EQ(cut[1], (std::pair<int, std::string>{'I', std::string(10, 's')}));
  EXPECT_NE(message.find("String too long - truncated at 300th character"), std::string::npos);
}

TEST(Tokenizer, RawWordsAndLineEnds) {
  TTokenizer t = Configured(true, true, 3);
  std::string line = "  c:\\dir\\a-b.os;;x /tmp/y/*z*/ ";
  t.SetLine(line.data());
  EXPECT_STREQ(t.NextRawWord(), "c:\\dir\\a-b.os");
  EXPECT_STREQ(t.NextRawWord(), "");  // the ";;" comment ends the line
  std::string other = "/tmp/y/*z*/ w";
  t.SetLine(other.data());
  EXPECT_STREQ(t.NextRawWord(), "/tmp/y");
  EXPECT_FALSE(t.AtLineEnd());
  EXPECT_TRUE(t.AtLineEnd());
  EXPECT_EQ(t.LineNumber(), 2);
  std::string third = "  first second";
  t.SetLine(third.data());
  t.NextToken();
  EXPECT_TRUE(t.FirstTokenOfLine());
  t.NextToken();
  EXPECT_FALSE(t.FirstTokenOfLine());
}

TEST(Tokenizer, KeywordCodesAndTexts) {
  EXPECT_EQ(TTokenizer::KeywordCode(TK_KEYWORD + 9), 9);
  EXPECT_EQ(TTokenizer::KeywordCode('I'), -1);
  EXPECT_EQ(TTokenizer::DirectiveCode(TK_DIRECTIVE + 1), 1);
  EXPECT_EQ(TTokenizer::DirectiveCode(TK_KEYWORD + 1), -1);
  EXPECT_STREQ(TTokenizer::KeywordText(kKeywords, 2), "wl");
  EXPECT_EQ(TTokenizer::KeywordText(kKeywords, 5), nullptr);
}

}  // namespace
