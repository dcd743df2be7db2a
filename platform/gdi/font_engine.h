#pragma once
// Fonts made real: the alias table's family found as a file through
// fontconfig, opened with FreeType at a device size, glyphs rendered once and
// kept.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/text.h"

namespace gdi {

struct Glyph {
  int left = 0;  // bitmap's first column, right of the pen position
  int top = 0;   // bitmap's first row, above the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;  // width x rows, 0..255
  int advance = 0;                     // along the baseline, pixels
};

struct FontMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int internal_leading = 0;
  int external_leading = 0;
  int ave_char_width = 0;
  int max_char_width = 0;
  int underline_offset = 0;  // below the baseline, pixels
  int underline_thickness = 1;
  int strikeout_offset = 0;  // above the baseline, pixels
  int weight = FW_NORMAL;
  bool italic = false;
  BYTE pitch_and_family = 0;
};

class FontInstance {
 public:
  // device_height follows lfHeight's sign convention, in device pixels.
  FontInstance(const LOGFONT& log, int device_height, int device_width);
  ~FontInstance();
  FontInstance(const FontInstance&) = delete;
  FontInstance& operator=(const FontInstance&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }
  const Glyph& GlyphFor(char32_t c);
  int Advance(char32_t c) { return GlyphFor(c).advance; }
  const std::string& Family() const { return family_; }
  bool Underline() const { return underline_; }
  bool StrikeOut() const { return strike_out_; }
  double EscapementRadians() const { return escapement_; }
  // The font file and the em square in device pixels across and up, for
  // drawing the same glyphs as outlines (printing); the file is empty when
  // no font could be opened.
  const std::string& File() const { return file_; }
  double EmWidth() const { return em_width_; }
  double EmHeight() const { return em_height_; }
  unsigned GlyphIndex(char32_t c) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  FontMetrics metrics_;
  std::map<char32_t, Glyph> glyphs_;
  std::string family_;
  bool underline_ = false;
  bool strike_out_ = false;
  double escapement_ = 0;
  std::string file_;
  double em_width_ = 0;
  double em_height_ = 0;
};

// The shared instance for a font at a device size.
FontInstance& RealiseFont(const LOGFONT& log, int device_height, int device_width);
// The file fontconfig has for the family, bold and italic as asked; empty
// when the family isn't installed.
std::string FontFile(const std::string& family, bool bold, bool italic);
// Bytes to characters: UTF-8 when the bytes are valid UTF-8, else
// Windows-1252.
std::u32string DecodeText(const char* text, int count);

}  // namespace gdi
