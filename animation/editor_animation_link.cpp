#include "animation/editor_animation_link.h"

#include <fstream>
#include <sstream>

#include "animation/animation_host.h"
#include "animation/editor_animation.h"
#include "animation/report_recording.h"
#include "editor/optical_editor.h"
#include "ui/text/o_editor.h"

namespace {

class TEditorAnimationLink : public TEditorAnimations, TAnimationHost, TReportHost {
 public:
  explicit TEditorAnimationLink(TOpticalEditor& e) : editor(e), animation(*this), report(*this) {}

  void Command(int id) override {
    switch (id) {
      case kBeamAnimationId: animation.CmBeamAnimation(); break;
      case kLensAnimationId: animation.CmLensAnimation(); break;
      case kEditAnimationId: animation.CmEditAnimation(); break;
      case kAnimationPauseId: animation.CmAnimationButton(); break;
      case kViewReportId: report.CmViewReport(); break;
      case kSaveCurrentStepId: report.CmSaveCurrentStep(); break;
      case kSaveEachStepId: report.CmSaveEachStep(); break;
      case kCancelSavingId: report.CmCancelSaving(); break;
      default: break;
    }
    MarkRunning();
  }
  void Refreshed() override { report.Refreshed(); }
  bool BeamAnimationRunning() const override { return animation.BeamAnimationRunning(); }
  bool LensAnimationRunning() const override { return animation.LensAnimationRunning(); }

 private:
  // TAnimationHost
  TSystemImage& AnimatedSystem() override { return editor.System(); }
  std::string SystemFileName() const override { return editor.System().Name.c_str(); }
  HWND MessageOwner() const override { return editor.GetHandle(); }
  bool PaletteExists() const override { return editor.Tools().ToolsPalette != nullptr; }
  bool ButtonDown(int id) const override { return editor.ButtonState(id) == 1; }
  void SetButton(int id, bool down) override { editor.SetButtonState(id, down ? 1 : 0); }
  void EnableButton(int id, bool enable) override { editor.EnableButton(id, enable); }
  void CheckMenuItem(int id, bool checked) override { editor.CheckItem(id, checked); }
  void Refresh() override {
    MarkRunning();
    editor.CmRefresh();
  }
  void UpdateCommandState() override { editor.UpdateCommandState(); }
  TMessageQueue& AbortPoller() override { return editor.AbortPoller(); }
  void OpenTextEditor(const std::string& fileName) override {
    std::ifstream in(fileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto* window = new TOEditor(&editor, fileName.c_str(), text.str().c_str(), fileName.c_str());
    if (!window->Create()) delete window;
  }

  // TReportHost
  TWindow& ReportWindow() override { return editor; }

  // The view draws a running animation without the wait cursor or the
  // selection.
  void MarkRunning() {
    editor.System().BeamAnimation = animation.BeamAnimationRunning() ? 1 : 0;
    editor.System().LensAnimation = animation.LensAnimationRunning() ? 1 : 0;
  }

  TOpticalEditor& editor;
  TEditorAnimation animation;
  TReportRecording report;
};

}  // namespace

std::unique_ptr<TEditorAnimations> MakeEditorAnimations(TOpticalEditor& editor) {
  return std::make_unique<TEditorAnimationLink>(editor);
}
