#pragma once
// TShowEasyAberrationsDlg: the modeless "Aberrations" window: a meridional
// and a sagittal plot side by side in one of three views (transverse
// aberration, wave aberration, distortion), with lists of the beams and
// wavelengths below. It follows the edited document: every change of the
// system refills the lists and recomputes the curves. The numbers stay in
// Curves, where the text report and the printout read them.
//
// Entry point of the editor's command 10155 "&Aberrations": the editor makes
// one with its frame as parent and its document, keeps the pointer, and
// destroys it when the command is given again, which the window posts to its
// parent to close itself. Settings: section "[Aberrations Window]" of the
// settings file.

#include <string>

#include "analysis/aberration_curves.h"
#include "analysis/windows/aberrations_report.h"
#include "editor/system_document.h"
#include "ui/dialogs/color_dialog.h"

class TCGraph;
class TComboBox;
class TControl;
class TOPalette;
class TViewIndicationDlg;

class TShowEasyAberrationsDlg : public TColorDlg {
 public:
  TShowEasyAberrationsDlg(TWindow* parent, TSystemDocument& document,
                          TOPalette* palette = nullptr, const std::string& settingsFile = "");
  ~TShowEasyAberrationsDlg() override;

  void SetupWindow() override;
  // Writes the "[Aberrations Window]" section; 1 when written.
  virtual int SaveSettings();
  // Refills the two lists and the plot titles from the system.
  void SetAberrationLegend();
  // Recomputes the curves of the current selection and view and draws them.
  void ComputeCurves();
  // The wavelength nearest to lambda becomes the selection (the first of
  // equal distances).
  void SelectNearestWavelength(double lambda);
  // What the report shows of the window now.
  TAberrationsReportInput ReportInput() const;

  // Menu commands and messages.
  void CmScale(WPARAM id);
  void CmView(WPARAM id);
  void CmColors();
  void CmAsText();
  void CmPrint();
  void CmHelp();
  void CmLegendClosed();
  LRESULT EvPlotBackground(WPARAM, LPARAM color);
  void EvBeamList();
  void EvWavelengthList();
  void EvClose();
  void EvSysCommand(UINT command, TPoint& point);
  void EvSize(UINT sizeType, TSize& size);
  void EvTimer(UINT id);
  void EvDestroy();
  // The delayed layout: controls follow the client area's change.
  void Layout();

  TViewIndicationDlg* Legend = nullptr;  // the newest legend, or null
  TAberrationCurves Curves;
  TAberrationRanges Ranges;
  int BeamSelection = -1, WavelengthSelection = -1;
  int ScaleMode = CM_SCALE_AUTO;
  int View = CM_VIEW_TRANSVERSE;
  int Position[4] = {-1, -1, -1, -1};  // left, top, width, height
  int BkColor[3] = {0, 0, 0};
  TRect LastClient, InitialWindow;
  TCGraph* MeridionalPlot;
  TCGraph* SagittalPlot;
  TComboBox* BeamList;
  TComboBox* WavelengthList;
  std::string SettingsFile;
  std::string ReportFile;  // the last report written, for its window and printout
  std::string LastPdf;     // the last printout

 private:
  void ReadSettings();
  void CheckMenu(int id, bool on);
  // The meridional curves and the beams that do not pass.
  void DrawMeridional();
  const TSystemImage& System() const { return document_.System(); }

  TSystemDocument& document_;
  TDocumentSubscription subscription_;
  TOPalette* palette_;

  DECLARE_RESPONSE_TABLE(TShowEasyAberrationsDlg);
};
