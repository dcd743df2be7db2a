#pragma once
// Small helpers for filling the controls of a common dialog's window.

#include <string>
#include <vector>

#include "platform/win/types.h"

// Sets the control's text unless it already shows it, so the caret of a
// field the user is typing in stays where it is.
void ShowText(HWND dialog, int id, const std::string& text);
std::string ControlText(HWND dialog, int id);
// Refills a list box or combo box with the items unless it shows them already.
void ShowListItems(HWND dialog, int id, const std::vector<std::string>& items,
                   std::vector<std::string>& shown);
void ShowComboItems(HWND dialog, int id, const std::vector<std::string>& items);
void ShowControl(HWND dialog, int id, bool visible);
void EnableControl(HWND dialog, int id, bool enabled);
