#pragma once
// What the properties tables ask of the optimisation: whether a cell's
// value is one of the variables the optimiser may change, so that the
// tables can mark it (red on light green). The names are the optimiser's:
// "R" (radius), "T" (thickness), "A<k>" (aspheric coefficient k, from 1),
// "H<k>" (holographic coefficient k). The optimisation panel implements it
// and hands it to the folder.

#include <string>

class TOptimizationMarks {
 public:
  virtual ~TOptimizationMarks() = default;
  // True when the variable of the surface (from 0) in the configuration is
  // enabled.
  virtual bool IsVariable(const std::string& type, int surface, int configuration) const = 0;
};

// The colours of a marked cell.
constexpr unsigned kMarkedVariableText = 0x0000FF;        // red
constexpr unsigned kMarkedVariableBackground = 0xD8FFD8;  // light green
