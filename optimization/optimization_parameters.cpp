#include "optimization/optimization_parameters.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "foundation/keyword_file.h"
#include "foundation/not_enough_memory.h"
#include "optics/image/system_image.h"
#include "optics/system/ray_trace.h"
#include "optics/system/start_rays.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_analyses.h"

namespace {

// Below this a curvature is taken as a flat surface.
constexpr double kFlatCurvature = 8.43e-37;
// More variables than any design has surfaces and coefficients to vary: a
// file that lists more is damaged, and its count is never allocated.
constexpr int kMostVariables = 10000;

bool IsEmptySlot(const TParameterDescription& p) {
  return p.Config == 0 && p.Surf == -1 && p.Type.empty();
}

char Letter(const STRING& type) { return type.empty() ? '\0' : type[0]; }

// A variable of a known kind with a range, on a surface; a coefficient
// variable names its order, from 0.
bool Usable(const TParameterDescription& p) {
  const char c = Letter(p.Type);
  const bool known =
      p.Type == "R" || p.Type == "T" || ((c == 'A' || c == 'H') && ParameterOrder(p.Type) >= 0);
  return known && p.Left != p.Right && p.Surf >= 0;
}

}  // namespace

int ParameterOrder(const STRING& type) {
  if (type.size() < 2) return 0;
  return static_cast<int>(std::atof(type.c_str() + 1));
}

TParameterDescription TOptimizationParameters::Get(int i) const {
  if (i < 0 || i >= Count()) return {};
  return Table[i];
}

int TOptimizationParameters::Find(int config, int surf, const STRING& type) const {
  for (int i = 0; i < Count(); ++i) {
    const TParameterDescription& p = Table[i];
    if (p.Config == config && p.Surf == surf && p.Type == type) return i;
  }
  return -1;
}

void TOptimizationParameters::Add(const TParameterDescription& description) {
  int slot = Find(description.Config, description.Surf, description.Type);
  for (int i = 0; slot < 0 && i < Count(); ++i)
    if (IsEmptySlot(Table[i])) slot = i;
  if (slot >= 0)
    Table[slot] = description;
  else
    Table.Append(description);
}

int TOptimizationParameters::IsValid(int i) const {
  if (i < 0 || i >= Count()) return 0;
  return Usable(Table[i]) ? 1 : 0;
}

void TOptimizationParameters::RemoveInvalid() {
  for (int i = Count() - 1; i >= 0; --i) {
    if (IsValid(i)) continue;
    if (Count() == 1)
      Table.Allocate(0, 0);
    else
      Table.Delete(i);
  }
}

void TOptimizationParameters::ReadValues() {
  if (!system_) return;
  TSystemImage& system = *system_;
  const int current = system.CurrentConfiguration;
  const int surfaces = system.Count();
  for (int i = 0; i < Count(); ++i) {
    TParameterDescription& p = Table[i];
    if (p.Config != system.CurrentConfiguration) system.ApplyConfiguration(p.Config);
    if (p.Surf < 0 || p.Surf >= surfaces) continue;
    TSurface& s = *system.Surface(p.Surf);
    const int n = ParameterOrder(p.Type);
    if (n < 0) continue;
    switch (Letter(p.Type)) {
      case 'A': {
        const TSurfaceShape& shape = s.Shape();
        if (shape.CoefficientVariable(s, n, &p.Value)) {
          s.NumericShape = shape.Numeric() ? 1 : 0;
        } else {
          p.Left = p.Right = p.Value = 0.0;
          s.NumericShape = 0;
        }
        break;
      }
      case 'H': {
        const int held = s.Hoe ? s.Hoe->Vh.Count() : 0;
        p.Value = held > n ? s.Hoe->Vh[n] : 0.0;
        break;
      }
      case 'R':
        if (p.Type == "R") p.Value = s.General.R == 0.0 ? 0.0 : 1.0 / s.General.R;
        break;
      case 'T':
        if (p.Type == "T" && p.Surf <= surfaces - 2) {
          const DPOINT3 o = GetSurfacePosition(system, p.Surf + 1, p.Surf, 0);
          p.Value = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
        }
        break;
      default:
        break;
    }
  }
  system.ApplyConfiguration(current);
  RemoveInvalid();
}

int TOptimizationParameters::ApplyShapeCoefficient(TSurface& s, int n, double value) {
  return s.Shape().ApplyCoefficientVariable(s, n, value);
}

int TOptimizationParameters::ApplyThickness(int s, double value) {
  TSystemImage& system = *system_;
  const int surfaces = system.Count();
  if (s >= surfaces - 1) return 0;
  TCurrentRay ray = MakeStartRay(system, 0.0, 0.0, 0.0, 0.0);
  Mem<TIntersectionPoint> points;
  TraceRay(system, ray, 1, &points, 0);
  if (ray.Code == RayTotalReflection || ray.Code == RayNoIntersection) return 0;
  if (points.Count() <= s || IsEndOfPoints(points[s])) return 0;
  const TIntersectionPoint& leaving = points[s];
  const DPOINT3 p = system.Surface(s)->GetOrigin();
  const DPOINT3 q{p.x + value * leaving.l, p.y + value * leaving.m, p.z + value * leaving.n};
  const DPOINT3 old = system.Surface(s + 1)->GetOrigin();
  SetSurfacePosition(system, s + 1, 0, q.x, q.y, q.z, 1);
  // With relative placement (or in a configuration of its own) the rest of
  // the system keeps its place relative to the moved surface.
  if ((system.Info.Coord == 0 || system.CurrentConfiguration != 0) && s + 2 < surfaces)
    ShiftSurfaces(system, s + 2, surfaces - 1, q.x - old.x, q.y - old.y, q.z - old.z, 1);
  if (system.ConfigurationCount() > 1) system.StoreConfiguration(-1);
  return 1;
}

int TOptimizationParameters::Apply(int i, double value) {
  if (i < 0 || i >= Count() || !system_) return 0;
  TParameterDescription& p = Table[i];
  if (p.Value == value) return 1;
  TSystemImage& system = *system_;
  if (p.Surf < 0 || p.Surf >= system.Count()) return 0;
  const char letter = Letter(p.Type);
  if (letter != 'A' && letter != 'H' && letter != 'R' && letter != 'T') return 0;
  const int previous = system.CurrentConfiguration;
  system.ApplyConfiguration(p.Config);
  TSurface& s = *system.Surface(p.Surf);
  const int n = ParameterOrder(p.Type);
  int done = 1;
  switch (letter) {
    case 'A':
      done = ApplyShapeCoefficient(s, n, value);
      break;
    case 'H':
      if (s.Hoe) {
        done = HoldCoefficient(s.Hoe->Vh, n) ? 1 : 0;
        if (done) s.Hoe->Vh[n] = value;
      }
      break;
    case 'R':
      s.SetRadius(std::fabs(value) < kFlatCurvature ? 0.0 : 1.0 / value);
      break;
    default:
      done = ApplyThickness(p.Surf, value);
      break;
  }
  if (!done) {
    // Refused: nothing of the system changed, so the configuration that
    // was current stays current.
    system.ApplyConfiguration(previous);
    return 0;
  }
  p.Value = value;
  system.BumpRevision();
  return 1;
}

int TOptimizationParameters::WriteFile(const std::string& fileName) {
  RemoveInvalid();
  TReadNF writer;
  std::FILE* out = writer.Open(fileName, 1);
  if (!out) return 0;
  writer.RewriteSection("[Common]");
  std::fprintf(writer.temp, "NumPar=%d\n\n", Count());
  writer.EndSection();
  writer.RewriteSection("[Parameters]");
  for (int i = 0; i < Count(); ++i) {
    const TParameterDescription& p = Table[i];
    std::fprintf(writer.temp, "{ Config=%d; Surf=%d; Left=%g; Right=%g; Type=\"%s\" }\n", p.Config,
                 p.Surf, p.Left, p.Right, p.Type.c_str());
  }
  std::fprintf(writer.temp, "\n");
  writer.EndSection();
  writer.Flush();
  writer.Close();
  return writer.UpdateFailed() ? 0 : 1;
}

int TOptimizationParameters::ReadFile(const std::string& fileName) {
  TReadNF reader;
  if (!reader.Open(fileName, 0)) return 0;
  int declared = 0;
  if (!reader.FindSection("[Common]")) return 0;
  reader.AddInt("NumPar", &declared);
  reader.ReadSection();
  if (declared <= 0) return 0;
  // The arrays are sized to the records the section holds, whatever NumPar
  // says: the first pass only counts them. A bound or surface that a record
  // lacks drops it.
  if (!reader.FindSection("[Parameters]")) return 0;
  reader.ReadSection();
  const int size = reader.RecordCount();
  if (size > kMostVariables) {
    ShowNotEnoughMemory();
    return 0;
  }
  std::vector<int> config(size, 0), surf(size, -1);
  std::vector<double> left(size, std::numeric_limits<double>::quiet_NaN()), right = left;
  std::vector<STRING> type(size);
  if (size > 0) {
    if (!reader.FindSection("[Parameters]")) return 0;
    reader.AddInt("Config", config.data(), size);
    reader.AddInt("Surf", surf.data(), size);
    reader.AddDouble("Left", left.data(), size);
    reader.AddDouble("Right", right.data(), size);
    reader.AddString("Type", type.data(), size);
    reader.ReadSection();
  }
  const int surfaces = system_ ? system_->Count() : 0;
  const int configurations = system_ ? std::max(system_->ConfigurationCount(), 1) : 0;
  std::vector<TParameterDescription> kept;
  for (int r = 0; r < size; ++r) {
    if (surf[r] > surfaces - 1 || config[r] < 0 || config[r] > configurations - 1) continue;
    if (std::isnan(left[r]) || std::isnan(right[r])) continue;
    TParameterDescription p;
    p.Config = config[r];
    p.Surf = surf[r];
    p.Left = left[r];
    p.Right = right[r];
    p.Type = type[r];
    if (Usable(p)) kept.push_back(p);
  }
  // One block for every kept record, not one more each.
  Mem<TParameterDescription> taken;
  if (!kept.empty() && !taken.Allocate(static_cast<int>(kept.size()), 1)) return 0;
  for (std::size_t i = 0; i < kept.size(); ++i) taken[i] = kept[i];
  Table = std::move(taken);
  return 1;
}
