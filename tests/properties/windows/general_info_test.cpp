// The "General Information" window over the example systems: its read-outs
// agree with the optical core's own functions and, for the singlet, with the
// thick-lens formula; typed stops are checked against the surfaces; typed
// values reach the system as one undo step.
#include <cmath>

#include "optics/image/system_queries.h"
#include "optics/system/system_analyses.h"
#include "optics/system/system_preparation.h"
#include "platform/system/program_directory.h"
#include "platform/testing/user_actions.h"
#include "properties/windows/properties_general_info_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

class GeneralInfo : public PropertiesFolder {
 protected:
  // The window is the folder's child, deleted with it.
  void OpenExample(const char* name) {
    ASSERT_NE(document_.Open((ProgramDirectory() + "/os/" + name).c_str()), 0) << name;
    if (!folder_) Open();
    dialog_ = TPropertiesGeneralInfoDlg::Open(session_, folder_);
    ASSERT_NE(dialog_, nullptr);
    RunUntilIdle();
  }
  std::string Text(int id) const {
    char text[64] = {};
    GetWindowText(dialog_->GetDlgItem(id), text, sizeof text);
    return text;
  }
  void TypeField(int id, const char* text) { PropertiesFolder::TypeField(dialog_->GetHandle(), id, text); }
  static std::string F(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    std::string s = text;
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  TPropertiesGeneralInfoDlg* dialog_ = nullptr;
};

TEST_F(GeneralInfo, AgreesWithTheOpticalCoreForTheExampleSystems) {
  for (const char* name : {"singlet.os", "achromatic_doublet.os", "cooke_triplet.os", "double_gauss.os"}) {
    OpenExample(name);
    // The core's own answers, on a copy of the system.
    TSystemImage copy(system_);
    RecomputeSystem(copy, copy.Info.AlfaM[0], 0.0);
    double strehl = 0.0;
    ComputeStrehlRatio(copy, strehl, 32);
    EXPECT_EQ(Text(IDC_GENERAL_FOCAL), F("%-15.3f", copy.Info.FocalLength)) << name;
    EXPECT_EQ(Text(IDC_GENERAL_BACK_FOCAL), F("%-15.3f", copy.Info.BackFocalLength)) << name;
    EXPECT_EQ(Text(IDC_GENERAL_EXIT_PUPIL), F("%-9.3f", copy.Info.ExitPupilDiameter)) << name;
    EXPECT_EQ(Text(IDC_GENERAL_LENGTH), F("%-9.3f", GetSystemLength(copy))) << name;
    EXPECT_EQ(Text(IDC_GENERAL_STREHL), F("%-9.3f", strehl)) << name;
    EXPECT_EQ(Text(IDC_GENERAL_MAGNIFICATION), F("%-8.3f", copy.Info.Magnification)) << name;
    dialog_->Destroy();
  }
}

TEST_F(GeneralInfo, TheSingletsFocalLengthIsTheThickLenss) {
  OpenExample("singlet.os");
  // 1/f = (n - 1) (1/R1 - 1/R2 + (n - 1) d / (n R1 R2)), n the glass's index
  // at the working wavelength, as the preparation bound it.
  const double n = system_.Surface(1)->General.NAfter;
  const double r1 = 100.0, r2 = -100.0, d = 5.0;
  const double f = 1.0 / ((n - 1.0) * (1.0 / r1 - 1.0 / r2 + (n - 1.0) * d / (n * r1 * r2)));
  double shown = 0.0;
  ASSERT_EQ(std::sscanf(Text(IDC_GENERAL_FOCAL).c_str(), "%lf", &shown), 1);
  EXPECT_NEAR(shown, f, 0.0015) << "three decimals";
  EXPECT_GT(n, 1.5);
  EXPECT_EQ(Text(IDC_GENERAL_LENGTH), "110.920");  // 10 + 5 + 95.92
  EXPECT_EQ(Text(IDC_GENERAL_SETTING_PLANE), "95.920");
}

TEST_F(GeneralInfo, AStopBeyondTheSurfacesIsNone) {
  struct Case {
    int imageFinite;
    const char* typed;
    bool accepted;
  };
  // The singlet has four surfaces.
  const Case cases[] = {
      {1, "2", true},
      {1, "4", false},  // the image plane of a finite image is no stop
      {0, "4", true},
      {1, "-1", false},
      {1, "1.5", false},
  };
  for (const Case& c : cases) {
    OpenExample("singlet.os");
    SetUpSystem([&](TSystemImage& s) { s.Info.ImageFinite = c.imageFinite; });
    // A refused stop is none: the preparation finds the stop and its pupil
    // itself, as it does for this copy.
    TSystemImage found(system_);
    found.Info.Naper = 0;
    found.Info.Dentr = 0.0;
    PrepareSystem(found, 0.0, 1, 0);
    TypeField(IDC_GENERAL_STOP, c.typed);
    EXPECT_TRUE(dialog_->ApplyValues()) << c.typed;
    if (c.accepted) {
      EXPECT_EQ(system_.Info.Naper, std::atoi(c.typed)) << c.typed;
      EXPECT_EQ(system_.Info.Dentr, 25.0) << c.typed;
    } else {
      EXPECT_EQ(system_.Info.Naper, found.Info.Naper) << c.typed;
      EXPECT_EQ(system_.Info.Dentr, found.Info.Dentr) << c.typed;
    }
    dialog_->Destroy();
  }
}

TEST_F(GeneralInfo, TypedValuesAreOneUndoStepAndTextsThatAreNoNumberNone) {
  OpenExample("singlet.os");
  const int undoBefore = document_.UndoRing().UndoCounter;
  TypeField(IDC_GENERAL_ENTRANCE_PUPIL, "20.125");
  TypeField(IDC_GENERAL_TEMPERATURE, "35.25");
  SendMessage(dialog_->GetHandle(), WM_COMMAND, IDC_PROPERTIES_APPLY, 0);
  RunUntilIdle();
  EXPECT_EQ(system_.Info.Dentr, 20.125);
  EXPECT_EQ(system_.Info.Temperature, 35.25);
  EXPECT_EQ(system_.Info.Pressure, 760.0);
  EXPECT_EQ(document_.UndoRing().UndoCounter - undoBefore, 1);
  EXPECT_EQ(Text(IDC_GENERAL_TEMPERATURE), "35.25") << "shown as stored, not rounded to one decimal";
  TypeField(IDC_GENERAL_PRESSURE, "high");
  EXPECT_FALSE(dialog_->ApplyValues());
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_.back().rfind("Warning: Pressure is not a number", 0), 0u) << boxes_.back();
  EXPECT_EQ(system_.Info.Pressure, 760.0);
}

TEST_F(GeneralInfo, AnAfocalSystemHasNoFocalLength) {
  OpenExample("singlet.os");
  ASSERT_TRUE(document_.Apply(
      [](TSystemImage& s) {
        s.Info.ImageFinite = 0;
        return true;
      },
      "Afocal"));
  RunUntilIdle();
  EXPECT_EQ(Text(IDC_GENERAL_FOCAL), "Infinite");
  EXPECT_EQ(Text(IDC_GENERAL_BACK_FOCAL), "Infinite");
}

TEST_F(GeneralInfo, OneWindowOpensFromTheSurfacesPage) {
  Open();
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_GENERAL, 0);
  TPropertiesGeneralInfoDlg* first = TPropertiesGeneralInfoDlg::Instance(session_);
  ASSERT_NE(first, nullptr);
  SendMessage(folder_->surfacesPage->GetHandle(), WM_COMMAND, IDC_SURFACES_GENERAL, 0);
  EXPECT_EQ(TPropertiesGeneralInfoDlg::Instance(session_), first);
  SendMessage(first->GetHandle(), WM_COMMAND, IDCANCEL, 0);
  RunUntilIdle();
  EXPECT_EQ(TPropertiesGeneralInfoDlg::Instance(session_), nullptr);
}

TEST_F(GeneralInfo, GalleryGeneralInformation) {
  OpenExample("double_gauss.os");
  std::string error;
  EXPECT_TRUE(SaveWindowPng(dialog_->GetHandle(), "gallery_general_information.png", &error)) << error;
}

}  // namespace
