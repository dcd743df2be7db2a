#pragma once
// What the movie tests share: pictures to write, the bytes of files, the
// pictures as RGB, their likeness, ffprobe's and ffmpeg's view of a movie,
// and a plain walk through the RIFF chunks of a file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"
#include "ui/pictures/o_dib.h"

// A picture whose every pixel tells the frame and the place apart: smooth
// ramps at 24 bits, a saw-tooth of colour indices at 8.
std::unique_ptr<TODib> Frame(int width, int height, int bits, int k);
// A picture like the viewer's: a shaded ground, a lens outline and rays of
// one pixel in colour, moved by k.
std::unique_ptr<TODib> Scene(int width, int height, int bits, int k);

std::vector<std::uint8_t> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Top-down rows of R, G, B bytes, as ffmpeg writes rgb24.
std::vector<std::uint8_t> RgbOf(const TODib& dib);
std::vector<std::uint8_t> RgbOf(const Raster& raster);
// Peak signal-to-noise ratio of two pictures of the same size in dB;
// infinite when they are equal.
double Psnr(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

// ffprobe's "key=value" lines of the first video stream, frames counted.
std::string Probe(const std::string& movie, const std::string& outputDirectory);
// Frame n (counted over the frames ffmpeg decodes) as rgb24; nothing when
// ffmpeg fails.
std::optional<std::vector<std::uint8_t>> FfmpegFrame(const std::string& movie, int n,
                                                     const std::string& outputDirectory);

// One chunk of a RIFF file; a "RIFF" or "LIST" has its form and children.
struct RiffChunk {
  std::uint32_t code = 0, form = 0;
  std::uint64_t at = 0;  // of its code
  std::uint32_t size = 0;
  std::vector<RiffChunk> children;
  const RiffChunk* Find(const char* code, const char* form = nullptr) const;
};
// The top-level chunks of a file; false when one runs past the end.
bool WalkRiff(const std::vector<std::uint8_t>& bytes, std::vector<RiffChunk>& top);
std::uint32_t Code(const char* fourcc);
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::uint64_t at);
std::uint64_t U64At(const std::vector<std::uint8_t>& b, std::uint64_t at);
