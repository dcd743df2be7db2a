#include "platform/controls/control_colors.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/region.h"
#include "platform/win/classic_painter.h"
#include "platform/win/message_queue.h"
#include "platform/win/system_metrics.h"
#include "platform/win/window.h"

HBRUSH DefaultControlColors(HDC dc, UINT ctlColorCode) {
  const bool window = ctlColorCode == CTLCOLOR_EDIT || ctlColorCode == CTLCOLOR_LISTBOX;
  const int background = window ? COLOR_WINDOW : COLOR_BTNFACE;
  ::SetBkColor(dc, ::GetSysColor(background));
  ::SetTextColor(dc, ::GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  return ::GetSysColorBrush(background);
}

HBRUSH RequestControlColors(HWND control, HDC dc, UINT ctlColorCode) {
  DefaultControlColors(dc, ctlColorCode);
  HWND parent = ::GetParent(control);
  if (parent == nullptr) return DefaultControlColors(dc, ctlColorCode);
  auto brush = reinterpret_cast<HBRUSH>(::SendMessage(parent, WM_CTLCOLORMSGBOX + ctlColorCode,
                                                      reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(control)));
  return brush ? brush : DefaultControlColors(dc, ctlColorCode);
}
