#pragma once
// The pieces of an AVI file that its writer and its reader share: RIFF
// chunk codes, the sizes of the fixed headers and the rules on frame sizes.
// An AVI holds a RIFF "AVI " form: the header list "hdrl" (main header
// "avih", one stream list "strl" with "strh" and the format "strf"), the
// data list "movi" with one "00db" chunk per stream position, and the index
// "idx1" of those chunks. All numbers are little-endian.

#include <cstdint>

namespace avi {

constexpr std::uint32_t FourCC(const char (&s)[5]) {
  return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
         std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}

constexpr std::uint32_t kRiff = FourCC("RIFF");
constexpr std::uint32_t kAviForm = FourCC("AVI ");
constexpr std::uint32_t kList = FourCC("LIST");
constexpr std::uint32_t kHeaderList = FourCC("hdrl");
constexpr std::uint32_t kMainHeader = FourCC("avih");
constexpr std::uint32_t kStreamList = FourCC("strl");
constexpr std::uint32_t kStreamHeader = FourCC("strh");
constexpr std::uint32_t kStreamFormat = FourCC("strf");
constexpr std::uint32_t kMovieList = FourCC("movi");
constexpr std::uint32_t kFrameChunk = FourCC("00db");
constexpr std::uint32_t kIndex = FourCC("idx1");
constexpr std::uint32_t kVideoStream = FourCC("vids");
constexpr std::uint32_t kDibHandler = FourCC("DIB ");

constexpr std::uint32_t kMainHeaderSize = 56;
constexpr std::uint32_t kStreamHeaderSize = 56;
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr std::uint32_t kIndexEntrySize = 16;

constexpr std::uint32_t kHasIndex = 0x10;   // avih flag AVIF_HASINDEX
constexpr std::uint32_t kKeyFrame = 0x10;   // idx1 flag AVIIF_KEYFRAME
constexpr std::uint32_t kFramesPerSecond = 10;

// A RIFF file counts its size in 32 bits; movies stay below 1 GiB so that
// every reader (also those that take the sizes as signed) accepts them.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t(1) << 30;

// The largest picture side either side accepts.
constexpr int kMaxSide = 16384;

// Bytes of one row of a bottom-up DIB: padded to 4 bytes.
constexpr std::uint64_t RowBytes(int width, int bitsPerPixel) {
  return ((std::uint64_t(width) * std::uint64_t(bitsPerPixel) + 31) / 32) * 4;
}

}  // namespace avi
