// The lens and beam animations as the editor runs them over the Cooke
// triplet: the places and field values the steps show against the
// sequences the step rules give, the stops (second press, Escape, pause),
// and the document's system, which no step moves, saved as it was with the
// animation's undo step on top.

#include <gtest/gtest.h>

#include <cmath>

#include "animation/lens_animation.h"
#include "optics/system/surface_placement.h"
#include "tests/animation/windows/animation_host_fixture.h"
#include "tests/support/tolerances.h"

namespace {

using LensAnimation = AnimationTest;
using BeamAnimation = AnimationTest;

// The middle lens moves 0..4 along the axis by 1 and -1..1 across by 0.5,
// reflected at the limits; one cycle, 8 steps.
TEST_F(LensAnimation, MiddleLensOfTheTripletTakesThePlacesOfTheSequence) {
  Open("cooke_triplet");
  const int middle = ElementOfSurface(3);
  ASSERT_EQ(middle, 2);
  WriteAnimationFile("[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 4; dPosZ=1\nPosY=-1, 1; dPosY=0.5\n");
  const SystemState before(host.System());
  const DPOINT3 start3 = host.System().Surface(3)->GetOrigin(), start4 = host.System().Surface(4)->GetOrigin();
  std::vector<DPOINT3> seen3, seen4, seen5;
  host.onRefresh = [&](int) {
    if (!animation.LensAnimationRunning()) return;
    seen3.push_back(host.Shown().Surface(3)->GetOrigin());
    seen4.push_back(host.Shown().Surface(4)->GetOrigin());
    seen5.push_back(host.Shown().Surface(5)->GetOrigin());
  };
  animation.CmLensAnimation();
  const double along[] = {1, 2, 3, 4, 3, 2, 1, 0};
  const double across[] = {0.5, 1, 0.5, 0, -0.5, -1, -0.5, 0};
  ASSERT_EQ(seen3.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_DOUBLE_EQ(seen3[k].x, start3.x + along[k]) << k;
    EXPECT_DOUBLE_EQ(seen3[k].y, start3.y + across[k]) << k;
    EXPECT_DOUBLE_EQ(seen4[k].x, start4.x + along[k]) << k;
    EXPECT_DOUBLE_EQ(seen4[k].y, start4.y + across[k]) << k;
    // The rear lens stays.
    EXPECT_EQ(seen5[k].x, before.origins[5].x) << k;
  }
  EXPECT_TRUE(SystemState(host.System()) == before);
  EXPECT_FALSE(animation.LensAnimationRunning());
  EXPECT_FALSE(host.buttons[kLensAnimationId]);
  EXPECT_FALSE(host.checks[kLensAnimationId]);
  EXPECT_TRUE(host.enabled[kBeamAnimationId]);
  EXPECT_EQ(host.poller.Level, 0);
}

// Turning the middle lens about its own place (RotOrigin unset) keeps its
// front vertex where it is and its thickness; about a given origin the
// vertex keeps its distance from that origin.
TEST_F(LensAnimation, RotationTurnsAboutTheElementOrTheGivenOrigin) {
  Open("cooke_triplet");
  const DPOINT3 o3 = host.System().Surface(3)->GetOrigin(), o4 = host.System().Surface(4)->GetOrigin();
  const double thickness = std::hypot(o4.x - o3.x, o4.y - o3.y, o4.z - o3.z);
  struct Case {
    const char* section;
    bool aboutItself;
    DPOINT3 origin;
  } cases[] = {{"[Elem_2]\nRotX=0, 6; dRotX=2\n", true, {}},
               {"[Elem_2]\nRotX=0, 6; dRotX=2; RotOrigin=2147483647.0, 5, 5\n", true, {}},
               {"[Elem_2]\nRotX=0, 6; dRotX=2; RotOrigin=30, 0, 0\n", false, {30, 0, 0}}};
  for (const Case& c : cases) {
    WriteAnimationFile(std::string("[Common]\nContinuous=0;\n\n") + c.section);
    const SystemState before(host.System());
    std::vector<double> turns;
    host.onRefresh = [&](int) {
      if (!animation.LensAnimationRunning()) return;
      const DPOINT3 p3 = host.Shown().Surface(3)->GetOrigin(), p4 = host.Shown().Surface(4)->GetOrigin();
      const DPOINT3 a3 = host.Shown().Surface(3)->GetAngles();
      turns.push_back((a3.z - before.angles[3].z) / kDegreesToRadians);
      EXPECT_NEAR(std::hypot(p4.x - p3.x, p4.y - p3.y, p4.z - p3.z), thickness, kSameArithmetic);
      if (c.aboutItself) {
        EXPECT_EQ(p3.x, o3.x);
        EXPECT_EQ(p3.y, o3.y);
      } else {
        const double r0 = std::hypot(o3.x - c.origin.x, o3.y - c.origin.y, o3.z - c.origin.z);
        EXPECT_NEAR(std::hypot(p3.x - c.origin.x, p3.y - c.origin.y, p3.z - c.origin.z), r0,
                    kSameArithmetic);
      }
    };
    animation.CmLensAnimation();
    ASSERT_EQ(turns.size(), 6u) << c.section;
    const double expected[] = {2, 4, 6, 4, 2, 0};
    for (std::size_t k = 0; k < 6; ++k)
      EXPECT_NEAR(turns[k], expected[k], kManySteps) << c.section << k;
    EXPECT_TRUE(SystemState(host.System()) == before) << c.section;
  }
}

TEST_F(LensAnimation, NothingToMoveEndsAtOnceWithTheSystemAsItWas) {
  Open("cooke_triplet");
  WriteAnimationFile("[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 0\n");
  const SystemState before(host.System());
  animation.CmLensAnimation();
  EXPECT_EQ(host.refreshes, 1);  // only the one after the end
  EXPECT_TRUE(SystemState(host.System()) == before);
}

// A stop in the middle of a continuous run: a second press of the command,
// Escape, or Escape while paused. The system is the one before, always.
TEST_F(LensAnimation, StopsAndGivesTheSystemBack) {
  enum class Stop { SecondPress, Escape, EscapeWhilePaused };
  for (Stop stop : {Stop::SecondPress, Stop::Escape, Stop::EscapeWhilePaused}) {
    Reopen("cooke_triplet");
    WriteAnimationFile("[Elem_2]\nPosZ=0, 4; dPosZ=1\n[Elem_3]\nRotZ=-5, 5\n");
    const SystemState before(host.System());
    int steps = 0;
    host.onRefresh = [&](int n) {
      if (animation.LensAnimationRunning()) ++steps;
      if (n != 5) return;
      if (stop == Stop::SecondPress) animation.CmLensAnimation();
      if (stop == Stop::Escape) PressEscape();
      if (stop == Stop::EscapeWhilePaused) {
        animation.CmAnimationButton();
        host.onPausePoll = [&] {
          PressEscape();
          host.onPausePoll = {};
        };
      }
    };
    animation.CmLensAnimation();
    EXPECT_EQ(steps, 5) << int(stop);
    EXPECT_TRUE(SystemState(host.System()) == before) << int(stop);
    EXPECT_FALSE(host.buttons[kLensAnimationId]);
    EXPECT_FALSE(host.buttons[kAnimationPauseId]);
    EXPECT_EQ(animation.Info().RecordCount(), 0);
    EXPECT_EQ(host.poller.Level, 0);
  }
}

TEST_F(LensAnimation, PauseHoldsTheStepsUntilReleased) {
  Open("cooke_triplet");
  WriteAnimationFile("[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 2; dPosZ=1\n");
  std::vector<double> seen;
  host.onRefresh = [&](int n) {
    if (!animation.LensAnimationRunning()) return;
    seen.push_back(host.Shown().Surface(3)->GetOrigin().x);
    if (n == 2) {
      animation.CmAnimationButton();
      EXPECT_TRUE(host.checks[kAnimationPauseId]);
      host.pausePolls = 5;
    }
  };
  const double x0 = host.System().Surface(3)->GetOrigin().x;
  animation.CmLensAnimation();
  EXPECT_EQ(host.pausePolls, 0);  // the loop waited for the release
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_DOUBLE_EQ(seen[2], x0 + 1);  // went on where it stopped
}

TEST_F(LensAnimation, MissingFileIsOfferedAndADefaultFileAnimatesNothing) {
  Open("cooke_triplet");
  answers = {IDNO};
  animation.CmLensAnimation();
  EXPECT_FALSE(std::filesystem::exists(AnimationFile()));
  EXPECT_FALSE(host.buttons[kLensAnimationId]);
  EXPECT_EQ(messages, "Warning: File \"" + AnimationFile() + "\" not exist!\nCreate it?\n");
  messages.clear();
  answers = {IDYES};
  animation.CmLensAnimation();
  EXPECT_TRUE(std::filesystem::exists(AnimationFile()));
  EXPECT_NE(messages.find("Warning: Animation element not exist\n"), std::string::npos);
  // Opened for the new file and again for the missing element: no
  // animation started inside either.
  EXPECT_EQ(host.editorFiles.size(), 2u);
  EXPECT_EQ(host.refreshes, 0);
  EXPECT_FALSE(host.buttons[kLensAnimationId]);
  EXPECT_FALSE(animation.Running());
}

// "Edit animation" during a run stops it and opens the file; the animation
// starts again only after its loop has ended, not inside the edit command.
TEST_F(LensAnimation, EditingDuringARunRestartsItOnceNotNested) {
  Open("cooke_triplet");
  WriteAnimationFile("[Elem_2]\nPosZ=0, 4; dPosZ=1\n");
  const SystemState before(host.System());
  bool insideEdit = false;
  int refreshesInsideEdit = 0, runs = 0, wasRunning = 0;
  host.onRefresh = [&](int n) {
    if (insideEdit) ++refreshesInsideEdit;
    const int running = animation.LensAnimationRunning();
    if (running && !wasRunning) ++runs;
    wasRunning = running;
    if (n == 3) {
      insideEdit = true;
      animation.CmEditAnimation();
      insideEdit = false;
    }
    if (n == 12) animation.CmLensAnimation();
  };
  animation.CmLensAnimation();
  EXPECT_EQ(host.editorFiles.size(), 1u);
  EXPECT_EQ(refreshesInsideEdit, 0);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(SystemState(host.System()) == before);
  EXPECT_FALSE(animation.Running());
}

struct SweepCase {
  const char* file;
  std::vector<double> values;
  int rays;
};

// The triplet's fields are 0, 10, 14 and 20 degrees.
TEST_F(BeamAnimation, SweepsBetweenTheBoundsAndGivesTheFieldsBack) {
  const SweepCase cases[] = {
      {"[Common]\nContinuous=0;\n[Beam]\nNray=7\nNStep=4\n", {0, 5, 10, 15, 20, 15, 10, 5}, 7},
      {"[Common]\nContinuous=0;\n[Beam]\nBeam=2, -6; NStep=2\n", {-6, -2, 2, -2}, 5},
      {"[Common]\nContinuous=0;\n[Beam]\nBeam=0, 0; NStep=0\n", {}, 5},  // NStep 0: 20 steps
  };
  for (const SweepCase& c : cases) {
    Reopen("cooke_triplet");
    SetRays(5);
    WriteAnimationFile(c.file);
    const SystemState before(host.System());
    std::vector<double> seen;
    host.onRefresh = [&](int) {
      if (!animation.BeamAnimationRunning()) return;
      ASSERT_EQ(host.Shown().Info.AlfaM.Count(), 1);
      seen.push_back(host.Shown().Info.AlfaM[0]);
      EXPECT_EQ(host.Shown().Beams.NRays, c.rays);
    };
    animation.CmBeamAnimation();
    if (c.values.empty()) {
      ASSERT_EQ(seen.size(), 40u);
      EXPECT_DOUBLE_EQ(seen[20], 20);
    } else {
      ASSERT_EQ(seen.size(), c.values.size()) << c.file;
      for (std::size_t k = 0; k < seen.size(); ++k)
        EXPECT_NEAR(seen[k], c.values[k], kSameArithmetic) << c.file << k;
    }
    // The field list is the system's again, not the one entry of the sweep.
    EXPECT_TRUE(SystemState(host.System()) == before) << c.file;
    EXPECT_FALSE(host.buttons[kBeamAnimationId]);
    EXPECT_FALSE(animation.BeamAnimationRunning());
  }
}

TEST_F(BeamAnimation, WritesTheBoundsItUsesIntoTheFile) {
  Open("cooke_triplet");
  SetRays(5);
  WriteAnimationFile("[Common]\nContinuous=0;\n\n[Beam]\nNStep=4\n");
  animation.CmBeamAnimation();
  EXPECT_EQ(ReadAnimationFile(), "[Common]\nContinuous=0;\n\n[Beam]\nNray=5\nBeam=0, 20; NStep=4\n\n");
}

TEST_F(BeamAnimation, OneFieldAndNoBoundsDoesNotStart) {
  Open("cooke_triplet");
  host.document->Restore([](TSystemImage& s) {
    s.Info.AlfaM.Allocate(1, 1);
    s.Info.AlfaM[0] = 10;
    return true;
  });
  WriteAnimationFile("[Beam]\nNStep=4\n");
  const SystemState before(host.System());
  animation.CmBeamAnimation();
  EXPECT_EQ(host.refreshes, 0);
  EXPECT_FALSE(host.buttons[kBeamAnimationId]);
  EXPECT_TRUE(SystemState(host.System()) == before);
  EXPECT_EQ(ReadAnimationFile(), "[Beam]\nNStep=4\n");
}

TEST_F(BeamAnimation, SecondPressAndEscapeStopAContinuousSweep) {
  for (bool escape : {false, true}) {
    Reopen("cooke_triplet");
    WriteAnimationFile("[Beam]\nNStep=3\n");
    const SystemState before(host.System());
    int steps = 0;
    host.onRefresh = [&](int n) {
      if (animation.BeamAnimationRunning()) ++steps;
      if (n == 9) {
        if (escape) PressEscape();
        else animation.CmBeamAnimation();
      }
    };
    animation.CmBeamAnimation();
    EXPECT_EQ(steps, 9) << escape;
    EXPECT_TRUE(SystemState(host.System()) == before) << escape;
    EXPECT_FALSE(animation.Running());
    EXPECT_EQ(host.poller.Level, 0);
  }
}

}  // namespace
