#include "animation/windows/movie_player.h"

#include <cstring>

#include "platform/controls/message_box.h"
#include "platform/framework/dc.h"
#include "platform/win/message_beep.h"

DEFINE_RESPONSE_TABLE1(TPavi, TWindow)
  EV_WM_SIZE,
  EV_WM_TIMER,
  EV_WM_CLOSE,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

namespace {
constexpr DWORD kPlayerStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
}

TPavi::TPavi(TWindow* parent) : TWindow(parent, nullptr, nullptr) {
  Attr.Style = kPlayerStyle;
  Attr.X = 50;
  Attr.Y = 50;
  Attr.W = 50;
  Attr.H = 0;
}

TPavi::~TPavi() = default;

void TPavi::SetupWindow() {
  TWindow::SetupWindow();
  Show(SW_HIDE);
}

void TPavi::OpenMovie(const char* fileName) {
  SetCaption("Animation");
  Show(SW_HIDE);
  CloseMovie();
  std::string why;
  if (!fileName || !ReadAviMovie(fileName, movie, &why) || movie.Positions() == 0) {
    movie = TAviMovie();
    MessageBox("Unable to open Movie", nullptr, MB_ICONEXCLAMATION);
    return;
  }
  info.assign(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
  auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
  bi->bmiHeader = BITMAPINFOHEADER{};
  bi->bmiHeader.biWidth = movie.width;
  bi->bmiHeader.biHeight = movie.height;
  bi->bmiHeader.biBitCount = static_cast<WORD>(movie.bitsPerPixel);
  bi->bmiHeader.biClrUsed = static_cast<DWORD>(movie.colors.size());
  if (!movie.colors.empty())
    std::memcpy(bi->bmiColors, movie.colors.data(), movie.colors.size() * sizeof(RGBQUAD));
  position = 0;
  decodedPosition = -1;
  rows = {};
  playing = 1;
  FitToMovie();
  Show(SW_SHOW);
  SetTimer(kPlayTimer, 1000 / kShownPerSecond);
  Invalidate(false);
}

void TPavi::FitToMovie() {
  RECT r{0, 0, movie.width, movie.height};
  AdjustWindowRect(&r, GetStyle(), FALSE);
  SetWindowPos(nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TPavi::Advance() {
  if (!playing) return;
  position = (position + 1) % movie.Positions();
  // An empty position repeats the picture on the screen: nothing to draw.
  if (!movie.Bits(position).empty()) Invalidate(false);
}

void TPavi::Paint(TDC& dc, bool, TRect&) {
  if (!playing) return;
  int shown = position;
  while (shown > 0 && movie.Bits(shown).empty()) --shown;
  // A JPEG is decoded once for all the paints of its position.
  if (shown != decodedPosition) {
    rows = movie.Rows(shown, decoded);
    decodedPosition = shown;
  }
  const std::span<const std::uint8_t> bits = rows;
  if (bits.empty()) return;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(movie.width), static_cast<DWORD>(movie.height), 0, 0, 0,
                    static_cast<UINT>(movie.height), bits.data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                    DIB_RGB_COLORS);
}

void TPavi::EvSize(UINT, TSize&) {
  DefaultProcessing();
  // The picture keeps its own size; the frame follows it.
  if (playing) {
    const TRect client = GetClientRect();
    if (client.Width() != movie.width || client.Height() != movie.height) FitToMovie();
  }
}

void TPavi::EvTimer(UINT timerId) {
  if (timerId == kPlayTimer) Advance();
}

void TPavi::CloseMovie() {
  if (!playing) return;
  KillTimer(kPlayTimer);
  playing = 0;
  decodedPosition = -1;
  rows = {};
}

void TPavi::EvClose() {
  CloseMovie();
  TWindow::EvClose();
}

void TPavi::EvDestroy() {
  CloseMovie();
  TWindow::EvDestroy();
}
