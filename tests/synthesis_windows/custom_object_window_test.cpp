// The custom object in the folder: pictures chosen, the composition window,
// and rasters that windows lying over the composition never reach.
#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/composition_window.h"
#include "synthesis/windows/object_page.h"
#include "synthesis/windows/settings_page.h"
#include "synthesis/windows/test_object_folder.h"
#include "mirror_document.h"
#include "tests/support/scratch_directory.h"
#include "tests/synthesis/bmp_fixture.h"

namespace {

TEST(CustomObjectWindow, ComposedOffScreenWhateverLiesOverIt) {
  ScratchDirectory dir;
  WriteBmp(dir / "back.bmp", 48, 48, [](int x, int y) {
    return (x / 8 + y / 8) % 2 ? Rgb{220, 220, 220} : Rgb{30, 30, 30};
  });
  WriteBmp(dir / "obj.bmp", 12, 12, [](int x, int y) {
    return x > 2 && x < 9 && y > 2 && y < 9 ? Rgb{255, 40, 40} : Rgb{255, 255, 255};
  });
  TSystemDocument document;
  ASSERT_TRUE(document.Restore([](TSystemImage& system) {
    AddMirrorSurfaces(system);
    PrepareSystem(system, 0.0, 1, 0);
    return true;
  }));
  auto* folder = new TTestObjectFolder(nullptr, document);
  ASSERT_TRUE(folder->Create());
  folder->settingsPage->matrixSizeList = 0;  // 64 x 64
  folder->settingsPage->TransferToControls();
  folder->TransferFromControls();
  folder->objectType = 3;
  folder->objectPage->TransferToControls();
  folder->ChooseCustomFile(false, dir / "back.bmp");
  folder->ChooseCustomFile(true, dir / "obj.bmp");
  RunUntilIdle();
  ASSERT_NE(folder->Composition(), nullptr);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder->Composition()->GetHandle(), "gallery_synthesis_composition.png", &error)) << error;
  TCustomObject& custom = folder->customObject;
  ASSERT_EQ(custom.files.nx, 1);
  TFileData first = custom.files.data[0];
  Mem<float> before;
  ASSERT_EQ(first.Read(before), 1);

  // A window over the composition, then the object computed again.
  const TRect where = folder->Composition()->GetWindowRect();
  auto cover = std::make_unique<TGGraph>(nullptr, where.left, where.top, where.Width(), where.Height(),
                                         WS_POPUP | WS_VISIBLE, RGB(255, 0, 255));
  ASSERT_TRUE(cover->Create());
  RunUntilIdle();
  custom.state = 0;
  ASSERT_EQ(custom.Calculate(), 1);
  TFileData again = custom.files.data[0];
  Mem<float> after;
  ASSERT_EQ(again.Read(after), 1);
  ASSERT_EQ(after.nx, before.nx);
  for (int i = 0; i < after.nx * after.ny; ++i) ASSERT_EQ(after.data[i], before.data[i]);
  cover->Destroy();

  TColorPicture* picture = folder->CmColor();
  ASSERT_NE(picture, nullptr);
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(picture->GetHandle(), "gallery_synthesis_custom_picture.png", &error)) << error;
  folder->Destroy();
  delete folder;
}

}  // namespace
