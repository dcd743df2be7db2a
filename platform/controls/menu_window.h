#pragma once
// Drawing and tracking of menus: the menu bars of frames (through the
// window layer's menu-bar hooks) and pop-up menus, with keyboard and mouse,
// in a nested loop that tests can act in.

#include "platform/win/types.h"

// Registers the pop-up menu class and the menu-bar hooks.
void RegisterMenuWindowClass();
