// The PSF and MTF folder over a perfect mirror: the sampling check, the PSF
// picture and the MTF graph, and the system given back on close.
#include <gtest/gtest.h>

#include "editor/system_document.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "synthesis/windows/colour_picture.h"
#include "synthesis/windows/mtf_window.h"
#include "synthesis/windows/psf_folder.h"
#include "mirror_document.h"
#include "ui/graphs/graph.h"

namespace {

// The perfect mirror at 0.5 mkm, sampled on 64 x 64.
void PrepareMirror(TSystemImage& system) {
  AddMirrorSurfaces(system);
  system.Info.Spectrum[0].wavelength = 0.5;
  system.Info.LambdaW = 0.5;
  system.Info.Nd = 64;
  PrepareSystem(system, 0.5, 1, 0);
}

TEST(PsfFolder, PictureAndMtfOfTheChosenBeam) {
  TSystemDocument document;
  ASSERT_TRUE(document.Restore([](TSystemImage& system) {
    PrepareMirror(system);
    return true;
  }));
  const TSystemImage& system = document.System();
  const int nd = system.Info.Nd;
  const double discrete = system.Info.Discrete;
  int closed = 0;
  TSynthesisSession synthesis;
  auto* folder = new TShowPSFFolder(nullptr, document, synthesis);
  folder->onClosed = [&closed] { ++closed; };
  ASSERT_TRUE(folder->Create());
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder->GetHandle(), "gallery_psf_folder.png", &error)) << error;
  ASSERT_EQ(folder->psfPage->CmCalculate(), 1);
  EXPECT_EQ(folder->psfPage->analysis.psf.Nx(), 64);
  TColorPicture* picture = folder->psfPage->CmColorMap();
  ASSERT_NE(picture, nullptr);
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(picture->GetHandle(), "gallery_psf_picture.png", &error)) << error;
  TGraph* mtf = folder->psfPage->CmMtf();
  ASSERT_NE(mtf, nullptr);
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(mtf->GetHandle(), "gallery_psf_mtf.png", &error)) << error;
  SendMessage(mtf->GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  folder->Destroy();
  delete folder;
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(system.Info.Nd, nd);
  EXPECT_EQ(system.Info.Discrete, discrete);
}

// The MTF graph belongs to the folder: it goes when the folder goes, open or
// not, instead of staying on the screen with nobody to delete it.
TEST(PsfFolder, TheMtfGraphGoesWithTheFolder) {
  TSystemDocument document;
  ASSERT_TRUE(document.Restore([](TSystemImage& system) {
    PrepareMirror(system);
    return true;
  }));
  TSynthesisSession synthesis;
  auto* folder = new TShowPSFFolder(nullptr, document, synthesis);
  ASSERT_TRUE(folder->Create());
  RunUntilIdle();
  TGraph* mtf = folder->psfPage->CmMtf();
  ASSERT_NE(mtf, nullptr);
  const HWND graph = mtf->GetHandle();
  RunUntilIdle();
  folder->Destroy();
  delete folder;
  RunUntilIdle();
  EXPECT_FALSE(::IsWindow(graph));
}

// The MTF window names its axes and its two curves, and may be resized: the
// curves are drawn anew over the whole new size.
TEST(PsfFolder, MtfWindowHasTitlesALegendAndFollowsItsSize) {
  TSystemDocument document;
  ASSERT_TRUE(document.Restore([](TSystemImage& system) {
    PrepareMirror(system);
    return true;
  }));
  TSynthesisSession synthesis;
  auto* folder = new TShowPSFFolder(nullptr, document, synthesis);
  ASSERT_TRUE(folder->Create());
  RunUntilIdle();
  auto* mtf = dynamic_cast<TMtfGraph*>(folder->psfPage->CmMtf());
  ASSERT_NE(mtf, nullptr);
  RunUntilIdle();
  EXPECT_EQ(mtf->Curves().frequencyTitle, "Frequency (1/mm)");
  // Pixels of a colour in a column range of the picture, rows [top, bottom).
  const auto count = [&](COLORREF colour, int x0, int x1, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = x0; x < x1; ++x) n += mtf->GetMemoryDC()->GetPixel(x, y) == colour;
    return n;
  };
  constexpr COLORREF kMeridional = RGB(255, 255, 0), kSagittal = RGB(0, 255, 255), kWhite = RGB(255, 255, 255);
  const TSize first = mtf->GetBitmapSize();
  // The legend above the plot: a line of each curve's colour.
  EXPECT_GT(count(kMeridional, 0, first.cx, 0, 20), 10);
  EXPECT_GT(count(kSagittal, 0, first.cx, 0, 20), 10);
  // The frequency title under the tick labels.
  EXPECT_GT(count(kWhite, 0, first.cx, first.cy - 16, first.cy), 10);

  const TRect outer = mtf->GetWindowRect();
  mtf->SetWindowPos(nullptr, 0, 0, outer.Width() + 200, outer.Height() + 100, SWP_NOMOVE | SWP_NOZORDER);
  RunUntilIdle();
  EXPECT_EQ(mtf->GetWindowRect().Width(), outer.Width() + 200);
  EXPECT_EQ(mtf->GetBitmapSize(), TSize(first.cx + 200, first.cy + 100));
  // The curves reach into the new width.
  EXPECT_GT(count(kMeridional, first.cx, first.cx + 180, 20, first.cy + 60) +
                count(kSagittal, first.cx, first.cx + 180, 20, first.cy + 60),
            0);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(mtf->GetHandle(), "gallery_psf_mtf_resized.png", &error)) << error;
  folder->Destroy();
  delete folder;
}

}  // namespace
