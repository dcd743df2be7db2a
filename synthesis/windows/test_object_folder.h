#pragma once
// TTestObjectFolder: the modeless "Image synthesis" folder, and at the same
// time the "Total" stage of the synthesis chain. Its pages collect the test
// object, the PSF's field point, the detector, the energy zone and the run
// settings; "Color" forms the image and shows it as a colour picture, "3D"
// as a 3-D plot. While it is open it owns the run (its work directory
// included) and with it the run's diffraction sampling, chosen from what the
// system recommends when the folder opens; the edited system is only read.
//
// Entry point of the editor's "Image Synthesis" command: construct it on the
// editor's frame and document and the editor session's TSynthesisSession,
// then Create(); Cancel closes it, and onClosed
// runs when it has closed.

#include <functional>
#include <memory>
#include <string>

#include "editor/document_subscription.h"
#include "synthesis/synthesis_chain.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/synthesis_settings.h"
#include "synthesis/test_image.h"
#include "ui/dialogs/book_mark_folder.h"

class TOGauge;
class TGaugeProgress;
class TTestObjectParent;
class TTestPSFPage;
class TTestDetector;
class TTestLight;
class TTestObjectSettings;
class TColorPicture;
class TGumGraph;

// The run a folder made itself, held in a base so that it exists before the
// chain that works on it and goes after it.
struct TOwnedTestImage {
  std::unique_ptr<TTestImage> ownRun;
};

class TTestObjectFolder : public TBookMarkFolder, private TOwnedTestImage, public TSynthesisChain {
 public:
  TTestObjectFolder(TWindow* parent, TSystemDocument& document, TSynthesisSession& synthesis);
  ~TTestObjectFolder() override;

  TSynthesisSession& Synthesis() { return synthesis_; }

  void SetupWindow() override;
  int TransferFromControls() override;
  int TransferToControls() override;

  // The image formed and shown as a colour picture; null when nothing was
  // formed.
  TColorPicture* CmColor();
  // The current test object's rasters as a colour picture ("Image: " and
  // its name); null when the object has none.
  TColorPicture* ShowObjectColorMap();
  // "3D": the image formed and its layers, summed by weight, shown as a
  // 3-D plot; null when nothing was formed.
  TWindow* Cm3D();
  // The current test object's layers as a 3-D plot.
  TWindow* ShowObject3DPlot();
  // A stage's layers summed by weight into the run's result raster and
  // plotted, the cells pixelSize apart; null when it has none.
  TWindow* Show3DPlot(const TTestObject& stage, const std::string& title);
  // Forms the image without showing it; 1 when it is valid.
  int ComputeOnly();
  // The chain's run; while a real image is formed the folder is taller, so
  // that its progress area shows.
  int Calculate() override;
  void CmCancel();
  void EvDestroy();
  LRESULT EvPictureMode(WPARAM mode, LPARAM);
  LRESULT EvPictureDrawn(WPARAM, LPARAM);
  // The edited system changed: every stage anew.
  void SystemChanged();
  // The object size of the Object page into the image field and pixel size.
  void UpdateScale();
  // The image field back into the object size.
  void ComputeObjectScale();
  // 1 while a computation runs (its Escape polling is active).
  int Busy() const;

  // A picture of the custom object chosen (empty: none): both sides
  // reloaded, the composition shown; a new object is computed at once.
  void ChooseCustomFile(bool object, const std::string& fileName);
  // The composition window anew, beside the folder.
  void ShowComposition();
  // The user left the custom object: its pictures and window go.
  void LeaveCustomObject();
  TGumGraph* Composition() const { return composition_; }

  // The Parameters menu over the settings file. Read and Save As ask for
  // the file, which becomes the current one once read or chosen; Save writes the current one,
  // asking first when there is none; Default puts the pages back to their
  // first choices without touching any file.
  void CmRead();
  void CmSave();
  void CmSaveAs();
  void CmDefault();
  void CmHelp();
  // A settings file into the pages and their fields; false, with nothing
  // changed, when it cannot be read, is damaged or does not suit the
  // edited system (units that don't suit are told only when tellUnits).
  bool ReadSettingsFile(const std::string& fileName, bool tellUnits = true);

  // The settings of the pages as the ".tti" file keeps them, and back.
  TSynthesisSettings CollectSettings();
  void ApplySettings(const TSynthesisSettings& settings);

  TTestObjectParent* objectPage;
  TTestPSFPage* psfPage;
  TTestDetector* detectorPage;
  TTestLight* energyPage;
  TTestObjectSettings* settingsPage;
  std::string settingsFile;  // "<system directory>/<system name>.tti"
  std::function<void()> onClosed;  // the frame enables its other command again

 private:
  // The current test object, its rasters made when none are valid.
  TTestObject& CalculatedObject();

  TSystemDocument& document_;
  TSynthesisSession& synthesis_;
  TDocumentSubscription subscription_;
  std::unique_ptr<TGaugeProgress> progress_;
  TOGauge* gauge_ = nullptr;
  // Destroys and deletes the composition window, if there is one.
  void CloseComposition();
  TGumGraph* composition_ = nullptr;  // a child, deleted before the folder's members

  DECLARE_RESPONSE_TABLE(TTestObjectFolder);
};
