#pragma once
// The ".anm" animation file beside a system file: a keyword text file with
// a [Common] section (Continuous and the *All rotation settings), a [Beam]
// section for the beam animation and one "[Elem_N]" section per animated
// element (N its 0-based index). Every key the file leaves out keeps its
// default.

#include <string>

#include "animation/animation_info.h"
#include "foundation/mem.h"

// The directory of the system file, its base name and ".anm".
std::string AnimationFileName(const std::string& systemFile);

struct TBeamAnimationSettings {
  int Continuous = 1;
  int Nray = 0;          // below 1: the system's own ray count
  int NStep = 20;        // below 1: 20
  float Beam[10] = {};   // the first two bound the sweep; 0, 0: the system's fields
};

// False when the file can't be opened or asks for more steps than a cycle
// makes (after a message); the settings then keep their defaults.
bool ReadBeamAnimationSettings(const std::string& file, TBeamAnimationSettings& settings);
// Replaces the [Beam] section by the values the sweep uses.
bool RewriteBeamSection(const std::string& file, int nray, double lower, double upper, int nstep);

// The [Common] keys of the lens animation.
struct TLensAnimationCommon {
  int Continuous = 1;
  double RotAll[3][2] = {};                      // per axis (Z, Y, X): min, max
  double dRotAll[3] = {};                        // per axis
  double RotOriginAll[3] = {kRotationOriginUnset, 0.0, 0.0};
  int AllRotation = 0;
};

// Reads [Common] and the element sections of elements 0 .. elementCount - 1
// into fresh records, in element order. -1 when the file can't be opened or
// a range and step ask for more steps than a cycle makes (after a message;
// the records empty, common as it was), else the number of records.
int ReadLensAnimationFile(const std::string& file, int elementCount, TLensAnimationCommon& common,
                          Mem<TElementAnimationInfo>& records);

// The file given to the user to fill in: [Common], the [Beam] section of the
// system's ray count and field range, and an element section template. The
// field values give the range (smallest and largest).
bool WriteDefaultAnimationFile(const std::string& file, int nray, const Mem<double>& fieldValues);
