#include "ui/dialogs/message_queue.h"

#include "platform/win/message_queue.h"

void TMessageQueue::ResetUserAbort(int all) {
  Level = all ? 0 : Level - 1;
  if (Level < 0) Level = 0;
}

int TMessageQueue::CheckUserAbort() {
  if (Level < 1) return 0;
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    // Seen only after dispatching: the focus window gets the key as well.
    const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    if (keyDown && static_cast<int>(msg.wParam) == AbortKey) {
      ResetUserAbort(0);
      return 0;
    }
  }
  return 1;
}

void PumpMessages() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}
