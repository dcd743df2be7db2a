// The movie writer against its reader and against ffprobe: positions of
// repeated frames, the colour table of 8-bit frames, refusals, a write that
// fails half-way, and damaged files that the player must refuse.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "animation/windows/avi_movie.h"
#include "animation/windows/avi_stream.h"
#include "animation/windows/movie_player.h"
#include "platform/testing/run_queue.h"
#include "tests/animation/windows/movie_files.h"
#include "tests/animation/windows/movie_log.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"
#include "ui/pictures/o_dib.h"

namespace {

std::string Movie(const ScratchDirectory& dir, const char* name = "m.avi") { return (dir.path() / name).string(); }

struct PositionCase {
  int bits, repeat, frames;
};

class WrittenMovie : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WrittenMovie, FramesSitAtTheirPositionsAndReadBackBitForBit) {
  const PositionCase c = GetParam();
  ScratchDirectory dir;
  MessageLog log;
  std::vector<std::unique_ptr<TODib>> frames;
  {
    TOAviStream avi(Movie(dir).c_str());
    for (int k = 0; k < c.frames; ++k) {
      frames.push_back(Frame(13, 7, c.bits, k));
      ASSERT_EQ(avi.WriteFrame(*frames.back(), c.repeat), 1);
    }
    EXPECT_EQ(avi.FrameIndex(), c.frames);
    // Nothing under the movie's name until it is finished.
    EXPECT_FALSE(std::filesystem::exists(Movie(dir)));
  }
  EXPECT_EQ(log.Take(), "Video Compression: Full frames (uncompressed)\n");
  TAviMovie movie;
  std::string why;
  ASSERT_TRUE(ReadAviMovie(Movie(dir), movie, &why)) << why;
  EXPECT_EQ(movie.width, 13);
  EXPECT_EQ(movie.height, 7);
  EXPECT_EQ(movie.bitsPerPixel, c.bits);
  EXPECT_EQ(movie.framesPerSecond, 10);
  ASSERT_EQ(movie.Positions(), c.frames * c.repeat);
  for (int p = 0; p < movie.Positions(); ++p) {
    const auto bits = movie.Bits(p);
    if (p % c.repeat) {
      EXPECT_TRUE(bits.empty()) << p;
      continue;
    }
    const TODib& f = *frames[std::size_t(p / c.repeat)];
    const auto* src = static_cast<const std::uint8_t*>(f.GetBits());
    ASSERT_EQ(bits.size(), std::size_t(f.Stride()) * 7);
    EXPECT_TRUE(std::equal(bits.begin(), bits.end(), src)) << p;
  }
  // A repeated position shows its frame's picture.
  const Raster last = movie.Picture(movie.Positions() - 1);
  const TODib& shown = *frames.back();
  RGBTRIPLE c0 = shown.GetPixelColor(5, 2);
  if (c.bits == 8) {
    const RGBQUAD q = const_cast<TODib&>(shown).GetColors()[shown.GetPixelIndex(5, 2)];
    c0 = RGBTRIPLE{q.rgbBlue, q.rgbGreen, q.rgbRed};
  }
  EXPECT_EQ(last.At(5, 2), std::uint32_t(c0.rgbtRed) << 16 | std::uint32_t(c0.rgbtGreen) << 8 | c0.rgbtBlue);
}

INSTANTIATE_TEST_SUITE_P(Formats, WrittenMovie,
                         ::testing::Values(PositionCase{24, 1, 3}, PositionCase{24, 4, 3}, PositionCase{8, 1, 2},
                                           PositionCase{8, 3, 2}, PositionCase{24, 1, 1}));

TEST(MovieFile, FfprobeReadsFrameCountSizeAndRate) {
  if (!OnPath("ffprobe")) GTEST_SKIP() << "ffprobe is not installed (it comes with the test command's packages)";
  ScratchDirectory dir;
  MessageLog log;
  struct Case {
    int bits, frames, repeat;
  };
  for (const Case c : {Case{24, 12, 1}, Case{8, 5, 1}, Case{24, 4, 3}}) {
    {
      TOAviStream avi(Movie(dir).c_str());
      for (int k = 0; k < c.frames; ++k) ASSERT_EQ(avi.WriteFrame(*Frame(64, 48, c.bits, k), c.repeat), 1);
    }
    const std::string info = Probe(Movie(dir), (dir.path() / "probe").string());
    EXPECT_NE(info.find("codec_name=rawvideo"), std::string::npos) << info;
    EXPECT_NE(info.find("width=64\nheight=48"), std::string::npos) << info;
    EXPECT_NE(info.find("r_frame_rate=10/1"), std::string::npos) << info;
    EXPECT_NE(info.find("nb_read_frames=" + std::to_string(c.frames) + "\n"), std::string::npos) << info;
    // A repeated picture lasts its repeat count of tenths of a second.
    char duration[32];
    std::snprintf(duration, sizeof duration, "duration=%.6f\n", c.frames * c.repeat / 10.0);
    EXPECT_NE(info.find(duration), std::string::npos) << info;
  }
}

TEST(MovieFile, CancelledCompressorWritesNothingAndIsAskedAgain) {
  ScratchDirectory dir;
  MessageLog log;
  log.cancelCompressor = 1;
  {
    TOAviStream avi(Movie(dir).c_str());
    EXPECT_EQ(avi.WriteFrame(*Frame(8, 8, 24, 0), 1), 0);
    EXPECT_EQ(avi.FrameIndex(), 0);
    EXPECT_EQ(log.Take(), "Video Compression: Full frames (uncompressed)\nAVI: User Cancel\n");
    EXPECT_EQ(avi.WriteFrame(*Frame(8, 8, 24, 1), 1), 1);
    EXPECT_EQ(log.Take(), "Video Compression: Full frames (uncompressed)\n");
  }
  TAviMovie movie;
  ASSERT_TRUE(ReadAviMovie(Movie(dir), movie, nullptr));
  EXPECT_EQ(movie.Positions(), 1);
}

// A new movie gets the permissions any new file gets under the umask, like
// the systems the program saves; a movie written over keeps the old file's.
TEST(MovieFile, PermissionsAreThoseOfANewFileOrOfTheFileReplaced) {
  ScratchDirectory dir;
  MessageLog log;
  const mode_t mask = ::umask(022);
  const auto write = [&](const char* name) {
    TOAviStream avi(Movie(dir, name).c_str());
    EXPECT_EQ(avi.WriteFrame(*Frame(8, 8, 24, 0), 1), 1);
  };
  const auto mode = [&](const char* name) {
    return std::filesystem::status(Movie(dir, name)).permissions() & std::filesystem::perms::all;
  };
  using std::filesystem::perms;
  write("new.avi");
  EXPECT_EQ(mode("new.avi"), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  WriteBytes(Movie(dir, "old.avi"), {1, 2, 3});
  std::filesystem::permissions(Movie(dir, "old.avi"), perms::owner_read | perms::owner_write | perms::group_write);
  write("old.avi");
  EXPECT_EQ(mode("old.avi"), perms::owner_read | perms::owner_write | perms::group_write);
  ::umask(mask);
}

TEST(MovieFile, FrameOfAnotherFormatIsRefusedAndTheOthersKept) {
  ScratchDirectory dir;
  MessageLog log;
  {
    TOAviStream avi(Movie(dir).c_str());
    ASSERT_EQ(avi.WriteFrame(*Frame(8, 8, 24, 0), 1), 1);
    log.Take();
    EXPECT_EQ(avi.WriteFrame(*Frame(9, 8, 24, 1), 1), 0);
    EXPECT_EQ(avi.WriteFrame(*Frame(8, 8, 8, 1), 1), 0);
    EXPECT_EQ(log.Take(), ": AVIStreamWrite\n: AVIStreamWrite\n");
    EXPECT_EQ(avi.WriteFrame(*Frame(8, 8, 24, 2), 2), 1);
  }
  TAviMovie movie;
  ASSERT_TRUE(ReadAviMovie(Movie(dir), movie, nullptr));
  EXPECT_EQ(movie.Positions(), 3);
}

TEST(MovieFile, FileThatCannotBeMadeIsReported) {
  MessageLog log;
  TOAviStream avi("/nonexistent-directory/m.avi");
  EXPECT_FALSE(avi.IsOpen());
  EXPECT_EQ(avi.WriteFrame(*Frame(8, 8, 24, 0), 1), 0);
  EXPECT_EQ(log.Take(), ": AVIFileOpen\n");
}

// Bytes before the first frame: the headers and the "movi" code.
std::uint64_t HeaderBytes(const ScratchDirectory& dir) {
  const std::string path = Movie(dir, "one.avi");
  {
    TOAviStream avi(path.c_str());
    avi.WriteFrame(*Frame(40, 40, 24, 0), 1);
  }
  const std::vector<std::uint8_t> b = FileBytes(path);
  return std::uint64_t(std::search(b.begin(), b.end(), "movi", "movi" + 4) - b.begin()) + 4;
}

// The file system refuses to let the file grow part-way through a frame,
// also while the frame starts a new RIFF: the frame is reported and left
// out, and the finished movie holds every frame before it, with its index.
TEST(MovieFile, WriteFailingPartWayKeepsAValidMovieOfTheFramesBefore) {
  ScratchDirectory dir;
  MessageLog log;
  const std::uint64_t header = HeaderBytes(dir);
  // Frames of 40 x 40 x 3 = 4800 bytes, chunks of 4808.
  constexpr std::uint64_t kThreeFrames = 3 * 4808;
  // A first RIFF of exactly three frames with their two indexes.
  const std::uint64_t threeFrameRiff = header + kThreeFrames + (8 + 24 + 3 * 8) + (8 + 3 * 16);
  struct Case {
    const char* where;
    std::uint64_t riffBytes, fileLimit;
  } cases[] = {
      {"inside the fourth frame", 1u << 30, header + kThreeFrames + 4000},
      {"inside the fourth frame, in a new RIFF", threeFrameRiff, header + kThreeFrames + 4000},
      {"inside the indexes that close the first RIFF", threeFrameRiff, header + kThreeFrames + 60},
  };
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  for (const Case& c : cases) {
    int written = 0;
    {
      TOAviStream avi(Movie(dir).c_str(), c.riffBytes);
      rlimit small = old;
      small.rlim_cur = c.fileLimit;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      for (int k = 0; k < 6; ++k) written += avi.WriteFrame(*Frame(40, 40, 24, k), 1);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
      EXPECT_EQ(avi.FrameIndex(), written) << c.where;
    }
    EXPECT_EQ(written, 3) << c.where;
    EXPECT_NE(log.Take().find(": AVIStreamWrite\n"), std::string::npos) << c.where;
    TAviMovie movie;
    std::string why;
    ASSERT_TRUE(ReadAviMovie(Movie(dir), movie, &why)) << c.where << ": " << why;
    EXPECT_EQ(movie.Positions(), 3) << c.where;
    EXPECT_EQ(RgbOf(movie.Picture(2)), RgbOf(*Frame(40, 40, 24, 2))) << c.where;
  }
  std::signal(SIGXFSZ, previous);
}

// Damage of every kind: the reader refuses, and so does the player, which
// stays hidden.
TEST(MovieFile, DamagedMoviesAreRefused) {
  ScratchDirectory dir;
  MessageLog log;
  {
    TOAviStream avi(Movie(dir).c_str());
    for (int k = 0; k < 3; ++k) avi.WriteFrame(*Frame(6, 5, 8, k), 1);
  }
  const std::vector<std::uint8_t> good = FileBytes(Movie(dir));
  TAviMovie movie;
  ASSERT_TRUE(ParseAviMovie(good.data(), good.size(), movie, nullptr));
  auto patched = [&](std::size_t at, std::uint32_t value) {
    std::vector<std::uint8_t> b = good;
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
    return b;
  };
  // Offsets of the fixed headers: strh begins at 108, the bitmap header of
  // strf at 172; the first frame's size follows the "movi" code.
  const std::size_t movi = std::size_t(std::search(good.begin(), good.end(), "movi", "movi" + 4) - good.begin());
  struct Damage {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Damage> damages = {
      {"form code", patched(8, 0x20205641)},
      {"RIFF size beyond the file", patched(4, std::uint32_t(good.size()))},
      {"header list size", patched(16, 0xFFFFFFF0u)},
      {"width", patched(176, 0x7FFFFFFF)},
      {"negative height", patched(180, 0xFFFFFFFBu)},
      {"compressed", patched(188, 0x47504A4D)},
      {"colours used", patched(204, 100000)},
      {"frame size", patched(movi + 8, 7)},
      {"stream length", patched(108 + 32, 4)},
      {"empty", {}},
  };
  for (const Damage& d : damages) {
    std::string why;
    EXPECT_FALSE(ParseAviMovie(d.bytes.data(), d.bytes.size(), movie, &why)) << d.what;
  }
  // Cut anywhere, the file is refused whole.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(n));
    EXPECT_FALSE(ParseAviMovie(cut.data(), cut.size(), movie, nullptr)) << n;
  }
  const std::string damaged = Movie(dir, "damaged.avi");
  WriteBytes(damaged, std::vector<std::uint8_t>(good.begin(), good.end() - 30));
  log.Take();
  TPavi player(nullptr);
  ASSERT_TRUE(player.Create());
  player.OpenMovie(damaged.c_str());
  EXPECT_FALSE(player.IsWindowVisible());
  EXPECT_EQ(player.Playing(), 0);
  EXPECT_NE(log.Take().find(": Unable to open Movie\n"), std::string::npos);
}

TEST(MoviePlayer, ShowsTheMovieLoopingAtItsSize) {
  ScratchDirectory dir;
  MessageLog log;
  {
    TOAviStream avi(Movie(dir).c_str());
    for (int k = 0; k < 3; ++k) avi.WriteFrame(*Frame(40, 30, 24, k), 2);
  }
  UseTestClock(true);
  auto player = std::make_unique<TPavi>(nullptr);
  ASSERT_TRUE(player->Create());
  EXPECT_FALSE(player->IsWindowVisible());
  player->OpenMovie(Movie(dir).c_str());
  EXPECT_TRUE(player->IsWindowVisible());
  EXPECT_EQ(player->Playing(), 1);
  // The frame's buttons may ask for more width than the picture has.
  EXPECT_GE(player->GetClientRect().Width(), 40);
  EXPECT_EQ(player->GetClientRect().Height(), 30);
  char caption[32] = {};
  player->GetWindowText(caption, sizeof caption);
  EXPECT_STREQ(caption, "Animation");
  // 15 pictures a second, each position once, then from the first again.
  std::vector<int> shown;
  for (int t = 0; t < 1000; t += 10) {
    AdvanceClock(10);
    if (shown.empty() ? player->Position() != 0 : player->Position() != shown.back()) shown.push_back(player->Position());
    if (shown.size() == 7) {
      EXPECT_GE(t, 7 * (1000 / TPavi::kShownPerSecond) - 10);
      break;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
  player->SendMessage(WM_CLOSE);
  RunUntilIdle();
  UseTestClock(false);
}

}  // namespace
