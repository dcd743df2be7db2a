#pragma once
// Finding windows as a user sees them: by caption, class or control id,
// among every window (top-level windows and all their descendants).

#include <string>
#include <vector>

#include "platform/win/types.h"

// The first window in z-order, parents before children; null when none.
HWND FindWindowByCaption(const std::string& caption);
HWND FindWindowByClass(const std::string& className);
// A descendant of parent (at any depth) with the control id.
HWND FindChildById(HWND parent, int id);
// Every window whose caption is the text.
std::vector<HWND> FindWindowsByCaption(const std::string& caption);
