#pragma once
// TToolBarWnd: a floating palette of bitmap buttons under a tiny caption
// (70 % of a normal caption's height, no close box): dragging the caption
// moves the palette, its box opens the palette's system menu. A button's
// status text
// (the string resource of its command id) goes to ShowStatusText as soon as
// the pointer enters it, its tool tip (the string at id + hint offset) shows
// after the pointer has rested on it for the tip delay. The palette's system
// menu lays it out in one row, one column or its default grid, keeps it on
// top of other windows, and closes it. A click on a button is a command for
// the palette's parent (the editing view, which passes on what it does not
// handle).

#include <memory>

#include "editor/windows/o_tool_box.h"
#include "platform/framework/decorated_frame.h"
#include "ui/dialogs/hint_window.h"

// The palette's timer and its period.
constexpr UINT_PTR kPaletteTimer = 10000;
constexpr UINT kPaletteTickMs = 100;

// Items of the palette's system menu.
constexpr UINT kPaletteHorizontal = 1000;
constexpr UINT kPaletteVertical = 1001;
constexpr UINT kPaletteDefaultLayout = 1002;
constexpr UINT kPaletteAlwaysOnTop = 1003;
constexpr UINT kPaletteClose = 16;

// Layouts, as the settings file keeps them under "Direction".
enum TPaletteDirection : int {
  kPaletteGrid = 0,
  kPaletteColumn = 1,
  kPaletteRow = 2,
};

class TToolBarWnd : public TFloatingFrame {
 public:
  // The palette owns the tool box.
  TToolBarWnd(TWindow* parent, const char* title, TOToolBox* toolBox);
  ~TToolBarWnd() override;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
  void EvCommandEnable(TCommandEnabler& commandEnabler) override;

  // 0 up, 1 down, 2 indeterminate; -1 when no button has the command id.
  int GetButtonState(int id) const;
  // Nothing when no button has the command id.
  void SetButtonState(int id, int state);
  void EnableButton(int id, bool enable);
  void EnableAllButtons(bool enable);
  // Stores the direction and applies it when it is a layout.
  void SetDirection(int direction);
  int GetDirection() const { return Direction; }
  void SetHintOffset(int offset) { HintOffset = offset; }
  void SetHintsOn(int on) { HintsOn = on; }
  // 1: the tip delay counts while the pointer is over the visible client;
  // else while the palette's client has the keyboard focus.
  void SetHintMode(int mode) { HintMode = mode; }
  void SetHintColors(COLORREF background, COLORREF shadow) {
    TipBackground = background;
    TipShadow = shadow;
  }
  TOToolBox* GetToolBox() const { return ToolBox; }
  // The tip being shown, or null.
  TShowHelpWnd* GetTip() const { return Tip.get(); }
  bool IsAlwaysOnTop() const;
  // Moves the palette's top-left corner to the screen point, pulled back so
  // that the whole palette is on the screen; repaints.
  void PlaceOnScreen(int x, int y);

  // The pointer entered a button with this status text.
  virtual void ShowStatusText(const char* text);
  // "&Close" of the system menu.
  virtual void ClosePalette();

  // The tiny caption's height in pixels, and its parts in client pixels.
  static int CaptionHeight();
  TRect CaptionRect() const;
  TRect MenuBoxRect() const;

  // One tick of the tip timer.
  void EvTimer(UINT timerId);
  UINT EvNcHitTest(TPoint& screenPoint);
  void EvSysCommand(UINT command, TPoint& point);
  void CmAlwaysOnTop();
  void CmHorizontal();
  void CmVertical();
  void CmDefaultLayout();
  void CmClose() { ClosePalette(); }

 protected:
  // Below the tiny caption.
  TRect ClientArea() override;

  TOToolBox* ToolBox;
  TGadget* LastButton = nullptr;
  int HintMode = 1;
  int Direction = kPaletteGrid;
  int HintsOn = 1;
  int TickCounter = 0;
  int TipDelay = 5;  // ticks
  int HintOffset = 0;
  std::unique_ptr<TShowHelpWnd> Tip;
  char TextBuffer[256] = {};
  COLORREF TipBackground = RGB(255, 255, 64);
  COLORREF TipShadow = RGB(64, 64, 64);

 private:
  TButtonGadget* Button(int id) const;
  void DropTip();
  // The string resource id into TextBuffer; false when it is empty.
  bool LoadText(int id);
  // Lays the tool box out in the grid and keeps the palette's top-left.
  void Relayout(int direction, int columns, int rows);
  // The frame around the tool box as it is now.
  void FitToToolBox();

  DECLARE_RESPONSE_TABLE(TToolBarWnd);
};
