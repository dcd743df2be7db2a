// Draws one picture with every primitive and a line of text in each aliased
// face, saved as gdi_demonstration.png in the test output for a person to
// look at.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/gdi/canvas.h"

namespace {

void DrawShapes(HDC dc) {
  HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
  HPEN wide = CreatePen(PS_SOLID, 5, RGB(160, 0, 0));
  HPEN frame = CreatePen(PS_INSIDEFRAME, 4, RGB(0, 120, 0));
  HBRUSH yellow = CreateSolidBrush(RGB(255, 230, 80));
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 90, 180));
  HBRUSH cyan = CreateSolidBrush(RGB(120, 220, 230));

  SelectObject(dc, blue);
  for (int i = 0; i < 16; ++i) {
    MoveToEx(dc, 60, 70, nullptr);
    LineTo(dc, 60 + (i % 2 ? 40 : 50) * (i < 8 ? 1 : -1) * ((i % 8) < 4 ? 1 : 1),
           70 + ((i % 8) - 4) * 12);
  }
  int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  for (int i = 0; i < 5; ++i) {
    HPEN styled = CreatePen(styles[i], 1, RGB(0, 0, 0));
    HPEN old = SelectObject(dc, styled);
    MoveToEx(dc, 130, 20 + i * 10, nullptr);
    LineTo(dc, 250, 20 + i * 10);
    SelectObject(dc, old);
    DeleteObject(styled);
  }
  SelectObject(dc, wide);
  POINT zigzag[] = {{130, 90}, {160, 120}, {190, 90}, {220, 120}, {250, 90}};
  Polyline(dc, zigzag, 5);

  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, yellow);
  Rectangle(dc, 270, 15, 350, 65);
  SelectObject(dc, frame);
  SelectObject(dc, hatch);
  RoundRect(dc, 270, 75, 350, 125, 24, 24);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, cyan);
  Ellipse(dc, 370, 15, 470, 65);
  Pie(dc, 370, 75, 430, 135, 460, 75, 400, 75);
  Chord(dc, 430, 75, 490, 135, 490, 105, 430, 105);
  Arc(dc, 500, 15, 580, 95, 580, 55, 540, 95);

  POINT star[] = {{620, 15}, {645, 90}, {580, 44}, {660, 44}, {595, 90}};
  SelectObject(dc, yellow);
  SetPolyFillMode(dc, ALTERNATE);
  Polygon(dc, star, 5);
  for (POINT& p : star) p.x += 90;
  SetPolyFillMode(dc, WINDING);
  Polygon(dc, star, 5);

  RECT r{20, 150, 120, 190};
  FillRect(dc, &r, cyan);
  RECT f{130, 150, 230, 190};
  FrameRect(dc, &f, GetStockBrush(BLACK_BRUSH));
  RECT inv{40, 160, 200, 180};
  InvertRect(dc, &inv);
  SetROP2(dc, R2_XORPEN);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 250, 145, 350, 195);
  SetROP2(dc, R2_COPYPEN);
  for (int i = 0; i < 40; ++i) SetPixel(dc, 370 + i * 2, 170 + (i % 5), RGB(200, 0, 200));

  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(blue);
  DeleteObject(wide);
  DeleteObject(frame);
  DeleteObject(yellow);
  DeleteObject(hatch);
  DeleteObject(cyan);
}

void DrawFaces(HDC dc) {
  const char* faces[] = {"MS Sans Serif", "Arial", "Helvetica", "Courier New", "Courier",
                         "MS Serif", "Times New Roman", "System"};
  SetBkMode(dc, TRANSPARENT);
  int y = 210;
  for (const char* face : faces) {
    HFONT font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
    HFONT bold = CreateFont(-14, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
    HFONT old = SelectObject(dc, font);
    char family[LF_FACESIZE];
    GetTextFace(dc, LF_FACESIZE, family);
    std::string line = std::string(face) + " (" + family + "): The quick brown fox 0123456789";
    TextOut(dc, 20, y, line.c_str(), static_cast<int>(line.size()));
    SelectObject(dc, bold);
    const char* sample = "Bold italic \xC2\xB0 \xC2\xB5m";
    TextOut(dc, 520, y, sample, static_cast<int>(std::strlen(sample)));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteObject(bold);
    y += 22;
  }
  HFONT up = CreateFont(-14, 0, 900, 900, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HFONT old = SelectObject(dc, up);
  TextOut(dc, 760, 380, "Escapement 900", 14);
  SelectObject(dc, old);
  DeleteObject(up);

  HFONT label = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  SelectObject(dc, label);
  RECT box{20, 395, 300, 470};
  FrameRect(dc, &box, GetStockBrush(GRAY_BRUSH));
  DrawText(dc, "DrawText with DT_WORDBREAK | DT_CENTER: a longer paragraph that wraps "
           "inside its frame, with an &underlined prefix.",
           -1, &box, DT_WORDBREAK | DT_CENTER);
  RECT one{320, 395, 600, 425};
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 200));
  DrawText(dc, "Single line, right and vertically centred", -1, &one,
           DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(label);
}

void DrawImagesRegionsAndMappings(HDC dc) {
  // An 8-bit DIB: a palette ramp stretched to four times its size.
  PackedDib dib(32, 16, 8);
  for (int i = 0; i < 256; ++i) {
    dib.Colors()[i] = RGBQUAD{static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2),
                              static_cast<BYTE>(i), 0};
  }
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) dib.Bits()[y * 32 + x] = static_cast<BYTE>(x * 8 + y / 2);
  }
  StretchDIBits(dc, 20, 490, 128, 64, 0, 0, 32, 16, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);

  // Two overlapping ellipses combined by XOR, and a hatch clipped to a circle.
  HRGN a = CreateEllipticRgn(170, 490, 250, 560);
  HRGN b = CreateEllipticRgn(210, 490, 290, 560);
  HRGN both = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(both, a, b, RGN_XOR);
  HBRUSH green = CreateSolidBrush(RGB(40, 160, 60));
  FillRgn(dc, both, green);
  HRGN circle = CreateEllipticRgn(310, 485, 390, 565);
  SelectClipRgn(dc, circle);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(160, 0, 0));
  RECT square{300, 480, 400, 580};
  FillRect(dc, &square, hatch);
  SelectClipRgn(dc, nullptr);
  FrameRgn(dc, circle, GetStockBrush(BLACK_BRUSH), 1, 1);

  // Isotropic mapping: a unit circle and its axes in a logical window of
  // -100..100 with y up.
  SaveDC(dc);
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExtEx(dc, 200, 200, nullptr);
  SetViewportExtEx(dc, 90, -90, nullptr);
  SetViewportOrgEx(dc, 470, 530, nullptr);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, -100, -100, 100, 100);
  MoveToEx(dc, -100, 0, nullptr);
  LineTo(dc, 100, 0);
  MoveToEx(dc, 0, -100, nullptr);
  LineTo(dc, 0, 100);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 71, 71);  // up and to the right, as y is up
  RestoreDC(dc, -1);

  // Pattern inversion stripes, and a mirrored copy of the star.
  SelectObject(dc, GetStockObject(GRAY_BRUSH));
  for (int i = 0; i < 5; ++i) PatBlt(dc, 540 + i * 12, 485, 6, 80, PATINVERT);
  StretchBlt(dc, 780, 490, -150, 75, dc, 580, 15, 80, 80, SRCCOPY);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));

  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(both);
  DeleteObject(circle);
  DeleteObject(green);
  DeleteObject(hatch);
}

TEST(Demonstration, EveryPrimitiveAndEachFaceInOnePicture) {
  Canvas canvas(800, 580, RGB(245, 245, 240));
  DrawShapes(canvas.dc);
  DrawFaces(canvas.dc);
  DrawImagesRegionsAndMappings(canvas.dc);
  std::string error;
  ASSERT_TRUE(WriteDcPng(canvas.dc, "gdi_demonstration.png", &error)) << error;
}

}  // namespace
