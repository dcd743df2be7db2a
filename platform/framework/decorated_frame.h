#pragma once
// TDecoratedFrame: a frame with decorations (tool bars, status bars, message
// bars) along its edges and the client window in what is left. With menu
// tracking on, its message bar shows the hint string of the highlighted
// menu item (the string resource of the item's command id).

#include <vector>

#include "platform/framework/frame_window.h"

class TDecoratedFrame : public TFrameWindow {
 public:
  enum TLocation { Top, Bottom, Left, Right };

  TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool trackMenuSelection = false,
                  TModule* module = nullptr);

  // Takes ownership of the decoration.
  virtual void Insert(TWindow& decoration, TLocation location = Top);
  void SetupWindow() override;
  void EvMenuSelect(UINT itemId, UINT flags, HMENU menu);

 protected:
  TRect ClientArea() override;
  void LayoutClient() override;

 private:
  struct Decoration {
    TWindow* Window;
    TLocation Location;
  };
  std::vector<Decoration> Decorations;
  bool TrackMenuSelection;

  DECLARE_RESPONSE_TABLE(TDecoratedFrame);
};

// A small frame that floats above its owner, for tool palettes.
class TFloatingFrame : public TFrameWindow {
 public:
  TFloatingFrame(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = true, TModule* module = nullptr);
};
