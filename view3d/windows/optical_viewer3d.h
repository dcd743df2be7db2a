#pragma once
// TOpticalViewer3D: the frame of the shaded 3-D view of an optical system.
// It owns the painting client, a tool bar of view commands (quality,
// rotation and move steps, zoom, tool windows, axes, rays, fitting,
// sections, stereo), a status bar and the scene: one record per solid and
// one polyline per ray, painted object by object through the client.
// The scene builder (ShowViewer3D) fills it; it lives until the user closes
// it.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "editor/document_subscription.h"
#include "platform/framework/decorated_frame.h"
#include "platform/framework/gadget.h"
#include "view3d/viewer_movies.h"
#include "view3d/viewer_settings.h"
#include "view3d/windows/optic3dv.h"
#include "view3d/windows/scene_objects.h"

class TOControlBar;
class TStatusBar;
class TToolsWnd;

class TOpticalViewer3D : public TDecoratedFrame {
 public:
  TOpticalViewer3D(TWindow* parent, const char* title, int imageWidth, int imageHeight, int x, int y, int w,
                   int h);
  ~TOpticalViewer3D() override;

  void SetupWindow() override;

  TOptic3DV* Client() const { return client; }
  TScene3D& Scene() { return scene; }

  void SetScale(double scale);
  void SetCenter(double x, double y) { client->SetCenter(x, y); }
  // An increment of rotation and translation after the current view.
  void SetView(DPOINT3 angles, DPOINT3 shift) { client->RotateView(angles, shift); }

  // Scene building (the records' own rules are TScene3D's).
  void SetObjectPlacement(DPOINT3 angles, DPOINT3 shift) { scene.SetObjectPlacement(angles, shift); }
  void ClearObjects() { scene.ClearObjects(); }
  void ClearRays() { scene.ClearRays(); }

  void ClearImage();
  void Paint3D(int showEach);
  void PaintRays(int showEach);
  void DrawRays(int showEach);
  TProjectedRect ObjectsExtent() const;
  TProjectedRect RaysExtent() const;
  void FitView(int elementsOnly);
  // The picture of the solids themselves (a lens's faces rather than its
  // box), in picture units of the scale 1, as ObjectsExtent.
  TProjectedRect ObjectsOutline() const;
  // Moves the picture so that the solids' own picture is centred in it, at
  // the scale it has: a lens fills its box unevenly where one face bulges.
  void CentreOnOutline();
  void Refresh(int elementsOnly);
  // The usual redraw of the commands: objects, then rays.
  void Redraw();

  TSize GetImageSize(int defaultWidth, int defaultHeight) const;
  void ReadViewerSettings();
  // The glasses' control program lies outside this system and is never
  // started: the check answers that no driver is there.
  int CheckStereoDriver(const char* command);
  // Turns stereo viewing on or off (the driver check is CmStereo's).
  void SetStereoMode(int on);
  void DrawStereoGrid();

  // State the commands change, for callers and tests.
  int Quality() const { return quality; }
  int NQuality() const { return nQuality; }
  double RotationStep() const { return RotStep; }
  double MoveStep() const { return moveStep; }
  int ZoomLevel() const { return zoomLevel; }
  int RaysShown() const { return raysShown; }
  int Stereo() const { return stereo; }
  TToolsWnd* RotateTools() const { return rotateTools; }
  TToolsWnd* MoveTools() const { return moveTools; }
  TButtonGadget::TState ButtonState(int id) const;
  void SetShowProgressively(int objects, int rays) {
    showObjects = objects;
    showRays = rays;
  }
  int ShowObjectsProgressively() const { return showObjects; }
  // Shown in the status bar.
  void SetStatusText(const std::string& text);
  std::string StatusText() const { return statusText; }
  void ForgetToolWindows();

  void CmFastDraftQuality();
  void CmDraftQuality();
  void CmFineQuality();
  void CmRotate(UINT id);
  void CmMove(UINT id);
  void CmZoomIn();
  void CmZoomOut();
  void CmActualView();
  void CmRotateToolsMenu();
  void CmMoveToolsMenu();
  void CmShowAxes();
  void CmShowRays();
  void CmFitElements();
  void CmFitElementsAndRays();
  void CmSections();
  void CmStereo();
  void CmGlassesPhase();
  void CeStereo(TCommandEnabler& ce);
  void CeGlassesPhase(TCommandEnabler& ce);
  void CmCreateAnimation();
  void CmAnimationKind(UINT id);
  void CmPlayAnimation();
  // The movie buttons work when the program gave the viewer its movies.
  void CeMovies(TCommandEnabler& ce);
  TViewer3DMovies* Movies() const { return movies.get(); }

 protected:
  void EvSize(UINT sizeType, TSize& size);
  void EvClose();
  void EvSetFocus(HWND lost);

  TOptic3DV* client;
  TScene3D scene;
  int showObjects = 1, showRays = 0;
  TToolsWnd* rotateTools = nullptr;
  TToolsWnd* moveTools = nullptr;
  TOControlBar* toolBar;
  TStatusBar* statusBar;
  TButtonGadget* moveToolsButton;  // made but not on the bar
  int imageWidth, imageHeight;
  int nQuality = 10, quality = 10;
  double RotStep = 0.0;
  double moveBase = 0.0, moveStep = 0.0;
  int zoomLevel = 0;
  int raysShown = 1, stereo = 0;
  double StereoRot = 0.0, CoefStereoTrans = 0.0;
  double RotStep_x0 = 0.0, RotStep_y0 = 0.0, RotStep_z0 = 0.0;
  int driverAnswered = 0;
  std::string statusText;
  std::chrono::steady_clock::time_point lastShown;

 private:
  void SetButton(int id, bool down);
  // Shows the picture so far when a while has passed since it was last shown.
  void ShowProgress();
  void PaintObject(const SceneObject& o, const TObjectName& name);
  void OpenToolWindow(bool rotate);

  // Last member: its movie file is finished while the viewer is whole.
  std::unique_ptr<TViewer3DMovies> movies;

  DECLARE_RESPONSE_TABLE(TOpticalViewer3D);
};

// A floating palette of the viewer's rotate or move buttons.
class TToolsWnd : public TFloatingFrame {
 public:
  TToolsWnd(TOpticalViewer3D* owner, TWindow* client);
  void SetupWindow() override;
  // The palette's buttons are the viewer's commands.
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
  void EvCommandEnable(TCommandEnabler& commandEnabler) override;

 protected:
  void EvClose();

 private:
  TOpticalViewer3D* Owner;

  DECLARE_RESPONSE_TABLE(TToolsWnd);
};

// The viewer of the editor and of the component library: tells its owner
// when it is gone.
class TOpticalViewer3DForEdit2D : public TOpticalViewer3D {
 public:
  using TOpticalViewer3D::TOpticalViewer3D;
  // Called once, when the viewer's window is destroyed (its close box or a
  // Destroy), so the frame that opened it can forget it; a viewer deleted
  // by that frame tells nobody.
  void SetClosedHandler(std::function<void()> handler) { closed = std::move(handler); }
  // Told of every change of the document while the viewer's window lives.
  void Follow(TSystemDocument& document, TDocumentSubscription::TNotify notify) {
    subscription.Subscribe(document, std::move(notify));
  }

 protected:
  void EvDestroy();

 private:
  void ReportClosed();
  std::function<void()> closed;
  TDocumentSubscription subscription;

  DECLARE_RESPONSE_TABLE(TOpticalViewer3DForEdit2D);
};

// The width in pixels the viewer's tool bar needs to show whole: a picture
// narrower than this cuts it off.
int ViewerToolBarWidth();

// The spacing of the stereo grid over a client of that width; 0 (no grid)
// when the client is too narrow for the grid's fifteen cells.
int StereoGridStep(int clientWidth);
