// The 3-D viewer on a real X server (Xvfb) under a window manager (openbox),
// as a user meets it: its rotate palette, sizes given by the window manager,
// and closing from outside, by the window manager's close and by another
// program destroying its X window. Whatever closes it, the viewer goes the
// way its own close takes: the palette with it, its owner told, and no
// error of the X server on the standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/system_document.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/gdi/png_writer.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/window_manager.h"
#include "tests/support/x11_session.h"
#include "tests/support/x_probe.h"
#include "tests/support/x_pump.h"
#include "tests/support/xvfb_server.h"
#include "view3d/viewer_ids.h"
#include "view3d/windows/scene_builder.h"

namespace {

// The standard error of this process, kept in a file while the object lives.
class CapturedErrors {
 public:
  explicit CapturedErrors(const std::filesystem::path& file) : file_(file) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    std::FILE* f = std::fopen(file.c_str(), "w");
    ::dup2(::fileno(f), 2);
    std::fclose(f);
  }
  ~CapturedErrors() { Restore(); }
  std::string Text() {
    Restore();
    std::ifstream in(file_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  std::filesystem::path file_;
  int saved_ = -1;
};

class ViewerOnX : public X11UserSession {
 protected:
  void SetUp() override {
    X11UserSession::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(OnPath("openbox")) << "openbox is needed to close and size windows from outside";
    if (const char* tmp = std::getenv("TMP")) oldTmp = tmp;
    ::setenv("TMP", scratch.path().c_str(), 1);
    SetProgramGlassCatalog(&catalog);
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([](const MessageBoxRequest& r) { return MessageBoxDefaultAnswer(r.type); });
    windowManager = StartOpenbox(server->DisplayName(), scratch.path());
    ASSERT_NE(windowManager, nullptr);
    const std::string example = std::string(RUV_SOURCE_DIR) + "/data/os/singlet.os";
    ASSERT_TRUE(document.Restore([&](TSystemImage& s) { return s.Read(example.c_str(), 1) != 0; }));
    viewer = OpenViewer3DOnDocument(nullptr, document, [this] { ++closedReports; });
    ASSERT_NE(viewer, nullptr);
    handle = viewer->GetHandle();
    ASSERT_TRUE(PumpUntil([&] { return probe->Viewable(x11->XWindowOf(handle)); }));
  }
  void TearDown() override {
    // The viewer belongs to whoever opened it, closed or not: here the test.
    if (viewer && IsWindow(handle)) viewer->Destroy();
    RunUntilIdle();
    delete viewer;
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetProgramGlassCatalog(nullptr);
    if (oldTmp) ::setenv("TMP", oldTmp->c_str(), 1);
    else ::unsetenv("TMP");
    X11UserSession::TearDown();
  }
  int XDo(const std::vector<std::string>& args) {
    std::vector<std::string> command{std::string("xdotool")};
    command.insert(command.end(), args.begin(), args.end());
    return RunWithDisplay(server->DisplayName(), command);
  }
  HWND OpenRotatePalette() {
    viewer->SendMessage(WM_COMMAND, CM_ROTATE_TOOLS_MENU, 0);
    RunUntilIdle();
    EXPECT_NE(viewer->RotateTools(), nullptr);
    const HWND palette = viewer->RotateTools() ? viewer->RotateTools()->GetHandle() : nullptr;
    EXPECT_TRUE(PumpUntil([&] { return probe->Viewable(x11->XWindowOf(palette)); }));
    return palette;
  }
  // The viewer and its palette are gone as after the viewer's own close.
  void ExpectClosedWithItsPalette(HWND palette) {
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle) && !IsWindow(palette); }));
    EXPECT_EQ(closedReports, 1);
    // What was still on its way has arrived.
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
  }

  ScratchDirectory scratch;
  TGlassCatalog catalog{GlassCatalogDirectory().c_str(), "misc"};
  TSystemDocument document;
  std::unique_ptr<ChildProcess> windowManager;
  TOpticalViewer3DForEdit2D* viewer = nullptr;
  HWND handle = nullptr;
  int closedReports = 0;
  std::optional<std::string> oldTmp;
};

TEST_F(ViewerOnX, TheRotatePaletteShowsItsButtonsBesideTheViewer) {
  const HWND palette = OpenRotatePalette();
  // The screen shows what the palette drew once it has all arrived.
  Raster shot;
  EXPECT_TRUE(PumpUntil([&] {
    x11->Sync();
    shot = probe->Grab(x11->XWindowOf(palette));
    return shot.width > 0 && DifferentPixels(shot, CaptureWindow(palette)) == 0;
  }));
  WritePng("xvfb_viewer_rotate_palette.png", shot, nullptr);
  // Six buttons of the rotate pictures, two to a row, and a caption.
  EXPECT_GT(shot.width, 40);
  EXPECT_GT(shot.height, 60);
  const TRect owner = viewer->GetWindowRect();
  RECT r;
  GetWindowRect(palette, &r);
  EXPECT_EQ(r.left, owner.right - 90);
  EXPECT_EQ(r.top, owner.top + 10);
}

TEST_F(ViewerOnX, TheWindowManagersCloseClosesTheViewerAndItsPalette) {
  const HWND palette = OpenRotatePalette();
  CapturedErrors errors(scratch.path() / "stderr.txt");
  probe->RequestClose(x11->XWindowOf(handle));
  ExpectClosedWithItsPalette(palette);
  EXPECT_EQ(errors.Text().find("X error"), std::string::npos) << errors.Text();
}

TEST_F(ViewerOnX, AViewerWhoseXWindowIsDestroyedFromOutsideClosesAsByItsOwnClose) {
  const HWND palette = OpenRotatePalette();
  CapturedErrors errors(scratch.path() / "stderr.txt");
  ASSERT_EQ(XDo({"windowclose", std::to_string(x11->XWindowOf(handle))}), 0);
  ExpectClosedWithItsPalette(palette);
  EXPECT_EQ(errors.Text().find("X error"), std::string::npos) << errors.Text();
}

// The window manager's sizes reach the viewer: a smaller one stays, a
// larger one than the picture and its bars snaps back to them.
TEST_F(ViewerOnX, SizesGivenByTheWindowManagerReachTheViewer) {
  RunUntilIdle();
  const TRect opened = viewer->GetWindowRect();
  const std::string xid = std::to_string(x11->XWindowOf(handle));
  ASSERT_EQ(XDo({"windowsize", "--sync", xid, std::to_string(opened.Width() - 120),
                 std::to_string(opened.Height() - 80)}),
            0);
  EXPECT_TRUE(PumpUntil([&] {
    return viewer->GetWindowRect().Width() == opened.Width() - 120 &&
           viewer->GetWindowRect().Height() == opened.Height() - 80;
  })) << viewer->GetWindowRect().Width() << " x " << viewer->GetWindowRect().Height();
  const std::optional<RECT> small = probe->Geometry(x11->XWindowOf(handle));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->right - small->left, opened.Width() - 120);
  ASSERT_EQ(XDo({"windowsize", xid, std::to_string(opened.Width() + 200), std::to_string(opened.Height() + 150)}),
            0);
  EXPECT_TRUE(PumpUntil([&] {
    const std::optional<RECT> g = probe->Geometry(x11->XWindowOf(handle));
    return viewer->GetWindowRect().Width() == opened.Width() && viewer->GetWindowRect().Height() == opened.Height() &&
           g && g->right - g->left == opened.Width() && g->bottom - g->top == opened.Height();
  })) << viewer->GetWindowRect().Width() << " x " << viewer->GetWindowRect().Height();
  WritePng("xvfb_viewer_snapped_back.png", probe->Grab(x11->XWindowOf(handle)), nullptr);
}

}  // namespace
