#include "platform/controls/list_box.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/control_colors.h"
#include "platform/controls/control_state.h"
#include "platform/controls/dialog.h"
#include "platform/controls/owner_draw.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/system/character_sets.h"
#include "platform/win/classic_painter.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/painting.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/system_metrics.h"
#include "platform/win/timers.h"
#include "platform/win/virtual_keys.h"

namespace {

struct Item {
  std::string text;
  std::uintptr_t data = 0;
  bool selected = false;
};

struct ListState {
  std::vector<Item> items;
  int current = -1;  // the single selection, and the focus item of the others
  int top = 0;
  int itemHeight = 0;
  bool focus = false;
  bool tracking = false;
  // Asked for a vertical bar at creation. The style bit itself comes and
  // goes as the bar is shown and hidden, so it cannot say so later.
  bool verticalBar = false;
  // Off after WM_SETREDRAW FALSE, or from creation with LBS_NOREDRAW: a list
  // filled item by item then paints itself and its bar once, when it is
  // turned back on, instead of once per item.
  bool redraw = true;
  bool unshown = false;  // a change made while redraw was off
  HFONT font = nullptr;
  // The letters typed so far of a name being looked for, and when the last
  // of them came.
  std::string typed;
  DWORD typedAt = 0;
};

// Letters further apart than this start a new name.
constexpr DWORD kTypingPauseMs = 1000;

bool Multiple(HWND hwnd) { return (ControlStyle(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool OwnerDraw(HWND hwnd) { return (ControlStyle(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool HasStrings(HWND hwnd) { return !OwnerDraw(hwnd) || (ControlStyle(hwnd) & LBS_HASSTRINGS); }
int Count(const ListState& s) { return static_cast<int>(s.items.size()); }

int CompareNoCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = static_cast<unsigned char>(AnsiLower(a[i])), cb = static_cast<unsigned char>(AnsiLower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int ItemHeight(HWND hwnd, ListState& s) {
  if (s.itemHeight > 0) return s.itemHeight;
  HDC dc = ::GetDC(hwnd);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));
  TEXTMETRIC tm;
  ::GetTextMetrics(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(hwnd, dc);
  int height = std::max<int>(1, tm.tmHeight);
  if (OwnerDraw(hwnd)) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(::GetDlgCtrlID(hwnd));
    measure.itemHeight = static_cast<UINT>(height);
    ::SendMessage(::GetParent(hwnd), WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    height = std::max<int>(1, static_cast<int>(measure.itemHeight));
  }
  s.itemHeight = height;
  return height;
}

int VisibleRows(HWND hwnd, ListState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  return std::max(1, static_cast<int>((client.bottom - client.top) / ItemHeight(hwnd, s)));
}

// True when the change waits for redraw to come back on, which then shows it.
bool Deferred(ListState& s) {
  s.unshown |= !s.redraw;
  return !s.redraw;
}

void UpdateScrollBar(HWND hwnd, ListState& s) {
  if (!s.verticalBar || Deferred(s)) return;
  const int rows = VisibleRows(hwnd, s);
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((ControlStyle(hwnd) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
  info.nMin = 0;
  info.nMax = std::max(0, Count(s) - 1);
  info.nPage = static_cast<UINT>(rows);
  info.nPos = s.top;
  ::SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void Redraw(HWND hwnd, ListState& s) {
  if (!Deferred(s)) ::InvalidateRect(hwnd, nullptr, FALSE);
}

void SetTop(HWND hwnd, ListState& s, int top) {
  const int rows = VisibleRows(hwnd, s);
  top = std::clamp(top, 0, std::max(0, Count(s) - rows));
  if (top == s.top) return;
  s.top = top;
  UpdateScrollBar(hwnd, s);
  Redraw(hwnd, s);
}

void ShowItem(HWND hwnd, ListState& s, int index) {
  if (index < 0) return;
  const int rows = VisibleRows(hwnd, s);
  if (index < s.top) SetTop(hwnd, s, index);
  else if (index >= s.top + rows) SetTop(hwnd, s, index - rows + 1);
}

void Paint(HWND hwnd, HDC dc, ListState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  HBRUSH background = RequestControlColors(hwnd, dc, CTLCOLOR_LISTBOX);
  ::FillRect(dc, &client, background);
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))));
  const COLORREF text = ::GetTextColor(dc);
  const int height = ItemHeight(hwnd, s);
  const bool enabled = ::IsWindowEnabled(hwnd) != 0;
  for (int i = s.top; i < Count(s); ++i) {
    const int top = client.top + (i - s.top) * height;
    if (top >= client.bottom) break;
    RECT row{client.left, top, client.right, top + height};
    const Item& item = s.items[static_cast<std::size_t>(i)];
    const bool selected = Multiple(hwnd) ? item.selected : i == s.current;
    if (OwnerDraw(hwnd)) {
      DRAWITEMSTRUCT d;
      d.CtlType = ODT_LISTBOX;
      d.CtlID = static_cast<UINT>(::GetDlgCtrlID(hwnd));
      d.itemID = static_cast<UINT>(i);
      d.itemAction = ODA_DRAWENTIRE;
      d.itemState = (selected ? ODS_SELECTED : 0) | (s.focus && i == s.current ? ODS_FOCUS : 0) |
                    (enabled ? 0 : ODS_DISABLED);
      d.hwndItem = hwnd;
      d.hDC = dc;
      d.rcItem = row;
      d.itemData = item.data;
      ::SendMessage(::GetParent(hwnd), WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
      continue;
    }
    if (selected) ::FillRect(dc, &row, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    ::SetTextColor(dc, !enabled ? ::GetSysColor(COLOR_GRAYTEXT)
                                : selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    ::SetBkMode(dc, TRANSPARENT);
    RECT label{row.left + 2, row.top, row.right, row.bottom};
    const UINT tabs = (ControlStyle(hwnd) & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0;
    ::DrawText(dc, item.text.c_str(), static_cast<int>(item.text.size()), &label,
               DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | tabs);
    if (s.focus && i == s.current) DrawFocusRing(dc, row);
  }
  ::SelectObject(dc, oldFont);
}

int Find(const ListState& s, int after, const char* text, bool exact) {
  const std::string wanted = text ? text : "";
  const int n = Count(s);
  for (int k = 1; k <= n; ++k) {
    const int i = ((after < 0 ? -1 : after) + k) % n;
    const std::string& t = s.items[static_cast<std::size_t>(i)].text;
    const bool match = exact ? CompareNoCase(t, wanted) == 0
                             : CompareNoCase(t.substr(0, wanted.size()), wanted) == 0;
    if (match) return i;
  }
  return static_cast<int>(LB_ERR);
}

int Insert(HWND hwnd, ListState& s, int index, LPARAM lParam, bool sorted) {
  Item item;
  if (HasStrings(hwnd)) item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
  else item.data = static_cast<std::uintptr_t>(lParam);
  if (sorted && HasStrings(hwnd)) {
    index = 0;
    while (index < Count(s) && CompareNoCase(s.items[static_cast<std::size_t>(index)].text, item.text) <= 0) ++index;
  } else if (index < 0 || index > Count(s)) {
    index = Count(s);
  }
  s.items.insert(s.items.begin() + index, item);
  if (s.current >= index) ++s.current;
  UpdateScrollBar(hwnd, s);
  Redraw(hwnd, s);
  return index;
}

// A user's choice of an item; the parent hears LBN_SELCHANGE when it changed.
void Choose(HWND hwnd, ListState& s, int index, bool toggle) {
  if (index < 0 || index >= Count(s)) return;
  bool changed = false;
  if (Multiple(hwnd)) {
    Item& item = s.items[static_cast<std::size_t>(index)];
    if (toggle || (ControlStyle(hwnd) & LBS_MULTIPLESEL)) {
      item.selected = !item.selected;
      changed = true;
    } else {
      for (int i = 0; i < Count(s); ++i) {
        const bool want = i == index;
        changed |= s.items[static_cast<std::size_t>(i)].selected != want;
        s.items[static_cast<std::size_t>(i)].selected = want;
      }
    }
    changed |= s.current != index;
    s.current = index;
  } else {
    changed = s.current != index;
    s.current = index;
  }
  ShowItem(hwnd, s, index);
  Redraw(hwnd, s);
  if (changed && (ControlStyle(hwnd) & LBS_NOTIFY)) NotifyParent(hwnd, LBN_SELCHANGE);
}

int ItemAt(HWND hwnd, ListState& s, int y) {
  const int i = s.top + y / ItemHeight(hwnd, s);
  return i >= 0 && i < Count(s) && y >= 0 ? i : -1;
}

}  // namespace

LRESULT ListBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ListState* s = TrackControlState<ListState>(hwnd, msg);
  if (s == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  const bool sorted = (ControlStyle(hwnd) & LBS_SORT) != 0;
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  const bool valid = index >= 0 && index < Count(*s);
  switch (msg) {
    case WM_CREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
      s->verticalBar = create && (create->style & WS_VSCROLL);
      s->redraw = !(ControlStyle(hwnd) & LBS_NOREDRAW);
      UpdateScrollBar(hwnd, *s);
      return 0;
    }
    case WM_SETREDRAW:
      // The window's own flag first: the bar paints only while it is on.
      ::DefWindowProc(hwnd, msg, wParam, lParam);
      s->redraw = wParam != FALSE;
      if (s->redraw && s->unshown) {
        s->unshown = false;
        UpdateScrollBar(hwnd, *s);
        Redraw(hwnd, *s);
      }
      return 0;
    case WM_PAINT:
      return PaintControl(hwnd, [&](HDC dc) { Paint(hwnd, dc, *s); });
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      UpdateScrollBar(hwnd, *s);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      s->itemHeight = 0;
      UpdateScrollBar(hwnd, *s);
      if (LOWORD(lParam)) Redraw(hwnd, *s);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s->focus = msg == WM_SETFOCUS;
      Redraw(hwnd, *s);
      if (ControlStyle(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, s->focus ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      Redraw(hwnd, *s);
      return 0;
    case WM_LBUTTONDOWN: {
      ::SetFocus(hwnd);
      const int i = ItemAt(hwnd, *s, GET_Y_LPARAM(lParam));
      Choose(hwnd, *s, i, (wParam & MK_CONTROL) != 0);
      ::SetCapture(hwnd);
      s->tracking = true;
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s->tracking && !Multiple(hwnd)) {
        const int i = ItemAt(hwnd, *s, GET_Y_LPARAM(lParam));
        if (i >= 0) Choose(hwnd, *s, i, false);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->tracking) {
        s->tracking = false;
        ::ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK: {
      // The second press of a double click is a press too.
      const int i = ItemAt(hwnd, *s, GET_Y_LPARAM(lParam));
      Choose(hwnd, *s, i, (wParam & MK_CONTROL) != 0);
      if (i >= 0 && (ControlStyle(hwnd) & LBS_NOTIFY)) NotifyParent(hwnd, LBN_DBLCLK);
      return 0;
    }
    case WM_KEYDOWN: {
      const int rows = VisibleRows(hwnd, *s);
      int target = s->current;
      switch (wParam) {
        case VK_UP: target = s->current - 1; break;
        case VK_DOWN: target = s->current + 1; break;
        case VK_PRIOR: target = s->current - rows + 1; break;
        case VK_NEXT: target = s->current + rows - 1; break;
        case VK_HOME: target = 0; break;
        case VK_END: target = Count(*s) - 1; break;
        case VK_SPACE:
          if (Multiple(hwnd)) Choose(hwnd, *s, s->current, true);
          return 0;
        default: return 0;
      }
      if (Count(*s) == 0) return 0;
      target = std::clamp(target, 0, Count(*s) - 1);
      if (ControlStyle(hwnd) & LBS_MULTIPLESEL) {
        s->current = target;  // the focus moves; space selects
        ShowItem(hwnd, *s, target);
        Redraw(hwnd, *s);
      } else {
        Choose(hwnd, *s, target, false);
      }
      return 0;
    }
    case WM_CHAR: {
      // Letters typed within a second of each other spell the start of a
      // name: the first goes to the next item starting with it, so that
      // typing it again steps through those items; with the letters after
      // it, to the first item starting with all of them.
      if (wParam < 32 || !HasStrings(hwnd)) return 0;
      const DWORD now = ::GetTickCount();
      if (now - s->typedAt > kTypingPauseMs) s->typed.clear();
      s->typedAt = now;
      s->typed += static_cast<char>(wParam);
      const int i = Find(*s, s->typed.size() == 1 ? s->current : -1, s->typed.c_str(), false);
      if (i >= 0) Choose(hwnd, *s, i, false);
      return 0;
    }
    case WM_VSCROLL: {
      const int rows = VisibleRows(hwnd, *s);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: SetTop(hwnd, *s, s->top - 1); break;
        case SB_LINEDOWN: SetTop(hwnd, *s, s->top + 1); break;
        case SB_PAGEUP: SetTop(hwnd, *s, s->top - rows); break;
        case SB_PAGEDOWN: SetTop(hwnd, *s, s->top + rows); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: SetTop(hwnd, *s, static_cast<SHORT>(HIWORD(wParam))); break;
        case SB_TOP: SetTop(hwnd, *s, 0); break;
        case SB_BOTTOM: SetTop(hwnd, *s, Count(*s)); break;
        default: break;
      }
      return 0;
    }
    case LB_ADDSTRING:
      return Insert(hwnd, *s, -1, lParam, sorted);
    case LB_INSERTSTRING:
      return Insert(hwnd, *s, index, lParam, false);
    case LB_DELETESTRING:
      if (!valid) return LB_ERR;
      s->items.erase(s->items.begin() + index);
      if (s->current == index) s->current = -1;
      else if (s->current > index) --s->current;
      SetTop(hwnd, *s, s->top);
      UpdateScrollBar(hwnd, *s);
      Redraw(hwnd, *s);
      return Count(*s);
    case LB_RESETCONTENT:
      s->items.clear();
      s->current = -1;
      s->top = 0;
      UpdateScrollBar(hwnd, *s);
      Redraw(hwnd, *s);
      return 0;
    case LB_GETCOUNT:
      return Count(*s);
    case LB_GETTEXT:
      if (!valid) return LB_ERR;
      if (!HasStrings(hwnd)) {
        *reinterpret_cast<std::uintptr_t*>(lParam) = s->items[static_cast<std::size_t>(index)].data;
        return sizeof(std::uintptr_t);
      }
      std::strcpy(reinterpret_cast<char*>(lParam), s->items[static_cast<std::size_t>(index)].text.c_str());
      return static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].text.size());
    case LB_GETTEXTLEN:
      return valid ? static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].text.size()) : LB_ERR;
    case LB_GETITEMDATA:
      return valid ? static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].data) : LB_ERR;
    case LB_SETITEMDATA:
      if (!valid) return LB_ERR;
      s->items[static_cast<std::size_t>(index)].data = static_cast<std::uintptr_t>(lParam);
      return LB_OKAY;
    case LB_GETCURSEL:
      return s->current;
    case LB_SETCURSEL:
      if (Multiple(hwnd)) return LB_ERR;
      s->current = valid ? index : -1;
      ShowItem(hwnd, *s, s->current);
      Redraw(hwnd, *s);
      return valid ? index : LB_ERR;
    case LB_GETSEL: {
      const int i = static_cast<int>(static_cast<std::intptr_t>(wParam));
      if (i < 0 || i >= Count(*s)) return LB_ERR;
      return Multiple(hwnd) ? s->items[static_cast<std::size_t>(i)].selected : i == s->current;
    }
    case LB_SETSEL: {
      if (!Multiple(hwnd)) return LB_ERR;
      const int i = static_cast<int>(lParam);
      for (int k = 0; k < Count(*s); ++k)
        if (i == -1 || k == i) s->items[static_cast<std::size_t>(k)].selected = wParam != 0;
      if (i >= 0 && i < Count(*s)) s->current = i;
      Redraw(hwnd, *s);
      return LB_OKAY;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!Multiple(hwnd)) return LB_ERR;
      int first = msg == LB_SELITEMRANGE ? LOWORD(lParam) : static_cast<int>(wParam);
      int last = msg == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
      const bool select = msg == LB_SELITEMRANGE ? wParam != 0 : first <= last;
      if (first > last) std::swap(first, last);
      for (int k = std::max(0, first); k <= std::min(last, Count(*s) - 1); ++k)
        s->items[static_cast<std::size_t>(k)].selected = select;
      Redraw(hwnd, *s);
      return LB_OKAY;
    }
    case LB_GETSELCOUNT: {
      if (!Multiple(hwnd)) return LB_ERR;
      return std::count_if(s->items.begin(), s->items.end(), [](const Item& i) { return i.selected; });
    }
    case LB_GETSELITEMS: {
      if (!Multiple(hwnd)) return LB_ERR;
      auto* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      for (int k = 0; k < Count(*s) && n < static_cast<int>(wParam); ++k)
        if (s->items[static_cast<std::size_t>(k)].selected) out[n++] = k;
      return n;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      if (Count(*s) == 0) return LB_ERR;
      return Find(*s, index, reinterpret_cast<const char*>(lParam), msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      if (Count(*s) == 0) return LB_ERR;
      const int i = Find(*s, index, reinterpret_cast<const char*>(lParam), false);
      if (i < 0) return LB_ERR;
      if (Multiple(hwnd)) s->items[static_cast<std::size_t>(i)].selected = true;
      s->current = i;
      ShowItem(hwnd, *s, i);
      Redraw(hwnd, *s);
      return i;
    }
    case LB_GETTOPINDEX:
      return s->top;
    case LB_SETTOPINDEX:
      SetTop(hwnd, *s, index);
      return LB_OKAY;
    case LB_GETCARETINDEX:
      return s->current;
    case LB_SETCARETINDEX:
      if (!valid) return LB_ERR;
      s->current = index;
      ShowItem(hwnd, *s, index);
      Redraw(hwnd, *s);
      return LB_OKAY;
    case LB_GETITEMHEIGHT:
      return ItemHeight(hwnd, *s);
    case LB_SETITEMHEIGHT:
      s->itemHeight = std::max(1, static_cast<int>(LOWORD(lParam)));
      UpdateScrollBar(hwnd, *s);
      Redraw(hwnd, *s);
      return LB_OKAY;
    case LB_GETITEMRECT: {
      if (!valid) return LB_ERR;
      RECT client;
      ::GetClientRect(hwnd, &client);
      const int h = ItemHeight(hwnd, *s);
      *reinterpret_cast<RECT*>(lParam) = RECT{client.left, (index - s->top) * h, client.right, (index - s->top + 1) * h};
      return LB_OKAY;
    }
    default:
      break;
  }
  return ::DefWindowProc(hwnd, msg, wParam, lParam);
}
