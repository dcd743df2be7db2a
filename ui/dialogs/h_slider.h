#pragma once
// THSlider: a horizontal slider control with a ruler. The thumb runs along a
// sunken groove over the range's positions; a drag of the thumb, a click
// beside it and the arrow, Page, Home and End keys move it, and each move is
// told to the parent as WM_HSCROLL (the scroll code in the low word, the
// position in the high word, the slider's handle as lParam), as a
// scroll-bar control tells it, with SB_ENDSCROLL when the move is over.

#include "platform/framework/window.h"

class THSlider : public TWindow {
 public:
  // thumbResId: the bitmap resource of the thumb; 0 draws a raised button.
  THSlider(TWindow* parent, int id, int x, int y, int w, int h, int thumbResId = 0,
           TModule* module = nullptr);
  ~THSlider() override;

  const char* GetClassName() override { return "THSlider"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void SetRange(int min, int max);
  void GetRange(int& min, int& max) const {
    min = Min;
    max = Max;
  }
  // Ticks every ticGap positions; snap moves the thumb to the nearest tick.
  void SetRuler(int ticGap, bool snap = false);
  int GetPosition() const { return Pos; }
  // Kept within the range; the parent is not told.
  void SetPosition(int position);

  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvLButtonDblClk(UINT modKeys, TPoint& point);
  void EvMouseMove(UINT modKeys, TPoint& point);
  void EvLButtonUp(UINT modKeys, TPoint& point);
  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
  UINT EvGetDlgCode(const MSG* msg);

  // Pixels from the client edges to the ends of the thumb's travel.
  int ThumbWidth() const;
  // The client x of the thumb's centre at a position, and back.
  int PositionToX(int position) const;
  int XToPosition(int x) const;

 private:
  // Moves to the position (snapped, within the range) and tells the parent.
  void MoveTo(int position, UINT code);
  void Notify(UINT code);

  int ThumbResId;
  HBITMAP Thumb = nullptr;
  int Min = 0, Max = 100;
  int Pos = 0;
  int TicGap = 10;
  bool Snap = false;
  bool Tracking = false;
  int GrabOffset = 0;  // pointer x minus thumb centre when the drag began

  DECLARE_RESPONSE_TABLE(THSlider);
};
