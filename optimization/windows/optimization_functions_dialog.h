#pragma once
// TOptimizationFunctionsDlg: the modal "Optimization functions" dialog. For
// the configuration shown it edits the targets and weights of the eight
// function rows, the beams with their weights, the rays per beam, the
// spectral mode, where the image surface goes, sagittal rays and the
// Narcissus figure, all straight on the folder's TOptimizationFunctions:
// paging, unit changes, the combo boxes, "Init parameters", "Load" and
// "Save" act on it at once, and Cancel only drops the page's last edits.
//
// The beams grid has ten rows, or one per beam when there are more (it then
// scrolls), so no beam is dropped on commit.
#include <memory>
#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "optimization/optimization_functions.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/tables/direct_table.h"

class TMultiEdit;

// Grids of fixed rows and columns: no row menu.
class TFunctionsTable : public TWinDirectTable {
 public:
  using TWinDirectTable::TWinDirectTable;
  void CellRButtonDown(const TPoint&) override {}
};
class TBeamsTable : public TWinDirectTable {
 public:
  using TWinDirectTable::TWinDirectTable;
  void CellRButtonDown(const TPoint&) override {}
};

class TOptimizationFunctionsDlg : public TColorDlg {
 public:
  static constexpr int kFunctionRows = 8;
  static constexpr int kBeamRows = 10;

  // systemFile names the edited system's file: Load and Save start beside it.
  TOptimizationFunctionsDlg(TWindow* parent, TOptimizationFunctions& functions,
                            std::string systemFile);
  ~TOptimizationFunctionsDlg() override;
  void SetupWindow() override;

  void CmPreviousConfiguration();
  void CmNextConfiguration();
  void CmInitParameters();
  void CmUnitGrad();
  void CmUnitMin();
  void CmUnitMm();
  void CbnSpectralMode();
  void CbnImageSurface();
  void CmOk();
  void CmCancel();
  void CmLoad();
  void CmSave();
  void EvDestroy();

  TBeamsTable* BeamsTable() const { return beamsTable_; }
  TFunctionsTable* FunctionsTable() const { return functionsTable_; }

  // The page from the object, and the page back into it.
  void TransferToDialog();
  void TransferFromDialog();

  int Configuration = 0;
  int Rays = 3;
  double NarcissusWeight = 0.0;
  int ScannerSurface = 0;
  int Infrared = 0;
  // The grids' arrays: beams (Y, Z in the unit shown, W) and function rows.
  Mem<double> Y, Z, W;
  Mem<double> Required, Weight;

 private:
  void SetUnit(int unit);
  void BuildBeamsTable(int rows);
  int BeamRows() const { return Y.Nx(); }
  TSystemImage& System() const { return *functions_.System(); }

  TOptimizationFunctions& functions_;
  std::string systemFile_;
  std::unique_ptr<TMultiEdit> edits_;
  TBeamsTable* beamsTable_ = nullptr;
  TFunctionsTable* functionsTable_ = nullptr;
  Mem<STRING> RowTitles;
  Mem<int> BeamNumbers;
  DECLARE_RESPONSE_TABLE(TOptimizationFunctionsDlg);
};
