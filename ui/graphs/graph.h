#pragma once
// TGraph: the plotting surface of every graph. A viewport (pixels of the back
// buffer) shows a world window (the caller's units, y upwards); primitives
// draw into the bitmap and/or onto the screen as the window's drawing
// targets say, clipped to the viewport by clip regions. Texts are not
// clipped to the viewport. Labels are written over everything else: they
// wait until the picture is shown.

#include <memory>
#include <string>
#include <vector>

#include "ui/graphs/graph_window.h"
#include "ui/graphs/o_font.h"
#include "ui/graphs/o_pen.h"
#include "ui/graphs/viewport_mapping.h"

// A text waiting to be written over the finished picture.
struct TGraphLabel {
  TRect box;  // bitmap pixels
  std::string text;
  TOFont font;
  COLORREF color;
};

class TGraph : public TGraphWindow {
 public:
  TGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette = nullptr,
         TModule* module = nullptr);
  TGraph(TWindow* parent, int x, int y, int width, int height, DWORD style, COLORREF background,
         TOPalette* palette = nullptr, TModule* module = nullptr);
  // Over the dialog's control controlId (note: background before style).
  TGraph(TDialog* dialog, int controlId, COLORREF background, DWORD style,
         TOPalette* palette = nullptr, TModule* module = nullptr);
  TGraph(TDialog* dialog, int controlId, int x, int y, int width, int height, COLORREF background,
         DWORD style, TOPalette* palette = nullptr, TModule* module = nullptr);
  ~TGraph() override = default;

  const char* GetClassName() override { return "TGraph"; }
  void SetupWindow() override;

  // Mapping. Set the viewport first, then the world window.
  void SetViewport(int left, int top, int width, int height, int frame = 0, int clear = 0);
  void SetWorldWindow(double xmin, double xmax, double ymin, double ymax);
  TPoint WorldToDevice(double x, double y) const { return mapping_.WorldToDevice(x, y); }
  void WorldToDevice(double x, double y, int* px, int* py) const;
  // A window-client point in stretch mode, a bitmap point in scroll mode.
  void DeviceToWorld(int px, int py, double* x, double* y) const;
  TPoint LocalToDevice(int x, int y) const { return mapping_.LocalToDevice(x, y); }
  TPoint DeviceToLocal(int x, int y) const { return mapping_.DeviceToLocal(x, y); }
  const ViewportMapping& Mapping() const { return mapping_; }

  // Drawing; each returns the previous current point in local pixels.
  TPoint LineTo(double x, double y, int draw);
  TPoint LineToLocal(int x, int y, int draw);
  TPoint DrawPoint(double x, double y, COLORREF color);
  TPoint DrawPointLocal(int x, int y, COLORREF color);
  TPoint DrawSquarePoint(double x, double y, COLORREF color);
  TPoint DrawSquarePointLocal(int x, int y, COLORREF color);
  TPoint DrawVerticalStick(double x, double y);
  TPoint DrawHorizontalStick(double x, double y);
  TSize SetMarkerSize(int dx, int dy);
  TSize SetMarkerSizeWorld(double dx, double dy);
  TSize GetMarkerSize() const { return TSize(markerWidth_, markerHeight_); }
  void ClearViewport();

  // Pens, texts, fonts.
  void SetPen(int style, int width, COLORREF color);
  COLORREF SetPenColor(COLORREF color);
  int SetPenWidth(int width);
  COLORREF GetPenColor() const { return pen_.GetColor(); }
  int GetPenWidth() const { return pen_.GetWidth(); }
  void ReselectPen();
  void ResetPen();
  void ReleasePens();
  void RestoreFonts();
  COLORREF SetTextColor(COLORREF color);
  void SelectFont(TOFont& font);
  // x, y in bitmap pixels; align as SetTextAlign takes it.
  void TextOut(int x, int y, const char* text, UINT align);
  // A label written into box (bitmap pixels) in the font given and the
  // present text colour, over whatever is drawn until the picture is next
  // shown; clearing the picture drops it.
  void AddLabel(const TRect& box, const std::string& text, const TOFont& font);
  const std::vector<TGraphLabel>& WaitingLabels() const { return labels_; }
  // Draws the waiting labels, then shows the picture.
  void CopyBitmapToWindow() override;
  void FillBackground() override;
  void SendPaint();

  // The DCs the primitives draw on: screen first, then bitmap.
  template <class F>
  void ForEachDrawingDC(F&& f) {
    if (DrawsToScreen() && GetWindowDC()) f(*GetWindowDC());
    if (DrawsToBitmap() && GetMemoryDC()) f(*GetMemoryDC());
  }

 protected:
  void SelectDrawingObjects(TDC& memoryDc) override;

 private:
  void DrawLabels();

  void SelectClip();
  COLORREF Nearest(COLORREF color) const;
  TPoint MarkAt(POINT device, COLORREF color, bool square);

  std::unique_ptr<TRegion> screenClip_;
  std::unique_ptr<TRegion> bitmapClip_;
  ViewportMapping mapping_;
  int frame_ = 0;
  TPoint current_;
  TOPen pen_{PS_INSIDEFRAME, 1, 0};
  int markerWidth_ = 0, markerHeight_ = 0;
  std::vector<TGraphLabel> labels_;
};

// Factories: each allocates a graph, sets the caption when a title is given,
// creates the window, paints it and returns the graph.
TGraph* NewGraph(TWindow* parent, DWORD style, COLORREF background, TOPalette* palette = nullptr,
                 TModule* module = nullptr);
TGraph* NewGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
                 COLORREF background, TOPalette* palette = nullptr, TModule* module = nullptr);
TGraph* NewGraph(TWindow* parent, const char* title, DWORD style, COLORREF background,
                 TOPalette* palette = nullptr, TModule* module = nullptr);
TGraph* NewGraph(TWindow* parent, const char* title, int x, int y, int width, int height,
                 DWORD style, COLORREF background, TOPalette* palette = nullptr,
                 TModule* module = nullptr);

// Closes and deletes a window, then repaints what it covered of its parent.
void CloseAndDeleteWindow(TWindow* window);
