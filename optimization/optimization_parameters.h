#pragma once
// The variables of an optimisation: construction data of the edited system
// (a curvature, a thickness, a shape or holographic coefficient of a chosen
// surface in a chosen configuration), each with a lower and an upper bound.
// Apply is the optimiser's only way of changing the system. The set is kept
// in the ".par" file:
//
//   [Common]
//   NumPar=2
//
//   [Parameters]
//   { Config=0; Surf=1; Left=-1e+10; Right=1e+10; Type="R" }
//   { Config=0; Surf=2; Left=0; Right=1e+10; Type="T" }
#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "optics/image/optics_image_fwd.h"
#include "optics/surface/optics_surface_fwd.h"

struct TParameterDescription {
  // "R" curvature, "T" distance to the next surface, "A<n>" shape
  // coefficient n, "H<n>" holographic coefficient n.
  STRING Type;
  double Left = 0.0;   // lower bound
  double Right = 0.0;  // upper bound
  double Value = 0.0;  // current value, never stored in the file
  int Surf = -1;       // surface index, 0 = object plane
  int Config = 0;      // configuration index
};

class TOptimizationParameters {
 public:
  void SetSystem(TSystemImage* system) { system_ = system; }
  TSystemImage* System() const { return system_; }

  int Count() const { return Table.Count(); }
  // A copy of record i; a default record outside the table.
  TParameterDescription Get(int i) const;
  double Value(int i) const { return Table[i].Value; }
  void SetValue(int i, double v) { Table[i].Value = v; }
  double Left(int i) const { return Table[i].Left; }
  double Right(int i) const { return Table[i].Right; }

  // Index of the first record of that configuration, surface and type; -1.
  int Find(int config, int surf, const STRING& type) const;
  // Replaces the record of the same configuration, surface and type, else
  // takes the first empty default slot, else appends.
  void Add(const TParameterDescription& description);
  // 1 for a known type with distinct bounds on a surface index >= 0.
  int IsValid(int i) const;
  void RemoveInvalid();
  // Every record's Value from the system, each in its configuration.
  void ReadValues();
  // Gives record i the value and changes the system. 1 done (or nothing to
  // change), 0 refused: then the record and the system are as they were.
  int Apply(int i, double value);

  // 1 when the file held a usable variables section.
  int ReadFile(const std::string& fileName);
  // A set without variables writes an empty set, so that removing every
  // variable and saving gives a file without them. 1 when written.
  int WriteFile(const std::string& fileName);

  Mem<TParameterDescription> Table;  // one row

 private:
  // The refusals of Apply, checked before anything changes. For "T" the
  // direction of the axial ray leaving surface s goes to direction.
  int ApplyThickness(int s, double value);
  int ApplyShapeCoefficient(TSurface& surface, int n, double value);

  TSystemImage* system_ = nullptr;
};

// The order n of an "A<n>" or "H<n>" type: the decimal number after its
// letter, truncated.
int ParameterOrder(const STRING& type);
