// The picture's "Tune" palette on a real X server (Xvfb) under a window
// manager (openbox): the palette is a popup the window manager does not
// stack, so it would lie over every other window; it opens beside the
// picture and is not on the screen while a modal dialog is up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls/message_box.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "synthesis/colour_image.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/colour_picture_tune.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/window_manager.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr int kSide = 32;
constexpr int kPictureSide = 200;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | kGraphStretch;

class PictureTuneOnX : public X11UserSession {
 protected:
  void SetUp() override {
    X11UserSession::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(OnPath("openbox")) << "openbox is needed to stack the windows";
    windowManager = StartOpenbox(server->DisplayName(), scratch.path());
    ASSERT_NE(windowManager, nullptr);
    run = new TTestImage();
    synthesis.run = run;
    run->pictureFlagA = run->pictureFlagB = 0;
    gray.Allocate(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) gray[i] = static_cast<float>(i % kSide);
    TFileData layer;
    image.AddLayer(layer, &gray, scratch.path().string());
    image.SetParameters(0.0f, 0.0f, 0.001f, 0.01f);
    ASSERT_EQ(image.Compose(kGrayScale | kLineSpectrum), 1);
    picture = ShowColorImage(synthesis, image, nullptr, 100, 100, kPictureSide, kPictureSide, kStyle);
    ASSERT_NE(picture, nullptr);
    handle = picture->GetHandle();
    ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(x11->XWindowOf(handle)); }));
  }
  void TearDown() override {
    if (picture && IsWindow(handle)) {
      picture->Destroy();
      delete picture;
    }
    RunUntilIdle();
    ClearDialogScripts();
    synthesis.run = nullptr;
    delete run;
    X11UserSession::TearDown();
  }

  ScratchDirectory scratch;
  std::unique_ptr<ChildProcess> windowManager;
  TSynthesisSession synthesis;
  TTestImage* run = nullptr;
  Mem<float> gray;
  TColorImage image;
  TColorPicture* picture = nullptr;
  HWND handle = nullptr;
};

TEST_F(PictureTuneOnX, PaletteOpensBesideThePictureAndIsGoneWhileADialogIsUp) {
  TColorPictureTune* tune = synthesis.tune;
  ASSERT_NE(tune, nullptr);
  const unsigned long palette = x11->XWindowOf(tune->GetHandle());
  ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(palette); }));
  const std::optional<RECT> at = probe->Geometry(palette);
  const std::optional<RECT> beside = probe->Geometry(x11->XWindowOf(handle));
  ASSERT_TRUE(at && beside);
  EXPECT_GE(at->left, beside->right - 2);  // the window manager's frame may differ by its border

  bool opened = false, shownWithTheDialog = true;
  WhenDialogOpens("Scale", [&](HWND dialog) {
    opened = true;
    PumpUntil([&] { return probe->Viewable(x11->XWindowOf(dialog)) && !probe->Viewable(palette); },
              std::chrono::seconds(5));
    shownWithTheDialog = probe->Viewable(palette);
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  PostMessage(handle, WM_COMMAND, CM_PICTURE_CUSTOM_ZOOM, 0);
  ASSERT_TRUE(PumpUntil([&] { return opened; }));
  EXPECT_FALSE(shownWithTheDialog);
  // The picture active again: the palette is back beside it.
  EXPECT_TRUE(PumpUntil([&] { return probe->Viewable(palette); }));
}

}  // namespace
