// The session's registry of open windows: which commands have a window, a
// window that closed by itself kept until the message that closed it is
// handled, the Properties folder known only while its window lives, and the
// parts the windows above share: one of each type, kept for the session.
#include <gtest/gtest.h>

#include <memory>

#include "editor/command_ids.h"
#include "editor/system_document.h"
#include "editor/windows/editor_session.h"
#include "platform/display/headless_display.h"
#include "platform/framework/window.h"
#include "platform/win/display.h"
#include "platform/win/window.h"

namespace {

// A window object that says when it is deleted.
class TWatchedWindow : public TWindow {
 public:
  explicit TWatchedWindow(bool& deleted) : TWindow(nullptr, "Watched"), deleted_(deleted) {}
  ~TWatchedWindow() override { deleted_ = true; }

 private:
  bool& deleted_;
};

class EditorSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!CurrentDisplay()) AttachDisplay(std::make_unique<HeadlessDisplay>());
  }
  TSystemDocument document;
  TEditorSession session{document};
};

TEST_F(EditorSession, OnlyTheAnalysisCommandsAndGeneralParametersHaveAWindow) {
  const struct {
    int command;
    bool hasWindow;
  } cases[] = {{CM_SPOT_DIAGRAM, true},    {CM_ABERRATIONS, true},         {CM_PSF_MTF, true},
               {CM_IMAGE_SYNTHESIS, true}, {CM_3D_IMAGE, true},            {CM_GENERAL_PARAMETERS, true},
               {CM_NARCISSUS, false},      {CM_PROPERTIES_OF_SELECTED, false}, {0, false}};
  for (const auto& c : cases) {
    bool deleted = false;
    auto window = std::make_unique<TWatchedWindow>(deleted);
    session.SetWindowOf(c.command, window.get());
    EXPECT_EQ(session.HasWindow(c.command), c.hasWindow) << c.command;
    EXPECT_EQ(session.WindowOf(c.command), c.hasWindow ? window.get() : nullptr) << c.command;
    session.SetWindowOf(c.command, nullptr);
    EXPECT_EQ(session.WindowOf(c.command), nullptr) << c.command;
  }
}

TEST_F(EditorSession, AWindowThatClosedItselfIsForgottenAtOnceAndDeletedLater) {
  bool deleted = false;
  session.SetWindowOf(CM_PSF_MTF, new TWatchedWindow(deleted));
  EXPECT_TRUE(session.WindowClosed(CM_PSF_MTF));
  EXPECT_EQ(session.WindowOf(CM_PSF_MTF), nullptr);
  EXPECT_FALSE(deleted);
  EXPECT_FALSE(session.WindowClosed(CM_PSF_MTF)) << "nothing left to close";
  session.DeleteClosedWindows();
  EXPECT_TRUE(deleted);
}

TEST_F(EditorSession, DeleteWindowsTakesTheOpenAndTheClosedOnes) {
  bool openDeleted = false, closedDeleted = false;
  session.SetWindowOf(CM_SPOT_DIAGRAM, new TWatchedWindow(openDeleted));
  session.SetWindowOf(CM_IMAGE_SYNTHESIS, new TWatchedWindow(closedDeleted));
  session.WindowClosed(CM_IMAGE_SYNTHESIS);
  session.DeleteWindows();
  EXPECT_TRUE(openDeleted);
  EXPECT_TRUE(closedDeleted);
  EXPECT_EQ(session.WindowOf(CM_SPOT_DIAGRAM), nullptr);
}

TEST_F(EditorSession, ThePropertiesFolderIsKnownWhileItsWindowLives) {
  EXPECT_EQ(session.PropertiesFolder(), nullptr);
  TWindow folder(nullptr, "Properties");
  ASSERT_TRUE(folder.Create());
  session.SetPropertiesFolder(folder.GetHandle());
  EXPECT_EQ(session.PropertiesFolder(), folder.GetHandle());
  folder.Destroy();
  EXPECT_EQ(session.PropertiesFolder(), nullptr);
}

// Parts of two types that count how many of them live.
struct TCountedPart {
  static inline int living = 0;
  TCountedPart() { ++living; }
  ~TCountedPart() { --living; }
  int value = 0;
};
struct TOtherPart {
  int value = 7;
};

TEST_F(EditorSession, EachTypeOfPartIsMadeOnceAndGoesWithTheSession) {
  TSystemDocument own;
  auto other = std::make_unique<TEditorSession>(own);
  other->Part<TCountedPart>().value = 3;
  EXPECT_EQ(&other->Part<TCountedPart>(), &other->Part<TCountedPart>());
  EXPECT_EQ(other->Part<TCountedPart>().value, 3);
  EXPECT_EQ(other->Part<TOtherPart>().value, 7) << "another type is a part of its own";
  session.Part<TCountedPart>();
  EXPECT_EQ(TCountedPart::living, 2) << "every session has its own";
  EXPECT_EQ(session.Part<TCountedPart>().value, 0);
  other.reset();
  EXPECT_EQ(TCountedPart::living, 1);
}

}  // namespace
