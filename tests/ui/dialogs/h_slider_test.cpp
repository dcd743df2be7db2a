// The horizontal slider driven by the mouse and the keys: where the thumb
// lands for a pointer position, and what the parent is told, in order.

#include "ui/dialogs/h_slider.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/framework/window_events.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/focus.h"
#include "platform/win/messages.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/win.h"

namespace {

// 0 to 100 over a slider 111 pixels wide with an 11-pixel thumb: the
// thumb's centre sits at x = 5 + position.
constexpr int kWidth = 111;
constexpr int kHeight = 30;
constexpr int kHalfThumb = 5;

struct Told {
  UINT code;
  int position;
  bool operator==(const Told&) const = default;
};

class TSliderParent : public TWindow {
 public:
  TSliderParent() : TWindow(nullptr, "slider") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = kWidth + 20;
    Attr.H = kHeight + 20;
    slider = new THSlider(this, 1080, 10, 10, kWidth, kHeight);
  }
  void SetupWindow() override {
    TWindow::SetupWindow();
    slider->SetRange(0, 100);
    slider->SetRuler(10);
    slider->SetPosition(50);
  }
  void EvHScroll(UINT code, UINT position, HWND control) {
    if (control == slider->GetHandle()) told.push_back({code, static_cast<int>(position)});
  }
  THSlider* slider;
  std::vector<Told> told;

  DECLARE_RESPONSE_TABLE(TSliderParent);
};

DEFINE_RESPONSE_TABLE1(TSliderParent, TWindow)
  EV_WM_HSCROLL,
END_RESPONSE_TABLE;

class Slider : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = std::make_unique<TSliderParent>();
    ASSERT_TRUE(parent_->Create());
    RunUntilIdle();
  }
  HWND Handle() const { return parent_->slider->GetHandle(); }
  POINT At(int position) const { return POINT{kHalfThumb + position, kHeight / 4}; }
  std::unique_ptr<TSliderParent> parent_;
};

TEST_F(Slider, DragMovesTheThumbUnderThePointerAndEndsTheScroll) {
  const struct {
    int to;          // pointer x over the slider
    bool snap;
    int position;    // where the thumb ends
  } cases[] = {
      {kHalfThumb + 90, false, 90},
      {kHalfThumb + 47, false, 47},
      {kHalfThumb + 47, true, 50},   // the nearest tick
      {500, false, 100},             // beyond the end
      {-40, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    parent_->slider->SetRuler(10, c.snap);
    parent_->slider->SetPosition(50);
    parent_->told.clear();
    Drag(Handle(), At(50), POINT{c.to, kHeight / 4});
    RunUntilIdle();
    EXPECT_EQ(parent_->slider->GetPosition(), c.position);
    ASSERT_GE(parent_->told.size(), 2u);
    const std::size_t n = parent_->told.size();
    EXPECT_EQ(parent_->told[n - 2], (Told{SB_THUMBPOSITION, c.position}));
    EXPECT_EQ(parent_->told[n - 1], (Told{SB_ENDSCROLL, c.position}));
    for (std::size_t i = 0; i + 2 < n; ++i) EXPECT_EQ(parent_->told[i].code, SB_THUMBTRACK);
  }
}

TEST_F(Slider, ClicksBesideTheThumbAndKeysStepIt) {
  Click(Handle(), At(10));
  RunUntilIdle();
  EXPECT_EQ(parent_->told, (std::vector<Told>{{SB_PAGEUP, 40}, {SB_ENDSCROLL, 40}}));
  const struct {
    int key;
    UINT code;
    int position;
  } keys[] = {{VK_RIGHT, SB_LINEDOWN, 41}, {VK_NEXT, SB_PAGEDOWN, 51}, {VK_END, SB_BOTTOM, 100},
              {VK_RIGHT, SB_LINEDOWN, 100}, {VK_HOME, SB_TOP, 0}, {VK_LEFT, SB_LINEUP, 0}};
  SetFocus(Handle());
  for (const auto& k : keys) {
    parent_->told.clear();
    PressKey(k.key);
    RunUntilIdle();
    EXPECT_EQ(parent_->told, (std::vector<Told>{{k.code, k.position}, {SB_ENDSCROLL, k.position}}))
        << k.key;
  }
  EXPECT_TRUE(SaveWindowPng(parent_->GetHandle(), "h_slider.png"));
}

}  // namespace
