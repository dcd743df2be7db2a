#pragma once
// A second connection to the X server, as another program would look at the
// screen: whether a window is shown, and its pixels; and, as the window
// manager does when the user closes a window, the request to close it.

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"

class XProbe {
 public:
  explicit XProbe(const std::string& display);
  ~XProbe();
  XProbe(const XProbe&) = delete;
  XProbe& operator=(const XProbe&) = delete;

  bool Connected() const { return dpy_ != nullptr; }
  bool Viewable(unsigned long xid) const;
  // The window's pixels on the screen (0x00RRGGBB); empty when it cannot be read.
  Raster Grab(unsigned long xid) const;
  // A text property of the window, as the window manager reads it: its
  // type's name ("STRING", "UTF8_STRING") and its bytes; nothing when the
  // window has no such property.
  struct TextProperty {
    std::string type;
    std::string bytes;
  };
  std::optional<TextProperty> Text(unsigned long xid, const std::string& property) const;
  // A 32-bit number property (CARDINAL), such as _NET_WM_PID.
  std::optional<long> Cardinal(unsigned long xid, const std::string& property) const;
  // The window's place on the screen (root coordinates); empty when unknown.
  std::optional<RECT> Geometry(unsigned long xid) const;
  // The root's children from the bottom of the stack to its top.
  std::vector<unsigned long> StackingOrder() const;
  // Whether a window manager that follows the EWMH runs on the screen.
  bool WindowManagerRunning() const;
  // Asks the window manager to maximise the window, as a task bar does.
  void RequestMaximize(unsigned long xid) const;
  // Sends the window the WM_DELETE_WINDOW message of the window-manager protocol.
  void RequestClose(unsigned long xid) const;
  // Asks the clipboard's owner for its text, as another program pasting.
  void AskClipboardText();
  // The answer, once the owner has given it; nothing yet (or none) otherwise.
  std::optional<std::string> ClipboardReply();

 private:
  void* dpy_ = nullptr;
  unsigned long requestor_ = 0;
};

// How many pixels of two rasters differ (colour only); -1 when their sizes do.
int DifferentPixels(const Raster& a, const Raster& b);
