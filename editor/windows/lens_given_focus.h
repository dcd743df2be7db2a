#pragma once
// TLensGivenFocus: the "Lens" page. A single thick lens in air given by its
// focal length, glass, radii, thickness and bending, kept consistent while
// the user types (TLensOptics); the bending slider under the fields sets
// the bending from -50 to +50 in steps of 0.5. The lens is built as two
// surfaces whose apertures are fitted to the beam.
//
// A focal length is taken when the user leaves its field (or the folder
// builds the lens): its first digits alone would ask for lenses that a
// thick lens can't be. Until the user gives a thickness, the page keeps the
// lens thick enough that its faces don't cross in the beam.

#include <memory>

#include "editor/windows/base_element_dlg.h"
#include "editor/windows/lens_page_optics.h"
#include "editor/windows/slider_throttle.h"

class THSlider;

class TLensGivenFocus : public TBaseElementDlg {
 public:
  static constexpr int kSliderMin = 0;
  static constexpr int kSliderMax = 200;
  static constexpr int kSliderTicks = 20;
  // What the focal-length edit shows for a focal length that can't be kept.
  static constexpr char kUnreachable[] = "---";

  explicit TLensGivenFocus(TElementFolder* folder);
  ~TLensGivenFocus() override;

  void SetupWindow() override;
  void ReadGlass() override;
  void BuildElement() override;

  const TLensOptics& Optics() const { return Lens; }
  THSlider* Slider() const { return BendingSlider; }

  void R1Changed();
  void R2Changed();
  void ThicknessChanged();
  void FocusTyped();
  void FocusChanged();
  void EvHScroll(UINT code, UINT thumbPos, HWND control);

 private:
  // Reads one field into value; false when it did not change.
  bool ReadChanged(int controlId, double current, double* value);
  void ShowFocusUnreachable();
  // The bending field and the slider follow the radii; the preview redraws.
  void ShowBending();
  void ApplyBending();
  void SliderMoved(UINT code);
  void Write(double* value);
  // The page's own thickness follows the lens until the user types one.
  void FitThickness();

  TLensOptics Lens;
  THSlider* BendingSlider;
  TSliderThrottle Throttle;
  // Cleared while the page writes its own fields, whose change notices
  // must not be taken for the user's typing.
  bool Update = true;
  // The focal-length field holds typing not yet taken.
  bool FocusPending = false;
  bool ThicknessTyped = false;

  DECLARE_RESPONSE_TABLE(TLensGivenFocus);
};
