#pragma once
// Counts the paints one window gets, its frame (WM_NCPAINT) and its client
// area (WM_PAINT) apart, while the counter lives.

#include "platform/win/window.h"

class PaintCounter {
 public:
  explicit PaintCounter(HWND hwnd);
  ~PaintCounter();  // the window's procedure as it was
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  int Frame() const { return frame_; }
  int Client() const { return client_; }

 private:
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_;
  WNDPROC original_;
  int frame_ = 0;
  int client_ = 0;
};
