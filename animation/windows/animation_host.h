#pragma once
// What the animations need of the editor that runs them: the edited
// document and its file name, the "Tools" palette's switches (buttons 10016,
// 10017, 11002: down = on) and the menu's check marks, the full refresh
// after a step, the program's abort poller, and the text editor for the
// animation file. The editor frame implements it; tests implement it over a
// document of their own.
//
// An animation never moves the document's system: it poses a copy of it and
// hands each step's pose to ShowPose. The document changes only through its
// Apply (the undo step an animation records) and its editing state (the
// running marks).

#include <string>

#include "editor/editor_fwd.h"
#include "optics/image/optics_image_fwd.h"
#include "platform/win/types.h"

class TMessageQueue;

class TAnimationHost {
 public:
  virtual ~TAnimationHost() = default;

  virtual TSystemDocument& Document() = 0;
  // The system's file, beside which the ".anm" file lies.
  virtual std::string SystemFileName() const = 0;
  // Owner of the message boxes.
  virtual HWND MessageOwner() const = 0;

  // The "Tools" palette; without it the animations don't run.
  virtual bool PaletteExists() const = 0;
  virtual bool ButtonDown(int id) const = 0;
  virtual void SetButton(int id, bool down) = 0;
  virtual void EnableButton(int id, bool enable) = 0;
  virtual void CheckMenuItem(int id, bool checked) = 0;

  // The editor's full refresh of one animation step: the views, analysis
  // windows, the 3-D viewer and the report frame of each-step recording
  // show the posed copy in place of the document's system.
  virtual void ShowPose(const TSystemImage& posed) = 0;
  // The editor's full refresh of the document's system, as after an end.
  virtual void Refresh() = 0;
  // The command states follow the running marks.
  virtual void UpdateCommandState() = 0;
  virtual TMessageQueue& AbortPoller() = 0;
  // Opens the file in a new text editor window.
  virtual void OpenTextEditor(const std::string& fileName) = 0;
};
