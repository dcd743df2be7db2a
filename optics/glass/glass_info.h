#pragma once
// TGlassInfo: everything the system asks of a material. Refractive index at a
// wavelength, as catalogued or relative to air at a temperature and pressure,
// Abbe number and partial dispersion, spectral range, density, thermal
// expansion and the thermal change of index.
//
// Wavelengths are micrometres; every operation first normalises them, taking
// a value below 0.02 as millimetres and one above 100 as nanometres.
// Temperatures are degrees Celsius (reference 20), pressures millimetres of
// mercury (reference 760). Catalogued indices are relative to air at the
// reference temperature and pressure.
//
// Result codes of the array operations: 1 every wavelength served, -2 a
// wavelength outside the glass's range (or an index that does not exist
// there), -5 no thermal data, -1 no transmittance data, 0 an unknown formula.

class TGlassInfo {
 public:
  virtual ~TGlassInfo() = default;

  // nu = (nA - 1) / (nB - nC) and p = |nB - nA| / (nB - nC) for the first three
  // wavelengths, both 0 for fewer wavelengths or a dispersion of 1e-5 or less.
  virtual void GetAbbeNumber(int count, const double lambda[], double* nu, double* p);
  // The catalogued index, 0.0 when it is not available there.
  virtual double GetIndex(double lambda);
  // 0.0: no catalog holds transmittance data the model uses.
  virtual double GetTransmittance(int a, int b, double lambda);
  // The index relative to air at t and p; negated when the result code is not 1.
  virtual double GetIndexInAir(double lambda, double t, double p);
  virtual int GetIndicesInAir(int count, const double lambda[], double t, double p, double out[]);

  // Catalogued indices; a wavelength that cannot be served leaves its element unwritten.
  virtual int GetIndices(int count, const double lambda[], double out[]) = 0;
  virtual int GetTransmittances(int a, int b, int count, const double lambda[], double out[]) = 0;
  virtual double GetLambdaMin() = 0;  // micrometres
  virtual double GetLambdaMax() = 0;  // micrometres
  virtual double GetDensity() = 0;    // g/cm³
  // Thermal expansion, 1e-7 per degree.
  virtual double GetExpansionCoef(double t) = 0;
  virtual double GetMeanExpansionCoef(double t1, double t2) = 0;
  // Thermal change of the index, 1e-7 per degree.
  virtual double GetDnDT(double t, double lambda) = 0;
  virtual double GetMeanDnDT(double t1, double t2, double lambda) = 0;
};

// A wavelength given in millimetres, micrometres or nanometres, in micrometres.
double NormalizeWavelength(double lambda);

// Index of standard air relative to vacuum at the wavelength (micrometres),
// temperature (°C) and pressure (mm Hg).
double AirIndex(double lambda, double t, double p);
