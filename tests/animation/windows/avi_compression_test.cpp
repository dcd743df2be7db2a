// Movies of each compressor as other programs and our player see them:
// 300 frames each, probed by ffprobe, frames decoded by ffmpeg and by our
// reader compared with the pictures written (exactly for full frames,
// within JPEG's error for Motion JPEG), and played by the movie window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animation/windows/avi_movie.h"
#include "animation/windows/avi_stream.h"
#include "animation/windows/movie_compressor_dlg.h"
#include "animation/windows/movie_player.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "tests/animation/windows/movie_files.h"
#include "tests/animation/windows/movie_log.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"

namespace {

// What JPEG may lose of a picture and still count as the same frame.
constexpr double kJpegPsnrDb = 35.0;

struct KindCase {
  TMovieCompressor compressor;
  int bits;
  const char* codec;  // as ffprobe names it
};

std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) {
  return std::string(info.param.compressor == TMovieCompressor::MotionJpeg ? "MotionJpeg" : "FullFrames") +
         std::to_string(info.param.bits);
}

// The client area of a window as top-down R, G, B bytes.
std::vector<std::uint8_t> ClientRgb(TWindow& window, int width, int height) {
  const Raster shot = CaptureWindow(window.GetHandle());
  RECT frame{};
  ::GetWindowRect(window.GetHandle(), &frame);
  POINT origin{0, 0};
  ::ClientToScreen(window.GetHandle(), &origin);
  Raster client;
  client.Resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) client.At(x, y) = shot.At(origin.x - frame.left + x, origin.y - frame.top + y);
  return RgbOf(client);
}

class ThreeHundredFrames : public ::testing::TestWithParam<KindCase> {};

TEST_P(ThreeHundredFrames, FfprobeFfmpegAndOurPlayerReadThem) {
  if (!OnPath("ffprobe") || !OnPath("ffmpeg"))
    GTEST_SKIP() << "ffprobe or ffmpeg is not installed (they come with the test command's packages)";
  const KindCase c = GetParam();
  constexpr int kWidth = 120, kHeight = 90, kFrames = 300;
  ScratchDirectory dir;
  const std::string path = (dir.path() / "m.avi").string(), work = (dir.path() / "work").string();
  MessageLog log;
  log.compressor = c.compressor;
  {
    TOAviStream avi(path.c_str());
    for (int k = 0; k < kFrames; ++k) ASSERT_EQ(avi.WriteFrame(*Scene(kWidth, kHeight, c.bits, k), 1), 1) << k;
  }
  const bool jpeg = c.compressor == TMovieCompressor::MotionJpeg;
  EXPECT_EQ(log.Take(), std::string("Video Compression: ") +
                            (jpeg ? TMovieCompressorDlg::kMotionJpeg : TMovieCompressorDlg::kFullFrames) + "\n");

  const std::string info = Probe(path, work);
  EXPECT_NE(info.find(std::string("codec_name=") + c.codec + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("width=120\nheight=90\n"), std::string::npos) << info;
  EXPECT_NE(info.find("nb_read_frames=300\n"), std::string::npos) << info;

  TAviMovie movie;
  std::string why;
  ASSERT_TRUE(ReadAviMovie(path, movie, &why)) << why;
  ASSERT_EQ(movie.Positions(), kFrames);
  EXPECT_EQ(movie.motionJpeg, jpeg);
  for (const int k : {0, 151, 299}) {
    const std::vector<std::uint8_t> written = RgbOf(*Scene(kWidth, kHeight, c.bits, k));
    const std::optional<std::vector<std::uint8_t>> theirs = FfmpegFrame(path, k, work);
    ASSERT_TRUE(theirs);
    const std::vector<std::uint8_t> ours = RgbOf(movie.Picture(k));
    if (jpeg) {
      EXPECT_GE(Psnr(*theirs, written), kJpegPsnrDb) << k;
      EXPECT_GE(Psnr(ours, written), kJpegPsnrDb) << k;
      EXPECT_GE(Psnr(ours, *theirs), kJpegPsnrDb) << k;
      // Frames apart differ by more than the compression does.
      EXPECT_LT(Psnr(ours, RgbOf(*Scene(kWidth, kHeight, c.bits, k + 1))), Psnr(ours, written)) << k;
    } else {
      EXPECT_EQ(*theirs, written) << k;
      EXPECT_EQ(ours, written) << k;
    }
  }

  // The movie window shows the first frame as the reader gives it.
  UseTestClock(true);
  TPavi player(nullptr);
  ASSERT_TRUE(player.Create());
  player.OpenMovie(path.c_str());
  ASSERT_EQ(player.Playing(), 1);
  RunUntilIdle();
  const std::vector<std::uint8_t> shown = ClientRgb(player, kWidth, kHeight);
  EXPECT_EQ(shown, RgbOf(movie.Picture(0)));
  player.SendMessage(WM_CLOSE);
  RunUntilIdle();
  UseTestClock(false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThreeHundredFrames,
                         ::testing::Values(KindCase{TMovieCompressor::FullFrames, 24, "rawvideo"},
                                           KindCase{TMovieCompressor::FullFrames, 8, "rawvideo"},
                                           KindCase{TMovieCompressor::MotionJpeg, 24, "mjpeg"},
                                           KindCase{TMovieCompressor::MotionJpeg, 8, "mjpeg"}),
                         CaseName);

// The quality chosen is the quality written: a lower one gives smaller
// frames and a picture further from the one written.
TEST(MotionJpeg, QualityTradesSizeForLikeness) {
  ScratchDirectory dir;
  MessageLog log;
  log.compressor = TMovieCompressor::MotionJpeg;
  struct Result {
    std::size_t bytes;
    double psnr;
  };
  std::vector<Result> results;
  for (const int quality : {30, 60, 95}) {
    log.quality = quality;
    const std::string path = (dir.path() / ("q" + std::to_string(quality) + ".avi")).string();
    {
      TOAviStream avi(path.c_str());
      ASSERT_EQ(avi.WriteFrame(*Scene(120, 90, 24, 3), 1), 1);
      EXPECT_EQ(avi.Compression().quality, quality);
    }
    TAviMovie movie;
    ASSERT_TRUE(ReadAviMovie(path, movie, nullptr));
    results.push_back({movie.Bits(0).size(), Psnr(RgbOf(movie.Picture(0)), RgbOf(*Scene(120, 90, 24, 3)))});
  }
  for (std::size_t i = 1; i < results.size(); ++i) {
    EXPECT_GT(results[i].bytes, results[i - 1].bytes) << i;
    EXPECT_GT(results[i].psnr, results[i - 1].psnr) << i;
  }
}

// A JPEG whose header is damaged refuses the movie before anything is
// shown; one damaged in its coded data is still shown, as far as it goes.
TEST(MotionJpeg, DamagedFrames) {
  ScratchDirectory dir;
  MessageLog log;
  log.compressor = TMovieCompressor::MotionJpeg;
  const std::string path = (dir.path() / "m.avi").string();
  {
    TOAviStream avi(path.c_str());
    for (int k = 0; k < 2; ++k) ASSERT_EQ(avi.WriteFrame(*Scene(64, 48, 24, k), 1), 1);
  }
  const std::vector<std::uint8_t> good = FileBytes(path);
  const std::size_t movi = std::size_t(std::search(good.begin(), good.end(), "movi", "movi" + 4) - good.begin());
  const std::size_t jpeg = movi + 12;  // the first frame's data
  ASSERT_EQ(good[jpeg], 0xFF);
  ASSERT_EQ(good[jpeg + 1], 0xD8);  // start of image
  TAviMovie movie;
  std::string why;
  std::vector<std::uint8_t> header = good;
  header[jpeg + 1] = 0x00;
  EXPECT_FALSE(ParseAviMovie(header.data(), header.size(), movie, &why));
  EXPECT_EQ(why, "JPEG frame damaged");
  std::vector<std::uint8_t> sized = good;
  // The frame height in the start-of-frame marker.
  const std::uint8_t startOfFrame[] = {0xFF, 0xC0};
  const auto sof = std::search(sized.begin() + std::ptrdiff_t(jpeg), sized.end(), std::begin(startOfFrame),
                               std::end(startOfFrame));
  ASSERT_NE(sof, sized.end());
  sof[6] = 0x01;
  EXPECT_FALSE(ParseAviMovie(sized.data(), sized.size(), movie, &why));
  EXPECT_EQ(why, "frame of the wrong size");
  std::vector<std::uint8_t> coded = good;
  const std::size_t frameSize = U32At(good, movi + 8);
  for (std::size_t i = jpeg + frameSize / 2; i < jpeg + frameSize - 2; ++i) coded[i] = 0x00;
  ASSERT_TRUE(ParseAviMovie(coded.data(), coded.size(), movie, &why)) << why;
  const Raster shown = movie.Picture(0);
  EXPECT_EQ(shown.width, 64);
  EXPECT_EQ(shown.height, 48);
}

}  // namespace
