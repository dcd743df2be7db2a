#include "platform/testing/paint_counter.h"

#include "platform/win/messages.h"

namespace {

constexpr const char* kCounterProp = "PaintCounter";

}  // namespace

PaintCounter::PaintCounter(HWND hwnd) : hwnd_(hwnd) {
  SetProp(hwnd_, kCounterProp, reinterpret_cast<HANDLE>(this));
  original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
}

PaintCounter::~PaintCounter() {
  if (!IsWindow(hwnd_)) return;
  SetWindowLongPtr(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  RemoveProp(hwnd_, kCounterProp);
}

LRESULT PaintCounter::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* counter = reinterpret_cast<PaintCounter*>(GetProp(hwnd, kCounterProp));
  counter->frame_ += msg == WM_NCPAINT;
  counter->client_ += msg == WM_PAINT;
  return CallWindowProc(counter->original_, hwnd, msg, wParam, lParam);
}
