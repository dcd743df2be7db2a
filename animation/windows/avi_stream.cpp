#include "animation/windows/avi_stream.h"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "animation/avi_bytes.h"
#include "animation/avi_layout.h"
#include "animation/windows/jpeg_frame.h"
#include "platform/controls/message_box.h"
#include "platform/framework/dib.h"
#include "platform/system/file_replacement.h"

namespace {

constexpr std::uint64_t kChunkHeader = 8;
// "RIFF" size "AVIX" "LIST" size "movi".
constexpr std::uint64_t kExtensionHeader = 24;

std::uint64_t StandardIndexBytes(std::size_t entries) {
  return kChunkHeader + avi::kStandardIndexHeaderSize + std::uint64_t(avi::kStandardIndexEntrySize) * entries;
}

std::uint64_t OldIndexBytes(std::size_t entries) {
  return kChunkHeader + std::uint64_t(avi::kIndexEntrySize) * entries;
}

}  // namespace

TOAviStream::TOAviStream(const char* fileName) : TOAviStream(fileName, avi::kRiffBytes) {}

TOAviStream::TOAviStream(const char* fileName, std::uint64_t limit)
    : target(fileName ? fileName : ""), riffBytes(std::min(limit, avi::kRiffBytes)) {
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
  const std::optional<TMovieCompression> chosen = ChooseMovieCompressor();
  if (!chosen) {
    cancelled = true;
    MessageBox(nullptr, "User Cancel", "AVI", MB_OK);
    return 0;
  }
  compression = *chosen;
  first = header;
  headers = TAviHeaders{};
  BITMAPINFOHEADER& format = headers.format;
  format = header;
  format.biSize = avi::kBitmapHeaderSize;
  if (compression.compressor == TMovieCompressor::MotionJpeg) {
    // The player decodes to 24-bit rows; the colour table went into the JPEG.
    format.biBitCount = 24;
    format.biCompression = avi::kMotionJpeg;
    format.biSizeImage = static_cast<DWORD>(avi::RowBytes(header.biWidth, 24) * std::uint64_t(header.biHeight));
    format.biClrUsed = 0;
    headers.handler = avi::kMotionJpeg;
    headers.chunkId = avi::kCompressedFrameChunk;
  } else {
    imageSize = static_cast<std::uint32_t>(avi::RowBytes(header.biWidth, bits) * std::uint64_t(header.biHeight));
    format.biSizeImage = imageSize;
    const int nColors = bits == 8 ? DibColorCount(header) : 0;
    format.biClrUsed = static_cast<DWORD>(nColors);
    headers.colors.assign(colors, colors + nColors);
    headers.handler = avi::kDibHandler;
    headers.chunkId = avi::kFrameChunk;
    headers.largestChunk = imageSize;
  }
  place = Place{};
  place.movieStart = AviHeaderBlock(headers).size() - 4;
  place.end = place.movieStart + 4;
  chunks.clear();
  streaming = true;
  if (!WriteHeaders()) {
    Report("AVIStreamSetFormat");
    streaming = false;
    return 0;
  }
  return 1;
}

// Written when the stream is made, with the counts so far, and again when
// the movie is finished.
bool TOAviStream::WriteHeaders() {
  headers.positions = place.positions;
  headers.largestChunk = std::max(headers.largestChunk, place.largestChunk);
  if (place.firstClosed) {
    headers.firstRiffPositions = place.firstRiffPositions;
    headers.firstRiffSize = place.firstRiffSize;
    headers.firstMovieSize = place.firstMovieSize;
  } else {
    headers.firstRiffPositions = place.positions;
    headers.firstMovieSize = static_cast<std::uint32_t>(place.end - place.movieStart);
    headers.firstRiffSize = static_cast<std::uint32_t>(place.end + OldIndexBytes(chunks.size()) - kChunkHeader);
  }
  return WriteAt(0, AviHeaderBlock(headers));
}

bool TOAviStream::WriteAt(std::uint64_t at, const std::vector<std::uint8_t>& bytes) {
  if (fseeko(file, static_cast<off_t>(at), SEEK_SET) != 0) return false;
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

void TOAviStream::TruncateTo(std::uint64_t at) {
  const int saved = errno;
  std::clearerr(file);
  if (ftruncate(fileno(file), static_cast<off_t>(at)) != 0) std::clearerr(file);
  errno = saved;
}

// Whether a frame and its empty positions still go into the RIFF being
// filled, with the indexes that close it.
bool TOAviStream::Fits(std::uint64_t groupBytes, std::size_t groupChunks) const {
  const std::size_t entries = chunks.size() + groupChunks;
  std::uint64_t riffEnd = place.end + groupBytes + StandardIndexBytes(entries);
  if (!place.firstClosed) riffEnd += OldIndexBytes(entries);
  return riffEnd - place.riffStart <= riffBytes;
}

bool TOAviStream::WriteChunk(const void* data, std::uint32_t size, bool key) {
  avi::Bytes c;
  c.U32(headers.chunkId);
  c.U32(size);
  if (size) c.Raw(data, size);
  if (size & 1) c.U8(0);
  if (!WriteAt(place.end, c.b)) return false;
  chunks.push_back({place.end, size, key});
  place.end += c.b.size();
  place.largestChunk = std::max(place.largestChunk, size);
  ++place.positions;
  return true;
}

std::vector<std::uint8_t> TOAviStream::OldIndex() const {
  avi::Bytes x;
  x.U32(avi::kIndex);
  x.U32(static_cast<std::uint32_t>(OldIndexBytes(chunks.size()) - kChunkHeader));
  for (const Chunk& c : chunks) {
    x.U32(headers.chunkId);
    x.U32(c.key ? avi::kKeyFrame : 0);
    x.U32(static_cast<std::uint32_t>(c.at - place.movieStart));
    x.U32(c.size);
  }
  return x.b;
}

bool TOAviStream::WriteStandardIndex() {
  avi::Bytes x;
  x.U32(avi::kStandardIndex);
  x.U32(static_cast<std::uint32_t>(StandardIndexBytes(chunks.size()) - kChunkHeader));
  x.U16(2);  // longs an entry
  x.U8(0);   // sub-type
  x.U8(avi::kIndexOfChunks);
  x.U32(static_cast<std::uint32_t>(chunks.size()));
  x.U32(headers.chunkId);
  // Entries count from the "movi" code; each points at its chunk's data.
  x.U64(place.movieStart);
  x.U32(0);
  for (const Chunk& c : chunks) {
    x.U32(static_cast<std::uint32_t>(c.at + kChunkHeader - place.movieStart));
    x.U32(c.size | (c.key ? 0u : avi::kNotKeyFrame));
  }
  return WriteAt(place.end, x.b);
}

// Closes the RIFF being filled with its indexes and opens an "AVIX" one
// after it. The chunks of the closed RIFF go to *closed, so a frame that
// then fails can put everything back; nothing changes when a write fails.
bool TOAviStream::StartNextRiff(std::vector<Chunk>& closed) {
  Place next = place;
  const std::uint64_t indexAt = place.end;
  if (!WriteStandardIndex()) return false;
  std::uint64_t movieEnd = indexAt + StandardIndexBytes(chunks.size());
  std::uint64_t riffEnd = movieEnd;
  if (!place.firstClosed) {
    if (!WriteAt(movieEnd, OldIndex())) return false;
    riffEnd += OldIndexBytes(chunks.size());
    next.firstClosed = true;
    next.firstRiffPositions = place.positions;
    next.firstMovieSize = static_cast<std::uint32_t>(movieEnd - place.movieStart);
    next.firstRiffSize = static_cast<std::uint32_t>(riffEnd - kChunkHeader);
  } else {
    avi::Bytes sizes;
    sizes.U32(static_cast<std::uint32_t>(riffEnd - place.riffStart - kChunkHeader));
    avi::Bytes movieSize;
    movieSize.U32(static_cast<std::uint32_t>(movieEnd - place.movieStart));
    if (!WriteAt(place.riffStart + 4, sizes.b) || !WriteAt(place.movieStart - 4, movieSize.b)) return false;
  }
  // Sized when it is closed in turn.
  avi::Bytes open;
  open.U32(avi::kRiff);
  open.U32(0);
  open.U32(avi::kExtensionForm);
  open.U32(avi::kList);
  open.U32(4);
  open.U32(avi::kMovieList);
  if (!WriteAt(riffEnd, open.b)) return false;
  headers.superIndex.push_back(
      {indexAt, static_cast<std::uint32_t>(StandardIndexBytes(chunks.size())), static_cast<std::uint32_t>(chunks.size())});
  next.riffStart = riffEnd;
  next.movieStart = riffEnd + kExtensionHeader - 4;
  next.end = riffEnd + kExtensionHeader;
  place = next;
  closed = std::move(chunks);
  chunks.clear();
  return true;
}

int TOAviStream::WriteFrame(const TDib& dib, int repeat) {
  cancelled = false;
  if (!file || !dib.IsOK()) return 0;
  const BITMAPINFOHEADER& header = dib.GetInfo()->bmiHeader;
  if (!streaming && !CreateStream(header, dib.GetInfo()->bmiColors)) return 0;
  if (header.biWidth != first.biWidth || header.biHeight != first.biHeight ||
      header.biBitCount != first.biBitCount) {
    errno = EINVAL;
    Report("AVIStreamWrite");
    return 0;
  }
  if (repeat < 1) repeat = 1;
  std::vector<std::uint8_t> jpeg;
  const void* data = dib.GetBits();
  std::uint32_t size = imageSize;
  if (compression.compressor == TMovieCompressor::MotionJpeg) {
    jpeg = EncodeJpegFrame(header, dib.GetInfo()->bmiColors, dib.GetBits(), compression.quality);
    if (jpeg.empty()) {
      errno = EINVAL;
      Report("AVIStreamWrite");
      return 0;
    }
    data = jpeg.data();
    size = static_cast<std::uint32_t>(jpeg.size());
  }

  // The frame and its empty positions go into one RIFF together, or not at all.
  const std::uint64_t groupBytes = kChunkHeader + size + (size & 1) + kChunkHeader * std::uint64_t(repeat - 1);
  const std::size_t groupChunks = static_cast<std::size_t>(repeat);
  const Place before = place;
  const std::size_t chunksBefore = chunks.size(), riffsBefore = headers.superIndex.size();
  std::vector<Chunk> closed;
  bool switched = false;
  if (!Fits(groupBytes, groupChunks)) {
    if (kExtensionHeader + groupBytes + StandardIndexBytes(groupChunks) > riffBytes) {
      errno = EFBIG;
      Report("AVIStreamWrite");
      return 0;
    }
    if (headers.superIndex.size() + 2 > kMaxRiffs) {
      result = EFBIG;
      MessageBox(nullptr, "AVIStreamWrite: the movie has reached its largest size", "", MB_OK);
      return 0;
    }
    switched = StartNextRiff(closed);
    if (!switched) {
      TruncateTo(before.end);
      Report("AVIStreamWrite");
      return 0;
    }
  }
  bool ok = WriteChunk(data, size, true);
  for (int i = 1; ok && i < repeat; ++i) ok = WriteChunk(nullptr, 0, false);
  if (!ok) {
    const int saved = errno;
    if (switched) chunks = std::move(closed);
    chunks.resize(chunksBefore);
    headers.superIndex.resize(riffsBefore);
    place = before;
    TruncateTo(before.end);
    errno = saved;
    Report("AVIStreamWrite");
    return 0;
  }
  ++frameIndex;
  return 1;
}

void TOAviStream::Finish() {
  if (!file) return;
  // A movie that never got a frame leaves no file: nothing could play it.
  if (!streaming) {
    std::fclose(file);
    file = nullptr;
    std::remove(temporary.c_str());
    return;
  }
  bool ok = true;
  if (place.firstClosed) {
    // The last RIFF gets its standard index and sizes; the super index in
    // the headers lists them all.
    const std::uint64_t indexAt = place.end;
    ok = WriteStandardIndex();
    const std::uint64_t riffEnd = indexAt + StandardIndexBytes(chunks.size());
    headers.superIndex.push_back(
        {indexAt, static_cast<std::uint32_t>(riffEnd - indexAt), static_cast<std::uint32_t>(chunks.size())});
    avi::Bytes riffSize, movieSize;
    riffSize.U32(static_cast<std::uint32_t>(riffEnd - place.riffStart - kChunkHeader));
    movieSize.U32(static_cast<std::uint32_t>(riffEnd - place.movieStart));
    ok = ok && WriteAt(place.riffStart + 4, riffSize.b) && WriteAt(place.movieStart - 4, movieSize.b);
  } else {
    ok = WriteAt(place.end, OldIndex());
  }
  ok = WriteHeaders() && ok && !std::ferror(file);
  if (ok) ok = CommitReplacement(file, temporary, target);
  std::fclose(file);
  file = nullptr;
  if (!ok) {
    std::remove(temporary.c_str());
    Report("AVIFileRelease");
  }
}
