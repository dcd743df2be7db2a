#include <gtest/gtest.h>

#include "tests/platform/gdi/canvas.h"

namespace {

// The pixel a ternary operation gives, from its truth table: bit
// (P ? 4 : 0) + (S ? 2 : 0) + (D ? 1 : 0) of the code's table byte.
std::uint32_t Expected(DWORD rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  unsigned table = rop >> 16 & 0xFF;
  std::uint32_t out = 0;
  for (int bit = 0; bit < 24; ++bit) {
    unsigned index = ((p >> bit & 1) << 2) | ((s >> bit & 1) << 1) | (d >> bit & 1);
    out |= static_cast<std::uint32_t>(table >> index & 1) << bit;
  }
  return out;
}

std::uint32_t Pixel(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

TEST(Rop2, AllSixteenModesFollowTheirTruthTable) {
  const COLORREF pen = RGB(0xF0, 0x3C, 0x55);
  const COLORREF dst = RGB(0xCC, 0xAA, 0x0F);
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    Canvas canvas(3, 1, dst);
    SetROP2(canvas.dc, mode);
    HPEN p = CreatePen(PS_SOLID, 1, pen);
    SelectObject(canvas.dc, p);
    MoveToEx(canvas.dc, 0, 0, nullptr);
    LineTo(canvas.dc, 2, 0);
    // Binary codes: table bit (P ? 2 : 0) + (D ? 1 : 0) of (mode - 1).
    unsigned table = static_cast<unsigned>(mode - 1);
    std::uint32_t pp = Pixel(pen);
    std::uint32_t dd = Pixel(dst);
    std::uint32_t want = 0;
    for (int bit = 0; bit < 24; ++bit) {
      unsigned index = ((pp >> bit & 1) << 1) | (dd >> bit & 1);
      want |= static_cast<std::uint32_t>(table >> index & 1) << bit;
    }
    EXPECT_EQ(Pixel(canvas.At(0, 0)), want) << "mode " << mode;
    EXPECT_EQ(canvas.At(2, 0), dst) << "mode " << mode;
    SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    DeleteObject(p);
  }
}

TEST(Rop2, XorAndNotTwiceRestoreThePicture) {
  for (int mode : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
    Canvas canvas(30, 30);
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(20, 120, 220));
    RECT all{0, 0, 30, 30};
    FillRect(canvas.dc, &all, brush);
    Raster before = canvas.Pixels();
    SetROP2(canvas.dc, mode);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(200, 80, 30));
    SelectObject(canvas.dc, pen);
    SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
    for (int pass = 0; pass < 2; ++pass) {
      Rectangle(canvas.dc, 3, 3, 25, 20);
      MoveToEx(canvas.dc, 0, 29, nullptr);
      LineTo(canvas.dc, 29, 1);
      Ellipse(canvas.dc, 5, 5, 28, 28);
      if (pass == 0) {
        EXPECT_NE(canvas.Pixels().pixels, before.pixels) << mode;
      }
    }
    EXPECT_EQ(canvas.Pixels().pixels, before.pixels) << "mode " << mode;
    SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteObject(brush);
  }
}

TEST(Rop3, BlitsFollowTheTruthTableOfTheirCode) {
  const COLORREF src_color = RGB(0xF0, 0x0F, 0x33);
  const COLORREF dst_color = RGB(0xAA, 0x55, 0xCC);
  const COLORREF pat_color = RGB(0x3C, 0xC3, 0x96);
  const DWORD rops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY,
                        NOTSRCERASE, MERGECOPY, MERGEPAINT, PATCOPY, PATPAINT, PATINVERT,
                        DSTINVERT, BLACKNESS, WHITENESS,
                        // Codes without names: only their truth tables say what they do.
                        0x00E20746, 0x00B8074A, 0x001D0000, 0x00690000, 0x00970000};
  Canvas source(4, 4, src_color);
  for (DWORD rop : rops) {
    Canvas dest(4, 4, dst_color);
    HBRUSH brush = CreateSolidBrush(pat_color);
    SelectObject(dest.dc, brush);
    ASSERT_TRUE(BitBlt(dest.dc, 1, 1, 2, 2, source.dc, 0, 0, rop));
    EXPECT_EQ(Pixel(dest.At(1, 1)),
              Expected(rop, Pixel(pat_color), Pixel(src_color), Pixel(dst_color)))
        << std::hex << rop;
    EXPECT_EQ(dest.At(0, 0), dst_color) << std::hex << rop;
    EXPECT_EQ(dest.At(3, 3), dst_color) << std::hex << rop;
    SelectObject(dest.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
  }
}

TEST(Rop3, PatBltUsesTheBrushAndRefusesSourceOperations) {
  Canvas canvas(4, 4, RGB(0x12, 0x34, 0x56));
  SelectObject(canvas.dc, GetStockObject(GRAY_BRUSH));
  EXPECT_TRUE(PatBlt(canvas.dc, 0, 0, 2, 4, PATINVERT));
  EXPECT_EQ(Pixel(canvas.At(0, 0)), 0x123456u ^ 0x808080u);
  EXPECT_TRUE(PatBlt(canvas.dc, 2, 0, 2, 4, DSTINVERT));
  EXPECT_EQ(Pixel(canvas.At(3, 3)), ~0x123456u & 0xFFFFFF);
  EXPECT_FALSE(PatBlt(canvas.dc, 0, 0, 4, 4, SRCCOPY));
}

TEST(Blits, StretchScalesAndMirrors) {
  Canvas source(2, 2);
  SetPixel(source.dc, 0, 0, RGB(255, 0, 0));
  SetPixel(source.dc, 1, 0, RGB(0, 255, 0));
  SetPixel(source.dc, 0, 1, RGB(0, 0, 255));
  SetPixel(source.dc, 1, 1, RGB(0, 0, 0));
  Canvas dest(4, 4);
  StretchBlt(dest.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dest.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(dest.At(2, 1), RGB(0, 255, 0));
  EXPECT_EQ(dest.At(1, 2), RGB(0, 0, 255));
  EXPECT_EQ(dest.At(3, 3), RGB(0, 0, 0));
  // A negative width mirrors left to right.
  StretchBlt(dest.dc, 3, 0, -4, 4, source.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dest.At(0, 0), RGB(0, 255, 0));
  EXPECT_EQ(dest.At(3, 0), RGB(255, 0, 0));
}

TEST(Blits, OverlappingCopyWithinOneBitmap) {
  Canvas canvas(6, 1);
  for (int x = 0; x < 6; ++x) SetPixel(canvas.dc, x, 0, RGB(x * 40, 0, 0));
  BitBlt(canvas.dc, 1, 0, 5, 1, canvas.dc, 0, 0, SRCCOPY);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(canvas.At(x, 0), RGB((x - 1) * 40, 0, 0)) << x;
}

TEST(Blits, MonochromeSourcesTakeTextAndBackgroundColours) {
  Canvas dest(8, 1);
  HDC mono = CreateCompatibleDC(dest.dc);
  HBITMAP mask = CreateBitmap(8, 1, 1, 1, "\xF0\x00");
  HBITMAP old = SelectObject(mono, mask);
  EXPECT_EQ(GetDeviceCaps(mono, BITSPIXEL), 1);
  SetTextColor(dest.dc, RGB(255, 0, 0));
  SetBkColor(dest.dc, RGB(0, 0, 255));
  BitBlt(dest.dc, 0, 0, 8, 1, mono, 0, 0, SRCCOPY);
  EXPECT_EQ(dest.At(0, 0), RGB(0, 0, 255));  // set bits are white: background colour
  EXPECT_EQ(dest.At(7, 0), RGB(255, 0, 0));  // clear bits are black: text colour
  // And back: the source's background colour becomes white in the mask.
  SetBkColor(dest.dc, RGB(255, 0, 0));
  BitBlt(mono, 0, 0, 8, 1, dest.dc, 0, 0, SRCCOPY);
  BYTE bits[2] = {};
  GetBitmapBits(mask, 2, bits);
  EXPECT_EQ(bits[0], 0x0F);
  SelectObject(mono, old);
  DeleteObject(mask);
  DeleteDC(mono);
}

}  // namespace
