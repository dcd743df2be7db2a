#pragma once
// TFolderOptimization: the optimisation panel beside the folder's pages, as
// the folder and its tables see it. The panel lives in a layer the folder
// may not reach, so the program hands the folder a maker of it when it
// starts (FolderOptimizationMaker); without one the folder's "Optimize >"
// stays disabled.
//
// While the panel is open it is also the folder's optimisation marks: a cell
// whose variable is enabled shows red on light green.

#include <functional>
#include <memory>
#include <string>

#include "properties/optimization_marks.h"

class TSystemPropertiesFolder;
class TWindow;

class TFolderOptimization : public TOptimizationMarks {
 public:
  // The panel's window, a child of the folder, made on first use.
  virtual TWindow* Window() = 0;
  // Opens (1: reads the variables of the system's parameter file) or closes
  // (0: writes them) the panel.
  virtual void Show(int open) = 0;
  // The variable under the table cursor: its type ("R", "T", "A<k>",
  // "H<k>", or "---" for a cell that is none) and its surface. A variable
  // met for the first time is added disabled, at the system's value.
  virtual void SetCurrentParameter(const std::string& type, int surface) = 0;
  // "Disable all": every variable keeps its value in the system as both
  // bounds, open or not.
  virtual void DisableAll() = 0;
  // Insert on a cell: the current variable switches between enabled and
  // disabled.
  virtual void ToggleCurrent() = 0;
  // The switch of the optimisation functions that Control+Page Up sets (1)
  // and Control+Page Down clears (0).
  virtual void SetFunctionsSwitch(int on) = 0;
  // After Apply: the functions follow the system's configurations and
  // beams, and the variables and functions are kept in the parameter file.
  virtual void Applied() = 0;
};

using TFolderOptimizationMaker =
    std::function<std::unique_ptr<TFolderOptimization>(TSystemPropertiesFolder&)>;

// Set once by the program; empty in a build without optimisation.
TFolderOptimizationMaker& FolderOptimizationMaker();
