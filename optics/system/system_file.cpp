#include "optics/system/system_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/keyword_file.h"
#include "foundation/number_formatting.h"
#include "foundation/path_utilities.h"
#include "optics/glass/glass_name.h"
#include "optics/surface/micro_shapes.h"
#include "optics/surface/surface.h"
#include "optics/system/field_units.h"
#include "optics/system/glass_binding.h"
#include "optics/system/optical_system.h"
#include "optics/system/rotation_by_angles.h"
#include "optics/system/surface_placement.h"
#include "optics/system/system_file_checks.h"
#include "optics/system/system_preparation.h"
#include "platform/system/character_sets.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/report_sink.h"

namespace {

constexpr double kDegreesPerRadian = 57.2957795130823;
constexpr double kRadiansPerDegree = 0.0174532925199433;
constexpr double kNegligiblePlacement = 1e-10;
constexpr double kMinimumAperture = 0.00001;  // full aperture of a record without one
constexpr int kMaxFieldValues = 100;
constexpr int kMaxWavelengths = 20;
constexpr int kMaxCoefficients = 200;
constexpr int kMostSignificantDigits = 17;  // any double reads back exactly
constexpr int kMaxPhaseCoefficients = 20;
constexpr int kNameSize = 256;
constexpr int kMinNodes = 64;
constexpr int kMaxNodes = 2048;
constexpr double kReferenceTemperature = 20.0;  // degrees Celsius of the stored geometry

std::string Lower(std::string text) {
  CharLowerA(text.data());
  return text;
}

// Section names without their brackets, as the stale-section filter compares
// them, and with them, as the keyword file looks them up.
std::string SurfaceSectionName(int surface) {
  char text[32];
  std::snprintf(text, sizeof text, "Surface_%-d", surface + 1);
  return text;
}

std::string ZoneSectionName(int surface, int zone) {
  char text[48];
  std::snprintf(text, sizeof text, "Surf_%d_Zone_%d", surface + 1, zone + 1);
  return text;
}

std::string Bracketed(const std::string& name) {
  std::string line(1, '[');
  line.append(name);
  line.push_back(']');
  return line;
}

int CoefficientCount(const TSurface& s) { return s.AsCoef.Count(); }
int ZoneCount(const TSurface& s) { return s.RasterZones.Count(); }

bool NeedsSurfaceSection(const TSurface& s) {
  return CoefficientCount(s) != 0 || s.Shape().SectionWithoutCoefficients() || s.Hoe != nullptr ||
         ZoneCount(s) != 0;
}

bool IsReadOnly(const std::string& path) {
  struct stat st {};
  if (::stat(ResolvePath(path).c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// What each record of "[Surfaces]" carries for placement: a position (absent
// on the last record of a relative file) with the magnitude of what it was
// computed from (0: held as it is written), and the angles' texts in degrees.
struct RecordPlacement {
  bool hasPosition = true;
  DPOINT3 position;
  DPOINT3 scale;
  std::string angles[3];
};

double LargestCoordinate(DPOINT3 p) {
  return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
}

// The magnitudes a position computed from the vertices a and b carries the
// rounding of: each coordinate's own, unless turned frames mix the
// coordinates.
DPOINT3 PositionScale(DPOINT3 a, DPOINT3 b, bool turned) {
  if (turned) {
    const double m = std::max(LargestCoordinate(a), LargestCoordinate(b));
    return DPOINT3{m, m, m};
  }
  return DPOINT3{std::max(std::fabs(a.x), std::fabs(b.x)), std::max(std::fabs(a.y), std::fabs(b.y)),
                 std::max(std::fabs(a.z), std::fabs(b.z))};
}

// The shortest text of the degrees of an angle that reads back to the same
// radians; empty when none does.
std::string ExactAngleText(double radians) {
  const double degrees = radians * kDegreesPerRadian;
  for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, degrees);
    const double candidate = std::strtod(text, nullptr);
    if (candidate * kRadiansPerDegree == radians) return RoundTripText(candidate);
  }
  return "";
}

// The degrees written for an angle of radians computed from angles of
// magnitude scale (radians; 0 for an angle held as it is): the shorter of
// the text that reads back to the same radians and the one within the
// rounding of the computation. The two conversion factors are not exact
// inverses, so the plain degrees would not read back to the same radians;
// where no text does, the text within the rounding is stable from the second
// save on. Empty for a negligible angle.
std::string AngleText(double radians, double scale) {
  if (std::fabs(radians) <= kNegligiblePlacement) return "";
  const double degrees = radians * kDegreesPerRadian;
  const std::string within = DerivedNumberText(degrees, scale * kDegreesPerRadian);
  const std::string exact = ExactAngleText(radians);
  return !exact.empty() && exact.size() <= within.size() ? exact : within;
}

DPOINT3 Rotate(DPOINT3 v, DPOINT3 anglesDeg, int mode) {
  return RotatePointByAngles(0, 0, 0, v.x, v.y, v.z, anglesDeg.x * kRadiansPerDegree,
                             anglesDeg.y * kRadiansPerDegree, anglesDeg.z * kRadiansPerDegree,
                             mode);
}

double AngleValue(const std::string& text) { return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr); }

bool AnySurfaceTurned(const TOpticalSystem& system) {
  for (int i = 0; i < system.Count(); ++i) {
    const DPOINT3 a = system.Surface(i)->GetAngles();
    if (a.x != 0.0 || a.y != 0.0 || a.z != 0.0) return true;
  }
  return false;
}

// Absolute files carry every vertex and orientation as they are. Relative
// files carry, on record k, the change of orientation from surface k-1 to k
// (record 0: the orientation of the object plane) and the vertex of surface
// k+1 in the frame the reader rebuilds: the reader starts from untilted
// offsets and turns every surface from k on about vertex k by the change of
// record k, so the offset is written in the product of those turns. A
// position that is a difference of vertices, or that was taken back from
// another temperature (cooled), is written within its rounding.
std::vector<RecordPlacement> PlacementRecords(const TOpticalSystem& system, bool cooled) {
  const int n = system.Count();
  std::vector<RecordPlacement> records(n);
  const bool turned = AnySurfaceTurned(system);
  if (system.Info.Coord == 1) {
    for (int i = 0; i < n; ++i) {
      const DPOINT3 a = system.Surface(i)->GetAngles();
      records[i].position = GetSurfacePosition(system, i, i, 1);
      if (cooled) records[i].scale = PositionScale(records[i].position, records[i].position, turned);
      records[i].angles[0] = AngleText(a.x, 0.0);
      records[i].angles[1] = AngleText(a.y, 0.0);
      records[i].angles[2] = AngleText(a.z, 0.0);
    }
    return records;
  }
  std::vector<DPOINT3> turns;  // the turn of each record, outermost last
  DPOINT3 previous{};
  for (int k = 0; k < n; ++k) {
    const DPOINT3 a = system.Surface(k)->GetAngles();
    RecordPlacement& r = records[k];
    r.angles[0] = AngleText(a.x - previous.x, std::max(std::fabs(a.x), std::fabs(previous.x)));
    r.angles[1] = AngleText(a.y - previous.y, std::max(std::fabs(a.y), std::fabs(previous.y)));
    r.angles[2] = AngleText(a.z - previous.z, std::max(std::fabs(a.z), std::fabs(previous.z)));
    previous = a;
    turns.push_back(DPOINT3{AngleValue(r.angles[0]), AngleValue(r.angles[1]), AngleValue(r.angles[2])});
    if (k == n - 1) {
      r.hasPosition = false;
      break;
    }
    const DPOINT3 o = system.Surface(k)->GetOrigin();
    const DPOINT3 next = system.Surface(k + 1)->GetOrigin();
    DPOINT3 offset{next.x - o.x, next.y - o.y, next.z - o.z};
    for (int j = k; j >= 0; --j) offset = Rotate(offset, turns[j], 0);
    r.position = offset;
    r.scale = PositionScale(o, next, turned);
  }
  return records;
}

void PrintPlacement(std::FILE* out, const char* key, double value, double scale) {
  if (std::fabs(value) > kNegligiblePlacement)
    std::fprintf(out, "%s=%s; ", key, DerivedNumberText(value, scale).c_str());
}

void PrintAngle(std::FILE* out, const char* key, const std::string& degrees) {
  if (!degrees.empty()) std::fprintf(out, "%s=%s; ", key, degrees.c_str());
}

// A length or coefficient that a cooling took back from the temperature of
// use is written within its rounding.
std::string ScaledText(double value, bool cooled) { return DerivedNumberText(value, cooled ? value : 0.0); }

// One boundary of a surface, the outer ("ext", "Ext") or the inner ("int",
// "Int"): its full sizes (the record keeps half sizes), the shape where it is
// not round and the offsets that are not zero.
void PrintBoundary(std::FILE* out, const char* size, const char* key, double halfY, double halfX,
                   int type, double posY, double posX) {
  std::fprintf(out, "D%sY=%s; ", size, RoundTripText(2.0 * halfY).c_str());
  if (type != 0)
    std::fprintf(out, "D%sX=%s; BoundType%s=%d; ", size, RoundTripText(2.0 * halfX).c_str(), key,
                 type);
  if (posY != 0.0) std::fprintf(out, "BoundPosY%s=%s; ", key, RoundTripText(posY).c_str());
  if (posX != 0.0) std::fprintf(out, "BoundPosX%s=%s; ", key, RoundTripText(posX).c_str());
}

void WriteCommon(std::FILE* out, const TOpticalSystem& system) {
  const TOpticalSystemInformation& info = system.Info;
  // A line break in the name would end its statement early.
  std::string name = system.Name;
  std::replace(name.begin(), name.end(), '\n', ' ');
  std::replace(name.begin(), name.end(), '\r', ' ');
  std::fprintf(out, "Name=%s\n", name.c_str());
  std::fprintf(out, "MonochromeSystem=%d\n", info.MonochromeSystem);
  std::fprintf(out, "LambdaW=%s\n", RoundTripText(info.LambdaW).c_str());
  const int lines = std::min(info.Spectrum.Count(), kMaxWavelengths);
  std::fprintf(out, "Lambda=");
  for (int i = 0; i < lines; ++i)
    std::fprintf(out, i ? ",%s" : "%s", RoundTripText(info.Spectrum[i].wavelength).c_str());
  std::fprintf(out, "\nWeight=");
  for (int i = 0; i < lines; ++i)
    std::fprintf(out, i ? ",%s" : "%s", RoundTripText(info.Spectrum[i].weight).c_str());
  std::fprintf(out, "\n");
  std::fprintf(out, "Temperature=%s; Pressure=%s\n", RoundTripText(info.Temperature).c_str(),
               RoundTripText(info.Pressure).c_str());
  std::fprintf(out, "EnablePipe=%d\n", info.EnablePipe);
  if (system.Count() > 0)
    std::fprintf(out, "N1=%s\n", RoundTripText(system.Surface(0)->General.NBefore).c_str());
  std::fprintf(out, "Coord=%d\n", info.Coord);
  std::fprintf(out, "Difrac=%d\n", info.Difrac);
  std::fprintf(out, "Discrete=%s\n", RoundTripText(info.Discrete).c_str());
  std::fprintf(out, "ShowRecommendation=%d\n", info.ShowRecommendation);
  std::fprintf(out, "Nd=%d\n", info.Nd);
  std::fprintf(out, "Unit=%d\n", info.Unit);
  const int fields = std::min(info.AlfaM.Count(), kMaxFieldValues);
  std::fprintf(out, "AlfaM=");
  for (int i = 0; i < fields; ++i)
    std::fprintf(out, i ? ",%s" : "%s", RoundTripText(FieldValueForFile(info.AlfaM[i], info.Unit)).c_str());
  std::fprintf(out, ";\n");
  std::fprintf(out, "Nray=%d; DrawAllRays=%d\n", info.Nray, info.DrawAllRays);
  std::fprintf(out, "Nsurf=%d\n", system.Count());
  std::fprintf(out, "TurnSystem=%d\n\n", info.TurnSystem);
  std::fprintf(out, "ObjectFinite=%d\n", info.ObjectFinite);
  std::fprintf(out, "ImageFinite=%d\n\n", info.ImageFinite);
  std::fprintf(out, "AutoSetPupilParameters=%d\n", info.AutoSetPupilParameters);
  std::fprintf(out, "Naper=%d; Dentr=%s\n\n", info.Naper, RoundTripText(info.Dentr).c_str());
}

void WriteSurfaces(std::FILE* out, const TOpticalSystem& system, bool cooled) {
  const std::vector<RecordPlacement> placement = PlacementRecords(system, cooled);
  const int n = system.Count();
  for (int i = 0; i < n; ++i) {
    const TGeneralParameters g = system.Surface(i)->GetGeneralParameters();
    std::fprintf(out, "{ R=%s; ", ScaledText(g.R, cooled).c_str());
    if (ShapeOf(g.TypeAspher).RecordsEx()) std::fprintf(out, "Ex=%s; ", RoundTripText(g.Ex).c_str());
    std::fprintf(out, "Glass=\"%s\"; ", g.Glass.c_str());
    // The absorbance of a medium belongs to the surface that ends it, so the
    // record of a glass carries the Tau of the next surface.
    const double tau = i + 1 < n ? system.Surface(i + 1)->General.Tau : 0.0;
    if (tau != 0.0 && tau != 1.0) std::fprintf(out, "Tau=%s; ", RoundTripText(tau).c_str());
    if (placement[i].hasPosition) {
      const RecordPlacement& p = placement[i];
      PrintPlacement(out, "Dx", p.position.x, p.scale.x);
      PrintPlacement(out, "Dy", p.position.y, p.scale.y);
      PrintPlacement(out, "Dz", p.position.z, p.scale.z);
    }
    PrintAngle(out, "AlfaX", placement[i].angles[0]);
    PrintAngle(out, "AlfaY", placement[i].angles[1]);
    PrintAngle(out, "AlfaZ", placement[i].angles[2]);
    PrintBoundary(out, "ext", "Ext", g.DextY, g.DextX, g.BoundTypeExt, g.BoundPosYExt,
                  g.BoundPosXExt);
    if (g.DintY != 0.0)
      PrintBoundary(out, "int", "Int", g.DintY, g.DintX, g.BoundTypeInt, g.BoundPosYInt,
                    g.BoundPosXInt);
    std::fprintf(out, "}\n");
  }
  std::fprintf(out, "\n");
}

void WriteSurfaceSection(std::FILE* out, const TSurface& s, bool cooled) {
  const int zones = ZoneCount(s);
  const int coefficients = CoefficientCount(s);
  if (zones != 0) std::fprintf(out, "NRasterZones=%d\n", zones);
  if (coefficients != 0 || s.Shape().SectionWithoutCoefficients()) {
    std::fprintf(out, "TypeAspher=%d\n", s.General.TypeAspher);
    if (coefficients != 0) {
      std::fprintf(out, "AsCoef=");
      for (int i = 0; i < coefficients; ++i)
        std::fprintf(out, "%s%s", i ? "," : "", ScaledText(s.AsCoef[i], cooled).c_str());
      std::fprintf(out, ";\n\n");
    }
  }
  if (s.Hoe) {
    const THOEParameters& h = *s.Hoe;
    const int nv = std::min(h.Vh.Count(), kMaxPhaseCoefficients);
    std::fprintf(out, "Mhxy=%s; Wlh=%s; pD=%d; Quantum=%d; Nv=%d\n", RoundTripText(h.Mhxy).c_str(),
                 RoundTripText(h.Wlh).c_str(), h.pD, h.Quantum, nv);
    std::fprintf(out, "Vh=");
    for (int i = 0; i < nv; ++i)
      std::fprintf(out, "%s%s", i ? "," : "", ScaledText(h.Vh[i], cooled).c_str());
    std::fprintf(out, ";\n");
  }
  std::fprintf(out, "\n");
}

// "surface_N" or "surf_N_zone_M": sections that belong to the writer.
bool IsSurfaceOwnedSection(const std::string& lowerName) {
  int a = 0, b = 0;
  char rest = 0;
  if (std::sscanf(lowerName.c_str(), "surf_%d_zone_%d%c", &a, &b, &rest) == 2) return true;
  return std::sscanf(lowerName.c_str(), "surface_%d%c", &a, &rest) == 1;
}

// Copies the old file into the working copy without the surface and zone
// sections that the system no longer has, so that a plain surface never
// reads back a section left from an earlier content.
bool CopyWithoutStaleSections(const std::string& from, const std::string& to,
                              const std::set<std::string>& written) {
  std::FILE* in = OpenFile(from, "rb");
  // The working copy is only renamed over the file once complete: it needs
  // no trip to the disk of its own.
  constexpr TReplacementSafety kWorkingCopy = TReplacementSafety::Atomic;
  if (!in) return WriteFileReplacing(to, [](std::FILE*) { return true; }, "", kWorkingCopy);
  const bool ok = WriteFileReplacing(to, [&](std::FILE* out) {
    char line[TRead1NF::kLineSize];
    bool skipping = false;
    while (std::fgets(line, sizeof line, in)) {
      if (line[0] == '[') {
        std::string name = line + 1;
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty() && name.back() == ']') name.pop_back();
        name = Lower(name);
        skipping = IsSurfaceOwnedSection(name) && !written.count(name);
      }
      if (!skipping && std::fputs(line, out) == EOF) return false;
    }
    return std::ferror(in) == 0;
  }, "", kWorkingCopy);
  std::fclose(in);
  return ok;
}

// The writer's sections, printed into out, the stream the writer gives.
bool PrintSections(const TOpticalSystem& system, TReadNF& writer, std::FILE* out, bool cooled) {
  writer.RewriteSection("[Common]");
  WriteCommon(out, system);
  writer.EndSection();
  writer.RewriteSection("[Surfaces]");
  WriteSurfaces(out, system, cooled);
  writer.EndSection();
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& s = *system.Surface(i);
    if (!NeedsSurfaceSection(s)) continue;
    writer.RewriteSection(Bracketed(SurfaceSectionName(i)));
    WriteSurfaceSection(out, s, cooled);
    writer.EndSection();
    const int zones = ZoneCount(s);
    for (int m = 0; m < zones; ++m)
      s.RasterZones[m].Write(writer, Bracketed(ZoneSectionName(i, m)));
    if (zones) {
      std::fprintf(out, "\n");
      writer.EndSection();
    }
  }
  writer.FindSection("[Remark]");
  writer.EndSection();
  writer.Close();
  return !writer.UpdateFailed();
}

bool WriteSections(const TOpticalSystem& system, const std::string& path, bool cooled) {
  TReadNF writer;
  std::FILE* out = writer.Open(path, 1);
  if (!out) return false;
  writer.SetReplacementSafety(TReplacementSafety::Atomic);  // the working copy
  return PrintSections(system, writer, out, cooled);
}

// Local arrays of the "[Surfaces]" records, one element per record.
struct SurfaceRecords {
  explicit SurfaceRecords(int n)
      : r(n),
        ex(n),
        dx(n),
        dy(n),
        dz(n),
        dextY(n),
        dintY(n),
        dextX(n),
        dintX(n),
        posYExt(n),
        posXExt(n),
        posYInt(n),
        posXInt(n),
        alfaX(n),
        alfaY(n),
        alfaZ(n),
        tau(n + 1),
        boundExt(n),
        boundInt(n),
        glass(n) {}
  std::vector<double> r, ex, dx, dy, dz, dextY, dintY, dextX, dintX, posYExt, posXExt, posYInt,
      posXInt, alfaX, alfaY, alfaZ, tau;
  std::vector<int> boundExt, boundInt;
  std::vector<STRING> glass;

  void Register(TReadNF& reader) {
    const int n = static_cast<int>(r.size());
    reader.AddDouble("R", r.data(), n);
    reader.AddDouble("Ex", ex.data(), n);
    reader.AddDouble("D", dx.data(), n);
    reader.AddDouble("Dx", dx.data(), n);
    reader.AddDouble("Dy", dy.data(), n);
    reader.AddDouble("Dz", dz.data(), n);
    for (const char* key : {"Dnar", "Dext", "DextY"}) reader.AddDouble(key, dextY.data(), n);
    for (const char* key : {"Dwn", "Dint", "DintY"}) reader.AddDouble(key, dintY.data(), n);
    reader.AddDouble("DextX", dextX.data(), n);
    reader.AddDouble("DintX", dintX.data(), n);
    reader.AddInt("BoundTypeExt", boundExt.data(), n);
    reader.AddInt("BoundTypeInt", boundInt.data(), n);
    reader.AddDouble("BoundPosYExt", posYExt.data(), n);
    reader.AddDouble("BoundPosXExt", posXExt.data(), n);
    reader.AddDouble("BoundPosYInt", posYInt.data(), n);
    reader.AddDouble("BoundPosXInt", posXInt.data(), n);
    reader.AddDouble("AlfaX", alfaX.data(), n);
    reader.AddDouble("AlfaY", alfaY.data(), n);
    reader.AddDouble("AlfaZ", alfaZ.data(), n);
    // The value of record k belongs to surface k + 1.
    reader.AddDouble("Tau", tau.data() + 1, n);
    reader.AddString("Glass", glass.data(), n);
  }

  void Check(TFileValueCheck& check, int i) const {
    const std::string where = "on surface " + std::to_string(i + 1) + " of [Surfaces]";
    check.Radius("R", r[i], where);
    for (const auto& [key, values] :
         {std::pair<const char*, const std::vector<double>*>{"Ex", &ex}, {"Dx", &dx}, {"Dy", &dy},
          {"Dz", &dz}, {"DextY", &dextY}, {"DintY", &dintY}, {"DextX", &dextX},
          {"DintX", &dintX}, {"BoundPosYExt", &posYExt}, {"BoundPosXExt", &posXExt},
          {"BoundPosYInt", &posYInt}, {"BoundPosXInt", &posXInt}, {"AlfaX", &alfaX},
          {"AlfaY", &alfaY}, {"AlfaZ", &alfaZ}})
      check.Value(key, (*values)[i], where);
    // Record i carries the Tau of surface i + 1.
    check.Value("Tau", tau[i + 1], where);
    // A glass without a catalog is a bare refractive index.
    if (CatalogNameOf(glass[i]).empty()) check.Value("Glass", std::atof(glass[i].c_str()), where);
  }
};

void ReportRefusedFile(const char* fileName, const std::string& why) {
  const std::string text =
      std::string("The optical system file cannot be read:\n") + fileName + "\n" + why;
  ReportWarning(text, "Warning");
}

// The list of absent glasses ("a, b") with each name spelled as in the file.
std::string AsSpelled(const std::string& absent,
                      const std::map<std::string, std::string>& spellings) {
  std::string list;
  for (const std::string& glass : GlassListNames(absent)) {
    const auto spelled = spellings.find(glass);
    if (!list.empty()) list += ", ";
    list += spelled != spellings.end() ? spelled->second : glass;
  }
  return list;
}

std::string InSection(const std::string& name) { return "in " + Bracketed(name); }

void CheckZone(TFileValueCheck& check, const TRasterZone& z, const std::string& section) {
  const std::string where = InSection(section);
  for (const auto& [key, list] :
       {std::pair<const char*, const Mem<double>*>{"PackCoef", &z.PackCoef},
        {"MicroCoef", &z.MicroCoef}, {"Origin", &z.Origin}, {"Angle", &z.Angle},
        {"LimitUpper", &z.LimitUpper}, {"LimitLower", &z.LimitLower}})
    check.Values(key, list->Data(), list->Count(), where);
  // Hexagonal cells are found on a lattice of the first pitch.
  if (z.Packing == 3) check.Divisor("PackCoef", Coefficient(z.PackCoef, 0), where);
}

void ReadSurfaceSection(TReadNF& reader, TSurface& s, int index, TFileValueCheck& check) {
  s.NumericShape = 0;
  if (!reader.FindSection(Bracketed(SurfaceSectionName(index)))) return;
  Mem<double> coefficients;
  coefficients.Allocate(kMaxCoefficients, 1);
  int type = s.General.TypeAspher;
  int zones = 0, nv = 0, pD = 1, quantum = 2;
  double mhxy = 0.0, wlh = 0.0;
  double vh[kMaxPhaseCoefficients] = {};
  reader.AddInt("TypeAsfer", &type);
  reader.AddInt("TypeAspher", &type);
  if (coefficients.Nx()) reader.AddDouble("AsCoef", coefficients.Data(), coefficients.Nx());
  reader.AddInt("NRasterZones", &zones);
  reader.AddInt("Nv", &nv);
  reader.AddDouble("Mhxy", &mhxy);
  reader.AddDouble("Wlh", &wlh);
  reader.AddInt("pD", &pD);
  reader.AddInt("Quantum", &quantum);
  reader.AddDouble("Vh", vh, kMaxPhaseCoefficients);
  reader.ReadSection(0);

  const std::string where = InSection(SurfaceSectionName(index));
  check.Values("AsCoef", coefficients.Data(), coefficients.Nx(), where);
  check.Value("Mhxy", mhxy, where);
  check.Value("Wlh", wlh, where);
  check.Values("Vh", vh, kMaxPhaseCoefficients, where);

  s.General.TypeAspher = type;
  int count = 0;
  for (int i = 0; i < coefficients.Nx(); ++i)
    if (coefficients[i] != 0.0) count = i + 1;
  count = ShapeOf(type).FileCoefficientCount(count);
  if (count == 0) {
    s.AsCoef.Allocate(0, 0);
  } else {
    coefficients.Resize(count, 1);
    s.AsCoef = coefficients;
  }
  s.NumericShape = count != 0 ? 1 : 0;

  if (nv != 0) {
    THOEParameters hoe;
    hoe.Mhxy = mhxy;
    hoe.Wlh = wlh;
    hoe.pD = pD;
    hoe.Quantum = quantum;
    nv = std::clamp(nv, 1, kMaxPhaseCoefficients);
    if (hoe.Vh.Allocate(kMaxPhaseCoefficients, 1)) {
      for (int i = 0; i < kMaxPhaseCoefficients; ++i) hoe.Vh[i] = vh[i];
      s.SetHOEParameters(&hoe, nv);
    }
  } else {
    delete s.Hoe;
    s.Hoe = nullptr;
  }

  // A zone is made only for a zone section the file holds, so a count that
  // claims more zones than the file describes makes no more than it does.
  std::vector<TRasterZone> read;
  for (int m = 0; m < zones; ++m) {
    TRasterZone zone;
    const std::string section = ZoneSectionName(index, m);
    if (!zone.Read(reader, Bracketed(section))) break;
    CheckZone(check, zone, section);
    read.push_back(std::move(zone));
  }
  s.RasterZones.Allocate(0, 0);
  const int held = static_cast<int>(read.size());
  if (held > 0 && s.RasterZones.Allocate(held, 1))
    for (int m = 0; m < held; ++m) s.RasterZones[m] = read[m];
}

// Turns the surfaces to the angles of the records (degrees); in a relative
// file each record's change of orientation turns that surface and every later
// one about its vertex.
void ApplyRecordAngles(TOpticalSystem& system, const SurfaceRecords& records) {
  const int n = system.Count();
  const int coord = system.Info.Coord;
  for (int k = 0; k < n; ++k) {
    const int j = coord == 1 ? k : std::max(k - 1, 0);
    const DPOINT3 centre = system.Surface(k)->GetOrigin();
    const DPOINT3 target{records.alfaX[k] * kRadiansPerDegree, records.alfaY[k] * kRadiansPerDegree,
                         records.alfaZ[k] * kRadiansPerDegree};
    const DPOINT3 current = GetSurfaceOrientation(system, k, j, k == 0 ? 1 : coord);
    const DPOINT3 change{target.x - current.x, target.y - current.y, target.z - current.z};
    if (change.x == 0.0 && change.y == 0.0 && change.z == 0.0) continue;
    const int last = coord == 0 ? n - 1 : k;
    for (int s = k; s <= last; ++s) {
      const int reference = s == 0 ? j : s - 1;
      const DPOINT3 now = GetSurfaceOrientation(system, s, reference, coord);
      SetSurfaceOrientation(system, s, reference, centre,
                            DPOINT3{now.x + change.x, now.y + change.y, now.z + change.z}, coord);
    }
  }
}

void ApplySpectrum(TOpticalSystemInformation& info, const double* lambda, const double* weight) {
  int n = 1;
  for (int i = 0; i < kMaxWavelengths; ++i)
    if (lambda[i] != 0.0) n = i + 1;
  double w[kMaxWavelengths];
  double sum = 0.0, weighted = 0.0;
  for (int i = 0; i < n; ++i) {
    w[i] = weight[i] > 0.0 ? weight[i] : 1.0;
    sum += w[i];
    weighted += lambda[i] * w[i];
  }
  const double mean = weighted / sum;
  if (!info.Spectrum.Allocate(n, 1)) return;
  double lo = 1e20, hi = -1e20, nearest = lambda[0], distance = 10000.0;
  for (int i = 0; i < n; ++i) {
    info.Spectrum[i].wavelength = lambda[i];
    info.Spectrum[i].weight = w[i];
    lo = std::min(lo, lambda[i]);
    hi = std::max(hi, lambda[i]);
    if (std::fabs(lambda[i] - mean) < distance) {
      distance = std::fabs(lambda[i] - mean);
      nearest = lambda[i];
    }
  }
  if (info.LambdaW < lo || info.LambdaW > hi) info.LambdaW = nearest;
}

// The file holds the geometry at 20 degrees and the temperature of use; the
// geometry in memory has been adapted to the temperature of use, so a copy
// is taken back for the writing. Otherwise every save and reopen would scale
// the system once more; and the system itself keeps its values, which a way
// there and back would change in their last digits. Null when the system is
// at the reference temperature and is written as it stands.
std::unique_ptr<TOpticalSystem> CooledCopy(const TOpticalSystem& system) {
  if (system.Info.AppliedTemperature == kReferenceTemperature) return nullptr;
  auto cooled = std::make_unique<TOpticalSystem>(system);
  const double temperature = cooled->Info.Temperature;
  cooled->Info.Temperature = kReferenceTemperature;
  ApplyThermalExpansion(*cooled);
  cooled->Info.Temperature = temperature;
  return cooled;
}

}  // namespace

int PrintNewSystemFile(const TOpticalSystem& system, std::FILE* out) {
  const std::unique_ptr<TOpticalSystem> cooled = CooledCopy(system);
  TReadNF writer;
  std::FILE* into = writer.OpenInto(out);
  if (!into || !PrintSections(cooled ? *cooled : system, writer, into, cooled != nullptr)) {
    ReportBeep(kSimpleBeep);
    return 0;
  }
  return 1;
}

int WriteSystemFile(TOpticalSystem& system, const char* fileName, TReplacementSafety safety) {
  const std::string target = fileName ? std::string(fileName) : std::string(system.Name);
  if (target.empty() || IsReadOnly(target)) return 0;

  // The sections are rewritten in a working copy beside the file, which
  // replaces the file only when every section has been written.
  std::set<std::string> written;
  for (int i = 0; i < system.Count(); ++i) {
    const TSurface& s = *system.Surface(i);
    if (!NeedsSurfaceSection(s)) continue;
    written.insert(Lower(SurfaceSectionName(i)));
    for (int m = 0; m < ZoneCount(s); ++m) written.insert(Lower(ZoneSectionName(i, m)));
  }
  const std::unique_ptr<TOpticalSystem> cooled = CooledCopy(system);
  const std::string work = target + ".~os";
  bool ok = CopyWithoutStaleSections(target, work, written) &&
            WriteSections(cooled ? *cooled : system, work, cooled != nullptr);
  if (ok) {
    std::FILE* f = OpenFile(work, "r+b");
    ok = f && CommitReplacement(f, work, target, safety);
    if (f) std::fclose(f);
  }
  if (!ok) {
    RemoveFile(work);
    ReportBeep(kSimpleBeep);
    return 0;
  }
  return 1;
}

int ReadSystemFile(TOpticalSystem& system, const char* fileName, int nameMode) {
  TReadNF reader;
  if (!fileName || !reader.Open(fileName, 0)) return 0;
  // The file is read into a system of its own, which replaces the caller's
  // only when the whole file has passed its checks: a refused file leaves
  // the system as it was.
  TOpticalSystem loaded;
  loaded.Info = system.Info;
  loaded.Clear();
  TOpticalSystemInformation& info = loaded.Info;
  info.AlfaM.Allocate(kMaxFieldValues, 1);
  // The geometry of a file is that at the reference temperature.
  info.AppliedTemperature = kReferenceTemperature;
  info.N1 = 1.0;
  info.LoadedFlag = 1;
  info.TurnSystem = 0;
  double lambda[kMaxWavelengths] = {};
  double weight[kMaxWavelengths] = {};
  int surfaceCount = 0;
  char name[kNameSize] = {};

  const bool hasCommon = reader.FindSection("[Common]") != 0;
  reader.AddChars("Name", name);
  reader.AddInt("MonochromeSystem", &info.MonochromeSystem);
  reader.AddDouble("LambdaW", &info.LambdaW);
  reader.AddDouble("Lambda", lambda, kMaxWavelengths);
  reader.AddDouble("Weight", weight, kMaxWavelengths);
  reader.AddDouble("Temperature", &info.Temperature);
  reader.AddDouble("Pressure", &info.Pressure);
  reader.AddInt("EnablePipe", &info.EnablePipe);
  reader.AddDouble("N1", &info.N1);
  reader.AddInt("Coord", &info.Coord);
  reader.AddInt("Difrac", &info.Difrac);
  reader.AddDouble("Discrete", &info.Discrete);
  reader.AddDouble("Discrette", &info.Discrete);
  reader.AddInt("ShowRecommendation", &info.ShowRecommendation);
  reader.AddInt("Nd", &info.Nd);
  reader.AddInt("Unit", &info.Unit);
  if (info.AlfaM.Nx()) reader.AddDouble("AlfaM", info.AlfaM.Data(), info.AlfaM.Nx());
  reader.AddInt("Nray", &info.Nray);
  reader.AddInt("DrawAllRays", &info.DrawAllRays);
  reader.AddInt("Nsurf", &surfaceCount);
  reader.AddInt("Npow", &surfaceCount);
  reader.AddInt("TurnSystem", &info.TurnSystem);
  reader.AddInt("ObjectFinite", &info.ObjectFinite);
  reader.AddInt("ImageFinite", &info.ImageFinite);
  reader.AddInt("AutoSetPupilParameters", &info.AutoSetPupilParameters);
  reader.AddInt("Naper", &info.Naper);
  reader.AddDouble("Dentr", &info.Dentr);
  reader.ReadSection(0);

  TFileValueCheck check;
  const std::string common = InSection("Common");
  for (const auto& [key, value] : {std::pair<const char*, double>{"LambdaW", info.LambdaW},
                                   {"Temperature", info.Temperature},
                                   {"Pressure", info.Pressure},
                                   {"N1", info.N1},
                                   {"Discrete", info.Discrete},
                                   {"Dentr", info.Dentr}})
    check.Value(key, value, common);
  // The index of the surrounding medium divides in every preparation.
  check.Divisor("N1", info.N1, common);
  check.Values("Lambda", lambda, kMaxWavelengths, common);
  check.Values("Weight", weight, kMaxWavelengths, common);
  check.Values("AlfaM", info.AlfaM.Data(), info.AlfaM.Nx(), common);

  // The declared count makes no surface the file does not hold.
  const bool hasSurfaces = reader.FindSection("[Surfaces]") != 0;
  reader.ReadSection(0);
  const int held = reader.RecordCount();
  std::string refusal;
  if (!hasCommon && !hasSurfaces)
    refusal = "It has neither [Common] nor [Surfaces]: it is not an optical system file.";
  else if (held == 0)
    refusal = "It holds no surfaces: [Surfaces] is missing or has no records.";
  else if (surfaceCount <= 0)
    refusal = "Its [Common] section declares no surfaces (Nsurf).";
  else if (surfaceCount > held)
    refusal = "It declares " + std::to_string(surfaceCount) +
              " surfaces (Nsurf) but [Surfaces] holds " + std::to_string(held) +
              ": the file is damaged.";
  if (refusal.empty() && !check.Passed())
    refusal = check.Problem() + " is not a usable value: the file is damaged.";
  if (!refusal.empty()) {
    ReportRefusedFile(fileName, refusal);
    return 0;
  }

  info.Nd = std::clamp(info.Nd, kMinNodes, kMaxNodes);
  int fields = 1;
  for (int i = 0; i < info.AlfaM.Nx(); ++i)
    if (info.AlfaM[i] != 0.0) fields = i + 1;
  if (info.AlfaM.Nx() == 0)
    info.AlfaM.Allocate(1, 1);
  else
    info.AlfaM.Resize(fields, 1);
  for (int i = 0; i < info.AlfaM.Nx(); ++i)
    info.AlfaM[i] = FieldDegreesFromFile(info.AlfaM[i], info.Unit);

  SurfaceRecords records(surfaceCount);
  reader.FindSection("[Surfaces]");
  records.Register(reader);
  reader.ReadSection(0);
  // The glass names as the file spells them, for the message on glasses
  // that cannot be found.
  std::map<std::string, std::string> glassSpellings;
  DPOINT3 running{};
  // The surfaces are gathered first and handed to the system in one block:
  // adding them one by one would copy the list once a surface.
  std::vector<std::unique_ptr<TSurface>> surfaces;
  surfaces.reserve(static_cast<std::size_t>(std::max(surfaceCount, 0)));
  for (int i = 0; i < surfaceCount && check.Passed(); ++i) {
    records.Check(check, i);
    surfaces.push_back(std::make_unique<TSurface>());
    TSurface* s = surfaces.back().get();
    if (i > 0) s->General.NAfter = s->General.NBefore = surfaces[i - 1]->General.NAfter;
    TGeneralParameters g = s->GetGeneralParameters();
    g.R = records.r[i];
    g.Curv = g.R == 0.0 ? 0.0 : 1.0 / g.R;
    g.Ex = records.ex[i];
    g.Glass = Lower(records.glass[i]);
    glassSpellings.emplace(g.Glass, records.glass[i]);
    if (info.Coord == 1) {
      g.Dx = records.dx[i], g.Dy = records.dy[i], g.Dz = records.dz[i];
    } else {
      g.Dx = running.x, g.Dy = running.y, g.Dz = running.z;
      running = DPOINT3{running.x + records.dx[i], running.y + records.dy[i],
                        running.z + records.dz[i]};
    }
    const double dextY = records.dextY[i] > 0.0 ? records.dextY[i] : kMinimumAperture;
    const double dextX = records.dextX[i] > 0.0 ? records.dextX[i] : dextY;
    g.DextY = dextY / 2.0;
    g.DextX = dextX / 2.0;
    g.DintY = records.dintY[i] / 2.0;
    g.DintX = records.dintX[i] / 2.0;
    g.BoundTypeExt = records.boundExt[i];
    g.BoundTypeInt = records.boundInt[i];
    g.BoundPosYExt = records.posYExt[i];
    g.BoundPosXExt = records.posXExt[i];
    g.BoundPosYInt = records.posYInt[i];
    g.BoundPosXInt = records.posXInt[i];
    g.TypeAspher = g.Ex != 0.0 ? ShapeConic : RoundShape(g.R);
    g.Tau = records.tau[i];
    g.AlfaX = g.AlfaY = g.AlfaZ = 0.0;
    s->SetGeneralParameters(&g);
    ReadSurfaceSection(reader, *s, i, check);
  }
  reader.Close();
  const int made = static_cast<int>(surfaces.size());
  if (made > 0 && !loaded.Surfaces.Allocate(made, 1)) return 0;
  for (int i = 0; i < made; ++i) loaded.Surfaces[i] = surfaces[i].release();
  loaded.BumpRevision();
  if (!check.Passed()) {
    ReportRefusedFile(fileName, check.Problem() + " is not a usable value: the file is damaged.");
    return 0;
  }
  loaded.Surface(0)->General.NAfter = info.N1;
  ApplyRecordAngles(loaded, records);
  ApplySpectrum(info, lambda, weight);

  system.Clear();
  system.Info = loaded.Info;
  system.Surfaces = loaded.Surfaces;
  loaded.Surfaces.Allocate(0, 0);
  if (nameMode == 0 && name[0] != '\0')
    system.Name = name;
  else if (nameMode == 1)
    system.Name = fileName;
  system.BumpRevision();

  // Glasses are looked up in small letters; the user is told of them as the
  // file spells them.
  const std::string absent = ComputeSurfaceIndices(system, system.Info.LambdaW, 0.0, 0.0);
  if (!absent.empty()) {
    ReportAbsentGlasses(AsSpelled(absent, glassSpellings));
    return 0;
  }
  return PrepareSystem(system, 0.0, 1, 1) >= 0 ? 1 : 0;
}

void NewDefaultSystem(TOpticalSystem& system) {
  system.Clear();
  constexpr double kGap = 10.0;      // mm between the two planes
  constexpr double kHalfSize = 5.0;  // semi-aperture
  for (const double x : {0.0, kGap}) {
    TSurface* s = new TSurface(x, 0.0, 0.0);
    s->General.DextX = s->General.DextY = kHalfSize;
    s->General.TypeAspher = ShapePlane;
    system.AddSurface(s);
  }
  PrepareSystem(system, 0.0, 1, 1);
}
