// The 3-D viewer opened on the example systems and driven through its tool
// bar's commands, with pictures of each system in the test output.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/system_document.h"
#include "optics/image/optical_element.h"
#include "optics/system/ray_trace.h"
#include "platform/controls/bitmap_resources.h"
#include "platform/framework/gadget_window.h"
#include "platform/testing/dialog_scripts.h"
#include "tests/view3d/windows/viewer_fixture.h"
#include "view3d/viewer_ids.h"
#include "view3d/windows/palette_3d.h"

namespace {

TEST_F(ViewerTest, EveryExampleSystemIsShown) {
  for (const char* name : kExamples) {
    TSystemImage system;
    Open(system, name);
    beams_ = true;
    Show(system);
    EXPECT_GT(Painted(), 2000) << name;
    EXPECT_GT(viewer_->Scene().rays.size(), 1u) << name << ": the axis and some beam rays";
    EXPECT_TRUE(SavePng(*viewer_->Client()->Driver(), std::string("viewer3d_") + name + ".png"));
    CloseViewer();
  }
}

// A placement the view-angle search does not find is named in the status
// bar; the examples' solids are all found.
TEST_F(ViewerTest, EveryExampleSolidIsPlaced) {
  for (const char* name : kExamples) {
    TSystemImage system;
    Open(system, name);
    Show(system);
    EXPECT_EQ(viewer_->StatusText(), "") << name;
    CloseViewer();
  }
}

TEST_F(ViewerTest, TitleShowsTheNameInSmallLettersAndTheSystemKeepsIt) {
  TSystemImage system;
  Open(system, "singlet");
  system.Name = "Data/OS/Singlet.OS";
  Show(system);
  char title[200];
  viewer_->GetWindowText(title, sizeof title);
  EXPECT_STREQ(title, "Optical Viewer-3D - data/os/singlet.os");
  EXPECT_EQ(system.Name, "Data/OS/Singlet.OS");
}

TEST_F(ViewerTest, SolidsPerElement) {
  const struct {
    const char* name;
    int lensObjects;
  } cases[] = {{"singlet", 1}, {"achromatic_doublet", 2}, {"cooke_triplet", 3}};
  for (const auto& c : cases) {
    TSystemImage system;
    Open(system, c.name);
    Show(system);
    int lenses = 0;
    for (const SceneObject& o : viewer_->Scene().objects) lenses += ObjectKind(o) == OBJ3D_LENS;
    EXPECT_GE(lenses, c.lensObjects) << c.name;
    CloseViewer();
  }
}

TEST_F(ViewerTest, BeamSetOfTheSystemIsLeftAsItWas) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  beams_ = true;
  const int rays = system.Beams.NRays;
  const int sets = system.Beams.Rays.Count();
  Show(system);
  EXPECT_EQ(system.Beams.NRays, rays);
  EXPECT_EQ(system.Beams.Rays.Count(), sets);
  // 2 n display rays per beam, each a polyline, beside the axis.
  EXPECT_GT(static_cast<int>(viewer_->Scene().rays.size()), 2 * rays);
}

TEST_F(ViewerTest, BeamPolylinesAreTheTracedRaysPoints) {
  TSystemImage system;
  Open(system, "singlet");
  beams_ = true;
  Show(system);
  const TRayArray& rays = viewer_->Scene().rays;
  ASSERT_GT(rays.size(), 2u);
  // Retrace a display ray from its first vertex towards its second.
  const RayPolyline& r = rays[1];
  const int n = static_cast<int>(r[0]);
  ASSERT_GE(n, 3);
  TCurrentRay ray;
  InitRayAt(ray, r[2], r[3], r[4]);
  const double d[3] = {r[5] - r[2], r[6] - r[3], r[7] - r[4]};
  const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  for (int k = 0; k < 3; ++k) ray.Dir[k] = d[k] / length;
  Mem<TIntersectionPoint> points;
  TraceRay(system, ray, 1, &points, 0);
  // Record k is the ray at surface k; the polyline starts on surface 0.
  for (int k = 1; k < n; ++k) {
    EXPECT_NEAR(points[k].x, r[2 + 3 * k], 1e-3) << k;
    EXPECT_NEAR(points[k].y, r[3 + 3 * k], 1e-3) << k;
    EXPECT_NEAR(points[k].z, r[4 + 3 * k], 1e-3) << k;
  }
}

TEST_F(ViewerTest, AWholeTurnAboutEachAxisComesBackToTheSamePicture) {
  TSystemImage system;
  Open(system, "achromatic_doublet");
  Show(system);
  const Raster start = Picture();
  for (UINT id : {CM_ROTATE_X_PLUS, CM_ROTATE_Y_PLUS, CM_ROTATE_Z_MINUS}) {
    // 30° steps by default: twelve make a whole turn, back to the same picture.
    Command(id);
    EXPECT_GT(DifferentPixels(start, Picture()), 50) << id;
    for (int k = 1; k < 12; ++k) Command(id);
    EXPECT_EQ(DifferentPixels(start, Picture()), 0) << id;
  }
}

TEST_F(ViewerTest, ZoomAndActualView) {
  TSystemImage system;
  Open(system, "cooke_triplet");
  Show(system);
  const double scale = viewer_->Client()->GetScale();
  Command(CM_ZOOM_IN);
  Command(CM_ZOOM_IN);
  EXPECT_DOUBLE_EQ(viewer_->Client()->GetScale(), 4 * scale);
  EXPECT_EQ(viewer_->ZoomLevel(), 2);
  Command(CM_ACTUAL_VIEW);
  EXPECT_DOUBLE_EQ(viewer_->Client()->GetScale(), scale);
  Command(CM_ZOOM_OUT);
  Command(CM_ZOOM_OUT);
  EXPECT_DOUBLE_EQ(viewer_->Client()->GetScale(), scale / 4);
  Command(CM_ACTUAL_VIEW);
  EXPECT_DOUBLE_EQ(viewer_->Client()->GetScale(), scale);
  EXPECT_EQ(viewer_->ZoomLevel(), 0);
  EXPECT_DOUBLE_EQ(viewer_->MoveStep(), 55.0 / scale);  // a tenth of the picture
}

TEST_F(ViewerTest, FittingToElementsAndToRays) {
  TSystemImage system;
  Open(system, "singlet");
  beams_ = true;
  Show(system);
  Command(CM_FIT_ELEMENTS_AND_RAYS);
  const double withRays = viewer_->Client()->GetScale();
  Command(CM_FIT_ELEMENTS);
  const double elements = viewer_->Client()->GetScale();
  // The rays reach beyond the lens to the image plane: fitting them too
  // makes the picture smaller.
  EXPECT_LT(withRays, elements);
  const TProjectedRect r = viewer_->ObjectsExtent();
  const double w = (r.xmax - r.xmin) * elements, h = (r.ymax - r.ymin) * elements;
  EXPECT_TRUE(std::fabs(w - 550) < 1e-6 || std::fabs(h - 410) < 1e-6) << w << " x " << h;
}

TEST_F(ViewerTest, QualityAxesRaysAndBackground) {
  TSystemImage system;
  Open(system, "double_gauss");
  beams_ = true;
  Show(system);
  EXPECT_EQ(viewer_->Quality(), 10);
  Command(CM_FAST_DRAFT_QUALITY);
  EXPECT_EQ(viewer_->Quality(), 5);
  Command(CM_FINE_QUALITY);
  EXPECT_EQ(viewer_->Quality(), 20);
  EXPECT_TRUE(SavePng(*viewer_->Client()->Driver(), "viewer3d_double_gauss_fine.png"));
  Command(CM_DRAFT_QUALITY);

  const Raster withRays = Picture();
  Command(CM_SHOW_RAYS);
  EXPECT_EQ(viewer_->RaysShown(), 0);
  EXPECT_EQ(viewer_->ButtonState(CM_SHOW_RAYS), TButtonGadget::Up);
  EXPECT_GT(DifferentPixels(withRays, Picture()), 100);
  Command(CM_SHOW_RAYS);
  EXPECT_EQ(DifferentPixels(withRays, Picture()), 0);

  Command(CM_SHOW_AXES);
  EXPECT_EQ(viewer_->Client()->ShowAxes, 1);
  EXPECT_EQ(viewer_->ButtonState(CM_SHOW_AXES), TButtonGadget::Down);

  const COLORREF old = BackgroundColor3D;
  BackgroundColor3D = RGB(40, 40, 40);
  viewer_->Redraw();
  EXPECT_EQ(Picture().At(0, 0) & 0xFFFFFF, 0x282828u);
  BackgroundColor3D = old;
}

TEST_F(ViewerTest, ToolWindowsOneAtATime) {
  TSystemImage system;
  Open(system, "singlet");
  Show(system);
  Command(CM_ROTATE_TOOLS_MENU);
  ASSERT_NE(viewer_->RotateTools(), nullptr);
  EXPECT_EQ(viewer_->ButtonState(CM_ROTATE_TOOLS_MENU), TButtonGadget::Down);
  TToolsWnd* rotate = viewer_->RotateTools();
  Command(CM_ROTATE_TOOLS_MENU);  // already open: nothing
  EXPECT_EQ(viewer_->RotateTools(), rotate);
  Command(CM_MOVE_TOOLS_MENU);
  EXPECT_EQ(viewer_->RotateTools(), nullptr);
  EXPECT_NE(viewer_->MoveTools(), nullptr);
  EXPECT_EQ(viewer_->ButtonState(CM_ROTATE_TOOLS_MENU), TButtonGadget::Up);
  // A palette button is the viewer's command.
  const Raster before = Picture();
  viewer_->MoveTools()->SendMessage(WM_COMMAND, CM_MOVE_X_PLUS, 0);
  RunUntilIdle();
  EXPECT_GT(DifferentPixels(before, Picture()), 50);
  viewer_->MoveTools()->SendMessage(WM_CLOSE, 0, 0);
  RunUntilIdle();
  EXPECT_EQ(viewer_->MoveTools(), nullptr);
  EXPECT_EQ(viewer_->ButtonState(CM_MOVE_TOOLS_MENU), TButtonGadget::Up);
}

// The rotate palette is as large as its grid of six picture buttons, two to
// a row, and a click on a button turns the view.
TEST_F(ViewerTest, RotatePaletteShowsItsSixButtons) {
  TSystemImage system;
  Open(system, "singlet");
  Show(system);
  Command(CM_ROTATE_TOOLS_MENU);
  TToolsWnd* tools = viewer_->RotateTools();
  ASSERT_NE(tools, nullptr);
  auto* box = dynamic_cast<TGadgetWindow*>(tools->GetClientWindow());
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->NumGadgets(), 6);
  BITMAP picture{};
  const HBITMAP first = ::LoadBitmap(nullptr, MAKEINTRESOURCE(CM_ROTATE_X_PLUS));
  ASSERT_NE(first, nullptr);
  ::GetObject(first, sizeof picture, &picture);
  ::DeleteObject(first);
  const TRect client = tools->GetClientRect();
  EXPECT_GE(client.Width(), 2 * picture.bmWidth);
  EXPECT_GE(client.Height(), 3 * picture.bmHeight);
  const TRect boxArea = box->GetClientRect();
  for (TGadget* g = box->FirstGadget(); g; g = box->NextGadget(*g)) {
    EXPECT_GE(g->GetBounds().Width(), picture.bmWidth);
    EXPECT_GE(g->GetBounds().Height(), picture.bmHeight);
    const TRect b = g->GetBounds();
    EXPECT_TRUE(boxArea.Contains(b.TopLeft()) && boxArea.Contains(TPoint(b.right - 1, b.bottom - 1)));
  }
  // A user's click in the middle of the first button.
  const Raster before = Picture();
  const TRect button = box->FirstGadget()->GetBounds();
  const TPoint middle((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  box->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
  box->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(middle.x, middle.y));
  RunUntilIdle();
  EXPECT_GT(DifferentPixels(before, Picture()), 50);
}

TEST_F(ViewerTest, StereoNeedsTheGlassesDriver) {
  TSystemImage system;
  Open(system, "singlet");
  Show(system);
  messages_.clear();
  Command(CM_STEREO);
  EXPECT_EQ(messages_, "3D-Glass: 3D-BIOS not installed\n");
  EXPECT_EQ(viewer_->Stereo(), 0);
}

TEST_F(ViewerTest, StereoPairsAlternateByRowsOverTheGrid) {
  TSystemImage system;
  Open(system, "singlet");
  Show(system);
  const Raster mono = Picture();
  viewer_->SetStereoMode(1);
  viewer_->Refresh(0);
  const Raster stereo = Picture();
  EXPECT_TRUE(SavePng(*viewer_->Client()->Driver(), "viewer3d_stereo.png"));
  // The grid's grey lines at the columns 0, step, 2 step …
  const int step = viewer_->GetClientRect().Width() / 15;
  EXPECT_EQ(stereo.At(step, 3) & 0xFFFFFF, 0x7F7F7Fu);
  EXPECT_GT(DifferentPixels(mono, stereo), 1000);
  viewer_->SetStereoMode(0);
  viewer_->Refresh(0);
  EXPECT_LT(DifferentPixels(mono, Picture()), 30);
}

TEST(StereoGrid, StepOfAClientTooNarrowForItsCellsIsNone) {
  const struct {
    int width, step;
  } cases[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {550, 36}};
  for (const auto& c : cases) EXPECT_EQ(StereoGridStep(c.width), c.step) << c.width;
}

TEST_F(ViewerTest, FrameSnapsBackToThePictureAndItsBars) {
  TSystemImage system;
  Open(system, "singlet");
  Show(system);
  RunUntilIdle();
  // As it opens, the picture has its whole size between the bars.
  const TRect opened = viewer_->Client()->GetWindowRect();
  EXPECT_EQ(opened.Width(), 550);
  EXPECT_EQ(opened.Height(), 410);
  viewer_->MoveWindow(0, 0, 1000, 900);
  RunUntilIdle();
  const TRect client = viewer_->Client()->GetWindowRect();
  EXPECT_EQ(client.Width(), 550);
  EXPECT_EQ(client.Height(), 410);
  const TRect frame = viewer_->GetWindowRect();
  EXPECT_LT(frame.Width(), 600);
  viewer_->MoveWindow(0, 0, 300, 250);  // smaller stays
  RunUntilIdle();
  EXPECT_EQ(viewer_->GetWindowRect().Width(), 300);
}

TEST_F(ViewerTest, ViewerOnADocumentRebuildsAfterEveryChange) {
  TSystemDocument document;
  ASSERT_EQ(document.Open(Example("cooke_triplet").c_str()), 1) << messages_;
  int closed = 0;
  viewer_ = OpenViewer3DOnDocument(nullptr, document, [&closed] { ++closed; });
  RunUntilIdle();
  const std::size_t objects = viewer_->Scene().objects.size();
  const Raster before = Picture();
  ASSERT_TRUE(document.Apply(
      [](TSystemImage& s) {
        s.Surface(1)->SetRadius(s.Surface(1)->General.R * 0.8);
        return true;
      },
      "Radius"));
  RunUntilIdle();
  EXPECT_EQ(viewer_->Scene().objects.size(), objects);
  EXPECT_GT(DifferentPixels(before, Picture()), 50);
  CloseViewer();
  EXPECT_EQ(closed, 1);
  // The closed viewer hears of no later change.
  EXPECT_TRUE(document.Apply([](TSystemImage&) { return true; }, "Nothing"));
}

TEST_F(ViewerTest, TwoViewersDoNotDisturbEachOther) {
  TSystemImage first, second;
  Open(first, "singlet");
  Open(second, "cooke_triplet");
  TOpticalViewer3DForEdit2D* a = ShowViewer3D(nullptr, &first, nullptr, false);
  int closedA = 0;
  a->SetClosedHandler([&closedA] { ++closedA; });
  TOpticalViewer3DForEdit2D* b = ShowViewer3D(nullptr, &second, nullptr, false);
  RunUntilIdle();
  const Raster pictureB = ToRaster(*b->Client()->Driver());
  a->SendMessage(WM_COMMAND, CM_ZOOM_IN, 0);
  // The colour dialog is cancelled; the viewer redraws itself only.
  WhenDialogOpens("Color", [](HWND dialog) { PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
  a->Client()->ChooseBackground();
  RunUntilIdle();
  EXPECT_EQ(UnansweredDialogs(), 0);
  EXPECT_EQ(DifferentPixels(pictureB, ToRaster(*b->Client()->Driver())), 0);
  a->Destroy();
  delete a;
  EXPECT_EQ(closedA, 1);
  b->Destroy();
  delete b;
}

}  // namespace
