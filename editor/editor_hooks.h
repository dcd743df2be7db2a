#pragma once
// How the editor frame opens the windows of the subsystems above it
// (properties, analyses, synthesis, optimisation, 3-D view): the program
// makes the frame with an entry point of each, which the frame's session
// keeps, so that the editor's layer depends on none of them. A hook that is
// not set means the window is not part of this build; its command says so.

#include <functional>
#include <memory>

#include "editor/editor_fwd.h"

class TComponentView3D;
class TWindow;

// The editor's animations and report recording, run by the layer that has
// them (CM_BEAM_ANIMATION, CM_LENS_ANIMATION, CM_EDIT_ANIMATION,
// CM_ANIMATION_PAUSE, CM_VIEW_REPORT, CM_SAVE_CURRENT_STEP,
// CM_SAVE_EACH_STEP, CM_CANCEL_SAVING).
class TEditorAnimations {
 public:
  virtual ~TEditorAnimations() = default;
  // An animation runs inside this call until it is stopped.
  virtual void Command(int id) = 0;
  // After each full refresh of the editor, its views redrawn.
  virtual void Refreshed() = 0;
  virtual bool BeamAnimationRunning() const = 0;
  virtual bool LensAnimationRunning() const = 0;
  bool Running() const { return BeamAnimationRunning() || LensAnimationRunning(); }
};

// What the open Properties folder is told of the editor's system.
enum class TPropertiesNotice {
  // New or Open is about to replace the system, which is still the old one.
  SystemLeaving,
  // New made a new system.
  NewSystemMade,
};

struct TEditorHooks {
  // The modeless Properties folder on the editor's document, made and
  // created; null when it cannot be.
  std::function<TWindow*(TOpticalEditor&)> OpenProperties;
  // The folder that OpenProperties made, while it is open, told of a
  // replaced system: the optimisation variables belong to the old one.
  std::function<void(TWindow& properties, TPropertiesNotice)> TellProperties;
  // The modal dialog of a command from above: the preferences folder
  // (CM_SETTINGS), the Narcissus analysis (CM_NARCISSUS), printing the
  // system report (CM_PRINT). Its result (IDOK, IDCANCEL), or -1 when the
  // build has none for the command.
  std::function<int(TOpticalEditor&, int command)> RunDialog;
  // The modeless window of an analysis command (CM_SPOT_DIAGRAM,
  // CM_ABERRATIONS, CM_PSF_MTF, CM_IMAGE_SYNTHESIS, CM_3D_IMAGE,
  // CM_GENERAL_PARAMETERS), made and
  // created with the editor's frame as parent; null when it cannot be.
  std::function<TWindow*(TOpticalEditor&, int command)> OpenWindow;
  // Before the command's window is destroyed: it keeps its settings.
  std::function<void(int command, TWindow& window)> SaveWindowSettings;
  // The animations and the report recording of the editor, made once for
  // it; null when the build has none.
  std::function<std::unique_ptr<TEditorAnimations>(TOpticalEditor&)> MakeAnimations;
  // The 3-D view of the component library's "View 3D", made for each run
  // of the dialog; null when the build has none.
  std::function<std::unique_ptr<TComponentView3D>()> MakeComponentView3D;
};
