#pragma once
// TSpotDiagram: the modeless "Spot diagram" window: one square box per beam
// of the edited system with the points where a regular pupil sample lands
// relative to the chief ray, coloured by wavelength, a vertical scale bar of
// the meridional extent on the left and the field value under each box. It
// follows the edited document: every change of the system recomputes it.
//
// Entry point of the editor's command 10135 "&Spot-diagram": the editor makes
// one with its frame as parent, its document and its one TSpotParameters
// record (kept as "[Spot]" in its settings file), and destroys it when the
// command is given again, which the window posts to its parent to close
// itself after saving its settings into the record.
//
// TSpotSettings: the small modal dialog of the box size and the ray count.

#include <string>

#include "analysis/spot_diagram_data.h"
#include "analysis/spot_parameters.h"
#include "editor/document_subscription.h"
#include "ui/dialogs/color_dialog.h"

class TCGraph;
class TMultiEdit;
class TOPalette;
class TViewIndicationDlg;

// The texts of the plot: the scale bar's span and a beam's field value
// (minutes for Unit 1), "%-10.4g" without blanks.
std::string SpotScaleLabel(double span);
std::string SpotBeamLabel(double field, int unit);

class TSpotDiagram : public TColorDlg {
 public:
  TSpotDiagram(TWindow* parent, TSystemDocument& document, TSpotParameters& record,
               TOPalette* palette = nullptr);
  ~TSpotDiagram() override;

  void SetupWindow() override;
  // The window's place, scale mode and plot background into the record.
  virtual int SaveSettings();
  // Recomputes and redraws the whole diagram.
  void Compute();

  void CmScale(WPARAM id);
  void CmColors();
  void CmSetting();
  void CmHelp();
  void CmLegendClosed();
  LRESULT EvPlotBackground(WPARAM, LPARAM);
  void EvClose();
  void EvDestroy();

  TSpotParameters& Record;
  int ScaleMode;
  TSpotDiagramData Data;  // the last computation
  TCGraph* Plot;
  TViewIndicationDlg* Legend = nullptr;  // the newest legend, or null

 private:
  void Draw();

  TSystemDocument& document_;
  TDocumentSubscription subscription_;
  TOPalette* palette_;

  DECLARE_RESPONSE_TABLE(TSpotDiagram);
};

class TSpotSettings : public TColorDlg {
 public:
  explicit TSpotSettings(TSpotDiagram* spot);
  ~TSpotSettings() override;

  void SetupWindow() override;
  // Reads both edits; refuses values out of range with a message. 1 taken.
  int Apply();
  void CmApply();
  void CmOk();
  void CmHelp();

 protected:
  void SetControlColors() override;

 private:
  TSpotDiagram* spot_;
  int field_, nray_;  // the edits' values before they are checked
  TMultiEdit* edits_;

  DECLARE_RESPONSE_TABLE(TSpotSettings);
};
