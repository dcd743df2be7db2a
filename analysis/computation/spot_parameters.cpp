#include "analysis/computation/spot_parameters.h"

#include <algorithm>

#include "foundation/keyword_file.h"

void InitSpotParameters(TSpotParameters& p) { p = TSpotParameters{}; }

void ClampSpotParameters(TSpotParameters& p) {
  if (p.Field == 0) p.Field = kSpotFieldDefault;
  if (p.Nray == 0) p.Nray = kSpotNrayDefault;
  p.Field = std::clamp(p.Field, kSpotFieldMin, kSpotFieldMax);
  p.Nray = std::clamp(p.Nray, kSpotNrayMin, kSpotNrayMax);
  for (int& c : p.BkColor) c = std::clamp(c, 0, 255);
}

void ReadSpotParameters(const char* fileName, TSpotParameters& p) {
  p.Scale = 0;
  p.Position[0] = p.Position[1] = -1;
  p.BkColor[0] = p.BkColor[1] = p.BkColor[2] = 0;
  TRead1NF reader;
  if (!reader.Open(fileName, 0)) return;
  if (reader.FindSection("[Spot]")) {
    reader.AddInt("Field", &p.Field);
    reader.AddInt("Nray", &p.Nray);
    reader.AddInt("Position", p.Position, 2);
    reader.AddInt("BkColor", p.BkColor, 3);
    reader.AddInt("Scale", &p.Scale);
    reader.AddDouble("Mmin", &p.Mmin);
    reader.AddDouble("Mmax", &p.Mmax);
    reader.AddDouble("Smin", &p.Smin);
    reader.AddDouble("Smax", &p.Smax);
    reader.ReadSection(0);
  }
  reader.Close();
}

int WriteSpotParameters(const char* fileName, const TSpotParameters& p) {
  TRead1NF writer;
  std::FILE* out = writer.Open(fileName, 1);
  if (!out) return 0;
  writer.RewriteSection("[Spot]");
  std::fprintf(out, "Field=%d\n", p.Field);
  std::fprintf(out, "Nray=%d\n", p.Nray);
  std::fprintf(out, "Position=%d, %d;\n", p.Position[0], p.Position[1]);
  std::fprintf(out, "BkColor=%d, %d, %d;\n", p.BkColor[0], p.BkColor[1], p.BkColor[2]);
  std::fprintf(out, "Scale=%d;\n", p.Scale);
  std::fprintf(out, "Mmin=%g; Mmax=%g;\n", p.Mmin, p.Mmax);
  std::fprintf(out, "Smin=%g; Smax=%g;\n\n", p.Smin, p.Smax);
  writer.EndSection();
  writer.Close();
  return writer.UpdateFailed() ? 0 : 1;
}
