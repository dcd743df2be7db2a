#include "editor/windows/editor_session.h"

#include "editor/command_ids.h"
#include "platform/framework/window.h"
#include "platform/win/window.h"

TEditorSession::TEditorSession(TSystemDocument& document)
    : document_(document),
      windows_{{{CM_SPOT_DIAGRAM, nullptr},
                {CM_ABERRATIONS, nullptr},
                {CM_PSF_MTF, nullptr},
                {CM_IMAGE_SYNTHESIS, nullptr},
                {CM_3D_IMAGE, nullptr},
                {CM_GENERAL_PARAMETERS, nullptr}}} {}

bool TEditorSession::HasWindow(int command) const {
  for (const auto& [id, window] : windows_)
    if (id == command) return true;
  return false;
}

TWindow** TEditorSession::SlotOf(int command) {
  for (auto& [id, window] : windows_)
    if (id == command) return &window;
  return nullptr;
}

TWindow* TEditorSession::WindowOf(int command) const {
  for (const auto& [id, window] : windows_)
    if (id == command) return window;
  return nullptr;
}

void TEditorSession::SetWindowOf(int command, TWindow* window) {
  if (TWindow** slot = SlotOf(command)) *slot = window;
}

bool TEditorSession::WindowClosed(int command) {
  TWindow** slot = SlotOf(command);
  if (!slot || !*slot) return false;
  closedWindows_.push_back(*slot);
  *slot = nullptr;
  return true;
}

void TEditorSession::DeleteClosedWindows() {
  std::vector<TWindow*> closed;
  closed.swap(closedWindows_);
  for (TWindow* window : closed) delete window;
}

void TEditorSession::DeleteWindows() {
  for (auto& [command, window] : windows_) {
    TWindow* closing = window;
    window = nullptr;
    delete closing;
  }
  DeleteClosedWindows();
}

HWND TEditorSession::PropertiesFolder() const {
  return propertiesFolder_ && ::IsWindow(propertiesFolder_) ? propertiesFolder_ : nullptr;
}
