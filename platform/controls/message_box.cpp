#include "platform/controls/message_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/controls/owner_draw.h"
#include "platform/controls/static_control.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
#include "platform/win/classic_painter.h"
#include "platform/win/display.h"
#include "platform/win/focus.h"
#include "platform/win/message_beep.h"
#include "platform/win/message_queue.h"
#include "platform/win/painting.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window.h"

namespace {

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

constexpr int kIconId = 20;
constexpr int kTextId = 0xFFFF;
constexpr int kButtonWidth = 50;   // dialog units
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kMargin = 8;
constexpr int kIconUnits = 20;     // dialog units of the 32-pixel icon
constexpr int kMaxTextPixels = 320;

struct ButtonSpec {
  int id;
  const char* text;
};

std::vector<ButtonSpec> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

struct BoxState {
  UINT type;
  std::vector<ButtonSpec> buttons;
  int answer = 0;  // the button pressed; 0 while none was
};

void Circle(HDC dc, int x, int y, int size, COLORREF fill, COLORREF edge) {
  HBRUSH brush = ::CreateSolidBrush(fill);
  HPEN pen = ::CreatePen(PS_SOLID, 1, edge);
  HBRUSH oldBrush = ::SelectObject(dc, brush);
  HPEN oldPen = ::SelectObject(dc, pen);
  ::Ellipse(dc, x, y, x + size, y + size);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(brush);
  ::DeleteObject(pen);
}

void Glyph(HDC dc, const RECT& box, const char* text, COLORREF color, int height) {
  HFONT font = ::CreateFont(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_ROMAN,
                            "Times New Roman");
  HFONT old = ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, color);
  RECT r = box;
  ::DrawText(dc, text, static_cast<int>(std::strlen(text)), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
}

// The classic icons, drawn: a red stop circle, a question and an
// information bubble, a yellow warning triangle.
void DrawIcon(HDC dc, const RECT& r, UINT icon) {
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
  const int x = r.left, y = r.top;
  switch (icon) {
    case MB_ICONHAND:
      Circle(dc, x, y, 32, RGB(255, 0, 0), RGB(128, 0, 0));
      Glyph(dc, r, "X", RGB(255, 255, 255), 22);
      break;
    case MB_ICONQUESTION:
      Circle(dc, x, y, 32, RGB(255, 255, 255), RGB(0, 0, 0));
      Glyph(dc, r, "?", RGB(0, 0, 255), 24);
      break;
    case MB_ICONEXCLAMATION: {
      HBRUSH brush = ::CreateSolidBrush(RGB(255, 255, 0));
      HBRUSH oldBrush = ::SelectObject(dc, brush);
      HPEN oldPen = ::SelectObject(dc, reinterpret_cast<HPEN>(::GetStockObject(BLACK_PEN)));
      const POINT triangle[3] = {{x + 16, y + 1}, {x + 31, y + 30}, {x + 1, y + 30}};
      ::Polygon(dc, triangle, 3);
      ::SelectObject(dc, oldBrush);
      ::SelectObject(dc, oldPen);
      ::DeleteObject(brush);
      RECT mark{r.left, r.top + 6, r.right, r.bottom};
      Glyph(dc, mark, "!", RGB(0, 0, 0), 20);
      break;
    }
    default:
      Circle(dc, x, y, 32, RGB(255, 255, 255), RGB(0, 0, 0));
      Glyph(dc, r, "i", RGB(0, 0, 255), 24);
      break;
  }
}

INT_PTR BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<BoxState*>(::GetWindowLongPtr(hwnd, DWL_USER));
  switch (msg) {
    case WM_INITDIALOG: {
      ::SetWindowLongPtr(hwnd, DWL_USER, lParam);
      state = reinterpret_cast<BoxState*>(lParam);
      const int def = static_cast<int>((state->type & MB_DEFMASK) >> 8);
      const int index = def < static_cast<int>(state->buttons.size()) ? def : 0;
      HWND button = ::GetDlgItem(hwnd, state->buttons[static_cast<std::size_t>(index)].id);
      ::SendMessage(hwnd, DM_SETDEFID, static_cast<WPARAM>(state->buttons[static_cast<std::size_t>(index)].id), 0);
      ::SetFocus(button);
      return FALSE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (state && item->CtlID == kIconId) DrawIcon(item->hDC, item->rcItem, state->type & MB_ICONMASK);
      return TRUE;
    }
    case WM_COMMAND: {
      if (!state) return FALSE;
      int id = LOWORD(wParam);
      const bool known = std::any_of(state->buttons.begin(), state->buttons.end(),
                                     [id](const ButtonSpec& b) { return b.id == id; });
      // Escape cancels where there is a Cancel button, and a lone OK takes it too.
      if (id == IDCANCEL && !known) {
        if (state->buttons.size() == 1) id = state->buttons[0].id;
        else return TRUE;
      } else if (!known) {
        return FALSE;
      }
      state->answer = id;
      ::EndDialog(hwnd, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Lays the box out in dialog units of its font: icon, text, a row of buttons.
int RunBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  BoxState state{type, ButtonsOf(type)};
  HFONT font = ::CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                            "MS Sans Serif");
  HDC dc = ::GetDC(nullptr);
  HFONT oldFont = ::SelectObject(dc, font);
  RECT measure{0, 0, kMaxTextPixels, 0};
  ::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SIZE letters{};
  ::GetTextExtentPoint32(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
  TEXTMETRIC tm;
  ::GetTextMetrics(dc, &tm);
  ::SelectObject(dc, oldFont);
  ::ReleaseDC(nullptr, dc);
  ::DeleteObject(font);
  const int baseX = std::max<int>(1, (letters.cx / 26 + 1) / 2), baseY = std::max<int>(1, tm.tmHeight);
  const int textW = (measure.right * 4 + baseX - 1) / baseX + 2;
  const int textH = std::max((measure.bottom * 8 + baseY - 1) / baseY, 8);

  const bool hasIcon = (type & MB_ICONMASK) != 0;
  const int textX = kMargin + (hasIcon ? kIconUnits + kMargin : 0);
  const int n = static_cast<int>(state.buttons.size());
  const int buttonsW = n * kButtonWidth + (n - 1) * kButtonGap;
  const int width = std::max(textX + textW + kMargin, buttonsW + 2 * kMargin);
  const int bodyH = std::max(textH, hasIcon ? kIconUnits : 0);
  const int buttonY = kMargin + bodyH + kMargin;
  const int height = buttonY + kButtonHeight + kMargin;

  std::vector<ControlTemplate> controls;
  if (hasIcon)
    controls.push_back({"Static", "", kIconId, kMargin, kMargin, kIconUnits, kIconUnits, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0});
  const short textY = static_cast<short>(kMargin + (bodyH - textH) / 2);
  controls.push_back({"Static", text.c_str(), kTextId, static_cast<short>(textX), textY, static_cast<short>(textW),
                      static_cast<short>(textH), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0});
  int x = (width - buttonsW) / 2;
  const int def = static_cast<int>((type & MB_DEFMASK) >> 8);
  for (int i = 0; i < n; ++i) {
    const DWORD kind = i == (def < n ? def : 0) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    controls.push_back({"Button", state.buttons[static_cast<std::size_t>(i)].text,
                        state.buttons[static_cast<std::size_t>(i)].id, static_cast<short>(x),
                        static_cast<short>(buttonY), kButtonWidth, kButtonHeight,
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | kind, 0});
    x += kButtonWidth + kButtonGap;
  }
  DialogTemplate t{};
  t.key.name = "MESSAGEBOX";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  t.cx = static_cast<short>(width);
  t.cy = static_cast<short>(height);
  t.caption = caption.c_str();
  t.class_name = "";
  t.font_size = 8;
  t.font_face = "MS Sans Serif";
  t.controls = controls.data();
  t.control_count = static_cast<int>(controls.size());
  t.menu = ResourceKey{};
  ::DialogBoxIndirectParam(nullptr, &t, owner, BoxProc, reinterpret_cast<LPARAM>(&state));
  if (state.answer != 0) return state.answer;
  // Nobody could answer (no input will ever come): the default button.
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return MessageBoxDefaultAnswer(type);
}

}  // namespace

int MessageBoxDefaultAnswer(UINT type) {
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},          {IDOK, IDCANCEL, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},     {IDYES, IDNO, IDNO},         {IDRETRY, IDCANCEL, IDCANCEL},
  };
  const UINT set = type & MB_TYPEMASK;
  const UINT def = (type & MB_DEFMASK) >> 8;
  if (set >= std::size(kButtons) || def > 2) return IDOK;
  return kButtons[set][def];
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  MessageBoxRequest request{owner, text ? text : "", caption ? caption : "", type};
  if (Answerer()) return Answerer()(request);
  if (CurrentDisplay() == nullptr) {
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return MessageBoxDefaultAnswer(type);
  }
  if (type & MB_ICONMASK) ::MessageBeep(type & MB_ICONMASK);
  return RunBox(owner, request.text, request.caption, type);
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { Answerer() = std::move(answerer); }
