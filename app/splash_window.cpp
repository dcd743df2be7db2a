#include "app/splash_window.h"

#include <memory>
#include <string>

#include "editor/windows/optical_editor.h"
#include "platform/display/headless_display.h"
#include "platform/framework/dc.h"
#include "platform/framework/dib.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"
#include "platform/framework/window_events.h"
#include "platform/system/files.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/system_metrics.h"
#include "platform/win/timers.h"

namespace {

constexpr const char* kPicture = "pic.1";
constexpr const char* kQuickStart = "fast_open.ini";
constexpr const char* kProductLabel = "RUV Optics";
// The steps of the splash, in milliseconds after it appears: the box, the
// label, the end.
constexpr UINT kBoxDelay = 1000, kLabelDelay = 1000, kEndDelay = 2000;
constexpr UINT_PTR kSplashTimer = 1;
constexpr int kFontHeight = 16;

class TSplashWindow : public TWindow {
 public:
  TSplashWindow(std::unique_ptr<TDib> picture, bool pauses)
      : TWindow(nullptr, ""), Picture(std::move(picture)), Pauses(pauses) {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = Picture->Width();
    Attr.H = Picture->Height();
    Attr.X = (::GetSystemMetrics(SM_CXSCREEN) - Attr.W) / 2;
    Attr.Y = (::GetSystemMetrics(SM_CYSCREEN) - Attr.H) / 2;
  }

  void SetupWindow() override {
    TWindow::SetupWindow();
    if (Pauses) ::SetTimer(HWindow, kSplashTimer, kBoxDelay, nullptr);
  }

  void Paint(TDC& dc, bool, TRect&) override {
    Picture->SetDIBitsToDevice(dc, 0, 0);
    const int h = Picture->Height();
    dc.SetBkMode(TRANSPARENT);
    TFont font("Arial Bold", kFontHeight);
    dc.SelectObject(font);
    if (Step >= 1) {
      TPen shadowPen(RGB(0x7F, 0x7F, 0x7F));
      TBrush shadowBrush(RGB(0x7F, 0x7F, 0x7F));
      dc.SelectObject(shadowPen);
      dc.SelectObject(shadowBrush);
      dc.Rectangle(28, h - 60, 161, h - 20);
      TPen boxPen(RGB(0, 0, 0x7F));
      TBrush boxBrush(RGB(0xC0, 0xC0, 0xC0));
      dc.SelectObject(boxPen);
      dc.SelectObject(boxBrush);
      dc.Rectangle(23, h - 65, 156, h - 25);
    }
    if (Step >= 2) {
      dc.SetTextColor(RGB(0xFF, 0xFF, 0));
      dc.TextOut(34, h - 55, kProductLabel);
    }
    dc.RestoreObjects();
  }

  void EvTimer(UINT) {
    ++Step;
    Invalidate(false);
    if (Step == 1) {
      ::SetTimer(HWindow, kSplashTimer, kLabelDelay, nullptr);
    } else if (Step == 2) {
      ::SetTimer(HWindow, kSplashTimer, kEndDelay, nullptr);
    } else {
      ::KillTimer(HWindow, kSplashTimer);
      Destroy();
    }
  }

  int Step = 0;

 private:
  std::unique_ptr<TDib> Picture;
  bool Pauses;

  DECLARE_RESPONSE_TABLE(TSplashWindow);
};

DEFINE_RESPONSE_TABLE1(TSplashWindow, TWindow)
  EV_WM_TIMER,
END_RESPONSE_TABLE;

}  // namespace

void ShowSplashWindow() {
  const std::string directory = EditorProgramDirectory();
  auto picture = std::make_unique<TDib>(JoinPath(directory, kPicture).c_str());
  if (!picture->IsOK()) return;
  const bool headless = dynamic_cast<HeadlessDisplay*>(CurrentDisplay()) != nullptr;
  const bool pauses = !headless && !FileExists(JoinPath(directory, kQuickStart));
  TSplashWindow splash(std::move(picture), pauses);
  if (!splash.Create()) return;
  if (!pauses) {
    splash.Step = 2;
    ::UpdateWindow(splash.GetHandle());
    splash.Destroy();
    return;
  }
  // The messages go on while the splash waits for its timers.
  const HWND handle = splash.GetHandle();
  MSG msg;
  while (::IsWindow(handle)) {
    if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!::WaitMessage()) break;
      continue;
    }
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  if (::IsWindow(handle)) splash.Destroy();
}
