#pragma once
// The seam between the window layer and a display backend (platform/display).
// The window layer tells the display about top-level windows and the parts of
// their rasters that changed; the display feeds input back through
// input_events.h. Without a display attached the system is screenless: a
// virtual screen of kVirtualScreen pixels that shows nothing.

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/device_target.h"
#include "platform/win/cursor.h"
#include "platform/win/types.h"

constexpr SIZE kVirtualScreen{1024, 768};
constexpr int kScreenDpi = 96;

enum class TopLevelKind {
  Frame,   // an ordinary window the window manager decorates and places
  Dialog,  // kept above its owner (transient for it)
  Popup,   // menus, drop-downs, tool tips: placed exactly, no window manager
};

// What the display shows of one top-level window: its whole raster, frame
// included, at rect (screen coordinates).
struct TopLevelState {
  RECT rect;
  bool visible = false;
  bool minimized = false;  // shown as an icon by the window manager
  bool active = false;     // the active window: it takes the keyboard
  bool raised = false;     // brought to the front since the last change
  TopLevelKind kind = TopLevelKind::Frame;
  HWND owner = nullptr;
  std::string title;
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  virtual SIZE ScreenSize() const = 0;
  // Creates the display's window on first sight, else updates it.
  virtual void TopLevelChanged(HWND window, const TopLevelState& state) = 0;
  virtual void TopLevelDestroyed(HWND window) = 0;
  // Pixels of the raster inside dirty (raster coordinates) changed.
  virtual void Present(HWND window, const Raster& raster, const RECT& dirty) = 0;
  virtual void ShowCursorImage(const CursorImage* shape, bool visible) = 0;
  virtual void WarpCursor(POINT screen) = 0;
  // Reads pending input into the queue, waiting up to timeoutMs for some
  // (0: never waits; negative: until something arrives). Returns false when
  // nothing can ever arrive, as without a screen.
  virtual bool ReadEvents(int timeoutMs) = 0;
  virtual void Beep() = 0;
  // The clipboard shared with other programs, its text in the program's
  // own set and line ends. Taking it makes us its owner, offering the text
  // or none, until another program takes it.
  virtual void TakeClipboard(const std::optional<std::string>& text) = 0;
  virtual bool OwnsClipboard() = 0;
  // The clipboard's text, whoever owns it; none without text.
  virtual std::optional<std::string> ClipboardText() = 0;
};

// Takes over the display; a null one detaches it. Top-level windows that
// exist already are announced to the new display.
void AttachDisplay(std::unique_ptr<DisplayBackend> display);
DisplayBackend* CurrentDisplay();
// The screen size of the display, or the virtual screen.
SIZE ScreenSize();
