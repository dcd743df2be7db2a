#pragma once
// TEditorViewState: how the editor shows the edited system, beside the
// design and never part of it or of its file: the view options the
// editor's settings file keeps, the axes steps the view last drew, whether
// an animation runs, and the frame's place as the settings file gave it.

struct TEditorViewState {
  // Kept in the editor's settings file.
  int EnableSave = 1;  // the settings are written at the close
  int EnablePosition = 1;
  int EnableName = 1;
  int GridAxes = 1;
  int FillComponent = 1;
  int ShowCourseBeam = 0;
  int ShowCardinalPlanes = 0;
  int ViewPropertiesOfSelectedElements = 0;
  int ShowPupilsForEachBeam = 0;  // cardinal planes: the pupils of every field point

  int BeamAnimation = 0;
  int LensAnimation = 0;

  // The axes steps in world units: the user's, or with AutoAxesStep the
  // ones the view drew last.
  int AutoAxesStep = 1;
  double AxesStepZ = 0.0;
  double AxesStepY = 0.0;

  int FramePosition[4] = {0, 0, 0, 0};  // left, top, right, bottom
};
