#include "platform/system/lz_expansion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "tests/platform/system/lz_test_encoder.h"
#include "tests/support/file_contents.h"
#include "tests/support/scratch_directory.h"

namespace {

std::string Header(std::uint32_t length) {
  std::string h("SZDD\x88\xF0\x27\x33", 8);
  h += 'A';
  h += '_';
  for (int shift = 0; shift < 32; shift += 8) h += static_cast<char>(length >> shift & 0xFF);
  return h;
}

std::string RandomBytes(std::size_t n, unsigned seed, int alphabet) {
  std::mt19937 random(seed);
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += static_cast<char>('a' + random() % static_cast<unsigned>(alphabet));
  return s;
}

TEST(LzExpansion, HandMadeStreams) {
  struct Case {
    std::string compressed, expanded;
  };
  const Case cases[] = {
      {Header(0), ""},
      {Header(8) + "\xFF"
                   "ABCDEFGH",
       "ABCDEFGH"},
      // References into the window before anything was written read blanks.
      {Header(3) + std::string("\x00\x00\x00", 3), "   "},
      // Literal 'x', then offset 4080 (where the 'x' went) length 5: the copy
      // runs over its own output.
      {Header(6) + std::string("\x01x\xF0\xF2", 4), "xxxxxx"},
      // Unused flag bits after the last item do not matter.
      {Header(2) + "\xFF"
                   "ab",
       "ab"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_TRUE(LzExpand(c.compressed, out));
    EXPECT_EQ(out, c.expanded);
  }
}

TEST(LzExpansion, RoundTripsThroughTheEncoder) {
  const std::string inputs[] = {
      "",
      "a",
      "the quick brown fox jumps over the lazy dog; the quick brown fox jumps again",
      std::string(5000, 'z'),
      "        leading blanks match the initial window",
      RandomBytes(6000, 1, 3),
      RandomBytes(3000, 2, 26),
      std::string("\0\x01\x02\xFF binary\0\0\0\0\0\0\0", 18),
  };
  for (const std::string& input : inputs) {
    const std::string compressed = LzCompress(input);
    EXPECT_TRUE(IsLzCompressed(compressed));
    std::string out;
    EXPECT_TRUE(LzExpand(compressed, out)) << input.size();
    EXPECT_EQ(out, input);
  }
}

TEST(LzExpansion, DamagedDataIsRefused) {
  const std::string good = LzCompress(RandomBytes(2000, 3, 4));
  const std::string cases[] = {
      good.substr(0, 13),               // header cut short
      good.substr(0, good.size() - 1),  // data cut short
      good.substr(0, good.size() / 2),
      Header(100) +
          "\xFF"
          "abc",                                // fewer bytes than the stated length
      Header(10) + std::string("\x00\x05", 2),  // a reference cut in half
      Header(0xFFFFFFFFu) +
          "\xFF"
          "abcdefgh",  // a length no data backs
      std::string("SZDD\x88\xF0\x27\x33"
                  "B_\x01\x00\x00\x00\xFF"
                  "a",
                  16),  // not mode A
  };
  for (const std::string& c : cases) {
    std::string out;
    EXPECT_FALSE(LzExpand(c, out)) << c.size();
  }
  std::string out;
  EXPECT_FALSE(LzExpand("plain text", out));
}

TEST(LzExpansion, RandomDataAfterAHeaderNeverReadsOutside) {
  std::mt19937 random(5);
  for (int n = 0; n < 300; ++n) {
    std::string data = Header(static_cast<std::uint32_t>(random() % 5000));
    const std::size_t length = random() % 400;
    for (std::size_t k = 0; k < length; ++k) data += static_cast<char>(random() & 0xFF);
    std::string out;
    if (LzExpand(data, out)) {
      EXPECT_LE(out.size(), 5000u);
    }
  }
}

TEST(LzExpansion, FilesArePlainOrCompressed) {
  const ScratchDirectory scratch;
  const std::string plain = scratch / "plain";
  const std::string packed = scratch / "packed";
  const std::string content = "[Common]\nNray=5\n" + RandomBytes(3000, 9, 5);
  for (const auto& [path, bytes] : {std::pair{plain, content}, {packed, LzCompress(content)}}) {
    WriteBytes(path, bytes);
    std::string read;
    EXPECT_TRUE(ReadFileExpanded(path, read));
    EXPECT_EQ(read, content);
  }
  std::string read;
  EXPECT_FALSE(ReadFileExpanded(plain + "_missing", read));
}

}  // namespace
