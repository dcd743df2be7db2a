// A printer page reaches the PDF as vector drawing: each kind of drawing,
// rendered back from the PDF by poppler, inks the pixels our own rasteriser
// inks for the same calls (two independent renderings of one page).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/ui/printing/printed_pages.h"

namespace {

constexpr int kDpi = 150;
constexpr int kCell = 150;  // pixels; each drawing has a cell of its own
constexpr int kColumns = 5;
constexpr int kRows = 4;

HBRUSH Black() { return reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); }

struct Drawing {
  const char* name;
  std::function<void(HDC, int x, int y)> draw;  // (x, y): the cell's corner
};

// A bitmap of four black and white squares, as a graph's picture stands in.
HBITMAP Checker(HDC dc) {
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP old = SelectObject(memory, bitmap);
  PatBlt(memory, 0, 0, 4, 4, WHITENESS);
  PatBlt(memory, 0, 0, 2, 2, BLACKNESS);
  PatBlt(memory, 2, 2, 2, 2, BLACKNESS);
  SelectObject(memory, old);
  DeleteDC(memory);
  return bitmap;
}

void Blit(HDC dc, int x, int y, int size, DWORD rop) {
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = Checker(dc);
  HBITMAP old = SelectObject(memory, bitmap);
  StretchBlt(dc, x, y, size, size, memory, 0, 0, 4, 4, rop);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

const std::vector<Drawing>& Drawings() {
  static const std::vector<Drawing> drawings = {
      {"rectangle", [](HDC dc, int x, int y) { Rectangle(dc, x + 20, y + 30, x + 130, y + 110); }},
      {"black ellipse",
       [](HDC dc, int x, int y) {
         SelectObject(dc, GetStockObject(BLACK_BRUSH));
         Ellipse(dc, x + 20, y + 20, x + 130, y + 100);
       }},
      {"round rectangle", [](HDC dc, int x, int y) { RoundRect(dc, x + 20, y + 20, x + 130, y + 120, 40, 30); }},
      {"polygon",
       [](HDC dc, int x, int y) {
         SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
         const POINT star[] = {{x + 75, y + 10}, {x + 120, y + 130}, {x + 15, y + 55}, {x + 135, y + 55}, {x + 30, y + 130}};
         Polygon(dc, star, 5);
       }},
      {"wide polyline",
       [](HDC dc, int x, int y) {
         HPEN pen = CreatePen(PS_SOLID, 7, RGB(0, 0, 0));
         HPEN old = SelectObject(dc, pen);
         const POINT zigzag[] = {{x + 15, y + 120}, {x + 50, y + 20}, {x + 90, y + 120}, {x + 130, y + 20}};
         Polyline(dc, zigzag, 4);
         SelectObject(dc, old);
         DeleteObject(pen);
       }},
      {"dashed lines",
       [](HDC dc, int x, int y) {
         HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 0, 0));
         HPEN old = SelectObject(dc, pen);
         for (int i = 0; i < 6; ++i) {
           MoveToEx(dc, x + 10, y + 20 + 20 * i, nullptr);
           LineTo(dc, x + 140, y + 20 + 20 * i);
         }
         SelectObject(dc, old);
         DeleteObject(pen);
       }},
      {"pie", [](HDC dc, int x, int y) { Pie(dc, x + 15, y + 15, x + 135, y + 135, x + 135, y + 75, x + 75, y + 15); }},
      {"chord", [](HDC dc, int x, int y) { Chord(dc, x + 15, y + 15, x + 135, y + 135, x + 15, y + 75, x + 135, y + 75); }},
      {"arc", [](HDC dc, int x, int y) { Arc(dc, x + 15, y + 15, x + 135, y + 135, x + 135, y + 75, x + 15, y + 75); }},
      {"text",
       [](HDC dc, int x, int y) {
         HFONT font = CreateFont(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
         HFONT old = SelectObject(dc, font);
         SetBkMode(dc, TRANSPARENT);
         TextOut(dc, x + 10, y + 50, "Abg", 3);
         SelectObject(dc, old);
         DeleteObject(font);
       }},
      {"turned text",
       [](HDC dc, int x, int y) {
         HFONT font = CreateFont(-36, 0, 900, 900, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
         HFONT old = SelectObject(dc, font);
         SetBkMode(dc, TRANSPARENT);
         TextOut(dc, x + 60, y + 135, "Up", 2);
         SelectObject(dc, old);
         DeleteObject(font);
       }},
      {"hatched fill",
       [](HDC dc, int x, int y) {
         HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
         const RECT r{x + 20, y + 20, x + 130, y + 130};
         FillRect(dc, &r, hatch);
         DeleteObject(hatch);
       }},
      {"frame", [](HDC dc, int x, int y) {
         const RECT r{x + 20, y + 20, x + 130, y + 130};
         FrameRect(dc, &r, Black());
       }},
      {"inverted black", [](HDC dc, int x, int y) {
         const RECT r{x + 20, y + 20, x + 130, y + 130};
         FillRect(dc, &r, Black());
         const RECT inner{x + 40, y + 40, x + 110, y + 110};
         InvertRect(dc, &inner);
       }},
      {"picture", [](HDC dc, int x, int y) { Blit(dc, x + 15, y + 15, 120, SRCCOPY); }},
      {"inverted picture", [](HDC dc, int x, int y) {
         Blit(dc, x + 15, y + 15, 120, SRCCOPY);
         const RECT r{x + 15, y + 15, x + 135, y + 135};
         InvertRect(dc, &r);
       }},
      {"picture under the mask", [](HDC dc, int x, int y) {
         const RECT r{x + 15, y + 15, x + 75, y + 135};
         FillRect(dc, &r, Black());
         Blit(dc, x + 15, y + 15, 120, SRCPAINT);
       }},
      {"destination inverted", [](HDC dc, int x, int y) {
         Blit(dc, x + 15, y + 15, 120, SRCCOPY);
         PatBlt(dc, x + 15, y + 75, 120, 60, DSTINVERT);
       }},
      {"pixels", [](HDC dc, int x, int y) {
         for (int i = 0; i < 40; ++i) SetPixel(dc, x + 20 + 3 * i, y + 20 + 2 * i, RGB(0, 0, 0));
       }},
      {"region", [](HDC dc, int x, int y) {
         HRGN region = CreateEllipticRgn(x + 20, y + 20, x + 130, y + 130);
         FillRgn(dc, region, Black());
         DeleteObject(region);
       }},
  };
  return drawings;
}

TEST(VectorPages, EveryKindOfDrawingInksInThePdfWhatItInksOnThePagesRaster) {
  const std::string pdf = "vector_drawings.pdf";
  HDC dc = CreatePrinterDC(kColumns * kCell, kRows * kCell, kDpi);
  DOCINFO info;
  info.lpszOutput = pdf.c_str();
  ASSERT_GT(StartDoc(dc, &info), 0);
  ASSERT_GT(StartPage(dc), 0);
  const std::vector<Drawing>& drawings = Drawings();
  ASSERT_LE(drawings.size(), static_cast<std::size_t>(kColumns * kRows));
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const int saved = SaveDC(dc);
    drawings[i].draw(dc, static_cast<int>(i % kColumns) * kCell, static_cast<int>(i / kColumns) * kCell);
    RestoreDC(dc, saved);
  }
  const Raster raster = CopyDcPixels(dc);
  ASSERT_GT(EndPage(dc), 0);
  ASSERT_GT(EndDoc(dc), 0);
  DeleteDC(dc);
  // Only the blitted pictures are images: three in their own pixels, and the
  // picture blended with a mask as the raster made it.
  const std::vector<PdfImage> images = PdfImages(pdf);
  EXPECT_EQ(images.size(), 4u);
  for (const PdfImage& image : images) EXPECT_LE(image.width * image.height, 120 * 120);
  EXPECT_NE(PdfText(pdf).find("Abg"), std::string::npos);
  const Raster rendered = RenderPdfPage(pdf, 1, kDpi);
  ASSERT_EQ(rendered.width, raster.width);
  ASSERT_EQ(rendered.height, raster.height);
  std::string error;
  EXPECT_TRUE(WritePng("vector_drawings.png", rendered, &error)) << error;  // for looking at
  EXPECT_TRUE(WritePng("vector_drawings_raster.png", raster, &error)) << error;
  // Compared block by block, so that an outline a pixel to either side of
  // where the raster put it counts for nothing.
  constexpr int kBlock = 5;
  constexpr int kBlockPixels = kBlock * kBlock;
  const auto ink = [](const Raster& r, int left, int top) {
    int n = 0;
    for (int y = top; y < top + kBlock; ++y)
      for (int x = left; x < left + kBlock; ++x) n += (r.At(x, y) & 0xFF) < 128;
    return n;
  };
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const int left = static_cast<int>(i % kColumns) * kCell, top = static_cast<int>(i / kColumns) * kCell;
    int inked = 0, differ = 0;
    for (int y = top; y < top + kCell; y += kBlock) {
      for (int x = left; x < left + kCell; x += kBlock) {
        const int ours = ink(raster, x, y), theirs = ink(rendered, x, y);
        inked += ours > 0;
        differ += std::abs(ours - theirs) > kBlockPixels / 2;
      }
    }
    EXPECT_GT(inked, 0) << drawings[i].name;
    EXPECT_LE(differ, inked / 20) << drawings[i].name << ": " << inked << " blocks inked";
  }
}

}  // namespace
