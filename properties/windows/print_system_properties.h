#pragma once
// TPrintSystemProperties: the modal "Print System" dialog: which parts of
// the printed report to make: the tables of the system ("Table", written to
// "print.tmp" in the program's temporary directory and printed as a
// document of its own), and the pictures of the editing view ("Optical
// scheme"), of the aberration curves ("Aberrations") and of the spot diagram
// ("Spot diagram"), printed together. The pictures come from the editor's
// windows through TReportPictures; without it, or without a window, their
// sections are left out.

#include <string>
#include <vector>

#include "optics/system/optics_system_fwd.h"
#include "ui/dialogs/color_dialog.h"

class TGraphWindow;
class TPrinter;

// The editor's graph windows that the report pictures; null for a window
// that is not open.
class TReportPictures {
 public:
  virtual ~TReportPictures() = default;
  virtual TGraphWindow* SchemeView() = 0;
  // The two graphs of the aberrations window, 0 and 1.
  virtual TGraphWindow* AberrationGraph(int i) = 0;
  virtual TGraphWindow* SpotGraph() = 0;
};

class TPrintSystemProperties : public TColorDlg {
 public:
  TPrintSystemProperties(TWindow* parent, const TOpticalSystem& system, TReportPictures* pictures = nullptr);

  void SetupWindow() override;
  // Prints what is chosen, then closes; false when a part could not be made
  // (and was told).
  bool Print();
  void CmPrint() { Print(); }

  // The documents the last Print made, in order.
  const std::vector<std::string>& Documents() const { return documents_; }
  // The documents go to the print queue where one exists.
  bool SendToQueue = true;

 private:
  bool PrintPictures();
  bool PrintTable();
  void AskInSystemFolder(TPrinter& printer) const;

  const TOpticalSystem& system_;
  TReportPictures* pictures_;
  std::vector<std::string> documents_;

  DECLARE_RESPONSE_TABLE(TPrintSystemProperties);
};
