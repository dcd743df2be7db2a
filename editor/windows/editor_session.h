#pragma once
// TEditorSession: what the windows of one editor share besides its document:
// the registry of the open windows (which window is open for which command,
// the windows that close by themselves and wait to be deleted, the
// optimisation viewer, the Properties folder) and the hooks through which
// the frame opens the windows of the layers above it. The frame owns one
// session and hands it, or its document, to the windows it makes; a window
// is found through the session, never through a global of its own.

#include <array>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "editor/editor_fwd.h"
#include "editor/editor_hooks.h"
#include "platform/win/win.h"

class TWindow;

class TEditorSession {
 public:
  explicit TEditorSession(TSystemDocument& document);
  TEditorSession(const TEditorSession&) = delete;
  TEditorSession& operator=(const TEditorSession&) = delete;

  TSystemDocument& Document() const { return document_; }
  TEditorHooks& Hooks() { return hooks_; }

  // --- the commands' modeless windows -------------------------------------
  // The commands that have one: CM_SPOT_DIAGRAM, CM_ABERRATIONS, CM_PSF_MTF,
  // CM_IMAGE_SYNTHESIS, CM_3D_IMAGE, CM_GENERAL_PARAMETERS.
  bool HasWindow(int command) const;
  // The window made for the command, or null; it may have lost its handle
  // when it closed without telling the frame.
  TWindow* WindowOf(int command) const;
  // Records the command's window (null: none). Ignored for a command that
  // has no window.
  void SetWindowOf(int command, TWindow* window);
  // The command's window closed by itself: it is forgotten now and kept for
  // DeleteClosedWindows, since the message that closed it is still being
  // handled. True when there was one.
  bool WindowClosed(int command);
  void DeleteClosedWindows();
  // Deletes every command's window, the closed ones too.
  void DeleteWindows();

  // --- the optimisation viewer --------------------------------------------
  // The open "Optimization" window, which a new run of any panel takes
  // over; null when none is open.
  TWindow* OptimizationViewer() const { return optimizationViewer_; }
  void SetOptimizationViewer(TWindow* viewer) { optimizationViewer_ = viewer; }

  // --- the Properties folder ----------------------------------------------
  // Its handle while its window lives, else null.
  HWND PropertiesFolder() const;
  void SetPropertiesFolder(HWND folder) { propertiesFolder_ = folder; }

  // --- what the windows above share ---------------------------------------
  // The session's one T (default-made on first use), which lives as long as
  // the session.
  template <typename T>
  T& Part();

 private:
  TWindow** SlotOf(int command);

  TSystemDocument& document_;
  TEditorHooks hooks_;
  // The command ids stay out of this header: the 3-D viewer, which includes
  // it, numbers its own commands with some of the same names.
  std::array<std::pair<int, TWindow*>, 6> windows_;
  std::vector<TWindow*> closedWindows_;
  TWindow* optimizationViewer_ = nullptr;
  HWND propertiesFolder_ = nullptr;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> parts_;
};

template <typename T>
T& TEditorSession::Part() {
  for (const auto& [type, part] : parts_)
    if (type == typeid(T)) return *static_cast<T*>(part.get());
  auto part = std::make_shared<T>();
  T& made = *part;
  parts_.emplace_back(typeid(T), std::move(part));
  return made;
}
