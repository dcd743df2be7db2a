#pragma once
// TColorPicture: the window that shows the composite of a TColorImage as a
// picture in physical coordinates (the image's pixel size). Its popup menu
// changes the colour scale, Z scale, brightness and contrast (each change
// composes the image anew), zooms, flips, switches the axes and the colour
// bar, opens the energy and RGB sections through the point last clicked and
// a readout of the colour under the mouse, and sets its scale in a dialog.
// Of the pictures of a synthesis session, the one set up last has the
// "Tune" palette. After every redraw it posts 0x7E9 to the session's run's
// owner window; a new colour mode goes to its parent as 0x7E8.

#include <string>

#include "synthesis/colour_image.h"
#include "synthesis/picture_raster.h"
#include "ui/graphs/general_graph.h"

constexpr UINT WM_PICTURE_MODE = 0x7E8;
constexpr UINT WM_PICTURE_DRAWN = 0x7E9;

// Commands of the picture's menu.
enum : UINT {
  CM_PICTURE_GRAY = 201, CM_PICTURE_NATURAL = 202, CM_PICTURE_TV = 204, CM_PICTURE_PSEUDO = 208,
  CM_PICTURE_LINE = 216, CM_PICTURE_CONTINUOUS = 232,
  CM_PICTURE_LOG = 300, CM_PICTURE_LINEAR = 301, CM_PICTURE_BRIGHTNESS = 302,
  CM_PICTURE_BRIGHTER = 303, CM_PICTURE_DARKER = 304, CM_PICTURE_CONTRAST = 305,
  CM_PICTURE_MORE_CONTRAST = 306, CM_PICTURE_LESS_CONTRAST = 307,
  CM_PICTURE_ACTUAL_SIZE = 400, CM_PICTURE_ZOOM2 = 401, CM_PICTURE_ZOOM5 = 402,
  CM_PICTURE_CUSTOM_ZOOM = 403,
  CM_PICTURE_COLOR_SCALE = 500, CM_PICTURE_AXES = 501, CM_PICTURE_LARGER = 502,
  CM_PICTURE_SMALLER = 503,
  CM_PICTURE_ENERGY_SECTIONS = 600, CM_PICTURE_RGB_SECTIONS = 601,
  CM_PICTURE_COLOR_OF_POINT = 700, CM_PICTURE_CURRENT_POINT = 701, CM_PICTURE_TRAIL_POINT = 702,
  CM_PICTURE_FLIP_H = 750, CM_PICTURE_FLIP_V = 751,
};

class TColorPictureTune;
class TRGBGraph;
struct TSynthesisSession;

class TColorPicture : public TGGraph {
 public:
  TColorPicture(TSynthesisSession& session, TWindow* parent, int x, int y, int width, int height,
                DWORD style, int extra, TColorImage* image);
  ~TColorPicture() override;

  void SetupWindow() override;
  void SetTitle(const std::string& text);
  void Redraw(int recentre);

  std::string title;
  float zoom = 1.0f;
  int blackLevel = 0;
  int savedGamma = 1;
  int mode = 17;
  int bitmapWidth = 0, bitmapHeight = 0;
  int centreX = 0, centreY = 0;
  TPictureView view;
  int clickX = 0, clickY = 0;
  int drawAxes = 0;
  int drawColorScale = 0;
  int flipHorizontal = 0, flipVertical = 0;
  TRGBGraph* readout = nullptr;  // owned
  int trail = 0;                 // 1: the readout keeps a trail of colours
  TColorImage* image;
  int menuOn = 1;  // 0 for an older picture of the same image

  void CmColorScale(WPARAM id);
  void CmTone(WPARAM id);
  void CmZoom(WPARAM id);
  void CmOptions(WPARAM id);
  void CmFlipHorizontal();
  void CmFlipVertical();
  void CmEnergySections();
  void CmRGBSections();
  void CmColorOfPoint(WPARAM id);
  LRESULT EvReadoutClosed(WPARAM, LPARAM);
  void EvActivate(UINT active, bool minimized, HWND other);
  void EvRButtonDown(UINT modKeys, TPoint& point) override;
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvDestroy();

  // The world point of a bitmap point of the picture.
  void BitmapToWorld(int x, int y, double& wx, double& wy) const;
  // The image pixel under a bitmap point; false outside the image.
  bool ImagePixelAt(int x, int y, int& column, int& row) const;

 private:
  void Recompose();
  void SetWorld();
  void PaintAxes();
  void PaintColorScale();
  double PixelSize() const;
  TSynthesisSession& session_;
  // The palette when it serves this picture, else null.
  TColorPictureTune* OwnTune() const;
  void UpdateTuneButtons();
  void CloseReadout();
  // The readout shows the colour of the picture at a bitmap point.
  void ShowColorAt(const TPoint& point);

  DECLARE_RESPONSE_TABLE(TColorPicture);
};

// Opens a new picture of the image (its previous picture's menu turned off)
// in the session.
TColorPicture* ShowColorImage(TSynthesisSession& session, TColorImage& image, TWindow* parent, int x,
                              int y, int width, int height, DWORD style);
