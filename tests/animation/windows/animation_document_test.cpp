// What the lens and beam animations leave in the document: its design as a
// Save writes it, untouched by every step (the steps show a posed copy), and
// the undo step that the start of each animation records under its name.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/animation/windows/animation_host_fixture.h"

namespace {

using AnimationDocument = AnimationTest;

struct AnimationRun {
  const char* label;
  void (TEditorAnimation::*command)();
  const char* continuousFile;  // runs until stopped
  const char* oneCycleFile;    // ends by itself
};

const AnimationRun kRuns[] = {
    {"Lens animation", &TEditorAnimation::CmLensAnimation,
     "[Elem_2]\nPosZ=0, 4; dPosZ=1\nRotX=-3, 3\n[Elem_3]\nPosY=-1, 1\n",
     "[Common]\nContinuous=0;\n\n[Elem_2]\nPosZ=0, 2; dPosZ=1\n"},
    {"Beam animation", &TEditorAnimation::CmBeamAnimation, "[Beam]\nNray=9\nNStep=3\n",
     "[Common]\nContinuous=0;\n[Beam]\nNStep=2\n"},
};

enum class Stop { Escape, SecondPress, EscapeWhilePaused };

// Stopped after five steps: the saved design is the one before, byte for
// byte; during the steps the document's surfaces, fields and rays stayed
// where they were while the views were shown them moving, and its revision
// moved for the animation's undo step only.
TEST_F(AnimationDocument, AStoppedAnimationLeavesTheSavedDesignAsItWas) {
  for (const AnimationRun& run : kRuns)
    for (Stop stop : {Stop::Escape, Stop::SecondPress, Stop::EscapeWhilePaused}) {
      SCOPED_TRACE(std::string(run.label) + " stop " + std::to_string(int(stop)));
      Reopen("cooke_triplet");
      WriteAnimationFile(run.continuousFile);
      const std::string saved = SavedDesign();
      const SystemState before(host.System());
      std::vector<std::uint64_t> revisions;
      bool documentMoved = false, poseMoved = false;
      host.onRefresh = [&](int n) {
        if (!animation.Running()) return;
        revisions.push_back(host.System().Revision());
        documentMoved = documentMoved || !(SystemState(host.System()) == before);
        poseMoved = poseMoved || !(SystemState(host.Shown()) == before);
        if (n != 5) return;
        if (stop == Stop::Escape) PressEscape();
        if (stop == Stop::SecondPress) (animation.*run.command)();
        if (stop == Stop::EscapeWhilePaused) {
          animation.CmAnimationButton();
          host.onPausePoll = [&] {
            PressEscape();
            host.onPausePoll = {};
          };
        }
      };
      (animation.*run.command)();
      EXPECT_FALSE(animation.Running());
      EXPECT_EQ(SavedDesign(), saved);
      EXPECT_TRUE(SystemState(host.System()) == before);
      ASSERT_EQ(revisions.size(), 5u);
      EXPECT_FALSE(documentMoved);
      EXPECT_TRUE(poseMoved);
      for (std::uint64_t r : revisions) EXPECT_EQ(r, host.System().Revision());
      EXPECT_EQ(host.UndoRing().UndoCounter, 1);
    }
}

// Whether the animation ran to its end or was stopped, its undo step is the
// newest of the ring and the one shown, so the Undo menu names it.
TEST_F(AnimationDocument, TheNewestUndoStepCarriesTheAnimationsName) {
  for (const AnimationRun& run : kRuns)
    for (bool stopped : {false, true}) {
      SCOPED_TRACE(std::string(run.label) + (stopped ? " stopped" : " to its end"));
      Reopen("cooke_triplet");
      WriteAnimationFile(stopped ? run.continuousFile : run.oneCycleFile);
      host.onRefresh = [&](int n) {
        if (stopped && n == 3) PressEscape();
      };
      (animation.*run.command)();
      const TUndoRing& s = host.UndoRing();
      ASSERT_EQ(s.UndoCounter, 1);
      EXPECT_EQ(s.RedoLimit, s.UndoCounter + 1);
      EXPECT_STREQ(s.UndoLabels[s.UndoCounter % s.NStepUndoMax].c_str(), run.label);
    }
}

// A file that is missing and not created starts nothing: no step either.
TEST_F(AnimationDocument, NoStepWhenTheAnimationDoesNotStart) {
  for (const AnimationRun& run : kRuns) {
    SCOPED_TRACE(run.label);
    Reopen("cooke_triplet");
    answers = {IDNO};
    (animation.*run.command)();
    EXPECT_EQ(host.UndoRing().UndoCounter, 0);
  }
}

}  // namespace
