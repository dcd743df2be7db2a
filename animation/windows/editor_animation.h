#pragma once
// TEditorAnimation: the editor's lens and beam animations and their file
// commands. An animation runs inside its command handler on the interface
// thread: one step, the editor's full refresh, a poll of the message queue,
// and again. A second press of the running command (or Escape) stops it;
// the pause button holds it. The steps pose a copy of the document's system
// taken at the start (places, orientations, field list, rays per beam) and
// show it; the document itself keeps its system, so however the animation
// ends, what the user saves is what it was. The start records the undo step
// "Beam animation" or "Lens animation" with the system as it then stands.
//
// Commands: 10017 beam animation, 11002 lens animation, 10018 edit the
// animation file, 10016 the pause button.

#include <string>

#include "animation/animation_file.h"
#include "animation/animation_info.h"
#include "animation/windows/animation_host.h"
#include "optics/image/system_image.h"

constexpr int kAnimationPauseId = 10016;
constexpr int kBeamAnimationId = 10017;
constexpr int kEditAnimationId = 10018;
constexpr int kLensAnimationId = 11002;

class TEditorAnimation {
 public:
  explicit TEditorAnimation(TAnimationHost& host);
  ~TEditorAnimation() = default;
  TEditorAnimation(const TEditorAnimation&) = delete;
  TEditorAnimation& operator=(const TEditorAnimation&) = delete;

  void CmBeamAnimation();
  void CmLensAnimation();
  void CmEditAnimation();
  void CmAnimationButton();

  // The lens animation as the detector scanner drives it: 1 when ready to
  // step (the file read, the records made), 0 when not started.
  int RunLensAnimation(const std::string& fileName);
  // One step of the lens animation's pose (no refresh: the caller shows
  // LensPose()).
  void LensAnimationStep();
  const TSystemImage& LensPose() const { return lensPose; }

  bool BeamAnimationRunning() const { return beamRunning; }
  bool LensAnimationRunning() const { return lensRunning; }
  bool Running() const { return beamRunning || lensRunning; }
  std::string AnimationFile() const { return AnimationFileName(host.SystemFileName()); }
  TCommonAnimationInfo& Info() { return info; }

 private:
  // Turns off each animation whose button is down (the commands toggle).
  void StopAnimations();
  // Asks whether to create the missing file; true when it now exists.
  bool OfferToCreate(const std::string& fileName);
  // The pause: polls while button 10016 is down. False when Escape ended it.
  bool WaitWhilePaused();

  TAnimationHost& host;
  TCommonAnimationInfo info;
  bool beamRunning = false;
  bool lensRunning = false;
  // Set while an animation starts and opens the file for the user: the
  // editor then neither stops nor restarts anything.
  bool starting = false;
  // An animation stopped by CmEditAnimation, to start again when its loop
  // has ended.
  bool restartBeam = false, restartLens = false;
  // The copies the steps pose; the beam's is on show while beamShown.
  TSystemImage beamPose, lensPose;
  bool beamShown = false;
};
