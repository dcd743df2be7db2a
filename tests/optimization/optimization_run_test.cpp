// Optimisation of real systems end to end: the singlet driven to a focal
// length, the Cooke triplet back from perturbed radii, the doublet corrected
// for colour; the one undo step of a run, what a stopped or failed run
// leaves in the document, and the threads of the derivative probes.
#include "optimization/optimization_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optics/system/glass_binding.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optimization/system_optimization_problem.h"
#include "tests/optimization/optics_fixture.h"
#include "tests/support/tolerances.h"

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
    document_.Restore([factor](TSystemImage& system) {
      for (int i = 1; i < system.Count() - 1; ++i)
        if (system.Surface(i)->General.R != 0.0)
          system.Surface(i)->SetRadius(system.Surface(i)->General.R * factor);
      PrepareSystem(system, 0.0, 1, 0);
      return true;
    });
  }
  // The merit of the functions at the system as it stands (the draft
  // follows the document).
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
    TSystemImage system(document_.System());
    double sum = 0.0;
    int n = 0;
    const int lines = system.Info.Spectrum.Nx();
    for (int w = 0; w < lines; ++w) {
      ComputeSurfaceIndices(system, system.Info.Spectrum[w].wavelength, 0.0, 0.0);
      for (int f = 0; f < system.Info.AlfaM.Nx(); ++f) {
        const double field = system.Info.AlfaM[f];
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
    return std::sqrt(sum / n);
  }
  // A run of the document's system, as without the properties folder.
  TOptimizationRunResult Run(const TOptimizationRunHooks& hooks = {}) {
    return RunOptimization(document_, document_.System(), variables_, functions_, hooks);
  }
  std::string Label() const {
    const TUndoRing& undo = document_.UndoRing();
    return undo.UndoLabels[undo.UndoCounter % undo.UndoLabels.Nx()].c_str();
  }
  void TripletToStop() {
    Open("cooke_triplet");
    for (int s = 1; s <= 6; ++s) AddVariable("R", s);
    Weigh(&TFunctionsParameters::Focus, 45.0, 1.0);
    Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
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
  EXPECT_NEAR(system.Info.FocalLength, 100.0, kOptimiserStop);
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
  const TSystemImage& system = document_.System();
  const double focal = system.Info.FocalLength;
  for (int s = 1; s <= 3; ++s) AddVariable("R", s);
  functions_.SetPolychrome(1);
  ASSERT_EQ(functions_.WavelengthCount(), system.Info.Spectrum.Nx());
  Weigh(&TFunctionsParameters::Focus, focal, 1.0);
  Weigh(&TFunctionsParameters::AberT, 0.0, 1.0);
  PerturbRadii(0.97);
  const double before = SpotRms();
  const TOptimizationRunResult result = Run();
  ASSERT_EQ(result.Started, 1) << result.Warning;
  EXPECT_LT(SpotRms(), before * 0.5);
}

TEST_F(OptimizationRun, AFinishedRunIsOneUndoStepBackToTheDesignBeforeIt) {
  for (const int showEachStep : {0, 1}) {
    SCOPED_TRACE(showEachStep ? "each step shown" : "no step shown");
    Open("singlet");
    variables_.Table.Allocate(0, 0);
    AddVariable("R", 1);
    AddVariable("R", 2);
    Weigh(&TFunctionsParameters::Focus, 90.0, 1.0);
    functions_.ShowEachStep = showEachStep;
    const std::string before = Saved(document_.System());
    const int steps = document_.UndoRing().UndoCounter;
    const TOptimizationRunResult result = Run();
    ASSERT_EQ(result.Started, 1);
    ASSERT_GT(result.Iterations, 0);
    EXPECT_EQ(result.Committed, 1);
    EXPECT_EQ(document_.UndoRing().UndoCounter, steps + 1);
    EXPECT_EQ(Label(), "Optimization");
    EXPECT_NEAR(document_.System().Info.FocalLength, 90.0, kOptimiserStop);
    const std::string after = Saved(document_.System());
    ASSERT_NE(after, before);
    ASSERT_TRUE(document_.Undo());
    EXPECT_EQ(Saved(document_.System()), before);
    ASSERT_TRUE(document_.Redo());
    EXPECT_EQ(Saved(document_.System()), after);
  }
}

// Started from the folder's draft with an edit not yet applied: the edit is
// the step "Before optimization", the run the step "Optimization" on it.
TEST_F(OptimizationRun, ARunFromADraftKeepsItsEditAsTheStepBeforeTheRun) {
  Open("singlet");
  AddVariable("R", 1);
  AddVariable("R", 2);
  Weigh(&TFunctionsParameters::Focus, 90.0, 1.0);
  const std::string opened = Saved(document_.System());
  // A radius typed into the folder's grid and not applied.
  draft_.Surface(1)->SetRadius(draft_.Surface(1)->General.R * 1.05);
  const std::string edited = Saved(draft_);
  const int steps = document_.UndoRing().UndoCounter;
  const TOptimizationRunResult result =
      RunOptimization(document_, draft_, variables_, functions_, {});
  ASSERT_EQ(result.Committed, 1);
  EXPECT_EQ(document_.UndoRing().UndoCounter, steps + 2);
  EXPECT_EQ(Label(), "Optimization");
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Label(), "Before optimization");
  EXPECT_EQ(Saved(document_.System()), edited);
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Saved(document_.System()), opened);
}

// Stop answered by the abort poll inside the second iteration: whether the
// accepted steps were shown or not, and also from a folder's draft that
// holds an edit not applied, the document is as before the run.
TEST_F(OptimizationRun, AStoppedRunLeavesTheDocumentAsItWas) {
  struct Case {
    int showEachStep;
    bool draftEdited;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(testing::Message() << "shown " << c.showEachStep << ", edited " << c.draftEdited);
    TripletToStop();
    functions_.ShowEachStep = c.showEachStep;
    if (c.draftEdited) draft_.Surface(1)->SetRadius(draft_.Surface(1)->General.R * 1.01);
    const std::string before = Saved(document_.System());
    const std::uint64_t revision = document_.Revision();
    const int steps = document_.UndoRing().UndoCounter;
    int polls = 0;
    std::uint64_t revisionAtStop = 0;
    TOptimizationRunHooks hooks;
    hooks.CheckAbort = [&] {
      if (++polls < 6) return 1;
      if (revisionAtStop == 0) revisionAtStop = document_.Revision();
      return 0;
    };
    const TOptimizationRunResult result =
        RunOptimization(document_, draft_, variables_, functions_, hooks);
    ASSERT_EQ(result.Started, 1);
    ASSERT_GE(result.Iterations, 1) << "stopped half-way, after an accepted step";
    EXPECT_EQ(result.Stopped, 1);
    EXPECT_EQ(result.Committed, 0);
    EXPECT_EQ(revisionAtStop != revision, c.showEachStep == 1) << "the accepted step was shown";
    EXPECT_EQ(Saved(document_.System()), before);
    EXPECT_EQ(document_.UndoRing().UndoCounter, steps);
    if (!c.showEachStep) EXPECT_EQ(document_.Revision(), revision);
  }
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
  EXPECT_EQ(document_.UndoRing().UndoCounter, 1) << "a refused run records no undo step";
}

// A failed run commits nothing: the document keeps the design before it,
// not the half-optimised one, and no step.
TEST_F(OptimizationRun, AFailedRunReportsItsMotiveAndLeavesTheDocument) {
  Open("singlet");
  AddVariable("R", 1);
  Weigh(&TFunctionsParameters::Focus, 100.0, 1.0);
  document_.Restore([](TSystemImage& s) {
    s.Surface(1)->General.Glass = "NOSUCH_schott";
    return true;
  });
  const std::string before = Saved(document_.System());
  const std::uint64_t revision = document_.Revision();
  const TOptimizationRunResult result = Run();
  ASSERT_EQ(result.Started, 1);
  EXPECT_EQ(result.Committed, 0);
  EXPECT_EQ(Saved(document_.System()), before);
  EXPECT_EQ(document_.Revision(), revision);
  EXPECT_NE(result.Fault.find("System optimization is fault!\n\n       Motive:\n1. Glasses absent"),
            std::string::npos)
      << result.Fault;
  EXPECT_NE(result.Fault.find("NOSUCH_schott"), std::string::npos) << result.Fault;
}

}  // namespace
