#include "optics/glass/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/optics/glass/test_files.h"

namespace {

const TTokenEntry kKeywords[] = {{"end", 9}, {"", -1}};

TEST(Parser, FileTokensPassOverEmptyLinesAndComments) {
  const ScratchDirectory scratch;
  const auto path = scratch / "a.txt";
  WriteBytes(path, "\n  \na ;; x\n\n 2 end\nEND\n");
  TParser p(path.c_str(), kKeywords);
  EXPECT_EQ(p.NextFileToken(), 'I');
  EXPECT_EQ(p.LineNumber(), 3);
  EXPECT_EQ(p.NextFileToken(), 'N');
  EXPECT_EQ(p.NextFileToken(), TK_KEYWORD + 9);
  EXPECT_EQ(p.NextFileToken(), 'I');  // keywords are compared with case
  EXPECT_EQ(p.NextFileToken(), TK_EOF);
  EXPECT_TRUE(p.AtEof());
  p.Rewind();
  EXPECT_EQ(p.NextFileToken(), 'I');
  EXPECT_EQ(p.LineNumber(), 3);
}

TEST(Parser, LineTokensReportTrailingBlankLinesOnce) {
  const ScratchDirectory scratch;
  const auto path = scratch / "a.txt";
  WriteBytes(path, "x 1\n;; c\n\"n\" 2\n\n\n");
  TParser p(path.c_str(), kKeywords);
  EXPECT_EQ(p.NextLineToken(), 'I');
  EXPECT_EQ(p.NextLineToken(), 'S');
  EXPECT_EQ(p.NextFileToken(), 'N');  // the rest of the same line
  EXPECT_EQ(p.NextLineToken(), TK_EOL);
  EXPECT_EQ(p.NextLineToken(), TK_EOF);
}

TEST(Parser, LongLinesAreReadInPieces) {
  const std::string word(300, 'w');
  const ScratchDirectory scratch;
  const auto path = scratch / "a.txt";
  WriteBytes(path, word + "\n");
  TParser p(path.c_str(), kKeywords);
  EXPECT_EQ(p.NextFileToken(), 'I');
  EXPECT_EQ(std::string(p.TokenText()), std::string(255, 'w'));
  EXPECT_EQ(p.NextFileToken(), 'I');
  EXPECT_EQ(std::string(p.TokenText()), std::string(45, 'w'));
  EXPECT_EQ(p.LineNumber(), 2);
}

TEST(Parser, MissingFileReadsAsEmpty) {
  const ScratchDirectory scratch;
  TParser p((scratch / "none.txt").c_str(), kKeywords);
  EXPECT_TRUE(p.AtEof());
  EXPECT_EQ(p.NextFileToken(), TK_EOF);
  EXPECT_EQ(p.NextLineToken(), TK_EOF);
}

}  // namespace
