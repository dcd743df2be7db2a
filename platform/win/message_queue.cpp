#include "platform/win/message_queue.h"

#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "platform/win/cursor.h"
#include "platform/win/display.h"
#include "platform/win/keyboard.h"
#include "platform/win/painting.h"
#include "platform/win/timers.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window_table.h"

using namespace win_internal;

namespace {

struct Entry {
  MSG msg;
  // Input as it came from the display: routed to a window (hit test, capture,
  // focus) only when the queue reaches it, as the state then decides.
  bool raw = false;
};

struct Queue {
  std::deque<Entry> posted;  // posted and input messages, oldest first
  bool quit = false;
  int quitCode = 0;
  DWORD lastTime = 0;
  POINT lastPos;
  ModalLoopObserver modalObserver;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool ForWindow(HWND filter, HWND target) {
  return !filter || target == filter || IsChild(filter, target);
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  GetCursorPos(&m.pt);
  return m;
}

void NoteRetrieved(const MSG& m) {
  Queue& q = TheQueue();
  q.lastTime = m.time;
  q.lastPos = m.pt;
  NoteInputRetrieved(m);
}

bool PeekInternal(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags) {
  Queue& q = TheQueue();
  for (std::size_t i = 0; i < q.posted.size(); ++i) {
    if (q.posted[i].raw) {
      const MSG raw = q.posted[i].msg;
      q.posted.erase(q.posted.begin() + static_cast<std::ptrdiff_t>(i));
      // Routing sends messages (hit test, cursor, activation) whose handlers
      // may post; the routed messages take the raw entry's place.
      std::vector<MSG> routed;
      RouteRawInput(raw, routed);
      const auto at = q.posted.begin() + static_cast<std::ptrdiff_t>(std::min(i, q.posted.size()));
      std::vector<Entry> entries;
      for (const MSG& m : routed) entries.push_back(Entry{m, false});
      q.posted.insert(at, entries.begin(), entries.end());
      --i;
      continue;
    }
    const MSG& m = q.posted[i].msg;
    if (!InRange(m.message, first, last) || !ForWindow(hwnd, m.hwnd)) continue;
    *msg = m;
    if (flags & PM_REMOVE) {
      q.posted.erase(q.posted.begin() + static_cast<std::ptrdiff_t>(i));
      NoteRetrieved(*msg);
    }
    return true;
  }
  if (q.quit && !hwnd && InRange(WM_QUIT, first, last)) {
    *msg = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
    if (flags & PM_REMOVE) q.quit = false;
    return true;
  }
  if (InRange(WM_PAINT, first, last)) {
    if (const HWND paint = NextWindowToPaint(hwnd)) {
      *msg = MakeMessage(paint, WM_PAINT, 0, 0);
      return true;
    }
  }
  if (InRange(WM_TIMER, first, last) && TakeDueTimer(hwnd, msg, (flags & PM_REMOVE) != 0)) {
    if (flags & PM_REMOVE) NoteRetrieved(*msg);
    return true;
  }
  return false;
}

}  // namespace

namespace win_internal {

void PostRawInput(const MSG& raw) { TheQueue().posted.push_back(Entry{raw, true}); }

void ForgetPostedMessages(HWND hwnd) {
  std::erase_if(TheQueue().posted, [hwnd](const Entry& e) { return !e.raw && e.msg.hwnd == hwnd; });
}

}  // namespace win_internal

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w || !w->proc) return 0;
  return CallWindowProc(w->proc, hwnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc || !IsWindow(hwnd)) return 0;
  return proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  TheQueue().posted.push_back(Entry{MakeMessage(hwnd, message, wParam, lParam), false});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  Queue& q = TheQueue();
  q.quit = true;
  q.quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags) {
  if (!msg) return FALSE;
  if (DisplayBackend* d = CurrentDisplay()) d->ReadEvents(0);
  if (PeekInternal(msg, hwnd, first, last, flags)) return TRUE;
  PresentOwnDcWindows();
  return FALSE;
}

namespace {

// A loop that only ever gets timer messages on the manual clock would spin
// for ever when nothing else can arrive; after this many jumps in a row it is
// told that nothing will.
constexpr int kMaxTimerJumps = 10000;
int g_timerJumps = 0;
bool g_gaveUp = false;

// Waits for input, a timer or nothing: false when nothing can ever arrive.
bool WaitForSomething() {
  const int toTimer = MillisecondsToNextTimer();
  if (toTimer >= 0 && ManualClockOn()) {
    if (++g_timerJumps > kMaxTimerJumps) {
      g_timerJumps = 0;
      return false;
    }
    AdvanceManualClock(static_cast<DWORD>(toTimer));
    return true;
  }
  // A display waits for its input up to the next timer; without one (or
  // headless) only a timer can come.
  if (DisplayBackend* d = CurrentDisplay(); d && d->ReadEvents(toTimer)) return true;
  if (toTimer < 0) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(toTimer));
  return true;
}

}  // namespace

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  g_gaveUp = false;
  if (!msg) return -1;
  if (hwnd && !IsWindow(hwnd)) return -1;
  for (;;) {
    if (PeekMessage(msg, hwnd, first, last, PM_REMOVE)) {
      if (msg->message != WM_TIMER) g_timerJumps = 0;
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    if (hwnd && !IsWindow(hwnd)) return -1;
    if (!WaitForSomething()) {
      *msg = MakeMessage(nullptr, WM_QUIT, 0, 0);
      g_gaveUp = true;
      return FALSE;
    }
  }
}

namespace win_internal {

bool GetNestedMessage(MSG* message) {
  const BOOL got = GetMessage(message, nullptr, 0, 0);
  if (got == 0 && !g_gaveUp) PostQuitMessage(static_cast<int>(message->wParam));
  return got > 0;
}

}  // namespace win_internal

BOOL WaitMessage() {
  MSG m;
  while (!PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE))
    if (!WaitForSomething()) return FALSE;
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  const int vk = static_cast<int>(msg->wParam);
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  char c = CharacterOfKey(vk, shift);
  if (c >= 'a' && c <= 'z' && caps) c = static_cast<char>(c - 'a' + 'A');
  else if (c >= 'A' && c <= 'Z' && caps) c = static_cast<char>(c - 'A' + 'a');
  if (ctrl) {
    // Ctrl with a letter or one of @[\]^_ gives the control character.
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper >= '@' && upper <= '_') c = static_cast<char>(upper - '@');
    else if (vk != VK_RETURN && vk != VK_BACK && vk != VK_ESCAPE && vk != VK_TAB) c = 0;
  }
  if (c == 0) return FALSE;
  const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  // The character comes next, before anything queued after the key.
  MSG m = *msg;
  m.message = charMessage;
  m.wParam = static_cast<WPARAM>(static_cast<unsigned char>(c));
  TheQueue().posted.push_front(Entry{m, false});
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  // Timer callbacks run for thread timers too, which have no window.
  if (msg->message == WM_TIMER && msg->lParam && (!msg->hwnd || IsWindow(msg->hwnd))) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  Window* w = Find(msg->hwnd);
  if (!w) return 0;
  if (msg->message != WM_PAINT) return CallWindowProc(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
  PaintFrameIfDirty(msg->hwnd);
  const LRESULT result = SendMessage(msg->hwnd, WM_PAINT, 0, 0);
  // A handler that did not validate would get WM_PAINT for ever.
  if ((w = Find(msg->hwnd)) && w->hasUpdate) ValidateRect(msg->hwnd, nullptr);
  return result;
}

BOOL GetInputState() {
  MSG m;
  return PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
}

DWORD GetMessageTime() { return TheQueue().lastTime; }

DWORD GetMessagePos() {
  const POINT p = TheQueue().lastPos;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

void SetModalLoopObserver(ModalLoopObserver observer) { TheQueue().modalObserver = std::move(observer); }

void NotifyModalLoopStarted(HWND window) {
  // A copy: the observer may replace itself while it runs.
  const ModalLoopObserver observer = TheQueue().modalObserver;
  if (observer) observer(window);
}
