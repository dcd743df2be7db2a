#pragma once
// TOControlBar: a control bar with a two-tone border whose timer shows the
// hint of the gadget the mouse rests on, read from the string resources by
// the gadget's command identifier.

#include <memory>
#include <string>

#include "platform/framework/gadget_window.h"
#include "ui/dialogs/hint_window.h"

constexpr UINT_PTR kHintTimer = 10000;
constexpr UINT kHintTickMs = 100;

class TOControlBar : public TControlBar {
 public:
  TOControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
               TFont* font = nullptr, TModule* module = nullptr);
  ~TOControlBar() override;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void SetHintsOn(int on) { HintsOn = on; }
  void SetHintColors(COLORREF background, COLORREF shadow) {
    HintBkColor = background;
    HintShadowColor = shadow;
  }
  void SetHintStringOffset(int offset) { HintStringOffset = offset; }
  void SetHintAnyWindow(int any) { HintAnyWindow = any; }
  void SetHintPalette(TOPalette* palette) { HintPalette = palette; }
  // One tick of the hint timer, with the mouse at this screen point.
  void HintTick(POINT screenMouse);

  void EvTimer(UINT timerId);
  void EvLButtonDown(UINT modKeys, TPoint& point);

  int HintsOn = 0;
  TGadget* HintGadget = nullptr;
  int HintTicks = 0;
  int HintDelay = 5;
  int HintStringOffset = 0;
  std::unique_ptr<TShowHelpWnd> Hint;
  std::string HintText;
  COLORREF HintBkColor = RGB(255, 255, 64);
  COLORREF HintShadowColor = RGB(64, 64, 64);
  int HintAnyWindow = 0;
  TOPalette* HintPalette = nullptr;

 private:
  void DropHint();
  bool MouseOnBar(POINT screenMouse) const;

  DECLARE_RESPONSE_TABLE(TOControlBar);
};
