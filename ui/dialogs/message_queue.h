#pragma once
// Polling of the interface thread during long computations. A computation
// calls Start once, CheckUserAbort after every step and ResetUserAbort(0) at
// its end. Each poll dispatches every pending message of every window, so
// handlers (the computing window's own included) run re-entrantly inside it.
// The abort key ends one polling level: nested computations each have one.

class TMessageQueue {
 public:
  TMessageQueue() = default;
  ~TMessageQueue() { ResetUserAbort(1); }
  TMessageQueue(const TMessageQueue&) = delete;
  TMessageQueue& operator=(const TMessageQueue&) = delete;

  void Start() { ++Level; }
  // all non-zero: leave every level; otherwise one. Never below 0.
  void ResetUserAbort(int all);
  // 1: carry on; 0: stop (not started, or the abort key was pressed).
  int CheckUserAbort();

  int Level = 0;
  int AbortKey = 27;  // Escape
};

// Dispatches every pending message and returns: the poll without levels
// and without the abort key.
void PumpMessages();
