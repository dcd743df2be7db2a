#include "platform/display/display_choice.h"

#include <cstdlib>
#include <memory>

#include "platform/display/headless_display.h"
#include "platform/display/x11_display.h"

bool StartDisplay(DisplayChoice choice, std::string* error, const char* x11Name) {
  if (choice == DisplayChoice::Headless) {
    AttachDisplay(std::make_unique<HeadlessDisplay>());
    return true;
  }
  std::string why;
  auto x11 = X11Display::Open(x11Name, &why);
  if (!x11) {
    if (error) *error = why;
    return false;
  }
  AttachDisplay(std::move(x11));
  return true;
}
