// Optimisation of real systems end to end: the singlet driven to a focal
// length, the Cooke triplet back from perturbed radii, the doublet corrected
// for colour; undo, stop and the threads of the derivative probes.
#include "optimization/optimization_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/glass_binding.h"
#include "optimization/ruv_optz.h"
#include "tests/optimization/optics_fixture.h"

namespace {

class OptimizationRun : public OpticsFixture {
 protected:
  std::vector<double> Radii() {
    std::vector<double> r;
    const TSystemImage& system = document_.System();
    for (int i = 0; i < system.Count(); ++i) r.push_back(system.Surface(i)->General.R);
    return r;
  }
  void PerturbRadii(double factor) {
    TSystemImage& system = document_.System();
    for (int i = 1; i < system.Count() - 1; ++i)
      if (system.Surface(i)->General.R != 0.0)
        system.Surface(i)->SetRadius(system.Surface(i)->General.R * factor);
    system.BumpRevision();
    PrepareSystem(system, 0.0, 1, 0);
  }
  // The merit of the functions at the system as it stands.
  double MeritNow() {
    functions_.CheckAbort = [] { return 1; };
    EXPECT_EQ(functions_.Evaluate(), 1);
    double merit = 0.0;
    for (int j = 0; j < functions_.GetNumberOfFunctions(); ++j) {
      const double r = functions_.Weight(j) * (functions_.Target(j) - functions_.Value(j));
      merit += r * r;
    }
    return merit;
  }
  // RMS of the meridional image heights about the chief ray, over the
  // fields and the spectral lines, traced here ray by ray.
  double SpotRms() {
    TSystemImage& system = document_.System();
    double sum = 0.0;
    int n = 0;
    const int lines = system.Info.Spectrum.nx;
    for (int w = 0; w < lines; ++w) {
      ComputeSurfaceIndices(system, system.Info.Spectrum.data[w].wavelength, 0.0, 0.0);
      for (int f = 0; f < system.Info.AlfaM.nx; ++f) {
        const double field = system.Info.AlfaM.data[f];
        TCurrentRay chief = MakeStartRay(system, field, 0.0, 0.0, 0.0);
        TraceRay(system, chief, 1, nullptr, 0);
        for (int i = -5; i <= 5; ++i) {
          const double h = system.Info.EntrancePupilDiameter * 0.5 * i / 5.0;
          TCurrentRay ray = MakeStartRay(system, field, 0.0, h, 0.0);
          if (!TraceRay(system, ray, 1, nullptr, 0)) continue;
          const double dy = ray.Pos[1] - chief.Pos[1];
          sum += dy * dy;
          ++n;
        }
      }
    }
    PrepareSystem(system, 0.0, 1, 0);
    return std::sqrt(sum / n);
  }
  TOptimizationRunResult Run(int threads = 0) {
    TOptimizationRunHooks hooks;
    hooks.Threads = threads;
    return RunOptimization(document_, variables_, functions_, hooks);
  }
};

TEST_F(OptimizationRun, SingletReachesItsFocalLengthTarget) {
  Open("singlet");
  AddVariable("R", 1);
  AddVariable("R", 2);
  Weigh(&TFunctionsParameters::Focus, 100.0, 1.0);
  const TOptimizationRunResult result = Run();
  ASSERT_EQ(result.Started, 1) << result.Warning;
  EXPECT_TRUE(result.Fault.empty()) << result.Fault;
  const TSystemImage& system = document_.System();
  EXPECT_NEAR(system.Info.FocalLength, 100.0, 1e-6);
  // Cross-check by the thick-lens formula from the radii it ended with.
  const double n = system.Surface(1)->General.NAfter;
  const double r1 = system.Surface(1)->General.R, r2 = system.Surface(2)->General.R;
  const double d = system.Surface(2)->General.Dx - system.Surface(1)->General.Dx;
  const double power = (n - 1.0) * (1.0 / r1 - 1.0 / r2 + (n - 1.0) * d / (n * r1 * r2));
  EXPECT_NEAR(1.0 / power, 100.0, 1e-2);
  // The variables hold what the system holds.
  EXPECT_DOUBLE_EQ(variables_.Value(0), 1.0 / r1);
  EXPECT_DOUBLE_EQ(variables_.Value(1), 1.0 / r2);
}

TEST_F(OptimizationRun, CookeTripletReturnsFromPerturbedRadii) {
  Open("cooke_triplet");
  const double focal = document_.System().Info.FocalLength;
  for (int s = 1; s <= 6; ++s) AddVariable("R", s);
  Weigh(&TFunctionsParameters::Focus, focal, 1.0);
  Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
  const double designed = MeritNow();
  PerturbRadii(1.02);
  const double perturbed = MeritNow();
  ASSERT_GT(perturbed, designed * 10.0);
  const TOptimizationRunResult result = Run();
  ASSERT_EQ(result.Started, 1) << result.Warning;
  EXPECT_GT(result.Iterations, 0);
  EXPECT_LE(MeritNow(), designed);
  EXPECT_DOUBLE_EQ(result.Merit, MeritNow()) << "the system is the last accepted point";
}

TEST_F(OptimizationRun, DoubletCorrectedForColourEndsWithASmallerSpot) {
  Open("achromatic_doublet");
  TSystemImage& system = document_.System();
  const double focal = system.Info.FocalLength;
  for (int s = 1; s <= 3; ++s) AddVariable("R", s);
  functions_.SetPolychrome(1);
  ASSERT_EQ(functions_.WavelengthCount(), system.Info.Spectrum.nx);
  Weigh(&TFunctionsParameters::Focus, focal, 1.0);
  Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
  PerturbRadii(0.97);
  const double before = SpotRms();
  const TOptimizationRunResult result = Run();
  ASSERT_EQ(result.Started, 1) << result.Warning;
  EXPECT_LT(SpotRms(), before * 0.5);
}

TEST_F(OptimizationRun, UndoReturnsToTheSystemBeforeTheRun) {
  Open("singlet");
  AddVariable("R", 1);
  AddVariable("R", 2);
  Weigh(&TFunctionsParameters::Focus, 90.0, 1.0);
  functions_.ShowEachStep = 1;
  const std::vector<double> before = Radii();
  ASSERT_EQ(Run().Started, 1);
  ASSERT_NE(Radii(), before);
  const std::vector<double> after = Radii();
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Radii(), before);
  const TSystemImage& system = document_.System();
  EXPECT_EQ(system.UndoLabels.data[system.UndoCounter % system.UndoLabels.nx],
            STRING("Before optimization"));
  ASSERT_TRUE(document_.Redo());
  EXPECT_EQ(Radii(), after);
}

TEST_F(OptimizationRun, StopMidRunLeavesTheLastAcceptedPoint) {
  Open("cooke_triplet");
  for (int s = 1; s <= 6; ++s) AddVariable("R", s);
  Weigh(&TFunctionsParameters::Focus, 45.0, 1.0);
  Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
  int polls = 0;
  TOptimizationRunHooks hooks;
  // Stops inside the second iteration's trials.
  hooks.CheckAbort = [&polls] { return ++polls < 6 ? 1 : 0; };
  const TOptimizationRunResult result = RunOptimization(document_, variables_, functions_, hooks);
  ASSERT_EQ(result.Started, 1);
  EXPECT_GE(result.Iterations, 1);
  // Every variable is what its surface holds, and the merit there is the
  // last accepted one.
  for (int i = 0; i < variables_.Count(); ++i) {
    const TSurface& s = *document_.System().Surface(variables_.Get(i).Surf);
    EXPECT_DOUBLE_EQ(variables_.Value(i), 1.0 / s.General.R) << i;
  }
  EXPECT_DOUBLE_EQ(MeritNow(), result.Merit);
}

TEST_F(OptimizationRun, DerivativeProbesGiveTheSameBitsOnAnyNumberOfThreads) {
  auto run = [this](int threads) {
    Open("cooke_triplet");
    variables_.Table.Allocate(0, 0);
    for (int s = 1; s <= 6; ++s) AddVariable("R", s);
    AddVariable("T", 2, 0.0, 1e10);
    Weigh(&TFunctionsParameters::Focus, 48.0, 1.0);
    Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
    variables_.ReadValues();
    functions_.CheckAbort = [] { return 1; };
    TRuvOptz optimizer(variables_.Count(), functions_.GetNumberOfFunctions());
    optimizer.Variables = &variables_;
    optimizer.Functions = &functions_;
    optimizer.Threads = threads;
    optimizer.Init();
    for (int k = 0; k < 3; ++k) optimizer.Iterate();
    std::vector<double> x(variables_.Count());
    optimizer.GetVariables(x.data());
    x.push_back(optimizer.Merit);
    return x;
  };
  const std::vector<double> one = run(1);
  for (const int threads : {2, 8}) EXPECT_EQ(run(threads), one) << threads << " threads";
}

TEST_F(OptimizationRun, ChecksRefuseARunWithTheirMessages) {
  Open("singlet");
  EXPECT_EQ(Run().Warning, "It is necessary to set though one parameter!");
  AddVariable("R", 1);
  EXPECT_EQ(Run().Warning, "It is necessary to set though one function!");
  AddVariable("T", 2, 0.0, 1e10);
  Weigh(&TFunctionsParameters::Focus, 100.0, 1.0);
  functions_.SettingImageSurfaceType = 1;
  EXPECT_EQ(Run().Warning,
            "Discrepancy between functions and parameters!\n\nFunctions - place image surface,\n"
            "Parameter - 'T' in last surface.");
  EXPECT_EQ(document_.System().UndoCounter, 1) << "a refused run records no undo step";
}

TEST_F(OptimizationRun, AbsentGlassIsReportedAsTheMotive) {
  Open("singlet");
  AddVariable("R", 1);
  Weigh(&TFunctionsParameters::Focus, 100.0, 1.0);
  document_.System().Surface(1)->General.Glass = "NOSUCH_schott";
  const TOptimizationRunResult result = Run();
  ASSERT_EQ(result.Started, 1);
  EXPECT_NE(result.Fault.find("System optimization is fault!\n\n       Motive:\n1. Glasses absent"),
            std::string::npos)
      << result.Fault;
  EXPECT_NE(result.Fault.find("NOSUCH_schott"), std::string::npos) << result.Fault;
}

}  // namespace
