#pragma once
// A test acting as the user: clicks at client points of windows and typing,
// through the same input path as the display's mouse and keyboard, so hit
// testing, capture, activation and focus all take part. The actions queue the
// input; RunUntilIdle (run_queue.h) lets the windows react.

#include <string>

#include "platform/win/input_events.h"
#include "platform/win/types.h"

// Moves the mouse to the client point and presses and releases the button.
void Click(HWND hwnd, POINT client, MouseButton button = MouseButton::Left);
void DoubleClick(HWND hwnd, POINT client);
// Presses at one client point, moves to the other and releases there.
void Drag(HWND hwnd, POINT from, POINT to);
// Clicks a point of the window's frame given in window coordinates (the
// caption, a scroll bar, the close box).
void ClickFrame(HWND hwnd, POINT window);

// Keys with Shift, Ctrl or Alt held, as a user presses them together.
enum KeyModifiers : unsigned { kNoModifiers = 0, kShift = 1, kCtrl = 2, kAlt = 4 };
void PressKey(int virtualKey, unsigned modifiers = kNoModifiers);
// Gives the window the focus, then types the text (US keyboard; '\n' is
// Return, '\t' Tab). Characters a US keyboard lacks are refused: false.
bool Type(HWND hwnd, const std::string& text);
