#include "animation/windows/avi_headers.h"

#include "animation/avi_bytes.h"
#include "animation/avi_layout.h"

std::vector<std::uint8_t> AviHeaderBlock(const TAviHeaders& h) {
  const bool extended = !h.superIndex.empty();
  const std::uint32_t formatSize = avi::kBitmapHeaderSize + 4 * static_cast<std::uint32_t>(h.colors.size());
  const std::uint32_t strlSize = 4 + 8 + avi::kStreamHeaderSize + 8 + formatSize + 8 + avi::kSuperIndexSize;
  const std::uint32_t odmlSize = 4 + 8 + avi::kExtendedHeaderSize;
  const std::uint32_t hdrlSize = 4 + 8 + avi::kMainHeaderSize + 8 + strlSize + 8 + odmlSize;
  const BITMAPINFOHEADER& f = h.format;
  avi::Bytes b;
  b.U32(avi::kRiff);
  b.U32(h.firstRiffSize);
  b.U32(avi::kAviForm);
  b.U32(avi::kList);
  b.U32(hdrlSize);
  b.U32(avi::kHeaderList);

  b.U32(avi::kMainHeader);
  b.U32(avi::kMainHeaderSize);
  b.U32(1000000 / avi::kFramesPerSecond);         // microseconds a frame
  b.U32(h.largestChunk * avi::kFramesPerSecond);  // bytes a second at most
  b.U32(0);                                       // padding granularity
  b.U32(avi::kHasIndex);
  b.U32(h.firstRiffPositions);  // what "idx1" covers
  b.U32(0);                     // initial frames
  b.U32(1);                     // streams
  b.U32(h.largestChunk);
  b.U32(static_cast<std::uint32_t>(f.biWidth));
  b.U32(static_cast<std::uint32_t>(f.biHeight));
  b.Zeros(16);

  b.U32(avi::kList);
  b.U32(strlSize);
  b.U32(avi::kStreamList);
  b.U32(avi::kStreamHeader);
  b.U32(avi::kStreamHeaderSize);
  b.U32(avi::kVideoStream);
  b.U32(h.handler);
  b.U32(0);  // flags
  b.U16(0);  // priority
  b.U16(0);  // language
  b.U32(0);  // initial frames
  b.U32(1);  // scale
  b.U32(avi::kFramesPerSecond);  // rate: rate / scale frames a second
  b.U32(0);                      // start
  b.U32(h.positions);            // length
  b.U32(h.largestChunk);
  b.U32(0xFFFFFFFFu);  // quality: the default
  b.U32(0);            // sample size: frames of their own size
  b.U16(0);
  b.U16(0);
  b.U16(static_cast<std::uint16_t>(f.biWidth));
  b.U16(static_cast<std::uint16_t>(f.biHeight));

  b.U32(avi::kStreamFormat);
  b.U32(formatSize);
  b.U32(avi::kBitmapHeaderSize);
  b.U32(static_cast<std::uint32_t>(f.biWidth));
  b.U32(static_cast<std::uint32_t>(f.biHeight));
  b.U16(f.biPlanes);
  b.U16(f.biBitCount);
  b.U32(f.biCompression);
  b.U32(f.biSizeImage);
  b.U32(static_cast<std::uint32_t>(f.biXPelsPerMeter));
  b.U32(static_cast<std::uint32_t>(f.biYPelsPerMeter));
  b.U32(static_cast<std::uint32_t>(h.colors.size()));
  b.U32(f.biClrImportant);
  b.Raw(h.colors.data(), h.colors.size() * sizeof(RGBQUAD));

  // The super index, or its room.
  const std::size_t indexAt = b.b.size();
  b.U32(extended ? avi::kSuperIndex : avi::kJunk);
  b.U32(avi::kSuperIndexSize);
  if (extended) {
    b.U16(4);  // longs an entry
    b.U8(0);   // sub-type
    b.U8(avi::kIndexOfIndexes);
    b.U32(static_cast<std::uint32_t>(h.superIndex.size()));
    b.U32(h.chunkId);
    b.Zeros(12);
    for (const TAviSuperIndexEntry& e : h.superIndex) {
      b.U64(e.offset);
      b.U32(e.size);
      b.U32(e.duration);
    }
  }
  b.b.resize(indexAt + 8 + avi::kSuperIndexSize, 0);

  // The extended header, or its room.
  b.U32(extended ? avi::kList : avi::kJunk);
  b.U32(odmlSize);
  b.U32(avi::kExtendedHeaderList);
  b.U32(avi::kExtendedHeader);
  b.U32(avi::kExtendedHeaderSize);
  b.U32(h.positions);
  b.Zeros(avi::kExtendedHeaderSize - 4);

  b.U32(avi::kList);
  b.U32(h.firstMovieSize);
  b.U32(avi::kMovieList);
  return b.b;
}
