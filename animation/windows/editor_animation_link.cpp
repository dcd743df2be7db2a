#include "animation/windows/editor_animation_link.h"

#include <fstream>
#include <sstream>

#include "animation/windows/animation_host.h"
#include "animation/windows/editor_animation.h"
#include "animation/windows/report_recording.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/optical_editor.h"
#include "ui/text/o_editor.h"
#include "view3d/windows/scene_builder.h"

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
  TSystemDocument& Document() override { return editor.Document(); }
  std::string SystemFileName() const override { return editor.Document().System().Name.c_str(); }
  HWND MessageOwner() const override { return editor.GetHandle(); }
  bool PaletteExists() const override { return editor.Tools().ToolsPalette != nullptr; }
  bool ButtonDown(int id) const override { return editor.ButtonState(id) == 1; }
  void SetButton(int id, bool down) override { editor.SetButtonState(id, down ? 1 : 0); }
  void EnableButton(int id, bool enable) override { editor.EnableButton(id, enable); }
  void CheckMenuItem(int id, bool checked) override { editor.CheckItem(id, checked); }
  // The editor's refresh draws the document's system; a step's pose is
  // drawn here in its place, as that refresh would: the editing view in the
  // normal look, the open 3-D viewer rebuilt, the caption and commands, the
  // report frame.
  void ShowPose(const TSystemImage& posed) override {
    MarkRunning();
    shown = posed;
    if (TEditGraph* view = editor.View(); view && view->HWindow) {
      const COLORREF contrast = view->ContrastColor();
      view->Draw(shown, contrast, contrast, kEditFill, 1);
    }
    ShowInViewer3D();
    poseShown = true;
    editor.UpdateEditorCaption();
    editor.UpdateCommandState();
    report.Refreshed();
  }
  void Refresh() override {
    MarkRunning();
    // The 3-D viewer follows the document, which the pose never changed:
    // it is given the document's system back by hand.
    if (poseShown) {
      shown = editor.Document().System();
      ShowInViewer3D();
      poseShown = false;
    }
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
    editor.Document().ChangeViewState([this](TEditorViewState& v) {
      v.BeamAnimation = animation.BeamAnimationRunning() ? 1 : 0;
      v.LensAnimation = animation.LensAnimationRunning() ? 1 : 0;
    });
  }
  void ShowInViewer3D() {
    if (auto* viewer = dynamic_cast<TOpticalViewer3DForEdit2D*>(editor.OpenWindowOf(CM_3D_IMAGE)))
      ShowViewer3D(&editor, &shown, viewer, editor.Document().ViewState().ShowCourseBeam != 0);
  }

  TOpticalEditor& editor;
  // What the views show of a step: a copy of the pose, with the marks.
  TSystemImage shown;
  bool poseShown = false;
  TEditorAnimation animation;
  TReportRecording report;
};

}  // namespace

std::unique_ptr<TEditorAnimations> MakeEditorAnimations(TOpticalEditor& editor) {
  return std::make_unique<TEditorAnimationLink>(editor);
}
