#pragma once
// The movies TOAviStream writes, read back: the stream's picture format and
// one entry per stream position, each the bytes of a frame or empty (the
// picture before it goes on), through every RIFF of the movie. Full frames
// of 8, 24 or 32 bits and Motion JPEG are taken; a file that is damaged,
// cut short or of another kind is refused as a whole with the reason,
// before any frame is shown.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"
#include "platform/gdi/dib.h"

struct TAviMovie {
  int width = 0, height = 0;
  int bitsPerPixel = 0;          // of the rows a frame gives: 24 for Motion JPEG
  bool motionJpeg = false;
  int framesPerSecond = 0;       // rate / scale of the stream
  std::vector<RGBQUAD> colors;   // the colour table of 8-bit frames

  int Positions() const { return static_cast<int>(frames.size()); }
  // The stored bytes of a position's frame (bottom-up rows, or a JPEG),
  // empty for a repeat.
  std::span<const std::uint8_t> Bits(int position) const;
  // The bottom-up rows of a position's frame: its own bytes, or the JPEG
  // decoded into *decoded. Empty for a repeat or a JPEG beyond reading.
  std::span<const std::uint8_t> Rows(int position, std::vector<std::uint8_t>& decoded) const;
  // The picture shown at a position: that frame, or the last one before it.
  // Empty before the first frame.
  Raster Picture(int position) const;

  // The file, held once; each position is a piece of it.
  struct Piece {
    std::size_t offset = 0, size = 0;
  };
  std::vector<std::uint8_t> bytes;
  std::vector<Piece> frames;
};

// False, with the reason in *error, when the file is not such a movie.
bool ReadAviMovie(const std::string& path, TAviMovie& movie, std::string* error);
bool ParseAviMovie(const std::uint8_t* data, std::size_t size, TAviMovie& movie, std::string* error);
