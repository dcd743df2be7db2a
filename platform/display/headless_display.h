#pragma once
// The display of tests: a virtual screen of fixed size that shows nothing and
// from which no input comes; tests give input through input_events.h.

#include "platform/win/display.h"

class HeadlessDisplay : public DisplayBackend {
 public:
  explicit HeadlessDisplay(SIZE screen = kVirtualScreen) : screen_(screen) {}
  SIZE ScreenSize() const override { return screen_; }
  void TopLevelChanged(HWND, const TopLevelState&) override {}
  void TopLevelDestroyed(HWND) override {}
  void Present(HWND, const Raster&, const RECT&) override {}
  void ShowCursorImage(const CursorImage*, bool) override {}
  void WarpCursor(POINT) override {}
  bool ReadEvents(int) override { return false; }
  void Beep() override {}
  // No other program can take the clipboard.
  void TakeClipboard(const std::optional<std::string>&) override {}
  bool OwnsClipboard() override { return true; }
  std::optional<std::string> ClipboardText() override { return std::nullopt; }

 private:
  SIZE screen_;
};
