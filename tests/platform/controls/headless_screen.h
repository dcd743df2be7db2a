#pragma once
// Every test of this folder runs on the headless display, attached once.

#include <memory>

#include "platform/display/headless_display.h"
#include "platform/win/display.h"

inline void UseHeadlessScreen() {
  static const bool attached = [] {
    AttachDisplay(std::make_unique<HeadlessDisplay>());
    return true;
  }();
  (void)attached;
}
