#include "synthesis/synthesis_settings.h"

#include <cstdio>
#include <string>

#include "foundation/keyword_file.h"
#include "platform/system/file_replacement.h"
#include "platform/system/report_sink.h"
#include "synthesis/formatted_text.h"

namespace {

double D(float v) { return static_cast<double>(v); }

std::string DetectorLine(const TDetectorSizes& d) {
  return FormattedText("Ly=%g; Lz=%g; dY0=%g; dZ0=%g\n", D(d.Ly), D(d.Lz), D(d.dY0), D(d.dZ0));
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
  t += "[Common settings]\n";
  t += FormattedText("MatrixSizeList=%d\nObjectSpaceCheck=%d\nUnitBtn=%d\nColorScaleList=%d\n"
              "SpectrumModeList=%d\n\n",
              s.MatrixSizeList, s.ObjectSpaceCheck, s.UnitBtn, s.ColorScaleList,
              s.SpectrumModeList);
  t += "[Objects settings]\n";
  t += FormattedText("TypeList=%d\nObjectSize=%g\nDistance=%g\n\n", s.TypeList, s.ObjectSize, s.Distance);
  t += "[Diffraction point]\n";
  t += FormattedText("DiameterInUnit=%g\nField=%g\n\n", s.DiameterInUnit, s.Field);
  t += "[Radial mira]\n" + FormattedText("NStrokes=%d\n\n", s.NStrokes);
  t += "[Square mira]\n" +
       FormattedText("NGroup=%d\nNStrokesMin=%d\nNStrokesMax=%d\n\n", s.NGroup, s.NStrokesMin, s.NStrokesMax);
  t += "[Custom object]\nFileFon=" + s.FileFon + "\nFileObject=" + s.FileObject + "\n\n";
  t += "[PSF]\n" + FormattedText("BeamList=%d\n\n", s.BeamList);
  t += "[Detector type]\n" + FormattedText("DetectorList=%d\n\n", s.DetectorList);
  t += "[Round detector]\n" + FormattedText("Diameter=%g\n\n", D(s.RoundDiameter));
  t += "[Rectangle detector]\n" + FormattedText("Ly=%g; Lz=%g\n\n", D(s.RectangleLy), D(s.RectangleLz));
  t += "[Matrix detector]\n" + DetectorLine(s.Matrix) + "\n";
  t += "[Double array detector]\n" + DetectorLine(s.DoubleArray) + "\n";
  t += "[Single line detector]\n" + DetectorLine(s.SingleLine) + "\n";
  if (fieldSize == 0.0) return t;
  t += "[Optical transformer]\nFileName=" + s.TransformerFile + "\n";
  t += "[Scanner]\n" + FormattedText("Frequence=%g; Tau=%g; RealMovement=%d; Yscanning=%d\n\n",
                              D(s.Frequence), D(s.Tau), s.RealMovement, s.Yscanning);
  if (!energyPage) return t;
  t += "[Energy]\n";
  t += FormattedText("TypeZone=%d\nSizeRectX=%g; SizeRectY=%g\nPozitionX=%g; PozitionY=%g\n"
              "Smoothing=%d\nShowZone=%d\n",
              s.TypeZone, s.SizeRectX, s.SizeRectY, s.PozitionX, s.PozitionY, s.Smoothing,
              s.ShowZone);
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
  auto section = [&](const char* name) {
    const bool there = reader.FindSection(name) != 0;
    found += there ? 1 : 0;
    return there;
  };
  if (section("[Common settings]")) {
    TSynthesisSettings read = s;
    int ignored = 0;
    reader.AddInt("MatrixSizeList", &read.MatrixSizeList);
    reader.AddInt("ObjectSpaceCheck", &read.ObjectSpaceCheck);
    reader.AddInt("UnitBtn", &read.UnitBtn);
    reader.AddInt("ColorScaleList", &read.ColorScaleList);
    reader.AddInt("SpectrumModeList", &read.SpectrumModeList);
    reader.AddInt("SectionsViewAsList", &ignored);
    reader.ReadSection();
    // Units the system can't take make the rest of the file meaningless.
    if (fit) {
      const std::string why = CommonSettingsMisfit(read.UnitBtn, read.ObjectSpaceCheck, *fit);
      if (!why.empty() && !fit->tellUnits) {
        reader.Close();
        return 0;
      }
      if (!why.empty()) return misfit(why);
    }
    s = read;
  }
  if (section("[Objects settings]")) {
    reader.AddInt("TypeList", &s.TypeList);
    reader.AddDouble("ObjectSize", &s.ObjectSize);
    reader.AddDouble("Distance", &s.Distance);
    reader.ReadSection();
  }
  s.DiameterInUnit = 0.0;
  s.Field = 0.0;
  if (section("[Diffraction point]")) {
    reader.AddDouble("DiameterInUnit", &s.DiameterInUnit);
    reader.AddDouble("Field", &s.Field);
    reader.ReadSection();
  }
  if (section("[Radial mira]")) {
    reader.AddInt("NStrokes", &s.NStrokes);
    reader.ReadSection();
  }
  if (section("[Square mira]")) {
    reader.AddInt("NGroup", &s.NGroup);
    reader.AddInt("NStrokesMin", &s.NStrokesMin);
    reader.AddInt("NStrokesMax", &s.NStrokesMax);
    reader.ReadSection();
  }
  if (section("[Custom object]")) {
    reader.AddString("FileFon", &s.FileFon);
    reader.AddString("FileObject", &s.FileObject);
    reader.ReadSection();
    ForgetMissingCustomFiles(s);
  }
  if (section("[PSF]")) {
    reader.AddInt("BeamList", &s.BeamList);
    reader.ReadSection();
  }
  if (section("[Detector type]")) {
    reader.AddInt("DetectorList", &s.DetectorList);
    reader.ReadSection();
  }
  if (section("[Round detector]")) {
    reader.AddFloat("Diameter", &s.RoundDiameter);
    reader.ReadSection();
  }
  if (section("[Rectangle detector]")) {
    reader.AddFloat("Ly", &s.RectangleLy);
    reader.AddFloat("Lz", &s.RectangleLz);
    reader.ReadSection();
  }
  const std::pair<const char*, TDetectorSizes*> arrays[] = {
      {"[Matrix detector]", &s.Matrix},
      {"[Double array detector]", &s.DoubleArray},
      {"[Single line detector]", &s.SingleLine}};
  for (const auto& [name, d] : arrays)
    if (section(name)) {
      reader.AddFloat("Ly", &d->Ly);
      reader.AddFloat("Lz", &d->Lz);
      reader.AddFloat("dY0", &d->dY0);
      reader.AddFloat("dZ0", &d->dZ0);
      reader.ReadSection();
    }
  if (section("[Optical transformer]")) {
    reader.AddString("FileName", &s.TransformerFile);
    reader.ReadSection();
  }
  if (section("[Scanner]")) {
    reader.AddFloat("Frequence", &s.Frequence);
    reader.AddFloat("Tau", &s.Tau);
    reader.AddInt("RealMovement", &s.RealMovement);
    reader.AddInt("Yscanning", &s.Yscanning);
    reader.ReadSection();
  }
  if (section("[Energy]")) {
    reader.AddInt("TypeZone", &s.TypeZone);
    reader.AddInt("Smoothing", &s.Smoothing);
    reader.AddInt("ShowZone", &s.ShowZone);
    reader.AddDouble("SizeRectX", &s.SizeRectX);
    reader.AddDouble("SizeRectY", &s.SizeRectY);
    reader.AddDouble("PozitionX", &s.PozitionX);
    reader.AddDouble("PozitionY", &s.PozitionY);
    reader.ReadSection();
  }
  if (found == 0) return refuse(FormattedText("\"%s\" is not an image-synthesis settings file.", fileName.c_str()));
  if (!ChoicesInRange(s)) return refuse(FormattedText("\"%s\" is damaged: a choice is out of range.", fileName.c_str()));
  if (fit && fit->beamCount > 0 && s.BeamList >= fit->beamCount)
    return misfit(FormattedText("BeamList=%d names no beam of its %d", s.BeamList, fit->beamCount));
  reader.Close();
  out = s;
  return 1;
}
