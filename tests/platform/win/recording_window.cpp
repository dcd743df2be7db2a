#include "tests/platform/win/recording_window.h"

#include <algorithm>
#include <map>

namespace {

std::vector<LoggedMessage>& TheLog() {
  static std::vector<LoggedMessage> log;
  return log;
}

std::map<HWND, TestHandler>& Handlers() {
  static std::map<HWND, TestHandler> handlers;
  return handlers;
}

LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TheLog().push_back(LoggedMessage{hwnd, message, wParam, lParam});
  auto it = Handlers().find(hwnd);
  if (it != Handlers().end()) {
    // A copy: the handler may replace or remove itself.
    const TestHandler handler = it->second;
    LRESULT result = 0;
    if (handler(hwnd, message, wParam, lParam, &result)) return result;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

bool Wanted(const std::vector<UINT>& only, UINT message) {
  return only.empty() || std::find(only.begin(), only.end(), message) != only.end();
}

}  // namespace

RecordingWindows::RecordingWindows() {
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = Proc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = kClass;
  RegisterClass(&wc);  // registered once for the whole test program
  SetManualClock(true);
  ClearLog();
}

RecordingWindows::~RecordingWindows() {
  HWND top;
  while ((top = GetTopWindow(nullptr)) != nullptr) DestroyWindow(top);
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
  Handlers().clear();
  ReleaseCapture();
  SetManualClock(false);
  TheLog().clear();
}

HWND RecordingWindows::Top(const char* caption, DWORD style, RECT r, HWND owner) {
  return CreateWindow(kClass, caption, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                      owner, nullptr, nullptr, nullptr);
}

HWND RecordingWindows::Child(HWND parent, int id, RECT r, DWORD style) {
  return CreateWindow(kClass, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                      parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

void RecordingWindows::OnMessage(HWND hwnd, TestHandler handler) { Handlers()[hwnd] = std::move(handler); }

std::vector<LoggedMessage> RecordingWindows::Log(std::vector<UINT> only) const {
  std::vector<LoggedMessage> out;
  for (const LoggedMessage& m : TheLog())
    if (Wanted(only, m.message)) out.push_back(m);
  return out;
}

std::vector<UINT> RecordingWindows::Messages(HWND hwnd, std::vector<UINT> only) const {
  std::vector<UINT> out;
  for (const LoggedMessage& m : TheLog())
    if (m.hwnd == hwnd && Wanted(only, m.message)) out.push_back(m.message);
  return out;
}

void RecordingWindows::ClearLog() { TheLog().clear(); }

void RecordingWindows::RunUntilIdle() {
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}
