#pragma once
// TViewIndicationDlg: the "Colors" legend of the analysis plots: a column of
// up to 20 labels in the colours the curves are drawn with, the wavelengths
// when all wavelengths are plotted, else the beams. Its owner refills it
// after every computation; when it is destroyed it tells the owner with
// WM_COMMAND 1124; an owner of several legends asks the one it holds whether
// it is the one going (Closing), so that an older legend's end leaves the
// newest in place.

#include <string>

#include "optics/system/optics_system_fwd.h"
#include "ui/dialogs/color_dialog.h"

class TOPalette;

class TViewIndicationDlg : public TColorDlg {
 public:
  static constexpr int kLabels = 20;
  enum { kFromAberrations = 0, kFromSpotDiagram = 1 };

  // system: the system whose beams and wavelengths are listed (not owned).
  TViewIndicationDlg(TWindow* parent, const TOpticalSystem* system, int beam, int wavelength,
                     int mode, TOPalette* palette = nullptr);
  ~TViewIndicationDlg() override;

  // Makes, shows and returns a new legend of the owner, its top-left corner
  // at the owner's client origin.
  static TViewIndicationDlg* Open(TWindow* owner, const TOpticalSystem* system, int beam,
                                  int wavelength, int mode, TOPalette* palette);

  void SetupWindow() override;
  // Takes the selections, rewrites heading and labels, fits the window.
  void Fill(int beam, int wavelength);
  void EvDestroy();
  // True from the start of its destruction.
  bool Closing() const { return closing_; }

  // What the labels show now: the heading, the label texts and colours.
  std::string Heading() const { return heading_; }
  int Count() const { return count_; }
  std::string Label(int i) const { return i >= 0 && i < kLabels ? texts_[i] : std::string(); }
  // The text colour of label i, or the grey of a blank label.
  COLORREF LabelColor(int i) const;

 protected:
  void SetControlColors() override;

 private:
  const TOpticalSystem* system_;
  TOPalette* palette_;
  int beam_, wavelength_, mode_;
  std::string heading_;
  std::string texts_[kLabels];
  int count_ = 0;
  bool closing_ = false;

  DECLARE_RESPONSE_TABLE(TViewIndicationDlg);
};
