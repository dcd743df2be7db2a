#pragma once
// TNarcissDlg: the modal "Narcissus analysis(paraxial approximation)" dialog:
// temperatures, the reflected share, the spectral band, the scanner surface
// and the largest scan angle are typed; "Compute" fills the table with the
// apparent temperature difference per surface and scan position and their
// total. The system it gets is a copy, owned by the opener.
//
// RunNarcissusAnalysis is the editor's command 10143: it refuses systems it
// can't analyse, copies (and, object at infinity, turns) the edited system,
// runs the dialog and disposes of the copy.

#include "analysis/narcissus_table.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/tables/table_window.h"

class TGauge;

// The result table: numbers of the surfaces in teal.
class TMyTableWindow : public TTableWindow {
 public:
  using TTableWindow::TTableWindow;
  ~TMyTableWindow() override;
  void GetCellColors(int column, int row, const char* text, COLORREF& textColor,
                     COLORREF& background) override;
};

class TNarcissDlg : public TColorDlg {
 public:
  static constexpr int kMinimumRows = 30;

  TNarcissDlg(TWindow* parent, TSystemImage* system, TNarcissParameters* parameters, int turned);
  ~TNarcissDlg() override;

  void SetupWindow() override;
  void CmCompute();
  void CmClose();
  void CmHelp();
  void EvClose();

  // The table as last computed (also when the window shows only part).
  const TNarcissusTable& Result() const { return result_; }
  TMyTableWindow* Table() const { return table_; }

 protected:
  void SetControlColors() override;

 private:
  // Reads the edits into a record; false, with the message shown, when a
  // field holds no number.
  bool ReadEdits(TNarcissParameters& p);
  void ShowTable();
  void Enable(bool on);

  TSystemImage* system_;
  TNarcissParameters* parameters_;
  int turned_;
  TMyTableWindow* table_ = nullptr;
  TGauge* gauge_ = nullptr;
  int running_ = 0;
  TNarcissusTable result_;

  DECLARE_RESPONSE_TABLE(TNarcissDlg);
};

// The editor's command: beeps with fewer than two surfaces, warns when the
// image is at infinity, otherwise runs the dialog on a copy.
void RunNarcissusAnalysis(TWindow* parent, const TSystemImage& system);
