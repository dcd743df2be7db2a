#pragma once
// The pieces of an AVI file that its writer and its reader share: RIFF
// chunk codes, the sizes of the fixed headers and the rules on frame sizes.
// An AVI holds a RIFF "AVI " form: the header list "hdrl" (main header
// "avih", one stream list "strl" with "strh", the format "strf" and room
// for the super index "indx", then room for the extended header list
// "odml"), the data list "movi" with one "00db" (full frame) or "00dc"
// (compressed frame) chunk per stream position, and the index "idx1" of
// those chunks. A movie larger than one RIFF may be (OpenDML, AVI 2.0)
// goes on in RIFF "AVIX" forms of one "movi" list each; every "movi" list
// then ends with a standard index "ix00" of its chunks, "indx" lists those
// indexes, "odml" holds the frame count of the whole movie, and "idx1"
// still covers the first RIFF for the readers that know only it. Room
// kept for "indx" and "odml" is a "JUNK" chunk until it is used. All
// numbers are little-endian.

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
constexpr std::uint32_t kCompressedFrameChunk = FourCC("00dc");
constexpr std::uint32_t kIndex = FourCC("idx1");
constexpr std::uint32_t kVideoStream = FourCC("vids");
constexpr std::uint32_t kDibHandler = FourCC("DIB ");
constexpr std::uint32_t kMotionJpeg = FourCC("MJPG");  // handler and picture compression
constexpr std::uint32_t kJunk = FourCC("JUNK");
constexpr std::uint32_t kExtensionForm = FourCC("AVIX");
constexpr std::uint32_t kSuperIndex = FourCC("indx");
constexpr std::uint32_t kStandardIndex = FourCC("ix00");
constexpr std::uint32_t kExtendedHeaderList = FourCC("odml");
constexpr std::uint32_t kExtendedHeader = FourCC("dmlh");

constexpr std::uint32_t kMainHeaderSize = 56;
constexpr std::uint32_t kStreamHeaderSize = 56;
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr std::uint32_t kIndexEntrySize = 16;
// "indx": 24 bytes of header, then entries of 16 (offset 8, size 4,
// duration 4); room for kSuperIndexEntries of them is kept in every movie.
constexpr std::uint32_t kSuperIndexHeaderSize = 24;
constexpr std::uint32_t kSuperIndexEntrySize = 16;
constexpr std::uint32_t kSuperIndexEntries = 256;
constexpr std::uint32_t kSuperIndexSize = kSuperIndexHeaderSize + kSuperIndexEntrySize * kSuperIndexEntries;
// "ix00": 24 bytes of header, then entries of 8 (offset 4 from the base,
// size 4, its top bit set for a frame that is not a key frame).
constexpr std::uint32_t kStandardIndexHeaderSize = 24;
constexpr std::uint32_t kStandardIndexEntrySize = 8;
constexpr std::uint32_t kNotKeyFrame = 0x80000000u;
// "dmlh": the movie's frame count, then reserved words.
constexpr std::uint32_t kExtendedHeaderSize = 248;
constexpr std::uint8_t kIndexOfIndexes = 0;  // bIndexType of "indx"
constexpr std::uint8_t kIndexOfChunks = 1;   // bIndexType of "ix00"

constexpr std::uint32_t kHasIndex = 0x10;   // avih flag AVIF_HASINDEX
constexpr std::uint32_t kKeyFrame = 0x10;   // idx1 flag AVIIF_KEYFRAME
constexpr std::uint32_t kFramesPerSecond = 10;

// A RIFF counts its size in 32 bits; each RIFF of a movie stays below
// 1 GiB so that every reader (also those that take sizes as signed, or add
// offsets to them) accepts it. A larger movie takes further RIFFs.
constexpr std::uint64_t kRiffBytes = std::uint64_t(1) << 30;

// The largest picture side either side accepts.
constexpr int kMaxSide = 16384;

// Bytes of one row of a bottom-up DIB: padded to 4 bytes.
constexpr std::uint64_t RowBytes(int width, int bitsPerPixel) {
  return ((std::uint64_t(width) * std::uint64_t(bitsPerPixel) + 31) / 32) * 4;
}

}  // namespace avi
