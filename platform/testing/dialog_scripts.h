#pragma once
// Answering dialogs from a test: a script is registered for a dialog's
// caption or resource name and runs when a modal loop starts for such a
// window (NotifyModalLoopStarted, called by every modal loop). The script acts
// like a user: it sets controls and presses a button, e.g. by Click or by
// posting the button's command; the loop then goes on and ends the dialog.
// The dialog manager records a dialog's resource name as the window property
// kDialogResourceProp: a `const char*` valid while the dialog exists.

#include <functional>
#include <string>

#include "platform/win/types.h"

inline constexpr const char* kDialogResourceProp = "DialogResourceName";

using DialogScript = std::function<void(HWND dialog)>;

// The script answers the next `times` dialogs of that caption or resource name.
void WhenDialogOpens(const std::string& captionOrResource, DialogScript script, int times = 1);
void ClearDialogScripts();
// Modal loops that started for a window no script answered, by caption.
int UnansweredDialogs();
