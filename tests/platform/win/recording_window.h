#pragma once
// A window class for tests that logs every message its windows receive and
// lets a test hook in a handler per window.

#include <functional>
#include <string>
#include <vector>

#include "platform/win/win.h"

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Returns true when it handled the message (result in *result); otherwise
// the default window procedure runs.
using TestHandler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT* result)>;

class RecordingWindows {
 public:
  static constexpr const char* kClass = "RecordingWindow";
  RecordingWindows();
  ~RecordingWindows();  // destroys every window still open, clears the queue

  HWND Top(const char* caption = "Test", DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
           RECT rect = RECT{100, 100, 400, 300}, HWND owner = nullptr);
  HWND Child(HWND parent, int id, RECT rect, DWORD style = WS_CHILD | WS_VISIBLE);
  void OnMessage(HWND hwnd, TestHandler handler);

  // The messages logged, optionally only of some numbers.
  std::vector<LoggedMessage> Log(std::vector<UINT> only = {}) const;
  std::vector<UINT> Messages(HWND hwnd, std::vector<UINT> only = {}) const;
  void ClearLog();
  // Dispatches until nothing is pending (paints and due timers included).
  void RunUntilIdle();
};
