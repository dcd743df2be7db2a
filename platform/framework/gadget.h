#pragma once
// Gadgets: the light-weight parts of a gadget window (tool bars, tool boxes,
// status and message bars), laid out and painted by the window they sit in.
// TSeparatorGadget leaves room, TTextGadget shows a text, TButtonGadget is a
// bitmap button that sends its command to the frame.

#include <string>

#include "platform/framework/geometry.h"

class TDC;
class TGadgetWindow;
class TCommandEnabler;

class TGadget {
 public:
  enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

  explicit TGadget(int id = 0, TBorderStyle style = None);
  virtual ~TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  int GetId() const { return Id; }
  TGadgetWindow* GetGadgetWindow() const { return Window; }
  const TRect& GetBounds() const { return Bounds; }
  virtual void SetBounds(const TRect& bounds) { Bounds = bounds; }
  // The size the gadget wants, borders included.
  virtual void GetDesiredSize(TSize& size);
  virtual void Paint(TDC& dc);
  virtual void CommandEnable() {}
  void SetEnabled(bool enabled);
  void SetBorderStyle(TBorderStyle style) { BorderStyle = style; }
  bool GetEnabled() const { return Enabled; }
  void Invalidate();

  // Mouse, in the gadget window's client coordinates.
  virtual void LButtonDown(UINT modKeys, const TPoint& point);
  virtual void LButtonUp(UINT modKeys, const TPoint& point);
  virtual void MouseMove(UINT modKeys, const TPoint& point);

  bool WideAsPossible = false;  // takes the room left over in its window

 protected:
  friend class TGadgetWindow;
  void PaintBorder(TDC& dc);
  TRect Inner() const;

  int Id;
  TBorderStyle BorderStyle;
  TRect Bounds;
  bool Enabled = true;
  TGadgetWindow* Window = nullptr;
};

class TSeparatorGadget : public TGadget {
 public:
  explicit TSeparatorGadget(int size = 0);
  void GetDesiredSize(TSize& size) override;
  void Paint(TDC&) override {}

 private:
  int Size;
};

class TTextGadget : public TGadget {
 public:
  enum TAlign { Left, Center, Right };
  TTextGadget(int id = 0, TBorderStyle style = Recessed, TAlign align = Left, UINT numChars = 10,
              const char* text = nullptr);
  void GetDesiredSize(TSize& size) override;
  void Paint(TDC& dc) override;
  const char* GetText() const { return Text.c_str(); }
  void SetText(const char* text);

 private:
  TAlign Align;
  UINT NumChars;
  std::string Text;
};

class TButtonGadget : public TGadget {
 public:
  enum TType { Command, Exclusive, NonExclusive };
  enum TState { Up, Down, Indeterminate };

  // The bitmap is a BITMAP of the resource scripts.
  TButtonGadget(const char* bitmapResource, int id, TType type = Command, bool enabled = false,
                TState state = Up, bool repeat = false);
  ~TButtonGadget() override;

  void GetDesiredSize(TSize& size) override;
  void Paint(TDC& dc) override;
  void CommandEnable() override;
  void LButtonDown(UINT modKeys, const TPoint& point) override;
  void LButtonUp(UINT modKeys, const TPoint& point) override;
  void MouseMove(UINT modKeys, const TPoint& point) override;
  void SetButtonState(TState state);
  TState GetButtonState() const { return State; }
  TType GetButtonType() const { return Type; }

 private:
  std::string BitmapCopy;  // a name's text; numbers stay in BitmapName
  const char* BitmapName;
  HBITMAP Bitmap = nullptr;
  TType Type;
  TState State;
  bool Pressed = false;   // the mouse holds it down
  bool Tracking = false;
};
