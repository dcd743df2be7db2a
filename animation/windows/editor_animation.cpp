#include "animation/windows/editor_animation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "animation/lens_animation.h"
#include "editor/system_document.h"
#include "platform/controls/message_box.h"
#include "platform/win/message_beep.h"
#include "ui/dialogs/message_queue.h"

namespace {

// While paused the loop only waits for the user: no need to spin.
constexpr auto kPausePoll = std::chrono::milliseconds(10);

bool FileReadable(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "r");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

TEditorAnimation::TEditorAnimation(TAnimationHost& h) : host(h) {}

bool TEditorAnimation::OfferToCreate(const std::string& fileName) {
  char text[1024];
  std::snprintf(text, sizeof text, "File \"%s\" not exist!\nCreate it?", fileName.c_str());
  if (MessageBox(host.MessageOwner(), text, "Warning", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
  // The animation that asks is starting: the editor opens on the new file
  // without stopping or restarting anything.
  const bool was = starting;
  starting = true;
  CmEditAnimation();
  starting = was;
  return FileReadable(fileName);
}

bool TEditorAnimation::WaitWhilePaused() {
  while (host.ButtonDown(kAnimationPauseId)) {
    if (!host.AbortPoller().CheckUserAbort()) {
      host.SetButton(kAnimationPauseId, false);
      host.CheckMenuItem(kAnimationPauseId, false);
      return false;
    }
    std::this_thread::sleep_for(kPausePoll);
  }
  return true;
}

void TEditorAnimation::CmBeamAnimation() {
  const bool on = !host.ButtonDown(kBeamAnimationId);
  host.SetButton(kBeamAnimationId, on);
  host.CheckMenuItem(kBeamAnimationId, on);
  TSystemDocument& document = host.Document();
  const int rememberedRays = document.System().Beams.NRays;
  TMessageQueue& poller = host.AbortPoller();
  if (on) {
    const std::string file = AnimationFile();
    if (!FileReadable(file) && !OfferToCreate(file)) {
      host.SetButton(kBeamAnimationId, false);
      host.CheckMenuItem(kBeamAnimationId, false);
      return;
    }
    document.RecordStep(STRING("Beam animation"));
    const TSystemImage& system = document.System();
    TBeamAnimationSettings settings;
    ReadBeamAnimationSettings(file, settings);
    if (settings.NStep < 1) settings.NStep = 20;
    if (settings.Nray < 1) settings.Nray = rememberedRays;
    beamRunning = true;
    host.UpdateCommandState();
    double lower = 1e20, upper = -1e20;
    for (int i = 0; i < system.Info.AlfaM.Count(); ++i) {
      lower = std::min(lower, system.Info.AlfaM[i]);
      upper = std::max(upper, system.Info.AlfaM[i]);
    }
    if (settings.Beam[0] != 0.0f || settings.Beam[1] != 0.0f) {
      lower = std::min(settings.Beam[0], settings.Beam[1]);
      upper = std::max(settings.Beam[0], settings.Beam[1]);
    }
    if (lower == upper || lower > upper) {
      host.SetButton(kBeamAnimationId, false);
      host.CheckMenuItem(kBeamAnimationId, false);
      poller.ResetUserAbort(1);
      beamRunning = false;
      host.UpdateCommandState();
      return;
    }
    if (host.ButtonDown(kBeamAnimationId)) RewriteBeamSection(file, settings.Nray, lower, upper, settings.NStep);
    beamPose = system;
    beamPose.Info.AlfaM.Allocate(1, 1);
    beamPose.Beams.Reset(settings.Nray, -1);
    beamShown = true;
    double step = (upper - lower) / settings.NStep;
    if (poller.Level > 0) poller.ResetUserAbort(1);
    poller.Start();
    double value = lower - step;
    info.StepCounter = 0;
    while (host.ButtonDown(kBeamAnimationId) && host.PaletteExists()) {
      if (++info.StepCounter > 2 * settings.NStep && settings.Continuous == 0) {
        beamRunning = false;
        break;
      }
      if (!WaitWhilePaused()) {
        beamRunning = false;
        break;
      }
      if (value >= upper) step = -std::abs(step);
      if (value <= lower) step = std::abs(step);
      value += step;
      if (beamPose.Info.AlfaM.Data()) beamPose.Info.AlfaM[0] = value;
      beamPose.BumpRevision();
      host.ShowPose(beamPose);
      if (!poller.CheckUserAbort()) break;
    }
  }
  poller.ResetUserAbort(1);
  if (host.PaletteExists()) {
    host.SetButton(kBeamAnimationId, false);
    host.CheckMenuItem(kBeamAnimationId, false);
  }
  // Also after a sweep that ended by itself: the views show the document's
  // field list again, never the one entry the sweep moved.
  const bool shown = beamShown;
  beamShown = false;
  beamPose.Clear();
  beamRunning = false;
  if (on || shown) host.Refresh();
  host.UpdateCommandState();
  if (on && restartBeam) {
    restartBeam = false;
    CmBeamAnimation();
  }
}

void TEditorAnimation::CmLensAnimation() {
  const bool on = !host.ButtonDown(kLensAnimationId);
  host.SetButton(kLensAnimationId, on);
  host.CheckMenuItem(kLensAnimationId, on);
  lensRunning = false;
  TMessageQueue& poller = host.AbortPoller();
  if (on) {
    info.Continuous = 1;
    if (!RunLensAnimation(AnimationFile())) {
      host.CheckMenuItem(kLensAnimationId, false);
      host.UpdateCommandState();
      return;
    }
    host.UpdateCommandState();
    while (host.ButtonDown(kLensAnimationId) && host.PaletteExists()) {
      if (++info.StepCounter > info.StepCount && info.Continuous == 0) {
        lensRunning = false;
        break;
      }
      if (!WaitWhilePaused()) {
        lensRunning = false;
        break;
      }
      LensAnimationStep();
      host.ShowPose(lensPose);
      if (!poller.CheckUserAbort()) {
        lensRunning = false;
        break;
      }
    }
  }
  poller.ResetUserAbort(1);
  if (on) host.Refresh();
  host.SetButton(kLensAnimationId, false);
  host.CheckMenuItem(kLensAnimationId, false);
  host.EnableButton(kBeamAnimationId, true);
  lensRunning = false;
  info.Clear();
  lensPose.Clear();
  host.UpdateCommandState();
  if (on && restartLens) {
    restartLens = false;
    CmLensAnimation();
  }
}

int TEditorAnimation::RunLensAnimation(const std::string& fileName) {
  if (!FileReadable(fileName)) {
    MessageBeep(kSimpleBeep);
    if (!OfferToCreate(fileName)) {
      host.SetButton(kLensAnimationId, false);
      return 0;
    }
  }
  TSystemDocument& document = host.Document();
  document.RecordStep(STRING("Lens animation"));
  TLensAnimationCommon common;
  const int found = ReadLensAnimationFile(fileName, document.System().ElementCount(), common, info.Records);
  info.Continuous = common.Continuous;
  if (found < 0) {
    // Refused as damaged: the reader has said why.
    info.Records.Resize(0, 0);
    host.SetButton(kLensAnimationId, false);
    return 0;
  }
  if (found == 0) {
    info.Records.Resize(0, 0);
    host.SetButton(kLensAnimationId, false);
    MessageBox(host.MessageOwner(), "Animation element not exist", "Warning", MB_OK | MB_ICONINFORMATION);
    const bool was = starting;
    starting = true;
    CmEditAnimation();
    starting = was;
    return 0;
  }
  lensPose = document.System();
  PrepareLensAnimation(lensPose, info);
  TMessageQueue& poller = host.AbortPoller();
  if (poller.Level > 0) poller.ResetUserAbort(1);
  poller.Start();
  info.StepCounter = 0;
  lensRunning = true;
  return 1;
}

void TEditorAnimation::LensAnimationStep() { ::LensAnimationStep(lensPose, info); }

void TEditorAnimation::StopAnimations() {
  if (host.ButtonDown(kLensAnimationId)) CmLensAnimation();
  if (host.ButtonDown(kBeamAnimationId)) CmBeamAnimation();
}

void TEditorAnimation::CmEditAnimation() {
  const std::string file = AnimationFile();
  if (starting) {
    if (!FileReadable(file)) {
      const TSystemImage& system = host.Document().System();
      WriteDefaultAnimationFile(file, system.Beams.NRays, system.Info.AlfaM);
    }
    host.OpenTextEditor(file);
    return;
  }
  const bool lensWasOn = host.ButtonDown(kLensAnimationId) && lensRunning;
  const bool beamWasOn = host.ButtonDown(kBeamAnimationId) && beamRunning;
  StopAnimations();
  if (!FileReadable(file)) {
    const TSystemImage& system = host.Document().System();
    WriteDefaultAnimationFile(file, system.Beams.NRays, system.Info.AlfaM);
  }
  host.OpenTextEditor(file);
  // The stopped loops lie below this handler: each starts again once it
  // has unwound, with the file as it then stands, never nested in here.
  restartLens = lensWasOn;
  restartBeam = beamWasOn;
}

void TEditorAnimation::CmAnimationButton() {
  const bool down = !host.ButtonDown(kAnimationPauseId);
  host.SetButton(kAnimationPauseId, down);
  host.CheckMenuItem(kAnimationPauseId, down);
}
