#include "analysis/windows/c_graph.h"

#include "platform/framework/dialog.h"
#include "resources/analysis_ids.h"

DEFINE_RESPONSE_TABLE1(TCGraph, TGraph)
  EV_COMMAND(CM_GRAPH_BACKGROUND, CmBackground),
END_RESPONSE_TABLE;

TCGraph::TCGraph(TDialog* owner, int controlId, COLORREF background, DWORD style,
                 TOPalette* palette)
    : TGraph(owner, controlId, background, style, palette), Owner(owner) {}

TCGraph::TCGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                 COLORREF background, TOPalette* palette)
    : TGraph(parent, x, y, width, height, style, background, palette), Owner(parent) {}

TCGraph::~TCGraph() = default;

void TCGraph::CmBackground() {
  CmBackgroundColor();
  // Also after a cancelled chooser: the owner then redraws on the same colour.
  if (Owner && Owner->GetHandle())
    Owner->SendMessage(WM_PLOT_BACKGROUND, 0, static_cast<LPARAM>(GetBackgroundColor()));
}

COLORREF PlotContrastColor(const TGraphWindow& plot) {
  return plot.GetBackgroundColor() == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}
