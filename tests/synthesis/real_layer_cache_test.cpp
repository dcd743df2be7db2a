// The real image's finished layers are kept while every input is unchanged:
// a second run hands back the same bits without accumulating, and a run with
// any input changed accumulates anew and agrees with a run from scratch.
#include "synthesis/real_layer_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "stage_fixtures.h"
#include "synthesis/node_psfs.h"
#include "synthesis/real_image.h"
#include "synthesis/synthesis_progress.h"

namespace {

constexpr int kCells = 32;

struct TLayer {
  float wavelength = 0.0f, weight = 0.0f;
  std::vector<float> cells;
  bool operator==(const TLayer& other) const {
    return std::memcmp(&wavelength, &other.wavelength, sizeof wavelength) == 0 &&
           std::memcmp(&weight, &other.weight, sizeof weight) == 0 && cells.size() == other.cells.size() &&
           std::memcmp(cells.data(), other.cells.data(), cells.size() * sizeof(float)) == 0;
  }
};

// What a run wrote, read back at once: the next run writes the same files.
std::vector<TLayer> Layers(const TTestObject& total) {
  std::vector<TLayer> layers;
  for (int k = 0; k < total.files.Nx() * total.files.Ny(); ++k) {
    TFileData record = total.files[k];
    Mem<float> raster;
    EXPECT_EQ(record.Read(raster), 1);
    layers.push_back({record.wavelength, record.weight,
                      std::vector<float>(raster.Data(), raster.Data() + raster.Nx() * raster.Ny())});
  }
  return layers;
}

// The perfect mirror with two beams and its one spectral line weighted, a
// noise object and a small run.
struct TScene {
  std::unique_ptr<TOpticalSystem> mirror = PerfectMirrorWithBeams(0.05);
  TTestImage run;
  std::vector<float> cells = NoiseCells(kCells * kCells, 7);

  TScene() {
    mirror->Info.MonochromeSystem = 0;
    SmallRun(run, kCells);
  }

  std::vector<TLayer> Run(TNodePsfSet& nodes, TRealLayerCache& kept) {
    TGivenStage object(run, "obj", {cells});
    TTestObject total(run, "Total");
    TQuietProgress progress;
    EXPECT_EQ(CalculateRealImage(*mirror, run, object, total, nodes, kept, progress).ok, 1);
    return Layers(total);
  }
};

TEST(RealLayerCache, LayersAreKeptWhileEveryInputIsUnchanged) {
  struct Case {
    const char* change;
    std::function<void(TScene&)> apply;
    bool accumulates;
  };
  const Case cases[] = {
      {"nothing", [](TScene&) {}, false},
      // A new revision with the same design: the node PSFs are computed
      // again, to the same cells, and the layers stay.
      {"revision only", [](TScene& s) { s.mirror->BumpRevision(); }, false},
      {"field value", [](TScene& s) { s.mirror->Info.AlfaM[1] = 0.04; }, true},
      {"spectral weight", [](TScene& s) { s.mirror->Info.Spectrum[0].weight = 0.5; }, true},
      {"PSF threshold", [](TScene& s) { s.run.psfThreshold = 0.3f; }, true},
      {"PSF sampling", [](TScene& s) { s.run.savedDiscrete = 0.4e-3; }, true},
      {"mirror radius",
       [](TScene& s) {
         s.mirror->Surface(1)->SetRadius(-199.9);
         PrepareSystem(*s.mirror, 0.0, 1, 0);
       },
       true},
      {"object brightness", [](TScene& s) { s.cells[kCells * kCells / 2 + 3] += 0.25f; }, true},
      {"matrix size", [](TScene& s) { s.run.SetMatrixSize(kCells / 2); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TScene scene;
    TNodePsfSet nodes;
    TRealLayerCache kept;
    const std::vector<TLayer> first = scene.Run(nodes, kept);
    ASSERT_EQ(kept.Kept(), 1);
    ASSERT_FALSE(first.empty());
    c.apply(scene);
    const std::vector<TLayer> second = scene.Run(nodes, kept);
    EXPECT_EQ(kept.Kept(), c.accumulates ? 2 : 1);
    TNodePsfSet freshNodes;
    TRealLayerCache fresh;
    const std::vector<TLayer> scratch = scene.Run(freshNodes, fresh);
    EXPECT_TRUE(second == scratch);
    // Each change does reach the layers.
    EXPECT_EQ(!(scratch == first), c.accumulates);
  }
}

TEST(RealLayerCache, AnEscapedRunKeepsNothing) {
  TScene scene;
  TNodePsfSet nodes;
  TRealLayerCache kept;
  {
    TGivenStage object(scene.run, "obj", {scene.cells});
    TTestObject total(scene.run, "Total");
    TQuietProgress progress;
    progress.escapeAt = 1;
    EXPECT_EQ(CalculateRealImage(*scene.mirror, scene.run, object, total, nodes, kept, progress).cancelled, 1);
  }
  EXPECT_EQ(kept.Kept(), 0);
  scene.Run(nodes, kept);
  EXPECT_EQ(kept.Kept(), 1);
}

}  // namespace
