#pragma once
// TAnalysisCommands: the analyses and whole-system operations of the Tools
// and Report menus. The windows of the analyses, image synthesis, general
// parameters and the 3-D view are toggles: the command opens its window
// through the session's hooks, or closes the one that is open. The
// animations and the report recording come with their own subsystem, made
// on the first of their commands. A build without one says so.

#include <memory>

class TEditorAnimations;
class TEditorSession;
class TOpticalEditor;

class TAnalysisCommands {
 public:
  TAnalysisCommands(TEditorSession& session, TOpticalEditor& frame);
  ~TAnalysisCommands();
  TAnalysisCommands(const TAnalysisCommands&) = delete;
  TAnalysisCommands& operator=(const TAnalysisCommands&) = delete;

  // Runs the command when it is one of the group's; false for any other.
  bool Command(int id);

  // A command's window that closed by itself: the session forgets it and
  // deletes it once the message that closed it is handled, so that the
  // closed window follows the document no longer.
  void WindowClosed(int command);

  // The animations, once one of their commands made them, else null.
  TEditorAnimations* Animations() const { return animations_.get(); }
  // True while the beam or the lens animation runs.
  bool AnimationRunning() const;
  // Before the frame goes: the animations refer to it.
  void ForgetAnimations();

 private:
  // Opens the command's window, or closes the one that is open.
  void ToggleWindow(int command);
  // The modal dialog of a command from above, or what is not available.
  void RunDialog(int command, const char* what);
  // Hands an animation or report command to the animations, or says that
  // the build has none.
  void RunAnimationCommand(int command, const char* what);
  void CmSpotDiagram();
  void CmAberrations();
  void CmPsfMtf();
  void CmImageSynthesis();
  void Cm3DImage();
  void CmGeneralParameters();
  void CmPlaneOfBestInstallation();
  void CmTurnSystem();
  void CmNarcissus();
  void CmPrintSystem();
  void CmComponentLibrary();

  TEditorSession& session_;
  TOpticalEditor& frame_;
  std::unique_ptr<TEditorAnimations> animations_;
};
