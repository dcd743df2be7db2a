#include "analysis/windows/window_place.h"

#include "platform/framework/window.h"

TPoint PlaceBelowMenuBar(const TWindow* editor) {
  TPoint origin(0, 0);
  if (editor && editor->GetHandle()) editor->ClientToScreen(origin);
  return origin;
}
