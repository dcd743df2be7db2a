#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/message_box.h"
#include "platform/framework/edit_search.h"
#include "tests/platform/controls/headless_screen.h"

namespace {

class EditSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessScreen();
    frame_ = std::make_unique<TWindow>(nullptr, "Search");
    frame_->Attr.X = frame_->Attr.Y = 0;
    frame_->Attr.W = 300, frame_->Attr.H = 200;
    edit_ = new TEditSearch(frame_.get(), 1, "", 0, 0, 280, 150);
    ASSERT_TRUE(frame_->Create());
    edit_->SetText("Lens lens LENS lenses\r\nlens");
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      told_ = r.text;
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    frame_.reset();
  }
  std::pair<UINT, UINT> Selection() const {
    UINT start = 0, end = 0;
    edit_->GetSelection(start, end);
    return {start, end};
  }
  std::unique_ptr<TWindow> frame_;
  TEditSearch* edit_ = nullptr;
  std::string told_;
};

TEST_F(EditSearch, FindsByCaseAndWholeWordInEitherDirection) {
  struct Case {
    DWORD flags;
    UINT from;
    std::pair<UINT, UINT> found;
  };
  const Case cases[] = {
      {FR_DOWN, 0, {0, 4}},                            // any case
      {FR_DOWN | FR_MATCHCASE, 0, {5, 9}},             // "lens" exactly
      {FR_DOWN | FR_MATCHCASE, 6, {15, 19}},           // inside "lenses"
      {FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD, 6, {23, 27}},  // the next line's word
      {FR_MATCHCASE, 23, {15, 19}},                    // up from the last one
  };
  edit_->FindWhat = "lens";
  for (const Case& c : cases) {
    edit_->SearchFlags = c.flags;
    edit_->SetSelection(c.from, c.from);
    EXPECT_TRUE(edit_->DoSearch()) << c.flags;
    EXPECT_EQ(Selection(), c.found) << c.flags;
  }
  edit_->FindWhat = "prism";
  EXPECT_FALSE(edit_->DoSearch());
  EXPECT_EQ(told_, "Cannot find \"prism\".");
}

TEST_F(EditSearch, ReplacesOneMatchOrAll) {
  edit_->FindWhat = "lens";
  edit_->ReplaceWith = "prism";
  edit_->SearchFlags = FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD;
  edit_->SetSelection(0, 0);
  ASSERT_TRUE(edit_->DoSearch());
  edit_->DoReplace();
  EXPECT_EQ(edit_->GetText(), "Lens prism LENS lenses\r\nlens");
  EXPECT_EQ(Selection(), (std::pair<UINT, UINT>{24, 28})) << "and the next match is selected";
  edit_->SearchFlags = FR_DOWN;
  EXPECT_EQ(edit_->DoReplaceAll(), 4);
  EXPECT_EQ(edit_->GetText(), "prism prism prism prismes\r\nprism");
}

}  // namespace
