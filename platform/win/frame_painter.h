#pragma once
// A window's frame in the classic look: border, caption with its text and
// buttons, menu bar background, client edge, standard scroll bars and size
// box, each part where the frame layout puts it and drawn by the classic
// painter.

#include <string>

#include "platform/win/frame_layout.h"
#include "platform/win/types.h"

struct FramePaintState {
  DWORD style = 0;
  DWORD exStyle = 0;
  bool active = false;
  bool enabled = true;
  std::string title;
  LRESULT heldButton = 0;  // the caption button the mouse holds down (HTCLOSE, ...), 0 if none
  struct Bar {
    int min = 0;
    int max = 0;
    unsigned page = 0;
    int pos = 0;
  } hscroll, vscroll;
};

// Paints the frame through a DC over the whole window (its origin at the
// window's top-left corner); the client area is left alone.
void PaintFrame(HDC windowDc, const FrameLayout& layout, const FramePaintState& state);
