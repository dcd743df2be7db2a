#pragma once
// A stand-in for the editor's top-level window: captioned, sized, with a
// client painted in bands so that recorded frames show where they came
// from; the report's file is chosen by the test.

#include <memory>
#include <string>

#include "animation/windows/report_recording.h"
#include "platform/framework/dc.h"
#include "platform/framework/window.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/testing/run_queue.h"

class BandedWindow : public TWindow {
 public:
  BandedWindow(const char* caption, int w, int h) : TWindow(nullptr, caption, nullptr) {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Attr.X = 10;
    Attr.Y = 10;
    Attr.W = w;
    Attr.H = h;
  }
  void Paint(TDC& dc, bool, TRect&) override {
    const TRect c = GetClientRect();
    for (int i = 0; i < 4; ++i) {
      RECT band{c.left, c.top + i * c.Height() / 4, c.right, c.top + (i + 1) * c.Height() / 4};
      HBRUSH b = CreateSolidBrush(RGB(60 * i, 200 - 40 * i, 90 + band.top % 100));
      FillRect(dc, &band, b);
      DeleteObject(b);
    }
  }
};

class TestReportHost : public TReportHost {
 public:
  explicit TestReportHost(TWindow& w) : window(w) {}
  TWindow& ReportWindow() override { return window; }
  void CheckMenuItem(int id, bool checked) override { checks[id] = checked; }
  std::string AskReportFile(int mode) override {
    ++asked;
    lastMode = mode;
    return answer;
  }
  TWindow& window;
  std::map<int, bool> checks;
  std::string answer;
  int asked = 0, lastMode = -1;
};
