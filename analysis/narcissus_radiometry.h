#pragma once
// Radiometry of the Narcissus analysis: Planck's spectral radiance over a
// band, integrated by Simpson's rule on 21 equally spaced wavelengths, and
// the factor that turns a share of returned cold radiation into an apparent
// temperature difference of the scene.

// Composite Simpson rule over n equally spaced samples y[0..n-1] on [a, b];
// 0 for n <= 1. For odd n the usual weights 1, 4, 2, ..., 4, 1.
double SimpsonIntegral(int n, const double* y, double a, double b);

// Radiation constants of the radiance in these units: wavelength in µm,
// temperature in kelvin.
constexpr double kPlanckC1 = 37405.0;
constexpr double kPlanckC2 = 14387.9;
// Celsius to kelvin, as the analysis takes it.
constexpr double kCelsiusZero = 273.2;
// Wavelength samples of a band.
constexpr int kBandSamples = 21;

// L(λ, T) = c1 / (λ⁵ (exp(c2 / (T λ)) - 1)).
double PlanckRadiance(double micrometres, double kelvin);
// ∂L/∂T at (λ, T).
double PlanckRadianceSlope(double micrometres, double kelvin);
// Radiance and its temperature slope summed over the band [from, to] by
// SimpsonIntegral on kBandSamples wavelengths.
double BandRadiance(double from, double to, double kelvin);
double BandRadianceSlope(double from, double to, double kelvin);

// K = (L_housing - L_detector) · fraction / (∂L/∂T at the scene), the
// temperature difference (°C) per unit of returned share. Temperatures in °C.
double NarcissusFactor(double from, double to, double housing, double detector,
                       double scene, double fraction);
