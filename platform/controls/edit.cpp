#include "platform/controls/edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/control_colors.h"
#include "platform/controls/control_state.h"
#include "platform/controls/dialog.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/system/character_sets.h"
#include "platform/win/caret.h"
#include "platform/win/classic_painter.h"
#include "platform/win/clipboard.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/message_beep.h"
#include "platform/win/painting.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/system_metrics.h"
#include "platform/win/virtual_keys.h"

namespace {

constexpr std::size_t kSingleLineLimit = 30000;  // characters, as the classic control
constexpr std::size_t kMultiLineLimit = 65535;
constexpr int kMargin = 2;  // pixels between the border and the text

struct EditState {
  std::string text;
  std::size_t anchor = 0;  // the selection runs from anchor to caret
  std::size_t caret = 0;
  std::size_t limit = 0;
  bool modified = false;
  bool focus = false;
  bool tracking = false;
  int scrollX = 0;   // pixels hidden on the left (single line)
  int topLine = 0;   // first line shown (multi-line)
  char password = 0;
  HFONT font = nullptr;
  bool canUndo = false;
  std::string undoText;
  std::size_t undoCaret = 0;
};

struct Line {
  std::size_t start;
  std::size_t length;
};

bool Multi(HWND hwnd) { return (ControlStyle(hwnd) & ES_MULTILINE) != 0; }

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      const std::size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
      lines.push_back({start, end - start});
      start = i + 1;
    }
  }
  lines.push_back({start, text.size() - start});
  return lines;
}

int LineOf(const std::vector<Line>& lines, std::size_t pos) {
  for (std::size_t i = lines.size(); i-- > 0;)
    if (pos >= lines[i].start) return static_cast<int>(i);
  return 0;
}

HFONT FontOf(const EditState& s) {
  return s.font ? s.font : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT));
}

// A DC of the control with its font, for measuring.
class Measure {
 public:
  Measure(HWND hwnd, const EditState& s) : hwnd_(hwnd), dc_(::GetDC(hwnd)) {
    old_ = ::SelectObject(dc_, ToGdiObject(FontOf(s)));
    TEXTMETRIC tm;
    ::GetTextMetrics(dc_, &tm);
    height_ = std::max<int>(1, tm.tmHeight);
  }
  ~Measure() {
    ::SelectObject(dc_, old_);
    ::ReleaseDC(hwnd_, dc_);
  }
  int Width(const std::string& text) const {
    SIZE size{};
    ::GetTextExtentPoint32(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  int Height() const { return height_; }

 private:
  HWND hwnd_;
  HDC dc_;
  HGDIOBJ old_;
  int height_;
};

std::string Shown(const EditState& s, const std::string& part) {
  return s.password ? std::string(part.size(), s.password) : part;
}

RECT TextArea(HWND hwnd) {
  RECT r;
  ::GetClientRect(hwnd, &r);
  r.left += kMargin;
  r.right -= kMargin;
  r.top += Multi(hwnd) ? kMargin : 0;
  return r;
}

// The x of a position within its line, from the line's start.
int XOf(const Measure& m, const EditState& s, const Line& line, std::size_t pos) {
  return m.Width(Shown(s, s.text.substr(line.start, std::min(pos, line.start + line.length) - line.start)));
}

// Single-line text is centred vertically; multi-line starts at the top.
int LineTop(HWND hwnd, const Measure& m, const EditState& s, int line) {
  const RECT area = TextArea(hwnd);
  if (!Multi(hwnd)) return area.top + (area.bottom - area.top - m.Height()) / 2;
  return area.top + (line - s.topLine) * m.Height();
}

int AlignOffset(HWND hwnd, const Measure& m, const EditState& s, const Line& line) {
  const DWORD align = ControlStyle(hwnd) & (ES_CENTER | ES_RIGHT);
  if (align == ES_LEFT) return 0;
  const RECT area = TextArea(hwnd);
  const int free = (area.right - area.left) - XOf(m, s, line, line.start + line.length);
  if (free <= 0) return 0;
  return align == ES_CENTER ? free / 2 : free;
}

std::size_t PosFromPoint(HWND hwnd, const EditState& s, int x, int y) {
  Measure m(hwnd, s);
  const std::vector<Line> lines = Lines(s.text);
  int index = 0;
  if (Multi(hwnd)) {
    index = s.topLine + (y - TextArea(hwnd).top) / m.Height();
    index = std::clamp(index, 0, static_cast<int>(lines.size()) - 1);
  }
  const Line& line = lines[static_cast<std::size_t>(index)];
  const int rel = x - TextArea(hwnd).left + s.scrollX - AlignOffset(hwnd, m, s, line);
  std::size_t best = line.start;
  for (std::size_t p = line.start; p <= line.start + line.length; ++p) {
    const int w = XOf(m, s, line, p);
    if (p > line.start) {
      const int prev = XOf(m, s, line, p - 1);
      if (rel < (prev + w) / 2) break;
    }
    best = p;
  }
  return best;
}

int VisibleLines(HWND hwnd, const EditState& s) {
  Measure m(hwnd, s);
  const RECT area = TextArea(hwnd);
  return std::max(1, static_cast<int>((area.bottom - area.top) / m.Height()));
}

// The window's own vertical scroll bar shows which lines are in view.
void UpdateScrollBar(HWND hwnd, const EditState& s) {
  if (!Multi(hwnd) || !(ControlStyle(hwnd) & WS_VSCROLL)) return;
  SCROLLINFO info;
  // The bar stays, greyed, while all the text is in view.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = static_cast<int>(Lines(s.text).size()) - 1;
  info.nPage = static_cast<UINT>(VisibleLines(hwnd, s));
  info.nPos = s.topLine;
  ::SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void PlaceCaret(HWND hwnd, EditState& s) {
  if (!s.focus) return;
  Measure m(hwnd, s);
  const std::vector<Line> lines = Lines(s.text);
  const int li = LineOf(lines, s.caret);
  const Line& line = lines[static_cast<std::size_t>(li)];
  const int x = TextArea(hwnd).left + XOf(m, s, line, s.caret) - s.scrollX + AlignOffset(hwnd, m, s, line);
  ::SetCaretPos(x, LineTop(hwnd, m, s, li));
}

// Scrolls so the caret is inside the text area.
void ShowCaretPosition(HWND hwnd, EditState& s) {
  Measure m(hwnd, s);
  const std::vector<Line> lines = Lines(s.text);
  const int li = LineOf(lines, s.caret);
  const RECT area = TextArea(hwnd);
  const int width = area.right - area.left;
  const int x = XOf(m, s, lines[static_cast<std::size_t>(li)], s.caret);
  if (x - s.scrollX > width - 1) s.scrollX = x - width + width / 4;
  if (x < s.scrollX) s.scrollX = std::max(0, x - width / 4);
  if (Multi(hwnd)) {
    const int visible = std::max(1, static_cast<int>((area.bottom - area.top) / m.Height()));
    if (li < s.topLine) s.topLine = li;
    if (li >= s.topLine + visible) s.topLine = li - visible + 1;
    UpdateScrollBar(hwnd, s);
  }
  PlaceCaret(hwnd, s);
}

void Redraw(HWND hwnd) { ::InvalidateRect(hwnd, nullptr, FALSE); }

void Select(HWND hwnd, EditState& s, std::size_t anchor, std::size_t caret) {
  s.anchor = std::min(anchor, s.text.size());
  s.caret = std::min(caret, s.text.size());
  ShowCaretPosition(hwnd, s);
  Redraw(hwnd);
}

std::pair<std::size_t, std::size_t> Selection(const EditState& s) {
  return {std::min(s.anchor, s.caret), std::max(s.anchor, s.caret)};
}

// What typing or pasting may put in: single-line fields stop at a line
// break; case and digit styles filter.
std::string Filter(HWND hwnd, std::string text) {
  const DWORD style = ControlStyle(hwnd);
  if (!(style & ES_MULTILINE)) {
    const std::size_t cut = text.find_first_of("\r\n");
    if (cut != std::string::npos) text.resize(cut);
  }
  for (char& c : text) {
    if (style & ES_UPPERCASE) c = AnsiUpper(c);
    if (style & ES_LOWERCASE) c = AnsiLower(c);
  }
  return text;
}

// Replaces the selection; by the user's hand the limit and the read-only
// flag hold, and the parent hears of the change.
void ReplaceSelection(HWND hwnd, EditState& s, std::string insert, bool byUser) {
  const DWORD style = ControlStyle(hwnd);
  if (byUser && (style & ES_READONLY)) {
    ::MessageBeep(0);
    return;
  }
  insert = Filter(hwnd, std::move(insert));
  if (byUser && (style & ES_NUMBER) &&
      !std::all_of(insert.begin(), insert.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    ::MessageBeep(0);
    return;
  }
  const auto [from, to] = Selection(s);
  const std::size_t room = s.limit - std::min(s.limit, s.text.size() - (to - from));
  if (insert.size() > room) {
    insert.resize(room);
    NotifyParent(hwnd, EN_MAXTEXT);
    if (insert.empty() && from == to) {
      ::MessageBeep(0);
      return;
    }
  }
  s.undoText = s.text;
  s.undoCaret = s.caret;
  s.canUndo = true;
  s.text.replace(from, to - from, insert);
  s.anchor = s.caret = from + insert.size();
  s.modified = true;
  ShowCaretPosition(hwnd, s);
  Redraw(hwnd);
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

void Copy(HWND hwnd, const EditState& s) {
  const auto [from, to] = Selection(s);
  if (from == to || s.password) return;
  if (!::OpenClipboard(hwnd)) return;
  ::EmptyClipboard();
  ::SetClipboardData(CF_TEXT, s.text.substr(from, to - from));
  ::CloseClipboard();
}

void Paste(HWND hwnd, EditState& s) {
  if (!::OpenClipboard(hwnd)) return;
  const std::optional<std::string> text = ::GetClipboardData(CF_TEXT);
  ::CloseClipboard();
  if (text) ReplaceSelection(hwnd, s, *text, true);
}

void Undo(HWND hwnd, EditState& s) {
  if (!s.canUndo) return;
  std::swap(s.text, s.undoText);
  const std::size_t caret = s.undoCaret;
  s.undoCaret = s.caret;
  s.anchor = s.caret = std::min(caret, s.text.size());
  s.modified = true;
  ShowCaretPosition(hwnd, s);
  Redraw(hwnd);
  NotifyParent(hwnd, EN_CHANGE);
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t WordLeft(const std::string& t, std::size_t p) {
  while (p > 0 && !IsWordChar(t[p - 1])) --p;
  while (p > 0 && IsWordChar(t[p - 1])) --p;
  return p;
}

std::size_t WordRight(const std::string& t, std::size_t p) {
  while (p < t.size() && IsWordChar(t[p])) ++p;
  while (p < t.size() && !IsWordChar(t[p])) ++p;
  return p;
}

// One step left or right; a line break counts as one step.
std::size_t StepLeft(const std::string& t, std::size_t p) {
  if (p == 0) return 0;
  return p >= 2 && t[p - 1] == '\n' && t[p - 2] == '\r' ? p - 2 : p - 1;
}

std::size_t StepRight(const std::string& t, std::size_t p) {
  if (p >= t.size()) return t.size();
  return t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n' ? p + 2 : p + 1;
}

void KeyDown(HWND hwnd, EditState& s, WPARAM key) {
  const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const std::vector<Line> lines = Lines(s.text);
  const int li = LineOf(lines, s.caret);
  std::size_t target = s.caret;
  switch (key) {
    case VK_LEFT: {
      const auto [from, to] = Selection(s);
      target = !shift && from != to ? from : ctrl ? WordLeft(s.text, s.caret) : StepLeft(s.text, s.caret);
      break;
    }
    case VK_RIGHT: {
      const auto [from, to] = Selection(s);
      target = !shift && from != to ? to : ctrl ? WordRight(s.text, s.caret) : StepRight(s.text, s.caret);
      break;
    }
    case VK_HOME:
      target = ctrl ? 0 : lines[static_cast<std::size_t>(li)].start;
      break;
    case VK_END:
      target = ctrl ? s.text.size() : lines[static_cast<std::size_t>(li)].start + lines[static_cast<std::size_t>(li)].length;
      break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!Multi(hwnd)) return;
      Measure m(hwnd, s);
      const RECT area = TextArea(hwnd);
      const int page = std::max(1, static_cast<int>((area.bottom - area.top) / m.Height()));
      const int step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : page;
      const int to = std::clamp(li + step, 0, static_cast<int>(lines.size()) - 1);
      const int x = XOf(m, s, lines[static_cast<std::size_t>(li)], s.caret);
      const Line& line = lines[static_cast<std::size_t>(to)];
      target = line.start;
      while (target < line.start + line.length && XOf(m, s, line, target + 1) <= x) ++target;
      break;
    }
    case VK_DELETE: {
      if (shift) {
        Copy(hwnd, s);
        ReplaceSelection(hwnd, s, "", true);
        return;
      }
      const auto [from, to] = Selection(s);
      if (from == to) {
        if (s.caret >= s.text.size()) return;
        s.anchor = StepRight(s.text, s.caret);
      }
      ReplaceSelection(hwnd, s, "", true);
      return;
    }
    case VK_INSERT:
      if (ctrl) Copy(hwnd, s);
      else if (shift) Paste(hwnd, s);
      return;
    default:
      return;
  }
  Select(hwnd, s, shift ? s.anchor : target, target);
}

void Char(HWND hwnd, EditState& s, WPARAM ch) {
  switch (ch) {
    case 1:  // Ctrl+A
      Select(hwnd, s, 0, s.text.size());
      return;
    case 3:  // Ctrl+C
      Copy(hwnd, s);
      return;
    case 22:  // Ctrl+V
      Paste(hwnd, s);
      return;
    case 24:  // Ctrl+X
      Copy(hwnd, s);
      ReplaceSelection(hwnd, s, "", true);
      return;
    case 26:  // Ctrl+Z
      Undo(hwnd, s);
      return;
    case '\b': {
      const auto [from, to] = Selection(s);
      if (from == to) {
        if (s.caret == 0) return;
        s.anchor = StepLeft(s.text, s.caret);
      }
      ReplaceSelection(hwnd, s, "", true);
      return;
    }
    case '\r':
      if (Multi(hwnd)) ReplaceSelection(hwnd, s, "\r\n", true);
      return;
    case '\t':
      if (Multi(hwnd)) ReplaceSelection(hwnd, s, "\t", true);
      return;
    default:
      if (ch >= 32 && ch < 256) ReplaceSelection(hwnd, s, std::string(1, static_cast<char>(ch)), true);
      return;
  }
}

void Paint(HWND hwnd, HDC dc, EditState& s) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  const DWORD style = ControlStyle(hwnd);
  const bool enabled = ::IsWindowEnabled(hwnd) != 0;
  // Read-only and disabled fields are coloured as static text, as usual.
  const UINT code = (style & ES_READONLY) || !enabled ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
  HBRUSH background = RequestControlColors(hwnd, dc, code);
  ::FillRect(dc, &client, background);
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(FontOf(s)));
  if (!enabled) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
  Measure m(hwnd, s);
  const RECT area = TextArea(hwnd);
  const std::vector<Line> lines = Lines(s.text);
  const auto [from, to] = Selection(s);
  const bool showSelection = from != to && (s.focus || (style & ES_NOHIDESEL));
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  ::IntersectClipRect(dc, area.left, client.top, area.right, client.bottom);
  for (std::size_t i = static_cast<std::size_t>(Multi(hwnd) ? s.topLine : 0); i < lines.size(); ++i) {
    const int top = LineTop(hwnd, m, s, static_cast<int>(i));
    if (top >= client.bottom) break;
    const Line& line = lines[i];
    const int x0 = area.left - s.scrollX + AlignOffset(hwnd, m, s, line);
    const std::string shown = Shown(s, s.text.substr(line.start, line.length));
    ::TextOut(dc, x0, top, shown.c_str(), static_cast<int>(shown.size()));
    const std::size_t a = std::max(from, line.start), b = std::min(to, line.start + line.length);
    if (showSelection && a < b) {
      const int xa = x0 + XOf(m, s, line, a), xb = x0 + XOf(m, s, line, b);
      RECT band{xa, top, xb, top + m.Height()};
      ::FillRect(dc, &band, ::GetSysColorBrush(COLOR_HIGHLIGHT));
      const COLORREF oldColor = ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
      const std::string part = Shown(s, s.text.substr(a, b - a));
      ::TextOut(dc, xa, top, part.c_str(), static_cast<int>(part.size()));
      ::SetTextColor(dc, oldColor);
    }
    if (!Multi(hwnd)) break;
  }
  ::SetBkMode(dc, oldMode);
  ::SelectObject(dc, oldFont);
}

void SetText(HWND hwnd, EditState& s, const char* text) {
  s.text = text ? text : "";
  s.anchor = s.caret = 0;
  s.scrollX = 0;
  s.topLine = 0;
  UpdateScrollBar(hwnd, s);
  s.modified = false;
  s.canUndo = false;
  PlaceCaret(hwnd, s);
  Redraw(hwnd);
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

}  // namespace

LRESULT EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  EditState* s = TrackControlState<EditState>(hwnd, msg);
  if (s == nullptr) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_CREATE: {
      s->limit = Multi(hwnd) ? kMultiLineLimit : kSingleLineLimit;
      if (ControlStyle(hwnd) & ES_PASSWORD) s->password = '*';
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      s->text = Filter(hwnd, cs && cs->lpszName ? cs->lpszName : "");
      return 0;
    }
    case WM_PAINT:
      return PaintControl(hwnd, [&](HDC dc) { Paint(hwnd, dc, *s); });
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      if (Multi(hwnd) && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
          (ControlStyle(hwnd) & ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT:
      SetText(hwnd, *s, reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      auto* buffer = reinterpret_cast<char*>(lParam);
      const std::size_t n = std::min(s->text.size(), static_cast<std::size_t>(wParam) - 1);
      std::memcpy(buffer, s->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(s->text.size());
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (s->focus) {
        Measure m(hwnd, *s);
        ::CreateCaret(hwnd, nullptr, 1, m.Height());
        ::ShowCaret(hwnd);
      }
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS: {
      s->focus = true;
      Measure m(hwnd, *s);
      ::CreateCaret(hwnd, nullptr, 1, m.Height());
      PlaceCaret(hwnd, *s);
      ::ShowCaret(hwnd);
      Redraw(hwnd);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS:
      s->focus = false;
      ::DestroyCaret();
      Redraw(hwnd);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SIZE:
      // Sizes change when the scroll bar comes and goes: no scrolling here.
      PlaceCaret(hwnd, *s);
      return 0;
    case WM_VSCROLL: {
      if (!Multi(hwnd)) return 0;
      const int lines = static_cast<int>(Lines(s->text).size());
      const int page = VisibleLines(hwnd, *s);
      int top = s->topLine;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= page; break;
        case SB_PAGEDOWN: top += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = static_cast<SHORT>(HIWORD(wParam)); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = lines; break;
        default: return 0;
      }
      top = std::clamp(top, 0, std::max(0, lines - page));
      if (top != s->topLine) {
        s->topLine = top;
        UpdateScrollBar(hwnd, *s);
        PlaceCaret(hwnd, *s);
        Redraw(hwnd);
        NotifyParent(hwnd, EN_VSCROLL);
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      if (!s->focus) ::SetFocus(hwnd);
      const std::size_t p = PosFromPoint(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      Select(hwnd, *s, (wParam & MK_SHIFT) ? s->anchor : p, p);
      ::SetCapture(hwnd);
      s->tracking = true;
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      const std::size_t p = PosFromPoint(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      std::size_t a = p, b = p;
      while (a > 0 && IsWordChar(s->text[a - 1])) --a;
      while (b < s->text.size() && IsWordChar(s->text[b])) ++b;
      Select(hwnd, *s, a, b);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s->tracking)
        Select(hwnd, *s, s->anchor, PosFromPoint(hwnd, *s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_LBUTTONUP:
      if (s->tracking) {
        s->tracking = false;
        ::ReleaseCapture();
      }
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, *s, wParam);
      return 0;
    case WM_CHAR:
      Char(hwnd, *s, wParam);
      return 0;
    case WM_CUT:
      Copy(hwnd, *s);
      ReplaceSelection(hwnd, *s, "", true);
      return 0;
    case WM_COPY:
      Copy(hwnd, *s);
      return 0;
    case WM_PASTE:
      Paste(hwnd, *s);
      return 0;
    case WM_CLEAR:
      ReplaceSelection(hwnd, *s, "", true);
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      Undo(hwnd, *s);
      return s->canUndo;
    case EM_GETSEL: {
      const auto [from, to] = Selection(*s);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
      return MAKELONG(static_cast<WORD>(from), static_cast<WORD>(to));
    }
    case EM_SETSEL: {
      const auto start = static_cast<std::intptr_t>(wParam);
      const auto end = static_cast<std::intptr_t>(lParam);
      if (start < 0) {
        Select(hwnd, *s, s->caret, s->caret);
      } else {
        const std::size_t to = end < 0 ? s->text.size() : static_cast<std::size_t>(end);
        Select(hwnd, *s, static_cast<std::size_t>(start), to);
      }
      return 0;
    }
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, *s, reinterpret_cast<const char*>(lParam), false);
      return 0;
    case EM_GETMODIFY:
      return s->modified;
    case EM_SETMODIFY:
      s->modified = wParam != 0;
      return 0;
    case EM_LIMITTEXT:
      s->limit = wParam ? static_cast<std::size_t>(wParam) : (Multi(hwnd) ? kMultiLineLimit : 0x7FFFFFFE);
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(s->limit);
    case EM_CANUNDO:
      return s->canUndo;
    case EM_EMPTYUNDOBUFFER:
      s->canUndo = false;
      return 0;
    case EM_SETREADONLY: {
      const DWORD style = ControlStyle(hwnd);
      ::SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
      Redraw(hwnd);
      return TRUE;
    }
    case EM_SETPASSWORDCHAR:
      s->password = static_cast<char>(wParam);
      Redraw(hwnd);
      return 0;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(Lines(s->text).size());
    case EM_GETFIRSTVISIBLELINE:
      return s->topLine;
    case EM_LINEFROMCHAR: {
      const auto pos = static_cast<std::intptr_t>(wParam);
      return LineOf(Lines(s->text), pos < 0 ? s->caret : static_cast<std::size_t>(pos));
    }
    case EM_LINEINDEX: {
      const std::vector<Line> lines = Lines(s->text);
      const auto line = static_cast<std::intptr_t>(wParam);
      const int index = line < 0 ? LineOf(lines, s->caret) : static_cast<int>(line);
      return index < static_cast<int>(lines.size()) ? static_cast<LRESULT>(lines[static_cast<std::size_t>(index)].start) : -1;
    }
    case EM_LINELENGTH: {
      const std::vector<Line> lines = Lines(s->text);
      const auto pos = static_cast<std::intptr_t>(wParam);
      const int li = LineOf(lines, pos < 0 ? s->caret : static_cast<std::size_t>(pos));
      return static_cast<LRESULT>(lines[static_cast<std::size_t>(li)].length);
    }
    case EM_GETLINE: {
      // The first WORD of the buffer holds its size; no terminator is added.
      const std::vector<Line> lines = Lines(s->text);
      if (wParam >= lines.size()) return 0;
      auto* buffer = reinterpret_cast<char*>(lParam);
      WORD size = 0;
      std::memcpy(&size, buffer, sizeof size);
      const Line& line = lines[wParam];
      const std::size_t n = std::min<std::size_t>(line.length, size);
      std::memcpy(buffer, s->text.data() + line.start, n);
      return static_cast<LRESULT>(n);
    }
    case EM_GETRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = TextArea(hwnd);
      return 0;
    case EM_SCROLLCARET:
      ShowCaretPosition(hwnd, *s);
      Redraw(hwnd);
      return TRUE;
    default:
      break;
  }
  return ::DefWindowProc(hwnd, msg, wParam, lParam);
}
