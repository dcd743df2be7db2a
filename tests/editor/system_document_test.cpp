#include "editor/system_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "optics/image/system_text.h"
#include "tests/optics/image/test_systems.h"

namespace {

class SystemDocument : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    BuildSystem(document_.System(), SingletSpecs());
    // The first snapshot, as opening a file writes it.
    document_.System().SaveUndoStep(STRING());
  }
  TSystemImage& System() { return document_.System(); }
  double LensX() { return System().Surface(1)->GetOrigin().x; }
  // Moves the lens's front surface along the axis by dx.
  TSystemDocument::TChangeFunction MoveLens(double dx) {
    return [dx](TSystemImage& s) {
      const DPOINT3 o = s.Surface(1)->GetOrigin();
      s.Surface(1)->SetOrigin(o.x + dx, o.y, o.z);
      return true;
    };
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
  const int step = System().UndoCounter;
  const std::uint64_t revision = document_.Revision();
  System().Modified = 0;
  ASSERT_TRUE(document_.Apply(MoveLens(2.0), "Change position"));

  EXPECT_EQ(System().UndoCounter, step + 1);
  EXPECT_EQ(System().RedoLimit, step + 2);
  EXPECT_EQ(System().UndoLabels.data[(step + 1) % System().NStepUndoMax], "Change position");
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
  System().HitTest({12.5, 0.0}, 0.05);  // the lens is selected
  ASSERT_EQ(System().SelectionFlag, 1);
  const std::optional<std::string> before = SystemFileText(System());
  const int step = System().UndoCounter;
  const std::uint64_t revision = document_.Revision();
  System().Modified = 0;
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
    EXPECT_EQ(System().UndoCounter, step) << c.name;
    EXPECT_EQ(System().Modified, 0) << c.name;
    EXPECT_EQ(document_.Revision(), revision) << c.name;
    EXPECT_TRUE(view.told.empty()) << c.name;
    EXPECT_EQ(System().SelectionFlag, 1) << c.name;
    EXPECT_EQ(System().HitElement, 1) << c.name;
    EXPECT_EQ(System().Surface(1)->EditData->Selected, 1) << c.name;
  }
}

TEST_F(SystemDocument, AnInsertionWhoseQuestionIsAnsweredNoIsRefused) {
  TSystemImage element;
  BuildSystem(element, {{0.0, "1.5", 6.0}, {3.0, "nosuchglass_nowhere", 6.0}});
  reports_.SetAnswerer([](const TReport&) { return false; });
  const int step = System().UndoCounter;
  const bool applied = document_.Apply(
      [&](TSystemImage& s) {
        const int n = s.Count();
        s.InsertElement(&element, 2, 40.0, 0.0, 0);
        return s.Count() != n;
      },
      "Paste element");
  EXPECT_FALSE(applied);
  EXPECT_EQ(System().Count(), 4);
  EXPECT_EQ(System().UndoCounter, step);
}

TEST_F(SystemDocument, UndoAndRedoStepThroughTheRingKeepingTheSelection) {
  ASSERT_TRUE(document_.Apply(MoveLens(2.0), "Change position"));
  ASSERT_TRUE(document_.Apply(MoveLens(3.0), "Change position"));
  System().Surface(3)->EditData->Selected = 1;  // the image plane, element 2
  System().BuildElements();
  ASSERT_EQ(System().Elements.data[2].Selected, 1);
  ViewLog view(document_);

  ASSERT_TRUE(document_.Undo());
  EXPECT_DOUBLE_EQ(LensX(), 12.0);
  EXPECT_EQ(System().Elements.data[2].Selected, 1);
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
  EXPECT_EQ(opened.System().UndoCounter, 1);
  EXPECT_EQ(opened.System().Modified, 0);
  ASSERT_EQ(view.told.size(), 1u);
  EXPECT_EQ(view.told[0].kind, TDocumentChange::Kind::Open);
  EXPECT_EQ(opened.Open(Path("missing.os").c_str()), 0);
  EXPECT_EQ(view.told.size(), 1u);
}

}  // namespace
