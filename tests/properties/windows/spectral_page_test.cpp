// The spectral page typed into as a user: lines written back in order with
// repeated and empty ones left out, weightless lines weighted 1, the working
// wavelength kept inside the spectrum and chosen by the active cell of a
// monochrome system, and spectra of more lines than two rows hold.
#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "properties/windows/properties_spectral_info_dlg.h"
#include "properties/windows/spectral_table.h"
#include "tests/properties/windows/properties_folder_fixture.h"

// Lines compare whole, for the tables of expected spectra.
static bool operator==(const TSpectralInfo& a, const TSpectralInfo& b) {
  return a.wavelength == b.wavelength && a.weight == b.weight;
}

namespace {

class SpectralPage : public PropertiesFolder {
 protected:
  void SetSpectrum(const std::vector<TSpectralInfo>& lines, double lambdaW, int monochrome) {
    SetUpSystem([&](TSystemImage& s) {
      s.Info.Spectrum.Allocate(static_cast<int>(lines.size()), 1);
      for (std::size_t i = 0; i < lines.size(); ++i) s.Info.Spectrum[i] = lines[i];
      s.Info.LambdaW = lambdaW;
      s.Info.MonochromeSystem = monochrome;
    });
  }
  void OpenPage() {
    Open();
    folder_->SelectPageByDialog(folder_->spectralPage);
    RunUntilIdle();
    ASSERT_EQ(folder_->CurrentPage(), folder_->spectralPage);
  }
  TWinDirectTable& Lines() const { return *folder_->spectralPage->Table(); }
  // Line e's wavelength (what 0) or weight (what 1) cell.
  TPoint CellOf(int e, int what) const { return TPoint(e % 5, 2 * (e / 5) + what); }
  std::string Text(int e, int what) const {
    const TPoint c = CellOf(e, what);
    return Lines().Body()->Cells->GetCell(c.x, c.y).text;
  }
  void TypeLine(int e, int what, const char* text) {
    const TPoint c = CellOf(e, what);
    TypeIntoCell(Lines(), c.x, c.y, text);
  }
  void Leave() {
    folder_->SelectPageByDialog(folder_->surfacesPage);
    RunUntilIdle();
  }
  std::vector<TSpectralInfo> Spectrum() const {
    const Mem<TSpectralInfo>& s = Draft().Info.Spectrum;
    return {s.Data(), s.Data() + s.Count()};
  }
  std::string WorkText() const {
    char text[32] = {};
    GetWindowText(folder_->spectralPage->GetDlgItem(IDC_SPECTRAL_WORK), text, sizeof text);
    return text;
  }
};

TEST_F(SpectralPage, TypedLinesAreWrittenBackAsTheSpectrum) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;  // per line: wavelength, weight
    std::vector<TSpectralInfo> spectrum;
    double lambdaW;  // from 0.55
  };
  const std::vector<Case> cases = {
      {"weightless lines weigh 1", {{"0.486", "1"}, {"0.587", ""}, {"0.656", "2"}},
       {{0.486, 1.0}, {0.587, 1.0}, {0.656, 2.0}}, 0.55},
      {"a repeated wavelength counts once", {{"0.5", "1"}, {"0.6", "2"}, {"0.5", "3"}},
       {{0.5, 1.0}, {0.6, 2.0}}, 0.55},
      {"empty lines between are left out, also from the range", {{"", ""}, {"0.6", "1"}, {"", "4"}, {"0.7", "1"}},
       {{0.6, 1.0}, {0.7, 1.0}}, 0.6},
      {"no line at all is the default line", {{"", ""}}, {{0.54, 1.0}}, 0.54},
  };
  for (const Case& c : cases) {
    SetSpectrum({{0.55, 1.0}}, 0.55, 0);
    OpenPage();
    for (std::size_t e = 0; e < c.typed.size(); ++e) {
      TypeLine(static_cast<int>(e), 0, *c.typed[e].first ? c.typed[e].first : "\b");
      TypeLine(static_cast<int>(e), 1, *c.typed[e].second ? c.typed[e].second : "\b");
    }
    Leave();
    EXPECT_EQ(Spectrum(), c.spectrum) << c.what;
    EXPECT_EQ(Draft().Info.LambdaW, c.lambdaW) << c.what;
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(SpectralPage, TheWorkingWavelengthStaysInsideTheSpectrum) {
  SetSpectrum({{0.48, 1.0}, {0.55, 1.0}, {0.65, 1.0}}, 0.7, 0);
  OpenPage();
  TypeLine(1, 1, "2");
  Leave();
  EXPECT_EQ(Draft().Info.LambdaW, 0.65);
}

TEST_F(SpectralPage, AMonochromeSystemWorksAtTheLineOfTheActiveCell) {
  SetSpectrum({{0.48, 1.0}, {0.55, 1.0}, {0.65, 1.0}}, 0.56, 1);
  OpenPage();
  const std::uint64_t revision = document_.Revision();
  EXPECT_EQ(Lines().Body()->ActiveColumn, 1) << "the line nearest the working wavelength";
  EXPECT_EQ(WorkText(), "0.55");
  struct Click {
    int e, what;
    double lambda;
  };
  const Click clicks[] = {{2, 1, 0.65}, {0, 0, 0.48}, {7, 0, 0.65}};  // past the last line: the last
  for (const Click& c : clicks) {
    const TPoint cell = CellOf(c.e, c.what);
    Lines().Body()->SetActiveCell(cell.x, cell.y);
    Lines().CellLButtonDown(cell);
    EXPECT_EQ(Draft().Info.LambdaW, c.lambda) << c.e;
  }
  CheckDlgButton(folder_->spectralPage->GetHandle(), IDC_SPECTRAL_MONOCHROME, BST_UNCHECKED);
  SendMessage(folder_->spectralPage->GetHandle(), WM_COMMAND, IDC_SPECTRAL_MONOCHROME, 0);
  EXPECT_EQ(Draft().Info.MonochromeSystem, 0);
  EXPECT_EQ(document_.Revision(), revision) << "the document waits for Apply";
  EXPECT_EQ(system_.Info.LambdaW, 0.56);
  EXPECT_EQ(system_.Info.MonochromeSystem, 1);
}

TEST_F(SpectralPage, MoreLinesThanTwoRowsHoldAreShownAndKept) {
  std::vector<TSpectralInfo> lines;
  for (int i = 0; i < 13; ++i) lines.push_back({(400.0 + 25.0 * i) / 1000.0, 1.0 + i});
  SetSpectrum(lines, 0.5, 0);
  OpenPage();
  EXPECT_GE(folder_->spectralPage->Capacity(), 13);
  EXPECT_EQ(Text(12, 0), "0.7");
  EXPECT_EQ(Text(12, 1), "13");
  TypeLine(12, 1, "0.25");
  Leave();
  ASSERT_EQ(Spectrum().size(), 13u);
  lines[12].weight = 0.25;
  EXPECT_EQ(Spectrum(), lines);
}

TEST_F(SpectralPage, LinesNobodyTouchedStayBitForBit) {
  SetSpectrum({{0.4861327, 1.0 / 3.0}, {0.5875618, 0.7}}, 0.5875618, 0);
  OpenPage();
  EXPECT_EQ(Text(0, 1), "0.33") << "in the column's digits";
  EXPECT_EQ(Text(0, 0), "0.486133");
  Leave();
  EXPECT_EQ(Spectrum()[0].weight, 1.0 / 3.0);
  EXPECT_EQ(Spectrum()[0].wavelength, 0.4861327);
  EXPECT_EQ(folder_->edited, 0);
}

TEST_F(SpectralPage, ATextThatIsNoNumberLeavesTheSpectrum) {
  SetSpectrum({{0.55, 1.0}}, 0.55, 0);
  OpenPage();
  TypeLine(1, 0, "0.6x");
  EXPECT_EQ(folder_->spectralPage->Commit(), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Wavelength 2 is not a number", 0), 0u) << boxes_[0];
  EXPECT_EQ(Spectrum().size(), 1u);
}

// A negative wavelength is refused by its line: the line and its weight are
// not dropped, and the cell keeps what was typed for correction.
TEST_F(SpectralPage, ANegativeWavelengthIsRefusedAndTheLineKept) {
  SetSpectrum({{0.48, 1.0}, {0.55, 2.0}}, 0.55, 0);
  OpenPage();
  TypeLine(1, 0, "-0.55");
  EXPECT_EQ(folder_->spectralPage->Commit(), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Warning: Wavelength 2 must be above 0", 0), 0u) << boxes_[0];
  EXPECT_EQ(Spectrum(), (std::vector<TSpectralInfo>{{0.48, 1.0}, {0.55, 2.0}}));
  EXPECT_EQ(Text(1, 0), "-0.55");
  EXPECT_FALSE(folder_->Apply());
  EXPECT_EQ(system_.Info.Spectrum.Count(), 2);
}

TEST_F(SpectralPage, GallerySpectralPage) {
  SetSpectrum({{0.4861, 0.5}, {0.5876, 1.0}, {0.6563, 0.5}}, 0.5876, 0);
  OpenPage();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_spectral_page.png", &error)) << error;
}

}  // namespace
