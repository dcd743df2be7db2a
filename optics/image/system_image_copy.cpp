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

  EnableSave = source.EnableSave;
  EnablePosition = source.EnablePosition;
  EnableName = source.EnableName;
  GridAxes = source.GridAxes;
  FillComponent = source.FillComponent;
  ShowCourseBeam = source.ShowCourseBeam;
  ShowCardinalPlanes = source.ShowCardinalPlanes;
  ViewPropertiesOfSelectedElements = source.ViewPropertiesOfSelectedElements;
  ShowPupilsForEachBeam = source.ShowPupilsForEachBeam;
  BeamAnimation = source.BeamAnimation;
  LensAnimation = source.LensAnimation;

  NStepUndoMax = source.NStepUndoMax;
  UndoCounter = source.UndoCounter;
  RedoLimit = source.RedoLimit;
  UndoLabels = source.UndoLabels;

  AutoAxesStep = source.AutoAxesStep;
  AxesStepZ = source.AxesStepZ;
  AxesStepY = source.AxesStepY;

  Modified = source.Modified;
  for (int k = 0; k < 4; ++k) {
    Bounds[k] = source.Bounds[k];
    FramePosition[k] = source.FramePosition[k];
  }
  BackgroundColor = source.BackgroundColor;
  Beams = source.Beams;

  SelectionFlag = source.SelectionFlag;
  HitElement = source.HitElement;
  HitSurface = source.HitSurface;
  DragOrigin = source.DragOrigin;

  // Each element names the copy's surfaces at the source's indices.
  Elements = source.Elements;
  for (int e = 0; e < ElementCount(); ++e) {
    TOpticalElement& element = Elements.data[e];
    for (int k = 0; k < element.Count(); ++k) {
      const int i = source.IndexOfSurface(element.Surfaces.data[k]);
      element.Surfaces.data[k] = i >= 0 ? Surface(i) : nullptr;
    }
  }
}
