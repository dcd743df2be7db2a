#include "tests/support/x_probe.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

::Display* D(void* p) { return static_cast<::Display*>(p); }

}  // namespace

XProbe::XProbe(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {}

XProbe::~XProbe() {
  if (!dpy_) return;
  if (requestor_) XDestroyWindow(D(dpy_), requestor_);
  XCloseDisplay(D(dpy_));
}

void XProbe::AskClipboardText() {
  if (!dpy_) return;
  ::Display* d = D(dpy_);
  if (!requestor_) requestor_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XConvertSelection(d, XInternAtom(d, "CLIPBOARD", False), XInternAtom(d, "UTF8_STRING", False),
                    XInternAtom(d, "PROBE_PASTE", False), requestor_, CurrentTime);
  XFlush(d);
}

std::optional<std::string> XProbe::ClipboardReply() {
  if (!dpy_ || !requestor_) return std::nullopt;
  ::Display* d = D(dpy_);
  XEvent e;
  if (!XCheckTypedWindowEvent(d, requestor_, SelectionNotify, &e) || e.xselection.property == None)
    return std::nullopt;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, requestor_, e.xselection.property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                     &count, &after, &data);
  std::string text = data ? std::string(reinterpret_cast<char*>(data), count) : std::string();
  if (data) XFree(data);
  return text;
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

std::optional<XProbe::TextProperty> XProbe::Text(unsigned long xid, const std::string& property) const {
  if (!dpy_) return std::nullopt;
  ::Display* d = D(dpy_);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(d, property.c_str(), False);
  if (XGetWindowProperty(d, xid, name, 0, 1 << 16, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success ||
      type == None) {
    if (data) XFree(data);
    return std::nullopt;
  }
  TextProperty text;
  char* typeName = XGetAtomName(d, type);
  text.type = typeName ? typeName : "";
  if (typeName) XFree(typeName);
  if (data) {
    text.bytes.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return text;
}

std::optional<long> XProbe::Cardinal(unsigned long xid, const std::string& property) const {
  if (!dpy_) return std::nullopt;
  ::Display* d = D(dpy_);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(d, property.c_str(), False);
  std::optional<long> value;
  if (XGetWindowProperty(d, xid, name, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_CARDINAL && format == 32 && count == 1)
    value = *reinterpret_cast<const long*>(data);
  if (data) XFree(data);
  return value;
}

std::optional<RECT> XProbe::Geometry(unsigned long xid) const {
  XWindowAttributes a;
  if (!dpy_ || !XGetWindowAttributes(D(dpy_), xid, &a)) return std::nullopt;
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(D(dpy_), xid, DefaultRootWindow(D(dpy_)), 0, 0, &x, &y, &child);
  return RECT{x, y, x + a.width, y + a.height};
}

bool XProbe::WindowManagerRunning() const {
  if (!dpy_) return false;
  ::Display* d = D(dpy_);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  const bool running = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return running;
}

void XProbe::RequestMaximize(unsigned long xid) const {
  if (!dpy_) return;
  ::Display* d = D(dpy_);
  constexpr long kAdd = 1;  // _NET_WM_STATE_ADD
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xid;
  e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = kAdd;
  e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  e.xclient.data.l[2] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  e.xclient.data.l[3] = 1;  // asked by an application
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

void XProbe::RequestClose(unsigned long xid) const {
  if (!dpy_) return;
  ::Display* d = D(dpy_);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xid;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, xid, False, NoEventMask, &e);
  XFlush(d);
}

int DifferentPixels(const Raster& a, const Raster& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += (a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF);
  return n;
}
