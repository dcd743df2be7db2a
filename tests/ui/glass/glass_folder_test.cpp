// The glass chooser driven as a user drives it, against the shipped catalogs:
// lists, the property page against the glass model, "Copy", and the
// properties folder's link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_box_reports.h"
#include "platform/system/program_directory.h"
#include "platform/testing/paint_counter.h"
#include "platform/testing/run_queue.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/window_finder.h"
#include "platform/testing/window_snapshot.h"
#include "platform/win/win.h"
#include "resources/glass_chooser_ids.h"
#include "ui/glass/catalog_info_dlg.h"
#include "ui/glass/choose_glass_dlg.h"
#include "ui/glass/glass_folder.h"
#include "ui/glass/glass_property_dlg.h"
#include "ui/glass/properties_link.h"

namespace {

constexpr int kComboEditId = 1001;  // the edit field of a drop-down combo box
const std::vector<std::string> kCatalogs = {"cdgm",    "hikari", "hoya",   "misc",
                                             "ohara",   "private", "schott", "sumita"};

std::string Text(HWND window) {
  char buffer[256] = {};
  GetWindowText(window, buffer, sizeof buffer);
  return buffer;
}

std::vector<std::string> Items(HWND control, UINT countMessage, UINT textMessage) {
  std::vector<std::string> items;
  const LRESULT count = SendMessage(control, countMessage, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char buffer[256] = {};
    SendMessage(control, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
    items.push_back(buffer);
  }
  return items;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string IndexText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%-9.6f", value);
  return buffer;
}

std::string GeneralText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

class GlassChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramGlassCatalog(&catalog_);
    InstallMessageBoxReports();
    SetMessageBoxAnswerer([this](const MessageBoxRequest& r) {
      boxes_.push_back(r.caption + ": " + r.text);
      return IDOK;
    });
    for (const char* glass : {"", "n-bk7_schott", ""}) {
      system_.AddSurface(new TSurface());
      system_.Surface(system_.Count() - 1)->General.Glass = glass;
    }
    SetSpectrum({0.65, 0.48, 0.55});
  }
  void TearDown() override {
    if (folder_) {
      folder_->Destroy();
      delete folder_;
    }
    SetMessageBoxAnswerer({});
    SetReportSink(nullptr);
    SetProgramGlassCatalog(nullptr);
  }
  void SetSpectrum(const std::vector<double>& lambdas) {
    Mem<TSpectralInfo>& s = system_.Info.Spectrum;
    if (lambdas.empty()) {
      s.Allocate(0, 0);
      return;
    }
    s.Allocate(static_cast<int>(lambdas.size()), 1);
    for (size_t i = 0; i < lambdas.size(); ++i) s[i].wavelength = lambdas[i];
  }
  void Open(int* result = nullptr) {
    folder_ = new TGlassFolder(nullptr, &system_, 1, result);
    ASSERT_TRUE(folder_->Create());
    RunUntilIdle();
  }
  HWND Glass(int id) const { return folder_->GlassPage->GetDlgItem(id); }
  HWND Property(int id) const { return folder_->PropertyPage->GetDlgItem(id); }
  std::vector<std::string> CatalogList() const {
    return Items(Glass(IDC_CATALOG_NAME), CB_GETCOUNT, CB_GETLBTEXT);
  }
  std::vector<std::string> GlassList() const {
    return Items(Glass(IDC_GLASS_LIST), LB_GETCOUNT, LB_GETTEXT);
  }
  std::string SelectedGlass() const {
    const LRESULT at = SendMessage(Glass(IDC_GLASS_LIST), LB_GETCURSEL, 0, 0);
    if (at < 0) return "";
    char buffer[64] = {};
    SendMessage(Glass(IDC_GLASS_LIST), LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(buffer));
    return buffer;
  }
  // The user picks an entry of a list: the selection moves and the page hears it.
  void ChooseCatalog(const std::string& name) {
    const LRESULT at = SendMessage(Glass(IDC_CATALOG_NAME), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_GE(at, 0) << name;
    SendMessage(Glass(IDC_CATALOG_NAME), CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    SendMessage(folder_->GlassPage->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_CATALOG_NAME, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(Glass(IDC_CATALOG_NAME)));
  }
  void ChooseGlass(const std::string& name) {
    const LRESULT at = SendMessage(Glass(IDC_GLASS_LIST), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_GE(at, 0) << name;
    SendMessage(Glass(IDC_GLASS_LIST), LB_SETCURSEL, static_cast<WPARAM>(at), 0);
    SendMessage(folder_->GlassPage->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_GLASS_LIST, LBN_SELCHANGE),
                reinterpret_cast<LPARAM>(Glass(IDC_GLASS_LIST)));
  }
  void ClickControl(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    Click(control, POINT{r.right / 2, r.bottom / 2});
    RunUntilIdle();
  }
  // The catalog's glasses as the chooser lists them, all or only the transparent ones.
  std::vector<std::string> Expected(const std::string& catalog, bool all, double lo, double hi) {
    catalog_.SetCatalog(catalog.c_str());
    std::vector<std::string> names;
    TGlassNameCursor cursor = catalog_.FirstGlassName();
    while (cursor.Position < cursor.EntryCount) {
      const STRING name = catalog_.GetNextGlassName(cursor);
      auto glass = catalog_.CreateGlassInfo(name.c_str());
      if (glass && (all || (glass->GetLambdaMin() <= lo && glass->GetLambdaMax() >= hi)))
        names.push_back(Lower(name));
    }
    return names;
  }

  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  TOpticalSystem system_;
  TGlassFolder* folder_ = nullptr;
  std::vector<std::string> boxes_;
};

TEST_F(GlassChooser, OffersTheCatalogsWithAGlassTransparentOverTheSpectrum) {
  struct Case {
    std::vector<double> spectrum;
    bool everyCatalog;  // whether the spectrum is one that every shipped catalog serves
  } cases[] = {{{0.65, 0.48, 0.55}, true}, {{3.0, 10.0}, false}, {{0.25, 1.0}, false}};
  for (const Case& c : cases) {
    SetSpectrum(c.spectrum);
    Open();
    const double lo = *std::min_element(c.spectrum.begin(), c.spectrum.end());
    const double hi = *std::max_element(c.spectrum.begin(), c.spectrum.end());
    std::vector<std::string> expected;
    for (const std::string& name : kCatalogs)
      if (!Expected(name, false, lo, hi).empty()) expected.push_back(name);
    EXPECT_EQ(CatalogList(), expected) << lo << " " << hi;
    EXPECT_EQ(expected.size() == kCatalogs.size(), c.everyCatalog) << lo << " " << hi;
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(GlassChooser, StartsOnTheSurfacesGlassAndListsItsCatalog) {
  SetSpectrum({0.33, 0.55, 1.0});
  Open();
  EXPECT_EQ(Text(Glass(IDC_CATALOG_NAME)), "schott");
  EXPECT_EQ(GlassList(), Expected("schott", false, 0.33, 1.0));
  EXPECT_EQ(SelectedGlass(), "n-bk7");
  EXPECT_TRUE(IsWindowEnabled(Glass(IDC_GLASS_COPY)));
  // "All" shows what the spectrum hides; "Transparent" hides it again.
  const std::vector<std::string> transparent = GlassList();
  ClickControl(Glass(IDC_SHOW_ALL));
  EXPECT_EQ(GlassList(), Expected("schott", true, 0, 0));
  EXPECT_GT(GlassList().size(), transparent.size());
  ClickControl(Glass(IDC_SHOW_TRANSPARENT));
  EXPECT_EQ(GlassList(), transparent);
}

TEST_F(GlassChooser, TheMaterialsListScrollsWhenItOverflows) {
  Open();
  const HWND list = Glass(IDC_GLASS_LIST);
  RECT client;
  GetClientRect(list, &client);
  const LRESULT rows = client.bottom / SendMessage(list, LB_GETITEMHEIGHT, 0, 0);
  ASSERT_GT(static_cast<LRESULT>(GlassList().size()), rows) << "more names than rows";
  EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL) << "the bar its resource asks for shows";
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
  EXPECT_EQ(info.nMax + 1, static_cast<int>(GlassList().size()));
  EXPECT_EQ(static_cast<LRESULT>(info.nPage), rows);
}

// Hundreds of glasses come into the list with each catalog, and its bar
// paints for the new catalog, not for each glass.
TEST_F(GlassChooser, SwitchingCatalogsPaintsTheMaterialsBarOnce) {
  Open();
  const HWND list = Glass(IDC_GLASS_LIST);
  for (const char* catalog : {"ohara", "hikari", "schott"}) {
    const PaintCounter paints(list);
    ChooseCatalog(catalog);
    RunUntilIdle();
    ASSERT_GT(GlassList().size(), 100u) << catalog;
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL) << catalog;
    EXPECT_EQ(paints.Frame(), 1) << catalog;
    EXPECT_EQ(paints.Client(), 1) << catalog;
  }
}

TEST_F(GlassChooser, AGlassStoredUnderAnotherNameSelectsTheListedName) {
  system_.Surface(1)->General.Glass = "Fluorite_misc";
  Open();
  EXPECT_EQ(Text(Glass(IDC_CATALOG_NAME)), "misc");
  EXPECT_EQ(SelectedGlass(), "caf2");
}

TEST_F(GlassChooser, ChoosingACatalogListsItsGlasses) {
  Open();
  for (const std::string& name : kCatalogs) {
    ChooseCatalog(name);
    EXPECT_EQ(GlassList(), Expected(name, false, 0.48, 0.65)) << name;
    EXPECT_EQ(folder_->ChosenCatalog, name);
  }
}

TEST_F(GlassChooser, PropertyPageShowsTheGlassModelsValues) {
  struct Case {
    const char* catalog;
    const char* glass;
    double temperature, pressure;
  } cases[] = {{"schott", "n-sf11", 20, 760}, {"misc", "caf2", 20, 760}, {"ohara", "s-bsl7", 40, 700}};
  Open();
  for (const Case& c : cases) {
    system_.Info.Temperature = c.temperature;
    system_.Info.Pressure = c.pressure;
    ChooseCatalog(c.catalog);
    ChooseGlass(c.glass);
    folder_->SelectPageByDialog(folder_->PropertyPage);
    RunUntilIdle();
    catalog_.SetCatalog(c.catalog);
    auto glass = catalog_.CreateGlassInfo(c.glass);
    ASSERT_TRUE(glass) << c.glass;
    // Three lines: the middle one, 0.55, is shown first.
    EXPECT_EQ(Text(Property(IDC_PROPERTY_LAMBDA)), "0.550  ");
    const double n = std::fabs(glass->GetIndexInAir(0.55, c.temperature, c.pressure));
    double nu = 0, p = 0;
    const double lambdas[] = {0.55, 0.486, 0.656};
    glass->GetAbbeNumber(3, lambdas, &nu, &p);
    EXPECT_EQ(Text(Property(IDC_PROPERTY_GLASS)), c.glass);
    EXPECT_EQ(Text(Property(IDC_PROPERTY_N)), IndexText(n)) << c.glass;
    EXPECT_EQ(Text(Property(IDC_PROPERTY_NU)), GeneralText(nu)) << c.glass;
    EXPECT_EQ(Text(Property(IDC_PROPERTY_P)), GeneralText(p)) << c.glass;
    EXPECT_EQ(Text(Property(IDC_PROPERTY_DENSITY)), GeneralText(glass->GetDensity())) << c.glass;
    char range[64];
    std::snprintf(range, sizeof range, "%7.3f - %7.3f", glass->GetLambdaMin(), glass->GetLambdaMax());
    EXPECT_EQ(Text(Property(IDC_PROPERTY_RANGE)), range);
    folder_->SelectPageByDialog(folder_->GlassPage);
    RunUntilIdle();
  }
}

TEST_F(GlassChooser, PropertyPageFollowsTheSelectedAndTheTypedWavelength) {
  Open();
  folder_->SelectPageByDialog(folder_->PropertyPage);
  RunUntilIdle();
  catalog_.SetCatalog("schott");
  auto bk7 = catalog_.CreateGlassInfo("n-bk7");
  ASSERT_TRUE(bk7);
  const HWND lambda = Property(IDC_PROPERTY_LAMBDA);
  EXPECT_EQ(Items(lambda, CB_GETCOUNT, CB_GETLBTEXT),
            (std::vector<std::string>{"0.480  ", "0.550  ", "0.650  "}));
  SendMessage(lambda, CB_SETCURSEL, 2, 0);
  SendMessage(folder_->PropertyPage->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_PROPERTY_LAMBDA, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(lambda));
  EXPECT_EQ(Text(Property(IDC_PROPERTY_N)), IndexText(std::fabs(bk7->GetIndexInAir(0.65, 20, 760))));
  // A typed wavelength outside the list: 0.6328 (He-Ne).
  const HWND typed = FindChildById(lambda, kComboEditId);
  ASSERT_NE(typed, nullptr);
  SendMessage(typed, EM_SETSEL, 0, -1);
  ASSERT_TRUE(Type(typed, "0.6328"));
  RunUntilIdle();
  EXPECT_EQ(Text(lambda), "0.6328");
  EXPECT_EQ(Text(Property(IDC_PROPERTY_N)), IndexText(std::fabs(bk7->GetIndexInAir(0.6328, 20, 760))));
}

TEST_F(GlassChooser, CatalogInfoCountsTheListedAndTheTransparentGlasses) {
  SetSpectrum({0.33, 0.55, 1.0});
  Open();
  ClickControl(Glass(IDC_SHOW_ALL));
  folder_->SelectPageByDialog(folder_->InfoPage);
  RunUntilIdle();
  catalog_.SetCatalog("schott");
  const HWND info = folder_->InfoPage->GetHandle();
  EXPECT_EQ(Text(GetDlgItem(info, IDC_CATALOG_NAME)), "schott");
  EXPECT_EQ(Text(GetDlgItem(info, IDC_INFO_TYPE)), "Standard");
  EXPECT_EQ(Text(GetDlgItem(info, IDC_INFO_COUNT)), std::to_string(catalog_.GetGlassCount()));
  const size_t transparent = Expected("schott", false, 0.33, 1.0).size();
  EXPECT_LT(transparent, Expected("schott", true, 0, 0).size());
  EXPECT_EQ(Text(GetDlgItem(info, IDC_INFO_TRANSPARENT)), std::to_string(transparent));
}

TEST_F(GlassChooser, ANewSpectrumRefillsTheListsAndKeepsTheChoice) {
  Open();
  ChooseCatalog("misc");
  ChooseGlass("caf2");
  folder_->SelectPageByDialog(folder_->PropertyPage);
  RunUntilIdle();
  SetSpectrum({0.25, 2.0});  // into the ultraviolet: the optical glasses drop out
  folder_->UpdateGlassList();
  RunUntilIdle();
  EXPECT_EQ(folder_->CurrentPage(), folder_->GlassPage);
  std::vector<std::string> expected;
  for (const std::string& name : kCatalogs)
    if (!Expected(name, false, 0.25, 2.0).empty()) expected.push_back(name);
  EXPECT_EQ(CatalogList(), expected);
  EXPECT_LT(expected.size(), kCatalogs.size());
  EXPECT_EQ(Text(Glass(IDC_CATALOG_NAME)), "misc");
  EXPECT_EQ(GlassList(), Expected("misc", false, 0.25, 2.0));
  EXPECT_EQ(SelectedGlass(), "caf2");
}

TEST_F(GlassChooser, AnEmptySpectrumGetsTheLine054BeforeAnyList) {
  SetSpectrum({});
  Open();
  ASSERT_EQ(system_.Info.Spectrum.Count(), 1);
  EXPECT_EQ(system_.Info.Spectrum[0].wavelength, 0.54);
  EXPECT_EQ(system_.Info.Spectrum[0].weight, 1.0);
  EXPECT_EQ(Items(Property(IDC_PROPERTY_LAMBDA), CB_GETCOUNT, CB_GETLBTEXT),
            (std::vector<std::string>{"0.540  "}));
  EXPECT_EQ(GlassList(), Expected("schott", false, 0.54, 0.54));
}

TEST_F(GlassChooser, AMissingGlassOrCatalogSelectsNothingAndLeavesThePropertiesBlank) {
  struct Case {
    const char* glassString;
    const char* catalogShown;
  } cases[] = {{"nosuch_schott", "schott"}, {"n-bk7_nosuch", "cdgm"}, {"1.5", "cdgm"}};
  for (const Case& c : cases) {
    system_.Surface(1)->General.Glass = c.glassString;
    Open();
    EXPECT_EQ(Text(Glass(IDC_CATALOG_NAME)), c.catalogShown) << c.glassString;
    EXPECT_EQ(SelectedGlass(), "") << c.glassString;
    EXPECT_FALSE(IsWindowEnabled(Glass(IDC_GLASS_COPY))) << c.glassString;
    folder_->SelectPageByDialog(folder_->PropertyPage);
    RunUntilIdle();
    EXPECT_EQ(Text(Property(IDC_PROPERTY_N)), "") << c.glassString;
    EXPECT_EQ(Text(Property(IDC_PROPERTY_GLASS)), "") << c.glassString;
    EXPECT_TRUE(boxes_.empty());
    folder_->Destroy();
    delete folder_;
    folder_ = nullptr;
  }
}

TEST_F(GlassChooser, CopyOfAnOpaqueGlassWarnsAndChangesNothing) {
  SetSpectrum({0.33, 0.55, 1.0});
  int result = -1;
  Open(&result);
  ClickControl(Glass(IDC_SHOW_ALL));
  ChooseGlass("n-sf11");  // transparent from 0.37 µm only
  ClickControl(Glass(IDC_GLASS_COPY));
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Warning: This glass is not transparent\n in your spectral range!"}));
  EXPECT_EQ(system_.Surface(1)->General.Glass, "n-bk7_schott");
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(folder_->IsWindowVisible());
}

TEST_F(GlassChooser, CopyGivesTheSurfaceTheGlassAndClosesTheFolder) {
  int result = -1;
  Open(&result);
  ChooseCatalog("misc");
  ChooseGlass("caf2");
  ClickControl(Glass(IDC_GLASS_COPY));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(system_.Surface(1)->General.Glass, "caf2_misc");
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(folder_->IsWindow());
}

TEST_F(GlassChooser, HelpOpensTheProgramsHelpFile) {
  Open();
  ClickControl(folder_->GetDlgItem(IDC_GLASS_HELP));
  // The program's help text is shipped beside it and shown in the viewer.
  const HWND viewer = FindWindow("RuvHelpViewer", nullptr);
  ASSERT_TRUE(viewer);
  EXPECT_EQ(GetWindowTextString(viewer), "ruv.hlp");
  EXPECT_TRUE(boxes_.empty());
  WinHelp(nullptr, nullptr, HELP_QUIT, 0);
}

class FakeProperties : public TSystemPropertiesLink {
 public:
  int SelectedSurface() override { return row; }
  void WriteGlass(int surface, const STRING& glass) override {
    log.push_back("glass " + std::to_string(surface) + " " + glass);
  }
  void RefreshTableWindow() override { log.push_back("refresh"); }
  int row = 2;
  std::vector<std::string> log;
};

TEST_F(GlassChooser, InsideThePropertiesCopyGivesTheSelectedRowItsGlassThroughThemAndStaysOpen) {
  FakeProperties properties;
  system_.Surface(2)->General.Glass = "caf2_misc";
  folder_ = new TGlassFolder(nullptr, &system_, 1, nullptr, &properties);
  properties.glassFolder = folder_;
  ASSERT_TRUE(folder_->Create());
  RunUntilIdle();
  // The page starts on the glass of the selected row, not the folder's own surface.
  EXPECT_EQ(Text(Glass(IDC_CATALOG_NAME)), "misc");
  EXPECT_EQ(SelectedGlass(), "caf2");
  ChooseCatalog("schott");
  ChooseGlass("n-bk7");
  const std::string before1 = system_.Surface(1)->General.Glass;
  ClickControl(Glass(IDC_GLASS_COPY));
  // The properties folder writes the glass into the system it edits; the
  // chooser writes nothing itself.
  EXPECT_EQ(properties.log, (std::vector<std::string>{"glass 2 n-bk7_schott"}));
  EXPECT_EQ(system_.Surface(2)->General.Glass, "caf2_misc");
  EXPECT_EQ(system_.Surface(1)->General.Glass, before1);
  EXPECT_TRUE(folder_->IsWindowVisible());
  // Close tells the properties folder and refreshes its table; the surface keeps its glass.
  ClickControl(folder_->GetDlgItem(IDCANCEL));
  EXPECT_EQ(properties.glassFolder, nullptr);
  EXPECT_EQ(properties.log.back(), "refresh");
  EXPECT_FALSE(folder_->IsWindow());
}

TEST_F(GlassChooser, GalleryPropertyPage) {
  Open();
  folder_->SelectPageByDialog(folder_->PropertyPage);
  RunUntilIdle();
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_glass_property.png", &error)) << error;
  folder_->SelectPageByDialog(folder_->GlassPage);
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_glass_page.png", &error)) << error;
  folder_->SelectPageByDialog(folder_->InfoPage);
  RunUntilIdle();
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_catalog_info.png", &error)) << error;
}

// The chooser over a catalog of glass names outside ASCII. The chooser lists
// the catalog files of the program's folder; the catalog object, opened on
// the fixture folder, reads the fixture's "private" in place of the shipped
// one, and the other catalogs, absent there, drop out of the list.
class GlassChooserWithOemNames : public GlassChooser {
 protected:
  void SetUp() override {
    GlassChooser::SetUp();
    SetProgramGlassCatalog(&oem_);
    // The surface stores the glass in capitals, ANSI: "KÖLN-5".
    system_.Surface(1)->General.Glass = "K\xD6LN-5_private";
  }
  TGlassCatalog oem_{RUV_FIXTURES "/glass_chooser", "private"};
  const std::string koeln_ = "k\xF6ln-5";  // as listed: ANSI, small letters
};

TEST_F(GlassChooserWithOemNames, ListsTheNamesInTheAnsiSetInSmallLettersAndSelectsTheSurfacesGlass) {
  Open();
  EXPECT_EQ(CatalogList(), (std::vector<std::string>{"private"}));
  EXPECT_EQ(GlassList(), (std::vector<std::string>{koeln_, "plain-2"}));
  EXPECT_EQ(SelectedGlass(), koeln_);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(folder_->GetHandle(), "gallery_glass_page_oem_names.png", &error)) << error;
}

TEST_F(GlassChooserWithOemNames, ThePropertyPageAndCopyFindTheGlassOfAListedName) {
  int result = -1;
  Open(&result);
  ChooseGlass("plain-2");
  ChooseGlass(koeln_);
  folder_->SelectPageByDialog(folder_->PropertyPage);
  RunUntilIdle();
  auto glass = oem_.CreateGlassInfo("K\x99LN-5");
  ASSERT_TRUE(glass);
  EXPECT_EQ(Text(Property(IDC_PROPERTY_GLASS)), koeln_);
  EXPECT_EQ(Text(Property(IDC_PROPERTY_N)),
            IndexText(std::fabs(glass->GetIndexInAir(0.55, system_.Info.Temperature, system_.Info.Pressure))));
  folder_->SelectPageByDialog(folder_->GlassPage);
  RunUntilIdle();
  ClickControl(Glass(IDC_GLASS_COPY));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(system_.Surface(1)->General.Glass, koeln_ + "_private");
  EXPECT_EQ(result, 0);
}

}  // namespace
