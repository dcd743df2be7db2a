#include "platform/display/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "platform/system/character_sets.h"
#include "platform/win/input_events.h"
#include "platform/win/message_queue.h"
#include "platform/win/rect.h"
#include "platform/win/window.h"

namespace {

// The window manager's decoration hints: none, since our frames are drawn in
// the raster.
struct MotifHints {
  unsigned long flags;
  unsigned long functions;
  unsigned long decorations;
  long inputMode;
  unsigned long status;
};
constexpr unsigned long kMotifDecorationsFlag = 2;

constexpr int kBitsPerPixel = 32;
// WM_CLASS's class part: what window managers group and match our windows by.
constexpr const char* kProgramClass = "Ruv";
// The core protocol's request number of SetInputFocus (Xproto.h clashes with
// the window layer's types).
constexpr unsigned char kSetInputFocusRequest = 42;
// How long a read of another program's clipboard may take.
constexpr int kSelectionWaitMs = 500;
// The source of a _NET_ACTIVE_WINDOW request: a normal application.
constexpr long kSourceApplication = 1;

struct ShownWindow {
  Window xid = 0;
  TopLevelState state;
  const Raster* raster = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo shm{};
  bool shared = false;
  bool mapped = false;
  unsigned long lastPlaced = 0;  // serial of our last move or resize request
  unsigned long lastUnmapped = 0;  // serial of our last unmap request
  unsigned long raisedAt = 0;    // when we last raised it: the higher, the nearer the front
};

bool g_shmFailed = false;
int NoteShmError(::Display*, XErrorEvent*) {
  g_shmFailed = true;
  return 0;
}

// Our X windows that only another program may destroy: made by us and not
// yet destroyed by us. Drawing sent to one of them before its DestroyNotify
// arrives fails; that is the destruction's news, not a fault.
std::set<XID> g_ourWindows;

// Errors of the server are reported, not fatal: a focus request may reach a
// window the window manager has not shown yet.
int ReportError(::Display* dpy, XErrorEvent* e) {
  if (e->request_code == kSetInputFocusRequest) return 0;
  if ((e->error_code == BadWindow || e->error_code == BadDrawable) && g_ourWindows.count(e->resourceid)) return 0;
  char text[256];
  XGetErrorText(dpy, e->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d)\n", text, e->request_code);
  return 0;
}

// Text of X programs has "\n" line ends, ours "\r\n"; X's STRING is
// Latin-1, which lacks what the ANSI set keeps at 0x80 to 0x9F.
std::string WithLineFeeds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

bool InLatin1Gap(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 && u < 0xA0;
}

std::string ToX(const std::string& ansi, bool utf8) {
  std::string text = WithLineFeeds(ansi);
  if (utf8) return AnsiToUtf8(text);
  std::replace_if(text.begin(), text.end(), InLatin1Gap, '?');
  return text;
}

std::string FromX(const std::string& x, bool utf8) {
  std::string text = x;
  if (utf8) text = Utf8ToAnsi(x);
  else std::replace_if(text.begin(), text.end(), InLatin1Gap, '?');
  return WithCrLf(text);
}

int Width(const RECT& r) { return std::max<LONG>(1, r.right - r.left); }
int Height(const RECT& r) { return std::max<LONG>(1, r.bottom - r.top); }

}  // namespace

struct X11Display::Connection {
  ::Display* dpy = nullptr;
  int screen = 0;
  Window root = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  bool shmAvailable = false;
  Window helper = 0;  // owns the selection, receives clipboard replies
  Atom wmProtocols = 0, wmDelete = 0, motifHints = 0, netWmName = 0, netWmIconName = 0,
       netWmPid = 0, utf8 = 0, clipboard = 0, targets = 0, selectionProperty = 0, windowType = 0,
       typeDialog = 0, typeNormal = 0, typePopup = 0, wmState = 0, netWmState = 0, stateHidden = 0,
       netActiveWindow = 0;
  std::map<HWND, ShownWindow> windows;
  Cursor cursor = 0;
  bool cursorOwned = false;
  Cursor blank = 0;
  bool owning = false;                 // the clipboard is ours
  std::optional<std::string> offered;  // its text, in the program's set

  // The title names the window and, minimised, its icon: Latin-1 for the
  // window manager's older names, UTF-8 for the newer ones.
  void ShowTitle(Window xid, const std::string& title) {
    const std::string latin1 = ToX(title, false);
    const std::string utf8Title = ToX(title, true);
    XStoreName(dpy, xid, latin1.c_str());
    XSetIconName(dpy, xid, latin1.c_str());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8Title.data());
    for (const Atom name : {netWmName, netWmIconName})
      XChangeProperty(dpy, xid, name, utf8, 8, PropModeReplace, bytes,
                      static_cast<int>(utf8Title.size()));
  }

  // Who the window belongs to, for task bars and window lists: the
  // program's name and class, its process and the machine it runs on.
  void NameOwner(Window xid) {
    std::string name = program_invocation_short_name;
    std::string programClass = kProgramClass;
    XClassHint hint{name.data(), programClass.data()};
    XSetClassHint(dpy, xid, &hint);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
      XTextProperty machine{};
      char* hostName = host;
      if (XStringListToTextProperty(&hostName, 1, &machine)) {
        XSetWMClientMachine(dpy, xid, &machine);
        XFree(machine.value);
      }
    }
    const long pid = static_cast<long>(getpid());
    XChangeProperty(dpy, xid, netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
  }

  HWND WindowOf(Window xid) const {
    for (const auto& [hwnd, w] : windows)
      if (w.xid == xid) return hwnd;
    return nullptr;
  }

  void FreeImage(ShownWindow& w) {
    if (!w.image) return;
    if (w.shared) {
      XShmDetach(dpy, &w.shm);
      XDestroyImage(w.image);
      shmdt(w.shm.shmaddr);
    } else {
      XDestroyImage(w.image);  // frees the pixel buffer too
    }
    w.image = nullptr;
    w.shared = false;
  }

  // A shared-memory image of the window's size, or null when the server or
  // the system can't give one. The segment is marked for removal as soon as
  // both sides are attached, so it goes with the last detach even when the
  // program dies.
  XImage* SharedImage(ShownWindow& w, int width, int height) {
    XImage* image = XShmCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &w.shm,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return nullptr;
    w.shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
    if (w.shm.shmid < 0) {
      XDestroyImage(image);
      return nullptr;
    }
    void* address = shmat(w.shm.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(w.shm.shmid, IPC_RMID, nullptr);
      XDestroyImage(image);
      return nullptr;
    }
    w.shm.shmaddr = image->data = static_cast<char*>(address);
    w.shm.readOnly = False;
    g_shmFailed = false;
    auto* old = XSetErrorHandler(NoteShmError);
    XShmAttach(dpy, &w.shm);
    XSync(dpy, False);
    XSetErrorHandler(old);
    shmctl(w.shm.shmid, IPC_RMID, nullptr);
    if (g_shmFailed) {
      // A remote server cannot share our memory: plain images from now on.
      shmAvailable = false;
      shmdt(address);
      image->data = nullptr;
      XDestroyImage(image);
      return nullptr;
    }
    return image;
  }

  // An image of the window's size; shared memory where the server offers
  // it, else a plain one sent with XPutImage. Without memory for either the
  // window has no image and shows nothing until the next resize.
  void MakeImage(ShownWindow& w, int width, int height) {
    FreeImage(w);
    if (shmAvailable && (w.image = SharedImage(w, width, height))) {
      w.shared = true;
      return;
    }
    char* data = static_cast<char*>(std::calloc(static_cast<std::size_t>(width) * height, 4));
    if (!data) return;
    w.image = XCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, 0, data,
                           static_cast<unsigned>(width), static_cast<unsigned>(height), kBitsPerPixel, 0);
    if (!w.image) std::free(data);
  }

  bool ImageFits(const ShownWindow& w, const RECT& rect) const {
    return w.image && w.image->width == Width(rect) && w.image->height == Height(rect);
  }

  void ApplyCursor(Window xid) { XDefineCursor(dpy, xid, cursor ? cursor : None); }

  unsigned long raises = 0;
  void Raise(ShownWindow& w) {
    XRaiseWindow(dpy, w.xid);
    w.raisedAt = ++raises;
  }

  // Raises the shown windows owned by owner, and theirs, above it, keeping
  // their order among themselves (a hint stays over its shadow).
  void RaiseOwned(HWND owner, int depth) {
    if (depth > 8) return;  // owners never chain this deep; a cycle stops here
    std::vector<std::pair<HWND, ShownWindow*>> owned;
    for (auto& [window, w] : windows)
      if (w.state.owner == owner && window != owner && w.mapped && !w.state.minimized) owned.emplace_back(window, &w);
    std::sort(owned.begin(), owned.end(),
              [](const auto& a, const auto& b) { return a.second->raisedAt < b.second->raisedAt; });
    for (auto& [window, w] : owned) {
      Raise(*w);
      RaiseOwned(window, depth + 1);
    }
  }

  // Whether the window manager keeps the window as an icon: its WM_STATE
  // says so, or its _NET_WM_STATE holds _NET_WM_STATE_HIDDEN. A window no
  // window manager looks after (no WM_STATE) is an icon while unmapped: only
  // we can bring it back.
  bool Iconic(Window xid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(dpy, xid, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
            Success &&
        type == wmState && format == 32 && count >= 1) {
      iconic = reinterpret_cast<const long*>(data)[0] == IconicState;
    } else {
      XWindowAttributes a;
      iconic = XGetWindowAttributes(dpy, xid, &a) && a.map_state == IsUnmapped;
    }
    if (data) XFree(data);
    data = nullptr;
    if (!iconic && XGetWindowProperty(dpy, xid, netWmState, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                                      &data) == Success &&
        type == XA_ATOM && format == 32) {
      const auto* states = reinterpret_cast<const Atom*>(data);
      iconic = std::find(states, states + count, stateHidden) != states + count;
    }
    if (data) XFree(data);
    return iconic;
  }

  // Brings an icon back: mapped again, as a client leaves the iconic state,
  // and asked to be the active window, for window managers that want that
  // (without one nobody hears the request).
  void Deiconify(ShownWindow& w) {
    XMapRaised(dpy, w.xid);
    w.raisedAt = ++raises;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w.xid;
    e.xclient.message_type = netActiveWindow;
    e.xclient.format = 32;
    e.xclient.data.l[0] = kSourceApplication;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
  }

  // The active window takes the keyboard once it is on the screen.
  void Focus(const ShownWindow& w) {
    if (w.state.kind == TopLevelKind::Popup || !w.mapped || w.state.minimized) return;
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, w.xid, &a) && a.map_state == IsViewable)
      XSetInputFocus(dpy, w.xid, RevertToParent, CurrentTime);
  }
};

std::unique_ptr<X11Display> X11Display::Open(const char* name, std::string* error) {
  const char* shown = name ? name : std::getenv("DISPLAY");
  if (!shown || !*shown) {
    if (error) *error = "no X display: DISPLAY is not set";
    return nullptr;
  }
  ::Display* dpy = XOpenDisplay(name);
  if (!dpy) {
    if (error) *error = std::string("cannot open the X display ") + shown;
    return nullptr;
  }
  auto c = std::make_unique<Connection>();
  c->dpy = dpy;
  c->screen = DefaultScreen(dpy);
  c->root = RootWindow(dpy, c->screen);
  XVisualInfo info{};
  if (!XMatchVisualInfo(dpy, c->screen, 24, TrueColor, &info) || info.red_mask != 0xFF0000 ||
      info.green_mask != 0x00FF00 || info.blue_mask != 0x0000FF) {
    if (error) *error = std::string("the X display ") + shown + " has no 24-bit true-colour visual";
    XCloseDisplay(dpy);
    return nullptr;
  }
  c->visual = info.visual;
  c->depth = info.depth;
  c->shmAvailable = XShmQueryExtension(dpy);
  auto atom = [&](const char* n) { return XInternAtom(dpy, n, False); };
  c->wmProtocols = atom("WM_PROTOCOLS");
  c->wmDelete = atom("WM_DELETE_WINDOW");
  c->motifHints = atom("_MOTIF_WM_HINTS");
  c->netWmName = atom("_NET_WM_NAME");
  c->netWmIconName = atom("_NET_WM_ICON_NAME");
  c->netWmPid = atom("_NET_WM_PID");
  c->utf8 = atom("UTF8_STRING");
  c->clipboard = atom("CLIPBOARD");
  c->targets = atom("TARGETS");
  c->selectionProperty = atom("RUV_SELECTION");
  c->windowType = atom("_NET_WM_WINDOW_TYPE");
  c->typeDialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
  c->typeNormal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
  c->typePopup = atom("_NET_WM_WINDOW_TYPE_POPUP_MENU");
  c->wmState = atom("WM_STATE");
  c->netWmState = atom("_NET_WM_STATE");
  c->stateHidden = atom("_NET_WM_STATE_HIDDEN");
  c->netActiveWindow = atom("_NET_ACTIVE_WINDOW");
  c->helper = XCreateSimpleWindow(dpy, c->root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(dpy, c->helper, PropertyChangeMask);
  c->gc = XCreateGC(dpy, c->root, 0, nullptr);
  XSetErrorHandler(ReportError);
  static char none[8] = {};
  const Pixmap empty = XCreateBitmapFromData(dpy, c->root, none, 8, 8);
  XColor black{};
  c->blank = XCreatePixmapCursor(dpy, empty, empty, &black, &black, 0, 0);
  XFreePixmap(dpy, empty);
  return std::unique_ptr<X11Display>(new X11Display(std::move(c)));
}

X11Display::X11Display(std::unique_ptr<Connection> connection) : c_(std::move(connection)) {}

X11Display::~X11Display() {
  for (auto& [hwnd, w] : c_->windows) {
    c_->FreeImage(w);
    g_ourWindows.erase(w.xid);
    XDestroyWindow(c_->dpy, w.xid);
  }
  if (c_->cursorOwned) XFreeCursor(c_->dpy, c_->cursor);
  XFreeCursor(c_->dpy, c_->blank);
  XFreeGC(c_->dpy, c_->gc);
  XDestroyWindow(c_->dpy, c_->helper);
  XCloseDisplay(c_->dpy);
}

SIZE X11Display::ScreenSize() const {
  return SIZE{DisplayWidth(c_->dpy, c_->screen), DisplayHeight(c_->dpy, c_->screen)};
}

void X11Display::TopLevelChanged(HWND window, const TopLevelState& state) {
  Connection& c = *c_;
  auto it = c.windows.find(window);
  if (it == c.windows.end()) {
    ShownWindow w;
    XSetWindowAttributes a{};
    a.background_pixel = 0xC0C0C0;
    a.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                   PointerMotionMask | StructureNotifyMask | FocusChangeMask | PropertyChangeMask;
    a.override_redirect = state.kind == TopLevelKind::Popup ? True : False;
    a.colormap = XCreateColormap(c.dpy, c.root, c.visual, AllocNone);
    a.border_pixel = 0;
    w.xid = XCreateWindow(c.dpy, c.root, state.rect.left, state.rect.top,
                          static_cast<unsigned>(Width(state.rect)), static_cast<unsigned>(Height(state.rect)), 0,
                          c.depth, InputOutput, c.visual,
                          CWBackPixel | CWEventMask | CWOverrideRedirect | CWColormap | CWBorderPixel, &a);
    g_ourWindows.insert(w.xid);
    XSetWMProtocols(c.dpy, w.xid, &c.wmDelete, 1);
    const MotifHints hints{kMotifDecorationsFlag, 0, 0, 0, 0};
    XChangeProperty(c.dpy, w.xid, c.motifHints, c.motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), 5);
    const Atom type = state.kind == TopLevelKind::Dialog ? c.typeDialog
                      : state.kind == TopLevelKind::Popup ? c.typePopup
                                                          : c.typeNormal;
    XChangeProperty(c.dpy, w.xid, c.windowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // Our coordinates are the user's choice: the window manager keeps them.
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = state.rect.left;
    size.y = state.rect.top;
    size.width = Width(state.rect);
    size.height = Height(state.rect);
    XSetWMNormalHints(c.dpy, w.xid, &size);
    c.NameOwner(w.xid);
    c.ApplyCursor(w.xid);
    it = c.windows.emplace(window, w).first;
    // The image keeps a pointer to its segment record: made in place.
    c.MakeImage(it->second, Width(state.rect), Height(state.rect));
    it->second.state.rect = state.rect;
    it->second.state.title.clear();
    it->second.state.title.push_back('\x01');  // forces the title below
  }
  ShownWindow& w = it->second;
  if (state.owner != w.state.owner || w.state.title == "\x01") {
    auto owner = c.windows.find(state.owner);
    if (owner != c.windows.end()) XSetTransientForHint(c.dpy, w.xid, owner->second.xid);
  }
  if (state.title != w.state.title) c.ShowTitle(w.xid, state.title);
  const bool resized = Width(state.rect) != Width(w.state.rect) || Height(state.rect) != Height(w.state.rect);
  if (resized || state.rect.left != w.state.rect.left || state.rect.top != w.state.rect.top) {
    w.lastPlaced = NextRequest(c.dpy);
    XMoveResizeWindow(c.dpy, w.xid, state.rect.left, state.rect.top, static_cast<unsigned>(Width(state.rect)),
                      static_cast<unsigned>(Height(state.rect)));
  }
  if (!c.ImageFits(w, state.rect)) c.MakeImage(w, Width(state.rect), Height(state.rect));
  const unsigned long raisedBefore = w.raisedAt;
  if (state.visible && state.minimized) {
    if (!w.state.minimized || !w.mapped) XIconifyWindow(c.dpy, w.xid, c.screen);
    w.mapped = true;
  } else if (state.visible && !w.mapped) {
    XMapRaised(c.dpy, w.xid);
    w.raisedAt = ++c.raises;
    // Mapping may move a window under some window managers; ours goes back.
    w.lastPlaced = NextRequest(c.dpy);
    XMoveWindow(c.dpy, w.xid, state.rect.left, state.rect.top);
    w.mapped = true;
  } else if (!state.visible && w.mapped) {
    w.lastUnmapped = NextRequest(c.dpy);
    XUnmapWindow(c.dpy, w.xid);
    w.mapped = false;
  } else if (state.visible && w.state.minimized) {
    c.Deiconify(w);
  } else if (state.visible && state.raised) {
    // Only a window brought to the front goes up: a new title or place
    // leaves the stacking as it is.
    c.Raise(w);
  }
  const bool takesFocus = state.active && !w.state.active;
  w.state = state;
  // Owned windows (palettes, modeless dialogs) stay above their owner, as a
  // window manager keeps transients; without one, raising the owner would
  // bury them.
  if (w.raisedAt != raisedBefore) c.RaiseOwned(window, 0);
  if (takesFocus) c.Focus(w);
  XFlush(c.dpy);
}

void X11Display::TopLevelDestroyed(HWND window) {
  auto it = c_->windows.find(window);
  if (it == c_->windows.end()) return;
  c_->FreeImage(it->second);
  g_ourWindows.erase(it->second.xid);
  XDestroyWindow(c_->dpy, it->second.xid);
  c_->windows.erase(it);
  XFlush(c_->dpy);
}

void X11Display::Present(HWND window, const Raster& raster, const RECT& dirty) {
  auto it = c_->windows.find(window);
  if (it == c_->windows.end()) return;
  ShownWindow& w = it->second;
  w.raster = &raster;
  if (!w.image) return;
  const int width = std::min(raster.width, w.image->width), height = std::min(raster.height, w.image->height);
  const int left = std::clamp<int>(dirty.left, 0, width), right = std::clamp<int>(dirty.right, 0, width);
  const int top = std::clamp<int>(dirty.top, 0, height), bottom = std::clamp<int>(dirty.bottom, 0, height);
  if (left >= right || top >= bottom) return;
  // The raster's 0x00RRGGBB is the visual's pixel as it stands.
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(w.image->data + static_cast<std::size_t>(y) * w.image->bytes_per_line);
    std::memcpy(row + left, &raster.pixels[static_cast<std::size_t>(y) * raster.width + left],
                static_cast<std::size_t>(right - left) * 4);
  }
  if (w.shared) {
    XShmPutImage(c_->dpy, w.xid, c_->gc, w.image, left, top, left, top, static_cast<unsigned>(right - left),
                 static_cast<unsigned>(bottom - top), False);
  } else {
    XPutImage(c_->dpy, w.xid, c_->gc, w.image, left, top, left, top, static_cast<unsigned>(right - left),
              static_cast<unsigned>(bottom - top));
  }
  XFlush(c_->dpy);
}

void X11Display::ShowCursorImage(const CursorImage* shape, bool visible) {
  Connection& c = *c_;
  if (c.cursorOwned) XFreeCursor(c.dpy, c.cursor);
  c.cursor = 0;
  c.cursorOwned = false;
  if (!visible) {
    c.cursor = c.blank;
  } else if (shape && shape->stockId) {
    unsigned int font = XC_left_ptr;
    switch (shape->stockId) {
      case 32513: font = XC_xterm; break;
      case 32514:
      case 32650: font = XC_watch; break;
      case 32515: font = XC_crosshair; break;
      case 32516: font = XC_sb_up_arrow; break;
      case 32640:
      case 32646: font = XC_fleur; break;
      case 32642: font = XC_bottom_right_corner; break;
      case 32643: font = XC_bottom_left_corner; break;
      case 32644: font = XC_sb_h_double_arrow; break;
      case 32645: font = XC_sb_v_double_arrow; break;
      case 32648: font = XC_X_cursor; break;
      case 32649: font = XC_hand2; break;
      case 32651: font = XC_question_arrow; break;
    }
    c.cursor = XCreateFontCursor(c.dpy, font);
    c.cursorOwned = true;
  } else if (shape && shape->width > 0) {
    // Two one-bit planes: the shape (black or white) and where it shows.
    const int stride = (shape->width + 7) / 8;
    std::vector<char> bits(static_cast<std::size_t>(stride) * shape->height), mask(bits.size());
    for (int y = 0; y < shape->height; ++y)
      for (int x = 0; x < shape->width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * shape->width + x;
        const std::size_t byte = static_cast<std::size_t>(y) * stride + x / 8;
        if (shape->pixels[i] != 0) bits[byte] = static_cast<char>(bits[byte] | (1 << (x % 8)));
        if (shape->opaque[i]) mask[byte] = static_cast<char>(mask[byte] | (1 << (x % 8)));
      }
    const auto w = static_cast<unsigned>(shape->width), h = static_cast<unsigned>(shape->height);
    const Pixmap source = XCreateBitmapFromData(c.dpy, c.root, bits.data(), w, h);
    const Pixmap shown = XCreateBitmapFromData(c.dpy, c.root, mask.data(), w, h);
    XColor white{}, black{};
    white.red = white.green = white.blue = 0xFFFF;
    c.cursor = XCreatePixmapCursor(c.dpy, source, shown, &white, &black, static_cast<unsigned>(shape->hotSpot.x),
                                   static_cast<unsigned>(shape->hotSpot.y));
    c.cursorOwned = true;
    XFreePixmap(c.dpy, source);
    XFreePixmap(c.dpy, shown);
  }
  for (const auto& [hwnd, w] : c.windows) c.ApplyCursor(w.xid);
  XFlush(c.dpy);
}

void X11Display::WarpCursor(POINT screen) {
  XWarpPointer(c_->dpy, None, c_->root, 0, 0, 0, 0, screen.x, screen.y);
  XFlush(c_->dpy);
}

namespace {

void AnswerSelectionRequest(X11Display::Connection& c, const XSelectionRequestEvent& r) {
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = r.display;
  reply.requestor = r.requestor;
  reply.selection = r.selection;
  reply.target = r.target;
  reply.time = r.time;
  reply.property = None;
  if (c.owning && r.property != None) {
    if (r.target == c.targets) {
      // Without text we own the clipboard but give no text to paste.
      const Atom offered[] = {c.targets, c.utf8, XA_STRING};
      XChangeProperty(c.dpy, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(offered), c.offered ? 3 : 1);
      reply.property = r.property;
    } else if (c.offered && (r.target == c.utf8 || r.target == XA_STRING)) {
      const std::string text = ToX(*c.offered, r.target == c.utf8);
      XChangeProperty(c.dpy, r.requestor, r.property, r.target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
      reply.property = r.property;
    }
  }
  XSendEvent(c.dpy, r.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
}

// Asks the clipboard's owner for its text as target and waits (bounded) for
// the answer; none when it has no such text or doesn't answer in time.
std::optional<std::string> ConvertClipboard(X11Display::Connection& c, Atom target) {
  XConvertSelection(c.dpy, c.clipboard, target, c.selectionProperty, c.helper, CurrentTime);
  XFlush(c.dpy);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSelectionWaitMs);
  XEvent e;
  while (std::chrono::steady_clock::now() < deadline) {
    if (XCheckTypedWindowEvent(c.dpy, c.helper, SelectionNotify, &e)) {
      if (e.xselection.property == None) return std::nullopt;
      Atom type;
      int format;
      unsigned long count, after;
      unsigned char* data = nullptr;
      XGetWindowProperty(c.dpy, c.helper, c.selectionProperty, 0, 1 << 24, True, AnyPropertyType, &type, &format,
                         &count, &after, &data);
      std::string text = data ? std::string(reinterpret_cast<char*>(data), count) : std::string();
      if (data) XFree(data);
      return text;
    }
    pollfd fd{ConnectionNumber(c.dpy), POLLIN, 0};
    poll(&fd, 1, 10);
    XPending(c.dpy);
  }
  return std::nullopt;
}

// The window manager made the window an icon, or brought it back: the
// window hears of it as of its own minimise or restore command.
void FollowIconic(X11Display::Connection& c, HWND window, bool iconic) {
  auto it = c.windows.find(window);
  if (it == c.windows.end()) return;
  // Taken as ours first, so that the window layer's answer asks the server
  // for nothing more.
  it->second.state.minimized = iconic;
  SendMessage(window, WM_SYSCOMMAND, iconic ? SC_MINIMIZE : SC_RESTORE, 0);
  it = c.windows.find(window);
  if (it == c.windows.end() || (IsIconic(window) != FALSE) == iconic) return;
  // The program kept its state: the screen shows that state again.
  ShownWindow& w = it->second;
  w.state.minimized = !iconic;
  if (iconic) c.Deiconify(w);
  else XIconifyWindow(c.dpy, w.xid, c.screen);
  XFlush(c.dpy);
}

MouseButton ButtonOf(unsigned int button) {
  return button == Button3 ? MouseButton::Right : button == Button2 ? MouseButton::Middle : MouseButton::Left;
}

}  // namespace

bool X11Display::ReadEvents(int timeoutMs) {
  Connection& c = *c_;
  if (timeoutMs != 0 && !XPending(c.dpy)) {
    pollfd fd{ConnectionNumber(c.dpy), POLLIN, 0};
    poll(&fd, 1, timeoutMs < 0 ? -1 : timeoutMs);
  }
  while (XPending(c.dpy)) {
    XEvent e;
    XNextEvent(c.dpy, &e);
    switch (e.type) {
      case Expose: {
        const HWND hwnd = c.WindowOf(e.xexpose.window);
        auto it = c.windows.find(hwnd);
        if (it != c.windows.end() && it->second.raster)
          Present(hwnd, *it->second.raster,
                  RECT{e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width, e.xexpose.y + e.xexpose.height});
        break;
      }
      case MotionNotify: {
        // Only the latest position of a run of moves matters.
        while (XCheckTypedWindowEvent(c.dpy, e.xmotion.window, MotionNotify, &e)) {
        }
        InjectMouseMove(POINT{e.xmotion.x_root, e.xmotion.y_root});
        break;
      }
      case ButtonPress:
      case ButtonRelease: {
        const POINT p{e.xbutton.x_root, e.xbutton.y_root};
        if (e.xbutton.button == Button4 || e.xbutton.button == Button5) {
          if (e.type == ButtonPress) InjectMouseWheel(e.xbutton.button == Button4 ? 120 : -120, p);
          break;
        }
        InjectMouseMove(p);
        InjectMouseButton(ButtonOf(e.xbutton.button), e.type == ButtonPress, p);
        break;
      }
      case KeyPress:
      case KeyRelease: {
        const int vk = VirtualKeyOfKeysym(XLookupKeysym(&e.xkey, 0));
        if (vk) InjectKey(vk, e.type == KeyPress);
        break;
      }
      case ClientMessage:
        if (static_cast<Atom>(e.xclient.data.l[0]) == c.wmDelete) InjectCloseRequest(c.WindowOf(e.xclient.window));
        break;
      case DestroyNotify: {
        // Another program destroyed the X window (our own destroys forget
        // it first): nothing may be drawn into it any more, and the window
        // closes as the user's close would close it.
        const HWND hwnd = c.WindowOf(e.xdestroywindow.window);
        auto it = c.windows.find(hwnd);
        if (it == c.windows.end()) break;
        c.FreeImage(it->second);
        c.windows.erase(it);
        InjectCloseRequest(hwnd);
        break;
      }
      case ConfigureNotify: {
        const HWND hwnd = c.WindowOf(e.xconfigure.window);
        auto it = c.windows.find(hwnd);
        if (it == c.windows.end()) break;
        // A notice older than our last request tells of a place we have
        // already left; the request's own notice follows.
        if (!e.xany.send_event && static_cast<long>(e.xany.serial - it->second.lastPlaced) < 0) break;
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(c.dpy, e.xconfigure.window, c.root, 0, 0, &x, &y, &child);
        const RECT placed{x, y, x + e.xconfigure.width, y + e.xconfigure.height};
        if (!EqualRect(&placed, &it->second.state.rect)) {
          // Taken as ours first, so that the window layer's answer asks the
          // server for nothing more unless the program insists on another size.
          it->second.state.rect = placed;
          InjectTopLevelPlaced(hwnd, placed);
        }
        break;
      }
      case MapNotify: {
        const HWND hwnd = c.WindowOf(e.xmap.window);
        auto it = c.windows.find(hwnd);
        if (it == c.windows.end()) break;
        if (it->second.state.minimized) FollowIconic(c, hwnd, false);
        else if (it->second.state.active) c.Focus(it->second);
        break;
      }
      case UnmapNotify: {
        // An unmap we did not ask for is the window manager's iconify, or
        // another program's; one that comes no later than our own last
        // unmap request is that request's.
        const HWND hwnd = c.WindowOf(e.xunmap.window);
        auto it = c.windows.find(hwnd);
        if (it == c.windows.end() || e.xany.send_event) break;
        const ShownWindow& w = it->second;
        if (!w.mapped || w.state.minimized || static_cast<long>(e.xany.serial - w.lastUnmapped) <= 0) break;
        if (c.Iconic(w.xid)) FollowIconic(c, hwnd, true);
        break;
      }
      case PropertyNotify: {
        // The window manager may tell of an icon before it unmaps the
        // window (an iconify animation), or without unmapping it at all.
        if (e.xproperty.atom != c.wmState && e.xproperty.atom != c.netWmState) break;
        const HWND hwnd = c.WindowOf(e.xproperty.window);
        auto it = c.windows.find(hwnd);
        if (it == c.windows.end()) break;
        const ShownWindow& w = it->second;
        if (w.mapped && w.state.visible && !w.state.minimized && c.Iconic(w.xid)) FollowIconic(c, hwnd, true);
        break;
      }
      case FocusIn:
        InjectActivation(c.WindowOf(e.xfocus.window));
        break;
      case SelectionRequest:
        AnswerSelectionRequest(c, e.xselectionrequest);
        break;
      case SelectionClear:
        c.owning = false;
        c.offered.reset();
        break;
    }
  }
  return true;
}

void X11Display::Beep() {
  XBell(c_->dpy, 0);
  XFlush(c_->dpy);
}

void X11Display::TakeClipboard(const std::optional<std::string>& text) {
  c_->owning = true;
  c_->offered = text;
  XSetSelectionOwner(c_->dpy, c_->clipboard, c_->helper, CurrentTime);
  XFlush(c_->dpy);
}

bool X11Display::OwnsClipboard() {
  Connection& c = *c_;
  // Asked of the server: the news that another program took it may still
  // wait in the queue.
  if (c.owning && XGetSelectionOwner(c.dpy, c.clipboard) != c.helper) {
    c.owning = false;
    c.offered.reset();
  }
  return c.owning;
}

std::optional<std::string> X11Display::ClipboardText() {
  Connection& c = *c_;
  if (OwnsClipboard()) return c.offered;
  if (XGetSelectionOwner(c.dpy, c.clipboard) == None) return std::nullopt;
  // Programs that know no UTF-8 answer with Latin-1.
  if (auto utf8 = ConvertClipboard(c, c.utf8)) return FromX(*utf8, true);
  if (auto latin1 = ConvertClipboard(c, XA_STRING)) return FromX(*latin1, false);
  return std::nullopt;
}

unsigned long X11Display::XWindowOf(HWND window) const {
  auto it = c_->windows.find(window);
  return it == c_->windows.end() ? 0 : it->second.xid;
}

void X11Display::Sync() { XSync(c_->dpy, False); }
