#pragma once
// Reading files that may be plain or compressed with the classic LZ scheme of
// the Windows expansion tools ("SZDD" files): a 14-byte header (8 magic bytes,
// mode 'A', the replaced last character of the name, the u32 expanded length)
// and then LZSS data: a flag byte whose bits, lowest first, tell whether the
// next item is a literal byte (1) or a reference (0) of two bytes into a
// 4096-byte window that starts filled with blanks, written from position
// 4096 - 16 on: offset = b0 | (b1 & 0xF0) << 4, length = (b1 & 0x0F) + 3.

#include <string>
#include <string_view>

bool IsLzCompressed(std::string_view bytes);

// Expands compressed bytes; false when the header is not there or not mode
// 'A', or the data ends before the stated length (a truncated file).
bool LzExpand(std::string_view compressed, std::string& expanded);

// The whole content of a file, expanded when it is compressed. False when the
// file cannot be read or its compressed data is damaged.
bool ReadFileExpanded(const std::string& path, std::string& contents);
