#include "editor/system_document.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/session_files.h"
#include "optics/image/system_text.h"
#include "platform/system/file_replacement.h"
#include "platform/system/temporary_directory.h"
#include "tests/support/file_contents.h"
#include "tests/optics/image/test_systems.h"

namespace {

class SystemDocument : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    document_.Restore([](TSystemImage& s) {
      BuildSystem(s, SingletSpecs());
      return true;
    });
    // The first snapshot, as opening a file writes it.
    document_.RecordStep();
  }
  const TSystemImage& System() { return document_.System(); }
  const TEditorSelection& Selection() { return document_.Selection(); }
  const TUndoRing& UndoRing() { return document_.UndoRing(); }
  double LensX() { return System().Surface(1)->GetOrigin().x; }
  // Moves the lens's front surface along the axis by dx.
  TSystemDocument::TChangeFunction MoveLens(double dx) {
    return [dx](TSystemImage& s) { return MoveLensBy(s, dx); };
  }

  static bool MoveLensBy(TSystemImage& s, double dx) {
    const DPOINT3 o = s.Surface(1)->GetOrigin();
    s.Surface(1)->SetOrigin(o.x + dx, o.y, o.z);
    return true;
  }

  TSystemDocument document_;
};

// Records the notifications of one view.
struct ViewLog {
  std::vector<TDocumentChange> told;
  TDocumentSubscription subscription;
  explicit ViewLog(TSystemDocument& d)
      : subscription(d, [this](const TDocumentChange& c) { told.push_back(c); }) {}
};

TEST_F(SystemDocument, ApplyRecordsOneUndoStepAndTellsEachViewOnce) {
  ViewLog a(document_), b(document_);
  const int step = UndoRing().UndoCounter;
  const std::uint64_t revision = document_.Revision();
  document_.ChangeEditingState([](TSystemImage& s) { s.Modified = 0; });
  ASSERT_TRUE(document_.Apply(MoveLens(2.0), "Change position"));

  EXPECT_EQ(UndoRing().UndoCounter, step + 1);
  EXPECT_EQ(UndoRing().RedoLimit, step + 2);
  EXPECT_EQ(UndoRing().UndoLabels[(step + 1) % UndoRing().NStepUndoMax], "Change position");
  EXPECT_EQ(System().Modified, 1);
  EXPECT_GT(document_.Revision(), revision);
  for (const ViewLog* v : {&a, &b}) {
    ASSERT_EQ(v->told.size(), 1u);
    EXPECT_EQ(v->told[0].kind, TDocumentChange::Kind::Edit);
    EXPECT_EQ(v->told[0].label, "Change position");
    EXPECT_EQ(v->told[0].revision, document_.Revision());
  }
  EXPECT_DOUBLE_EQ(LensX(), 12.0);
}

TEST_F(SystemDocument, ARefusedChangeRecordsNothingAndLeavesTheSystemAsItWas) {
  ViewLog view(document_);
  document_.ChangeSelection([](TSystemImage& s, TEditorSelection& selection) {
    selection.HitTest(s, {12.5, 0.0}, 0.05);  // the lens
  });
  ASSERT_EQ(Selection().SelectionFlag, 1);
  const std::optional<std::string> before = SystemFileText(System());
  const int step = UndoRing().UndoCounter;
  const std::uint64_t revision = document_.Revision();
  document_.ChangeEditingState([](TSystemImage& s) { s.Modified = 0; });
  struct Case {
    const char* name;
    TSystemDocument::TChangeFunction change;
  };
  const Case cases[] = {
      {"refused before it began", [](TSystemImage&) { return false; }},
      {"refused half way",
       [](TSystemImage& s) {
         s.Surface(2)->SetOrigin(50.0, 1.0, 0.0);
         s.DeleteSurface(3);
         s.Info.LambdaW = 0.7;
         return false;
       }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(document_.Apply(c.change, "Change position")) << c.name;
    EXPECT_EQ(SystemFileText(System()), before) << c.name;
    EXPECT_EQ(System().Count(), 4) << c.name;
    EXPECT_EQ(System().ElementCount(), 3) << c.name;
    EXPECT_EQ(UndoRing().UndoCounter, step) << c.name;
    EXPECT_EQ(System().Modified, 0) << c.name;
    EXPECT_EQ(document_.Revision(), revision) << c.name;
    EXPECT_TRUE(view.told.empty()) << c.name;
    EXPECT_EQ(Selection().SelectionFlag, 1) << c.name;
    EXPECT_EQ(Selection().HitElement, 1) << c.name;
    EXPECT_EQ(System().Surface(1)->EditData->Selected, 1) << c.name;
  }
}

TEST_F(SystemDocument, AChangeOfTheSelectionIsKeptOnlyWhenTheChangeIsAccepted) {
  const auto pickLens = [](TSystemImage& s, TEditorSelection& selection) {
    selection.HitTest(s, {12.5, 0.0}, 0.05);
  };
  const auto deleteSelection = [](TSystemImage& s, TEditorSelection& selection) {
    selection.DeleteSelection(s);
    return true;
  };
  document_.ChangeSelection(pickLens);
  EXPECT_FALSE(document_.Apply(
      [&](TSystemImage& s, TEditorSelection& selection) {
        deleteSelection(s, selection);
        return false;
      },
      "Delete element"));
  EXPECT_EQ(System().Count(), 4);
  EXPECT_EQ(Selection().SelectionFlag, 1);
  EXPECT_EQ(Selection().HitElement, 1);

  ASSERT_TRUE(document_.Apply(deleteSelection, "Delete element"));
  EXPECT_EQ(System().Count(), 2);
  EXPECT_EQ(Selection().SelectionFlag, 0);
  EXPECT_EQ(Selection().HitElement, -1);
}

TEST_F(SystemDocument, UndoOpenAndClearStartWithNothingPicked) {
  const std::string path = Path("picked.os");
  ASSERT_NE(System().Write(path.c_str()), 0);
  ASSERT_TRUE(document_.Apply(MoveLens(2.0), "Change position"));
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"undo", [&] { ASSERT_TRUE(document_.Undo()); }},
      {"redo", [&] { ASSERT_TRUE(document_.Redo()); }},
      {"open", [&] { ASSERT_EQ(document_.Open(path.c_str()), 1); }},
      {"clear", [&] { document_.Clear(); }},
  };
  for (const Case& c : cases) {
    document_.ChangeSelection([](TSystemImage& s, TEditorSelection& selection) {
      selection.HitTest(s, {12.5, 0.0}, 0.05);
    });
    ASSERT_EQ(Selection().SelectionFlag, 1) << c.name;
    c.act();
    EXPECT_EQ(Selection().SelectionFlag, 0) << c.name;
    EXPECT_EQ(Selection().HitElement, -1) << c.name;
    EXPECT_EQ(Selection().HitSurface, -1) << c.name;
    EXPECT_EQ(Selection().DragOrigin.x, 12.5) << c.name << ": where the last press was";
  }
  // A file that cannot be read leaves the system and what was picked.
  document_.Open(path.c_str());
  document_.ChangeSelection([](TSystemImage& s, TEditorSelection& selection) {
    selection.HitTest(s, {12.5, 0.0}, 0.05);
  });
  EXPECT_EQ(document_.Open(Path("missing.os").c_str()), 0);
  EXPECT_EQ(Selection().SelectionFlag, 1);
  EXPECT_EQ(Selection().HitElement, 1);
}

TEST_F(SystemDocument, AnInsertionWhoseQuestionIsAnsweredNoIsRefused) {
  TSystemImage element;
  BuildSystem(element, {{0.0, "1.5", 6.0}, {3.0, "nosuchglass_nowhere", 6.0}});
  reports_.SetAnswerer([](const TReport&) { return false; });
  const int step = UndoRing().UndoCounter;
  const bool applied = document_.Apply(
      [&](TSystemImage& s) {
        const int n = s.Count();
        s.InsertElement(&element, 2, 40.0, 0.0, 0);
        return s.Count() != n;
      },
      "Paste element");
  EXPECT_FALSE(applied);
  EXPECT_EQ(System().Count(), 4);
  EXPECT_EQ(UndoRing().UndoCounter, step);
}

TEST_F(SystemDocument, UndoAndRedoStepThroughTheRingKeepingTheSelection) {
  ASSERT_TRUE(document_.Apply(MoveLens(2.0), "Change position"));
  ASSERT_TRUE(document_.Apply(MoveLens(3.0), "Change position"));
  document_.ChangeEditingState([](TSystemImage& s) {
    s.Surface(3)->EditData->Selected = 1;  // the image plane, element 2
    s.BuildElements();
  });
  ASSERT_EQ(System().Elements[2].Selected, 1);
  ViewLog view(document_);

  ASSERT_TRUE(document_.Undo());
  EXPECT_DOUBLE_EQ(LensX(), 12.0);
  EXPECT_EQ(System().Elements[2].Selected, 1);
  ASSERT_TRUE(document_.Undo());
  EXPECT_DOUBLE_EQ(LensX(), 10.0);
  EXPECT_FALSE(document_.Undo());  // the first snapshot: nothing before it
  EXPECT_DOUBLE_EQ(LensX(), 10.0);
  EXPECT_EQ(reports_.BeepCount(), 1);

  ASSERT_TRUE(document_.Redo());
  EXPECT_DOUBLE_EQ(LensX(), 12.0);
  ASSERT_TRUE(document_.Redo());
  EXPECT_DOUBLE_EQ(LensX(), 15.0);
  EXPECT_FALSE(document_.Redo());  // the newest step
  EXPECT_DOUBLE_EQ(LensX(), 15.0);
  EXPECT_EQ(reports_.BeepCount(), 2);

  std::vector<TDocumentChange::Kind> kinds;
  for (const TDocumentChange& c : view.told) kinds.push_back(c.kind);
  using K = TDocumentChange::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::Undo, K::Undo, K::Redo, K::Redo}));
}

TEST_F(SystemDocument, NoNotificationReachesAViewThatIsGone) {
  auto first = std::make_unique<ViewLog>(document_);
  std::unique_ptr<ViewLog> second;
  // A view told of a change closes one that would be told after it; telling
  // that one would write into freed memory.
  TDocumentSubscription closer(document_, [&](const TDocumentChange&) { second.reset(); });
  second = std::make_unique<ViewLog>(document_);
  first.reset();
  ASSERT_TRUE(document_.Apply(MoveLens(1.0), "Change position"));
  EXPECT_EQ(second, nullptr);
  // A subscription that outlives its document ends quietly.
  auto document = std::make_unique<TSystemDocument>();
  ViewLog late(*document);
  document.reset();
  EXPECT_EQ(late.subscription.Document(), nullptr);
}

TEST_F(SystemDocument, ViewsAreToldInTheRefreshOrderWhenEverTheySubscribed) {
  // Subscribed in the order the windows opened: the analyses and the editing
  // view live longer than the folder opened later.
  struct View {
    const char* name;
    TRefreshOrder order;
  };
  const View views[] = {{"spot diagram", TRefreshOrder::Other},
                        {"editing view", TRefreshOrder::EditingView},
                        {"aberrations", TRefreshOrder::Other},
                        {"general information", TRefreshOrder::GeneralInformation},
                        {"properties folder", TRefreshOrder::PropertiesFolder}};
  std::vector<std::string> told;
  std::vector<std::unique_ptr<TDocumentSubscription>> subscriptions;
  for (const View& v : views)
    subscriptions.push_back(std::make_unique<TDocumentSubscription>(
        document_, [&told, name = v.name](const TDocumentChange&) { told.push_back(name); },
        v.order));
  ASSERT_TRUE(document_.Apply(MoveLens(1.0), "Change position"));
  EXPECT_EQ(told, (std::vector<std::string>{"properties folder", "general information",
                                            "editing view", "spot diagram", "aberrations"}));
  // A folder opened again after it closed takes the first place again.
  told.clear();
  subscriptions.back()->Reset();
  subscriptions.back()->Subscribe(
      document_, [&told](const TDocumentChange&) { told.push_back("properties folder"); },
      TRefreshOrder::PropertiesFolder);
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(told.front(), "properties folder");
  EXPECT_EQ(told.size(), 5u);
}

TEST_F(SystemDocument, OpeningAFileRecordsTheFirstStepUnmodified) {
  const std::string path = Path("opened.os");
  ASSERT_NE(System().Write(path.c_str()), 0);
  TSystemDocument opened;
  ViewLog view(opened);
  ASSERT_EQ(opened.Open(path.c_str()), 1);
  EXPECT_EQ(opened.System().Count(), 4);
  EXPECT_EQ(opened.UndoRing().UndoCounter, 1);
  EXPECT_EQ(opened.System().Modified, 0);
  ASSERT_EQ(view.told.size(), 1u);
  EXPECT_EQ(view.told[0].kind, TDocumentChange::Kind::Open);
  EXPECT_EQ(opened.Open(Path("missing.os").c_str()), 0);
  EXPECT_EQ(view.told.size(), 1u);
}

TEST_F(SystemDocument, AfterTheProgramDiesTheNewestSnapshotIsTheLastApply) {
  const double x = LensX();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Two edits, the system as a Save with absolute coordinates writes it,
    // then the end of the program without any clean-up.
    bool ok = document_.Apply(MoveLens(0.25), "Change position") &&
              document_.Apply(MoveLens(0.5), "Change position");
    TSystemImage saved(System());
    saved.Info.Coord = 1;
    ok = ok && saved.Write(Path("saved.os").c_str()) == 1;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const std::string newest = NewestSnapshot(ListUndoSnapshots(TemporaryDirectory()));
  ASSERT_EQ(newest, UndoRing().UndoFileName(3));
  EXPECT_EQ(ReadBytes(newest), ReadBytes(Path("saved.os")));
  TSystemImage recovered;
  ASSERT_EQ(recovered.Read(newest.c_str(), 2), 1);
  EXPECT_DOUBLE_EQ(recovered.Surface(1)->GetOrigin().x, x + 0.75);
}

TEST_F(SystemDocument, OnlyTheUsersFileWaitsForTheDisk) {
  // The undo step is scratch of this run; a Save of the user's file is made
  // durable once, for the file itself.
  long long before = DurableReplacementCount();
  ASSERT_TRUE(document_.Apply(MoveLens(0.25), "Change position"));
  EXPECT_EQ(DurableReplacementCount(), before);
  ASSERT_NE(System().Write(Path("user.os").c_str()), 0);
  EXPECT_EQ(DurableReplacementCount(), before + 1);
  before = DurableReplacementCount();
  ASSERT_NE(System().Write(Path("user.os").c_str()), 0);  // over the old file
  EXPECT_EQ(DurableReplacementCount(), before + 1);
}

// An edit that leaves the file as the step shown holds is no step: no Undo
// that seems to do nothing, and the step ahead stays for Redo.
TEST_F(SystemDocument, AChangeThatChangesNothingRecordsNoStepAndKeepsRedo) {
  ASSERT_TRUE(document_.Apply(MoveLens(2.0), "Change position"));
  ASSERT_TRUE(document_.Undo());
  const int step = UndoRing().UndoCounter, limit = UndoRing().RedoLimit;
  document_.ChangeEditingState([](TSystemImage& s) { s.Modified = 0; });
  ViewLog view(document_);
  const TSystemDocument::TChangeFunction nothing[] = {
      [](TSystemImage&) { return true; },
      MoveLens(0.0),
      // Moved and moved back within the one change.
      [](TSystemImage& s) { return MoveLensBy(s, 5.0) && MoveLensBy(s, -5.0); },
  };
  for (const auto& change : nothing) {
    EXPECT_TRUE(document_.Apply(change, "Change properties"));
    EXPECT_EQ(UndoRing().UndoCounter, step);
    EXPECT_EQ(UndoRing().RedoLimit, limit) << "the undone move can still be redone";
    EXPECT_EQ(System().Modified, 0);
    EXPECT_TRUE(view.told.empty());
  }
  ASSERT_TRUE(document_.Redo());
  EXPECT_DOUBLE_EQ(LensX(), 12.0);
  // A real change after it is a step again, and nothing is ahead of it.
  ASSERT_TRUE(document_.Apply(MoveLens(1.0), "Change position"));
  EXPECT_EQ(UndoRing().UndoCounter, step + 2);
  EXPECT_EQ(UndoRing().RedoLimit, UndoRing().UndoCounter + 1);
  EXPECT_FALSE(document_.Redo());
}

TEST_F(SystemDocument, ARefusedRestoreLeavesTheSystemAsItWas) {
  const std::optional<std::string> before = SystemFileText(System());
  const std::uint64_t revision = document_.Revision();
  EXPECT_FALSE(document_.Restore([](TSystemImage& s) {
    s.Clear();
    return false;
  }));
  EXPECT_EQ(SystemFileText(System()), before);
  EXPECT_EQ(document_.Revision(), revision);
}

TEST_F(SystemDocument, SaveNamesTheSystemOnlyWhenTheFileIsWritten) {
  document_.ChangeEditingState([](TSystemImage& s) {
    s.Name = "first.os";
    s.Modified = 1;
  });
  const std::string gone = Path("no such folder") + "/second.os";
  EXPECT_EQ(document_.Save(gone.c_str()), 0);
  EXPECT_EQ(std::string(System().Name.c_str()), "first.os");
  EXPECT_EQ(System().Modified, 1);
  const std::string target = Path("second.os");
  ASSERT_EQ(document_.Save(target.c_str()), 1);
  EXPECT_EQ(std::string(System().Name.c_str()), target);
  EXPECT_EQ(System().Modified, 0);
  TSystemImage read;
  ASSERT_EQ(read.Read(target.c_str(), 2), 1);
  EXPECT_DOUBLE_EQ(read.Surface(1)->GetOrigin().x, LensX());
}

}  // namespace
