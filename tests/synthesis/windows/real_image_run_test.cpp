// The folder around a real image: it shows its progress area only while the
// image is formed, reaching down to the area's frame and coming back
// afterwards, and the picture is not captioned as an isoplanar one.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/synthesis_ids.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis_folder_fixture.h"

namespace {

// The lowest bottom edge the folder had while it was watched.
class BottomWatch {
 public:
  explicit BottomWatch(HWND folder) : folder_(folder) {
    Current() = this;
    old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(folder, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~BottomWatch() {
    SetWindowLongPtr(folder_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
    Current() = nullptr;
  }
  BottomWatch(const BottomWatch&) = delete;
  BottomWatch& operator=(const BottomWatch&) = delete;

  int lowest = 0;

 private:
  static BottomWatch*& Current() {
    static BottomWatch* current = nullptr;
    return current;
  }
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    BottomWatch* watch = Current();
    if (msg == WM_SIZE) {
      RECT r;
      GetWindowRect(hwnd, &r);
      watch->lowest = std::max(watch->lowest, static_cast<int>(r.bottom));
    }
    return CallWindowProc(watch->old_, hwnd, msg, wParam, lParam);
  }

  HWND folder_;
  WNDPROC old_ = nullptr;
};

TEST_F(SynthesisFolder, RealImageRunShowsTheProgressAreaThenTheFolderComesBack) {
  SmallRun();
  const HWND handle = folder_->GetHandle();
  const TRect before = folder_->GetWindowRect();
  RECT area{};
  ASSERT_TRUE(GetWindowRect(GetDlgItem(handle, IDC_SYNTHESIS_PROGRESS_FRAME), &area));
  EXPECT_GT(area.bottom, before.bottom);  // out of view at the normal height
  struct Case {
    int real;
    bool grows;
  } cases[] = {{0, false}, {1, true}};
  for (const Case& c : cases) {
    folder_->settingsPage->SetImageKind(c.real);
    folder_->state = 0;
    BottomWatch watch(handle);
    watch.lowest = before.bottom;
    ASSERT_EQ(folder_->ComputeOnly(), 1) << c.real;
    EXPECT_EQ(watch.lowest, c.grows ? area.bottom : before.bottom) << c.real;
    EXPECT_EQ(folder_->GetWindowRect(), before) << c.real;
  }
  // The folder as a real run shows it.
  folder_->MoveWindow(before.left, before.top, before.Width(), area.bottom - before.top, true);
  RunUntilIdle();
  Save(handle, "gallery_synthesis_folder_progress.png");
}

// The picture of a real image does not carry the caption of the isoplanar
// image formed before it.
TEST_F(SynthesisFolder, IsoplanarAndRealImagesHaveTheirOwnCaptions) {
  SmallRun();
  struct Case {
    int real;
    const char* caption;
  } cases[] = {{0, "Total (Y=0)"}, {1, "Total"}, {0, "Total (Y=0)"}};
  for (const Case& c : cases) {
    folder_->settingsPage->SetImageKind(c.real);
    folder_->ClearStates();
    TColorPicture* picture = folder_->CmColor();
    ASSERT_NE(picture, nullptr) << c.real;
    RunUntilIdle();
    EXPECT_EQ(picture->title, c.caption) << c.real;  // the caption adds the zoom
  }
}

}  // namespace
