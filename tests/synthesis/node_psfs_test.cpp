// The node PSFs of the real image: kept while what they were computed from
// is unchanged, computed anew after any change of it; the progress they
// show; Escape between batches; the same bits on any number of threads.
#include "synthesis/node_psfs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "stage_fixtures.h"
#include "synthesis/distortion_grid.h"
#include "synthesis/synthesis_progress.h"

namespace {

// Three field values of the perfect mirror at two wavelengths.
std::unique_ptr<TOpticalSystem> TwoColourMirror() {
  auto system = PerfectMirror();
  TOpticalSystemInformation& info = system->Info;
  info.MonochromeSystem = 0;
  info.Spectrum.Allocate(2, 1);
  info.Spectrum[0] = {0.5, 1.0};
  info.Spectrum[1] = {0.6, 0.5};
  info.AlfaM.Allocate(3, 1);
  info.AlfaM[0] = 0.0;
  info.AlfaM[1] = 0.01;
  info.AlfaM[2] = 0.02;
  PrepareSystem(*system, 0.5, 1, 0);
  return system;
}

// A progress that presses Escape at its first value: a computation that
// shows any progress is cancelled, one that keeps its nodes is not.
TQuietProgress EscapeAtOnce() {
  TQuietProgress progress;
  progress.escapeAt = 0;
  return progress;
}

TEST(NodePsfs, KeptWhileValidComputedAnewAfterAnyChange) {
  struct Case {
    const char* change;
    std::function<void(TOpticalSystem&, TTestImage&, float&)> apply;
    bool kept;
  } cases[] = {
      {"nothing", [](TOpticalSystem&, TTestImage&, float&) {}, true},
      {"the system's revision", [](TOpticalSystem& s, TTestImage&, float&) { s.BumpRevision(); }, false},
      {"a field value", [](TOpticalSystem& s, TTestImage&, float&) { s.Info.AlfaM[2] = 0.03; }, false},
      {"a wavelength", [](TOpticalSystem& s, TTestImage&, float&) { s.Info.Spectrum[1].wavelength = 0.65; },
       false},
      {"monochrome", [](TOpticalSystem& s, TTestImage&, float&) { s.Info.MonochromeSystem = 1; }, false},
      {"the node spacing", [](TOpticalSystem&, TTestImage& r, float&) { r.savedDiscrete *= 1.5; }, false},
      {"the method", [](TOpticalSystem&, TTestImage& r, float&) { r.savedDifrac = 0; }, false},
      {"the raster size", [](TOpticalSystem&, TTestImage& r, float&) { r.SetMatrixSize(64); }, false},
      {"the threshold", [](TOpticalSystem&, TTestImage&, float& t) { t = 0.01f; }, false},
      {"the files", [](TOpticalSystem&, TTestImage& r, float&) { r.work.Clear(); }, false},
  };
  for (const Case& c : cases) {
    auto system = TwoColourMirror();
    TTestImage run;
    SmallRun(run, 32);
    float threshold = run.psfThreshold;
    TNodePsfSet nodes;
    TQuietProgress first;
    ASSERT_EQ(CalculatePSFNodes(*system, run, threshold, nodes, first), 1) << c.change;
    c.apply(*system, run, threshold);
    TQuietProgress second = EscapeAtOnce();
    EXPECT_EQ(CalculatePSFNodes(*system, run, threshold, nodes, second), c.kept ? 1 : 0) << c.change;
    EXPECT_EQ(nodes.Cancelled(), !c.kept) << c.change;
    EXPECT_EQ(second.levels, 0) << c.change;
  }
}

TEST(NodePsfs, ProgressCountsPupilRowsAndEscapeLeavesThemInvalid) {
  auto system = TwoColourMirror();
  TTestImage run;
  SmallRun(run, 32);
  TNodePsfSet nodes;
  TQuietProgress progress;
  progress.StartPolling();  // an outer computation's level stays
  ASSERT_EQ(CalculatePSFNodes(*system, run, run.psfThreshold, nodes, progress), 1);
  EXPECT_EQ(progress.levels, 1);
  EXPECT_EQ(progress.last, 32 * 2 * 3);  // N rows of each of W x F PSFs
  EXPECT_EQ(progress.lastText, "PSF nodes. Times: elapsed- 00:00, estimated- 00:00");
  ASSERT_EQ(nodes.records.Nx(), 3);
  ASSERT_EQ(nodes.records.Ny(), 2);
  // Field value p, wavelength k: psf<101 + p + 100 k>.img.
  for (int k = 0; k < 2; ++k)
    for (int p = 0; p < 3; ++p) {
      const std::string name = nodes.records[k * 3 + p].name.c_str();
      EXPECT_EQ(name, run.work.File("psf" + std::to_string(101 + p + 100 * k) + ".img"));
    }

  // Escape after the first batch: nothing counts, the next call computes.
  system->BumpRevision();
  TQuietProgress escaped;
  escaped.escapeAt = 1;
  EXPECT_EQ(CalculatePSFNodes(*system, run, run.psfThreshold, nodes, escaped), 0);
  EXPECT_TRUE(nodes.Cancelled());
  EXPECT_EQ(escaped.levels, 0);
  EXPECT_FALSE(nodes.ValidFor(*system, run, run.psfThreshold));
  TQuietProgress again;
  EXPECT_EQ(CalculatePSFNodes(*system, run, run.psfThreshold, nodes, again), 1);
  EXPECT_TRUE(nodes.ValidFor(*system, run, run.psfThreshold));
}

TEST(NodePsfs, TheSameBitsOnOneOrEightThreads) {
  auto system = TwoColourMirror();
  TTestImage run;
  SmallRun(run, 32);
  TNodePsfSet a, b;
  TQuietProgress progress;
  TThreadPool one(1), eight(8);
  ASSERT_EQ(CalculatePSFNodes(*system, run, run.psfThreshold, a, progress, one), 1);
  Mem<float> rastersA[6];
  for (int i = 0; i < 6; ++i) {
    TFileData record = a.records[i];
    ASSERT_EQ(record.Read(rastersA[i]), 1);
  }
  run.work.Clear();
  ASSERT_EQ(CalculatePSFNodes(*system, run, run.psfThreshold, b, progress, eight), 1);
  for (int i = 0; i < 6; ++i) {
    TFileData record = b.records[i];
    Mem<float> raster;
    ASSERT_EQ(record.Read(raster), 1);
    ASSERT_EQ(raster.Count(), rastersA[i].Count());
    EXPECT_EQ(std::memcmp(raster.Data(), rastersA[i].Data(), sizeof(float) * raster.Count()), 0);
    EXPECT_EQ(b.records[i].peakX, a.records[i].peakX);
    EXPECT_EQ(b.records[i].fieldY, a.records[i].fieldY);
  }
}

TEST(DistortionGrid, ObjectFieldInRadiansUnlessTheFieldUnitIsALength) {
  // Field values -10 ... 5 (in the system's field unit): the object half
  // field is the larger magnitude, turned from degrees unless unit code 2.
  struct Case {
    int unit;
    double half;
  } cases[] = {{0, 10 * 0.01745329251994}, {1, 10 * 0.01745329251994}, {2, 10.0}};
  for (const Case& c : cases) {
    auto system = PerfectMirror();
    system->Info.AlfaM.Allocate(3, 1);
    system->Info.AlfaM[0] = -10.0;
    system->Info.AlfaM[1] = 0.0;
    system->Info.AlfaM[2] = 5.0;
    system->Info.Unit = c.unit;
    TTestImage run;
    TDistortionGrid grid;
    TraceDistortionGrid(*system, run, grid);
    EXPECT_DOUBLE_EQ(run.objectHalfField, c.half) << c.unit;
    EXPECT_DOUBLE_EQ(run.objectFieldSize, 2 * c.half) << c.unit;
  }
}

}  // namespace
