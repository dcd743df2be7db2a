// The "Insert element" folder driven as a user drives it: the lens page's
// fields and bending slider, Apply, Ok and Cancel on the document, the
// controls of the folder itself, and a picture of each page with its
// preview. Focal lengths are checked against the thick-lens formula written
// here and against the optical core's first-order trace of the result.

#include "editor/windows/element_folder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/windows/element_glass_folder.h"
#include "editor/windows/lens_given_focus.h"
#include "element_folder_fixture.h"
#include "optics/system/first_order.h"
#include "optics/system/system_preparation.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/list_box.h"
#include "platform/win/message_beep.h"
#include "platform/win/virtual_keys.h"
#include "resources/glass_chooser_ids.h"
#include "resources/new_element_ids.h"
#include "tests/support/tolerances.h"
#include "ui/dialogs/h_slider.h"
#include "ui/glass/choose_glass_dlg.h"

namespace {

// Sag of a sphere of radius R at height y: R - sign(R) sqrt(R^2 - y^2).
double Sag(double R, double y) {
  return R == 0 ? 0 : R - (R > 0 ? 1 : -1) * std::sqrt(R * R - y * y);
}

// Power of a thick lens in air: (n-1)(1/R1 - 1/R2) + (n-1)^2 d / (n R1 R2).
double ThickLensFocus(double n, double R1, double R2, double d) {
  const double c1 = R1 == 0 ? 0 : 1 / R1, c2 = R2 == 0 ? 0 : 1 / R2;
  return 1 / ((n - 1) * (c1 - c2) + (n - 1) * (n - 1) * d * c1 * c2 / n);
}

class ElementFolder : public ElementFolderTest {
 protected:
  // The focal length the core's first-order trace finds for the system.
  double SystemFocus() {
    TSystemImage system(document_.System());
    system.Info.RealRayCharacteristics = 0;
    PrepareSystem(system, 0.0, 1, 0);
    system.BumpRevision();
    EXPECT_EQ(UpdateCharacteristics(system, 0.0, 0.0), 1);
    return system.Info.FocalLength;
  }
  TLensGivenFocus& LensPage() { return dynamic_cast<TLensGivenFocus&>(*folder_->CurrentPage()); }
  THSlider& Slider() { return *LensPage().Slider(); }
  const TSurface& Surface(int i) { return *document_.System().Surface(i); }
  int Count() { return document_.System().Count(); }
};

TEST_F(ElementFolder, LensPageInsertsTheLensOfTheTypedFocus) {
  const struct {
    const char* glass;
    const char* f;
    const char* d;
    double n;
    double tolerance;  // of the traced focal length, relative
  } cases[] = {
      {"1.5", "100", "0", 1.5, 1e-9},
      {"1.5", "-60", "0", 1.5, 1e-9},
      {"1.7", "40", "0", 1.7, 1e-9},
      {"1.5", "100", "6", 1.5, 1e-9},
      {"1.6", "-150", "4", 1.6, 1e-9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.glass << " f " << c.f << " d " << c.d);
    Prepare();
    const int steps = document_.UndoRing().UndoCounter;
    const int result = Run(kLensPage, [&] {
      TypeInto(IDC_ELEMENT_GLASS, c.glass);
      TypeInto(IDC_LENS_FOCUS, c.f);
      TypeInto(IDC_LENS_THICKNESS, c.d);
      const TLensOptics& lens = LensPage().Optics();
      EXPECT_DOUBLE_EQ(lens.n, c.n);
      EXPECT_NEAR(ThickLensFocus(c.n, lens.R1, lens.R2, lens.d), std::atof(c.f),
                  std::fabs(std::atof(c.f)) * 1e-12);
      PressFolder(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Count(), 4);  // object, the lens's two faces, image
    EXPECT_EQ(document_.UndoRing().UndoCounter, steps + 1);
    EXPECT_EQ(document_.UndoRing().UndoLabels[document_.UndoRing().UndoCounter %
                                                 document_.UndoRing().NStepUndoMax],
              STRING("New element"));
    EXPECT_NEAR(Surface(1).GetOrigin().x, kFlatX, kSameArithmetic);
    EXPECT_NEAR(Surface(2).GetOrigin().x - Surface(1).GetOrigin().x, std::atof(c.d),
                kSameArithmetic);
    const double f = std::atof(c.f);
    EXPECT_NEAR(ThickLensFocus(c.n, Surface(1).General.R, Surface(2).General.R, std::atof(c.d)),
                f, std::fabs(f) * 1e-12);
    EXPECT_NEAR(SystemFocus(), f, std::fabs(f) * c.tolerance);
    // The apertures are the beam's width on each face, with 0.1 % room.
    EXPECT_NEAR(Surface(1).General.DextY, 0.5 * kBeamDiameter * 1.001, kManySteps);
  }
}

TEST_F(ElementFolder, RadiusChangesKeepTheFocusAndAirKeepsTheRadii) {
  Run(kLensPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    TypeInto(IDC_LENS_FOCUS, "100");
    TypeInto(IDC_LENS_THICKNESS, "5");
    TypeInto(IDC_LENS_R1, "60");
    const TLensOptics& lens = LensPage().Optics();
    EXPECT_EQ(lens.R1, 60.0);
    EXPECT_NEAR(ThickLensFocus(1.5, lens.R1, lens.R2, 5.0), 100.0, kManySteps);
    EXPECT_EQ(FieldText(IDC_LENS_R2), [&] {
      char text[32];
      std::snprintf(text, sizeof text, "%g", lens.R2);
      return std::string(text);
    }());
    // Air gives no power, and the radii stay as typed.
    TypeInto(IDC_ELEMENT_GLASS, "1");
    EXPECT_EQ(lens.R1, 60.0);
    EXPECT_EQ(FieldText(IDC_LENS_R1), "60");
    EXPECT_EQ(lens.f, 0.0);
  });
}

TEST_F(ElementFolder, SliderSetsTheBendingAndNeverDropsTheLastPosition) {
  UseTestClock(true);
  const int beeps = MessageBeepCount();
  Run(kLensPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    TypeInto(IDC_LENS_FOCUS, "100");
    EXPECT_EQ(Slider().GetPosition(), 100);
    SetFocus(Slider().GetHandle());
    // Two steps at one instant: the second is dropped while the keys move,
    // and taken when the scroll ends.
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT);
    RunUntilIdle();
    const TLensOptics& lens = LensPage().Optics();
    EXPECT_EQ(Slider().GetPosition(), 102);
    EXPECT_EQ(lens.B, 1.0);
    // B = 1 makes the front face plane at the same focal length.
    EXPECT_EQ(lens.R1, 0.0);
    EXPECT_NEAR(ThickLensFocus(1.5, lens.R1, lens.R2, lens.d), 100.0, kManySteps);
    EXPECT_EQ(FieldText(IDC_LENS_BENDING), "1");
    AdvanceClock(200);
    PressKey(VK_END);
    RunUntilIdle();
    EXPECT_NEAR(lens.B, 50.0, kManySteps);
    EXPECT_NEAR(ThickLensFocus(1.5, lens.R1, lens.R2, lens.d), 100.0, kManySteps);
    EXPECT_GT(MessageBeepCount(), beeps);  // the end of the slider
  });
  UseTestClock(false);
}

TEST_F(ElementFolder, ApplyIsRepeatableAndCancelGivesBackTheSystem) {
  const int steps = document_.UndoRing().UndoCounter;
  const int result = Run(kLensPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    TypeInto(IDC_LENS_FOCUS, "50");
    TypeInto(IDC_LENS_THICKNESS, "3");
    PressFolder(IDC_FOLDER_APPLY);
    EXPECT_EQ(Count(), 4);
    PressFolder(IDC_FOLDER_APPLY);
    EXPECT_EQ(Count(), 4);  // the same lens, once
    PickPage(kMirrorPage);
    TypeInto(IDC_MIRROR_RADIUS, "-200");
    PressFolder(IDC_FOLDER_APPLY);
    ASSERT_EQ(Count(), 3);  // only the mirror stays
    EXPECT_TRUE(Surface(1).General.IsMirror());
    EXPECT_EQ(Surface(1).General.R, -200.0);
    EXPECT_EQ(document_.UndoRing().UndoCounter, steps);  // Apply records nothing
    PressFolder(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(document_.UndoRing().UndoCounter, steps);
  EXPECT_EQ(Bytes("after.os"), before_);
}

TEST_F(ElementFolder, ClosedWithoutItsButtonsTheFolderLeavesNothing) {
  Run(kLensPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    TypeInto(IDC_LENS_FOCUS, "50");
    PressFolder(IDC_FOLDER_APPLY);
    EndDialog(folder_->GetHandle(), IDCANCEL);
  });
  EXPECT_EQ(Bytes("after.os"), before_);
}

TEST_F(ElementFolder, ComboAndHelpButtonOfOneIdAreToldApart) {
  Run(kLensPage, [&] {
    const HWND folder = folder_->GetHandle();
    HWND help = nullptr;
    for (HWND w : FindWindowsByCaption("Help"))
      if (GetParent(w) == folder) help = w;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(GetDlgCtrlID(help), 115);
    Press(help);
    const HWND viewer = FindWindow("RuvHelpViewer", nullptr);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(GetWindowTextString(viewer), "ruv.hlp");
    WinHelp(nullptr, nullptr, HELP_QUIT, 0);
    EXPECT_EQ(folder_->CurrentPage(), folder_->Page(kLensPage));
    PickPage(kPrismPage);
    EXPECT_FALSE(FindWindow("RuvHelpViewer", nullptr));  // a selection asks for no help
    EXPECT_EQ(folder_->CurrentPage(), folder_->Page(kPrismPage));
    EXPECT_TRUE(IsWindowVisible(PageWindow()));
    EXPECT_FALSE(IsWindowVisible(folder_->Page(kLensPage)->GetHandle()));
  });
}

TEST_F(ElementFolder, OkAndApplyDisabledByThePrismComeBackOnAnotherPage) {
  Run(kPrismPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    TypeInto(IDC_PRISM_TOP, "90");  // n sin 45 > 1: no minimum deviation
    EXPECT_EQ(FieldText(IDC_PRISM_DEVIATION), "---");
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(IDC_FOLDER_APPLY));
    PickPage(kLensPage);
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_TRUE(Enabled(IDC_FOLDER_APPLY));
    PickPage(kPrismPage);  // still the prism that can't be left
    EXPECT_FALSE(Enabled(IDOK));
  });
}

TEST_F(ElementFolder, AlignElementSwitchesBetweenTheClickedAndTheChiefRayPoint) {
  Run(kLensPage, [&] {
    const HWND folder = folder_->GetHandle();
    EXPECT_EQ(GetWindowTextString(GetDlgItem(folder, IDC_FOLDER_Z)), "10");
    EXPECT_EQ(GetWindowTextString(GetDlgItem(folder, IDC_FOLDER_Y)), "0");
    PressFolder(IDC_FOLDER_ALIGN_ELEMENT);
    EXPECT_EQ(folder_->Info().AlignElement, 0);
    EXPECT_EQ(GetWindowTextString(GetDlgItem(folder, IDC_FOLDER_Y)), "2");
    PressFolder(IDC_FOLDER_ALIGN_ELEMENT);
    EXPECT_EQ(GetWindowTextString(GetDlgItem(folder, IDC_FOLDER_Y)), "0");
  });
}

TEST_F(ElementFolder, RefusedGlassIsNamedAndNothingApplies) {
  Run(kLensPage, [&] {
    TypeInto(IDC_ELEMENT_GLASS, "-1.5");
    TypeInto(IDC_LENS_FOCUS, "100");
    EXPECT_EQ(LensPage().Optics().n, 1.0);  // never a negative index
    PressFolder(IDC_FOLDER_APPLY);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find("outside 1 to 10"), std::string::npos);
    EXPECT_EQ(Count(), 3);  // object, the flat surface, image
  });
}

TEST_F(ElementFolder, CatalogButtonPutsTheChosenGlassIntoThePage) {
  Run(kLensPage, [&] {
    TypeInto(IDC_LENS_FOCUS, "100");
    WhenDialogOpens("CHOOSEGLASSFOLDER", [&](HWND dialog) {
      RunUntilIdle();
      auto* chooser = dynamic_cast<TElementGlassFolder*>(TWindow::FromHandle(dialog));
      ASSERT_NE(chooser, nullptr);
      const HWND page = chooser->GlassPage->GetHandle();
      const auto pick = [&](int id, UINT find, UINT select, UINT notify, const char* name) {
        const HWND list = GetDlgItem(page, id);
        const LRESULT at = SendMessage(list, find, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        ASSERT_GE(at, 0) << name;
        SendMessage(list, select, static_cast<WPARAM>(at), 0);
        SendMessage(page, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), notify),
                    reinterpret_cast<LPARAM>(list));
      };
      pick(IDC_CATALOG_NAME, CB_FINDSTRINGEXACT, CB_SETCURSEL, CBN_SELCHANGE, "misc");
      pick(IDC_GLASS_LIST, LB_FINDSTRINGEXACT, LB_SETCURSEL, LBN_SELCHANGE, "caf2");
      PostMessage(GetDlgItem(page, IDC_GLASS_COPY), BM_CLICK, 0, 0);
    });
    Press(Field(IDC_ELEMENT_CATALOG));
    EXPECT_EQ(FieldText(IDC_ELEMENT_GLASS), "caf2_misc");
    const double n = catalog_.CreateGlassInfo("misc", "caf2")->GetIndex(0.54);
    EXPECT_GT(n, 1.4);
    EXPECT_DOUBLE_EQ(LensPage().Optics().n, n);
    PressFolder(IDOK);
  });
  EXPECT_EQ(document_.System().Surface(1)->General.Glass, STRING("caf2_misc"));
  EXPECT_EQ(UnansweredDialogs(), 0);
}

TEST_F(ElementFolder, EveryPageWithItsPreview) {
  const struct {
    int page;
    const char* name;
    std::vector<std::pair<int, const char*>> fields;
  } pages[] = {
      {kLensPage, "lens", {{IDC_ELEMENT_GLASS, "1.5"}, {IDC_LENS_FOCUS, "40"}, {IDC_LENS_THICKNESS, "4"}}},
      {kSingleSurfacePage, "single_surface", {{IDC_NORMAL_ANGLE, "20"}, {IDC_SURFACE_RADIUS, "30"}}},
      {kMirrorPage, "mirror", {{IDC_NORMAL_ANGLE, "45"}, {IDC_MIRROR_RADIUS, "0"}}},
      {kPrismPage, "prism", {{IDC_ELEMENT_GLASS, "1.5"}, {IDC_PRISM_TOP, "60"}}},
      {kLibraryPage, "library", {}},
  };
  Run(kLensPage, [&] {
    PressFolder(IDC_FOLDER_VIEW);
    ASSERT_NE(folder_->Info().Preview, nullptr);
    EXPECT_EQ(GetWindowTextString(folder_->Info().Preview->GetHandle()), "Element view");
    for (const auto& p : pages) {
      SCOPED_TRACE(p.name);
      PickPage(p.page);
      for (const auto& [id, text] : p.fields) TypeInto(id, text);
      Picture(std::string("element_folder_") + p.name);
    }
    PressFolder(IDC_FOLDER_VIEW);
    EXPECT_EQ(folder_->Info().Preview, nullptr);
  });
}

}  // namespace

namespace {

// A focal length typed before the glass gives the lens its power once the
// glass is there, wherever the user goes from the field.
TEST_F(ElementFolder, AFocalLengthTypedBeforeTheGlassIsKept) {
  Run(kLensPage, [&] {
    const TLensOptics& lens = LensPage().Optics();
    TypeInto(IDC_LENS_THICKNESS, "0");
    TypeInto(IDC_LENS_FOCUS, "100");
    RECT r;
    GetClientRect(Field(IDC_ELEMENT_GLASS), &r);
    Click(Field(IDC_ELEMENT_GLASS), POINT{r.right / 2, r.bottom / 2});
    RunUntilIdle();
    TypeInto(IDC_ELEMENT_GLASS, "1.5");
    EXPECT_EQ(lens.f, 100.0);
    EXPECT_EQ(FieldText(IDC_LENS_FOCUS), "100");
    // d = 0, n = 1.5, f = 100: R1 = 100 and R2 = -100.
    EXPECT_DOUBLE_EQ(lens.R1, 100.0);
    EXPECT_DOUBLE_EQ(lens.R2, -100.0);
    PressFolder(IDOK);
  });
  ASSERT_EQ(Count(), 4);
  EXPECT_NEAR(SystemFocus(), 100.0, 1e-7);
}

}  // namespace

namespace {

// The focal length is taken however the user leaves its field, also on a
// thick lens, where its first digits alone ("1", "10") ask for no lens.
TEST_F(ElementFolder, AFocalLengthIsTakenHoweverItsFieldIsLeft) {
  enum class Leave { Click, Tab, Enter, Ok };
  // A key as the folder's own loop takes it, with the dialog keys first.
  const auto PressDialogKey = [this](int key) {
    PressKey(key);
    MSG m;
    while (::IsWindow(folder_->GetHandle()) && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (IsDialogMessage(folder_->GetHandle(), &m)) continue;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  };
  const struct {
    Leave leave;
    const char* name;
  } ways[] = {{Leave::Click, "click"}, {Leave::Tab, "Tab"}, {Leave::Enter, "Enter"}, {Leave::Ok, "Ok"}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.name);
    Prepare();
    const int result = Run(kLensPage, [&] {
      TypeInto(IDC_ELEMENT_GLASS, "1.5");
      TypeInto(IDC_LENS_THICKNESS, "5");
      TypeInto(IDC_LENS_FOCUS, "100");
      switch (w.leave) {
        case Leave::Click: {
          RECT r;
          GetClientRect(Field(IDC_LENS_R1), &r);
          Click(Field(IDC_LENS_R1), POINT{r.right / 2, r.bottom / 2});
          break;
        }
        case Leave::Tab: PressDialogKey(VK_TAB); break;
        case Leave::Enter: PressDialogKey(VK_RETURN); break;
        case Leave::Ok: break;
      }
      RunUntilIdle();
      if (w.leave == Leave::Click || w.leave == Leave::Tab) {
        const TLensOptics& lens = LensPage().Optics();
        EXPECT_EQ(FieldText(IDC_LENS_FOCUS), "100");
        EXPECT_EQ(lens.d, 5.0);
        EXPECT_NEAR(ThickLensFocus(1.5, lens.R1, lens.R2, 5.0), 100.0, kManySteps);
      }
      if (::IsWindow(folder_->GetHandle())) PressFolder(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Count(), 4);
    EXPECT_NEAR(Surface(2).GetOrigin().x - Surface(1).GetOrigin().x, 5.0, kSameArithmetic);
    EXPECT_NEAR(ThickLensFocus(1.5, Surface(1).General.R, Surface(2).General.R, 5.0), 100.0,
                kManySteps);
    EXPECT_NEAR(SystemFocus(), 100.0, 1e-7);
  }
}

// Until the user gives a thickness, the lens is thick enough that its faces
// stay apart over the whole beam (diameter 10), at the typed focal length.
TEST_F(ElementFolder, TheLensIsThickEnoughForItsBeamUntilAThicknessIsTyped) {
  for (const char* f : {"", "100", "20", "12", "-30"}) {
    SCOPED_TRACE(testing::Message() << "f " << f);
    Prepare();
    const int result = Run(kLensPage, [&] {
      TypeInto(IDC_ELEMENT_GLASS, "1.5");
      if (*f) TypeInto(IDC_LENS_FOCUS, f);
      PressFolder(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Count(), 4);
    const TGeneralParameters& front = Surface(1).General;
    const TGeneralParameters& back = Surface(2).General;
    const double d = Surface(2).GetOrigin().x - Surface(1).GetOrigin().x;
    EXPECT_GT(d, 0.0);
    // The gap between the faces where the wider of them ends.
    const double y = std::max(front.DextY, back.DextY);
    EXPECT_GE(y, 0.5 * kBeamDiameter);
    EXPECT_GT(d + Sag(back.R, y) - Sag(front.R, y), 0.0);
    if (*f) {
      EXPECT_NEAR(ThickLensFocus(1.5, front.R, back.R, d), std::atof(f), 1e-9 * std::fabs(std::atof(f)));
      EXPECT_NEAR(SystemFocus(), std::atof(f), 1e-7 * std::fabs(std::atof(f)));
    } else {
      EXPECT_EQ(front.R, 0.0);
      EXPECT_EQ(back.R, 0.0);
    }
  }
}

}  // namespace
