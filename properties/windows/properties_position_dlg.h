#pragma once
// TPropertiesPositionDlg: the " Position " page: the place (mm) and tilt
// (degrees) of the current surface, in global coordinates ("Absolute") or in
// the frame of the surface before it ("Sequence"). In "Sequence" the
// surfaces behind the edited one move and turn with it; in "Absolute" it
// moves alone. "Next -->" and "<-- Previous" step through the surfaces.

#include "properties/windows/number_fields.h"
#include "properties/windows/properties_page.h"

class TPropertiesPositionDlg : public TPropertiesPage {
 public:
  explicit TPropertiesPositionDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { Refresh(); }
  int CommitPage(int ask) override;

  void Refresh();
  // The tilt first, then the place; 0 when a field is not a number.
  int Commit();

  void CmAbsolute();
  void CmSequence();
  void CmNext();
  void CmPrevious();

 private:
  void FillPosition(int i);
  void FillTilt(int i);
  // The surface the values of surface i are given against, and the frame.
  int Reference(int i) const;
  int FrameMode(int i) const;

  TNumberFields fields_;

  DECLARE_RESPONSE_TABLE(TPropertiesPositionDlg);
};
