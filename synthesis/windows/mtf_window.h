#pragma once
// TMtfGraph: the MTF window of the PSF and MTF folder: the meridional and
// sagittal modulation transfer functions over spatial frequency, with axis
// titles and a legend. It may be resized; the curves are drawn anew for the
// new size rather than stretched.

#include <string>
#include <vector>

#include "ui/graphs/graph.h"

struct TMtfCurves {
  std::vector<double> meridional, sagittal;  // at k * step, k = 0, 1, ...
  double step = 0.0;                         // frequency between samples
  std::string frequencyTitle;                // the frequency axis with its unit
};

class TMtfGraph : public TGraph {
 public:
  TMtfGraph(TWindow* parent, int x, int y, int width, int height, TMtfCurves curves);

  void SetupWindow() override;
  void EvSize(UINT sizeType, TSize& size);
  const TMtfCurves& Curves() const { return curves_; }

 private:
  void DrawCurves();

  TMtfCurves curves_;

  DECLARE_RESPONSE_TABLE(TMtfGraph);
};
