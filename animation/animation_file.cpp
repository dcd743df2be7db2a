#include "animation/animation_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/keyword_file.h"
#include "foundation/path_utilities.h"
#include "platform/system/file_replacement.h"
#include "platform/system/report_sink.h"

namespace {

// The file's names of the axes, in the order of the arrays (first, second,
// third coordinate).
constexpr const char* kAxis[3] = {"Z", "Y", "X"};

std::string Key(const char* prefix, int axis, const char* suffix = "") {
  return std::string(prefix) + kAxis[axis] + suffix;
}

void ReportDamaged(const std::string& file, const std::string& problem) {
  ReportWarning("File \"" + file + "\" is damaged: " + problem +
                    " asks for more steps than an animation makes.",
                "Animation");
}

// A range and its step (0: a tenth of the range) of no more steps than a
// cycle makes.
bool StepsFit(const Mem<double>& range, double step) {
  const double extent = range.Data() ? range[1] - range[0] : 0.0;
  if (!std::isfinite(extent)) return false;
  if (step == 0.0) return true;
  int steps = 0;
  return CycleSteps(extent, step, steps);
}

}  // namespace

std::string AnimationFileName(const std::string& systemFile) {
  const std::string directory = GetFileDirectory(systemFile);
  const std::string base = GetFileBaseName(systemFile) + ".anm";
  return directory.empty() ? base : directory + "/" + base;
}

bool ReadBeamAnimationSettings(const std::string& file, TBeamAnimationSettings& settings) {
  TReadNF reader;
  if (!reader.Open(file, 0)) return false;
  TBeamAnimationSettings s = settings;
  if (reader.FindSection("[Beam]")) {
    reader.AddInt("Nray", &s.Nray);
    reader.AddInt("NStep", &s.NStep);
    reader.AddFloat("Beam", s.Beam, 10);
    reader.ReadSection();
  }
  if (reader.FindSection("[Common]")) {
    reader.AddInt("Continuous", &s.Continuous);
    reader.ReadSection();
  }
  reader.Close();
  // The sweep goes there and back: twice NStep steps a cycle.
  if (s.NStep > kMostCycleSteps / 2) {
    ReportDamaged(file, "NStep=" + std::to_string(s.NStep) + " in [Beam]");
    return false;
  }
  settings = s;
  return true;
}

bool RewriteBeamSection(const std::string& file, int nray, double lower, double upper, int nstep) {
  TReadNF writer;
  if (!writer.Open(file, 1)) return false;
  writer.RewriteSection("[Beam]");
  std::fprintf(writer.temp, "Nray=%d\n", nray);
  std::fprintf(writer.temp, "Beam=%g, %g; NStep=%d\n\n", lower, upper, nstep);
  writer.EndSection();
  writer.Flush();
  writer.Close();
  return !writer.UpdateFailed();
}

int ReadLensAnimationFile(const std::string& file, int elementCount, TLensAnimationCommon& common,
                          Mem<TElementAnimationInfo>& records) {
  TReadNF reader;
  if (!reader.Open(file, 0)) return -1;
  // A refused file leaves the settings as they were.
  const TLensAnimationCommon before = common;
  if (reader.FindSection("[Common]")) {
    reader.AddInt("Continuous", &common.Continuous);
    for (int a = 0; a < 3; ++a) {
      reader.AddDouble(Key("Rot", a, "All").c_str(), common.RotAll[a], 2);
      reader.AddDouble(Key("dRot", a, "All").c_str(), &common.dRotAll[a]);
    }
    reader.AddDouble("RotOriginAll", common.RotOriginAll, 3);
    reader.AddInt("AllRotation", &common.AllRotation);
    reader.ReadSection();
  }
  records.Resize(0, 0);
  int found = 0;
  if (elementCount > 0 && records.Allocate(elementCount, 1)) {
    for (int i = 0; i < elementCount; ++i) {
      char section[32];
      std::snprintf(section, sizeof section, "[Elem_%-d]", i);
      if (!reader.FindSection(section)) continue;
      TElementAnimationInfo& r = records[found++];
      r.Element = i;
      for (int a = 0; a < 3; ++a) {
        if (r.RotRange[a].Data()) reader.AddDouble(Key("Rot", a).c_str(), r.RotRange[a].Data(), 2);
        if (r.PosRange[a].Data()) reader.AddDouble(Key("Pos", a).c_str(), r.PosRange[a].Data(), 2);
        reader.AddDouble(Key("dRot", a).c_str(), &r.dRot[a]);
        reader.AddDouble(Key("dPos", a).c_str(), &r.dPos[a]);
      }
      reader.AddDouble("RotOrigin", r.RotOrigin, 3);
      reader.AddInt("GoBack", &r.GoBack);
      reader.ReadSection();
      // An origin of fewer than three values: the missing ones are 0.
      if (r.RotOrigin[0] != kRotationOriginUnset)
        for (int a = 1; a < 3; ++a)
          if (r.RotOrigin[a] == kRotationOriginUnset) r.RotOrigin[a] = 0.0;
      if (common.AllRotation) {
        for (int a = 0; a < 3; ++a) {
          r.RotOrigin[a] = common.RotOriginAll[a];
          if (r.RotRange[a].Data()) {
            r.RotRange[a][0] = common.RotAll[a][0];
            r.RotRange[a][1] = common.RotAll[a][1];
          }
          if (r.dRot[a] == 0.0) r.dRot[a] = common.dRotAll[a];
        }
      }
      for (int a = 0; a < 3; ++a)
        if (!StepsFit(r.PosRange[a], r.dPos[a]) || !StepsFit(r.RotRange[a], r.dRot[a])) {
          reader.Close();
          records.Resize(0, 0);
          common = before;
          ReportDamaged(file, "the range and step of " + std::string(section));
          return -1;
        }
    }
  }
  reader.Close();
  if (found == 0) records.Resize(0, 0);
  else if (found < elementCount) records.Resize(found, 1);
  return found;
}

bool WriteDefaultAnimationFile(const std::string& file, int nray, const Mem<double>& fieldValues) {
  double smallest = 1e20, largest = -1e20;
  for (int i = 0; i < fieldValues.Count(); ++i) {
    smallest = std::min(smallest, fieldValues[i]);
    largest = std::max(largest, fieldValues[i]);
  }
  return WriteFileReplacing(file, [&](std::FILE* f) {
    std::fprintf(f, "[Common]\n");
    std::fprintf(f, "Continuous=1;\n\n");
    std::fprintf(f, "[Beam]\n");
    std::fprintf(f, "This is default beams settings from Object folder\n");
    std::fprintf(f, "Nray=%d\n", nray);
    std::fprintf(f, "Beam=%g, ", smallest);
    if (smallest != largest) std::fprintf(f, "%g", largest);
    else std::fprintf(f, "??");
    std::fprintf(f, "; NStep=20\n\n");
    std::fprintf(f, "[Elem_??]\n");
    std::fprintf(f, "RotX=??, ??; dRotX=??; RotOrigin=??, ??, ??\n");
    std::fprintf(f, "PosY=??, ??; dPosY=??\n");
    std::fprintf(f, "PosZ=??, ??; dPosZ=??\n");
    return std::ferror(f) == 0;
  });
}
