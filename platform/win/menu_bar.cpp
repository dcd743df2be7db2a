#include "platform/win/menu_bar.h"

namespace {

MenuBarHandlers& Handlers() {
  static MenuBarHandlers handlers;
  return handlers;
}

}  // namespace

void SetMenuBarHandlers(const MenuBarHandlers& handlers) { Handlers() = handlers; }
const MenuBarHandlers& GetMenuBarHandlers() { return Handlers(); }
