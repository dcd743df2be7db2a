#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/font_alias.h"
#include "platform/gdi/font_engine.h"
#include "tests/platform/gdi/canvas.h"

namespace {

TEST(Fonts, FaceNamesGoThroughTheAliasTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},     {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},       {"MS Serif", "Liberation Serif"},
      {"Times New Roman", "Liberation Serif"}, {"ms sans serif", "Liberation Sans"},
      {"Ms Sans Serig", "DejaVu Sans"},     {"", "DejaVu Sans"},
  };
  for (auto [face, family] : cases) EXPECT_EQ(gdi::AliasFamily(face), family) << face;
}

TEST(Fonts, AliasTargetsAreLoadedFromTheirOwnFiles) {
  const std::pair<const char*, const char*> cases[] = {
      {"Liberation Sans", "LiberationSans-Regular.ttf"},
      {"Liberation Mono", "LiberationMono-Regular.ttf"},
      {"Liberation Serif", "LiberationSerif-Regular.ttf"},
      {"DejaVu Sans", "DejaVuSans.ttf"},
  };
  for (auto [family, file] : cases) {
    std::string path = gdi::FontFile(family, false, false);
    EXPECT_NE(path.find(file), std::string::npos) << family << " -> " << path;
  }
  EXPECT_NE(gdi::FontFile("Liberation Sans", true, false).find("LiberationSans-Bold.ttf"),
            std::string::npos);
  EXPECT_NE(gdi::FontFile("Liberation Serif", false, true).find("LiberationSerif-Italic.ttf"),
            std::string::npos);
}

HFONT Font(const char* face, int height, int weight = FW_NORMAL, int escapement = 0) {
  return CreateFont(height, 0, escapement, escapement, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                    face);
}

TEST(Text, MetricsFollowTheRequestedHeight) {
  Canvas canvas(10, 10);
  // Positive: the cell height; negative: the character height.
  HFONT cell = Font("Arial", 20);
  HFONT character = Font("Arial", -20);
  TEXTMETRIC tm;
  SelectObject(canvas.dc, cell);
  GetTextMetrics(canvas.dc, &tm);
  EXPECT_EQ(tm.tmHeight, 20);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  EXPECT_GT(tm.tmInternalLeading, 0);
  EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // variable pitch
  SelectObject(canvas.dc, character);
  GetTextMetrics(canvas.dc, &tm);
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);
  char face[LF_FACESIZE];
  GetTextFace(canvas.dc, LF_FACESIZE, face);
  EXPECT_STREQ(face, "Liberation Sans");
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(cell);
  DeleteObject(character);
}

TEST(Text, ExtentsAddUpAndMonospaceCharactersAreEqual) {
  Canvas canvas(10, 10);
  HFONT mono = Font("Courier New", -13);
  SelectObject(canvas.dc, mono);
  SIZE one;
  SIZE ten;
  GetTextExtentPoint(canvas.dc, "i", 1, &one);
  GetTextExtentPoint(canvas.dc, "iiiiiWWWWW", 10, &ten);
  EXPECT_GT(one.cx, 0);
  EXPECT_EQ(ten.cx, 10 * one.cx);
  TEXTMETRIC tm;
  GetTextMetrics(canvas.dc, &tm);
  EXPECT_EQ(one.cy, tm.tmHeight);
  EXPECT_EQ(tm.tmAveCharWidth, one.cx);
  SIZE empty;
  GetTextExtentPoint(canvas.dc, "", 0, &empty);
  EXPECT_EQ(empty.cx, 0);
  int widths[3];
  ASSERT_TRUE(GetCharWidth(canvas.dc, 'a', 'c', widths));
  EXPECT_EQ(widths[0], one.cx);
  EXPECT_EQ(widths[2], one.cx);
  // A width asked for stretches the characters.
  HFONT wide = CreateFont(-13, 2 * tm.tmAveCharWidth, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                          0, 0, "Courier New");
  SelectObject(canvas.dc, wide);
  SIZE stretched;
  GetTextExtentPoint(canvas.dc, "iiiiiWWWWW", 10, &stretched);
  EXPECT_NEAR(stretched.cx, 2 * ten.cx, 10);
  DeleteObject(mono);
  mono = wide;
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(mono);
}

TEST(Text, TextOutDrawsWithinItsAlignedCell) {
  struct Case {
    UINT align;
    int x, y;
  };
  // The reference point (50, 30) is the cell's top left, top right, bottom
  // centre or a point on the baseline.
  const Case cases[] = {{TA_LEFT | TA_TOP, 50, 30}, {TA_RIGHT | TA_TOP, 50, 30},
                        {TA_CENTER | TA_BOTTOM, 50, 30}, {TA_LEFT | TA_BASELINE, 50, 30}};
  for (const Case& c : cases) {
    Canvas canvas(120, 60);
    HFONT font = Font("Arial", 16);
    SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextAlign(canvas.dc, c.align);
    const char* text = "Hello";
    SIZE size;
    GetTextExtentPoint(canvas.dc, text, 5, &size);
    TEXTMETRIC tm;
    GetTextMetrics(canvas.dc, &tm);
    TextOut(canvas.dc, c.x, c.y, text, 5);
    RECT ink = canvas.InkBox();
    int left = c.x;
    if ((c.align & TA_CENTER) == TA_CENTER) left = c.x - size.cx / 2;
    else if (c.align & TA_RIGHT) left = c.x - size.cx;
    int top = c.y;
    if ((c.align & TA_BASELINE) == TA_BASELINE) top = c.y - tm.tmAscent;
    else if (c.align & TA_BOTTOM) top = c.y - tm.tmHeight;
    EXPECT_GE(ink.left, left - 1) << c.align;
    EXPECT_LE(ink.right, left + size.cx + 1) << c.align;
    EXPECT_GE(ink.top, top) << c.align;
    EXPECT_LE(ink.bottom, top + tm.tmHeight) << c.align;
    // Capital H fills most of the ascent.
    EXPECT_GT(ink.bottom - ink.top, tm.tmAscent / 2) << c.align;
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
}

// Readable text: letters rendered large have their shapes.
TEST(Text, GlyphsHaveTheirShapes) {
  for (const char* face : {"Arial", "Courier New", "Times New Roman", "System"}) {
    auto ink_of = [&](const char* letter) {
      Canvas canvas(60, 60);
      HFONT font = Font(face, -40);
      SelectObject(canvas.dc, font);
      SetBkMode(canvas.dc, TRANSPARENT);
      TextOut(canvas.dc, 10, 5, letter, 1);
      // Count only well covered pixels, not the smoothed edges.
      Raster r = canvas.Pixels();
      RECT box{60, 60, -1, -1};
      for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
          if ((r.At(x, y) & 0xFF) < 128) {
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
          }
        }
      }
      SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
      DeleteObject(font);
      return std::make_pair(box, r);
    };
    auto [o, o_pixels] = ink_of("O");
    int cx = (o.left + o.right) / 2;
    int cy = (o.top + o.bottom) / 2;
    EXPECT_EQ(o_pixels.At(cx, cy), 0xFFFFFFu) << face << ": O has a hole";
    EXPECT_LT(o_pixels.At(o.left + 2, cy) & 0xFF, 128u) << face << ": O has a left side";
    EXPECT_GT(o.bottom - o.top, 20) << face;
    auto [dash, dash_pixels] = ink_of("-");
    EXPECT_LT(dash.bottom - dash.top, 8) << face;
    EXPECT_GT(dash.right - dash.left, dash.bottom - dash.top) << face;
    EXPECT_GT(dash.top, o.top + 8) << face << ": a dash sits mid-height";
  }
}

TEST(Text, OpaqueBackgroundFillsTheCell) {
  Canvas canvas(80, 30);
  HFONT font = Font("Arial", 16);
  SelectObject(canvas.dc, font);
  SetBkColor(canvas.dc, RGB(255, 255, 0));
  TextOut(canvas.dc, 10, 5, "ab", 2);
  SIZE size;
  GetTextExtentPoint(canvas.dc, "ab", 2, &size);
  EXPECT_EQ(canvas.At(10, 5), RGB(255, 255, 0));
  EXPECT_EQ(canvas.At(10 + size.cx - 1, 5 + 15), RGB(255, 255, 0));
  EXPECT_EQ(canvas.At(10 + size.cx, 5), RGB(255, 255, 255));
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(Text, ExtTextOutSpacingAndTheCurrentPosition) {
  Canvas canvas(200, 40);
  HFONT font = Font("Arial", 16);
  SelectObject(canvas.dc, font);
  SetBkMode(canvas.dc, TRANSPARENT);
  const int dx[] = {40, 40, 40};
  ExtTextOut(canvas.dc, 10, 5, 0, nullptr, "iii", 3, dx);
  RECT ink = canvas.InkBox();
  EXPECT_GE(ink.right - ink.left, 80);  // three letters 40 pixels apart
  // ETO_OPAQUE fills the rectangle, ETO_CLIPPED keeps the text inside it.
  canvas.Fill(RGB(255, 255, 255));
  SetBkColor(canvas.dc, RGB(0, 255, 0));
  RECT box{0, 0, 30, 40};
  ExtTextOut(canvas.dc, 10, 5, ETO_OPAQUE | ETO_CLIPPED, &box, "WWWWWW", 6, nullptr);
  EXPECT_EQ(canvas.At(0, 39), RGB(0, 255, 0));
  EXPECT_LE(canvas.InkBox().right, 30);
  // TA_UPDATECP: text starts at the current position and moves it on.
  canvas.Fill(RGB(255, 255, 255));
  SetTextAlign(canvas.dc, TA_UPDATECP);
  MoveToEx(canvas.dc, 100, 5, nullptr);
  TextOut(canvas.dc, 0, 0, "ab", 2);
  SIZE size;
  GetTextExtentPoint(canvas.dc, "ab", 2, &size);
  POINT p;
  GetCurrentPositionEx(canvas.dc, &p);
  EXPECT_EQ(p.x, 100 + size.cx);
  EXPECT_GE(canvas.InkBox().left, 100);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(Text, TurnedTextRunsUpwards) {
  Canvas canvas(60, 120);
  HFONT font = Font("Arial", 16, FW_NORMAL, 900);
  SelectObject(canvas.dc, font);
  SetBkMode(canvas.dc, TRANSPARENT);
  TextOut(canvas.dc, 20, 100, "Vertical", 8);
  RECT ink = canvas.InkBox();
  EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left)) << canvas.Picture();
  EXPECT_LE(ink.bottom, 101);
  EXPECT_GE(ink.left, 20);  // the top of the letters faces left
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(DrawText, CalcRectMeasuresLinesAndWordBreaks) {
  Canvas canvas(10, 10);
  HFONT font = Font("Arial", 16);
  SelectObject(canvas.dc, font);
  SIZE word;
  GetTextExtentPoint(canvas.dc, "alpha", 5, &word);
  RECT r{0, 0, 0, 0};
  EXPECT_EQ(DrawText(canvas.dc, "alpha\nbe\nga", -1, &r, DT_CALCRECT), 48);
  EXPECT_EQ(r.right, word.cx);
  EXPECT_EQ(r.bottom, 48);
  // Room for one word a line.
  RECT narrow{0, 0, word.cx + 2, 0};
  EXPECT_EQ(DrawText(canvas.dc, "alpha alpha alpha", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 48);
  // Prefixes take no room; "&&" is one ampersand.
  RECT a{0, 0, 0, 0};
  RECT b{0, 0, 0, 0};
  DrawText(canvas.dc, "&File && more", -1, &a, DT_CALCRECT | DT_SINGLELINE);
  DrawText(canvas.dc, "File & more", -1, &b, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(a.right, b.right);
  RECT c{0, 0, 0, 0};
  DrawText(canvas.dc, "&File", -1, &c, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_GT(c.right, 0);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(DrawText, AlignsWithinTheRectangleAndClipsToIt) {
  struct Case {
    UINT format;
    int expect_left;  // -1: centred
  };
  Canvas canvas(200, 40);
  HFONT font = Font("Arial", 16);
  SelectObject(canvas.dc, font);
  SetBkMode(canvas.dc, TRANSPARENT);
  SIZE size;
  GetTextExtentPoint(canvas.dc, "Wide", 4, &size);
  for (UINT format : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
    canvas.Fill(RGB(255, 255, 255));
    RECT r{20, 0, 180, 40};
    int h = DrawText(canvas.dc, "Wide", 4, &r, format | DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(h, 12 + 16);  // offset of the text's bottom from the top
    RECT ink = canvas.InkBox();
    int left = format == DT_LEFT ? 20 : format == DT_RIGHT ? 180 - size.cx : 20 + (160 - size.cx) / 2;
    EXPECT_NEAR(ink.left, left, 2) << format;
    EXPECT_GE(ink.top, 12) << format;
    EXPECT_LE(ink.bottom, 28) << format;
  }
  canvas.Fill(RGB(255, 255, 255));
  RECT bottom{20, 0, 180, 40};
  EXPECT_EQ(DrawText(canvas.dc, "Wide", 4, &bottom, DT_SINGLELINE | DT_BOTTOM), 40);
  EXPECT_GE(canvas.InkBox().top, 24);
  canvas.Fill(RGB(255, 255, 255));
  RECT small{0, 0, 10, 40};
  DrawText(canvas.dc, "Wide text", -1, &small, DT_LEFT);
  EXPECT_LE(canvas.InkBox().right, 10);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(DrawText, TabsExpandToEightAverageCharacters) {
  Canvas canvas(10, 10);
  HFONT font = Font("Courier New", -13);
  SelectObject(canvas.dc, font);
  TEXTMETRIC tm;
  GetTextMetrics(canvas.dc, &tm);
  RECT r{0, 0, 0, 0};
  DrawText(canvas.dc, "ab\tc", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  EXPECT_EQ(r.right, 9 * tm.tmAveCharWidth);
  RECT two{0, 0, 0, 0};
  DrawText(canvas.dc, "\t\t", -1, &two, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  EXPECT_EQ(two.right, 16 * tm.tmAveCharWidth);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(Text, PrefixExtentsAndWhatFits) {
  Canvas canvas(10, 10);
  HFONT mono = Font("Courier New", -13);
  SelectObject(canvas.dc, mono);
  TEXTMETRIC tm;
  GetTextMetrics(canvas.dc, &tm);
  int w = tm.tmAveCharWidth;
  int fit = 0;
  int dx[5];
  SIZE size;
  ASSERT_TRUE(GetTextExtentExPoint(canvas.dc, "abcde", 5, 3 * w, &fit, dx, &size));
  EXPECT_EQ(fit, 3);
  EXPECT_EQ(dx[0], w);
  EXPECT_EQ(dx[4], 5 * w);
  EXPECT_EQ(size.cx, 5 * w);
  // A two-byte character counts as one and both its bytes get its extent.
  ASSERT_TRUE(GetTextExtentExPoint(canvas.dc, "a\xC2\xB5" "b", 4, 2 * w, &fit, dx, &size));
  EXPECT_EQ(fit, 3);
  EXPECT_EQ(dx[1], 2 * w);
  EXPECT_EQ(dx[2], 2 * w);
  EXPECT_EQ(size.cx, 3 * w);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(mono);
}

TEST(Text, TabbedTextStopsAtTheGivenPositions) {
  Canvas canvas(300, 30);
  HFONT mono = Font("Courier New", -13);
  SelectObject(canvas.dc, mono);
  SetBkMode(canvas.dc, TRANSPARENT);
  TEXTMETRIC tm;
  GetTextMetrics(canvas.dc, &tm);
  int w = tm.tmAveCharWidth;
  const int stops[] = {50, 120};
  DWORD extent = GetTabbedTextExtent(canvas.dc, "a\tb\tc", 5, 2, stops);
  EXPECT_EQ(LOWORD(extent), 120 + w);
  EXPECT_EQ(HIWORD(extent), tm.tmHeight);
  EXPECT_EQ(LOWORD(GetTabbedTextExtent(canvas.dc, "\tx", 2, 0, nullptr)), 9 * w);
  const int every = 30;
  EXPECT_EQ(LOWORD(GetTabbedTextExtent(canvas.dc, "ab\t\tx", 5, 1, &every)), 60 + w);
  LONG drawn = TabbedTextOut(canvas.dc, 10, 5, "a\tb", 3, 2, stops, 10);
  EXPECT_EQ(LOWORD(drawn), 50 + w);
  RECT ink = canvas.InkBox();
  EXPECT_GE(ink.right, 60);   // "b" starts at 10 + 50
  EXPECT_LE(ink.right, 61 + w);
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(mono);
}

TEST(Text, BytesDecodeAsUtf8OrWindows1252) {
  const struct {
    std::string bytes;
    std::u32string shown;
  } cases[] = {
      {"\xC2\xB0" "C", U"\u00B0C"},
      {"\xB0" "C", U"\u00B0C"},
      {"\x95", U"\u2022"},
      {"\x80 \x9F", U"\u20AC \u0178"},
      {"\x81\x8D", U"\u0081\u008D"},          // bytes the set leaves free
      {"\xE2\x82", U"\u00E2\u201A"},          // a cut-off sequence
      {"\xC0\x80", U"\u00C0\u20AC"},          // an overlong one
      {"\xF0\x9F\x94\xAD", U"\U0001F52D"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gdi::DecodeText(c.bytes.data(), static_cast<int>(c.bytes.size())), c.shown) << c.bytes;
}

}  // namespace
