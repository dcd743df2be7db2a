#pragma once
// Every random number of the program comes from one integer source: a linear
// congruential generator s := s * 22695477 + 1 (mod 2^32) that starts at 1 and
// yields bits 16..30 of s, 0 ... 32767. It is never seeded, so every run draws
// the same sequence and results can be reproduced.

constexpr int kRandomMax = 32767;

// The next integer of the source, 0 ... kRandomMax.
int RandomInteger();
// Puts the source back to its state at start-up.
void ResetRandomSource();

// Uniform on [a, b], both ends reachable.
double RandomUniform(double a, double b);
// Uniform with the given mean and standard deviation.
double RandomUniformSigma(double mean, double sigma);
// Approximately normal, from a table of quantiles; always within mean ± 3 sigma.
double RandomGauss(double mean, double sigma);
