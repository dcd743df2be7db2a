// The functions sections of a keyword file: one per configuration.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "foundation/keyword_file.h"
#include "foundation/not_enough_memory.h"
#include "optics/image/system_image.h"
#include "optics/system/system_analyses.h"
#include "optimization/optimization_functions.h"

namespace {

// Beam records a section holds at least room for; more are read when the
// section has them.
constexpr int kBeamLists = 20;
// More beams and rays than a fan of any design traces, and a bound on their
// product with the wavelengths: a file that asks for more is damaged, and
// nothing of it is allocated.
constexpr int kMostBeams = 1000;
constexpr int kMostRaysInBeam = 10000;
constexpr std::int64_t kMostRayEntries = std::int64_t{1} << 20;
// Minutes of arc per degree: the file holds angular fields in minutes when
// the record's Unit is 1.
constexpr double kMinutesPerDegree = 60.0;

std::string SectionName(int c) {
  if (c == 0) return "[Functions]";
  return "[Functions " + std::to_string(c) + "]";
}

const TFunctionDescription& First(const Mem<TFunctionDescription>& m) {
  static const TFunctionDescription none;
  return m.Count() > 0 ? m[0] : none;
}

// False when the block could not be had (the allocator has said so).
bool Fill(Mem<TFunctionDescription>& m, int nx, int ny, double r, double w) {
  if (nx <= 0 || ny <= 0) {
    m.Allocate(0, 0);
    return true;
  }
  if (!m.Allocate(nx, ny)) return false;
  const std::int64_t n = static_cast<std::int64_t>(nx) * ny;
  for (std::int64_t i = 0; i < n; ++i) m[i] = {r, w, 0.0};
  return true;
}

// A beam record that says something: off the axis, or weighted.
bool Listed(double y, double z, double w) { return y != 0.0 || z != 0.0 || w != 0.0; }

struct TPairs {
  double FocusR = 0, FocusW = 0, MagnificationR = 0, MagnificationW = 0;
  double LengthR = 0, LengthW = 0, SfsR = 0, SfsW = 0, StrehlR = 1.0, StrehlW = 0;
  double AberTR = 0, AberTW = 0, AberWR = 0, AberWW = 0, DistorR = 0, DistorW = 0;
  double NarcissW = 0;
  int ScannerSurface = 0, NrayInBeam = 3, Unit = 0;
};

}  // namespace

int TOptimizationFunctions::WriteFile(const std::string& name) {
  TReadNF writer;
  if (!writer.Open(name, 1)) return 0;
  const int C = System_ ? std::min(std::max(System_->ConfigurationCount(), 1), Parameters.Nx())
                        : Parameters.Nx();
  for (int c = 0; c < C && Parameters.Ny() > 0; ++c) {
    const TFunctionsParameters& p = Record(c, 0);
    writer.RewriteSection(SectionName(c));
    std::FILE* out = writer.temp;
    if (!out) break;
    auto pair = [out](const char* key, const TFunctionDescription& e, const char* end) {
      std::fprintf(out, "%s_R=%g; %s_W=%g\n%s", key, e.R, key, e.W, end);
    };
    pair("Focus", First(p.Focus), "");
    pair("Magnification", First(p.Magnification), "");
    pair("LengthOfSystem", First(p.LengthOfSystem), "");
    pair("Sfs", First(p.Sfs), "");
    pair("AberT", First(p.AberT), "");
    pair("AberW", First(p.AberW), "\n");
    pair("Distor", First(p.Distor), "");
    pair("Strehl", First(p.Strehl), "");
    std::fprintf(out, "Narciss_W=%g; ScannerSurface=%d\n\n", p.Narciss.W, p.ScannerSurface);
    std::fprintf(out, "NrayInBeam=%d\n", p.NrayInBeam);
    if (c == 0)
      std::fprintf(out,
                   "EnableSagittalRays=%d\nShowEachStep=%d\nPolychromeOptimization=%d\n"
                   "SettingImageSurfaceType=%d\n\n",
                   EnableSagittalRays, ShowEachStep, PolychromeOptimization,
                   SettingImageSurfaceType);
    std::fprintf(out, "Unit=%d\n", p.Unit);
    // A weighted beam on the axis counts: it may well be listed last.
    int last = 0;
    for (int b = 0; b < Parameters.Ny(); ++b)
      if (Listed(Record(c, b).Ybeam, Record(c, b).Zbeam, Record(c, b).Wbeam)) last = b;
    const double scale = p.Unit == 1 ? kMinutesPerDegree : 1.0;
    for (int b = 0; b <= last; ++b) {
      const TFunctionsParameters& beam = Record(c, b);
      std::fprintf(out, "{ Ybeam=%g; Zbeam=%g; Wbeam=%g }\n", beam.Ybeam * scale,
                   beam.Zbeam * scale, beam.Wbeam);
    }
    std::fprintf(out, "\n");
    writer.EndSection();
  }
  writer.Flush();
  writer.Close();
  return writer.UpdateFailed() ? 0 : 1;
}

int TOptimizationFunctions::ReadFile(const std::string& name) {
  // A refused file leaves every record as it was.
  const TOptimizationFunctions before = *this;
  auto refuse = [&](bool reported) {
    *this = before;
    if (!reported) ShowNotEnoughMemory();
    return 0;
  };
  TReadNF reader;
  bool found = reader.Open(name, 0) != nullptr;
  TPairs pairs;
  for (int c = 0; c < Parameters.Nx(); ++c) {
    if (found) found = reader.FindSection(SectionName(c)) != 0;
    if (!found) {
      // Defaults from the system as it stands.
      const TOpticalSystemInformation* info = System_ ? &System_->Info : nullptr;
      const double focal = info ? info->FocalLength : 0.0;
      const double back = info ? info->BackFocalLength : 0.0;
      const double magnification = info ? info->Magnification : 0.0;
      const double length = System_ ? GetSystemLength(*System_) : 0.0;
      for (int b = 0; b < Parameters.Ny(); ++b) {
        TFunctionsParameters& p = Record(c, b);
        const int L = std::max(p.Focus.Nx(), 1), N = std::max(p.NrayInBeam, 0);
        p.Narciss = {};
        p.ScannerSurface = 0;
        const bool filled = Fill(p.Focus, L, 1, focal, 1.0) && Fill(p.Sfs, L, 1, back, 0.0) &&
                            Fill(p.Strehl, L, 1, 1.0, 0.0) &&
                            Fill(p.Magnification, L, 1, magnification, pairs.MagnificationW) &&
                            Fill(p.LengthOfSystem, L, 1, length, pairs.LengthW) &&
                            Fill(p.Distor, L, 1, 0.0, 0.0) && Fill(p.AberT, L, N, 0.0, 1.0) &&
                            Fill(p.AberTSagittal, L, N, 0.0, 0.0) &&
                            Fill(p.AberW, L, N, 0.0, 0.0) && Fill(p.AberWSagittal, L, N, 0.0, 0.0);
        if (!filled) return refuse(true);
      }
      continue;
    }
    pairs.AberTR = pairs.AberTW = pairs.AberWR = pairs.AberWW = 0.0;
    int size = kBeamLists;
    std::vector<double> Y, Z, W;
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1 && !reader.FindSection(SectionName(c))) break;
      Y.assign(size, 0.0);
      Z.assign(size, 0.0);
      W.assign(size, 0.0);
      for (const auto& [key, target] : std::initializer_list<std::pair<const char*, double*>>{
               {"Focus_R", &pairs.FocusR}, {"Focus_W", &pairs.FocusW},
               {"Magnification_R", &pairs.MagnificationR},
               {"Magnification_W", &pairs.MagnificationW}, {"Sfs_R", &pairs.SfsR},
               {"Sfs_W", &pairs.SfsW}, {"LengthOfSystem_R", &pairs.LengthR},
               {"LengthOfSystem_W", &pairs.LengthW}, {"Strehl_R", &pairs.StrehlR},
               {"Strehl_W", &pairs.StrehlW}, {"AberT_R", &pairs.AberTR},
               {"AberT_W", &pairs.AberTW}, {"AberW_R", &pairs.AberWR}, {"AberW_W", &pairs.AberWW},
               {"Distor_R", &pairs.DistorR}, {"Distor_W", &pairs.DistorW},
               {"Narciss_W", &pairs.NarcissW}})
        reader.AddDouble(key, target);
      for (const auto& [key, target] : std::initializer_list<std::pair<const char*, int*>>{
               {"ScannerSurface", &pairs.ScannerSurface}, {"NrayInBeam", &pairs.NrayInBeam},
               {"Unit", &pairs.Unit}, {"EnableSagittalRays", &EnableSagittalRays},
               {"ShowEachStep", &ShowEachStep}, {"PolychromeOptimization", &PolychromeOptimization},
               {"SettingImageSurfaceType", &SettingImageSurfaceType}})
        reader.AddInt(key, target);
      reader.AddDouble("Ybeam", Y.data(), size);
      reader.AddDouble("Zbeam", Z.data(), size);
      reader.AddDouble("Wbeam", W.data(), size);
      reader.ReadSection();
      // A section with more beam records than the lists is read again
      // with lists that hold them all.
      if (reader.RecordCount() <= size) break;
      size = reader.RecordCount();
      if (size > kMostBeams) return refuse(false);
    }
    TFunctionsParameters& first = Record(c, 0);
    first.Unit = pairs.Unit;
    first.NrayInBeam = pairs.NrayInBeam;
    first.ScannerSurface = pairs.ScannerSurface;
    first.Narciss = {0.0, pairs.NarcissW, 0.0};
    const int L = WavelengthCount(), N = std::max(pairs.NrayInBeam, 0);
    // Every beam of the section gets copies of these ray arrays.
    if (N > kMostRaysInBeam ||
        static_cast<std::int64_t>(size) * L * N > kMostRayEntries)
      return refuse(false);
    const bool filled =
        Fill(first.Focus, L, 1, pairs.FocusR, pairs.FocusW) &&
        Fill(first.Magnification, L, 1, pairs.MagnificationR, pairs.MagnificationW) &&
        Fill(first.Sfs, L, 1, pairs.SfsR, pairs.SfsW) &&
        Fill(first.LengthOfSystem, L, 1, pairs.LengthR, pairs.LengthW) &&
        Fill(first.Distor, L, 1, pairs.DistorR, pairs.DistorW) &&
        Fill(first.Strehl, L, 1, pairs.StrehlR, pairs.StrehlW) &&
        Fill(first.AberT, L, N, pairs.AberTR, pairs.AberTW) &&
        Fill(first.AberW, L, N, pairs.AberWR, pairs.AberWW) &&
        Fill(first.AberTSagittal, L, N, EnableSagittalRays ? pairs.AberTR : 0.0,
             EnableSagittalRays ? pairs.AberTW : 0.0) &&
        Fill(first.AberWSagittal, L, N, EnableSagittalRays ? pairs.AberWR : 0.0,
             EnableSagittalRays ? pairs.AberWW : 0.0);
    if (!filled) return refuse(true);
    int count = 1;
    for (int k = 0; k < size; ++k)
      if (Listed(Y[k], Z[k], W[k])) count = k + 1;
    if (first.Unit == 1)
      for (int k = 0; k < count; ++k) {
        Y[k] /= kMinutesPerDegree;
        Z[k] /= kMinutesPerDegree;
      }
    if (count != Parameters.Ny()) ResizeRecords(Parameters.Nx(), count);
    const TFunctionsParameters shared = Record(c, 0);
    for (int b = 0; b < count; ++b) {
      TFunctionsParameters& p = Record(c, b);
      if (b > 0) p = shared;
      p.Ybeam = Y[b];
      p.Zbeam = Z[b];
      p.Wbeam = W[b];
    }
  }
  Rebuild();
  return found ? 1 : 0;
}
