#include "app/folder_optimization.h"

#include "optimization/windows/optimization_panel.h"
#include "platform/win/message_beep.h"
#include "platform/win/window.h"
#include "properties/windows/system_properties_folder.h"
#include "resources/optimization_ids.h"

namespace {

// The panel's run changes the system through the document like any other
// window; run from the folder's panel it is the folder's own change.
class TFolderPanel : public TOptimizationPanel {
 public:
  explicit TFolderPanel(TSystemPropertiesFolder& folder)
      : TOptimizationPanel(&folder, folder.session, *folder.system), folder_(folder) {}

  LRESULT EvCommand(UINT id, HWND control, UINT notifyCode) override {
    if (id != IDC_PANEL_START) return TOptimizationPanel::EvCommand(id, control, notifyCode);
    LRESULT result = 0;
    folder_.OwnChange([&] { result = TOptimizationPanel::EvCommand(id, control, notifyCode); });
    return result;
  }

 private:
  TSystemPropertiesFolder& folder_;
};

class TPanelOfFolder : public TFolderOptimization {
 public:
  explicit TPanelOfFolder(TSystemPropertiesFolder& folder)
      : folder_(folder), panel_(folder) {
    panel_.Changed = [this] { folder_.RedrawTables(); };
    panel_.DisablingAll = [this] { folder_.CmDisableAll(); };
  }

  TWindow* Window() override {
    if (!panel_.GetHandle()) panel_.Create();
    return &panel_;
  }

  void Show(int open) override { panel_.Show(open); }

  bool IsVariable(const std::string& type, int surface, int configuration) const override {
    if (!panel_.IsOpen()) return false;
    const int i = panel_.Parameters.Find(configuration, surface, type.c_str());
    if (i < 0) return false;
    const TParameterDescription p = panel_.Parameters.Get(i);
    return p.Left != p.Right;
  }

  void SetCurrentParameter(const std::string& type, int surface) override {
    TParameterDescription p;
    p.Type = type.c_str();
    p.Surf = surface;
    panel_.SetCurrentParameter(p);
    const int configuration = folder_.system->CurrentConfiguration;
    if (type != "---" && surface >= 0 && panel_.Parameters.Find(configuration, surface, p.Type) < 0)
      panel_.Disable();
  }

  void DisableAll() override { panel_.DisableAll(); }

  void ToggleCurrent() override {
    if (panel_.Current.Type == "---" || panel_.Current.Surf < 0) return;
    if (panel_.Current.Left != panel_.Current.Right)
      panel_.Disable();
    else
      panel_.Enable();
  }

  void SetFunctionsSwitch(int on) override {
    // The sagittal fans join the functions' rays (1) or leave them (0).
    panel_.Functions.EnableSagittalRays = on;
    MessageBeep(static_cast<UINT>(-1));
  }

  void Applied() override {
    if (!panel_.IsOpen()) return;
    panel_.Functions.Rebuild();
    const std::string file = TOptimizationPanel::ParameterFileName(folder_.system->Name);
    panel_.Parameters.WriteFile(file);
    panel_.Functions.WriteFile(file);
  }

 private:
  TSystemPropertiesFolder& folder_;
  TFolderPanel panel_;
};

}  // namespace

std::unique_ptr<TFolderOptimization> MakeFolderOptimization(TSystemPropertiesFolder& folder) {
  return std::make_unique<TPanelOfFolder>(folder);
}
