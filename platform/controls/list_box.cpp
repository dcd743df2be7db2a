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

// Letters further apart than this start a new name.
constexpr DWORD kTypingPauseMs = 1000;

int CompareNoCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = static_cast<unsigned char>(AnsiLower(a[i])), cb = static_cast<unsigned char>(AnsiLower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int IndexOf(WPARAM wParam) { return static_cast<int>(static_cast<std::intptr_t>(wParam)); }

class TListBoxControl {
 public:
  explicit TListBoxControl(HWND hwnd) : hwnd_(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  DWORD Style() const { return ControlStyle(hwnd_); }
  bool Multiple() const { return (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  bool OwnerDraw() const { return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
  bool HasStrings() const { return !OwnerDraw() || (Style() & LBS_HASSTRINGS); }
  bool Notifying() const { return (Style() & LBS_NOTIFY) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  Item& At(int index) { return items_[static_cast<std::size_t>(index)]; }
  HFONT Font() const { return font_ ? font_ : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT)); }

  int ItemHeight();
  int VisibleRows();
  bool Deferred();
  void UpdateScrollBar();
  void Redraw();
  void SetTop(int top);
  void ShowItem(int index);
  void Paint(HDC dc);
  int Find(int after, const char* text, bool exact) const;
  int Insert(int index, LPARAM lParam, bool sorted);
  void Choose(int index, bool toggle);
  int ItemAt(int y);

  LRESULT OnCreate(const CREATESTRUCT* create);
  LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFont(HFONT font, BOOL redraw);
  LRESULT OnFocus(bool focus);
  LRESULT OnButtonDown(WPARAM keys, LPARAM point);
  LRESULT OnMouseMove(LPARAM point);
  LRESULT OnButtonUp();
  LRESULT OnDoubleClick(WPARAM keys, LPARAM point);
  LRESULT OnKeyDown(WPARAM key);
  LRESULT OnChar(WPARAM ch);
  LRESULT OnVScroll(WPARAM code);
  LRESULT OnDeleteString(int index);
  LRESULT OnResetContent();
  LRESULT OnGetText(int index, LPARAM buffer);
  LRESULT OnSetItemData(int index, LPARAM data);
  LRESULT OnSetCurSel(int index);
  LRESULT OnGetSel(int index);
  LRESULT OnSetSel(bool select, int index);
  LRESULT OnSelItemRange(int first, int last, bool select);
  LRESULT OnGetSelCount();
  LRESULT OnGetSelItems(int room, int* out);
  LRESULT OnFindString(int after, const char* text, bool exact);
  LRESULT OnSelectString(int after, const char* text);
  LRESULT OnSetCaretIndex(int index);
  LRESULT OnSetItemHeight(int height);
  LRESULT OnGetItemRect(int index, RECT* rect);

  HWND hwnd_;
  std::vector<Item> items_;
  int current_ = -1;  // the single selection, and the focus item of the others
  int top_ = 0;
  int itemHeight_ = 0;
  bool focus_ = false;
  bool tracking_ = false;
  // Asked for a vertical bar at creation. The style bit itself comes and
  // goes as the bar is shown and hidden, so it cannot say so later.
  bool verticalBar_ = false;
  // Off after WM_SETREDRAW FALSE, or from creation with LBS_NOREDRAW: a list
  // filled item by item then paints itself and its bar once, when it is
  // turned back on, instead of once per item.
  bool redraw_ = true;
  bool unshown_ = false;  // a change made while redraw was off
  HFONT font_ = nullptr;
  // The letters typed so far of a name being looked for, and when the last
  // of them came.
  std::string typed_;
  DWORD typedAt_ = 0;
};

LRESULT TListBoxControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  const int index = IndexOf(wParam);
  switch (msg) {
    case WM_CREATE: return OnCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_SETREDRAW: return OnSetRedraw(wParam, lParam);
    case WM_PAINT: return PaintControl(hwnd_, [&](HDC dc) { Paint(dc); });
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: UpdateScrollBar(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT: return OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS: return OnFocus(true);
    case WM_KILLFOCUS: return OnFocus(false);
    case WM_ENABLE: Redraw(); return 0;
    case WM_LBUTTONDOWN: return OnButtonDown(wParam, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(lParam);
    case WM_LBUTTONUP: return OnButtonUp();
    case WM_LBUTTONDBLCLK: return OnDoubleClick(wParam, lParam);
    case WM_KEYDOWN: return OnKeyDown(wParam);
    case WM_CHAR: return OnChar(wParam);
    case WM_VSCROLL: return OnVScroll(wParam);
    case LB_ADDSTRING: return Insert(-1, lParam, (Style() & LBS_SORT) != 0);
    case LB_INSERTSTRING: return Insert(index, lParam, false);
    case LB_DELETESTRING: return OnDeleteString(index);
    case LB_RESETCONTENT: return OnResetContent();
    case LB_GETCOUNT: return Count();
    case LB_GETTEXT: return OnGetText(index, lParam);
    case LB_GETTEXTLEN: return Valid(index) ? static_cast<LRESULT>(At(index).text.size()) : LB_ERR;
    case LB_GETITEMDATA: return Valid(index) ? static_cast<LRESULT>(At(index).data) : LB_ERR;
    case LB_SETITEMDATA: return OnSetItemData(index, lParam);
    case LB_GETCURSEL: return current_;
    case LB_SETCURSEL: return OnSetCurSel(index);
    case LB_GETSEL: return OnGetSel(index);
    case LB_SETSEL: return OnSetSel(wParam != 0, static_cast<int>(lParam));
    case LB_SELITEMRANGE: return OnSelItemRange(LOWORD(lParam), HIWORD(lParam), wParam != 0);
    case LB_SELITEMRANGEEX: return OnSelItemRange(index, static_cast<int>(lParam), index <= static_cast<int>(lParam));
    case LB_GETSELCOUNT: return OnGetSelCount();
    case LB_GETSELITEMS: return OnGetSelItems(index, reinterpret_cast<int*>(lParam));
    case LB_FINDSTRING: return OnFindString(index, reinterpret_cast<const char*>(lParam), false);
    case LB_FINDSTRINGEXACT: return OnFindString(index, reinterpret_cast<const char*>(lParam), true);
    case LB_SELECTSTRING: return OnSelectString(index, reinterpret_cast<const char*>(lParam));
    case LB_GETTOPINDEX: return top_;
    case LB_SETTOPINDEX: SetTop(index); return LB_OKAY;
    case LB_GETCARETINDEX: return current_;
    case LB_SETCARETINDEX: return OnSetCaretIndex(index);
    case LB_GETITEMHEIGHT: return ItemHeight();
    case LB_SETITEMHEIGHT: return OnSetItemHeight(LOWORD(lParam));
    case LB_GETITEMRECT: return OnGetItemRect(index, reinterpret_cast<RECT*>(lParam));
    default: return ::DefWindowProc(hwnd_, msg, wParam, lParam);
  }
}

int TListBoxControl::ItemHeight() {
  if (itemHeight_ > 0) return itemHeight_;
  HDC dc = ::GetDC(hwnd_);
  HGDIOBJ old = ::SelectObject(dc, ToGdiObject(Font()));
  TEXTMETRIC tm;
  ::GetTextMetrics(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(hwnd_, dc);
  int height = std::max<int>(1, tm.tmHeight);
  if (OwnerDraw()) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(::GetDlgCtrlID(hwnd_));
    measure.itemHeight = static_cast<UINT>(height);
    ::SendMessage(::GetParent(hwnd_), WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    height = std::max<int>(1, static_cast<int>(measure.itemHeight));
  }
  itemHeight_ = height;
  return height;
}

int TListBoxControl::VisibleRows() {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  return std::max(1, static_cast<int>((client.bottom - client.top) / ItemHeight()));
}

// True when the change waits for redraw to come back on, which then shows it.
bool TListBoxControl::Deferred() {
  unshown_ |= !redraw_;
  return !redraw_;
}

void TListBoxControl::UpdateScrollBar() {
  if (!verticalBar_ || Deferred()) return;
  const int rows = VisibleRows();
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((Style() & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
  info.nMin = 0;
  info.nMax = std::max(0, Count() - 1);
  info.nPage = static_cast<UINT>(rows);
  info.nPos = top_;
  ::SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void TListBoxControl::Redraw() {
  if (!Deferred()) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void TListBoxControl::SetTop(int top) {
  const int rows = VisibleRows();
  top = std::clamp(top, 0, std::max(0, Count() - rows));
  if (top == top_) return;
  top_ = top;
  UpdateScrollBar();
  Redraw();
}

void TListBoxControl::ShowItem(int index) {
  if (index < 0) return;
  const int rows = VisibleRows();
  if (index < top_) SetTop(index);
  else if (index >= top_ + rows) SetTop(index - rows + 1);
}

void TListBoxControl::Paint(HDC dc) {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  HBRUSH background = RequestControlColors(hwnd_, dc, CTLCOLOR_LISTBOX);
  ::FillRect(dc, &client, background);
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(Font()));
  const COLORREF text = ::GetTextColor(dc);
  const int height = ItemHeight();
  const bool enabled = ::IsWindowEnabled(hwnd_) != 0;
  for (int i = top_; i < Count(); ++i) {
    const int top = client.top + (i - top_) * height;
    if (top >= client.bottom) break;
    RECT row{client.left, top, client.right, top + height};
    const Item& item = At(i);
    const bool selected = Multiple() ? item.selected : i == current_;
    if (OwnerDraw()) {
      DRAWITEMSTRUCT d;
      d.CtlType = ODT_LISTBOX;
      d.CtlID = static_cast<UINT>(::GetDlgCtrlID(hwnd_));
      d.itemID = static_cast<UINT>(i);
      d.itemAction = ODA_DRAWENTIRE;
      d.itemState = (selected ? ODS_SELECTED : 0) | (focus_ && i == current_ ? ODS_FOCUS : 0) |
                    (enabled ? 0 : ODS_DISABLED);
      d.hwndItem = hwnd_;
      d.hDC = dc;
      d.rcItem = row;
      d.itemData = item.data;
      ::SendMessage(::GetParent(hwnd_), WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
      continue;
    }
    if (selected) ::FillRect(dc, &row, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    ::SetTextColor(dc, !enabled ? ::GetSysColor(COLOR_GRAYTEXT)
                                : selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    ::SetBkMode(dc, TRANSPARENT);
    RECT label{row.left + 2, row.top, row.right, row.bottom};
    const UINT tabs = (Style() & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0;
    ::DrawText(dc, item.text.c_str(), static_cast<int>(item.text.size()), &label,
               DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | tabs);
    if (focus_ && i == current_) DrawFocusRing(dc, row);
  }
  ::SelectObject(dc, oldFont);
}

int TListBoxControl::Find(int after, const char* text, bool exact) const {
  const std::string wanted = text ? text : "";
  const int n = Count();
  for (int k = 1; k <= n; ++k) {
    const int i = ((after < 0 ? -1 : after) + k) % n;
    const std::string& t = items_[static_cast<std::size_t>(i)].text;
    const bool match = exact ? CompareNoCase(t, wanted) == 0
                             : CompareNoCase(t.substr(0, wanted.size()), wanted) == 0;
    if (match) return i;
  }
  return static_cast<int>(LB_ERR);
}

int TListBoxControl::Insert(int index, LPARAM lParam, bool sorted) {
  Item item;
  if (HasStrings()) item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
  else item.data = static_cast<std::uintptr_t>(lParam);
  if (sorted && HasStrings()) {
    index = 0;
    while (index < Count() && CompareNoCase(At(index).text, item.text) <= 0) ++index;
  } else if (index < 0 || index > Count()) {
    index = Count();
  }
  items_.insert(items_.begin() + index, item);
  if (current_ >= index) ++current_;
  UpdateScrollBar();
  Redraw();
  return index;
}

// A user's choice of an item; the parent hears LBN_SELCHANGE when it changed.
void TListBoxControl::Choose(int index, bool toggle) {
  if (!Valid(index)) return;
  bool changed = false;
  if (Multiple()) {
    Item& item = At(index);
    if (toggle || (Style() & LBS_MULTIPLESEL)) {
      item.selected = !item.selected;
      changed = true;
    } else {
      for (int i = 0; i < Count(); ++i) {
        const bool want = i == index;
        changed |= At(i).selected != want;
        At(i).selected = want;
      }
    }
    changed |= current_ != index;
    current_ = index;
  } else {
    changed = current_ != index;
    current_ = index;
  }
  ShowItem(index);
  Redraw();
  if (changed && Notifying()) NotifyParent(hwnd_, LBN_SELCHANGE);
}

int TListBoxControl::ItemAt(int y) {
  const int i = top_ + y / ItemHeight();
  return Valid(i) && y >= 0 ? i : -1;
}

LRESULT TListBoxControl::OnCreate(const CREATESTRUCT* create) {
  verticalBar_ = create && (create->style & WS_VSCROLL);
  redraw_ = !(Style() & LBS_NOREDRAW);
  UpdateScrollBar();
  return 0;
}

LRESULT TListBoxControl::OnSetRedraw(WPARAM wParam, LPARAM lParam) {
  // The window's own flag first: the bar paints only while it is on.
  ::DefWindowProc(hwnd_, WM_SETREDRAW, wParam, lParam);
  redraw_ = wParam != FALSE;
  if (redraw_ && unshown_) {
    unshown_ = false;
    UpdateScrollBar();
    Redraw();
  }
  return 0;
}

LRESULT TListBoxControl::OnSetFont(HFONT font, BOOL redraw) {
  font_ = font;
  itemHeight_ = 0;
  UpdateScrollBar();
  if (redraw) Redraw();
  return 0;
}

LRESULT TListBoxControl::OnFocus(bool focus) {
  focus_ = focus;
  Redraw();
  if (Notifying()) NotifyParent(hwnd_, focus_ ? LBN_SETFOCUS : LBN_KILLFOCUS);
  return 0;
}

LRESULT TListBoxControl::OnButtonDown(WPARAM keys, LPARAM point) {
  ::SetFocus(hwnd_);
  Choose(ItemAt(GET_Y_LPARAM(point)), (keys & MK_CONTROL) != 0);
  ::SetCapture(hwnd_);
  tracking_ = true;
  return 0;
}

LRESULT TListBoxControl::OnMouseMove(LPARAM point) {
  if (tracking_ && !Multiple()) {
    const int i = ItemAt(GET_Y_LPARAM(point));
    if (i >= 0) Choose(i, false);
  }
  return 0;
}

LRESULT TListBoxControl::OnButtonUp() {
  if (tracking_) {
    tracking_ = false;
    ::ReleaseCapture();
  }
  return 0;
}

// The second press of a double click is a press too.
LRESULT TListBoxControl::OnDoubleClick(WPARAM keys, LPARAM point) {
  const int i = ItemAt(GET_Y_LPARAM(point));
  Choose(i, (keys & MK_CONTROL) != 0);
  if (i >= 0 && Notifying()) NotifyParent(hwnd_, LBN_DBLCLK);
  return 0;
}

LRESULT TListBoxControl::OnKeyDown(WPARAM key) {
  const int rows = VisibleRows();
  int target = current_;
  switch (key) {
    case VK_UP: target = current_ - 1; break;
    case VK_DOWN: target = current_ + 1; break;
    case VK_PRIOR: target = current_ - rows + 1; break;
    case VK_NEXT: target = current_ + rows - 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_SPACE:
      if (Multiple()) Choose(current_, true);
      return 0;
    default: return 0;
  }
  if (Count() == 0) return 0;
  target = std::clamp(target, 0, Count() - 1);
  if (Style() & LBS_MULTIPLESEL) {
    current_ = target;  // the focus moves; space selects
    ShowItem(target);
    Redraw();
  } else {
    Choose(target, false);
  }
  return 0;
}

// Letters typed within a second of each other spell the start of a name:
// the first goes to the next item starting with it, so that typing it again
// steps through those items; with the letters after it, to the first item
// starting with all of them.
LRESULT TListBoxControl::OnChar(WPARAM ch) {
  if (ch < 32 || !HasStrings()) return 0;
  const DWORD now = ::GetTickCount();
  if (now - typedAt_ > kTypingPauseMs) typed_.clear();
  typedAt_ = now;
  typed_ += static_cast<char>(ch);
  const int i = Find(typed_.size() == 1 ? current_ : -1, typed_.c_str(), false);
  if (i >= 0) Choose(i, false);
  return 0;
}

LRESULT TListBoxControl::OnVScroll(WPARAM code) {
  const int rows = VisibleRows();
  switch (LOWORD(code)) {
    case SB_LINEUP: SetTop(top_ - 1); break;
    case SB_LINEDOWN: SetTop(top_ + 1); break;
    case SB_PAGEUP: SetTop(top_ - rows); break;
    case SB_PAGEDOWN: SetTop(top_ + rows); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(static_cast<SHORT>(HIWORD(code))); break;
    case SB_TOP: SetTop(0); break;
    case SB_BOTTOM: SetTop(Count()); break;
    default: break;
  }
  return 0;
}

LRESULT TListBoxControl::OnDeleteString(int index) {
  if (!Valid(index)) return LB_ERR;
  items_.erase(items_.begin() + index);
  if (current_ == index) current_ = -1;
  else if (current_ > index) --current_;
  SetTop(top_);
  UpdateScrollBar();
  Redraw();
  return Count();
}

LRESULT TListBoxControl::OnResetContent() {
  items_.clear();
  current_ = -1;
  top_ = 0;
  UpdateScrollBar();
  Redraw();
  return 0;
}

LRESULT TListBoxControl::OnGetText(int index, LPARAM buffer) {
  if (!Valid(index)) return LB_ERR;
  if (!HasStrings()) {
    *reinterpret_cast<std::uintptr_t*>(buffer) = At(index).data;
    return sizeof(std::uintptr_t);
  }
  std::strcpy(reinterpret_cast<char*>(buffer), At(index).text.c_str());
  return static_cast<LRESULT>(At(index).text.size());
}

LRESULT TListBoxControl::OnSetItemData(int index, LPARAM data) {
  if (!Valid(index)) return LB_ERR;
  At(index).data = static_cast<std::uintptr_t>(data);
  return LB_OKAY;
}

LRESULT TListBoxControl::OnSetCurSel(int index) {
  if (Multiple()) return LB_ERR;
  const bool valid = Valid(index);
  current_ = valid ? index : -1;
  ShowItem(current_);
  Redraw();
  return valid ? index : LB_ERR;
}

LRESULT TListBoxControl::OnGetSel(int index) {
  if (!Valid(index)) return LB_ERR;
  return Multiple() ? At(index).selected : index == current_;
}

// Index -1 stands for every item.
LRESULT TListBoxControl::OnSetSel(bool select, int index) {
  if (!Multiple()) return LB_ERR;
  for (int k = 0; k < Count(); ++k)
    if (index == -1 || k == index) At(k).selected = select;
  if (Valid(index)) current_ = index;
  Redraw();
  return LB_OKAY;
}

LRESULT TListBoxControl::OnSelItemRange(int first, int last, bool select) {
  if (!Multiple()) return LB_ERR;
  if (first > last) std::swap(first, last);
  for (int k = std::max(0, first); k <= std::min(last, Count() - 1); ++k) At(k).selected = select;
  Redraw();
  return LB_OKAY;
}

LRESULT TListBoxControl::OnGetSelCount() {
  if (!Multiple()) return LB_ERR;
  return std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; });
}

LRESULT TListBoxControl::OnGetSelItems(int room, int* out) {
  if (!Multiple()) return LB_ERR;
  int n = 0;
  for (int k = 0; k < Count() && n < room; ++k)
    if (At(k).selected) out[n++] = k;
  return n;
}

LRESULT TListBoxControl::OnFindString(int after, const char* text, bool exact) {
  if (Count() == 0) return LB_ERR;
  return Find(after, text, exact);
}

LRESULT TListBoxControl::OnSelectString(int after, const char* text) {
  if (Count() == 0) return LB_ERR;
  const int i = Find(after, text, false);
  if (i < 0) return LB_ERR;
  if (Multiple()) At(i).selected = true;
  current_ = i;
  ShowItem(i);
  Redraw();
  return i;
}

LRESULT TListBoxControl::OnSetCaretIndex(int index) {
  if (!Valid(index)) return LB_ERR;
  current_ = index;
  ShowItem(index);
  Redraw();
  return LB_OKAY;
}

LRESULT TListBoxControl::OnSetItemHeight(int height) {
  itemHeight_ = std::max(1, height);
  UpdateScrollBar();
  Redraw();
  return LB_OKAY;
}

LRESULT TListBoxControl::OnGetItemRect(int index, RECT* rect) {
  if (!Valid(index)) return LB_ERR;
  RECT client;
  ::GetClientRect(hwnd_, &client);
  const int h = ItemHeight();
  *rect = RECT{client.left, (index - top_) * h, client.right, (index - top_ + 1) * h};
  return LB_OKAY;
}

}  // namespace

LRESULT ListBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<TListBoxControl>(hwnd, msg, wParam, lParam);
}
