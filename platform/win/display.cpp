#include "platform/win/display.h"

#include "platform/win/focus.h"
#include "platform/win/rect.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

std::unique_ptr<DisplayBackend>& Current() {
  static std::unique_ptr<DisplayBackend> display;
  return display;
}

TopLevelKind KindOf(const Window& w) {
  if ((w.style & WS_POPUP) && (w.style & WS_CAPTION) != WS_CAPTION) return TopLevelKind::Popup;
  if (w.owner) return TopLevelKind::Dialog;
  return TopLevelKind::Frame;
}

}  // namespace

void AttachDisplay(std::unique_ptr<DisplayBackend> display) {
  for (HWND h : TopLevels())
    if (Window* w = Find(h)) w->announced = false;
  Current() = std::move(display);
  // Memory DCs made without a reference DC match this screen.
  SetScreenDevice(ScreenSize(), kScreenDpi);
  for (HWND h : TopLevels())
    if (Window* w = Find(h)) AnnounceTopLevel(*w);
}

DisplayBackend* CurrentDisplay() { return Current().get(); }

SIZE ScreenSize() {
  const DisplayBackend* d = CurrentDisplay();
  return d ? d->ScreenSize() : kVirtualScreen;
}

namespace win_internal {

void AnnounceTopLevel(Window& top) {
  DisplayBackend* d = CurrentDisplay();
  if (!d || top.IsChild()) return;
  TopLevelState state;
  state.rect = top.rect;
  state.visible = (top.style & WS_VISIBLE) != 0;
  state.minimized = top.minimized;
  state.active = GetActiveWindow() == top.handle;
  state.kind = KindOf(top);
  state.owner = top.owner;
  state.title = top.text;
  state.raised = top.raised;
  top.raised = false;
  top.announced = true;
  d->TopLevelChanged(top.handle, state);
  // A newly shown or resized window shows its pixels at once.
  if (state.visible && !state.minimized && top.raster)
    d->Present(top.handle, *top.raster, RECT{0, 0, top.raster->width, top.raster->height});
}

void PresentRaster(Window& top, const RECT& rect) {
  DisplayBackend* d = CurrentDisplay();
  if (!d || !top.raster || !top.announced || IsRectEmpty(&rect)) return;
  d->Present(top.handle, *top.raster, rect);
}

}  // namespace win_internal
