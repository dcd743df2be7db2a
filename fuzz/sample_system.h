#pragma once
// A small system for the readers whose files refer to a system (variables,
// functions): a singlet of three wavelengths and three fields, so that
// surface, configuration and wavelength indices have something to name.

#include <cstdlib>
#include <string>

#include "optics/image/system_image.h"
#include "optics/image/system_text.h"

namespace fuzz {

inline const char kSingletText[] =
    "[Common]\nName=Singlet\nLambdaW=0.587562\nLambda=0.486133,0.587562,0.656273\n"
    "Weight=1,1,1\nAlfaM=0,2,4;\nNray=5\nNsurf=4\nImageFinite=1\nNaper=2; Dentr=25\n\n"
    "[Surfaces]\n{ R=0; Glass=\"\"; Dx=10; DextY=60; }\n{ R=100; Glass=\"1.5168\"; Dx=5; DextY=30; }\n"
    "{ R=-100; Glass=\"\"; Dx=95; DextY=30; }\n{ R=0; Glass=\"\"; DextY=30; }\n";

// A fresh copy of the singlet, read once, for each input.
inline TSystemImage Singlet() {
  static const TSystemImage singlet = [] {
    TSystemImage system;
    if (!ReadSystemFileText(system, kSingletText)) std::abort();
    return system;
  }();
  return singlet;
}

}  // namespace fuzz
