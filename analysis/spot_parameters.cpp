#include "analysis/spot_parameters.h"

#include <algorithm>

#include "foundation/keyword_section.h"

namespace {

using P = TSpotParameters;
constexpr TKeywordSection kSpotSection{"[Spot]",
                                       KeywordKey<&P::Field>("Field"),
                                       KeywordKey<&P::Nray>("Nray"),
                                       KeywordKey<&P::Position>("Position", ";\n"),
                                       KeywordKey<&P::BkColor>("BkColor", ";\n"),
                                       KeywordKey<&P::Scale>("Scale", ";\n"),
                                       KeywordKey<&P::Mmin>("Mmin", "; "),
                                       KeywordKey<&P::Mmax>("Mmax", ";\n"),
                                       KeywordKey<&P::Smin>("Smin", "; "),
                                       KeywordKey<&P::Smax>("Smax", ";\n\n")};

}  // namespace

void InitSpotParameters(TSpotParameters& p) { p = TSpotParameters{}; }

void ClampSpotParameters(TSpotParameters& p) {
  if (p.Field == 0) p.Field = kSpotFieldDefault;
  if (p.Nray == 0) p.Nray = kSpotNrayDefault;
  p.Field = std::clamp(p.Field, kSpotFieldMin, kSpotFieldMax);
  p.Nray = std::clamp(p.Nray, kSpotNrayMin, kSpotNrayMax);
  for (int& c : p.BkColor) c = std::clamp(c, 0, 255);
}

void ReadSpotSection(TRead1NF& file, TSpotParameters& p) {
  p.Scale = 0;
  p.Position[0] = p.Position[1] = -1;
  p.BkColor[0] = p.BkColor[1] = p.BkColor[2] = 0;
  kSpotSection.Read(file, p);
}

void WriteSpotSection(TRead1NF& file, const TSpotParameters& p) { kSpotSection.Write(file, p); }
