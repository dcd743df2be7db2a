#pragma once
// The checks that the numbers of a system file pass before they replace a
// system: every value finite and no larger than arithmetic on lengths can
// square and multiply without overflow, and every radius one whose
// curvature is such a number too. The first value that fails is kept, named
// by its key and where it stands, for the message that refuses the file.

#include <string>

class TFileValueCheck {
 public:
  // where: "in [Common]", "on surface 3 of [Surfaces]", "in [Surf_2_Zone_1]".
  void Value(const char* key, double value, const std::string& where);
  void Values(const char* key, const double* values, int count, const std::string& where);
  void Radius(const char* key, double radius, const std::string& where);
  // A value that divides, such as a pitch: usable and not 0.
  void Divisor(const char* key, double value, const std::string& where);

  bool Passed() const { return problem.empty(); }
  // "Dx=-nan on surface 3 of [Surfaces]"; empty while every value passed.
  const std::string& Problem() const { return problem; }

 private:
  void Refuse(const char* key, double value, const std::string& where);
  std::string problem;
};
