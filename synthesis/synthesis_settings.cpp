#include "synthesis/synthesis_settings.h"

#include <array>
#include <cstdio>
#include <string>

#include "foundation/keyword_file.h"
#include "foundation/keyword_section.h"
#include "platform/system/file_replacement.h"
#include "platform/system/report_sink.h"
#include "synthesis/formatted_text.h"

namespace {

using S = TSynthesisSettings;
constexpr TKeywordSection kCommonSection{"[Common settings]",
                                         KeywordKey<&S::MatrixSizeList>("MatrixSizeList"),
                                         KeywordKey<&S::ObjectSpaceCheck>("ObjectSpaceCheck"),
                                         KeywordKey<&S::UnitBtn>("UnitBtn"),
                                         KeywordKey<&S::ColorScaleList>("ColorScaleList"),
                                         KeywordKey<&S::SpectrumModeList>("SpectrumModeList", "\n\n")};
constexpr TKeywordSection kObjectsSection{"[Objects settings]",
                                          KeywordKey<&S::TypeList>("TypeList"),
                                          KeywordKey<&S::ObjectSize>("ObjectSize"),
                                          KeywordKey<&S::Distance>("Distance", "\n\n")};
constexpr TKeywordSection kPointSection{"[Diffraction point]",
                                        KeywordKey<&S::DiameterInUnit>("DiameterInUnit"),
                                        KeywordKey<&S::Field>("Field", "\n\n")};
constexpr TKeywordSection kRadialSection{"[Radial mira]", KeywordKey<&S::NStrokes>("NStrokes", "\n\n")};
constexpr TKeywordSection kSquareSection{"[Square mira]",
                                         KeywordKey<&S::NGroup>("NGroup"),
                                         KeywordKey<&S::NStrokesMin>("NStrokesMin"),
                                         KeywordKey<&S::NStrokesMax>("NStrokesMax", "\n\n")};
constexpr TKeywordSection kCustomSection{"[Custom object]",
                                         KeywordKey<&S::FileFon>("FileFon"),
                                         KeywordKey<&S::FileObject>("FileObject", "\n\n")};
constexpr TKeywordSection kPsfSection{"[PSF]", KeywordKey<&S::BeamList>("BeamList", "\n\n")};
constexpr TKeywordSection kDetectorSection{"[Detector type]", KeywordKey<&S::DetectorList>("DetectorList", "\n\n")};
constexpr TKeywordSection kRoundSection{"[Round detector]", KeywordKey<&S::RoundDiameter>("Diameter", "\n\n")};
constexpr TKeywordSection kRectangleSection{"[Rectangle detector]",
                                            KeywordKey<&S::RectangleLy>("Ly", "; "),
                                            KeywordKey<&S::RectangleLz>("Lz", "\n\n")};
constexpr TKeywordSection kTransformerSection{"[Optical transformer]",
                                              KeywordKey<&S::TransformerFile>("FileName")};
constexpr TKeywordSection kScannerSection{"[Scanner]",
                                          KeywordKey<&S::Frequence>("Frequence", "; "),
                                          KeywordKey<&S::Tau>("Tau", "; "),
                                          KeywordKey<&S::RealMovement>("RealMovement", "; "),
                                          KeywordKey<&S::Yscanning>("Yscanning", "\n\n")};
constexpr TKeywordSection kEnergySection{"[Energy]",
                                         KeywordKey<&S::TypeZone>("TypeZone"),
                                         KeywordKey<&S::SizeRectX>("SizeRectX", "; "),
                                         KeywordKey<&S::SizeRectY>("SizeRectY"),
                                         KeywordKey<&S::PozitionX>("PozitionX", "; "),
                                         KeywordKey<&S::PozitionY>("PozitionY"),
                                         KeywordKey<&S::Smoothing>("Smoothing"),
                                         KeywordKey<&S::ShowZone>("ShowZone")};

// The matrix, double-array and single-line detectors' sections have these
// keys; only the section's name differs.
using D = TDetectorSizes;
constexpr std::array kDetectorSizeKeys{KeywordKey<&D::Ly>("Ly", "; "), KeywordKey<&D::Lz>("Lz", "; "),
                                       KeywordKey<&D::dY0>("dY0", "; "), KeywordKey<&D::dZ0>("dZ0", "\n\n")};
using TDetectorSizesSection = TKeywordSection<D, kDetectorSizeKeys.size()>;
constexpr TDetectorSizesSection kMatrixSection{"[Matrix detector]", kDetectorSizeKeys};
constexpr TDetectorSizesSection kDoubleArraySection{"[Double array detector]", kDetectorSizeKeys};
constexpr TDetectorSizesSection kSingleLineSection{"[Single line detector]", kDetectorSizeKeys};

// A section as a file holds it: its name on a line, then its keys.
template <class Section, class Record>
void AppendSection(std::string& text, const Section& section, const Record& record) {
  text += section.name;
  text += '\n';
  text += section.Text(record);
}

// Every list index the pages take from the file must name one of their
// entries; a file with one that doesn't is refused as a whole.
bool ChoicesInRange(const TSynthesisSettings& s) {
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return in(s.MatrixSizeList, 0, 4) && in(s.ObjectSpaceCheck, 0, 1) && in(s.UnitBtn, 0, 2) &&
         in(s.ColorScaleList, 0, 3) && in(s.SpectrumModeList, 0, 1) && in(s.TypeList, 0, 3) &&
         s.BeamList >= 0 && in(s.DetectorList, 0, 3) && s.NStrokes > 0 && s.NGroup > 0 &&
         s.NStrokesMin > 0 && s.NStrokesMax > 0;
}

}  // namespace

std::string CommonSettingsMisfit(int unitBtn, int objectSpaceCheck, const TSettingsFit& fit) {
  if (!fit.lensArrays) {
    if (fit.imageFinite == 0 && unitBtn == 0 && objectSpaceCheck == 0)
      return "a linear size in image space (UnitBtn=0, ObjectSpaceCheck=0) needs an image at a finite distance";
    return {};
  }
  if (fit.imageFinite == 0 && unitBtn == 0)
    return "a linear size (UnitBtn=0) needs an image at a finite distance in a system with lens arrays";
  if (fit.imageFinite != 0 && unitBtn != 0)
    return FormattedText("an angular size (UnitBtn=%d) needs an image at infinity in a system with lens arrays",
                         unitBtn);
  return {};
}

std::string SettingsText(const TSynthesisSettings& s, double fieldSize, bool energyPage) {
  std::string t;
  AppendSection(t, kCommonSection, s);
  AppendSection(t, kObjectsSection, s);
  AppendSection(t, kPointSection, s);
  AppendSection(t, kRadialSection, s);
  AppendSection(t, kSquareSection, s);
  AppendSection(t, kCustomSection, s);
  AppendSection(t, kPsfSection, s);
  AppendSection(t, kDetectorSection, s);
  AppendSection(t, kRoundSection, s);
  AppendSection(t, kRectangleSection, s);
  AppendSection(t, kMatrixSection, s.Matrix);
  AppendSection(t, kDoubleArraySection, s.DoubleArray);
  AppendSection(t, kSingleLineSection, s.SingleLine);
  if (fieldSize == 0.0) return t;
  AppendSection(t, kTransformerSection, s);
  AppendSection(t, kScannerSection, s);
  if (!energyPage) return t;
  AppendSection(t, kEnergySection, s);
  return t;
}

int WriteSettings(const std::string& fileName, const TSynthesisSettings& s, double fieldSize,
                  bool energyPage) {
  const std::string text = SettingsText(s, fieldSize, energyPage);
  const bool ok = !fileName.empty() && WriteFileReplacing(fileName, [&](std::FILE* f) {
    return std::fwrite(text.data(), 1, text.size(), f) == text.size();
  });
  if (!ok) ReportWarning("File cannot be open.", "Warning");
  return ok ? 1 : 0;
}

namespace {

// A description file that is gone (or can't be written to) is told once,
// for both sides together, and its name forgotten, so that the custom
// object never looks for it.
void ForgetMissingCustomFiles(TSynthesisSettings& s) {
  const auto missing = [](const std::string& name) {
    if (name.empty()) return false;
    std::FILE* file = std::fopen(name.c_str(), "rb+");
    if (file) std::fclose(file);
    return file == nullptr;
  };
  std::string text;
  if (missing(s.FileFon)) {
    text += FormattedText("Background description \"%s\" not exist.", s.FileFon.c_str());
    s.FileFon.clear();
  }
  if (missing(s.FileObject)) {
    text += FormattedText("\nObject description \"%s\" not exist.", s.FileObject.c_str());
    s.FileObject.clear();
  }
  if (!text.empty()) ReportWarning(text, "About custom object descriptions");
}

}  // namespace

int ReadSettings(const std::string& fileName, TSynthesisSettings& out, const TSettingsFit* fit) {
  TRead1NF reader;
  if (!reader.Open(fileName, 0)) {
    ReportBeep(0xFFFFFFFF);
    return 0;
  }
  // Read into a copy: a damaged file changes nothing.
  TSynthesisSettings s = out;
  int found = 0;
  const auto refuse = [&](const std::string& fault) {
    reader.Close();
    ReportWarning(fault, "Warning");
    return 0;
  };
  const auto misfit = [&](const std::string& why) {
    return refuse(FormattedText("\"%s\" does not suit this system: %s.", fileName.c_str(), why.c_str()));
  };
  const auto section = [&](const auto& table, auto& record) {
    const bool there = table.Read(reader, record);
    found += there ? 1 : 0;
    return there;
  };
  TSynthesisSettings common = s;
  if (section(kCommonSection, common)) {
    // Units the system can't take make the rest of the file meaningless.
    if (fit) {
      const std::string why = CommonSettingsMisfit(common.UnitBtn, common.ObjectSpaceCheck, *fit);
      if (!why.empty() && !fit->tellUnits) {
        reader.Close();
        return 0;
      }
      if (!why.empty()) return misfit(why);
    }
    s = common;
  }
  section(kObjectsSection, s);
  s.DiameterInUnit = 0.0;
  s.Field = 0.0;
  section(kPointSection, s);
  section(kRadialSection, s);
  section(kSquareSection, s);
  if (section(kCustomSection, s)) ForgetMissingCustomFiles(s);
  section(kPsfSection, s);
  section(kDetectorSection, s);
  section(kRoundSection, s);
  section(kRectangleSection, s);
  section(kMatrixSection, s.Matrix);
  section(kDoubleArraySection, s.DoubleArray);
  section(kSingleLineSection, s.SingleLine);
  section(kTransformerSection, s);
  section(kScannerSection, s);
  section(kEnergySection, s);
  if (found == 0) return refuse(FormattedText("\"%s\" is not an image-synthesis settings file.", fileName.c_str()));
  if (!ChoicesInRange(s)) return refuse(FormattedText("\"%s\" is damaged: a choice is out of range.", fileName.c_str()));
  if (fit && fit->beamCount > 0 && s.BeamList >= fit->beamCount)
    return misfit(FormattedText("BeamList=%d names no beam of its %d", s.BeamList, fit->beamCount));
  reader.Close();
  out = s;
  return 1;
}
