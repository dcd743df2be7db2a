#pragma once
// Small edited systems built in code, and a private temporary directory for
// each test so that snapshots and scratch files of fixed names stay apart.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "optics/image/system_image.h"
#include "tests/support/file_contents.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"

struct SurfaceRow {
  double x;           // vertex along the axis
  const char* glass;  // medium behind: a bare index, "refl"
  double halfSize = 10.0;
  double radius = 0.0;
};

// Plane or spherical surfaces on the axis; prepared, with elements.
inline void BuildSystem(TSystemImage& system, const std::vector<SurfaceRow>& rows) {
  for (const SurfaceRow& row : rows) {
    auto* s = new TSurface(row.x, 0.0, 0.0);
    s->General.TypeAspher = row.radius == 0.0 ? ShapePlane : ShapeSphere;
    s->General.R = row.radius;
    s->General.DextY = row.halfSize;
    s->General.Glass = row.glass;
    system.AddSurface(s);
  }
  system.Info.LambdaW = 0.54;  // inside the default spectrum
  system.EnsureEditData();
  system.BuildElements();
}

// Object plane, a lens 10..15 of index 1.5, image plane: elements
// {object}, {lens}, {image}.
inline std::vector<SurfaceRow> SingletSpecs() {
  return {{0.0, "1"}, {10.0, "1.5"}, {15.0, "1"}, {100.0, "1"}};
}

// Points about the system of SingletSpecs, and what lies there for a view
// whose pixel is kPixel wide: the element and the surface inside it, -1 for
// none.
constexpr double kPixel = 0.05;
struct PointCase {
  const char* name;
  DPOINT point;
  int element;
  int surface;
};
inline std::vector<PointCase> SingletPoints() {
  return {{"empty_space", {50.0, 50.0}, -1, -1},
          {"object_plane", {0.0, 2.0}, 0, 0},
          {"inside_lens", {12.5, -3.0}, 1, -1},
          {"lens_back", {15.02, 9.0}, 1, 1},
          {"above_lens", {12.5, 10.5}, -1, -1}};
}

// Object, singlet, a cemented doublet and the image: five elements.
inline std::vector<SurfaceRow> ZoomSpecs() {
  return {{0.0, "1", 10.0}, {10.0, "1.5"}, {15.0, "1"}, {30.0, "1.6"},
          {33.0, "1.5"},    {36.0, "1"},   {60.0, "1"}, {100.0, "1", 20.0}};
}

// Points TMP at a fresh directory (the program's temporary directory is made
// inside it) and answers every question Yes, keeping the reports.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMP");
    hadTmp_ = old != nullptr;
    if (old) oldTmp_ = old;
    ::setenv("TMP", scratch_.path().c_str(), 1);
  }
  void TearDown() override {
    if (hadTmp_)
      ::setenv("TMP", oldTmp_.c_str(), 1);
    else
      ::unsetenv("TMP");
  }

  std::string Path(const std::string& name) const { return scratch_ / name; }

  // The texts of the warnings and questions so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const TReport& r : reports_.Reports())
      if (r.kind != TReport::Kind::Beep) texts.push_back(r.text);
    return texts;
  }

  ScratchDirectory scratch_;
  ReportLog reports_;

 private:
  bool hadTmp_ = false;
  std::string oldTmp_;
};

inline std::vector<DPOINT3> Origins(const TSystemImage& system) {
  std::vector<DPOINT3> origins;
  for (int i = 0; i < system.Count(); ++i) origins.push_back(system.Surface(i)->GetOrigin());
  return origins;
}
