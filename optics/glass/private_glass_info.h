#pragma once
// TPrivateGlassInfo: a glass of the text catalog, its index interpolated in
// the measured table: one point gives a constant, two a straight line, three
// the curve n = A + B/(lambda - C), four or more either a natural cubic spline
// ("spl") or the four nearest points fitted by
// n = A + B w + C/(w - 0.028) + D/(w - 0.028)², w the wavelength in nanometres
// squared ("hrz"). The text catalog carries no thermal data.

#include "optics/glass/glass_info.h"
#include "optics/glass/private_record.h"

class TPrivateGlassInfo : public TGlassInfo {
 public:
  explicit TPrivateGlassInfo(const TPrivateRecord& record);

  int GetIndices(int count, const double lambda[], double out[]) override;
  int GetTransmittances(int a, int b, int count, const double lambda[], double out[]) override;
  double GetLambdaMin() override;
  double GetLambdaMax() override;
  // The catalogued density, else an estimate from the index at 0.5893 µm.
  double GetDensity() override;
  double GetExpansionCoef(double) override { return 0.0; }
  double GetMeanExpansionCoef(double, double) override { return 0.0; }
  double GetDnDT(double, double) override { return 0.0; }
  double GetMeanDnDT(double, double, double) override { return 0.0; }

 private:
  double Interpolate(double lambda) const;

  const TPrivateRecord record_;
};
