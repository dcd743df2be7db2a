#pragma once
// The quick tables: two small modeless dialogs beside the editing view that
// show where the first selected surface stands ("Quick position", Z Y X) and
// how it is turned ("Quick rotate", angles in degrees), globally (Abs) or
// relative to the surface before it (SBS). They follow the selection and a
// drag in the view through Update; Apply moves or turns the selected surfaces
// (SBS: every surface from the first selected one on) by the difference
// between the typed and the shown values, as one undo step. Abs and SBS set
// the system's coordinate mode. Closing one asks the frame to close it (its
// Decenter or Tilt command).

#include <memory>

#include "editor/system_document.h"
#include "ui/dialogs/color_dialog.h"

class TMultiEdit;
class TRadioButton;

// Controls of both tables.
constexpr int kQuickFirstEdit = 10260;   // along the axis: "Z", "Gamma (Z)"
constexpr int kQuickSecondEdit = 10265;  // "Y", "Beta (Y)"
constexpr int kQuickThirdEdit = 10270;   // "X", "Alfa (X)"
constexpr int kQuickAbs = 10245;
constexpr int kQuickSbs = 10250;
constexpr int kQuickApply = 10205;

// What the two tables share: the fields, the coordinate mode and the
// surface they show.
class TQuickTableDlg : public TColorDlg {
 public:
  ~TQuickTableDlg() override;

  void SetupWindow() override;
  void CmAbs();
  void CmSbs();
  void EvClose();

  int SurfaceIndex() const { return Index; }

 protected:
  // resource: the dialog template; closeCommand: the frame's command that
  // opens and closes the table.
  TQuickTableDlg(TWindow* parent, TSystemDocument& document, const char* resource,
                 UINT closeCommand);
  // The values anew with no offset.
  virtual void Refill() = 0;
  // Surface index from the selection; caption and radio buttons. prefix is
  // "Decenter" or "Tilt".
  void FollowSelection();
  void ShowState(const char* prefix);
  // The change, with the table's coordinate mode, as one undo step (none
  // when nothing changed). Then the frame's refresh.
  void ApplyChange(const TSystemDocument::TChangeFunction& change, const char* label);
  bool IsSelected(int i) const;

  TSystemDocument& Document;
  const TSystemImage& System;
  std::unique_ptr<TMultiEdit> Edits;
  int Index = 0;
  double First = 0.0, Second = 0.0, Third = 0.0;
  TRadioButton* Abs;  // children: the window deletes them
  TRadioButton* Sbs;
  int Mode;

 private:
  UINT CloseCommand;

  DECLARE_RESPONSE_TABLE(TQuickTableDlg);
};

class TQuickPositionTableDlg : public TQuickTableDlg {
 public:
  TQuickPositionTableDlg(TWindow* parent, TSystemDocument& document);
  // dx, dy: the live drag offset in world units; 0 elsewhere.
  void Update(double dx, double dy);
  void CmApply();

 protected:
  void Refill() override { Update(0.0, 0.0); }

  DECLARE_RESPONSE_TABLE(TQuickPositionTableDlg);
};

class TQuickInclinationTableDlg : public TQuickTableDlg {
 public:
  TQuickInclinationTableDlg(TWindow* parent, TSystemDocument& document);
  // angle: added to the third angle, radians (every caller passes 0).
  void Update(double angle);
  void CmApply();

 protected:
  void Refill() override { Update(0.0); }

  DECLARE_RESPONSE_TABLE(TQuickInclinationTableDlg);
};
