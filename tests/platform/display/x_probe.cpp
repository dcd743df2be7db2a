#include "tests/platform/display/x_probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

::Display* D(void* p) { return static_cast<::Display*>(p); }

}  // namespace

XProbe::XProbe(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {}

XProbe::~XProbe() {
  if (dpy_) XCloseDisplay(D(dpy_));
}

bool XProbe::Viewable(unsigned long xid) const {
  XWindowAttributes a;
  return dpy_ && XGetWindowAttributes(D(dpy_), xid, &a) && a.map_state == IsViewable;
}

Raster XProbe::Grab(unsigned long xid) const {
  Raster shot;
  XWindowAttributes a;
  if (!dpy_ || !XGetWindowAttributes(D(dpy_), xid, &a)) return shot;
  XImage* image = XGetImage(D(dpy_), xid, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.Resize(a.width, a.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) shot.At(x, y) = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
  XDestroyImage(image);
  return shot;
}
