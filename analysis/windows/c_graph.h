#pragma once
// TCGraph: the plot of the analysis windows. A graph over a placeholder of
// its owner's dialog that, when the user picks a new background colour from
// its popup menu, tells the owner (message 0x402, the colour in the second
// parameter), so that the owner can give all its plots that background and
// draw its curves again.

#include "ui/graphs/graph.h"

class TCGraph : public TGraph {
 public:
  TCGraph(TDialog* owner, int controlId, COLORREF background, DWORD style,
          TOPalette* palette = nullptr);
  TCGraph(TWindow* parent, int x, int y, int width, int height, DWORD style, COLORREF background,
          TOPalette* palette = nullptr);
  ~TCGraph() override;

  const char* GetClassName() override { return "TCGraph"; }
  void CmBackground();

  TWindow* Owner = nullptr;  // told of a new background; not owned

  DECLARE_RESPONSE_TABLE(TCGraph);
};

// Contrast colour of a plot: black on white, else white.
COLORREF PlotContrastColor(const TGraphWindow& plot);
