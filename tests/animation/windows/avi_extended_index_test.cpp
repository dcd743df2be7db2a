// Movies past the size of one RIFF: written as OpenDML with further "AVIX"
// RIFFs, a standard index closing each "movi" list and the super index in
// the stream header listing them. The structure is checked by a plain walk
// of the file's chunks, at RIFFs made small for the test, and ffprobe,
// ffmpeg and our reader read every frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "animation/windows/avi_movie.h"
#include "animation/windows/avi_stream.h"
#include "animation/windows/movie_player.h"
#include "tests/animation/windows/movie_files.h"
#include "tests/animation/windows/movie_log.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr std::uint64_t kSmallRiff = 32 * 1024;
constexpr int kWidth = 40, kHeight = 30;

struct ExtendedCase {
  TMovieCompressor compressor;
  int frames, repeat;
};

std::vector<const RiffChunk*> FrameChunks(const RiffChunk& movi, std::uint32_t code) {
  std::vector<const RiffChunk*> out;
  for (const RiffChunk& c : movi.children)
    if (c.code == code) out.push_back(&c);
  return out;
}

class ExtendedIndex : public ::testing::TestWithParam<ExtendedCase> {};

TEST_P(ExtendedIndex, EveryRiffIsIndexedAndEveryFrameRead) {
  const ExtendedCase c = GetParam();
  const bool jpeg = c.compressor == TMovieCompressor::MotionJpeg;
  const int positions = c.frames * c.repeat;
  ScratchDirectory dir;
  const std::string path = (dir.path() / "m.avi").string(), work = (dir.path() / "work").string();
  MessageLog log;
  log.compressor = c.compressor;
  {
    TOAviStream avi(path.c_str(), kSmallRiff);
    for (int k = 0; k < c.frames; ++k) ASSERT_EQ(avi.WriteFrame(*Frame(kWidth, kHeight, 24, k), c.repeat), 1) << k;
  }
  const std::vector<std::uint8_t> b = FileBytes(path);
  std::vector<RiffChunk> top;
  ASSERT_TRUE(WalkRiff(b, top));
  ASSERT_GT(top.size(), 2u);
  for (std::size_t i = 0; i < top.size(); ++i) {
    EXPECT_EQ(top[i].code, Code("RIFF"));
    EXPECT_EQ(top[i].form, Code(i == 0 ? "AVI " : "AVIX")) << i;
    EXPECT_LE(top[i].size + 8u, kSmallRiff) << i;
  }
  const std::uint32_t chunkId = Code(jpeg ? "00dc" : "00db");

  // The headers: stream length and the extended header count the whole
  // movie; the main header and "idx1" the first RIFF.
  const RiffChunk* hdrl = top[0].Find("LIST", "hdrl");
  ASSERT_NE(hdrl, nullptr);
  const RiffChunk* strl = hdrl->Find("LIST", "strl");
  const RiffChunk* odml = hdrl->Find("LIST", "odml");
  ASSERT_TRUE(strl && odml);
  const RiffChunk* strh = strl->Find("strh");
  const RiffChunk* indx = strl->Find("indx");
  const RiffChunk* dmlh = odml->Find("dmlh");
  const RiffChunk* avih = hdrl->Find("avih");
  const RiffChunk* idx1 = top[0].Find("idx1");
  ASSERT_TRUE(strh && indx && dmlh && avih && idx1);
  EXPECT_EQ(U32At(b, strh->at + 8 + 32), std::uint32_t(positions));
  EXPECT_EQ(U32At(b, dmlh->at + 8), std::uint32_t(positions));
  const std::uint32_t firstPositions = U32At(b, avih->at + 8 + 16);
  EXPECT_EQ(idx1->size / 16, firstPositions);

  // The super index: one entry per RIFF, each its "ix00" chunk.
  const std::uint64_t s = indx->at + 8;
  EXPECT_EQ(b[s] | b[s + 1] << 8, 4);  // longs an entry
  EXPECT_EQ(b[s + 3], 0);              // an index of indexes
  ASSERT_EQ(U32At(b, s + 4), top.size());
  EXPECT_EQ(U32At(b, s + 8), chunkId);
  std::uint32_t covered = 0;
  for (std::size_t i = 0; i < top.size(); ++i) {
    const std::uint64_t e = s + 24 + 16 * i;
    const RiffChunk* movi = top[i].Find("LIST", "movi");
    ASSERT_NE(movi, nullptr) << i;
    const RiffChunk* ix = movi->Find("ix00");
    ASSERT_NE(ix, nullptr) << i;
    EXPECT_EQ(U64At(b, e), ix->at) << i;
    EXPECT_EQ(U32At(b, e + 8), ix->size + 8) << i;
    const std::uint32_t duration = U32At(b, e + 12);
    covered += duration;
    // The standard index: every chunk of its "movi" list, in order.
    const std::uint64_t x = ix->at + 8;
    EXPECT_EQ(b[x] | b[x + 1] << 8, 2);  // longs an entry
    EXPECT_EQ(b[x + 3], 1);              // an index of chunks
    EXPECT_EQ(U32At(b, x + 8), chunkId);
    const std::uint64_t base = U64At(b, x + 12);
    const std::vector<const RiffChunk*> chunks = FrameChunks(*movi, chunkId);
    ASSERT_EQ(U32At(b, x + 4), chunks.size()) << i;
    EXPECT_EQ(duration, chunks.size()) << i;
    if (i == 0) {
      EXPECT_EQ(firstPositions, chunks.size());
    }
    for (std::size_t j = 0; j < chunks.size(); ++j) {
      const std::uint32_t offset = U32At(b, x + 24 + 8 * j), size = U32At(b, x + 28 + 8 * j);
      EXPECT_EQ(base + offset - 8, chunks[j]->at) << i << " " << j;
      EXPECT_EQ(size & 0x7FFFFFFFu, chunks[j]->size) << i << " " << j;
      // Only the empty positions of a repeat are not key frames.
      EXPECT_EQ((size & 0x80000000u) != 0, chunks[j]->size == 0) << i << " " << j;
    }
  }
  EXPECT_EQ(covered, std::uint32_t(positions));

  TAviMovie movie;
  std::string why;
  ASSERT_TRUE(ReadAviMovie(path, movie, &why)) << why;
  ASSERT_EQ(movie.Positions(), positions);
  const std::vector<std::uint8_t> last = RgbOf(*Frame(kWidth, kHeight, 24, c.frames - 1));
  const std::vector<std::uint8_t> ours = RgbOf(movie.Picture(positions - 1));
  if (jpeg) {
    EXPECT_GE(Psnr(ours, last), 35.0);
  } else {
    EXPECT_EQ(ours, last);
  }

  if (!OnPath("ffprobe") || !OnPath("ffmpeg"))
    GTEST_SKIP() << "ffprobe or ffmpeg is not installed (they come with the test command's packages)";
  const std::string info = Probe(path, work);
  EXPECT_NE(info.find("nb_read_frames=" + std::to_string(c.frames) + "\n"), std::string::npos) << info;
  char duration[32];
  std::snprintf(duration, sizeof duration, "duration=%.6f\n", positions / 10.0);
  EXPECT_NE(info.find(duration), std::string::npos) << info;
  const std::optional<std::vector<std::uint8_t>> theirs = FfmpegFrame(path, c.frames - 1, work);
  ASSERT_TRUE(theirs);
  if (jpeg) {
    EXPECT_GE(Psnr(*theirs, last), 35.0);
  } else {
    EXPECT_EQ(*theirs, last);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExtendedIndex,
                         ::testing::Values(ExtendedCase{TMovieCompressor::FullFrames, 60, 1},
                                           ExtendedCase{TMovieCompressor::FullFrames, 25, 3},
                                           ExtendedCase{TMovieCompressor::MotionJpeg, 120, 2}));

// A movie that fits one RIFF is a plain AVI: the room of the extended
// index stays junk, and no "AVIX" follows.
TEST(ExtendedIndex, AMovieOfOneRiffHasNone) {
  ScratchDirectory dir;
  MessageLog log;
  const std::string path = (dir.path() / "m.avi").string();
  {
    TOAviStream avi(path.c_str(), kSmallRiff);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(avi.WriteFrame(*Frame(kWidth, kHeight, 24, k), 1), 1);
  }
  const std::vector<std::uint8_t> b = FileBytes(path);
  std::vector<RiffChunk> top;
  ASSERT_TRUE(WalkRiff(b, top));
  ASSERT_EQ(top.size(), 1u);
  const RiffChunk* hdrl = top[0].Find("LIST", "hdrl");
  ASSERT_NE(hdrl, nullptr);
  EXPECT_EQ(hdrl->Find("LIST", "odml"), nullptr);
  ASSERT_NE(hdrl->Find("LIST", "strl"), nullptr);
  EXPECT_EQ(hdrl->Find("LIST", "strl")->Find("indx"), nullptr);
  EXPECT_EQ(top[0].Find("LIST", "movi")->Find("ix00"), nullptr);
  EXPECT_NE(top[0].Find("idx1"), nullptr);
}

// The super index has room for so many RIFFs; the frame that would need
// one more is refused with the reason, and the movie keeps the others.
TEST(ExtendedIndex, TheFrameThatNeedsOneRiffTooManyIsRefused) {
  ScratchDirectory dir;
  MessageLog log;
  const std::string path = (dir.path() / "m.avi").string();
  constexpr std::uint64_t kTinyRiff = 8 * 1024;
  int written = 0;
  {
    TOAviStream avi(path.c_str(), kTinyRiff);
    for (int k = 0; k < 5000 && avi.WriteFrame(*Frame(16, 16, 24, k), 1); ++k) ++written;
  }
  EXPECT_NE(log.Take().find(": AVIStreamWrite: the movie has reached its largest size\n"), std::string::npos);
  const std::vector<std::uint8_t> b = FileBytes(path);
  std::vector<RiffChunk> top;
  ASSERT_TRUE(WalkRiff(b, top));
  EXPECT_EQ(top.size(), std::size_t(TOAviStream::kMaxRiffs));
  TAviMovie movie;
  std::string why;
  ASSERT_TRUE(ReadAviMovie(path, movie, &why)) << why;
  EXPECT_EQ(movie.Positions(), written);
}

// Cut between two RIFFs, a movie still looks whole to a walk of its first
// RIFF; the stream's length tells that frames are missing.
TEST(ExtendedIndex, AMovieCutBetweenItsRiffsIsRefused) {
  ScratchDirectory dir;
  MessageLog log;
  const std::string path = (dir.path() / "m.avi").string();
  {
    TOAviStream avi(path.c_str(), kSmallRiff);
    for (int k = 0; k < 30; ++k) ASSERT_EQ(avi.WriteFrame(*Frame(kWidth, kHeight, 24, k), 1), 1);
  }
  const std::vector<std::uint8_t> b = FileBytes(path);
  std::vector<RiffChunk> top;
  ASSERT_TRUE(WalkRiff(b, top));
  ASSERT_GT(top.size(), 1u);
  TAviMovie movie;
  ASSERT_TRUE(ParseAviMovie(b.data(), b.size(), movie, nullptr));
  const std::vector<std::uint8_t> cut(b.begin(), b.begin() + std::ptrdiff_t(top[1].at));
  std::string why;
  EXPECT_FALSE(ParseAviMovie(cut.data(), cut.size(), movie, &why));
  EXPECT_EQ(why, "frames missing");
  const std::vector<std::uint8_t> shorter(b.begin(), b.end() - 10);
  EXPECT_FALSE(ParseAviMovie(shorter.data(), shorter.size(), movie, &why));
}

}  // namespace
