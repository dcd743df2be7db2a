// DrawText: lines, word breaks, tabs, prefixes and alignment in a rectangle.

#include <algorithm>
#include <cstring>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/text.h"
#include "platform/gdi/text_render.h"

using namespace gdi;

namespace {

constexpr int kDefaultTabChars = 8;

struct Line {
  std::u32string text;
  int underline = -1;
  int width = 0;
};

// Removes the '&' prefixes: "&&" is one '&', "&x" underlines x.
Line StripPrefixes(const std::u32string& text) {
  Line line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != U'&') line.underline = static_cast<int>(line.text.size());
    }
    line.text.push_back(text[i]);
  }
  return line;
}

class Layout {
 public:
  Layout(FontInstance& font, UINT format) : font_(font), format_(format) {
    int chars = (format & DT_TABSTOP) ? static_cast<int>(format >> 8 & 0xFF) : kDefaultTabChars;
    tab_ = std::max(1, chars) * font.Metrics().ave_char_width;
  }

  // Width of a piece of a line starting at x (tabs depend on where they are).
  int Width(const std::u32string& text, int x = 0) const {
    int start = x;
    for (char32_t c : text) {
      if (c == U'\t' && (format_ & DT_EXPANDTABS)) {
        x = (x / tab_ + 1) * tab_;
      } else {
        x += font_.Advance(c);
      }
    }
    return x - start;
  }

  // Per-character advances of a line, tabs expanded.
  std::vector<int> Advances(const std::u32string& text) const {
    std::vector<int> out;
    int x = 0;
    for (char32_t c : text) {
      int next = (c == U'\t' && (format_ & DT_EXPANDTABS)) ? (x / tab_ + 1) * tab_
                                                            : x + font_.Advance(c);
      out.push_back(next - x);
      x = next;
    }
    return out;
  }

  // Breaks a paragraph at blanks so that its lines fit `width`; a word
  // longer than the width stands on a line of its own.
  std::vector<Line> Wrap(const Line& para, int width) const {
    std::vector<Line> out;
    std::size_t start = 0;
    const std::u32string& t = para.text;
    while (start <= t.size()) {
      std::size_t end = start;
      std::size_t last_break = std::u32string::npos;
      while (end < t.size()) {
        if (t[end] == U' ') last_break = end;
        if (Width(t.substr(start, end - start + 1)) > width && end > start) break;
        ++end;
      }
      if (end < t.size() && last_break != std::u32string::npos && last_break >= start) {
        end = last_break;
      } else if (end < t.size()) {
        // No blank to break at: finish the word.
        while (end < t.size() && t[end] != U' ') ++end;
      }
      Line line;
      line.text = t.substr(start, end - start);
      if (para.underline >= static_cast<int>(start) && para.underline < static_cast<int>(end)) {
        line.underline = para.underline - static_cast<int>(start);
      }
      out.push_back(line);
      start = end;
      while (start < t.size() && t[start] == U' ') ++start;
      if (start >= t.size()) break;
    }
    return out;
  }

 private:
  FontInstance& font_;
  UINT format_;
  int tab_;
};

}  // namespace

int DrawText(HDC hdc, const char* text, int count, RECT* rect, UINT format) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || rect == nullptr || text == nullptr) return 0;
  if (count < 0) count = static_cast<int>(std::strlen(text));
  FontInstance& font = DcFont(*dc);
  const FontMetrics& m = font.Metrics();
  Layout layout(font, format);
  POINT a = dc->ToDevice(rect->left, rect->top);
  POINT b = dc->ToDevice(rect->right, rect->bottom);
  RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};

  std::u32string all = DecodeText(text, count);
  std::vector<std::u32string> paragraphs;
  if (format & DT_SINGLELINE) {
    std::u32string one;
    for (char32_t c : all) {
      if (c != U'\r' && c != U'\n') one.push_back(c);
    }
    paragraphs.push_back(one);
  } else {
    std::u32string current;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] == U'\r' || all[i] == U'\n') {
        if (all[i] == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
        paragraphs.push_back(current);
        current.clear();
      } else {
        current.push_back(all[i]);
      }
    }
    paragraphs.push_back(current);
  }

  std::vector<Line> lines;
  for (const std::u32string& p : paragraphs) {
    Line line = (format & DT_NOPREFIX) ? Line{p, -1, 0} : StripPrefixes(p);
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      for (Line& l : layout.Wrap(line, box.right - box.left)) lines.push_back(l);
    } else {
      lines.push_back(line);
    }
  }
  int line_height = m.height + ((format & DT_EXTERNALLEADING) ? m.external_leading : 0);
  int widest = 0;
  for (Line& l : lines) {
    l.width = layout.Width(l.text);
    widest = std::max(widest, l.width);
  }
  int total = line_height * static_cast<int>(lines.size());

  if (format & DT_CALCRECT) {
    POINT size{static_cast<LONG>(DeviceToLogicalX(*dc, widest)),
               static_cast<LONG>(DeviceToLogicalY(*dc, total))};
    rect->right = rect->left + (b.x >= a.x ? size.x : -size.x);
    rect->bottom = rect->top + (b.y >= a.y ? size.y : -size.y);
    return size.y;
  }

  int top = box.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = box.top + (box.bottom - box.top - total) / 2;
    if (format & DT_BOTTOM) top = box.bottom - total;
  }
  std::optional<RegionShape> saved_clip = dc->state.clip;
  if (!(format & DT_NOCLIP)) {
    RECT c = dc->target.clip;
    RegionShape whole = RegionShape::FromRect(c.left, c.top, c.right, c.bottom);
    whole.Offset(-dc->target.origin.x, -dc->target.origin.y);
    dc->state.clip =
        RegionShape::Combine(saved_clip ? *saved_clip : whole,
                             RegionShape::FromRect(box.left, box.top, box.right, box.bottom),
                             CombineOp::And);
    dc->InvalidateVisible();
  }
  int y = top;
  for (const Line& l : lines) {
    int x = box.left;
    if (format & DT_CENTER) x = box.left + (box.right - box.left - l.width) / 2;
    if (format & DT_RIGHT) x = box.right - l.width;
    TextRun run;
    run.text = l.text;
    run.advances = layout.Advances(l.text);
    // Expanded tabs draw as blank space.
    for (char32_t& c : run.text) {
      if (c == U'\t' && (format & DT_EXPANDTABS)) c = U' ';
    }
    run.reference = POINT{x, y};
    run.align = TA_LEFT | TA_TOP;
    run.opaque = dc->state.bk_mode == OPAQUE;
    run.underline_index = l.underline;
    DrawTextRun(*dc, font, run);
    y += line_height;
  }
  if (!(format & DT_NOCLIP)) {
    dc->state.clip = saved_clip;
    dc->InvalidateVisible();
  }
  int drawn = DeviceToLogicalY(*dc, total);
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) {
    return DeviceToLogicalY(*dc, top - box.top) + drawn;
  }
  return drawn;
}
