#pragma once
// TGadgetWindow: a window that lays out a row (or column) of gadgets and
// hands them the mouse; the base of TControlBar, TToolBox, TMessageBar and
// TStatusBar. It owns its gadgets.

#include <vector>

#include "platform/framework/gadget.h"
#include "platform/framework/window.h"

class TFont;

class TGadgetWindow : public TWindow {
 public:
  enum TTileDirection { Horizontal, Vertical, Rectangular };
  enum TPlacement { Before, After };

  TGadgetWindow(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
                TModule* module = nullptr);
  ~TGadgetWindow() override;

  const char* GetClassName() override { return "TGadgetWindow"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  // Takes ownership; sibling null puts it at the end (After) or front (Before).
  virtual void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
  virtual TGadget* Remove(TGadget& gadget);
  TGadget* FirstGadget() const { return Gadgets.empty() ? nullptr : Gadgets.front(); }
  TGadget* NextGadget(TGadget& gadget) const;
  TGadget* GadgetFromPoint(const TPoint& point) const;
  TGadget* GadgetWithId(int id) const;
  int NumGadgets() const { return static_cast<int>(Gadgets.size()); }
  void SetDirection(TTileDirection direction);
  TTileDirection GetDirection() const { return Direction; }
  // Lays the gadgets out again and resizes the window to fit them.
  virtual void LayoutSession();
  // The size the window wants for its gadgets, margins included.
  virtual TSize GetDesiredSize();
  // Asks the frame's enablers about every gadget.
  void EnableGadgets();
  HFONT GetFontHandle() const;
  void GadgetChangedSize(TGadget&) { LayoutSession(); }

  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvLButtonUp(UINT modKeys, TPoint& point);
  void EvMouseMove(UINT modKeys, TPoint& point);
  void EvSize(UINT sizeType, TSize& size);

  int Margin = 2;        // pixels around the gadgets
  int Columns = 1;       // gadgets per row of a rectangular window

 protected:
  virtual void LayoutGadgets();
  std::vector<TGadget*> Gadgets;
  TTileDirection Direction;
  TFont* Font;           // owned
  TGadget* Captured = nullptr;

  DECLARE_RESPONSE_TABLE(TGadgetWindow);
};

// A tool bar: a row of button gadgets with a raised edge.
class TControlBar : public TGadgetWindow {
 public:
  TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
              TModule* module = nullptr);
  const char* GetClassName() override { return "TControlBar"; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;
};

// A palette of buttons in columns, for floating frames.
class TToolBox : public TGadgetWindow {
 public:
  TToolBox(TWindow* parent, int numColumns = 2, int numRows = -1, TTileDirection direction = Rectangular,
           TModule* module = nullptr);
  const char* GetClassName() override { return "TToolBox"; }
};

// A bar with one wide text gadget (id 0) for hints and messages.
class TMessageBar : public TGadgetWindow {
 public:
  explicit TMessageBar(TWindow* parent = nullptr, TFont* font = nullptr, TModule* module = nullptr);
  const char* GetClassName() override { return "TMessageBar"; }
  virtual void SetText(const char* text);
  // A menu item's hint, shown while it is highlighted; null restores the text.
  virtual void SetHintText(const char* text);

 protected:
  TTextGadget* TextGadget;
  std::string SavedText;
  bool ShowingHint = false;
};

// A message bar with further recessed gadgets on its right.
class TStatusBar : public TMessageBar {
 public:
  TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
             UINT modeIndicators = 0, TFont* font = nullptr, TModule* module = nullptr);
  const char* GetClassName() override { return "TStatusBar"; }
  // Gadgets inserted into a status bar take its border style.
  void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr) override;

 private:
  TGadget::TBorderStyle BorderStyle;
};
