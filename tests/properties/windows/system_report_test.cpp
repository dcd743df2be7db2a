// The printed system report: its tables against a file composed from the
// format by hand, and the dialog that writes them to "print.tmp" in the
// private temporary directory and prints them as a PDF.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/controls/button.h"
#include "platform/controls/dialog.h"
#include "platform/system/temporary_directory.h"
#include "properties/system_report.h"
#include "properties/windows/print_system_properties.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plane object, a catalog lens face, a conic, a decentred type-1 aspheric
// mirror of six coefficients, a tilted plane and the image plane.
void MakeSystem(TSystemImage& system) {
  const struct {
    double x, y;
    double dextY, dintY;
    const char* glass;
  } rows[] = {{0, 0, 10, 0, ""}, {10, 0, 12.5, 2, "n-bk7_schott"}, {16, 0, 12.5, 0, ""},
              {20, 1, 15, 0, "refl"}, {30, 0, 8, 0, ""}, {80, 0, 5, 0, ""}};
  for (const auto& r : rows) {
    auto* s = new TSurface(r.x, r.y, 0.0);
    s->General.TypeAspher = ShapePlane;
    s->General.DextY = s->General.DextX = r.dextY;
    s->General.DintY = r.dintY;
    s->General.Glass = r.glass;
    system.AddSurface(s);
  }
  system.Surface(1)->General.TypeAspher = ShapeSphere;
  system.Surface(1)->SetRadius(50.0);
  const double conic[] = {-40.0, 0.5};
  system.Surface(2)->SetAspheric(ShapeConic, conic, 2);
  const double type1[] = {-200.0, 1e-5, -2e-7, 3e-9, 0.0, 4.5e-13};
  system.Surface(3)->SetAspheric(ShapeAsphereType1, type1, 6);
  system.Surface(4)->SetAngles(0.0, 0.0, 0.1);
}

TEST(SystemReport, WritesTheThreeTablesAsTheFormatGivesThem) {
  TSystemImage system;
  MakeSystem(system);
  EXPECT_EQ(SystemReportText(system), ReadText(std::string(RUV_FIXTURES) + "/properties/report.tmp"));
}

TEST(SystemReport, ASystemOfPlanesAndSpheresHasNoCoefficientTable) {
  TSystemImage system;
  MakeSystem(system);
  const double sphere[] = {100.0};
  ASSERT_EQ(system.Surface(2)->SetAspheric(ShapePlane, sphere, 0), 1);
  ASSERT_EQ(system.Surface(3)->SetAspheric(ShapeSphere, sphere, 1), 1);
  EXPECT_EQ(SystemReportText(system).find("Aspherical coefficients"), std::string::npos);
}

class PrintSystem : public PropertiesFolder {};

TEST_F(PrintSystem, TheTableGoesThroughPrintTmpIntoAPdf) {
  document_.Restore([](TSystemImage& system) {
    for (int i = 0; i < 4; ++i) system.Surface(i)->General.DextY = 5.0;
    return true;
  });
  Open();
  auto* dialog = new TPrintSystemProperties(folder_, system_);
  dialog->SendToQueue = false;
  ASSERT_TRUE(dialog->Create());
  EXPECT_EQ(IsDlgButtonChecked(dialog->GetHandle(), IDC_PRINT_TABLE), BST_CHECKED) << "checked when it opens";
  ASSERT_TRUE(dialog->Print());
  const std::string file = TemporaryDirectory() + "/print.tmp";
  EXPECT_EQ(ReadText(file), SystemReportText(system_));
  EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(TemporaryDirectory()));
  ASSERT_EQ(dialog->Documents().size(), 1u) << "the pictures need the editor's windows";
  const std::string pdf = ReadText(dialog->Documents()[0]);
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
}

}  // namespace
