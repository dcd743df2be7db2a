#pragma once
// Choosing the display at start-up: the X server when there is one, or none
// at all for tests.

#include <string>

enum class DisplayChoice {
  X11,       // the X display named by DISPLAY (or given)
  Headless,  // no screen: a fixed virtual screen, nothing shown
};

// Attaches the chosen display. For X11 without a reachable display it returns
// false and says why in *error ("no X display: DISPLAY is not set", ...); the
// program then tells the user and exits.
bool StartDisplay(DisplayChoice choice, std::string* error, const char* x11Name = nullptr);
