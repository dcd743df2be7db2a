#pragma once
// TBtn: a push button of a dialog template drawn entirely from bitmaps of
// the resources (up, down, disabled), optionally a toggle, optionally with a
// polygonal click area. It tells its dialog about presses, releases and the
// mouse passing over it.

#include "platform/framework/button.h"
#include "platform/gdi/gdi.h"

constexpr UINT WM_BTN_RELEASED = 0x040D;
constexpr UINT WM_BTN_PRESSED = 0x040E;
constexpr UINT WM_BTN_HOVERED = 0x040F;

class TBtn : public TButton {
 public:
  TBtn(TWindow* dialog, int controlId, const POINT* points = nullptr, int pointCount = 0,
       TModule* module = nullptr);
  ~TBtn() override;

  // first 0: the bitmaps are control id + 1000, 1001, 1002. mode 1: one
  // bitmap for all states; 2: the up bitmap also when disabled.
  void LoadBitmaps(int toggle, int mode, int first = 0);
  void SetState(int state);  // 0 up, 1 down, -1 disabled
  int GetState() const { return State; }
  void PaintBitmap();

  void EvPaint();
  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvMouseMove(UINT modKeys, TPoint& point);
  void EvLButtonUp(UINT modKeys, TPoint& point);
  void EvLButtonDblClk(UINT modKeys, TPoint& point);

  int UpId = 0, DownId = 0, DisabledId = 0;
  HBITMAP UpBitmap = nullptr, DownBitmap = nullptr, DisabledBitmap = nullptr;
  BITMAP BitmapInfo{};
  TRect ClientRect;
  int State = 0;
  int Toggle = 0;
  int BitmapMode = 0;
  int Tracking = 0;
  const POINT* Points;
  int PointCount;
  HRGN ClickRegion = nullptr;

 private:
  bool InClickArea(const TPoint& p) const;
  void Notify(UINT message);
  void Release(const TPoint& point);
  void FreeBitmaps();

  DECLARE_RESPONSE_TABLE(TBtn);
};
