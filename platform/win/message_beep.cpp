#include "platform/win/message_beep.h"

#include "platform/win/display.h"

namespace {

int& Count() {
  static int count = 0;
  return count;
}

}  // namespace

BOOL MessageBeep(UINT) {
  ++Count();
  if (DisplayBackend* d = CurrentDisplay()) d->Beep();
  return TRUE;
}

int MessageBeepCount() { return Count(); }
