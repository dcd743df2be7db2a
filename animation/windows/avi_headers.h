#pragma once
// The header block of a movie: everything from the start of the file to the
// code of the first "movi" list, as its writer fills it in when the stream
// is made (counts of zero) and again when the movie is finished. Its size
// depends only on the colour table, so the frames after it never move.

#include <cstdint>
#include <vector>

#include "platform/gdi/dib.h"

struct TAviSuperIndexEntry {
  std::uint64_t offset = 0;  // of the "ix00" chunk in the file
  std::uint32_t size = 0;    // of that chunk, its 8 bytes of code and size included
  std::uint32_t duration = 0;  // stream positions it covers
};

struct TAviHeaders {
  BITMAPINFOHEADER format;      // of the stream: what a player decodes to
  std::vector<RGBQUAD> colors;  // the colour table of 8-bit full frames
  std::uint32_t handler = 0;    // "DIB " or "MJPG"
  std::uint32_t chunkId = 0;    // "00db" or "00dc"
  std::uint32_t largestChunk = 0;
  std::uint32_t firstRiffPositions = 0;  // positions in the first RIFF
  std::uint32_t positions = 0;           // of the whole movie
  std::uint32_t firstRiffSize = 0;       // the size fields of the first RIFF
  std::uint32_t firstMovieSize = 0;      // and of its "movi" list
  // Empty while the movie has one RIFF: the room stays "JUNK".
  std::vector<TAviSuperIndexEntry> superIndex;
};

std::vector<std::uint8_t> AviHeaderBlock(const TAviHeaders& h);
