#include "view3d/windows/optical_viewer3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/controls/message_box.h"
#include "platform/framework/command_enabler.h"
#include "platform/framework/gadget_window.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/dialogs/o_control_bar.h"
#include "ui/pictures/o_palette.h"
#include "view3d/viewer_ids.h"
#include "view3d/windows/palette_3d.h"
#include "view3d/windows/section_dlg.h"
#include "view3d/windows/software_rasteriser.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kGadgetFontHeight = 10;
constexpr int kStatusFontHeight = 8;
constexpr int kGroupGap = 5;
constexpr int kStereoGridCells = 15;
// A picture painted in less time than this is shown when it is complete;
// copying it to the screen after every object would cost more than painting.
constexpr std::chrono::milliseconds kProgressInterval{40};

TSize ImageSizeFromSettings(int w, int h) {
  const TViewerSettings s = ReadViewerSettingsFile(ViewerSettingsPath());
  return TSize(s.fileFound && s.iwSize > 0 ? s.iwSize : w, s.fileFound && s.ihSize > 0 ? s.ihSize : h);
}

TOControlBar* NewViewerToolBar() {
  auto* bar = new TOControlBar(nullptr, TGadgetWindow::Horizontal, new TFont("MS Sans Serif", kGadgetFontHeight));
  bar->SetHintColors(RGB(255, 255, 63), RGB(127, 127, 127));
  bar->SetHintStringOffset(0);
  bar->SetHintAnyWindow(0);
  bar->SetHintsOn(1);
  auto button = [bar](int id, TButtonGadget::TType type = TButtonGadget::Command,
                      TButtonGadget::TState state = TButtonGadget::Up) {
    bar->Insert(*new TButtonGadget(MAKEINTRESOURCE(id), id, type, true, state));
  };
  auto gap = [bar] { bar->Insert(*new TSeparatorGadget(kGroupGap)); };
  button(CM_FAST_DRAFT_QUALITY, TButtonGadget::Exclusive);
  button(CM_DRAFT_QUALITY, TButtonGadget::Exclusive, TButtonGadget::Down);
  button(CM_FINE_QUALITY, TButtonGadget::Exclusive);
  gap();
  button(CM_ZOOM_IN);
  button(CM_ZOOM_OUT);
  button(CM_ACTUAL_VIEW);
  gap();
  button(CM_ROTATE_TOOLS_MENU, TButtonGadget::NonExclusive);
  button(CM_SHOW_AXES, TButtonGadget::NonExclusive);
  gap();
  button(CM_SHOW_RAYS, TButtonGadget::NonExclusive, TButtonGadget::Down);
  button(CM_FIT_ELEMENTS);
  button(CM_FIT_ELEMENTS_AND_RAYS);
  gap();
  button(CM_STEREO, TButtonGadget::NonExclusive);
  button(CM_GLASSES_PHASE);
  gap();
  button(CM_CREATE_ANIMATION);
  button(CM_PLAY_ANIMATION);
  return bar;
}

void Widen(TProjectedRect& r, const TProjectedRect& by) {
  r.xmin = std::min(r.xmin, by.xmin);
  r.ymin = std::min(r.ymin, by.ymin);
  r.xmax = std::max(r.xmax, by.xmax);
  r.ymax = std::max(r.ymax, by.ymax);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TOpticalViewer3D, TDecoratedFrame)
  EV_WM_SIZE,
  EV_WM_CLOSE,
  EV_WM_SETFOCUS,
  EV_COMMAND(CM_FAST_DRAFT_QUALITY, CmFastDraftQuality),
  EV_COMMAND(CM_DRAFT_QUALITY, CmDraftQuality),
  EV_COMMAND(CM_FINE_QUALITY, CmFineQuality),
  EV_COMMAND_AND_ID(CM_ROTATE_X_PLUS, CmRotate),
  EV_COMMAND_AND_ID(CM_ROTATE_X_MINUS, CmRotate),
  EV_COMMAND_AND_ID(CM_ROTATE_Y_PLUS, CmRotate),
  EV_COMMAND_AND_ID(CM_ROTATE_Y_MINUS, CmRotate),
  EV_COMMAND_AND_ID(CM_ROTATE_Z_PLUS, CmRotate),
  EV_COMMAND_AND_ID(CM_ROTATE_Z_MINUS, CmRotate),
  EV_COMMAND_AND_ID(CM_MOVE_X_PLUS, CmMove),
  EV_COMMAND_AND_ID(CM_MOVE_X_MINUS, CmMove),
  EV_COMMAND_AND_ID(CM_MOVE_Y_PLUS, CmMove),
  EV_COMMAND_AND_ID(CM_MOVE_Y_MINUS, CmMove),
  EV_COMMAND_AND_ID(CM_MOVE_Z_PLUS, CmMove),
  EV_COMMAND_AND_ID(CM_MOVE_Z_MINUS, CmMove),
  EV_COMMAND(CM_ZOOM_IN, CmZoomIn),
  EV_COMMAND(CM_ZOOM_OUT, CmZoomOut),
  EV_COMMAND(CM_ACTUAL_VIEW, CmActualView),
  EV_COMMAND(CM_ROTATE_TOOLS_MENU, CmRotateToolsMenu),
  EV_COMMAND(CM_MOVE_TOOLS_MENU, CmMoveToolsMenu),
  EV_COMMAND(CM_SHOW_AXES, CmShowAxes),
  EV_COMMAND(CM_SHOW_RAYS, CmShowRays),
  EV_COMMAND(CM_FIT_ELEMENTS, CmFitElements),
  EV_COMMAND(CM_FIT_ELEMENTS_AND_RAYS, CmFitElementsAndRays),
  EV_COMMAND(CM_SECTIONS, CmSections),
  EV_COMMAND(CM_STEREO, CmStereo),
  EV_COMMAND(CM_GLASSES_PHASE, CmGlassesPhase),
  EV_COMMAND_ENABLE(CM_STEREO, CeStereo),
  EV_COMMAND_ENABLE(CM_GLASSES_PHASE, CeGlassesPhase),
  EV_COMMAND(CM_CREATE_ANIMATION, CmCreateAnimation),
  EV_COMMAND(CM_PLAY_ANIMATION, CmPlayAnimation),
  EV_COMMAND_AND_ID(CM_LENS_MOVIE, CmAnimationKind),
  EV_COMMAND_AND_ID(CM_BEAMS_MOVIE, CmAnimationKind),
  EV_COMMAND_AND_ID(CM_ROTATION_MOVIE, CmAnimationKind),
  EV_COMMAND_ENABLE(CM_CREATE_ANIMATION, CeMovies),
  EV_COMMAND_ENABLE(CM_PLAY_ANIMATION, CeMovies),
END_RESPONSE_TABLE;

int ViewerToolBarWidth() {
  const std::unique_ptr<TOControlBar> bar(NewViewerToolBar());
  return bar->GetDesiredSize().cx;
}

TOpticalViewer3D::TOpticalViewer3D(TWindow* parent, const char* title, int defaultWidth, int defaultHeight, int x,
                                   int y, int w, int h)
    : TDecoratedFrame(parent, title, nullptr),
      toolBar(NewViewerToolBar()),
      statusBar(new TStatusBar(nullptr, TGadget::Recessed, 0,
                               new TFont("MS Sans Serif", kStatusFontHeight, 0, 0, 0, FW_BOLD))),
      moveToolsButton(new TButtonGadget(MAKEINTRESOURCE(CM_MOVE_TOOLS_MENU), CM_MOVE_TOOLS_MENU,
                                        TButtonGadget::NonExclusive, true)) {
  const TSize image = ImageSizeFromSettings(defaultWidth, defaultHeight);
  imageWidth = image.cx;
  imageHeight = image.cy;
  client = new TOptic3DV(nullptr, "", 0, 0, imageWidth, imageHeight, imageWidth, imageHeight, WS_CHILD | WS_VISIBLE);
  SetClientWindow(client);
  scene.SetObjectPlacement(DPOINT3{}, DPOINT3{});
  Attr.Style = WS_VISIBLE | WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w + 100;
  Attr.H = h + 100;
  driverAnswered = CheckStereoDriver("CheckDrv");
  Insert(*toolBar, Top);
  Insert(*statusBar, Bottom);
  movies = MakeViewer3DMovies(*this);
}

TOpticalViewer3D::~TOpticalViewer3D() { delete moveToolsButton; }

void TOpticalViewer3D::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  scene.SetOwner(HWindow);
  client->SetViewer(this);
  client->ShowImage();
  SetCenter(imageWidth / 2, imageHeight / 2);
  client->SetView(DPOINT3{}, DPOINT3{});
  scene.SetObjectPlacement(DPOINT3{}, DPOINT3{});
  stereo = 0;
  ReadViewerSettings();
  moveBase = 0.1 * imageWidth;
  moveStep = moveBase;
  showObjects = 1;
  showRays = 0;
  raysShown = 1;
  SetView(DPOINT3{RotStep_x0, RotStep_y0, RotStep_z0}, DPOINT3{});
  // The bars have their heights only now: the frame takes the size that
  // leaves the picture its whole area between them.
  const TRect area = ClientArea(), frame = GetWindowRect();
  SetWindowPos(nullptr, 0, 0, frame.Width() + imageWidth - area.Width(), frame.Height() + imageHeight - area.Height(),
               SWP_NOMOVE | SWP_NOZORDER);
}

TSize TOpticalViewer3D::GetImageSize(int defaultWidth, int defaultHeight) const {
  return ImageSizeFromSettings(defaultWidth, defaultHeight);
}

void TOpticalViewer3D::ReadViewerSettings() {
  const TViewerSettings s = ReadViewerSettingsFile(ViewerSettingsPath());
  nQuality = s.nQuality;
  RotStep = s.RotStep;
  RotStep_x0 = s.RotStep_x0;
  RotStep_y0 = s.RotStep_y0;
  RotStep_z0 = s.RotStep_z0;
  quality = nQuality;
}

int TOpticalViewer3D::CheckStereoDriver(const char*) { return 0; }

void TOpticalViewer3D::SetScale(double scale) {
  client->SetScale(scale);
  moveStep = moveBase / scale;
}

void TOpticalViewer3D::SetStatusText(const std::string& text) {
  statusText = text;
  statusBar->SetText(text.c_str());
}

TButtonGadget::TState TOpticalViewer3D::ButtonState(int id) const {
  if (id == CM_MOVE_TOOLS_MENU) return moveToolsButton->GetButtonState();
  auto* b = dynamic_cast<TButtonGadget*>(toolBar->GadgetWithId(id));
  return b ? b->GetButtonState() : TButtonGadget::Up;
}

void TOpticalViewer3D::SetButton(int id, bool down) {
  const TButtonGadget::TState state = down ? TButtonGadget::Down : TButtonGadget::Up;
  if (id == CM_MOVE_TOOLS_MENU) {
    moveToolsButton->SetButtonState(state);
    return;
  }
  if (auto* b = dynamic_cast<TButtonGadget*>(toolBar->GadgetWithId(id))) b->SetButtonState(state);
}

void TOpticalViewer3D::ClearImage() {
  TDrv3D* d = client->Driver();
  if (d == nullptr) return;
  COLORREF colour = BackgroundColor3D;
  if (!d->IsTrueColorDriver() && Palette3D)
    colour = PALETTEINDEX(static_cast<WORD>(::GetNearestPaletteIndex(Palette3D->GetHandle(), BackgroundColor3D)));
  d->Clear(colour);
  if (stereo) DrawStereoGrid();
}

void TOpticalViewer3D::PaintObject(const SceneObject& o, const TObjectName& name) {
  client->SetObjectView(ObjectAngles(o), ObjectShift(o));
  const TMeshSection section{name.sectionStart * kPi / 180.0, name.sectionEnd * kPi / 180.0};
  const float* p = o.data() + kParameters;
  auto I = [](float v) { return static_cast<int>(v); };
  auto D = [](float v) { return static_cast<double>(v); };
  switch (ObjectKind(o)) {
    case OBJ3D_LENS: {
      const TLensFace f1{D(p[0]), D(p[1]), D(p[2]), D(p[3]), D(p[4]), D(p[5]), I(p[6])};
      const TLensFace f2{D(p[7]), D(p[8]), D(p[9]), D(p[10]), D(p[11]), D(p[12]), I(p[13])};
      if (!stereo) {
        client->PaintLensObject(f1, f2, D(p[14]), quality, section);
        break;
      }
      TDrv3D* d = client->Driver();
      d->SetFieldMode(1);
      client->PaintLensObject(f1, f2, D(p[14]), quality, section);
      SetView(DPOINT3{0, 0, StereoRot}, DPOINT3{});
      d->SetFieldMode(2);
      client->PaintLensObject(f1, f2, D(p[14]), quality, section);
      SetView(DPOINT3{0, 0, -StereoRot}, DPOINT3{});
      d->SetFieldMode(0);
      break;
    }
    case OBJ3D_RECT_ELEMENT: {
      const TRectFace f1{D(p[0]), D(p[1]), D(p[2]), D(p[3]), D(p[4]), D(p[5]), D(p[6]), I(p[7])};
      const TRectFace f2{D(p[8]), D(p[9]), D(p[10]), D(p[11]), D(p[12]), D(p[13]), D(p[14]), I(p[15])};
      client->PaintRectElementObject(f1, f2, D(p[16]), quality);
      break;
    }
    case OBJ3D_PRISM: {
      const int flags[3] = {I(p[4]), I(p[5]), I(p[6])};
      client->PaintPrismObject(D(p[0]), D(p[1]), D(p[2]), D(p[3]), flags);
      break;
    }
    default: break;
  }
}

void TOpticalViewer3D::ShowProgress() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastShown < kProgressInterval) return;
  client->ShowImage();
  lastShown = now;
}

void TOpticalViewer3D::Paint3D(int showEach) {
  SetWaitCursor();
  scene.CoverNames();
  client->BeginRaster();
  lastShown = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < scene.objects.size(); ++i) {
    PaintObject(scene.objects[i], scene.names[i]);
    if (showEach) ShowProgress();
  }
  client->EndDraw(false);
  client->Invalidate(false);
  client->DrawAxes();
  SetArrowCursor();
}

void TOpticalViewer3D::PaintRays(int showEach) {
  if (!raysShown) return;
  SetWaitCursor();
  client->BeginRaster();
  lastShown = std::chrono::steady_clock::now();
  if (stereo) {
    TDrv3D* d = client->Driver();
    d->SetFieldMode(1);
    DrawRays(showEach);
    SetView(DPOINT3{0, 0, StereoRot}, DPOINT3{});
    d->SetFieldMode(2);
    DrawRays(showEach);
    SetView(DPOINT3{0, 0, -StereoRot}, DPOINT3{});
    d->SetFieldMode(0);
  } else {
    DrawRays(showEach);
  }
  client->EndDraw(false);
  client->Invalidate(false);
  client->DrawAxes();
  SetArrowCursor();
}

void TOpticalViewer3D::DrawRays(int showEach) {
  for (const RayPolyline& r : scene.rays) {
    const int n = static_cast<int>(r[0]);
    client->SetColor(static_cast<int>(r[1]));
    for (int k = 0; k < n; ++k) {
      const double x = r[2 + 3 * k], y = r[3 + 3 * k], z = r[4 + 3 * k];
      if (k == 0) client->MoveTo(x, y, z);
      else client->LineTo(x, y, z);
    }
    if (showEach) ShowProgress();
  }
}

namespace {

// The client's view with its translation back in model units.
TRigidTransform ModelView(const TOptic3DV& client) {
  TRigidTransform view = client.Driver()->View();
  const double scale = client.GetScale();
  view.Origin = {view.Origin.x / scale, view.Origin.y / scale, view.Origin.z / scale};
  return view;
}

TRigidTransform Placement(const SceneObject& o, const TRigidTransform& view) {
  return ViewPlacement(ObjectAngles(o), ObjectShift(o)).Within(view);
}

}  // namespace

TProjectedRect TOpticalViewer3D::ObjectsExtent() const {
  const TProector& shown = client->Driver()->Projection();
  const TProector projection(shown.theta, shown.phi);
  const TRigidTransform view = ModelView(*client);
  TProjectedRect r{kLargest, kLargest, -kLargest, -kLargest};
  for (const SceneObject& o : scene.objects)
    Widen(r, projection.ProjectBox({o[kBoxMin], o[kBoxMin + 1], o[kBoxMin + 2]},
                                   {o[kBoxMax], o[kBoxMax + 1], o[kBoxMax + 2]}, Placement(o, view)));
  return r;
}

TProjectedRect TOpticalViewer3D::ObjectsOutline() const {
  const TProector& shown = client->Driver()->Projection();
  const TProector projection(shown.theta, shown.phi);
  const TRigidTransform view = ModelView(*client);
  TProjectedRect r{kLargest, kLargest, -kLargest, -kLargest};
  for (const SceneObject& o : scene.objects) {
    const TRigidTransform T = Placement(o, view);
    for (const DPOINT3& q : OutlinePoints(o)) {
      const DPOINT3 p = T.PointToGlobal(q);
      Widen(r, TProjectedRect{projection.X(p), projection.Y(p), projection.X(p), projection.Y(p)});
    }
  }
  return r;
}

void TOpticalViewer3D::CentreOnOutline() {
  const TProjectedRect r = ObjectsOutline();
  if (!(r.xmin <= r.xmax) || !(r.ymin <= r.ymax)) return;
  const double scale = client->GetScale();
  SetCenter((imageWidth - (r.xmin + r.xmax) * scale) / 2, (imageHeight - (r.ymin + r.ymax) * scale) / 2);
}

TProjectedRect TOpticalViewer3D::RaysExtent() const {
  const TProector& shown = client->Driver()->Projection();
  const TProector projection(shown.theta, shown.phi);
  const TRigidTransform view = ModelView(*client);
  TProjectedRect r{kLargest, kLargest, -kLargest, -kLargest};
  for (const RayPolyline& ray : scene.rays)
    for (int k = 0; k < static_cast<int>(ray[0]); ++k) {
      const DPOINT3 p = view.PointToGlobal({ray[2 + 3 * k], ray[3 + 3 * k], ray[4 + 3 * k]});
      Widen(r, TProjectedRect{projection.X(p), projection.Y(p), projection.X(p), projection.Y(p)});
    }
  return r;
}

void TOpticalViewer3D::FitView(int elementsOnly) {
  const TRigidTransform view = ModelView(*client);
  DPOINT3 lo{kLargest, kLargest, kLargest}, hi{-kLargest, -kLargest, -kLargest};
  for (const SceneObject& o : scene.objects) {
    const TRigidTransform T = Placement(o, view);
    for (int corner = kBoxMin; corner <= kBoxMax; corner += kBoxMax - kBoxMin) {
      const DPOINT3 p = T.PointToGlobal({o[corner], o[corner + 1], o[corner + 2]});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  }
  if (!scene.objects.empty()) {
    const double s = stereo ? (hi.x - lo.x) * CoefStereoTrans * 0.5 : 0.0;
    SetView(DPOINT3{}, DPOINT3{-(lo.x + hi.x) / 2 + s, -(lo.y + hi.y) / 2, -(lo.z + hi.z) / 2});
  }
  TProjectedRect r = ObjectsExtent();
  if (!elementsOnly) Widen(r, RaysExtent());
  double w = r.xmax - r.xmin, h = r.ymax - r.ymin;
  // An empty scene, or one that projects to a point, is fitted as the unit square.
  if (!(w >= 0) || !(h >= 0) || (w == 0 && h == 0)) {
    r = TProjectedRect{0, 0, 1, 1};
    w = h = 1;
  }
  const double W = imageWidth, H = imageHeight;
  double scale, cx, cy;
  if (w / W < h / H) {
    scale = H / h;
    cy = -r.ymin * scale;
    cx = (W - (r.xmin + r.xmax) * scale) / 2;
  } else {
    scale = W / w;
    cx = -r.xmin * scale;
    cy = (H - (r.ymin + r.ymax) * scale) / 2;
  }
  SetScale(scale);
  SetCenter(cx, cy);
}

void TOpticalViewer3D::Refresh(int elementsOnly) {
  SetWaitCursor();
  // A movie's frames keep one view, so that the motion is the system's own.
  if (!movies || !movies->Recording())
    for (int k = 0; k < 3; ++k) FitView(elementsOnly);
  ClearImage();
  Paint3D(showObjects);
  PaintRays(showRays);
  SetArrowCursor();
  if (movies) movies->Refreshed();
}

void TOpticalViewer3D::Redraw() {
  SetWaitCursor();
  ClearImage();
  Paint3D(showObjects);
  PaintRays(showRays);
  SetArrowCursor();
}

void TOpticalViewer3D::CmFastDraftQuality() {
  quality = nQuality / 2;
  Redraw();
}

void TOpticalViewer3D::CmDraftQuality() {
  quality = nQuality;
  Redraw();
}

void TOpticalViewer3D::CmFineQuality() {
  quality = nQuality * 2;
  Redraw();
}

void TOpticalViewer3D::CmRotate(UINT id) {
  const int k = static_cast<int>(id) - CM_ROTATE_X_PLUS;
  const double step = k % 2 == 0 ? RotStep : -RotStep;
  SetView(DPOINT3{k / 2 == 0 ? step : 0, k / 2 == 1 ? step : 0, k / 2 == 2 ? step : 0}, DPOINT3{});
  Redraw();
}

void TOpticalViewer3D::CmMove(UINT id) {
  const int k = static_cast<int>(id) - CM_MOVE_X_PLUS;
  const double step = k % 2 == 0 ? moveStep : -moveStep;
  SetView(DPOINT3{}, DPOINT3{k / 2 == 0 ? step : 0, k / 2 == 1 ? step : 0, k / 2 == 2 ? step : 0});
  Redraw();
}

void TOpticalViewer3D::CmZoomIn() {
  SetScale(client->GetScale() * 2);
  ++zoomLevel;
  Redraw();
}

void TOpticalViewer3D::CmZoomOut() {
  SetScale(client->GetScale() * 0.5);
  --zoomLevel;
  Redraw();
}

void TOpticalViewer3D::CmActualView() {
  SetScale(client->GetScale() / std::pow(2.0, zoomLevel));
  zoomLevel = 0;
  Redraw();
}

void TOpticalViewer3D::OpenToolWindow(bool rotate) {
  TToolsWnd*& mine = rotate ? rotateTools : moveTools;
  TToolsWnd*& other = rotate ? moveTools : rotateTools;
  if (mine) return;
  SetButton(rotate ? CM_ROTATE_TOOLS_MENU : CM_MOVE_TOOLS_MENU, true);
  if (other) {
    SetButton(rotate ? CM_MOVE_TOOLS_MENU : CM_ROTATE_TOOLS_MENU, false);
    TToolsWnd* gone = other;
    other = nullptr;
    gone->Destroy();
    delete gone;
  }
  auto* box = new TToolBox(nullptr, 2);
  // The rotate palette's buttons turn about the axes in a different order
  // from their pictures.
  const int rotateCommands[] = {CM_ROTATE_Y_PLUS, CM_ROTATE_Y_MINUS, CM_ROTATE_Z_PLUS,
                                CM_ROTATE_Z_MINUS, CM_ROTATE_X_PLUS, CM_ROTATE_X_MINUS};
  for (int k = 0; k < 6; ++k) {
    const int bitmap = (rotate ? CM_ROTATE_X_PLUS : CM_MOVE_X_PLUS) + k;
    box->Insert(*new TButtonGadget(MAKEINTRESOURCE(bitmap), rotate ? rotateCommands[k] : bitmap,
                                   TButtonGadget::Command, true));
  }
  mine = new TToolsWnd(this, box);
  mine->Create();
}

void TOpticalViewer3D::CmRotateToolsMenu() { OpenToolWindow(true); }
void TOpticalViewer3D::CmMoveToolsMenu() { OpenToolWindow(false); }

void TOpticalViewer3D::ForgetToolWindows() {
  SetButton(CM_ROTATE_TOOLS_MENU, false);
  SetButton(CM_MOVE_TOOLS_MENU, false);
  rotateTools = moveTools = nullptr;
}

void TOpticalViewer3D::CmShowAxes() {
  client->ShowAxes = !client->ShowAxes;
  SetButton(CM_SHOW_AXES, client->ShowAxes != 0);
  client->Invalidate(true);
}

void TOpticalViewer3D::CmShowRays() {
  raysShown = !raysShown;
  SetButton(CM_SHOW_RAYS, raysShown != 0);
  if (raysShown) {
    PaintRays(showRays);
  } else {
    ClearImage();
    Paint3D(showObjects);
  }
}

void TOpticalViewer3D::CmFitElements() {
  Refresh(1);
  zoomLevel = 0;
}

void TOpticalViewer3D::CmFitElementsAndRays() {
  Refresh(0);
  zoomLevel = 0;
}

void TOpticalViewer3D::CmSections() {
  scene.CoverNames();
  TSectionDlg dialog(this, "SectionDlg", scene.names, this);
  dialog.Execute();
}

void TOpticalViewer3D::SetStereoMode(int on) {
  const TViewerSettings s = ReadViewerSettingsFile(ViewerSettingsPath());
  StereoRot = s.StereoRot;
  CoefStereoTrans = s.CoefStereoTrans;
  stereo = on;
  SetButton(CM_STEREO, on != 0);
}

void TOpticalViewer3D::CmStereo() {
  if (!driverAnswered) {
    MessageBox("3D-BIOS not installed", "3D-Glass", MB_ICONSTOP);
    return;
  }
  SetWaitCursor();
  SetStereoMode(!stereo);
  CheckStereoDriver(stereo ? "On" : "Off");
  ClearImage();
  Refresh(0);
  SetArrowCursor();
}

void TOpticalViewer3D::CmGlassesPhase() { CheckStereoDriver("RightToLeft"); }

void TOpticalViewer3D::CeStereo(TCommandEnabler& ce) { ce.Enable(driverAnswered == 1); }

void TOpticalViewer3D::CeGlassesPhase(TCommandEnabler& ce) { ce.Enable(driverAnswered == 1 && stereo); }

void TOpticalViewer3D::CmCreateAnimation() {
  if (!movies) return;
  // The popup hangs below the tool bar, centred on the button that asked.
  TPoint at(0, toolBar->GetClientRect().Height());
  if (const TGadget* button = toolBar->GadgetWithId(CM_CREATE_ANIMATION)) {
    const TRect& b = button->GetBounds();
    at.x = (b.left + b.right) / 2;
  }
  toolBar->ClientToScreen(at);
  movies->CmCreateAnimation(at.x, at.y);
}

void TOpticalViewer3D::CmAnimationKind(UINT id) {
  if (movies) movies->CmAnimationKind(static_cast<int>(id));
}

void TOpticalViewer3D::CmPlayAnimation() {
  if (movies) movies->CmPlayAnimation();
}

void TOpticalViewer3D::CeMovies(TCommandEnabler& ce) { ce.Enable(movies != nullptr); }

int StereoGridStep(int clientWidth) { return std::max(clientWidth, 0) / kStereoGridCells; }

void TOpticalViewer3D::DrawStereoGrid() {
  const TRect area = GetClientRect();
  const int w = area.Width(), h = area.Height();
  const int step = StereoGridStep(w);
  if (step < 1) return;
  TMemoryDC& mem = *client->BeginMemDC();
  TPen grey(RGB(127, 127, 127), 2, PS_SOLID), black(RGB(0, 0, 0), 2, PS_SOLID);
  for (int x = 0; x <= w; x += step) {
    mem.SelectObject(grey);
    mem.MoveTo(x, 0);
    mem.LineTo(x, h);
    mem.SelectObject(black);
    mem.MoveTo(x + 2, 0);
    mem.LineTo(x + 2, h);
  }
  for (int y = 0; y <= h; y += step) {
    mem.SelectObject(grey);
    mem.MoveTo(0, y);
    mem.LineTo(w, y);
    mem.SelectObject(black);
    mem.MoveTo(0, y + 2);
    mem.LineTo(w, y + 2);
  }
  mem.RestoreObjects();
  client->EndDraw(true);
}

void TOpticalViewer3D::EvSize(UINT sizeType, TSize& size) {
  TDecoratedFrame::EvSize(sizeType, size);
  if (sizeType == SIZE_MINIMIZED) return;
  const TRect area = ClientArea();
  const int excessW = std::max(area.Width() - imageWidth, 0), excessH = std::max(area.Height() - imageHeight, 0);
  if (excessW < 1 && excessH < 1) return;
  const TRect frame = GetWindowRect();
  SetWindowPos(nullptr, 0, 0, frame.Width() - excessW, frame.Height() - excessH, SWP_NOMOVE | SWP_NOZORDER);
}

void TOpticalViewer3D::EvClose() {
  scene.ClearObjects();
  scene.ClearRays();
  CheckStereoDriver("Off");
  movies.reset();
  TDecoratedFrame::EvClose();
}

void TOpticalViewer3D::EvSetFocus(HWND lost) {
  TDecoratedFrame::EvSetFocus(lost);
  client->UpdatePalette(false);
}

DEFINE_RESPONSE_TABLE1(TOpticalViewer3DForEdit2D, TOpticalViewer3D)
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

void TOpticalViewer3DForEdit2D::EvDestroy() {
  subscription.Reset();
  TOpticalViewer3D::EvDestroy();
  ReportClosed();
}

void TOpticalViewer3DForEdit2D::ReportClosed() {
  std::function<void()> handler = std::move(closed);
  closed = nullptr;
  if (handler) handler();
}

DEFINE_RESPONSE_TABLE1(TToolsWnd, TFloatingFrame)
  EV_WM_CLOSE,
END_RESPONSE_TABLE;

TToolsWnd::TToolsWnd(TOpticalViewer3D* owner, TWindow* box) : TFloatingFrame(owner, "", box), Owner(owner) {
  Attr.X = Attr.Y = -1;  // placed beside the viewer by SetupWindow
  Attr.Style |= WS_VISIBLE;  // a palette shows as soon as it is made
}

LRESULT TToolsWnd::EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) {
  if (hWndCtl == nullptr) return Owner->EvCommand(id, hWndCtl, notifyCode);
  return TFloatingFrame::EvCommand(id, hWndCtl, notifyCode);
}

void TToolsWnd::EvCommandEnable(TCommandEnabler& commandEnabler) { Owner->EvCommandEnable(commandEnabler); }

void TToolsWnd::SetupWindow() {
  TFloatingFrame::SetupWindow();
  if (Attr.X < 0 || Attr.Y < 0) {
    const TRect owner = Owner->GetWindowRect();
    SetWindowPos(nullptr, owner.right - 90, owner.top + 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
}

void TToolsWnd::EvClose() {
  Owner->ForgetToolWindows();
  TFloatingFrame::EvClose();
}
