#pragma once
// TPropertiesObjectDlg: the " Object " page: where object and image lie (at
// infinity or at a finite distance), the distance from the object plane to
// the first optical surface, the field values ("Y coord") in degrees,
// minutes or millimetres, the rays drawn per field value, and the switches
// for internal reflection and for tracing past the bounds. Moving the object
// between infinity and a finite distance turns field angles into heights
// and back through the entrance pupil's distance, and applies the folder.

#include "properties/windows/number_fields.h"
#include "properties/windows/properties_page.h"

class TPropertiesObjectDlg : public TPropertiesPage {
 public:
  // A field text of 255 characters holds at most this many numbers.
  static constexpr int kMaximumFields = 128;

  explicit TPropertiesObjectDlg(TSystemPropertiesFolder* folder);

  void SetupWindow() override;
  int EnterPage() override;
  int LeavePage() override;
  void FillPage() override { Fill(); }
  int CommitPage(int ask) override { return Commit(ask); }

  void Fill();
  // 0, with the system as it was, when a number is refused.
  int Commit(int ask = 1);

  void EvObjectChange();
  void EvImageChange();
  void CmDegrees() { SetUnit(0); }
  void CmMinutes() { SetUnit(1); }
  void CmMillimetres() { SetUnit(2); }

 private:
  void SetUnit(int unit);
  std::string FieldText() const;

  TNumberFields fields_;
  std::string shownFields_;

  DECLARE_RESPONSE_TABLE(TPropertiesObjectDlg);
};
