#include "optics/image/system_image.h"

TSystemImage::TSystemImage(const TSystemImage& source) : TOpticalSystem(source) {
  CopyEditorState(source);
}

TSystemImage& TSystemImage::operator=(const TSystemImage& source) {
  if (this == &source) return *this;
  // The elements point at the surfaces the base assignment replaces.
  FreeElements();
  TOpticalSystem::operator=(source);
  CopyEditorState(source);
  return *this;
}

void TSystemImage::CopyEditorState(const TSystemImage& source) {
  Configurations = source.Configurations;
  CurrentConfiguration = source.CurrentConfiguration;

  Modified = source.Modified;
  for (int k = 0; k < 4; ++k) Bounds[k] = source.Bounds[k];
  Beams = source.Beams;

  // Each element names the copy's surfaces at the source's indices.
  Elements = source.Elements;
  for (int e = 0; e < ElementCount(); ++e) {
    TOpticalElement& element = Elements[e];
    for (int k = 0; k < element.Count(); ++k) {
      const int i = source.IndexOfSurface(element.Surfaces[k]);
      element.Surfaces[k] = i >= 0 ? Surface(i) : nullptr;
    }
  }
}
