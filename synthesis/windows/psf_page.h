#pragma once
// TTestPSFPage: the " PSF " page: the beam (field point) whose PSF the
// isoplanar image uses.

#include "ui/dialogs/book_mark_folder.h"
#include "ui/dialogs/multi_edit.h"

class TTestObjectFolder;

class TTestPSFPage : public TBookMarkDlg {
 public:
  explicit TTestPSFPage(TTestObjectFolder* folder);

  void SetupWindow() override;
  int LeavePage() override;
  int TransferFromControls();
  int TransferToControls();
  void EvBeamChange();

 private:
  TTestObjectFolder& folder_;
  TMultiEdit edits_;
  double fieldY_ = 0.0, fieldX_ = 0.0;

  DECLARE_RESPONSE_TABLE(TTestPSFPage);
};
