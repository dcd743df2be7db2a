#include "platform/controls/edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/control_colors.h"
#include "platform/controls/control_state.h"
#include "platform/controls/dialog.h"
#include "platform/controls/edit_text.h"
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

using edit_text::Line;
using edit_text::LineOf;
using edit_text::Lines;
using edit_text::IsWordChar;
using edit_text::StepLeft;
using edit_text::StepRight;
using edit_text::WordLeft;
using edit_text::WordRight;

// A DC of the control with its font, for measuring.
class Measure {
 public:
  Measure(HWND hwnd, HFONT font) : hwnd_(hwnd), dc_(::GetDC(hwnd)) {
    old_ = ::SelectObject(dc_, ToGdiObject(font));
    TEXTMETRIC tm;
    ::GetTextMetrics(dc_, &tm);
    height_ = std::max<int>(1, tm.tmHeight);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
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

class TEditControl {
 public:
  explicit TEditControl(HWND hwnd) : hwnd_(hwnd) {}
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  DWORD Style() const { return ControlStyle(hwnd_); }
  bool Multi() const { return (Style() & ES_MULTILINE) != 0; }
  HFONT Font() const { return font_ ? font_ : reinterpret_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT)); }
  Measure Measuring() const { return Measure(hwnd_, Font()); }
  std::string Shown(const std::string& part) const {
    return password_ ? std::string(part.size(), password_) : part;
  }
  std::pair<std::size_t, std::size_t> Selection() const {
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
  }
  void Redraw() { ::InvalidateRect(hwnd_, nullptr, FALSE); }

  RECT TextArea() const;
  int XOf(const Measure& m, const Line& line, std::size_t pos) const;
  int LineTop(const Measure& m, int line) const;
  int AlignOffset(const Measure& m, const Line& line) const;
  std::size_t PosFromPoint(int x, int y) const;
  int VisibleLines() const;
  void UpdateScrollBar();
  void PlaceCaret();
  void ShowCaretPosition();
  void Select(std::size_t anchor, std::size_t caret);
  std::string Filter(std::string text) const;
  void ReplaceSelection(std::string insert, bool byUser);
  void Copy();
  void Paste();
  void Undo();
  void Cut();
  void Paint(HDC dc);
  void SetText(const char* text);

  LRESULT OnCreate(const CREATESTRUCT* cs);
  LRESULT OnGetDlgCode(const MSG* m) const;
  LRESULT OnGetText(std::size_t room, char* buffer) const;
  LRESULT OnSetFont(HFONT font, BOOL redraw);
  LRESULT OnSetFocus();
  LRESULT OnKillFocus();
  LRESULT OnVScroll(WPARAM code);
  LRESULT OnButtonDown(WPARAM keys, LPARAM point);
  LRESULT OnDoubleClick(LPARAM point);
  LRESULT OnMouseMove(LPARAM point);
  LRESULT OnButtonUp();
  LRESULT OnKeyDown(WPARAM key);
  LRESULT OnChar(WPARAM ch);
  LRESULT OnGetSel(DWORD* start, DWORD* end) const;
  LRESULT OnSetSel(std::intptr_t start, std::intptr_t end);
  LRESULT OnLimitText(WPARAM limit);
  LRESULT OnSetReadOnly(bool readOnly);
  LRESULT OnSetPasswordChar(char password);
  LRESULT OnLineFromChar(std::intptr_t pos) const;
  LRESULT OnLineIndex(std::intptr_t line) const;
  LRESULT OnLineLength(std::intptr_t pos) const;
  LRESULT OnGetLine(WPARAM line, char* buffer) const;
  LRESULT OnGetRect(RECT* rect) const;
  LRESULT OnScrollCaret();

  HWND hwnd_;
  std::string text_;
  std::size_t anchor_ = 0;  // the selection runs from anchor to caret
  std::size_t caret_ = 0;
  std::size_t limit_ = 0;
  bool modified_ = false;
  bool focus_ = false;
  bool tracking_ = false;
  int scrollX_ = 0;   // pixels hidden on the left (single line)
  int topLine_ = 0;   // first line shown (multi-line)
  char password_ = 0;
  HFONT font_ = nullptr;
  bool canUndo_ = false;
  std::string undoText_;
  std::size_t undoCaret_ = 0;
};

LRESULT TEditControl::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: return OnCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_PAINT: return PaintControl(hwnd_, [&](HDC dc) { Paint(dc); });
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return OnGetDlgCode(reinterpret_cast<const MSG*>(lParam));
    case WM_SETTEXT: SetText(reinterpret_cast<const char*>(lParam)); return TRUE;
    case WM_GETTEXT: return OnGetText(static_cast<std::size_t>(wParam), reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text_.size());
    case WM_SETFONT: return OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS: return OnSetFocus();
    case WM_KILLFOCUS: return OnKillFocus();
    case WM_ENABLE: Redraw(); return 0;
    // Sizes change when the scroll bar comes and goes: no scrolling here.
    case WM_SIZE: PlaceCaret(); return 0;
    case WM_VSCROLL: return OnVScroll(wParam);
    case WM_LBUTTONDOWN: return OnButtonDown(wParam, lParam);
    case WM_LBUTTONDBLCLK: return OnDoubleClick(lParam);
    case WM_MOUSEMOVE: return OnMouseMove(lParam);
    case WM_LBUTTONUP: return OnButtonUp();
    case WM_KEYDOWN: return OnKeyDown(wParam);
    case WM_CHAR: return OnChar(wParam);
    case WM_CUT: Cut(); return 0;
    case WM_COPY: Copy(); return 0;
    case WM_PASTE: Paste(); return 0;
    case WM_CLEAR: ReplaceSelection("", true); return 0;
    case WM_UNDO:
    case EM_UNDO: Undo(); return canUndo_;
    case EM_GETSEL: return OnGetSel(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
    case EM_SETSEL: return OnSetSel(static_cast<std::intptr_t>(wParam), static_cast<std::intptr_t>(lParam));
    case EM_REPLACESEL: ReplaceSelection(reinterpret_cast<const char*>(lParam), false); return 0;
    case EM_GETMODIFY: return modified_;
    case EM_SETMODIFY: modified_ = wParam != 0; return 0;
    case EM_LIMITTEXT: return OnLimitText(wParam);
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(limit_);
    case EM_CANUNDO: return canUndo_;
    case EM_EMPTYUNDOBUFFER: canUndo_ = false; return 0;
    case EM_SETREADONLY: return OnSetReadOnly(wParam != 0);
    case EM_SETPASSWORDCHAR: return OnSetPasswordChar(static_cast<char>(wParam));
    case EM_GETLINECOUNT: return static_cast<LRESULT>(Lines(text_).size());
    case EM_GETFIRSTVISIBLELINE: return topLine_;
    case EM_LINEFROMCHAR: return OnLineFromChar(static_cast<std::intptr_t>(wParam));
    case EM_LINEINDEX: return OnLineIndex(static_cast<std::intptr_t>(wParam));
    case EM_LINELENGTH: return OnLineLength(static_cast<std::intptr_t>(wParam));
    case EM_GETLINE: return OnGetLine(wParam, reinterpret_cast<char*>(lParam));
    case EM_GETRECT: return OnGetRect(reinterpret_cast<RECT*>(lParam));
    case EM_SCROLLCARET: return OnScrollCaret();
    default: return ::DefWindowProc(hwnd_, msg, wParam, lParam);
  }
}

RECT TEditControl::TextArea() const {
  RECT r;
  ::GetClientRect(hwnd_, &r);
  r.left += kMargin;
  r.right -= kMargin;
  r.top += Multi() ? kMargin : 0;
  return r;
}

// The x of a position within its line, from the line's start.
int TEditControl::XOf(const Measure& m, const Line& line, std::size_t pos) const {
  return m.Width(Shown(text_.substr(line.start, std::min(pos, line.start + line.length) - line.start)));
}

// Single-line text is centred vertically; multi-line starts at the top.
int TEditControl::LineTop(const Measure& m, int line) const {
  const RECT area = TextArea();
  if (!Multi()) return area.top + (area.bottom - area.top - m.Height()) / 2;
  return area.top + (line - topLine_) * m.Height();
}

int TEditControl::AlignOffset(const Measure& m, const Line& line) const {
  const DWORD align = Style() & (ES_CENTER | ES_RIGHT);
  if (align == ES_LEFT) return 0;
  const RECT area = TextArea();
  const int free = (area.right - area.left) - XOf(m, line, line.start + line.length);
  if (free <= 0) return 0;
  return align == ES_CENTER ? free / 2 : free;
}

std::size_t TEditControl::PosFromPoint(int x, int y) const {
  const Measure m = Measuring();
  const std::vector<Line> lines = Lines(text_);
  int index = 0;
  if (Multi()) {
    index = topLine_ + (y - TextArea().top) / m.Height();
    index = std::clamp(index, 0, static_cast<int>(lines.size()) - 1);
  }
  const Line& line = lines[static_cast<std::size_t>(index)];
  const int rel = x - TextArea().left + scrollX_ - AlignOffset(m, line);
  std::size_t best = line.start;
  for (std::size_t p = line.start; p <= line.start + line.length; ++p) {
    const int w = XOf(m, line, p);
    if (p > line.start) {
      const int prev = XOf(m, line, p - 1);
      if (rel < (prev + w) / 2) break;
    }
    best = p;
  }
  return best;
}

int TEditControl::VisibleLines() const {
  const Measure m = Measuring();
  const RECT area = TextArea();
  return std::max(1, static_cast<int>((area.bottom - area.top) / m.Height()));
}

// The window's own vertical scroll bar shows which lines are in view.
void TEditControl::UpdateScrollBar() {
  if (!Multi() || !(Style() & WS_VSCROLL)) return;
  SCROLLINFO info;
  // The bar stays, greyed, while all the text is in view.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = static_cast<int>(Lines(text_).size()) - 1;
  info.nPage = static_cast<UINT>(VisibleLines());
  info.nPos = topLine_;
  ::SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void TEditControl::PlaceCaret() {
  if (!focus_) return;
  const Measure m = Measuring();
  const std::vector<Line> lines = Lines(text_);
  const int li = LineOf(lines, caret_);
  const Line& line = lines[static_cast<std::size_t>(li)];
  const int x = TextArea().left + XOf(m, line, caret_) - scrollX_ + AlignOffset(m, line);
  ::SetCaretPos(x, LineTop(m, li));
}

// Scrolls so the caret is inside the text area.
void TEditControl::ShowCaretPosition() {
  const Measure m = Measuring();
  const std::vector<Line> lines = Lines(text_);
  const int li = LineOf(lines, caret_);
  const RECT area = TextArea();
  const int width = area.right - area.left;
  const int x = XOf(m, lines[static_cast<std::size_t>(li)], caret_);
  if (x - scrollX_ > width - 1) scrollX_ = x - width + width / 4;
  if (x < scrollX_) scrollX_ = std::max(0, x - width / 4);
  if (Multi()) {
    const int visible = std::max(1, static_cast<int>((area.bottom - area.top) / m.Height()));
    if (li < topLine_) topLine_ = li;
    if (li >= topLine_ + visible) topLine_ = li - visible + 1;
    UpdateScrollBar();
  }
  PlaceCaret();
}

void TEditControl::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
  ShowCaretPosition();
  Redraw();
}

// What typing or pasting may put in: single-line fields stop at a line
// break; case and digit styles filter.
std::string TEditControl::Filter(std::string text) const {
  const DWORD style = Style();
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
void TEditControl::ReplaceSelection(std::string insert, bool byUser) {
  const DWORD style = Style();
  if (byUser && (style & ES_READONLY)) {
    ::MessageBeep(0);
    return;
  }
  insert = Filter(std::move(insert));
  if (byUser && (style & ES_NUMBER) &&
      !std::all_of(insert.begin(), insert.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    ::MessageBeep(0);
    return;
  }
  const auto [from, to] = Selection();
  const std::size_t room = limit_ - std::min(limit_, text_.size() - (to - from));
  if (insert.size() > room) {
    insert.resize(room);
    NotifyParent(hwnd_, EN_MAXTEXT);
    if (insert.empty() && from == to) {
      ::MessageBeep(0);
      return;
    }
  }
  undoText_ = text_;
  undoCaret_ = caret_;
  canUndo_ = true;
  text_.replace(from, to - from, insert);
  anchor_ = caret_ = from + insert.size();
  modified_ = true;
  ShowCaretPosition();
  Redraw();
  NotifyParent(hwnd_, EN_UPDATE);
  NotifyParent(hwnd_, EN_CHANGE);
}

void TEditControl::Copy() {
  const auto [from, to] = Selection();
  if (from == to || password_) return;
  if (!::OpenClipboard(hwnd_)) return;
  ::EmptyClipboard();
  ::SetClipboardData(CF_TEXT, text_.substr(from, to - from));
  ::CloseClipboard();
}

void TEditControl::Paste() {
  if (!::OpenClipboard(hwnd_)) return;
  const std::optional<std::string> text = ::GetClipboardData(CF_TEXT);
  ::CloseClipboard();
  if (text) ReplaceSelection(*text, true);
}

void TEditControl::Undo() {
  if (!canUndo_) return;
  std::swap(text_, undoText_);
  const std::size_t caret = undoCaret_;
  undoCaret_ = caret_;
  anchor_ = caret_ = std::min(caret, text_.size());
  modified_ = true;
  ShowCaretPosition();
  Redraw();
  NotifyParent(hwnd_, EN_CHANGE);
}

void TEditControl::Cut() {
  Copy();
  ReplaceSelection("", true);
}

void TEditControl::Paint(HDC dc) {
  RECT client;
  ::GetClientRect(hwnd_, &client);
  const DWORD style = Style();
  const bool enabled = ::IsWindowEnabled(hwnd_) != 0;
  // Read-only and disabled fields are coloured as static text, as usual.
  const UINT code = (style & ES_READONLY) || !enabled ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
  HBRUSH background = RequestControlColors(hwnd_, dc, code);
  ::FillRect(dc, &client, background);
  HGDIOBJ oldFont = ::SelectObject(dc, ToGdiObject(Font()));
  if (!enabled) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
  const Measure m = Measuring();
  const RECT area = TextArea();
  const std::vector<Line> lines = Lines(text_);
  const auto [from, to] = Selection();
  const bool showSelection = from != to && (focus_ || (style & ES_NOHIDESEL));
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  ::IntersectClipRect(dc, area.left, client.top, area.right, client.bottom);
  for (std::size_t i = static_cast<std::size_t>(Multi() ? topLine_ : 0); i < lines.size(); ++i) {
    const int top = LineTop(m, static_cast<int>(i));
    if (top >= client.bottom) break;
    const Line& line = lines[i];
    const int x0 = area.left - scrollX_ + AlignOffset(m, line);
    const std::string shown = Shown(text_.substr(line.start, line.length));
    ::TextOut(dc, x0, top, shown.c_str(), static_cast<int>(shown.size()));
    const std::size_t a = std::max(from, line.start), b = std::min(to, line.start + line.length);
    if (showSelection && a < b) {
      const int xa = x0 + XOf(m, line, a), xb = x0 + XOf(m, line, b);
      RECT band{xa, top, xb, top + m.Height()};
      ::FillRect(dc, &band, ::GetSysColorBrush(COLOR_HIGHLIGHT));
      const COLORREF oldColor = ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
      const std::string part = Shown(text_.substr(a, b - a));
      ::TextOut(dc, xa, top, part.c_str(), static_cast<int>(part.size()));
      ::SetTextColor(dc, oldColor);
    }
    if (!Multi()) break;
  }
  ::SetBkMode(dc, oldMode);
  ::SelectObject(dc, oldFont);
}

void TEditControl::SetText(const char* text) {
  text_ = text ? text : "";
  anchor_ = caret_ = 0;
  scrollX_ = 0;
  topLine_ = 0;
  UpdateScrollBar();
  modified_ = false;
  canUndo_ = false;
  PlaceCaret();
  Redraw();
  NotifyParent(hwnd_, EN_UPDATE);
  NotifyParent(hwnd_, EN_CHANGE);
}

LRESULT TEditControl::OnCreate(const CREATESTRUCT* cs) {
  limit_ = Multi() ? kMultiLineLimit : kSingleLineLimit;
  if (Style() & ES_PASSWORD) password_ = '*';
  text_ = Filter(cs && cs->lpszName ? cs->lpszName : "");
  return 0;
}

LRESULT TEditControl::OnGetDlgCode(const MSG* m) const {
  LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
  if (Multi() && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN && (Style() & ES_WANTRETURN))
    code |= DLGC_WANTALLKEYS;
  return code;
}

LRESULT TEditControl::OnGetText(std::size_t room, char* buffer) const {
  if (room == 0) return 0;
  const std::size_t n = std::min(text_.size(), room - 1);
  std::memcpy(buffer, text_.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT TEditControl::OnSetFont(HFONT font, BOOL redraw) {
  font_ = font;
  if (focus_) {
    const Measure m = Measuring();
    ::CreateCaret(hwnd_, nullptr, 1, m.Height());
    ::ShowCaret(hwnd_);
  }
  if (redraw) Redraw();
  return 0;
}

LRESULT TEditControl::OnSetFocus() {
  focus_ = true;
  const Measure m = Measuring();
  ::CreateCaret(hwnd_, nullptr, 1, m.Height());
  PlaceCaret();
  ::ShowCaret(hwnd_);
  Redraw();
  NotifyParent(hwnd_, EN_SETFOCUS);
  return 0;
}

LRESULT TEditControl::OnKillFocus() {
  focus_ = false;
  ::DestroyCaret();
  Redraw();
  NotifyParent(hwnd_, EN_KILLFOCUS);
  return 0;
}

LRESULT TEditControl::OnVScroll(WPARAM code) {
  if (!Multi()) return 0;
  const int lines = static_cast<int>(Lines(text_).size());
  const int page = VisibleLines();
  int top = topLine_;
  switch (LOWORD(code)) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = static_cast<SHORT>(HIWORD(code)); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = lines; break;
    default: return 0;
  }
  top = std::clamp(top, 0, std::max(0, lines - page));
  if (top != topLine_) {
    topLine_ = top;
    UpdateScrollBar();
    PlaceCaret();
    Redraw();
    NotifyParent(hwnd_, EN_VSCROLL);
  }
  return 0;
}

LRESULT TEditControl::OnButtonDown(WPARAM keys, LPARAM point) {
  if (!focus_) ::SetFocus(hwnd_);
  const std::size_t p = PosFromPoint(GET_X_LPARAM(point), GET_Y_LPARAM(point));
  Select((keys & MK_SHIFT) ? anchor_ : p, p);
  ::SetCapture(hwnd_);
  tracking_ = true;
  return 0;
}

// A double click selects the word under the pointer.
LRESULT TEditControl::OnDoubleClick(LPARAM point) {
  const std::size_t p = PosFromPoint(GET_X_LPARAM(point), GET_Y_LPARAM(point));
  std::size_t a = p, b = p;
  while (a > 0 && IsWordChar(text_[a - 1])) --a;
  while (b < text_.size() && IsWordChar(text_[b])) ++b;
  Select(a, b);
  return 0;
}

LRESULT TEditControl::OnMouseMove(LPARAM point) {
  if (tracking_) Select(anchor_, PosFromPoint(GET_X_LPARAM(point), GET_Y_LPARAM(point)));
  return 0;
}

LRESULT TEditControl::OnButtonUp() {
  if (tracking_) {
    tracking_ = false;
    ::ReleaseCapture();
  }
  return 0;
}

LRESULT TEditControl::OnKeyDown(WPARAM key) {
  const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const std::vector<Line> lines = Lines(text_);
  const int li = LineOf(lines, caret_);
  std::size_t target = caret_;
  switch (key) {
    case VK_LEFT: {
      const auto [from, to] = Selection();
      target = !shift && from != to ? from : ctrl ? WordLeft(text_, caret_) : StepLeft(text_, caret_);
      break;
    }
    case VK_RIGHT: {
      const auto [from, to] = Selection();
      target = !shift && from != to ? to : ctrl ? WordRight(text_, caret_) : StepRight(text_, caret_);
      break;
    }
    case VK_HOME:
      target = ctrl ? 0 : lines[static_cast<std::size_t>(li)].start;
      break;
    case VK_END:
      target = ctrl ? text_.size() : lines[static_cast<std::size_t>(li)].start + lines[static_cast<std::size_t>(li)].length;
      break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!Multi()) return 0;
      const Measure m = Measuring();
      const RECT area = TextArea();
      const int page = std::max(1, static_cast<int>((area.bottom - area.top) / m.Height()));
      const int step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -page : page;
      const int to = std::clamp(li + step, 0, static_cast<int>(lines.size()) - 1);
      const int x = XOf(m, lines[static_cast<std::size_t>(li)], caret_);
      const Line& line = lines[static_cast<std::size_t>(to)];
      target = line.start;
      while (target < line.start + line.length && XOf(m, line, target + 1) <= x) ++target;
      break;
    }
    case VK_DELETE: {
      if (shift) {
        Cut();
        return 0;
      }
      const auto [from, to] = Selection();
      if (from == to) {
        if (caret_ >= text_.size()) return 0;
        anchor_ = StepRight(text_, caret_);
      }
      ReplaceSelection("", true);
      return 0;
    }
    case VK_INSERT:
      if (ctrl) Copy();
      else if (shift) Paste();
      return 0;
    default:
      return 0;
  }
  Select(shift ? anchor_ : target, target);
  return 0;
}

LRESULT TEditControl::OnChar(WPARAM ch) {
  switch (ch) {
    case 1:  // Ctrl+A
      Select(0, text_.size());
      return 0;
    case 3:  // Ctrl+C
      Copy();
      return 0;
    case 22:  // Ctrl+V
      Paste();
      return 0;
    case 24:  // Ctrl+X
      Cut();
      return 0;
    case 26:  // Ctrl+Z
      Undo();
      return 0;
    case '\b': {
      const auto [from, to] = Selection();
      if (from == to) {
        if (caret_ == 0) return 0;
        anchor_ = StepLeft(text_, caret_);
      }
      ReplaceSelection("", true);
      return 0;
    }
    case '\r':
      if (Multi()) ReplaceSelection("\r\n", true);
      return 0;
    case '\t':
      if (Multi()) ReplaceSelection("\t", true);
      return 0;
    default:
      if (ch >= 32 && ch < 256) ReplaceSelection(std::string(1, static_cast<char>(ch)), true);
      return 0;
  }
}

LRESULT TEditControl::OnGetSel(DWORD* start, DWORD* end) const {
  const auto [from, to] = Selection();
  if (start) *start = static_cast<DWORD>(from);
  if (end) *end = static_cast<DWORD>(to);
  return MAKELONG(static_cast<WORD>(from), static_cast<WORD>(to));
}

// A negative start keeps the caret and drops the selection; a negative end
// runs to the end of the text.
LRESULT TEditControl::OnSetSel(std::intptr_t start, std::intptr_t end) {
  if (start < 0) {
    Select(caret_, caret_);
  } else {
    const std::size_t to = end < 0 ? text_.size() : static_cast<std::size_t>(end);
    Select(static_cast<std::size_t>(start), to);
  }
  return 0;
}

LRESULT TEditControl::OnLimitText(WPARAM limit) {
  limit_ = limit ? static_cast<std::size_t>(limit) : (Multi() ? kMultiLineLimit : 0x7FFFFFFE);
  return 0;
}

LRESULT TEditControl::OnSetReadOnly(bool readOnly) {
  const DWORD style = Style();
  ::SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
  Redraw();
  return TRUE;
}

LRESULT TEditControl::OnSetPasswordChar(char password) {
  password_ = password;
  Redraw();
  return 0;
}

// A negative position stands for the caret's, a negative line for the
// caret's line.
LRESULT TEditControl::OnLineFromChar(std::intptr_t pos) const {
  return LineOf(Lines(text_), pos < 0 ? caret_ : static_cast<std::size_t>(pos));
}

LRESULT TEditControl::OnLineIndex(std::intptr_t line) const {
  const std::vector<Line> lines = Lines(text_);
  const int index = line < 0 ? LineOf(lines, caret_) : static_cast<int>(line);
  return index < static_cast<int>(lines.size()) ? static_cast<LRESULT>(lines[static_cast<std::size_t>(index)].start) : -1;
}

LRESULT TEditControl::OnLineLength(std::intptr_t pos) const {
  const std::vector<Line> lines = Lines(text_);
  const int li = LineOf(lines, pos < 0 ? caret_ : static_cast<std::size_t>(pos));
  return static_cast<LRESULT>(lines[static_cast<std::size_t>(li)].length);
}

// The first WORD of the buffer holds its size; no terminator is added.
LRESULT TEditControl::OnGetLine(WPARAM line, char* buffer) const {
  const std::vector<Line> lines = Lines(text_);
  if (line >= lines.size()) return 0;
  WORD size = 0;
  std::memcpy(&size, buffer, sizeof size);
  const Line& l = lines[line];
  const std::size_t n = std::min<std::size_t>(l.length, size);
  std::memcpy(buffer, text_.data() + l.start, n);
  return static_cast<LRESULT>(n);
}

LRESULT TEditControl::OnGetRect(RECT* rect) const {
  if (rect) *rect = TextArea();
  return 0;
}

LRESULT TEditControl::OnScrollCaret() {
  ShowCaretPosition();
  Redraw();
  return TRUE;
}

}  // namespace

LRESULT EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<TEditControl>(hwnd, msg, wParam, lParam);
}
