#pragma once
// TOAviStream: writes a movie, one device-independent bitmap a frame, as an
// uncompressed AVI video stream of key frames at 10 frames per second. The
// first frame fixes the stream's size and pixel format and asks for the
// compressor ("Full frames (uncompressed)" or Cancel); frame k with repeat
// r sits at stream position k * r and the r - 1 positions after it stay
// empty, so the player keeps showing it. Deleting the object finishes the
// movie: the index is written, the sizes fixed and the file, built in a
// temporary beside it, takes its name; a movie that never got a frame
// leaves no file. A failure is reported in a message
// box named for the failing step; the movie keeps every frame written
// before it, and a movie is never let grow past 1 GiB.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/dib.h"

class TDib;

class TOAviStream {
 public:
  explicit TOAviStream(const char* fileName);
  // A movie limited to fewer bytes than 1 GiB (for tests of the limit).
  TOAviStream(const char* fileName, std::uint64_t maxBytes);
  ~TOAviStream();
  TOAviStream(const TOAviStream&) = delete;
  TOAviStream& operator=(const TOAviStream&) = delete;

  // 1 when the frame was written; 0 (nothing written) when the stream can't
  // be made, the compressor choice was cancelled, the frame differs in size
  // or format from the first, or the file refuses it.
  int WriteFrame(const TDib& dib, int repeat);
  // The stream's format from the first frame's header and colour table;
  // asks for the compressor. 1 on success.
  int CreateStream(const BITMAPINFOHEADER& header, const RGBQUAD* colors);

  bool IsOpen() const { return file != nullptr; }
  int FrameIndex() const { return frameIndex; }
  // The last frame was not written because the compressor choice was
  // cancelled: not a failure, the next frame asks again.
  bool CompressorCancelled() const { return cancelled; }
  // Stream positions so far, empty ones included.
  int Positions() const { return static_cast<int>(index.size()); }

 private:
  struct IndexEntry {
    std::uint32_t offset;  // from the "movi" code
    std::uint32_t size;
    std::uint32_t flags;
  };

  bool WriteChunk(const void* data, std::uint32_t size, std::uint32_t flags);
  // Cuts the file back to the end of the last whole chunk.
  void DropPartialChunk();
  void Finish();
  void WriteHeaders();
  void Report(const char* call);

  int frameIndex = 0;
  std::FILE* file = nullptr;
  int result = 0;  // 0, or the errno of the last failing step
  std::string target, temporary;
  bool streaming = false;
  bool cancelled = false;
  bool full = false;  // the last frame would have passed maxBytes
  BITMAPINFOHEADER format{};
  std::vector<RGBQUAD> colorTable;
  std::uint32_t imageSize = 0;
  std::uint64_t movieStart = 0;  // file offset of the "movi" code
  std::uint64_t end = 0;         // end of the last whole chunk
  std::uint64_t maxBytes;        // the file never grows past this
  std::vector<IndexEntry> index;
};

// The compressor choice of a new movie: true for full frames, false when
// the user cancels.
bool ChooseMovieCompressor();
