#include "ui/graphs/fast_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/message_box.h"
#include "platform/framework/scroller.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "ui/graphs/o_bmp.h"
#include "ui/pictures/o_dib.h"
#include "ui/pictures/o_palette.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr DWORD kFrame = WS_OVERLAPPEDWINDOW;

std::unique_ptr<TFastGraph> MakeWindow(int clientW, int clientH, int dibW, int dibH,
                                       COLORREF background = kGrey) {
  auto window = std::make_unique<TFastGraph>(nullptr, "Fast", 20, 20, clientW, clientH, dibW, dibH,
                                             kFrame | WS_VISIBLE, background, nullptr);
  EXPECT_TRUE(window->Create());
  RunUntilIdle();
  return window;
}

COLORREF DibColor(const TODib& dib, int x, int y) {
  const RGBTRIPLE p = dib.GetPixelColor(x, y);
  return RGB(p.rgbtRed, p.rgbtGreen, p.rgbtBlue);
}

// What the display shows at a client point (the window's own DC keeps the
// scroll origin, so it can't be asked).
COLORREF ScreenColor(const TFastGraph& window, int x, int y) {
  TPoint client(0, 0);
  window.ClientToScreen(client);
  const TRect frame = window.GetWindowRect();
  const Raster shown = CaptureWindow(window.GetHandle());
  const std::uint32_t p = shown.At(client.x - frame.left + x, client.y - frame.top + y);
  return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
}

// A picture with a distinct colour in every pixel, so any misplaced copy shows.
void PaintGradient(TODib& dib) {
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) dib.SetPixelRGB(x, y, static_cast<BYTE>(x), static_cast<BYTE>(y), 77);
}

void ExpectScreenShowsDibAt(const TFastGraph& window, int scrollX, int scrollY) {
  const TRect client = window.GetClientRect();
  for (const TPoint p : {TPoint(0, 0), TPoint(client.Width() - 1, client.Height() - 1),
                         TPoint(client.Width() / 2, 7), TPoint(3, client.Height() - 2)}) {
    EXPECT_EQ(ScreenColor(window, p.x, p.y), DibColor(*window.GetDib(), p.x + scrollX, p.y + scrollY))
        << "client point " << p.x << ", " << p.y;
  }
}

TEST(FastGraph, PaintingAndScrollingCopyTheBackBuffer) {
  auto window = MakeWindow(120, 90, 240, 160);
  PaintGradient(*window->BeginDibDraw());
  window->EndDraw(true);
  ExpectScreenShowsDibAt(*window, 0, 0);

  window->Invalidate(false);
  RunUntilIdle();
  ExpectScreenShowsDibAt(*window, 0, 0);

  window->Scroller->ScrollTo(50, 30);
  RunUntilIdle();
  ExpectScreenShowsDibAt(*window, 50, 30);
  window->Scroller->ScrollTo(1000, 1000);  // clamped to the DIB's far corner
  RunUntilIdle();
  const TRect client = window->GetClientRect();
  ExpectScreenShowsDibAt(*window, 240 - client.Width(), 160 - client.Height());
}

TEST(FastGraph, APaintCopiesOnlyTheUpdateRectangle) {
  auto window = MakeWindow(120, 90, 240, 160);
  window->BeginDibDraw()->FillRows(kGrey);
  window->EndDraw(true);
  // The DIB changes behind the window's back: only what is repainted shows it.
  window->GetDib()->FillRows(kRed);
  window->InvalidateRect(TRect(10, 20, 40, 35), false);
  RunUntilIdle();
  const struct {
    int x, y;
    COLORREF shown;
  } cases[] = {{10, 20, kRed}, {39, 34, kRed}, {25, 27, kRed},
               {40, 34, kGrey}, {9, 20, kGrey}, {10, 35, kGrey}, {10, 19, kGrey}, {100, 80, kGrey}};
  for (const auto& c : cases) EXPECT_EQ(ScreenColor(*window, c.x, c.y), c.shown) << c.x << ", " << c.y;
}

TEST(FastGraph, ScrollingRepaintsOnlyTheUncoveredStrip) {
  auto window = MakeWindow(120, 90, 240, 160);
  PaintGradient(*window->BeginDibDraw());
  window->EndDraw(true);
  const int width = window->GetClientRect().Width(), height = window->GetClientRect().Height();
  // The DIB changes unseen before each scroll: what was on the screen moves
  // with the scroll, and only the strip it uncovers comes from the DIB.
  window->GetDib()->FillRows(kRed);
  window->Scroller->ScrollTo(30, 0);
  RunUntilIdle();
  EXPECT_EQ(ScreenColor(*window, 0, 0), RGB(30, 0, 77));
  EXPECT_EQ(ScreenColor(*window, width - 31, height - 1), RGB(width - 1, height - 1, 77));
  EXPECT_EQ(ScreenColor(*window, width - 30, 0), kRed);
  EXPECT_EQ(ScreenColor(*window, width - 1, height - 1), kRed);

  window->GetDib()->FillRows(kNavy);
  window->Scroller->ScrollTo(30, 20);
  RunUntilIdle();
  EXPECT_EQ(ScreenColor(*window, 0, 0), RGB(30, 20, 77));
  EXPECT_EQ(ScreenColor(*window, width - 1, 0), kRed);
  EXPECT_EQ(ScreenColor(*window, 0, height - 21), RGB(30, height - 1, 77));
  EXPECT_EQ(ScreenColor(*window, 0, height - 20), kNavy);
  EXPECT_EQ(ScreenColor(*window, width - 1, height - 1), kNavy);
}

TEST(FastGraph, DrawingInAScrolledWindowLandsAtItsPlaceInTheDib) {
  auto window = MakeWindow(120, 90, 240, 160);
  PaintGradient(*window->BeginDibDraw());
  window->EndDraw(true);
  window->Scroller->ScrollTo(50, 30);
  RunUntilIdle();

  // A new picture shows at once where the window is scrolled to.
  TODib& dib = *window->BeginDibDraw();
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 240; ++x) dib.SetPixelRGB(x, y, static_cast<BYTE>(y), static_cast<BYTE>(x), 9);
  window->EndDraw(true);
  ExpectScreenShowsDibAt(*window, 50, 30);

  // On the screen, at DIB coordinates; what is off the screen stays.
  TDC& screen = window->BeginScreenDraw();
  screen.FillRect(TRect(60, 40, 70, 50), TBrush(kNavy));
  window->EndDraw(false);
  EXPECT_EQ(DibColor(dib, 65, 45), kNavy);
  EXPECT_EQ(DibColor(dib, 70, 50), RGB(50, 70, 9));
  EXPECT_EQ(DibColor(dib, 10, 5), RGB(5, 10, 9));
  EXPECT_EQ(DibColor(dib, 239, 159), RGB(159, 239, 9));
  ExpectScreenShowsDibAt(*window, 50, 30);

  // On the memory DC, at DIB coordinates too.
  TDC& memory = window->BeginMemDraw();
  memory.FillRect(TRect(0, 0, 5, 5), TBrush(kYellow));
  memory.FillRect(TRect(100, 80, 110, 90), TBrush(kRed));
  window->EndDraw(true);
  EXPECT_EQ(DibColor(dib, 2, 2), kYellow);
  EXPECT_EQ(ScreenColor(*window, 105 - 50, 85 - 30), kRed);
  ExpectScreenShowsDibAt(*window, 50, 30);
}

TEST(FastGraph, TheClientAreaNeverExceedsTheDib) {
  const int bar = GetSystemMetrics(SM_CXVSCROLL), hbar = GetSystemMetrics(SM_CYHSCROLL);
  const struct {
    const char* what;
    int clientW, clientH;
    int expectW, expectH;  // client size after the window has settled
  } cases[] = {
      {"larger than the DIB shrinks to it", 300, 250, 200, 150},
      {"only the scroll bars in the way grows", 200 - bar, 150 - hbar, 200, 150},
      {"smaller keeps its size", 120, 100, 120, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto window = MakeWindow(c.clientW, c.clientH, 200, 150);
    const TRect client = window->GetClientRect();
    EXPECT_EQ(client.Width(), c.expectW);
    EXPECT_EQ(client.Height(), c.expectH);
    EXPECT_EQ(window->Scroller->XRange, 200 - client.Width());
    EXPECT_EQ(window->Scroller->YRange, 150 - client.Height());
  }

  auto window = MakeWindow(120, 100, 200, 150);
  const TRect before = window->GetWindowRect();
  window->MoveWindow(before.left, before.top, before.Width() + 400, before.Height() + 300, true);
  RunUntilIdle();
  EXPECT_EQ(window->GetClientRect().Width(), 200);
  EXPECT_EQ(window->GetClientRect().Height(), 150);
}

TEST(FastGraph, TheBackBufferFollowsTheDisplayDepth) {
  TOPalette palette;  // green-yellow-red scales and the standard colours
  const struct {
    int deviceBits;
    const TOPalette* palette;
    int dibBits;
  } cases[] = {{1, nullptr, 1}, {4, nullptr, 4}, {8, nullptr, 8}, {8, &palette, 8}, {24, nullptr, 24}, {32, nullptr, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deviceBits);
    const auto dib = MakeDeviceDib(c.deviceBits, 10, 6, kYellow, c.palette);
    EXPECT_EQ(dib->BitsPerPixel(), c.dibBits);
    if (c.dibBits == 24) {
      EXPECT_EQ(DibColor(*dib, 9, 5), kYellow);
    }
  }
  // On a palette display the fill is the window palette's entry nearest to
  // the background: pure yellow is where the first scale ends.
  const auto indexed = MakeDeviceDib(8, 10, 6, kYellow, &palette);
  const int index = indexed->GetPixelIndex(4, 3);
  EXPECT_EQ(static_cast<int>(GetNearestPaletteIndex(palette.GetHandle(), kYellow)), index);
  EXPECT_EQ(palette.ColorInRange(index) & 0xFFFFFF, palette.ColorInRange(100) & 0xFFFFFF);

  auto window = MakeWindow(50, 40, 50, 40, kNavy);
  EXPECT_EQ(window->GetDib()->BitsPerPixel(), 24);  // our display is true colour
  EXPECT_EQ(DibColor(*window->GetDib(), 49, 39), kNavy);
  EXPECT_EQ(ScreenColor(*window, 25, 20), kNavy);
}

COLORREF EntryOf(const TOPalette& palette, int index) {
  PALETTEENTRY e;
  GetPaletteEntries(palette.GetHandle(), static_cast<UINT>(index), 1, &e);
  return RGB(e.peRed, e.peGreen, e.peBlue);
}

// Index 1 + (x + 7 y) mod 99: entries of the first scale, whose colours are
// all distinct, so that reading a picture back must find the same indices.
int IndexAt(int x, int y) { return 1 + (x + 7 * y) % 99; }

void PaintIndices(TODib& dib) {
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) dib.SetPixelIndex(x, y, IndexAt(x, y));
}

TEST(FastGraph, AnIndexedDeviceDibShowsThePalettesColours) {
  TOPalette palette;
  const auto dib = MakeDeviceDib(8, 20, 10, kYellow, &palette);
  EXPECT_EQ(dib->Usage(), static_cast<UINT>(DIB_PAL_COLORS));
  PaintIndices(*dib);
  TScreenDC screen;
  TMemoryDC canvas(screen);
  const TBitmap bitmap(screen, 20, 10);
  canvas.SelectObject(bitmap);
  palette.Realize(canvas);
  auto expectPalettePicture = [&] {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(canvas.GetPixel(x, y), EntryOf(palette, IndexAt(x, y))) << x << ", " << y;
  };
  dib->SetDIBitsToDevice(canvas, 0, 0);
  expectPalettePicture();

  // A device bitmap made from it through the palette: the same colours.
  canvas.PatBlt(TRect(0, 0, 20, 10), WHITENESS);
  const TOBmp bitmapOfDib(*dib, &palette);
  ASSERT_TRUE(bitmapOfDib.Draw(canvas, 0, 0));
  expectPalettePicture();
}

// On any display the window shows an indexed picture through its palette,
// and drawing on the memory DC keeps its indices.
TEST(FastGraph, AnIndexedDibIsShownAndDrawnThroughTheWindowsPalette) {
  TOPalette palette;
  auto window = std::make_unique<TFastGraph>(nullptr, "Fast", 20, 20, 40, 30, 40, 30,
                                             kFrame | WS_VISIBLE, kGrey, &palette);
  ASSERT_TRUE(window->Create());
  RunUntilIdle();
  window->MapPaletteIdentity();  // true colour: nothing to map
  EXPECT_EQ(window->GetDib()->Usage(), static_cast<UINT>(DIB_RGB_COLORS));

  TODib indexed(40, 30, 256, DIB_RGB_COLORS);  // a blank, black colour table
  PaintIndices(indexed);
  window->BeginDibDraw(&indexed);
  window->EndDraw(true);
  EXPECT_EQ(indexed.Usage(), static_cast<UINT>(DIB_PAL_COLORS));
  for (const TPoint p : {TPoint(0, 0), TPoint(39, 29), TPoint(17, 11)})
    EXPECT_EQ(ScreenColor(*window, p.x, p.y), EntryOf(palette, IndexAt(p.x, p.y))) << p.x << ", " << p.y;

  TDC& dc = window->BeginMemDraw();
  EXPECT_EQ(dc.GetPixel(17, 11), EntryOf(palette, IndexAt(17, 11)));
  dc.FillRect(TRect(0, 0, 5, 5), TBrush(EntryOf(palette, 42)));
  window->EndDraw(false);
  EXPECT_EQ(indexed.GetPixelIndex(2, 2), 42);
  EXPECT_EQ(indexed.GetPixelIndex(17, 11), IndexAt(17, 11));
  EXPECT_EQ(indexed.GetPixelIndex(39, 29), IndexAt(39, 29));
  window.reset();
}

TEST(FastGraph, AForeignDibOfAnotherSizeIsRefusedWithAWarning) {
  std::vector<MessageBoxRequest> shown;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    shown.push_back(r);
    return IDOK;
  });
  auto window = MakeWindow(60, 40, 60, 40);
  TODib* own = window->GetDib();
  TODib wrong(61, 40);
  EXPECT_EQ(window->BeginDibDraw(&wrong), own);
  window->EndDraw(false);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "NewDibSize != DibSize");
  EXPECT_EQ(shown[0].caption, "Warning");
  EXPECT_EQ(shown[0].owner, window->GetHandle());

  // One of the right size takes over; the caller keeps owning it (ASan
  // reports a double delete otherwise).
  auto mine = std::make_unique<TODib>(60, 40);
  mine->FillRows(kRed);
  EXPECT_EQ(window->BeginDibDraw(mine.get()), mine.get());
  window->EndDraw(true);
  EXPECT_EQ(window->GetDib(), mine.get());
  EXPECT_EQ(ScreenColor(*window, 30, 20), kRed);
  window.reset();
  EXPECT_EQ(DibColor(*mine, 0, 0), kRed);
  SetMessageBoxAnswerer({});
  EXPECT_EQ(shown.size(), 1u);
}

TEST(FastGraph, GdiDrawingOnTheMemoryDcOrTheScreenEndsUpInTheDib) {
  auto window = MakeWindow(80, 60, 80, 60);
  const struct {
    bool update;
    bool onScreenAtOnce;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.update);
    window->BeginDibDraw()->FillRows(kGrey);
    window->EndDraw(true);
    TDC& dc = window->BeginMemDraw();
    EXPECT_EQ(window->GetDrawState(), kFastMemory);
    EXPECT_EQ(dc.GetPixel(40, 30), kGrey);  // the memory DC starts from the DIB
    dc.FillRect(TRect(10, 10, 30, 20), TBrush(kRed));
    window->EndDraw(c.update);
    EXPECT_EQ(window->GetDrawState(), kFastIdle);
    EXPECT_EQ(DibColor(*window->GetDib(), 10, 10), kRed);
    EXPECT_EQ(DibColor(*window->GetDib(), 30, 20), kGrey);
    EXPECT_EQ(ScreenColor(*window, 15, 15), c.onScreenAtOnce ? kRed : kGrey);
    window->Invalidate(false);
    RunUntilIdle();
    EXPECT_EQ(ScreenColor(*window, 15, 15), kRed);  // the next paint shows it
  }

  TDC& screen = window->BeginScreenDraw();
  screen.FillRect(TRect(50, 40, 60, 50), TBrush(kNavy));
  window->EndDraw(false);
  EXPECT_EQ(DibColor(*window->GetDib(), 55, 45), kNavy);
  EXPECT_EQ(DibColor(*window->GetDib(), 15, 15), kRed);
  EXPECT_EQ(GetWindowLong(window->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST(OBmp, SnapshotsADcAndDrawsItBackWithARasterOperation) {
  TODib dib(40, 30);
  dib.FillRows(kGrey);
  for (int y = 5; y < 15; ++y) dib.HLine(8, 20, y, kRed);
  const TOBmp fromDib(dib, nullptr);
  EXPECT_EQ(fromDib.Width(), 40);
  EXPECT_EQ(fromDib.Height(), 30);

  TScreenDC screen;
  TMemoryDC source(screen);
  const TBitmap canvas(screen, 40, 30);
  source.SelectObject(canvas);
  ASSERT_TRUE(fromDib.Draw(source, 0, 0));
  EXPECT_EQ(source.GetPixel(8, 5), kRed);
  EXPECT_EQ(source.GetPixel(21, 5), kGrey);

  const TOBmp snapshot(source, TRect(8, 5, 28, 25));  // the red corner and grey around
  EXPECT_EQ(snapshot.Width(), 20);
  EXPECT_EQ(snapshot.Height(), 20);
  TMemoryDC target(screen);
  const TBitmap out(screen, 40, 30);
  target.SelectObject(out);
  target.PatBlt(TRect(0, 0, 40, 30), WHITENESS);
  const TRect part(0, 0, 5, 5);
  ASSERT_TRUE(snapshot.Draw(target, 30, 20, &part));
  EXPECT_EQ(target.GetPixel(30, 20), kRed);
  EXPECT_EQ(target.GetPixel(34, 24), kRed);
  EXPECT_EQ(target.GetPixel(35, 25), RGB(255, 255, 255));  // only the part
  ASSERT_TRUE(snapshot.Draw(target, 0, 0, nullptr, DSTINVERT));
  EXPECT_EQ(target.GetPixel(0, 0), RGB(0, 0, 0));  // white inverted, the source ignored
  ASSERT_TRUE(snapshot.Draw(target, 0, 0, nullptr, NOTSRCCOPY));
  EXPECT_EQ(target.GetPixel(0, 0), RGB(0, 255, 255));

  // A wrapped handle is left to its owner.
  HBITMAP handle = CreateCompatibleBitmap(screen, 3, 3);
  { const TOBmp wrapped(handle, false); EXPECT_EQ(wrapped.Width(), 3); }
  BITMAP still{};
  EXPECT_NE(GetObject(handle, sizeof still, &still), 0);
  DeleteObject(handle);
}

TEST(FastGraph, GalleryPicture) {
  auto window = MakeWindow(220, 150, 300, 200, RGB(255, 255, 255));
  TODib& dib = *window->BeginDibDraw();
  for (int y = 0; y < 200; ++y) dib.HLine(0, 299, y, RGB(255 - y / 2, 255 - y / 4, 255));
  dib.FillTriangle(30, 170, 150, 20, 270, 170, kNavy);
  dib.FillTriangle(70, 160, 150, 60, 230, 160, kYellow);
  window->EndDraw(true);
  TDC& dc = window->BeginMemDraw();
  const TPen red(kRed, 3);
  dc.SelectObject(red);
  dc.MoveTo(10, 150);
  dc.LineTo(290, 150);
  dc.RestorePen();
  window->EndDraw(true);
  window->Scroller->ScrollTo(40, 25);
  RunUntilIdle();
  std::string error;
  ASSERT_TRUE(SaveWindowPng(window->GetHandle(), "gallery_fast_graph.png", &error)) << error;
}

}  // namespace

namespace {

// A false-colour picture through the window's palette, scrolled to its middle.
TEST(FastGraph, GalleryPaletteWindow) {
  TOPalette palette;
  auto window = std::make_unique<TFastGraph>(nullptr, "False colour", 20, 20, 260, 160, 400, 240,
                                             kFrame | WS_VISIBLE, kGrey, &palette);
  ASSERT_TRUE(window->Create());
  RunUntilIdle();
  TODib picture(400, 240, 256, DIB_PAL_COLORS);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 400; ++x) {
      const double r = std::hypot(x - 200.0, y - 120.0) / 10.0 + 1e-9;
      const double v = std::sqrt(std::abs(std::sin(r) / r));
      picture.SetPixelIndex(x, y, static_cast<int>(palette.ValueToIndexClamped(v) & 0xFFFF));
    }
  window->BeginDibDraw(&picture);
  window->EndDraw(true);
  window->Scroller->ScrollTo(70, 40);
  RunUntilIdle();
  EXPECT_EQ(ScreenColor(*window, 130, 80), palette.ValueToColor(1.0));
  std::string error;
  ASSERT_TRUE(SaveWindowPng(window->GetHandle(), "gallery_fast_graph_palette.png", &error)) << error;
  window.reset();
}

}  // namespace
