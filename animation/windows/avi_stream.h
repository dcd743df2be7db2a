#pragma once
// TOAviStream: writes a movie, one device-independent bitmap a frame, as an
// AVI video stream of key frames at 10 frames per second. The first frame
// fixes the stream's size and pixel format and asks for the compressor
// (full frames or Motion JPEG, or Cancel); frame k with repeat r sits at
// stream position k * r and the r - 1 positions after it stay empty, so the
// player keeps showing it. A movie that outgrows one RIFF (1 GiB) goes on
// in further RIFFs with the extended (OpenDML) index. Deleting the object
// finishes the movie: the indexes are written, the sizes fixed and the
// file, built in a temporary beside it, takes its name; a movie that never
// got a frame leaves no file. A failure is reported in a message box named
// for the failing step; the movie keeps every frame written before it.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "animation/avi_layout.h"
#include "animation/movie_compression.h"
#include "animation/windows/avi_headers.h"
#include "platform/gdi/dib.h"

class TDib;

class TOAviStream {
 public:
  explicit TOAviStream(const char* fileName);
  // A movie whose RIFFs hold fewer bytes than 1 GiB each (for tests of
  // movies of several RIFFs).
  TOAviStream(const char* fileName, std::uint64_t riffBytes);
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
  int Positions() const { return static_cast<int>(place.positions); }
  const TMovieCompression& Compression() const { return compression; }

  // Movies can't grow past this many RIFFs: the room of the super index.
  static constexpr std::uint32_t kMaxRiffs = avi::kSuperIndexEntries;

 private:
  struct Chunk {
    std::uint64_t at;  // file offset of its code
    std::uint32_t size;
    bool key;
  };
  // Where the writing stands; a frame that fails puts it back.
  struct Place {
    std::uint64_t end = 0;         // end of the last whole chunk
    std::uint64_t riffStart = 0;   // code of the RIFF being filled
    std::uint64_t movieStart = 0;  // code of its "movi" list
    std::uint32_t positions = 0, largestChunk = 0;
    bool firstClosed = false;  // the first RIFF is complete; the sizes below hold
    std::uint32_t firstRiffPositions = 0, firstRiffSize = 0, firstMovieSize = 0;
  };

  bool Fits(std::uint64_t groupBytes, std::size_t groupChunks) const;
  bool StartNextRiff(std::vector<Chunk>& closed);
  // The standard index of the RIFF being filled, at the end; false when the
  // file refuses it.
  bool WriteStandardIndex();
  bool WriteChunk(const void* data, std::uint32_t size, bool key);
  // "idx1" of the first RIFF's chunks.
  std::vector<std::uint8_t> OldIndex() const;
  bool WriteAt(std::uint64_t at, const std::vector<std::uint8_t>& bytes);
  void TruncateTo(std::uint64_t at);
  void Finish();
  bool WriteHeaders();
  void Report(const char* call);

  int frameIndex = 0;
  std::FILE* file = nullptr;
  int result = 0;  // 0, or the errno of the last failing step
  std::string target, temporary;
  bool streaming = false;
  bool cancelled = false;
  TMovieCompression compression;
  BITMAPINFOHEADER first{};  // of the first frame: every frame must match it
  TAviHeaders headers;
  std::uint32_t imageSize = 0;  // of a full frame
  std::uint64_t riffBytes;      // no RIFF grows past this
  Place place;
  std::vector<Chunk> chunks;  // of the RIFF being filled
};

// The compressor choice of a new movie; nothing when the user cancels.
std::optional<TMovieCompression> ChooseMovieCompressor();
