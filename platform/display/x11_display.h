#pragma once
// The X11 display: one X window per top-level window showing its raster
// (frame included: the window manager is asked not to decorate it), pop-ups
// as override-redirect windows, dialogs transient for their owner. Input
// enters the window layer through input_events.h; keys arrive as virtual
// keys mapped from X keysyms.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/win/display.h"

class X11Display : public DisplayBackend {
 public:
  // Null, with the reason in *error, when the display cannot be opened or
  // has no true-colour visual.
  static std::unique_ptr<X11Display> Open(const char* name, std::string* error);
  ~X11Display() override;

  SIZE ScreenSize() const override;
  void TopLevelChanged(HWND window, const TopLevelState& state) override;
  void TopLevelDestroyed(HWND window) override;
  void Present(HWND window, const Raster& raster, const RECT& dirty) override;
  void ShowCursorImage(const CursorImage* shape, bool visible) override;
  void WarpCursor(POINT screen) override;
  bool ReadEvents(int timeoutMs) override;
  void Beep() override;
  void TakeClipboard(const std::optional<std::string>& text) override;
  bool OwnsClipboard() override;
  std::optional<std::string> ClipboardText() override;

  // The X window showing a top-level window (0 when there is none), for
  // tests that look at the screen.
  unsigned long XWindowOf(HWND window) const;
  // Waits until the server has carried out everything sent so far.
  void Sync();

  struct Connection;

 private:
  explicit X11Display(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> c_;
};

// The virtual key of an X keysym; 0 for keys the program does not know.
int VirtualKeyOfKeysym(unsigned long keysym);
