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
  const int n = Count();
  if (n == 0) return;
  // Each element is a run of this system's own surfaces; runs and elements
  // are stored in one block each: appending them one by one would copy
  // every element (and every surface pointer) made so far once a surface.
  std::vector<int> firsts{0};
  for (int i = 1; i < n; ++i)
    // Exactly ±1 behind the previous surface: it meets air, the element ends.
    // A surrounding medium of another index never splits.
    if (std::fabs(Surface(i - 1)->General.NAfter) == 1.0) firsts.push_back(i);
  const int count = static_cast<int>(firsts.size());
  if (!Elements.Allocate(count, 1)) return;
  for (int e = 0; e < count; ++e) {
    const int first = firsts[static_cast<std::size_t>(e)];
    const int end = e + 1 < count ? firsts[static_cast<std::size_t>(e) + 1] : n;
    TOpticalElement& element = Elements[e];
    if (!element.Surfaces.Allocate(end - first, 1)) continue;
    element.Position = Surface(first)->GetOrigin();
    for (int i = first; i < end; ++i) {
      element.Surfaces[i - first] = Surface(i);
      if (Surface(i)->EditData && Surface(i)->EditData->Selected) element.Selected = 1;
    }
  }
  if (computeBounds) ComputeBounds();
}

std::vector<int> TSystemImage::ElementMarks() const {
  std::vector<int> marks;
  for (int e = 0; e < ElementCount(); ++e) marks.push_back(Elements[e].Selected);
  return marks;
}

void TSystemImage::PutElementMarks(const std::vector<int>& marks) {
  const int n = std::min(ElementCount(), static_cast<int>(marks.size()));
  for (int e = 0; e < n; ++e) Elements[e].Selected = marks[static_cast<std::size_t>(e)];
}

void TSystemImage::TakeDesign(const TSystemImage& draft) {
  const std::vector<int> marks = ElementMarks();
  TSystemImage copy(draft);
  TakeSystem(copy);
  PutElementMarks(marks);
}

void TSystemImage::TakeSystem(TSystemImage& source) {
  FreeElements();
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
