#pragma once
// TLightSource: a light source as its design folder edits it: what kind of
// emitter it is, how large, and the band of its spectrum sampled by a number
// of lines. A point source has no size; a disk has its diameter in sizeY; a
// rectangle has both sides.

#include <string>

enum class TLightSourceKind { Point = 0, Disk, Rectangle };
constexpr int kLightSourceKinds = 3;

struct TLightSource {
  int kind = static_cast<int>(TLightSourceKind::Point);
  double sizeY = 1.0;  // mm
  double sizeZ = 1.0;  // mm
  double lambdaMin = 0.4358;  // micrometres
  double lambdaMax = 0.7;
  int lines = 3;  // spectral lines across the band, both ends included
};

// Empty when the source can be taken; else the message that names the
// value it cannot.
std::string LightSourceFault(const TLightSource& source);
