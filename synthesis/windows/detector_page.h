#pragma once
// TTestDetector: the " Detector " page: no detector, or a round, rectangle
// or matrix detector with its sizes, and white noise.

#include "ui/dialogs/book_mark_folder.h"
#include "ui/dialogs/multi_edit.h"

class TTestObjectFolder;
class TTestObject;

class TTestDetector : public TBookMarkDlg {
 public:
  explicit TTestDetector(TTestObjectFolder* folder);

  void SetupWindow() override;
  int LeavePage() override;
  int TransferFromControls();
  int TransferToControls();
  TTestObject* GetDetector();
  void EvTypeChange();

 private:
  TTestObjectFolder& folder_;
  TMultiEdit edits_;
  float diameter_ = 0, ly_ = 0, lz_ = 0, dy0_ = 0, dz0_ = 0, noise_ = 0;

  DECLARE_RESPONSE_TABLE(TTestDetector);
};
