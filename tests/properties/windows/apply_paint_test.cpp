// Apply paints the page's grid at most once, with what a full repaint of the
// final state shows, at the folder's place in the refresh after the change.
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/paint_counter.h"
#include "platform/win/painting.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class ApplyPaint : public PropertiesFolder {
 protected:
  // A singlet in air between the object and the image plane.
  void SetUp() override {
    PropertiesFolder::SetUp();
    MakeSinglet();
  }
  // The grid's windows as the display shows them.
  std::vector<Raster> GridPixels() const {
    std::vector<Raster> pixels;
    for (HWND w : GridWindows()) pixels.push_back(CaptureWindow(w));
    return pixels;
  }
  std::vector<HWND> GridWindows() const {
    return {Grid().Body()->GetHandle(), Grid().ColumnHeader()->GetHandle(),
            Grid().RowHeader()->GetHandle()};
  }
};

TEST_F(ApplyPaint, TheGridPaintsAtMostOnceWithWhatAFullRepaintShows) {
  struct Typed {
    int column;
    const char* text;
    int rowAbove = 0;  // 1: into the row above the case's row
  };
  struct Case {
    const char* what;
    double wavelength;  // of the one spectral line
    int row;
    std::vector<Typed> typed;
    bool applied;
  };
  const Case cases[] = {
      {"a typed radius", 0.55, 1, {{kRadiusColumn, "75"}}, true},
      {"nothing typed", 0.55, 1, {}, true},
      // Without its diameter the new surface is refused after the question.
      {"a new surface without its diameter", 0.55, 4, {{kRadiusColumn, "20"}, {kThicknessColumn, "3", 1}}, false},
      {"a new surface", 0.55, 4,
       {{kRadiusColumn, "20"}, {kThicknessColumn, "3", 1}, {kDextColumn, "8"}}, true},
      // N-BK7 is tabulated up to about 2.5 micrometres: the glass check refuses.
      {"an opaque glass", 5.0, 2, {{kRadiusColumn, "-40"}}, false},
  };
  // The cases follow one another on the one system.
  for (const Case& c : cases) {
    SetUpSystem([&](TSystemImage& s) {
      s.Info.Spectrum[0].wavelength = c.wavelength;
      s.Info.LambdaW = c.wavelength;
    });
    Open();
    for (const Typed& t : c.typed) TypeInto(c.row - t.rowAbove, t.text, t.column);
    RunUntilIdle();
    std::vector<std::unique_ptr<PaintCounter>> paints;
    for (HWND w : GridWindows()) paints.push_back(std::make_unique<PaintCounter>(w));
    EXPECT_EQ(folder_->Apply(), c.applied) << c.what;
    // A window whose picture did not change is not painted at all.
    for (const auto& p : paints) EXPECT_LE(p->Client(), 1) << c.what;
    paints.clear();
    const std::vector<Raster> applied = GridPixels();
    for (HWND w : GridWindows()) {
      InvalidateRect(w, nullptr, TRUE);
      UpdateWindow(w);
    }
    const std::vector<Raster> repainted = GridPixels();
    ASSERT_EQ(applied.size(), repainted.size());
    for (std::size_t i = 0; i < applied.size(); ++i) {
      EXPECT_GT(applied[i].width, 0) << c.what;
      EXPECT_EQ(applied[i].pixels, repainted[i].pixels) << c.what << ", window " << i;
    }
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(ApplyPaint, ABoxOverTheFolderSeesTheGridAsRefilled) {
  // N-BK7 is opaque at 5 micrometres: the warning comes after the commit
  // refilled the grid ("-40" became "-40.0000"). A modal box disables the
  // folder while it shows; by then nothing of the grid waits to be painted.
  SetUpSystem([](TSystemImage& s) {
    s.Info.Spectrum[0].wavelength = 5.0;
    s.Info.LambdaW = 5.0;
  });
  Open();
  TypeInto(2, "-40", kRadiusColumn);
  RunUntilIdle();
  std::vector<HWND> windows = GridWindows();
  windows.push_back(Grid().Body()->Editor->GetHandle());
  std::vector<std::string> waiting;
  std::string radius;
  SetMessageBoxAnswerer([&](const MessageBoxRequest&) {
    EnableWindow(folder_->GetHandle(), FALSE);
    radius = Cell(2, kRadiusColumn);
    for (std::size_t i = 0; i < windows.size(); ++i)
      if (GetUpdateRect(windows[i], nullptr, FALSE))
        waiting.push_back("window " + std::to_string(i));
    EnableWindow(folder_->GetHandle(), TRUE);
    return IDOK;
  });
  EXPECT_FALSE(folder_->Apply());
  EXPECT_EQ(radius, "-40.0000");
  EXPECT_EQ(waiting, std::vector<std::string>{});
}

TEST_F(ApplyPaint, TheFolderPaintsItsPageInItsPlaceOfTheRefresh) {
  Open();
  const PaintCounter body(Grid().Body()->GetHandle());
  std::vector<std::string> order;
  auto seen = [&](const char* who) {
    return [&order, &body, who](const TDocumentChange&) {
      order.push_back(std::string(who) +
                      (body.Client() == 0 ? ": grid not painted" : ": grid painted"));
    };
  };
  // Subscribed after the folder, both come after it; the general
  // information before the window subscribed before it.
  TDocumentSubscription other(document_, seen("other"));
  TDocumentSubscription general(document_, seen("general"), TRefreshOrder::GeneralInformation);
  TypeInto(1, "75", kRadiusColumn);
  ASSERT_TRUE(folder_->Apply());
  EXPECT_EQ(order, (std::vector<std::string>{"general: grid painted", "other: grid painted"}));
}

}  // namespace
