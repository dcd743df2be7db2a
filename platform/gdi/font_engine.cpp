#include "platform/gdi/font_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/gdi/font_alias.h"
#include "platform/system/text_encoding.h"

namespace gdi {
namespace {

// A height of 0 asks for the device's default size, a 16-pixel cell.
constexpr int kDefaultCellHeight = 16;
constexpr double kFixed26_6 = 64.0;
constexpr double kFixed16_16 = 65536.0;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) std::fprintf(stderr, "FreeType could not start\n");
    return lib;
  }();
  return library;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

std::u32string DecodeText(const char* text, int count) {
  std::u32string out;
  if (text == nullptr || count <= 0) return out;
  const std::string_view bytes(text, static_cast<std::size_t>(count));
  for (std::size_t at = 0; at < bytes.size();) {
    const std::optional<char32_t> c = NextUtf8(bytes, at);
    if (!c) {
      out.clear();
      for (char b : bytes) out.push_back(UnicodeOfAnsi(static_cast<unsigned char>(b)));
      return out;
    }
    out.push_back(*c);
  }
  return out;
}

std::string FontFile(const std::string& family, bool bold, bool italic) {
  static std::map<std::tuple<std::string, bool, bool>, std::string> cache;
  auto key = std::make_tuple(family, bold, italic);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  static bool started = [] {
    FcInit();
    // Frees fontconfig's configuration at exit, so that leak checks see only
    // our own allocations.
    std::atexit(FcFini);
    return true;
  }();
  (void)started;
  FcPattern* query = FcPatternCreate();
  FcPatternAddString(query, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  FcFontSet* set = FcFontList(nullptr, query, fields);
  std::string best;
  int best_score = 0;
  int want_weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int width = FC_WIDTH_NORMAL;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
    FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
    int score = std::abs(weight - want_weight) + ((slant != FC_SLANT_ROMAN) != italic ? 1000 : 0) +
                (width != FC_WIDTH_NORMAL ? 500 : 0);
    std::string path = reinterpret_cast<const char*>(file);
    if (best.empty() || score < best_score || (score == best_score && path < best)) {
      best = path;
      best_score = score;
    }
  }
  if (set != nullptr) FcFontSetDestroy(set);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(query);
  cache[key] = best;
  return best;
}

struct FontInstance::Face {
  FT_Face face = nullptr;
  FT_Matrix rotation{};
  bool rotated = false;
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

FontInstance::FontInstance(const LOGFONT& log, int device_height, int device_width)
    : face_(std::make_unique<Face>()) {
  char name[LF_FACESIZE + 1] = {};
  std::memcpy(name, log.lfFaceName, LF_FACESIZE);
  family_ = AliasFamily(name);
  bool bold = log.lfWeight >= FW_SEMIBOLD;
  bool italic = log.lfItalic != 0;
  std::string file = FontFile(family_, bold, italic);
  if (file.empty()) file = FontFile(AliasFamily(""), bold, italic);
  underline_ = log.lfUnderline != 0;
  strike_out_ = log.lfStrikeOut != 0;
  escapement_ = log.lfEscapement / 10.0 * std::numbers::pi / 180.0;
  metrics_.weight = bold ? FW_BOLD : FW_NORMAL;
  metrics_.italic = italic;
  if (device_height == 0) device_height = kDefaultCellHeight;

  FT_Face face = nullptr;
  if (file.empty() || Library() == nullptr ||
      FT_New_Face(Library(), file.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "no font file for \"%s\" (%s)\n", name, family_.c_str());
    metrics_.height = std::abs(device_height);
    metrics_.ascent = metrics_.height * 4 / 5;
    metrics_.descent = metrics_.height - metrics_.ascent;
    metrics_.ave_char_width = std::max(1, metrics_.height / 2);
    metrics_.max_char_width = metrics_.height;
    return;
  }
  face_->face = face;
  file_ = file;
  double upem = face->units_per_EM;
  double win_ascent = face->ascender;
  double win_descent = -face->descender;
  double avg_width = upem / 2;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
    win_ascent = os2->usWinAscent;
    win_descent = os2->usWinDescent;
    avg_width = os2->xAvgCharWidth;
  }
  double em;
  if (device_height > 0) {
    // A positive height is the cell, ascent plus descent.
    em = device_height * upem / (win_ascent + win_descent);
    metrics_.height = device_height;
    metrics_.ascent = Round(device_height * win_ascent / (win_ascent + win_descent));
    metrics_.descent = device_height - metrics_.ascent;
  } else {
    em = -device_height;
    metrics_.ascent = Round(win_ascent * em / upem);
    metrics_.descent = Round(win_descent * em / upem);
    metrics_.height = metrics_.ascent + metrics_.descent;
  }
  double em_x = em;
  if (device_width > 0 && avg_width > 0) em_x = device_width * upem / avg_width;
  FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(em_x * kFixed26_6)),
                   static_cast<FT_F26Dot6>(std::lround(em * kFixed26_6)), 72, 72);
  em_width_ = em_x;
  em_height_ = em;
  double scale = em / upem;
  metrics_.internal_leading = std::max(0, metrics_.height - Round(em));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  if (hhea != nullptr) {
    double gap = hhea->Line_Gap - ((win_ascent + win_descent) - (hhea->Ascender - hhea->Descender));
    metrics_.external_leading = std::max(0, Round(gap * scale));
  }
  metrics_.ave_char_width = std::max(1, Round(avg_width * em_x / upem));
  metrics_.max_char_width = std::max(1, Round(face->max_advance_width * em_x / upem));
  metrics_.underline_offset = std::max(1, Round(-face->underline_position * scale));
  metrics_.underline_thickness = std::max(1, Round(face->underline_thickness * scale));
  metrics_.strikeout_offset = Round((os2 ? os2->yStrikeoutPosition : upem / 4) * scale);
  bool fixed = FT_IS_FIXED_WIDTH(face);
  BYTE family = fixed ? FF_MODERN : (family_.find("Serif") != std::string::npos ? FF_ROMAN : FF_SWISS);
  metrics_.pitch_and_family = family | TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? 0 : TMPF_FIXED_PITCH);
  if (escapement_ != 0) {
    face_->rotated = true;
    double c = std::cos(escapement_);
    double s = std::sin(escapement_);
    face_->rotation.xx = static_cast<FT_Fixed>(std::lround(c * kFixed16_16));
    face_->rotation.xy = static_cast<FT_Fixed>(std::lround(-s * kFixed16_16));
    face_->rotation.yx = static_cast<FT_Fixed>(std::lround(s * kFixed16_16));
    face_->rotation.yy = static_cast<FT_Fixed>(std::lround(c * kFixed16_16));
  }
}

FontInstance::~FontInstance() = default;

unsigned FontInstance::GlyphIndex(char32_t c) const {
  return face_->face != nullptr ? FT_Get_Char_Index(face_->face, c) : 0;
}

const Glyph& FontInstance::GlyphFor(char32_t c) {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Glyph& g = glyphs_[c];
  FT_Face face = face_->face;
  if (face == nullptr) {
    g.advance = metrics_.ave_char_width;
    return g;
  }
  FT_UInt index = FT_Get_Char_Index(face, c);
  // The advance is measured upright, so that turned text is as long as
  // upright text.
  FT_Set_Transform(face, nullptr, nullptr);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  }
  if (face_->rotated) FT_Set_Transform(face, &face_->rotation, nullptr);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return g;
  }
  const FT_Bitmap& bm = face->glyph->bitmap;
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
  for (int y = 0; y < g.rows; ++y) {
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < g.width; ++x) {
      std::uint8_t v;
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        v = (src[x >> 3] >> (7 - (x & 7)) & 1) ? 255 : 0;
      } else {
        v = src[x];
      }
      g.coverage[static_cast<std::size_t>(y) * g.width + x] = v;
    }
  }
  return g;
}

FontInstance& RealiseFont(const LOGFONT& log, int device_height, int device_width) {
  using Key = std::tuple<std::string, LONG, LONG, LONG, BYTE, BYTE, BYTE, int, int>;
  static std::map<Key, std::unique_ptr<FontInstance>> cache;
  // Text drawing asks for the same font again and again.
  static LOGFONT last_log;
  static int last_height = 0;
  static int last_width = 0;
  static FontInstance* last = nullptr;
  if (last != nullptr && last_height == device_height && last_width == device_width &&
      std::memcmp(&last_log, &log, sizeof log) == 0) {
    return *last;
  }
  char name[LF_FACESIZE + 1] = {};
  std::memcpy(name, log.lfFaceName, LF_FACESIZE);
  Key key{AliasFamily(name), log.lfEscapement, log.lfWeight >= FW_SEMIBOLD ? FW_BOLD : FW_NORMAL,
          0, log.lfItalic != 0, log.lfUnderline != 0, log.lfStrikeOut != 0, device_height,
          device_width};
  auto& slot = cache[key];
  if (!slot) slot = std::make_unique<FontInstance>(log, device_height, device_width);
  last_log = log;
  last_height = device_height;
  last_width = device_width;
  last = slot.get();
  return *slot;
}

}  // namespace gdi
