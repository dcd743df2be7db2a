#include "optics/image/system_image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "optics/system/system_preparation.h"

TSystemImage::TSystemImage() = default;

TSystemImage::~TSystemImage() {
  if (Count() > 0) Clear();
  FreeElements();
}

void TSystemImage::FreeElements() {
  Elements.Allocate(0, 0);
}

void TSystemImage::Clear() {
  FreeElements();
  for (int i = 0; i < Count(); ++i) {
    TSurface* s = Surface(i);
    if (s->EditData) s->EditData->Selected = 0;
  }
  SelectionFlag = 0;
  HitElement = -1;
  HitSurface = -1;
  Modified = 0;
  TOpticalSystem::Clear();
}

void TSystemImage::EnsureEditData() {
  PrepareSystem(*this, 0.0, 1, 0);
  for (int i = 0; i < Count(); ++i)
    if (Surface(i)->EditData == nullptr) Surface(i)->EditData = new TEditSurfaceData;
}

void TSystemImage::AddSurface(TSurface* surface) {
  TOpticalSystem::AddSurface(surface);
  Modified = 1;
}

void TSystemImage::DeleteSurface(int i) {
  TOpticalSystem::DeleteSurface(i);
  Modified = 1;
}

void TSystemImage::RemoveSurface(TSurface* surface) {
  const int i = IndexOfSurface(surface);
  if (i >= 0) TOpticalSystem::DeleteSurface(i);
  Modified = 1;
}

void TSystemImage::InsertSurface(TSurface* surface, int i) {
  TOpticalSystem::InsertSurface(surface, i);
  Modified = 1;
}

void TSystemImage::AddElement(const TOpticalElement& element) {
  Elements.Append(element);
  for (int k = 0; k < element.Count(); ++k)
    if (IndexOfSurface(element.Surface(k)) < 0) AddSurface(element.Surface(k));
}

void TSystemImage::BuildElements(int computeBounds) {
  FreeElements();
  if (Count() == 0) return;
  // The elements are made of this system's own surfaces, in order, and
  // stored in one block: appending them one by one would copy every element
  // made so far once an element.
  std::vector<TOpticalElement> made;
  TOpticalElement working(0.0, 0.0, 0.0);
  working.AddSurface(*this, Surface(0));
  for (int i = 1; i < Count(); ++i) {
    // Exactly ±1 behind the previous surface: it meets air, the element ends.
    // A surrounding medium of another index never splits.
    if (std::fabs(Surface(i - 1)->General.NAfter) == 1.0) {
      made.push_back(working);
      working.Clear();
    }
    working.AddSurface(*this, Surface(i));
  }
  made.push_back(working);
  if (!Elements.Allocate(static_cast<int>(made.size()), 1)) return;
  for (std::size_t e = 0; e < made.size(); ++e) Elements.data[e] = made[e];
  if (computeBounds) ComputeBounds();
}

void TSystemImage::TakeDesign(const TSystemImage& draft) {
  std::vector<int> marks;
  for (int e = 0; e < ElementCount(); ++e) marks.push_back(Elements.data[e].Selected);
  TSystemImage copy(draft);
  TakeSystem(copy);
  const int n = std::min(ElementCount(), static_cast<int>(marks.size()));
  for (int e = 0; e < n; ++e) Elements.data[e].Selected = marks[static_cast<std::size_t>(e)];
}

void TSystemImage::TakeSystem(TSystemImage& source) {
  FreeElements();
  SelectionFlag = 0;
  HitElement = -1;
  HitSurface = -1;
  // The source's elements point at the surfaces that change hands.
  source.FreeElements();
  std::swap(Surfaces, source.Surfaces);
  std::swap(Info, source.Info);
  std::swap(Configurations, source.Configurations);
  CurrentConfiguration = source.CurrentConfiguration;
  BumpRevision();
  EnsureEditData();
  BuildElements();
}
