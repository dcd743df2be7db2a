#pragma once
// The one thread's message queue. Sent messages call the window procedure at
// once; posted and input messages wait in the queue in their order. When no
// posted or input message waits, WM_PAINT is generated for a window with an
// update region (parents before children), and after that WM_TIMER for a due
// timer. Every loop may run inside another (modal dialogs, polling during a
// computation): handlers run re-entrantly, and messages of a window destroyed
// meanwhile are dropped, never delivered.

#include <functional>

#include "platform/win/messages.h"
#include "platform/win/types.h"

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A null window posts a thread message (GetMessage returns it with a null
// hwnd; DispatchMessage ignores it). Fails on a stale handle.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Posts WM_QUIT with the exit code; it is retrieved after everything already
// queued, and GetMessage then returns 0.
void PostQuitMessage(int exitCode);

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;
// The first message for hwnd (null: any window and thread messages) with a
// number in [first, last] (both 0: any). Never waits; the display's pending
// events are read first.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags);
// Waits for a message as PeekMessage finds one, and removes it. Returns 0 for
// WM_QUIT, -1 for a stale hwnd filter, else non-zero. Headless, when nothing
// can ever arrive (no message, no paint, no timer; or, on the manual clock,
// nothing but timers for 10000 periods in a row), it returns 0 rather than
// wait forever.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
// Waits until a message is in the queue (or could be generated).
BOOL WaitMessage();
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key-down that gives a character
// on a US keyboard, considering Shift, Caps Lock and Ctrl.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure (or the timer's callback for a WM_TIMER with
// one). A WM_PAINT whose handler left the update region is validated, so it
// is not generated again and again.
LRESULT DispatchMessage(const MSG* msg);

// Whether the queue holds anything PeekMessage would return (posted, input,
// paint, due timer).
BOOL GetInputState();
DWORD GetMessageTime();
DWORD GetMessagePos();  // cursor position of the last message, packed x/y

// Modal loops (dialogs, message boxes, menus) call this once their window is
// up and before they wait for input, so tests can act in the loop.
using ModalLoopObserver = std::function<void(HWND window)>;
void SetModalLoopObserver(ModalLoopObserver observer);
void NotifyModalLoopStarted(HWND window);
