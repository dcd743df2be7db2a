// The custom object in the folder: the composition window with the frame of
// the raster area, the object's own window over it, and rasters captured as
// the screen shows the two, whatever other windows lay over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/dc.h"
#include "editor/system_document.h"
#include "platform/gdi/png_writer.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/composition_window.h"
#include "synthesis/windows/object_page.h"
#include "synthesis/windows/object_window.h"
#include "synthesis/windows/settings_page.h"
#include "synthesis/windows/test_object_folder.h"
#include "mirror_document.h"
#include "tests/support/menu_watch.h"
#include "tests/support/scratch_directory.h"
#include "tests/synthesis/bmp_fixture.h"
#include "tests/support/tolerances.h"

namespace {

constexpr int kN = 128;           // the run's matrix size
constexpr int kBackground = 160;  // the background's side: the composition's too
constexpr int kObjectW = 120, kObjectH = 40;

Rgb BackgroundAt(int x, int y) { return (x / 8 + y / 8) % 2 ? Rgb{220, 220, 220} : Rgb{30, 60, 90}; }
// A red bar inside a black margin, one white pixel in it.
Rgb ObjectAt(int x, int y) {
  if (x == 20 && y == 20) return Rgb{255, 255, 255};
  return x > 10 && x < 110 && y > 10 && y < 30 ? Rgb{255, 40, 40} : Rgb{0, 0, 0};
}
double Brightness(const Rgb& p) { return p.r + 4.5907 * p.g + 0.0601 * p.b; }

class CustomObjectWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestClock(true);
    WriteBmp(dir_ / "back.bmp", kBackground, kBackground, BackgroundAt);
    WriteBmp(dir_ / "obj.bmp", kObjectW, kObjectH, ObjectAt);
    ASSERT_TRUE(document_.Restore([](TSystemImage& system) {
      AddMirrorSurfaces(system);
      PrepareSystem(system, 0.0, 1, 0);
      return true;
    }));
    folder_ = new TTestObjectFolder(nullptr, document_, synthesis_);
    ASSERT_TRUE(folder_->Create());
    folder_->settingsPage->matrixSizeList = 1;  // 128 x 128
    folder_->settingsPage->TransferToControls();
    folder_->TransferFromControls();
    folder_->objectType = 3;
    folder_->objectPage->TransferToControls();
    folder_->ChooseCustomFile(false, dir_ / "back.bmp");
    folder_->ChooseCustomFile(true, dir_ / "obj.bmp");
    RunUntilIdle();
    AdvanceClock(10);  // the object's window takes what lies under it
    ASSERT_NE(Composition(), nullptr);
    ASSERT_NE(Composition()->ObjectWindow(), nullptr);
  }
  void TearDown() override {
    if (folder_) {
      folder_->Destroy();
      delete folder_;
    }
    UseTestClock(false);
  }
  TGumGraph* Composition() const { return folder_->Composition(); }
  TObjectGraph* ObjectWindow() const { return Composition()->ObjectWindow(); }
  TCustomObject& Custom() const { return folder_->customObject; }
  // The object's client origin in composition pixels.
  TPoint ObjectPlace() const {
    TPoint object(0, 0), composition(0, 0);
    ObjectWindow()->ClientToScreen(object);
    Composition()->ClientToScreen(composition);
    return object - composition;
  }
  // The first raster, computed anew.
  Mem<float> Raster() {
    Custom().state = 0;
    EXPECT_EQ(Custom().Calculate(), 1);
    Mem<float> m;
    TFileData first = Custom().files[0];
    EXPECT_EQ(first.Read(m), 1);
    return m;
  }
  // What the frame should capture with the object's client at `place` and
  // its frame showing the composition beneath: the background where the
  // object is black, the object elsewhere; brightest sample 1.
  std::vector<double> Expected(TPoint place) const {
    std::vector<double> v(kN * kN);
    double largest = 0.0;
    for (int y = 0; y < kN; ++y)
      for (int x = 0; x < kN; ++x) {
        Rgb p = BackgroundAt(x, y);
        const int ox = x - place.x, oy = y - place.y;
        if (ox >= 0 && oy >= 0 && ox < kObjectW && oy < kObjectH) {
          const Rgb o = ObjectAt(ox, oy);
          if (o.r || o.g || o.b) p = o;
        }
        v[y * kN + x] = Brightness(p);
        largest = std::max(largest, v[y * kN + x]);
      }
    for (double& e : v) e /= largest;
    return v;
  }
  void ExpectRaster(const Mem<float>& m, TPoint place) {
    ASSERT_EQ(m.Nx(), kN);
    ASSERT_EQ(m.Ny(), kN);
    const std::vector<double> e = Expected(place);
    int wrong = 0;
    for (int i = 0; i < kN * kN; ++i)
      if (std::abs(m[i] - e[i]) > kFloatRounding && ++wrong < 5)
        ADD_FAILURE() << "pixel (" << i % kN << ", " << i / kN << "): " << m[i] << " instead of " << e[i];
    EXPECT_EQ(wrong, 0);
  }
  void SaveScreen(const std::string& name) {
    // The focus given back to the object's window takes its background anew.
    RunUntilIdle();
    AdvanceClock(10);
    std::string error;
    const TScreenDC screen;
    EXPECT_TRUE(WriteDcPng(screen, name, &error)) << error;
  }
  // The texts of the object window's right-button menu; chooses its first
  // item when `choose`.
  std::vector<std::string> BorderMenu(bool choose) {
    MenuWatch watch(ObjectWindow()->GetHandle());
    std::vector<std::string> items;
    WhenDialogOpens("", [&](HWND) {
      for (int i = 0; i < GetMenuItemCount(watch.menu); ++i) {
        char text[40] = "";
        GetMenuString(watch.menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.emplace_back(text);
      }
      if (choose) {
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
      } else {
        PressKey(VK_ESCAPE);
      }
    });
    Click(ObjectWindow()->GetHandle(), POINT{6, 6}, MouseButton::Right);
    RunUntilIdle();
    AdvanceClock(10);
    return items;
  }

  ScratchDirectory dir_;
  TSystemDocument document_;
  TSynthesisSession synthesis_;
  TTestObjectFolder* folder_ = nullptr;
};

TEST_F(CustomObjectWindows, ObjectWindowSitsOnTheFrameCentreAndItsBlackShowsTheBackground) {
  const TRect client = ObjectWindow()->GetClientRect();
  EXPECT_EQ(client.Width(), kObjectW);
  EXPECT_EQ(client.Height(), kObjectH);
  EXPECT_EQ(::GetWindow(ObjectWindow()->GetHandle(), GW_OWNER), Composition()->GetHandle());
  // The window's top-left corner half the picture off the frame's centre.
  TPoint composition(0, 0);
  Composition()->ClientToScreen(composition);
  EXPECT_EQ(ObjectWindow()->GetWindowRect().TopLeft() - composition,
            TPoint(kN / 2 - kObjectW / 2, kN / 2 - kObjectH / 2));
  ExpectRaster(Raster(), ObjectPlace());
  SaveScreen("gallery_synthesis_composition.png");
}

TEST_F(CustomObjectWindows, DraggedObjectIsCapturedWhereItLiesWhateverLayOverIt) {
  const TPoint before = ObjectPlace();
  Drag(ObjectWindow()->GetHandle(), POINT{6, 6}, POINT{16, 11});
  RunUntilIdle();
  AdvanceClock(10);
  EXPECT_EQ(ObjectPlace(), before + TPoint(10, 5));
  // A window over the composition: the capture brings the composition and
  // the object to the front first.
  const TRect where = Composition()->GetWindowRect();
  auto cover = std::make_unique<TGGraph>(nullptr, where.left, where.top, where.Width(), where.Height(),
                                         WS_POPUP | WS_VISIBLE, RGB(255, 0, 255));
  ASSERT_TRUE(cover->Create());
  RunUntilIdle();
  ExpectRaster(Raster(), before + TPoint(10, 5));
  cover->Destroy();
}

TEST_F(CustomObjectWindows, ClosedCompositionHidesAndComesBackForTheCapture) {
  Composition()->SendMessage(WM_CLOSE);
  RunUntilIdle();
  ASSERT_NE(Composition(), nullptr);
  EXPECT_FALSE(Composition()->IsWindowVisible());
  ExpectRaster(Raster(), ObjectPlace());
  EXPECT_TRUE(Composition()->IsWindowVisible());
}

TEST_F(CustomObjectWindows, FrameMovesFromInsideOnlyInIsoplanarRunsAndCoversAllInRealOnes) {
  // A composition pixel as a client point of the window.
  const auto at = [&](int x, int y) { return POINT{x, y}; };
  const TCellRect start = Custom().frame;
  EXPECT_EQ(start.right - start.left, kN);
  Click(Composition()->GetHandle(), at(150, 150));  // gives the focus; outside the frame
  Drag(Composition()->GetHandle(), at(150, 150), at(140, 130));
  RunUntilIdle();
  EXPECT_EQ(Custom().frame.left, start.left);
  EXPECT_EQ(Custom().frame.top, start.top);
  Drag(Composition()->GetHandle(), at(5, 5), at(25, 15));
  RunUntilIdle();
  EXPECT_EQ(Custom().frame.left, start.left + 20);
  EXPECT_EQ(Custom().frame.top, start.top + 10);
  EXPECT_EQ(Custom().frame.right - Custom().frame.left, kN);
  const TRect shown = Composition()->GetFrame();
  EXPECT_EQ(shown.left, start.left + 20);

  folder_->settingsPage->SetImageKind(1);
  EXPECT_EQ(Custom().frame.left, 0);
  EXPECT_EQ(Custom().frame.right, kBackground);
  EXPECT_EQ(Composition()->GetFrame().right, kBackground);
  folder_->settingsPage->SetImageKind(0);
  EXPECT_EQ(Custom().frame.right - Custom().frame.left, kN);
}

TEST_F(CustomObjectWindows, BorderMenuTogglesTheFrameBetweenBackgroundAndNormal) {
  const TRect outer = ObjectWindow()->GetWindowRect();
  TPoint composition(0, 0);
  Composition()->ClientToScreen(composition);
  const auto screenAt = [](int x, int y) {
    const TScreenDC screen;
    return screen.GetPixel(x, y);
  };
  // The frame's top-left pixel shows the background beneath it.
  const Rgb beneath = BackgroundAt(outer.left - composition.x, outer.top - composition.y);
  EXPECT_EQ(screenAt(outer.left, outer.top), RGB(beneath.r, beneath.g, beneath.b));
  EXPECT_EQ(ObjectWindow()->Border(), 0);

  EXPECT_EQ(BorderMenu(true), std::vector<std::string>{"Enable border"});
  EXPECT_EQ(ObjectWindow()->Border(), 1);
  EXPECT_NE(screenAt(outer.left, outer.top), RGB(beneath.r, beneath.g, beneath.b));
  std::string error;
  EXPECT_TRUE(SaveWindowPng(ObjectWindow()->GetHandle(), "gallery_synthesis_object_border.png", &error)) << error;

  EXPECT_EQ(BorderMenu(true), std::vector<std::string>{"Disable border"});
  EXPECT_EQ(ObjectWindow()->Border(), 0);
  EXPECT_EQ(screenAt(outer.left, outer.top), RGB(beneath.r, beneath.g, beneath.b));
}

TEST_F(CustomObjectWindows, ColourMapOfTheCapturedObject) {
  TColorPicture* picture = folder_->CmColor();
  ASSERT_NE(picture, nullptr);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(picture->GetHandle(), "gallery_synthesis_custom_picture.png", &error)) << error;
}

}  // namespace
