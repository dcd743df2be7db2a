#pragma once
// The two one-surface pages of the "Insert element" folder: "Mirror"
// (TMirrorDlg) and "Single surface" (TSingleSurface). Each asks for a radius
// and for the angle between the surface normal and the chief ray, in
// degrees ("grad") or arc minutes ("min"), and builds one surface tilted by
// that angle in the drawing plane, moved onto the middle of the beam and
// sized to it. The mirror reflects; the single surface is a plain boundary
// whose media the insertion gives.

#include "editor/windows/base_element_dlg.h"

class TComboBox;

class TOneSurfacePage : public TBaseElementDlg {
 public:
  void SetupWindow() override;
  void BuildElement() override;

  // The unit combo box's row changed: the angle is shown in the new unit.
  void UnitChanged();
  void FieldChanged() { DrawPreview(1); }

  double Angle = 0.0;   // in the displayed unit
  double Radius = 0.0;
  double UnitFactor;    // radians per displayed unit
  TComboBox* Unit;

 protected:
  TOneSurfacePage(TElementFolder* folder, int resId, int radiusId, bool mirror);

 private:
  bool Mirror;

  DECLARE_RESPONSE_TABLE(TOneSurfacePage);
};

class TMirrorDlg : public TOneSurfacePage {
 public:
  explicit TMirrorDlg(TElementFolder* folder);

  DECLARE_RESPONSE_TABLE(TMirrorDlg);
};

class TSingleSurface : public TOneSurfacePage {
 public:
  explicit TSingleSurface(TElementFolder* folder);

  DECLARE_RESPONSE_TABLE(TSingleSurface);
};
