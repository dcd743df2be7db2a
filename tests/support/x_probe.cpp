#include "tests/support/x_probe.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

namespace {

::Display* D(void* p) { return static_cast<::Display*>(p); }

// A window property as the server keeps it: its type, its item size (8, 16
// or 32 bits; 32-bit items arrive as longs) and its items.
struct Property {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  std::vector<unsigned char> items;
};

std::optional<Property> Read(void* dpy, unsigned long xid, const std::string& name, Atom type) {
  if (!dpy) return std::nullopt;
  Property p;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom atom = XInternAtom(D(dpy), name.c_str(), False);
  const bool read = XGetWindowProperty(D(dpy), xid, atom, 0, 1 << 16, False, type, &p.type, &p.format, &p.count,
                                       &after, &data) == Success &&
                    p.type != None;
  if (read && data) {
    const std::size_t itemSize = p.format == 32 ? sizeof(long) : static_cast<std::size_t>(p.format / 8);
    p.items.assign(data, data + p.count * itemSize);
  }
  if (data) XFree(data);
  if (!read) return std::nullopt;
  return p;
}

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

std::vector<unsigned long> XProbe::StackingOrder() const {
  std::vector<unsigned long> order;
  if (!dpy_) return order;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(D(dpy_), DefaultRootWindow(D(dpy_)), &root, &parent, &children, &count)) return order;
  order.assign(children, children + count);
  if (children) XFree(children);
  return order;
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
  const std::optional<Property> p = Read(dpy_, xid, property, AnyPropertyType);
  if (!p) return std::nullopt;
  TextProperty text;
  char* typeName = XGetAtomName(D(dpy_), p->type);
  text.type = typeName ? typeName : "";
  if (typeName) XFree(typeName);
  text.bytes.assign(reinterpret_cast<const char*>(p->items.data()), p->items.size());
  return text;
}

std::optional<long> XProbe::Cardinal(unsigned long xid, const std::string& property) const {
  const std::optional<Property> p = Read(dpy_, xid, property, XA_CARDINAL);
  if (!p || p->type != XA_CARDINAL || p->format != 32 || p->count != 1) return std::nullopt;
  return *reinterpret_cast<const long*>(p->items.data());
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
  const std::optional<Property> check =
      Read(dpy_, DefaultRootWindow(D(dpy_)), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return check && check->type == XA_WINDOW && check->count == 1;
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
