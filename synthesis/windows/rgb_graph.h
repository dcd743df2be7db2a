#pragma once
// TRGBGraph: the "Color" readout of a colour picture. It marks the colour of
// the picture pixel under the mouse in the CIE 1931 chromaticity diagram
// (drawn over the gamut of the display's primaries) and prints its x, y and
// R, G, B. With a trail the diagram is kept, so successive colours leave a
// track of markers and no texts. Closing it from its system menu asks the
// picture, its parent, to delete it (user message 0x7E9).

#include <string>
#include <vector>

#include "platform/win/types.h"
#include "ui/graphs/graph.h"
#include "ui/graphs/o_font.h"

constexpr UINT WM_READOUT_CLOSED = 0x7E9;
constexpr DWORD kReadoutStyle = 0x80CE5000;
constexpr int kReadoutSize = 200;

// The chromaticity (x, y) of a display colour; false for black, which has
// none.
bool ColorChromaticity(COLORREF colour, double& x, double& y);
// The colour with its largest byte raised to 255 (black stays black).
COLORREF FullBrightness(COLORREF colour);
// The display colour of the chromaticity (x, y) at full brightness; false
// outside the gamut of the display's primaries.
bool GamutColor(double x, double y, COLORREF& colour);

class TRGBGraph : public TGraph {
 public:
  TRGBGraph(TWindow* picture, int x, int y);
  ~TRGBGraph() override;

  void SetupWindow() override;
  // trail 0: the diagram anew with the colour's marker and texts; trail 1:
  // one more marker over what is there.
  void ShowColor(COLORREF colour, int trail);
  // The picture is deleting this window itself: no close request then.
  void Detach() { notifyPicture_ = false; }
  // The texts the readout shows now, top to bottom (none for black).
  const std::vector<std::string>& Texts() const { return texts_; }

  void EvSysCommand(UINT command, TPoint& point);
  void EvDestroy();

 private:
  void SetMapping();
  void DrawDiagram();
  void AskPictureToClose();

  TOFont font_;
  std::vector<std::string> texts_;
  bool notifyPicture_ = true;

  DECLARE_RESPONSE_TABLE(TRGBGraph);
};
