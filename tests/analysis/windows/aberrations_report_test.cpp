// The aberrations report's layouts against golden files, and its care with
// the curve arrays and the streams it is given.
#include "analysis/windows/aberrations_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/scratch_directory.h"

namespace {

// Curves of slots x samples with values that show where each cell came from:
// meridional c + i / 1000, sagittal -(c + i / 1000), abscissa i - samples / 2.
TAberrationCurves Synthetic(int view, int slots, int samples, int stored = -1) {
  TAberrationCurves c;
  c.View = view;
  c.Slots = slots;
  c.Samples = samples;
  for (TCurveFan* fan : {&c.Meridional, &c.Sagittal}) {
    fan->Values.Allocate(slots, samples);
    fan->Abscissa.Allocate(slots, samples);
    fan->Passed.Allocate(slots, samples);
    fan->Counts.Allocate(slots, 1);
    const double sign = fan == &c.Meridional ? 1.0 : -1.0;
    for (int k = 0; k < slots; ++k) {
      fan->Counts[k] = stored < 0 ? samples : stored;
      for (int i = 0; i < samples; ++i) {
        fan->Values[i * slots + k] = sign * (k + i / 1000.0) + 0.0;  // no -0
        fan->Abscissa[i * slots + k] = i - samples / 2;
        fan->Passed[i * slots + k] = 1;
      }
    }
  }
  return c;
}

TAberrationsReportInput Input(int view, const TAberrationCurves& curves, int waveIndex) {
  TAberrationsReportInput in;
  in.SystemName = "double_gauss.os";
  in.View = view;
  in.WavelengthItems = {"All", "0.4861", "0.5876", "0.6563"};
  in.BeamItems = {"All beams", "0", "7", "14"};
  in.WavelengthIndex = waveIndex;
  in.WavelengthText = waveIndex > 0 ? in.WavelengthItems[static_cast<size_t>(waveIndex)] : "All";
  in.BeamIndex = waveIndex > 0 ? 0 : 2;
  in.BeamText = in.BeamItems[static_cast<size_t>(in.BeamIndex)];
  in.Curves = &curves;
  return in;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l;
  return s;
}

std::string Golden(const std::string& name) {
  return std::string(RUV_FIXTURES) + "/analysis/" + name;
}

// Compares with the golden file; RUV_WRITE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& text, const std::string& name) {
  if (std::getenv("RUV_WRITE_GOLDEN")) {
    std::ofstream(Golden(name)) << text;
    return;
  }
  std::ifstream in(Golden(name));
  ASSERT_TRUE(in) << name;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(text, golden.str()) << name;
}

TEST(AberrationsReport, ThreeBeamsAtOneWavelength) {
  const TAberrationCurves c = Synthetic(CM_VIEW_TRANSVERSE, 3, 51);
  const std::vector<std::string> lines = BuildAberrationsReport(Input(CM_VIEW_TRANSVERSE, c, 2));
  // Title, empty, view, empty, wavelength; five heads; 51 rows; a rule.
  ASSERT_EQ(lines.size(), 5u + 5u + 51u + 1u);
  EXPECT_EQ(lines[1], "\n");
  EXPECT_EQ(lines[3], "\n");
  for (size_t i = 5; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 78u) << i;
  EXPECT_NE(lines[4].find("Lambda: 0.5876 mkm"), std::string::npos);
  EXPECT_NE(lines[6].find("14 grad"), std::string::npos);
  // A "%8.3g" number lands one blank from each separator.
  EXPECT_EQ(lines[11].substr(0, 22), "|      -24|    0.001 |");
  ExpectGolden(Joined(lines), "report_three_beams.txt");
}

TEST(AberrationsReport, DistortionAtOneAndAtAllWavelengths) {
  const TAberrationCurves one = Synthetic(CM_VIEW_DISTORTION, 1, 51);
  const std::vector<std::string> single = BuildAberrationsReport(Input(CM_VIEW_DISTORTION, one, 1));
  // One pair, no wide rule and no curve titles: the table starts with its rule.
  EXPECT_EQ(single[5].substr(0, 12), "+=========+=");
  EXPECT_EQ(single[5].size(), 12u + 22u);
  EXPECT_NE(single[6].find("d, mm"), std::string::npos);
  ExpectGolden(Joined(single), "report_distortion_one_wavelength.txt");

  const TAberrationCurves all = Synthetic(CM_VIEW_DISTORTION, 3, 51);
  TAberrationsReportInput in = Input(CM_VIEW_DISTORTION, all, 0);
  in.ImageFinite = 0;
  const std::vector<std::string> lines = BuildAberrationsReport(in);
  // No third title line: the wide rule follows the view's empty line.
  EXPECT_EQ(lines[4].substr(0, 12), "+=========+=");
  EXPECT_NE(lines[7].find("d, mrad"), std::string::npos);
  ExpectGolden(Joined(lines), "report_distortion_all_wavelengths.txt");
}

TEST(AberrationsReport, ATurnedSystemAndOneBeamOverTheWavelengths) {
  const TAberrationCurves c = Synthetic(CM_VIEW_WAVE, 3, 51);
  TAberrationsReportInput in = Input(CM_VIEW_WAVE, c, 0);
  in.TurnSystem = 1;
  in.ObjectFinite = 1;
  const std::vector<std::string> lines = BuildAberrationsReport(in);
  EXPECT_NE(lines[0].find("System: double_gauss.os, turned"), std::string::npos);
  EXPECT_NE(lines[2].find("Wave aberration"), std::string::npos);
  EXPECT_NE(lines[4].find("Ybeam: 7 mm"), std::string::npos);
  EXPECT_NE(lines[6].find("Lambda"), std::string::npos);
  EXPECT_NE(lines[6].find("0.6563"), std::string::npos);
  ExpectGolden(Joined(lines), "report_turned_wave.txt");
}

TEST(AberrationsReport, ReadsNoMoreThanTheCurvesHoldAndLeavesTheRestBlank) {
  // One beam and one wavelength selected: three pairs of columns for the
  // beams, one curve computed, of which 20 samples were stored.
  const TAberrationCurves c = Synthetic(CM_VIEW_TRANSVERSE, 1, 51, 20);
  const std::vector<std::string> lines = BuildAberrationsReport(Input(CM_VIEW_TRANSVERSE, c, 2));
  const std::string& stored = lines[10];
  const std::string& blank = lines[10 + 30];
  EXPECT_NE(stored.substr(10, 22).find("0"), std::string::npos);
  EXPECT_EQ(stored.substr(33, 44), std::string(10, ' ') + "|" + std::string(10, ' ') + "|" +
                                       std::string(10, ' ') + "|" + std::string(10, ' ') + "|");
  EXPECT_EQ(blank.find_first_not_of(" |"), 77u);  // only the line end
  // A title longer than the table stands on a line of its own.
  TAberrationsReportInput in = Input(CM_VIEW_DISTORTION, c, 1);
  in.SystemName = std::string(80, 'x') + ".os";
  const std::vector<std::string> wide = BuildAberrationsReport(in);
  EXPECT_EQ(wide[0], "System: " + in.SystemName + "\n");
}

TEST(AberrationsReport, KeepsTheCallersStreamOpenAndReportsAFileItCantWrite) {
  ScratchDirectory scratch;
  const TAberrationCurves c = Synthetic(CM_VIEW_TRANSVERSE, 3, 51);
  const std::string path = (scratch.path() / "report.txt").string();
  std::FILE* f = std::fopen(path.c_str(), "w+");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(WriteAberrationsText(Input(CM_VIEW_TRANSVERSE, c, 2), f), 1);
  EXPECT_GE(std::fputs("after\n", f), 0);  // still the caller's
  EXPECT_EQ(std::fclose(f), 0);

  std::string error;
  const std::string missing = (scratch.path() / "no" / "such" / "aberrat.txt").string();
  EXPECT_EQ(WriteAberrationsFile(Input(CM_VIEW_TRANSVERSE, c, 2), missing, &error), 0);
  EXPECT_NE(error.find(missing), std::string::npos) << error;

  const std::string file = (scratch.path() / "aberrat.txt").string();
  ASSERT_EQ(WriteAberrationsFile(Input(CM_VIEW_TRANSVERSE, c, 2), file, &error), 1);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), Joined(BuildAberrationsReport(Input(CM_VIEW_TRANSVERSE, c, 2))));
}

}  // namespace
