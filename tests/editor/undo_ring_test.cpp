#include <gtest/gtest.h>

#include <filesystem>

#include "editor/undo_ring.h"
#include "platform/system/temporary_directory.h"
#include "tests/optics/image/test_systems.h"

namespace {

// Each test in a temporary directory of its own, where the ring's files go.
using UndoRing = ImageTest;

// The system as a file, for exact comparison of states.
std::string Snapshot(TSystemImage& system, const std::string& path) {
  EXPECT_EQ(system.Write(path.c_str()), 1);
  return ReadBytes(path);
}

TEST_F(UndoRing, EveryStepComesBackExactlyByUndoAndRedo) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, ZoomSpecs());
  const std::string probe = Path("probe.os");
  std::vector<std::string> states;
  ASSERT_NE(ring.SaveUndoStep(system, "Open"), 0);
  states.push_back(Snapshot(system, probe));
  for (int step = 1; step <= 4; ++step) {
    TOpticalElement& e = system.Elements[1 + step % 3];
    e.MoveTo(e.Position.x + 0.1 * step, e.Position.y + 1.0 / 3.0, 0.0);
    if (step == 3) system.AddConfiguration();
    ASSERT_NE(ring.SaveUndoStep(system, "Move select element"), 0);
    states.push_back(Snapshot(system, probe));
  }
  ASSERT_EQ(ring.UndoCounter, 5);
  EXPECT_EQ(ring.UndoLabels[5 % ring.NStepUndoMax], "Move select element");

  for (int step = 3; step >= 0; --step) {
    ASSERT_EQ(ring.RestoreUndoStep(system, -1), 1);
    EXPECT_EQ(Snapshot(system, probe), states[static_cast<std::size_t>(step)]) << step;
  }
  const int beeps = reports_.BeepCount();
  EXPECT_EQ(ring.RestoreUndoStep(system, -1), 0);  // step 0 does not exist
  EXPECT_EQ(reports_.BeepCount(), beeps + 1);
  EXPECT_EQ(ring.UndoCounter, 1);
  EXPECT_EQ(Snapshot(system, probe), states[0]);

  for (int step = 1; step <= 4; ++step) {
    ++ring.UndoCounter;  // the editor's Redo
    ASSERT_LT(ring.UndoCounter, ring.RedoLimit);
    ASSERT_EQ(ring.RestoreUndoStep(system, ring.UndoCounter % ring.NStepUndoMax), 1);
    EXPECT_EQ(Snapshot(system, probe), states[static_cast<std::size_t>(step)]) << step;
  }
  EXPECT_EQ(ring.UndoCounter + 1, ring.RedoLimit);
}

TEST_F(UndoRing, ASnapshotIsTheSystemAsANewFileHoldsItWhateverItsSlotHeld) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, SingletSpecs());
  const std::string slot = ring.UndoFileName(1);
  ASSERT_FALSE(slot.empty());
  WriteBytes(slot, "[Notes]\nleft=1\n\n[Common]\nName=old\n\n[Surface_7]\nKoef=1\n");
  ASSERT_NE(ring.SaveUndoStep(system, "Open"), 0);
  TSystemImage saved(system);
  saved.Info.Coord = 1;  // snapshots hold absolute coordinates
  ASSERT_EQ(saved.Write(Path("new.os").c_str()), 1);
  EXPECT_EQ(ReadBytes(slot), ReadBytes(Path("new.os")));
  // A user's file keeps the sections of its own.
  WriteBytes(Path("user.os"), "[Notes]\nleft=1\n");
  ASSERT_EQ(saved.Write(Path("user.os").c_str()), 1);
  EXPECT_NE(ReadBytes(Path("user.os")).find("[Notes]\nleft=1\n"), std::string::npos);
}

TEST_F(UndoRing, TheRingHoldsOnlyTheLastSteps) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, SingletSpecs());
  for (int step = 1; step <= 25; ++step) {
    system.Elements[1].MoveTo(10.0 + step, 0.0, 0.0);
    ASSERT_NE(ring.SaveUndoStep(system, "Change position"), 0);
  }
  while (ring.RestoreUndoStep(system, -1)) {
  }
  EXPECT_EQ(ring.UndoCounter, 16);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 26.0);
  EXPECT_TRUE(std::filesystem::exists(ring.UndoFileName(9)));
  // Ten slots and no scratch files beside them.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TemporaryDirectory())) {
    EXPECT_EQ(entry.path().filename().string().rfind("Undo", 0), 0u) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 10);
  EXPECT_EQ(ring.UndoFileName(3), TemporaryDirectory() + "/Undo3.os");
}

TEST_F(UndoRing, ASnapshotThatCannotBeWrittenIsReportedAndKeepsTheRing) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, SingletSpecs());
  ASSERT_NE(ring.SaveUndoStep(system, "Open"), 0);
  // A directory where the next snapshot should go makes the write fail.
  std::filesystem::create_directory(ring.UndoFileName(2));
  system.Elements[1].MoveTo(20.0, 0.0, 0.0);
  reports_.Clear();
  EXPECT_EQ(ring.SaveUndoStep(system, "Change position"), 0);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(ring.UndoCounter, 1);
  EXPECT_EQ(ring.RedoLimit, 2);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 20.0);
}

TEST_F(UndoRing, AnUnreadableSnapshotKeepsTheSystem) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, SingletSpecs());
  ASSERT_NE(ring.SaveUndoStep(system, "Open"), 0);
  system.Elements[1].MoveTo(20.0, 0.0, 0.0);
  ASSERT_NE(ring.SaveUndoStep(system, "Change position"), 0);
  std::filesystem::remove(ring.UndoFileName(1));
  EXPECT_EQ(ring.RestoreUndoStep(system, -1), 0);
  EXPECT_EQ(ring.UndoCounter, 2);
  EXPECT_EQ(system.Count(), 4);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 20.0);
}

TEST_F(UndoRing, UndoKeepsTheCurrentConfiguration) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, SingletSpecs());
  system.StoreConfiguration(-1);
  system.AddConfiguration();
  system.Elements[1].MoveTo(13.0, 0.0, 0.0);
  ASSERT_NE(ring.SaveUndoStep(system, "Change position"), 0);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  // The file holds the base positions.
  EXPECT_NE(ReadBytes(ring.UndoFileName(1)).find("dX(1)=3 ;"), std::string::npos);
  system.Elements[1].MoveTo(14.0, 0.0, 0.0);
  ASSERT_NE(ring.SaveUndoStep(system, "Change position"), 0);
  ASSERT_EQ(ring.RestoreUndoStep(system, -1), 1);
  EXPECT_EQ(system.CurrentConfiguration, 1);
  EXPECT_DOUBLE_EQ(system.Surface(1)->GetOrigin().x, 13.0);
}

// Reports go to the sink, so a step that is not there beeps without a window.
TEST_F(UndoRing, StepsPastTheRingBeepAndWarnOfNothing) {
  TSystemImage system;
  TUndoRing ring;
  BuildSystem(system, SingletSpecs());
  EXPECT_EQ(ring.RestoreUndoStep(system, -1), 0);
  EXPECT_EQ(reports_.BeepCount(), 1);
  EXPECT_TRUE(reports_.Texts(TReport::Kind::Warning).empty());
}

}  // namespace
