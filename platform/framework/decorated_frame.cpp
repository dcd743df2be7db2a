#include "platform/framework/decorated_frame.h"

#include "platform/controls/menu.h"
#include "platform/framework/gadget_window.h"
#include "platform/resources/resource_registry.h"

DEFINE_RESPONSE_TABLE1(TDecoratedFrame, TFrameWindow)
  EV_WM_MENUSELECT,
END_RESPONSE_TABLE;

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection, TModule* module)
    : TFrameWindow(parent, title, clientWnd, false, module), TrackMenuSelection(trackMenuSelection) {}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
  decoration.SetParent(this);
  decoration.ClearFlag(wfAutoCreate);  // made by SetupWindow, after the frame
  Decorations.push_back({&decoration, location});
  if (HWindow) {
    decoration.Create();
    LayoutClient();
  }
}

void TDecoratedFrame::SetupWindow() {
  TFrameWindow::SetupWindow();
  for (const Decoration& d : Decorations)
    if (!d.Window->HWindow) d.Window->Create();
  LayoutClient();
}

namespace {

// The thickness a decoration takes from its edge.
int Thickness(TWindow& window, bool vertical) {
  if (auto* bar = dynamic_cast<TGadgetWindow*>(&window)) {
    const TSize size = bar->GetDesiredSize();
    return vertical ? size.cx : size.cy;
  }
  const TRect r = window.GetWindowRect();
  return vertical ? (r.Width() > 0 ? r.Width() : window.Attr.W) : (r.Height() > 0 ? r.Height() : window.Attr.H);
}

}  // namespace

TRect TDecoratedFrame::ClientArea() {
  TRect area = GetClientRect();
  for (const Decoration& d : Decorations) {
    if (!d.Window->HWindow || !(d.Window->GetStyle() & WS_VISIBLE)) continue;
    switch (d.Location) {
      case Top: area.top += Thickness(*d.Window, false); break;
      case Bottom: area.bottom -= Thickness(*d.Window, false); break;
      case Left: area.left += Thickness(*d.Window, true); break;
      case Right: area.right -= Thickness(*d.Window, true); break;
    }
  }
  return area;
}

void TDecoratedFrame::LayoutClient() {
  if (!HWindow) return;
  TRect area = GetClientRect();
  for (const Decoration& d : Decorations) {
    if (!d.Window->HWindow || !(d.Window->GetStyle() & WS_VISIBLE)) continue;
    switch (d.Location) {
      case Top: {
        const int h = Thickness(*d.Window, false);
        d.Window->MoveWindow(area.left, area.top, area.Width(), h, true);
        area.top += h;
        break;
      }
      case Bottom: {
        const int h = Thickness(*d.Window, false);
        d.Window->MoveWindow(area.left, area.bottom - h, area.Width(), h, true);
        area.bottom -= h;
        break;
      }
      case Left: {
        const int w = Thickness(*d.Window, true);
        d.Window->MoveWindow(area.left, area.top, w, area.Height(), true);
        area.left += w;
        break;
      }
      case Right: {
        const int w = Thickness(*d.Window, true);
        d.Window->MoveWindow(area.right - w, area.top, w, area.Height(), true);
        area.right -= w;
        break;
      }
    }
  }
  TFrameWindow::LayoutClient();
}

void TDecoratedFrame::EvMenuSelect(UINT itemId, UINT flags, HMENU menu) {
  if (TrackMenuSelection) {
    for (const Decoration& d : Decorations) {
      auto* bar = dynamic_cast<TMessageBar*>(d.Window);
      if (!bar) continue;
      // The menu closed (flags 0xFFFF, no menu) or a pop-up is highlighted: no hint.
      if ((flags == 0xFFFF && menu == nullptr) || (flags & MF_POPUP)) {
        bar->SetHintText(nullptr);
      } else {
        const char* hint = FindStringResource(itemId);
        bar->SetHintText(hint ? hint : "");
      }
      break;
    }
  }
  DefaultProcessing();
}

TFloatingFrame::TFloatingFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool shrinkToClient,
                               TModule* module)
    : TFrameWindow(parent, title, clientWnd, shrinkToClient, module) {
  Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER | WS_CLIPCHILDREN;
  Attr.ExStyle |= WS_EX_TOOLWINDOW;
}
