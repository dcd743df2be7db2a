#include "editor/edit_graph.h"

TEditGraph::TEditGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                       COLORREF background)
    : TGGraph(parent, x, y, width, height, style, background) {}

TEditGraph::~TEditGraph() = default;

COLORREF TEditGraph::ContrastColor() const {
  return GetBackgroundColor() == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void TEditGraph::DrawInto(DWORD targets) {
  SetStyle(targets | (IsScrollMode() ? 0 : kGraphStretch));
}
