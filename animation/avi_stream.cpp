#include "animation/avi_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "animation/avi_layout.h"
#include "platform/controls/message_box.h"
#include "platform/framework/dib.h"
#include "platform/system/file_replacement.h"

namespace {

struct Bytes {
  std::vector<std::uint8_t> b;
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  }
  void U16(std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
  }
  void Raw(const void* p, std::size_t n) {
    const auto* c = static_cast<const std::uint8_t*>(p);
    b.insert(b.end(), c, c + n);
  }
};

}  // namespace

bool ChooseMovieCompressor() {
  return MessageBox(nullptr, "Full frames (uncompressed)", "Video Compression", MB_OKCANCEL) == IDOK;
}

TOAviStream::TOAviStream(const char* fileName) : TOAviStream(fileName, avi::kMaxFileBytes) {}

TOAviStream::TOAviStream(const char* fileName, std::uint64_t limit)
    : target(fileName ? fileName : ""), maxBytes(std::min(limit, avi::kMaxFileBytes)) {
  // Written beside the target, so a movie being written never shows a half
  // file under the name the user chose.
  file = target.empty() ? nullptr : OpenTemporaryBeside(target, temporary);
  if (!file) {
    result = errno;
    MessageBox(nullptr, "AVIFileOpen", "", MB_OK);
  }
}

TOAviStream::~TOAviStream() { Finish(); }

void TOAviStream::Report(const char* call) {
  result = errno ? errno : EIO;
  MessageBox(nullptr, call, "", MB_OK);
}

int TOAviStream::CreateStream(const BITMAPINFOHEADER& header, const RGBQUAD* colors) {
  if (!file) return 0;
  const int bits = header.biBitCount;
  const bool supported = header.biWidth > 0 && header.biWidth <= avi::kMaxSide && header.biHeight > 0 &&
                         header.biHeight <= avi::kMaxSide && header.biCompression == BI_RGB &&
                         (bits == 8 || bits == 24 || bits == 32);
  if (!supported) {
    errno = EINVAL;
    Report("AVIFileCreateStream");
    return 0;
  }
  if (!ChooseMovieCompressor()) {
    cancelled = true;
    MessageBox(nullptr, "User Cancel", "AVI", MB_OK);
    return 0;
  }
  format = header;
  format.biSize = avi::kBitmapHeaderSize;
  imageSize = static_cast<std::uint32_t>(avi::RowBytes(header.biWidth, bits) * std::uint64_t(header.biHeight));
  format.biSizeImage = imageSize;
  const int nColors = bits == 8 ? DibColorCount(header) : 0;
  format.biClrUsed = static_cast<DWORD>(nColors);
  colorTable.assign(colors, colors + nColors);
  streaming = true;
  WriteHeaders();
  if (std::ferror(file)) {
    Report("AVIStreamSetFormat");
    streaming = false;
    return 0;
  }
  return 1;
}

// Written when the stream is made, with the counts so far, and again when
// the movie is finished.
void TOAviStream::WriteHeaders() {
  const std::uint32_t formatSize = avi::kBitmapHeaderSize + 4 * static_cast<std::uint32_t>(colorTable.size());
  const std::uint32_t positions = static_cast<std::uint32_t>(index.size());
  const std::uint32_t buffer = imageSize;
  Bytes h;
  const std::uint32_t strlSize = 4 + 8 + avi::kStreamHeaderSize + 8 + formatSize;
  const std::uint32_t hdrlSize = 4 + 8 + avi::kMainHeaderSize + 8 + strlSize;
  const std::uint64_t movieBytes = end > movieStart ? end - movieStart : 4;
  const std::uint64_t indexBytes = 8 + std::uint64_t(avi::kIndexEntrySize) * positions;
  const std::uint64_t riffSize = 4 + 8 + hdrlSize + 8 + movieBytes + indexBytes;
  h.U32(avi::kRiff);
  h.U32(static_cast<std::uint32_t>(riffSize));
  h.U32(avi::kAviForm);
  h.U32(avi::kList);
  h.U32(hdrlSize);
  h.U32(avi::kHeaderList);
  h.U32(avi::kMainHeader);
  h.U32(avi::kMainHeaderSize);
  h.U32(1000000 / avi::kFramesPerSecond);  // microseconds a frame
  h.U32(buffer * avi::kFramesPerSecond);   // bytes a second at most
  h.U32(0);                                // padding granularity
  h.U32(avi::kHasIndex);
  h.U32(positions);
  h.U32(0);  // initial frames
  h.U32(1);  // streams
  h.U32(buffer);
  h.U32(static_cast<std::uint32_t>(format.biWidth));
  h.U32(static_cast<std::uint32_t>(format.biHeight));
  for (int i = 0; i < 4; ++i) h.U32(0);
  h.U32(avi::kList);
  h.U32(strlSize);
  h.U32(avi::kStreamList);
  h.U32(avi::kStreamHeader);
  h.U32(avi::kStreamHeaderSize);
  h.U32(avi::kVideoStream);
  h.U32(avi::kDibHandler);
  h.U32(0);  // flags
  h.U16(0);  // priority
  h.U16(0);  // language
  h.U32(0);  // initial frames
  h.U32(1);  // scale
  h.U32(avi::kFramesPerSecond);  // rate: rate / scale frames a second
  h.U32(0);                      // start
  h.U32(positions);              // length
  h.U32(buffer);
  h.U32(0xFFFFFFFFu);  // quality: the default
  h.U32(0);            // sample size: frames of their own size
  h.U16(0);
  h.U16(0);
  h.U16(static_cast<std::uint16_t>(format.biWidth));
  h.U16(static_cast<std::uint16_t>(format.biHeight));
  h.U32(avi::kStreamFormat);
  h.U32(formatSize);
  h.U32(format.biSize);
  h.U32(static_cast<std::uint32_t>(format.biWidth));
  h.U32(static_cast<std::uint32_t>(format.biHeight));
  h.U16(format.biPlanes);
  h.U16(format.biBitCount);
  h.U32(format.biCompression);
  h.U32(format.biSizeImage);
  h.U32(static_cast<std::uint32_t>(format.biXPelsPerMeter));
  h.U32(static_cast<std::uint32_t>(format.biYPelsPerMeter));
  h.U32(format.biClrUsed);
  h.U32(format.biClrImportant);
  h.Raw(colorTable.data(), colorTable.size() * sizeof(RGBQUAD));
  h.U32(avi::kList);
  h.U32(static_cast<std::uint32_t>(movieBytes));
  const std::uint64_t codeAt = h.b.size();
  h.U32(avi::kMovieList);
  std::fseek(file, 0, SEEK_SET);
  std::fwrite(h.b.data(), 1, h.b.size(), file);
  if (movieStart == 0) {
    movieStart = codeAt;
    end = codeAt + 4;
  }
}

bool TOAviStream::WriteChunk(const void* data, std::uint32_t size, std::uint32_t flags) {
  const std::uint32_t padded = size + (size & 1);
  const std::uint64_t indexAfter = std::uint64_t(avi::kIndexEntrySize) * (index.size() + 1) + 8;
  if (end + 8 + padded + indexAfter > maxBytes) {
    errno = EFBIG;
    full = true;
    return false;
  }
  Bytes c;
  c.U32(avi::kFrameChunk);
  c.U32(size);
  std::fseek(file, static_cast<long>(end), SEEK_SET);
  bool ok = std::fwrite(c.b.data(), 1, 8, file) == 8;
  if (ok && size) ok = std::fwrite(data, 1, size, file) == size;
  if (ok && (size & 1)) ok = std::fputc(0, file) != EOF;
  if (ok) ok = std::fflush(file) == 0;
  if (!ok) {
    DropPartialChunk();
    return false;
  }
  index.push_back({static_cast<std::uint32_t>(end - movieStart), size, flags});
  end += 8 + padded;
  return true;
}

void TOAviStream::DropPartialChunk() {
  const int saved = errno;
  std::clearerr(file);
  if (ftruncate(fileno(file), static_cast<off_t>(end)) != 0) std::clearerr(file);
  errno = saved;
}

int TOAviStream::WriteFrame(const TDib& dib, int repeat) {
  cancelled = false;
  full = false;
  if (!file || !dib.IsOK()) return 0;
  const BITMAPINFOHEADER& header = dib.GetInfo()->bmiHeader;
  if (!streaming && !CreateStream(header, dib.GetInfo()->bmiColors)) return 0;
  if (header.biWidth != format.biWidth || header.biHeight != format.biHeight ||
      header.biBitCount != format.biBitCount) {
    errno = EINVAL;
    Report("AVIStreamWrite");
    return 0;
  }
  if (repeat < 1) repeat = 1;
  // The frame and its empty positions go in together or not at all.
  const std::uint64_t before = end;
  const std::size_t entries = index.size();
  bool ok = WriteChunk(dib.GetBits(), imageSize, avi::kKeyFrame);
  for (int i = 1; ok && i < repeat; ++i) ok = WriteChunk(nullptr, 0, 0);
  if (!ok) {
    const int saved = errno;
    end = before;
    index.resize(entries);
    DropPartialChunk();
    errno = saved;
    if (full) {
      // Refused before the file passes what every reader of AVI files takes.
      result = EFBIG;
      MessageBox(nullptr, "AVIStreamWrite: the movie has reached its largest size (1 GiB)", "", MB_OK);
    } else {
      Report("AVIStreamWrite");
    }
    return 0;
  }
  ++frameIndex;
  return 1;
}

void TOAviStream::Finish() {
  if (!file) return;
  bool ok = true;
  if (streaming) {
    Bytes x;
    x.U32(avi::kIndex);
    x.U32(static_cast<std::uint32_t>(avi::kIndexEntrySize * index.size()));
    for (const IndexEntry& e : index) {
      x.U32(avi::kFrameChunk);
      x.U32(e.flags);
      x.U32(e.offset);
      x.U32(e.size);
    }
    std::fseek(file, static_cast<long>(end), SEEK_SET);
    ok = std::fwrite(x.b.data(), 1, x.b.size(), file) == x.b.size();
    WriteHeaders();
    ok = ok && std::fflush(file) == 0 && !std::ferror(file);
  }
  // A movie that never got a frame leaves no file: nothing could play it.
  if (!streaming) {
    std::fclose(file);
    file = nullptr;
    std::remove(temporary.c_str());
    return;
  }
  if (ok) ok = CommitReplacement(file, temporary, target);
  std::fclose(file);
  file = nullptr;
  if (!ok) {
    std::remove(temporary.c_str());
    Report("AVIFileRelease");
  }
}
