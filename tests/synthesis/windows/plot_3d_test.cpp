// The 3-D plots of the image-synthesis folder as a user reaches them: the
// folder's "3D" forms the image and plots its layers, the Object page's
// "3D Plot" the test object's. The grid the plot is given is checked against
// the layers read back and summed here, each times its weight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/system/report_sink.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/test_image.h"
#include "synthesis/windows/plot_3d.h"
#include "synthesis_folder_fixture.h"
#include "tests/support/scratch_directory.h"
#include "tests/synthesis/bmp_fixture.h"

namespace {

// Stands in for the 3-D view: keeps what each plot was asked to show.
struct PlotRequests {
  struct Shown {
    TWindow* parent;
    std::string title;
    std::vector<float> values;
    int n;
    double pitch;
  };
  std::vector<Shown> shown;
  PlotRequests() {
    SetPlot3DOpener([this](const TPlot3DRequest& r) {
      shown.push_back({r.parent, r.title, std::vector<float>(r.values, r.values + r.n * r.n), r.n, r.pitch});
      return r.parent;
    });
  }
  ~PlotRequests() { SetPlot3DOpener({}); }
};

// Every layer of a stage read back from its file, times its weight.
std::vector<float> WeightedSum(const TTestObject& stage) {
  std::vector<float> sum;
  for (int l = 0; l < stage.files.Count(); ++l) {
    TFileData layer = stage.files[l];
    Mem<float> raster;
    EXPECT_EQ(layer.Read(raster), 1);
    sum.resize(static_cast<std::size_t>(raster.Nx()) * raster.Ny(), 0.0f);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += layer.weight * raster[i];
  }
  return sum;
}

void Click(HWND dialog, int id) {
  ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
  RunUntilIdle();
}

class SynthesisPlot : public SynthesisFolder {
 protected:
  PlotRequests plots;
};

TEST_F(SynthesisPlot, ThreeDFormsTheImageAndPlotsItsLayersSummedByWeight) {
  SmallRun();
  ASSERT_TRUE(::IsWindowEnabled(folder_->GetDlgItem(IDC_SYNTHESIS_3D)));
  Click(folder_->GetHandle(), IDC_SYNTHESIS_3D);
  ASSERT_EQ(plots.shown.size(), 1u);
  const PlotRequests::Shown plot = plots.shown[0];  // a copy: the next press adds to the list
  EXPECT_EQ(folder_->state, 1);
  ASSERT_EQ(folder_->files.Count(), 3);                       // one layer per wavelength
  EXPECT_EQ(plot.title.rfind("Total", 0), 0u) << plot.title;  // the stage name, as the colour picture has it
  EXPECT_EQ(plot.parent, static_cast<TWindow*>(folder_));
  EXPECT_EQ(plot.n, 64);
  EXPECT_DOUBLE_EQ(plot.pitch, synthesis_.run->pixelSize);
  const std::vector<float> expected = WeightedSum(*folder_);
  ASSERT_EQ(plot.values.size(), expected.size());
  float peak = 0.0f;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(plot.values[i], expected[i]) << "cell " << i;
    peak = std::max(peak, expected[i]);
  }
  EXPECT_GT(peak, 0.0f);
  // The result raster of the run is what was plotted.
  EXPECT_EQ(synthesis_.run->result.Nx(), 64);

  // A second press plots the same image again without forming it anew.
  Click(folder_->GetHandle(), IDC_SYNTHESIS_3D);
  ASSERT_EQ(plots.shown.size(), 2u);
  EXPECT_EQ(plots.shown[1].values, plot.values);
}

TEST_F(SynthesisPlot, ThreeDPlotOfTheObjectPageShowsTheTestObjectOnly) {
  SmallRun();
  const HWND page = folder_->objectPage->GetHandle();
  ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_OBJECT_3D_PLOT)));
  Click(page, IDC_OBJECT_3D_PLOT);
  ASSERT_EQ(plots.shown.size(), 1u);
  EXPECT_EQ(plots.shown[0].title, "Image: Radial mira");
  EXPECT_EQ(folder_->state, 0);  // no image formed
  EXPECT_EQ(plots.shown[0].values, WeightedSum(folder_->radialMira));
}

TEST_F(SynthesisFolder, WithoutThePlotInstalledThreeDSaysSoAndOpensNothing) {
  SmallRun();
  HeadlessReportSink().Clear();
  EXPECT_EQ(folder_->Cm3D(), nullptr);
  EXPECT_EQ(HeadlessReportSink().Texts(TReport::Kind::Information),
            std::vector<std::string>{"The 3-D plot is not part of this program."});
}

TEST(SynthesisPlotButtons, ThreeDNeedsASystemOfThreeSurfacesOrAPictureAndTheObjectPlotNone) {
  const struct {
    int surfaces;
    bool folderThreeD;
  } cases[] = {{2, false}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surfaces);
    TSystemDocument document;
    TSynthesisSession synthesis;
    ASSERT_TRUE(document.Restore([&](TSystemImage& system) {
      for (int i = 0; i < c.surfaces; ++i) AddRowSurface(system, SurfaceRow{10.0 * i, 0, "", 10});
      PrepareSystem(system, 0.0, 1, 0);
      return true;
    }));
    auto* folder = new TTestObjectFolder(nullptr, document, synthesis);
    ASSERT_TRUE(folder->Create());
    RunUntilIdle();
    EXPECT_EQ(::IsWindowEnabled(folder->GetDlgItem(IDC_SYNTHESIS_3D)) != 0, c.folderThreeD);
    EXPECT_TRUE(::IsWindowEnabled(folder->objectPage->GetDlgItem(IDC_OBJECT_3D_PLOT)));
    EXPECT_TRUE(::IsWindowEnabled(folder->objectPage->GetDlgItem(IDC_OBJECT_COLOR_MAP)));
    if (c.surfaces < 3) {
      EXPECT_DOUBLE_EQ(synthesis.run->pixelSize, 1.0);
    }
    // A picture chosen for the custom object can always be viewed.
    ScratchDirectory dir;
    WriteBmp(dir / "obj.bmp", 8, 8, [](int x, int) { return x < 4 ? Rgb{255, 40, 40} : Rgb{255, 255, 255}; });
    folder->objectType = 3;
    folder->objectPage->TransferToControls();
    folder->ChooseCustomFile(true, dir / "obj.bmp");
    RunUntilIdle();
    EXPECT_TRUE(::IsWindowEnabled(folder->GetDlgItem(IDC_SYNTHESIS_3D)));
    EXPECT_TRUE(::IsWindowEnabled(folder->GetDlgItem(IDC_SYNTHESIS_COLOR)));
    folder->Destroy();
    delete folder;
  }
}

}  // namespace
