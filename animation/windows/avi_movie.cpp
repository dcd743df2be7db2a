#include "animation/windows/avi_movie.h"

#include <fstream>
#include <iterator>

#include "animation/avi_layout.h"
#include "animation/windows/jpeg_frame.h"

namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Has(std::size_t at, std::size_t n) const { return at <= size_ && n <= size_ - at; }
  std::uint32_t U32(std::size_t at) const {
    return std::uint32_t(data_[at]) | std::uint32_t(data_[at + 1]) << 8 | std::uint32_t(data_[at + 2]) << 16 |
           std::uint32_t(data_[at + 3]) << 24;
  }
  std::uint16_t U16(std::size_t at) const { return std::uint16_t(data_[at] | data_[at + 1] << 8); }
  const std::uint8_t* At(std::size_t at) const { return data_ + at; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

struct Span {
  std::size_t begin, end;  // the chunk's body
};

// The chunks of a list body; false when one runs past the body.
bool Chunks(const Reader& r, Span body, std::vector<std::pair<std::uint32_t, Span>>& out) {
  std::size_t at = body.begin;
  while (at < body.end) {
    if (!r.Has(at, 8) || body.end - at < 8) return false;
    const std::uint32_t code = r.U32(at), size = r.U32(at + 4);
    const std::size_t start = at + 8;
    if (size > body.end - start) return false;
    out.push_back({code, {start, start + size}});
    at = start + size + (size & 1);
    if (at > body.end) at = body.end;  // the pad byte of the last chunk may be missing
  }
  return true;
}

bool ReadFormat(const Reader& r, Span strf, TAviMovie& movie, std::string* error) {
  if (strf.end - strf.begin < avi::kBitmapHeaderSize) return Fail(error, "picture format too short");
  const std::size_t at = strf.begin;
  const std::int32_t width = static_cast<std::int32_t>(r.U32(at + 4));
  const std::int32_t height = static_cast<std::int32_t>(r.U32(at + 8));
  const int bits = r.U16(at + 14);
  const std::uint32_t compression = r.U32(at + 16);
  if (width <= 0 || height <= 0 || width > avi::kMaxSide || height > avi::kMaxSide)
    return Fail(error, "picture size out of range");
  movie.width = width;
  movie.height = height;
  if (compression == avi::kMotionJpeg) {
    movie.motionJpeg = true;
    movie.bitsPerPixel = 24;
    return true;
  }
  if (compression != BI_RGB || (bits != 8 && bits != 24 && bits != 32))
    return Fail(error, "neither full frames of 8, 24 or 32 bits nor Motion JPEG");
  movie.bitsPerPixel = bits;
  if (bits == 8) {
    std::uint32_t used = r.U32(at + 32);
    if (used == 0) used = 256;
    const std::size_t headerSize = r.U32(at);
    if (used > 256 || headerSize < avi::kBitmapHeaderSize || headerSize > strf.end - strf.begin ||
        (strf.end - strf.begin - headerSize) / 4 < used)
      return Fail(error, "colour table damaged");
    movie.colors.resize(used);
    for (std::uint32_t i = 0; i < used; ++i) {
      const std::uint8_t* q = r.At(at + headerSize + 4 * i);
      movie.colors[i] = RGBQUAD{q[0], q[1], q[2], 0};
    }
  }
  return true;
}

bool IsFrameChunk(std::uint32_t code) { return code == avi::kFrameChunk || code == avi::kCompressedFrameChunk; }

// The frames of one "movi" list, after those of the RIFFs before it.
bool ReadFrames(const Reader& r, const std::vector<std::pair<std::uint32_t, Span>>& chunks, std::size_t frameBytes,
                TAviMovie& movie, std::string* error) {
  for (const auto& [c, s] : chunks) {
    if (!IsFrameChunk(c)) continue;
    const std::size_t n = s.end - s.begin;
    if (n != 0) {
      if (movie.motionJpeg) {
        int w = 0, h = 0;
        if (!JpegFrameSize({r.At(s.begin), n}, w, h)) return Fail(error, "JPEG frame damaged");
        if (w != movie.width || h != movie.height) return Fail(error, "frame of the wrong size");
      } else if (n != frameBytes) {
        return Fail(error, "frame of the wrong size");
      }
    }
    movie.frames.push_back({s.begin, n});
  }
  return true;
}

// The "movi" list of a RIFF body; false when there is none.
bool MovieList(const Reader& r, const std::vector<std::pair<std::uint32_t, Span>>& top, Span& movi) {
  for (const auto& [code, span] : top)
    if (code == avi::kList && span.end - span.begin >= 4 && r.U32(span.begin) == avi::kMovieList) {
      movi = {span.begin + 4, span.end};
      return true;
    }
  return false;
}

// The movie's own bytes, parsed where they lie.
bool Parse(TAviMovie& movie, std::string* error) {
  const std::uint8_t* data = movie.bytes.data();
  const std::size_t size = movie.bytes.size();
  const Reader r(data, size);
  if (!r.Has(0, 12) || r.U32(0) != avi::kRiff || r.U32(8) != avi::kAviForm) return Fail(error, "not an AVI file");
  const std::uint64_t riffEnd = std::uint64_t(r.U32(4)) + 8;
  if (riffEnd > size || riffEnd < 12) return Fail(error, "file cut short");
  std::vector<std::pair<std::uint32_t, Span>> top;
  if (!Chunks(r, {12, static_cast<std::size_t>(riffEnd)}, top)) return Fail(error, "chunk runs past the file");
  bool haveFormat = false, haveMovie = false;
  std::uint32_t scale = 0, rate = 0, length = 0;
  std::size_t frameBytes = 0;
  for (const auto& [code, span] : top) {
    if (code != avi::kList || span.end - span.begin < 4) continue;
    const std::uint32_t kind = r.U32(span.begin);
    const Span body{span.begin + 4, span.end};
    std::vector<std::pair<std::uint32_t, Span>> inner;
    if (!Chunks(r, body, inner)) return Fail(error, "chunk runs past its list");
    if (kind == avi::kHeaderList) {
      for (const auto& [c, s] : inner) {
        if (c != avi::kList || s.end - s.begin < 4 || r.U32(s.begin) != avi::kStreamList || haveFormat) continue;
        std::vector<std::pair<std::uint32_t, Span>> stream;
        if (!Chunks(r, {s.begin + 4, s.end}, stream)) return Fail(error, "stream header damaged");
        bool video = false;
        for (const auto& [sc, ss] : stream) {
          if (sc == avi::kStreamHeader) {
            if (ss.end - ss.begin < avi::kStreamHeaderSize) return Fail(error, "stream header too short");
            video = r.U32(ss.begin) == avi::kVideoStream;
            scale = r.U32(ss.begin + 20);
            rate = r.U32(ss.begin + 24);
            length = r.U32(ss.begin + 32);
          } else if (sc == avi::kStreamFormat && video) {
            if (!ReadFormat(r, ss, movie, error)) return false;
            haveFormat = true;
          }
        }
      }
      if (!haveFormat) return Fail(error, "no video stream");
      if (scale == 0 || rate == 0) return Fail(error, "no frame rate");
      frameBytes = static_cast<std::size_t>(avi::RowBytes(movie.width, movie.bitsPerPixel) * movie.height);
    } else if (kind == avi::kMovieList) {
      if (!haveFormat) return Fail(error, "frames before their format");
      haveMovie = true;
      if (!ReadFrames(r, inner, frameBytes, movie, error)) return false;
    }
  }
  if (!haveMovie) return Fail(error, "no frames");
  // The RIFFs that carry a movie on past the first.
  std::uint64_t at = riffEnd + (riffEnd & 1);
  while (r.Has(static_cast<std::size_t>(at), 12) && r.U32(static_cast<std::size_t>(at)) == avi::kRiff &&
         r.U32(static_cast<std::size_t>(at) + 8) == avi::kExtensionForm) {
    const std::uint64_t end = at + 8 + r.U32(static_cast<std::size_t>(at) + 4);
    if (end > size || end < at + 12) return Fail(error, "file cut short");
    std::vector<std::pair<std::uint32_t, Span>> body, inner;
    Span movi{};
    if (!Chunks(r, {static_cast<std::size_t>(at) + 12, static_cast<std::size_t>(end)}, body) ||
        !MovieList(r, body, movi) || !Chunks(r, movi, inner))
      return Fail(error, "chunk runs past its list");
    if (!ReadFrames(r, inner, frameBytes, movie, error)) return false;
    at = end + (end & 1);
  }
  // The stream's length counts every position of every RIFF.
  if (movie.frames.size() != length) return Fail(error, "frames missing");
  movie.framesPerSecond = static_cast<int>(rate / scale);
  return true;
}

}  // namespace

bool ParseAviMovie(const std::uint8_t* data, std::size_t size, TAviMovie& movie, std::string* error) {
  movie = TAviMovie();
  movie.bytes.assign(data, data + size);
  if (Parse(movie, error)) return true;
  movie = TAviMovie();
  return false;
}

bool ReadAviMovie(const std::string& path, TAviMovie& movie, std::string* error) {
  movie = TAviMovie();
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot be opened");
  movie.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (Parse(movie, error)) return true;
  movie = TAviMovie();
  return false;
}

std::span<const std::uint8_t> TAviMovie::Bits(int position) const {
  if (position < 0 || position >= Positions()) return {};
  const Piece& p = frames[static_cast<std::size_t>(position)];
  return {bytes.data() + p.offset, p.size};
}

std::span<const std::uint8_t> TAviMovie::Rows(int position, std::vector<std::uint8_t>& decoded) const {
  const std::span<const std::uint8_t> bits = Bits(position);
  if (!motionJpeg || bits.empty()) return bits;
  if (!DecodeJpegFrame(bits, width, height, decoded)) return {};
  return decoded;
}

Raster TAviMovie::Picture(int position) const {
  Raster out;
  if (position >= Positions()) position = Positions() - 1;
  while (position >= 0 && Bits(position).empty()) --position;
  if (position < 0) return out;
  std::vector<std::uint8_t> decoded;
  const std::span<const std::uint8_t> bits = Rows(position, decoded);
  if (bits.empty()) return out;
  out.Resize(width, height);
  const std::size_t stride = static_cast<std::size_t>(avi::RowBytes(width, bitsPerPixel));
  const int pixelBytes = bitsPerPixel / 8;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = bits.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t rgb = 0;
      if (bitsPerPixel == 8) {
        const std::size_t i = row[x];
        if (i < colors.size()) rgb = std::uint32_t(colors[i].rgbRed) << 16 | std::uint32_t(colors[i].rgbGreen) << 8 | colors[i].rgbBlue;
      } else {
        const std::uint8_t* p = row + static_cast<std::size_t>(x) * pixelBytes;
        rgb = std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
      }
      out.At(x, y) = rgb;
    }
  }
  return out;
}
