#include "platform/gdi/text.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/print_canvas.h"
#include "platform/gdi/text_render.h"

using namespace gdi;

namespace {

// The device advance of each character from ExtTextOut's per-byte distances:
// a character of several UTF-8 bytes takes the sum of its bytes' distances.
std::vector<int> DeviceAdvances(const DeviceContext& dc, const char* text, int count,
                                const std::u32string& chars, const int* dx) {
  std::vector<int> out;
  if (dx == nullptr) return out;
  std::size_t byte = 0;
  for (std::size_t i = 0; i < chars.size() && byte < static_cast<std::size_t>(count); ++i) {
    std::size_t bytes = 1;
    unsigned char lead = static_cast<unsigned char>(text[byte]);
    if (chars.size() != static_cast<std::size_t>(count)) {
      bytes = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
    }
    int sum = 0;
    for (std::size_t k = 0; k < bytes && byte + k < static_cast<std::size_t>(count); ++k) {
      sum += dx[byte + k];
    }
    out.push_back(std::abs(dc.LengthToDeviceX(sum)));
    byte += bytes;
  }
  return out;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (font == nullptr) return nullptr;
  auto data = std::make_shared<FontData>();
  data->log = *font;
  data->log.lfFaceName[LF_FACESIZE - 1] = 0;
  return MakeHandle<HFONT>(AddObject(ObjectKind::Font, data));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 DWORD italic, DWORD underline, DWORD strike_out, DWORD char_set,
                 DWORD out_precision, DWORD clip_precision, DWORD quality,
                 DWORD pitch_and_family, const char* face) {
  LOGFONT f;
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = static_cast<BYTE>(italic);
  f.lfUnderline = static_cast<BYTE>(underline);
  f.lfStrikeOut = static_cast<BYTE>(strike_out);
  f.lfCharSet = static_cast<BYTE>(char_set);
  f.lfOutPrecision = static_cast<BYTE>(out_precision);
  f.lfClipPrecision = static_cast<BYTE>(clip_precision);
  f.lfQuality = static_cast<BYTE>(quality);
  f.lfPitchAndFamily = static_cast<BYTE>(pitch_and_family);
  if (face != nullptr) std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&f);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || tm == nullptr) return FALSE;
  FontInstance& font = DcFont(*dc);
  const FontMetrics& m = font.Metrics();
  *tm = TEXTMETRIC{};
  tm->tmHeight = DeviceToLogicalY(*dc, m.height);
  tm->tmAscent = DeviceToLogicalY(*dc, m.ascent);
  tm->tmDescent = tm->tmHeight - tm->tmAscent;
  tm->tmInternalLeading = DeviceToLogicalY(*dc, m.internal_leading);
  tm->tmExternalLeading = DeviceToLogicalY(*dc, m.external_leading);
  tm->tmAveCharWidth = DeviceToLogicalX(*dc, m.ave_char_width);
  tm->tmMaxCharWidth = DeviceToLogicalX(*dc, m.max_char_width);
  tm->tmWeight = m.weight;
  tm->tmDigitizedAspectX = dc->target.dpi;
  tm->tmDigitizedAspectY = dc->target.dpi;
  tm->tmFirstChar = ' ';
  tm->tmLastChar = static_cast<char>(0xFF);
  tm->tmDefaultChar = static_cast<char>(0x1F);
  tm->tmBreakChar = ' ';
  tm->tmItalic = m.italic ? 1 : 0;
  tm->tmUnderlined = font.Underline() ? 1 : 0;
  tm->tmStruckOut = font.StrikeOut() ? 1 : 0;
  tm->tmPitchAndFamily = m.pitch_and_family;
  tm->tmCharSet = ANSI_CHARSET;
  return TRUE;
}

int GetTextFace(HDC hdc, int size, char* face) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  const std::string& family = DcFont(*dc).Family();
  if (face == nullptr) return static_cast<int>(family.size()) + 1;
  if (size <= 0) return 0;
  std::size_t n = std::min(family.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(face, family.data(), n);
  face[n] = 0;
  return static_cast<int>(n);
}

BOOL GetTextExtentPoint32(HDC hdc, const char* text, int count, SIZE* size) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  FontInstance& font = DcFont(*dc);
  size->cx = DeviceToLogicalX(*dc, TextWidth(font, DecodeText(text, count)));
  size->cy = DeviceToLogicalY(*dc, font.Metrics().height);
  return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size) {
  return GetTextExtentPoint32(dc, text, count, size);
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int* widths) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || widths == nullptr || first > last || last > 0xFF) return FALSE;
  FontInstance& font = DcFont(*dc);
  for (UINT c = first; c <= last; ++c) {
    char byte = static_cast<char>(c);
    std::u32string one = DecodeText(&byte, 1);
    widths[c - first] = DeviceToLogicalX(*dc, font.Advance(one.empty() ? U' ' : one[0]));
  }
  return TRUE;
}

UINT SetTextAlign(HDC hdc, UINT align) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return 0xFFFFFFFF;  // GDI_ERROR
  UINT previous = dc->state.text_align;
  dc->state.text_align = align;
  return previous;
}

UINT GetTextAlign(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  return dc == nullptr ? 0xFFFFFFFF : dc->state.text_align;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text,
                UINT count, const int* dx) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || (text == nullptr && count > 0)) return FALSE;
  RegionShape device_rect;
  if (rect != nullptr) {
    POINT a = dc->ToDevice(rect->left, rect->top);
    POINT b = dc->ToDevice(rect->right, rect->bottom);
    device_rect = RegionShape::FromRect(a.x, a.y, b.x, b.y);
  }
  if (rect != nullptr && (options & ETO_OPAQUE)) {
    const BrushPaint fill = SolidPaint(dc->Resolve(dc->state.bk_color));
    Painter(*dc, R2_COPYPEN).Region(device_rect, fill);
    if (PrintCanvas* page = PageCanvas(*dc)) page->Region(*dc, device_rect, fill, R2_COPYPEN);
  }
  std::optional<RegionShape> saved_clip = dc->state.clip;
  if (rect != nullptr && (options & ETO_CLIPPED)) {
    RECT c = dc->target.clip;
    RegionShape whole = RegionShape::FromRect(c.left, c.top, c.right, c.bottom);
    whole.Offset(-dc->target.origin.x, -dc->target.origin.y);
    dc->state.clip = RegionShape::Combine(saved_clip ? *saved_clip : whole, device_rect,
                                          CombineOp::And);
    dc->InvalidateVisible();
  }
  TextRun run;
  int n = static_cast<int>(count);
  run.text = DecodeText(text, n);
  run.advances = DeviceAdvances(*dc, text, n, run.text, dx);
  bool update_cp = (dc->state.text_align & TA_UPDATECP) != 0;
  POINT logical = update_cp ? dc->state.position : POINT{x, y};
  run.reference = dc->ToDevice(logical.x, logical.y);
  run.align = dc->state.text_align;
  run.opaque = dc->state.bk_mode == OPAQUE;
  FontInstance& font = DcFont(*dc);
  int width = DrawTextRun(*dc, font, run);
  if (update_cp) {
    int logical_width = DeviceToLogicalX(*dc, width);
    UINT horizontal = run.align & TA_CENTER;
    if (horizontal == TA_LEFT) dc->state.position.x += logical_width;
    if (horizontal == TA_RIGHT) dc->state.position.x -= logical_width;
  }
  if (rect != nullptr && (options & ETO_CLIPPED)) {
    dc->state.clip = saved_clip;
    dc->InvalidateVisible();
  }
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
  if (count < 0) return FALSE;
  return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}
