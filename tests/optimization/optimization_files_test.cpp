// Variables and functions: what Apply does to the system and what it
// refuses, the ".par" and ".fun" files, the operand list and the failure
// summary.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "optics/system/surface_placement.h"
#include "optimization/optimization_failure.h"
#include "optimization/system_optimization_problem.h"
#include "tests/optimization/optics_fixture.h"
#include "tests/support/tolerances.h"

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class OptimizationFiles : public OpticsFixture {};

TEST_F(OptimizationFiles, ApplyChangesTheSystemOrRefusesWithoutChangingAnything) {
  Open("singlet");
  TSystemImage& system = draft_;
  AddVariable("R", 1);
  AddVariable("T", 1, 0.0, 1e10);
  AddVariable("T", 3, 0.0, 1e10);  // the image surface: nothing follows it
  variables_.ReadValues();
  ASSERT_EQ(variables_.Count(), 3);
  EXPECT_DOUBLE_EQ(variables_.Value(0), 1.0 / 100.0);
  EXPECT_DOUBLE_EQ(variables_.Value(1), 5.0);

  // The same value changes nothing, not even the revision.
  const auto revision = system.Revision();
  EXPECT_EQ(variables_.Apply(0, variables_.Value(0)), 1);
  EXPECT_EQ(system.Revision(), revision);

  struct Case {
    int variable;
    double value;
    int done;
    double radius1, thickness1;  // expected afterwards
  };
  const DPOINT3 image = system.Surface(3)->GetOrigin();
  for (const Case c : {Case{0, 1e-40, 1, 0.0, 5.0}, Case{0, 0.02, 1, 50.0, 5.0},
                       Case{1, 7.0, 1, 50.0, 7.0}, Case{2, 3.0, 0, 50.0, 7.0}}) {
    EXPECT_EQ(variables_.Apply(c.variable, c.value), c.done) << c.variable << " " << c.value;
    EXPECT_DOUBLE_EQ(system.Surface(1)->General.R, c.radius1);
    const DPOINT3 gap = GetSurfacePosition(system, 2, 1, 0);
    EXPECT_NEAR(gap.x, c.thickness1, kSameArithmetic);
  }
  // The thickness moved the rest of the system with surface 2.
  EXPECT_NEAR(system.Surface(3)->GetOrigin().x, image.x + 2.0, kSameArithmetic);
  // A refused value stays out of the record.
  EXPECT_DOUBLE_EQ(variables_.Value(2), 0.0);

  // A0 on an asphere whose coefficient 0 carries the curvature: 0 is
  // refused before anything changes.
  system.Surface(2)->SetAspheric(ShapeAsphereType2, std::vector<double>{0.004, 1e-6}.data(), 2);
  AddVariable("A0", 2);
  variables_.ReadValues();
  const int a0 = variables_.Find(0, 2, "A0");
  ASSERT_GE(a0, 0);
  const double before = system.Surface(2)->General.R;
  EXPECT_EQ(variables_.Apply(a0, 0.0), 0);
  EXPECT_EQ(system.Surface(2)->General.R, before);
  EXPECT_EQ(system.Surface(2)->AsCoef[0], 0.004);
  EXPECT_EQ(variables_.Apply(a0, 0.005), 1);
  EXPECT_DOUBLE_EQ(system.Surface(2)->General.R, 1.0 / (2.0 * 0.005));
}

TEST_F(OptimizationFiles, RefusedValueKeepsEngineRecordAndSystemInStep) {
  Open("singlet");
  AddVariable("T", 3, 0.0, 1e10);  // always refused: the last surface
  variables_.ReadValues();
  variables_.Table[0].Type = "T";  // ReadValues leaves it; Apply refuses
  TRuvOptz optimizer(1, 1);
  optimizer.Variables = &variables_;
  optimizer.CurrentValues[0] = variables_.Value(0);
  optimizer.SetVariable(0, 12.0, 12.0);
  EXPECT_EQ(optimizer.GetVariable(0), variables_.Value(0));
  EXPECT_EQ(optimizer.CurrentValues[0], variables_.Value(0));
}

// Where a tenth of a per cent of the value is below the floor of 1e-9, a
// curvature steps by what moves the sag at the rays' height by that much, a
// type-2 coefficient A<k> by the sag over the 2k-th power of the height, and
// every other variable by the floor.
TEST_F(OptimizationFiles, DerivativeStepsOfTinyValuesFollowTheRaysFootprint) {
  Open("singlet");
  const double type2[] = {0.004, 0.0};
  ASSERT_EQ(draft_.Surface(2)->SetAspheric(ShapeAsphereType2, type2, 2), 1);
  ASSERT_EQ(draft_.Surface(1)->GetType(), ShapeSphere);
  AddVariable("A1", 2);
  AddVariable("A3", 2);
  AddVariable("A0", 1);
  AddVariable("R", 2);
  functions_.Footprint.Allocate(draft_.Count(), 1);
  for (int s = 0; s < draft_.Count(); ++s) functions_.Footprint[s] = DPOINT3{0.3, 5.0, 0.0};
  functions_.Footprint[2] = DPOINT3{0.5, 4.0, 0.0};  // sag and height, mm
  TRuvOptz optimizer(variables_.Count(), 1);
  optimizer.Variables = &variables_;
  optimizer.Functions = &functions_;
  const struct {
    const char* type;
    int surface;
    double step;
  } cases[] = {
      {"A1", 2, 0.5 / 16.0 * 1e-3},
      {"A3", 2, 0.5 / (16.0 * 16.0 * 16.0) * 1e-3},
      {"A0", 1, 1e-9},
      {"R", 2, 1.0 / 16.0 * 1e-3},
  };
  for (const auto& c : cases) {
    const int i = variables_.Find(0, c.surface, c.type);
    ASSERT_GE(i, 0) << c.type;
    EXPECT_DOUBLE_EQ(optimizer.DerivativeStep(i, 0.0), c.step) << c.type;
    EXPECT_DOUBLE_EQ(optimizer.DerivativeStep(i, 2.0), 2e-3) << c.type << ": relative";
  }
}

TEST_F(OptimizationFiles, VariablesFileRoundTripsAndKeepsOtherSections) {
  Open("singlet");
  const std::string path = Path("singlet.par");
  Write(path, "[Remark]\nkept\n\n[Parameters]\n{ Config=0; Surf=1; Left=1; Right=2; Type=\"R\" }\n");
  AddVariable("R", 1, -0.5, 0.5);
  AddVariable("T", 2, 0.0, 200.0);
  AddVariable("A3", 2, -1.0, 1.0);
  ASSERT_EQ(variables_.WriteFile(path), 1);
  const std::string text = Contents(path);
  EXPECT_NE(text.find("[Remark]\nkept\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Common]\nNumPar=3\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("{ Config=0; Surf=2; Left=0; Right=200; Type=\"T\" }\n"), std::string::npos)
      << text;

  TOptimizationParameters read;
  read.SetSystem(&draft_);
  ASSERT_EQ(read.ReadFile(path), 1);
  ASSERT_EQ(read.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(read.Get(i).Type, variables_.Get(i).Type);
    EXPECT_EQ(read.Get(i).Surf, variables_.Get(i).Surf);
    EXPECT_EQ(read.Get(i).Left, variables_.Get(i).Left);
    EXPECT_EQ(read.Get(i).Right, variables_.Get(i).Right);
  }

  // Every variable removed and saved: the file holds none.
  variables_.Table.Allocate(0, 0);
  ASSERT_EQ(variables_.WriteFile(path), 1);
  TOptimizationParameters none;
  none.SetSystem(&draft_);
  none.Add(read.Get(0));
  EXPECT_EQ(none.ReadFile(path), 0);
  EXPECT_EQ(Contents(path).find("Type="), std::string::npos) << Contents(path);
}

TEST_F(OptimizationFiles, VariablesFileReadsEveryRecordAndDropsBadOnes) {
  Open("singlet");
  const std::string path = Path("many.par");
  // NumPar says 1, the section holds five records: two good, one on a
  // surface the system lacks, one without bounds, one with equal bounds.
  Write(path,
        "[Common]\nNumPar=1\n\n[Parameters]\n"
        "{ Config=0; Surf=1; Left=-1; Right=1; Type=\"R\" }\n"
        "{ Config=0; Surf=9; Left=-1; Right=1; Type=\"R\" }\n"
        "{ Config=0; Surf=2; Type=\"R\" }\n"
        "{ Config=0; Surf=2; Left=3; Right=3; Type=\"R\" }\n"
        "{ Config=0; Surf=2; Left=0; Right=50; Type=\"T\" }\n");
  ASSERT_EQ(variables_.ReadFile(path), 1);
  ASSERT_EQ(variables_.Count(), 2);
  EXPECT_EQ(variables_.Get(0).Surf, 1);
  EXPECT_EQ(variables_.Get(1).Type, STRING("T"));
}

// NumPar is only a claim: the arrays hold the records the file has. A
// coefficient variable of a negative order names no coefficient and is
// dropped, with a holographic one on a surface without holographic data.
TEST_F(OptimizationFiles, VariablesFileOfAHugeCountOrNegativeOrdersReadsWhatItHolds) {
  Open("singlet");
  const std::string path = Path("claims.par");
  Write(path,
        "[Common]\nNumPar=2000000000\n\n[Parameters]\n"
        "{ Config=0; Surf=1; Left=-1; Right=1; Type=\"H-1\" }\n"
        "{ Config=0; Surf=1; Left=-1; Right=1; Type=\"A-2\" }\n"
        "{ Config=-1; Surf=1; Left=-1; Right=1; Type=\"R\" }\n"
        "{ Config=0; Surf=2; Left=-1; Right=1; Type=\"R\" }\n");
  ASSERT_EQ(variables_.ReadFile(path), 1);
  ASSERT_EQ(variables_.Count(), 1);
  EXPECT_EQ(variables_.Get(0).Surf, 2);
  // Variables added by hand with a negative order are skipped by ReadValues
  // and dropped.
  AddVariable("H-1", 1);
  AddVariable("A-3", 1);
  variables_.ReadValues();
  EXPECT_EQ(variables_.Count(), 1);
}

TEST_F(OptimizationFiles, VariablesFileOfMoreRecordsThanAnyDesignIsRefused) {
  Open("singlet");
  AddVariable("R", 1, -1.0, 1.0);
  std::string text = "[Common]\nNumPar=1\n\n[Parameters]\n";
  for (int r = 0; r <= 10000; ++r) text += "{ Config=0; Surf=1; Left=-1; Right=1; Type=\"R\" }\n";
  const std::string path = Path("many.par");
  Write(path, text);
  reports_.Clear();
  EXPECT_EQ(variables_.ReadFile(path), 0);
  ASSERT_EQ(variables_.Count(), 1);
  EXPECT_EQ(variables_.Get(0).Left, -1.0);
  EXPECT_EQ(reports_.Texts(TReport::Kind::Information),
            std::vector<std::string>{"Not enough memory"});
}

TEST_F(OptimizationFiles, AddReplacesTheSameVariableAndFillsEmptySlots) {
  AddVariable("R", 1, -1.0, 1.0);
  AddVariable("R", 1, -2.0, 2.0);
  ASSERT_EQ(variables_.Count(), 1);
  EXPECT_EQ(variables_.Get(0).Right, 2.0);
  variables_.Table.Append(TParameterDescription{});
  AddVariable("T", 2, 0.0, 5.0);
  EXPECT_EQ(variables_.Count(), 2);
  EXPECT_EQ(variables_.Find(0, 2, "T"), 1);
  EXPECT_EQ(variables_.Find(0, 2, "R"), -1);
}

TEST_F(OptimizationFiles, FunctionsFileRoundTripsEveryConfiguration) {
  Open("singlet");
  document_.Restore([](TSystemImage& s) {
    s.AddConfiguration();
    return true;
  });
  TSystemImage& system = draft_;
  functions_.Rebuild();
  ASSERT_EQ(functions_.ConfigurationCount(), 2);
  // Configuration 1 in minutes with an on-axis weighted beam listed last.
  functions_.ResizeRecords(2, 3);
  functions_.Rebuild();
  const double beams[3][3] = {{0.5, 0.0, 1.0}, {0.25, 0.1, 0.5}, {0.0, 0.0, 1.0}};
  for (int c = 0; c < 2; ++c)
    for (int b = 0; b < 3; ++b) {
      TFunctionsParameters& p = functions_.Record(c, b);
      p.Unit = c;
      p.Ybeam = beams[b][0];
      p.Zbeam = beams[b][1];
      p.Wbeam = beams[b][2];
    }
  functions_.Record(0, 0).Focus[0] = {100.0, 1.0, 0.0};
  functions_.Record(1, 0).Focus[0] = {80.0, 2.0, 0.0};
  functions_.Record(1, 0).AberT[0] = {0.0, 3.0, 0.0};
  functions_.Record(0, 0).Narciss.W = 0.25;
  functions_.SettingImageSurfaceType = 2;
  const std::string path = Path("singlet.par");
  Write(path, "[Parameters]\nkept\n");
  ASSERT_EQ(functions_.WriteFile(path), 1);
  const std::string text = Contents(path);
  EXPECT_NE(text.find("[Parameters]\nkept\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Functions]\nFocus_R=100; Focus_W=1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Functions 1]\nFocus_R=80; Focus_W=2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("{ Ybeam=30; Zbeam=0; Wbeam=1 }"), std::string::npos) << "minutes";
  EXPECT_NE(text.find("{ Ybeam=0; Zbeam=0; Wbeam=1 }"), std::string::npos) << "axial beam last";

  TOptimizationFunctions read;
  read.SetSystem(&system);
  ASSERT_EQ(read.ReadFile(path), 1);
  ASSERT_EQ(read.BeamCount(), 3);
  EXPECT_EQ(read.SettingImageSurfaceType, 2);
  for (int c = 0; c < 2; ++c)
    for (int b = 0; b < 3; ++b) {
      EXPECT_DOUBLE_EQ(read.Record(c, b).Ybeam, beams[b][0]) << c << " " << b;
      EXPECT_DOUBLE_EQ(read.Record(c, b).Zbeam, beams[b][1]) << c << " " << b;
      EXPECT_EQ(read.Record(c, b).Wbeam, beams[b][2]) << c << " " << b;
    }
  EXPECT_EQ(read.Record(1, 0).Focus[0].R, 80.0);
  EXPECT_EQ(read.Record(1, 0).AberT[0].W, 3.0);
  EXPECT_EQ(read.Record(0, 0).Narciss.W, 0.25);
  // Every beam of a section shares its record's targets: the focal lengths
  // of both configurations, the Narcissus figure, and three rays of each of
  // the three beams of configuration 1.
  EXPECT_EQ(read.GetNumberOfFunctions(), 1 + 1 + 1 + 3 * 3);
}

TEST_F(OptimizationFiles, FunctionsSectionWithMoreThanTwentyBeamsKeepsThemAll) {
  Open("singlet");
  std::string text = "[Functions]\nFocus_R=100; Focus_W=1\nNrayInBeam=3\nUnit=0\n";
  for (int b = 0; b < 25; ++b) text += "{ Ybeam=" + std::to_string(b + 1) + "; Zbeam=0; Wbeam=1 }\n";
  const std::string path = Path("beams.fun");
  Write(path, text);
  ASSERT_EQ(functions_.ReadFile(path), 1);
  ASSERT_EQ(functions_.BeamCount(), 25);
  EXPECT_EQ(functions_.Record(0, 24).Ybeam, 25.0);
}

// Rays and beams that no fan holds: refused before anything is allocated,
// every record as it was.
TEST_F(OptimizationFiles, FunctionsFileOfTooManyRaysOrBeamsIsRefused) {
  Open("singlet");
  functions_.ResizeRecords(1, 1);
  functions_.Record(0, 0).Ybeam = 4.5;
  functions_.Rebuild();
  const int rays = functions_.Record(0, 0).NrayInBeam;
  std::string beams = "[Functions]\nNrayInBeam=3\n";
  for (int b = 0; b < 1001; ++b) beams += "{ Ybeam=1; Zbeam=0; Wbeam=1 }\n";
  std::string fan = "[Functions]\nNrayInBeam=9000\n";
  for (int b = 0; b < 200; ++b) fan += "{ Ybeam=" + std::to_string(b + 1) + " }\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"two billion rays", "[Functions]\nFocus_R=100; Focus_W=1\nNrayInBeam=2000000000\n"},
      {"three wavelengths of a billion rays",
       "[Functions]\nNrayInBeam=1000000000\nPolychromeOptimization=1\n"},
      {"9000 rays in each of 200 beams", fan},
      {"a thousand and one beams", beams},
  };
  for (const auto& c : cases) {
    const std::string path = Path("rays.fun");
    Write(path, c.text);
    reports_.Clear();
    EXPECT_EQ(functions_.ReadFile(path), 0) << c.what;
    ASSERT_EQ(functions_.BeamCount(), 1) << c.what;
    EXPECT_EQ(functions_.Record(0, 0).Ybeam, 4.5) << c.what;
    EXPECT_EQ(functions_.Record(0, 0).NrayInBeam, rays) << c.what;
    EXPECT_EQ(functions_.PolychromeOptimization, 0) << c.what;
    EXPECT_EQ(reports_.Texts(TReport::Kind::Information),
              std::vector<std::string>{"Not enough memory"})
        << c.what;
  }
}

TEST_F(OptimizationFiles, OperandListFollowsWeightsAndSagittalRays) {
  Open("singlet");
  functions_.ResizeRecords(1, 1);
  functions_.Rebuild();
  TFunctionsParameters& p = functions_.Record(0, 0);
  p.Wbeam = 0.5;
  struct Case {
    int sagittal;
    int operands;
  };
  for (const Case c : {Case{0, 3}, Case{1, 6}}) {
    functions_.EnableSagittalRays = c.sagittal;
    for (int r = 0; r < 3; ++r) {
      p.AberT[r] = {0.0, 2.0, 0.0};
      p.AberTSagittal[r] = {0.0, 2.0, 0.0};
    }
    functions_.BuildIndex();
    ASSERT_EQ(functions_.GetNumberOfFunctions(), c.operands) << c.sagittal;
    EXPECT_EQ(functions_.Weight(0), 1.0);
    if (c.sagittal) {
      EXPECT_EQ(functions_.Index[1].Kind, KindAberTSagittal);
    }
  }
  p.Narciss = {0.0, 0.0, 0.0};
  p.ScannerSurface = 2;
  for (int r = 0; r < 3; ++r) p.AberT[r].W = p.AberTSagittal[r].W = 0.0;
  functions_.BuildIndex();
  EXPECT_EQ(functions_.GetNumberOfFunctions(), 0);
}

TEST_F(OptimizationFiles, EvaluationRaisesRaysPerBeamAndSizesTheFootprint) {
  Open("singlet");
  functions_.Rebuild();
  TFunctionsParameters& p = functions_.Record(0, 0);
  p.AberT[0].W = 1.0;
  functions_.CheckAbort = [] { return 1; };
  struct Case {
    int rays;      // set after the arrays were sized
    int traced;    // rays the evaluation traces
  };
  for (const Case c : {Case{1, 3}, Case{2, 3}, Case{9, 9}}) {
    functions_.Record(0, 0).NrayInBeam = 3;
    functions_.Rebuild();
    p.AberT[0].W = 1.0;
    p.NrayInBeam = c.rays;
    EXPECT_EQ(functions_.Evaluate(), 1) << c.rays;
    EXPECT_EQ(p.NrayInBeam, c.traced);
    ASSERT_GE(p.AberT.Ny(), c.traced) << "every traced ray has its entry";
    // Heights run from +D/2 to -D/2: the fan of the axial beam is
    // symmetric about its middle ray, the chief ray.
    const int w = p.AberT.Nx();
    EXPECT_NEAR(p.AberT[(c.traced / 2) * w].Value, 0.0, kSameArithmetic) << c.rays;
    EXPECT_NEAR(p.AberT[0].Value, -p.AberT[(c.traced - 1) * w].Value, kSameArithmetic)
        << c.rays;
  }
  // A surface added since the system was attached has its footprint.
  document_.Restore([](TSystemImage& s) {
    s.InsertSurface(TSurface::Clone(*s.Surface(3)), 3);
    PrepareSystem(s, 0.0, 1, 0);
    return true;
  });
  EXPECT_EQ(functions_.Evaluate(), 1);
  EXPECT_EQ(functions_.Footprint.Nx(), draft_.Count());
  EXPECT_GT(functions_.Footprint[1].y, 12.0);
}

TEST(OptimizationFailure, HeightsAndReportFollowTheirRules) {
  TOptimizationFailure failure;
  failure.KeepLostMinimum(0.256);
  EXPECT_EQ(failure.LostMinimum, 0.256);
  failure.KeepLostMinimum(-0.123);
  EXPECT_DOUBLE_EQ(failure.LostMinimum, 0.12);
  failure.KeepPassedMaximum(0.256);
  failure.KeepPassedMaximum(0.1);
  EXPECT_DOUBLE_EQ(failure.PassedMaximum, 0.25);
  EXPECT_EQ(failure.Report(), "");
  failure.ChiefRayLost = 1;
  failure.RaysTotalReflection = 1;
  EXPECT_EQ(failure.Report(),
            "System optimization is fault!\n\n       Motive:\n1. Chief ray does not pass\n"
            "2. There are rays with internal reflection\n\n       Advice:\n"
            "1. Decrease pupil diameter by value 0.37 mm\n2. Repeat the optimization process again");
}

TEST(OptimizationProgressTexts, ElapsedTimeWrapsAfterAnHour) {
  struct Case {
    long long ms;
    const char* text;
  };
  for (const Case c : {Case{0, "00:00"}, Case{61499, "01:01"}, Case{3599999, "59:59"},
                       Case{3600000, "00:00"}, Case{3725000, "02:05"}})
    EXPECT_EQ(ElapsedTimeText(c.ms), c.text) << c.ms;
}

}  // namespace
