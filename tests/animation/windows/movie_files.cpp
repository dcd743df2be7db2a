#include "tests/animation/windows/movie_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/gdi/device_target.h"
#include "tests/support/child_process.h"

namespace {

void SetColors(TODib& d) {
  for (int i = 0; i < 256; ++i) d.GetColors()[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
}

std::unique_ptr<TODib> Blank(int width, int height, int bits) {
  if (bits != 8) return std::make_unique<TODib>(width, height);
  auto d = std::make_unique<TODib>(width, height, 256, DIB_RGB_COLORS);
  SetColors(*d);
  return d;
}

}  // namespace

std::unique_ptr<TODib> Frame(int width, int height, int bits, int k) {
  std::unique_ptr<TODib> d = Blank(width, height, bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (bits == 8) d->SetPixelIndex(x, y, (x + 3 * y + 40 * k) & 255);
      else d->SetPixelRGB(x, y, BYTE(x * 4 + k), BYTE(y * 5), BYTE(17 * k));
    }
  return d;
}

std::unique_ptr<TODib> Scene(int width, int height, int bits, int k) {
  std::unique_ptr<TODib> d = Blank(width, height, bits);
  // Colour indices of the 8-bit table chosen for their colours: i, 255 - i, i / 2.
  const auto put = [&](int x, int y, int index) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    if (bits == 8) d->SetPixelIndex(x, y, index);
    else d->SetPixelRGB(x, y, BYTE(index / 2), BYTE(255 - index), BYTE(index));
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) put(x, y, 96 + (x + y) / 8);
  const int cx = width / 3 + k % 20;
  for (int y = height / 5; y < 4 * height / 5; ++y) {
    put(cx - (y - height / 2) * (y - height / 2) / 40, y, 0);
    put(cx + 8 + (y - height / 2) * (y - height / 2) / 40, y, 0);
  }
  for (int ray = 0; ray < 5; ++ray)
    for (int x = 0; x < width; ++x) put(x, height / 5 + ray * height / 8 + (x * (ray - 2) * (k % 7)) / (4 * width), 255 - 40 * ray);
  return d;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

std::vector<std::uint8_t> RgbOf(const TODib& dib) {
  TODib& d = const_cast<TODib&>(dib);  // the colour table has no const access
  std::vector<std::uint8_t> out;
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) {
      if (dib.BitsPerPixel() == 8) {
        const RGBQUAD q = d.GetColors()[dib.GetPixelIndex(x, y)];
        out.insert(out.end(), {q.rgbRed, q.rgbGreen, q.rgbBlue});
      } else {
        const RGBTRIPLE c = dib.GetPixelColor(x, y);
        out.insert(out.end(), {c.rgbtRed, c.rgbtGreen, c.rgbtBlue});
      }
    }
  return out;
}

std::vector<std::uint8_t> RgbOf(const Raster& raster) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < raster.height; ++y)
    for (int x = 0; x < raster.width; ++x) {
      const std::uint32_t c = raster.At(x, y);
      out.insert(out.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
    }
  return out;
}

double Psnr(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size() || a.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double d = double(a[i]) - double(b[i]);
    sum += d * d;
  }
  if (sum == 0.0) return std::numeric_limits<double>::infinity();
  return 10.0 * std::log10(255.0 * 255.0 / (sum / double(a.size())));
}

std::string Probe(const std::string& path, const std::string& outputDirectory) {
  std::filesystem::create_directories(outputDirectory);
  ChildProcess probe({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                      "stream=codec_name,width,height,r_frame_rate,duration,nb_read_frames", "-of",
                      "default=noprint_wrappers=1", path},
                     {}, outputDirectory);
  EXPECT_TRUE(probe.Started());
  EXPECT_EQ(probe.Wait(120000), std::optional<int>(0)) << probe.Errors();
  return probe.Output();
}

std::optional<std::vector<std::uint8_t>> FfmpegFrame(const std::string& movie, int n,
                                                     const std::string& outputDirectory) {
  std::filesystem::create_directories(outputDirectory);
  const std::string out = outputDirectory + "/frame" + std::to_string(n) + ".rgb";
  ChildProcess ffmpeg({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", movie, "-vf",
                       "select=eq(n\\," + std::to_string(n) + ")", "-fps_mode", "passthrough", "-frames:v", "1",
                       "-f", "rawvideo", "-pix_fmt", "rgb24", out},
                      {}, outputDirectory);
  if (!ffmpeg.Started() || ffmpeg.Wait(120000) != std::optional<int>(0)) {
    ADD_FAILURE() << ffmpeg.Errors();
    return std::nullopt;
  }
  return FileBytes(out);
}

std::uint32_t Code(const char* s) {
  return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
         std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::uint64_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

std::uint64_t U64At(const std::vector<std::uint8_t>& b, std::uint64_t at) {
  return U32At(b, at) | std::uint64_t(U32At(b, at + 4)) << 32;
}

namespace {

bool Walk(const std::vector<std::uint8_t>& b, std::uint64_t begin, std::uint64_t end, std::vector<RiffChunk>& out) {
  std::uint64_t at = begin;
  while (at + 8 <= end) {
    RiffChunk c;
    c.code = U32At(b, at);
    c.size = U32At(b, at + 4);
    c.at = at;
    if (at + 8 + c.size > end) return false;
    if (c.code == Code("RIFF") || c.code == Code("LIST")) {
      c.form = U32At(b, at + 8);
      if (!Walk(b, at + 12, at + 8 + c.size, c.children)) return false;
    }
    at += 8 + c.size + (c.size & 1);
    out.push_back(std::move(c));
  }
  return at >= end;
}

}  // namespace

bool WalkRiff(const std::vector<std::uint8_t>& bytes, std::vector<RiffChunk>& top) {
  return Walk(bytes, 0, bytes.size(), top);
}

const RiffChunk* RiffChunk::Find(const char* c, const char* f) const {
  for (const RiffChunk& child : children)
    if (child.code == Code(c) && (!f || child.form == Code(f))) return &child;
  return nullptr;
}
