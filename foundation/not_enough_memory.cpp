#include "foundation/not_enough_memory.h"

#include "platform/controls/message_box.h"

void ShowNotEnoughMemory() {
  MessageBox(nullptr, "Not enough memory", " Memory ", MB_OK | MB_ICONINFORMATION);
}
