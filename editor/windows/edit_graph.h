#pragma once
// TEditGraph: the editing view, the two-dimensional drawing of the edited
// system. It owns no model data: it draws the system it is given, keeps a
// pointer to it, and turns device points of its bitmap into the world points
// the system's hit tests take. Made on a document, it shows the document's
// system and draws it anew whenever the document changes.
//
// Looks: surfaces and rims in the contrast colour (black on a white
// background, white otherwise) with a blue fill; the marked look of a
// selection, as the editor passes it, yellow with a navy fill; holographic
// surfaces red; the optical axis light grey.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/document_subscription.h"
#include "editor/editor_view_state.h"
#include "editor/hit_readout.h"
#include "editor/windows/kept_picture.h"
#include "optics/image/optics_image_fwd.h"
#include "optics/image/world_rect.h"
#include "optics/surface/optics_surface_fwd.h"
#include "ui/graphs/general_graph.h"

class TOPalette;
class TQuickInclinationTableDlg;
class TQuickPositionTableDlg;
class TScrollBar;
class TYellowWindow;
struct TToolRecord;

// The editing view's colours.
constexpr COLORREF kEditFill = RGB(0, 0, 255);
constexpr COLORREF kMarkedLine = RGB(255, 255, 0);
constexpr COLORREF kMarkedFill = RGB(0, 0, 128);
constexpr COLORREF kHolographicLine = RGB(255, 0, 0);
constexpr COLORREF kAxisLine = RGB(192, 192, 192);

// A single-surface element (object, image, mirror) fills in the first colour
// of the palette's scale 8 (selecting that scale), or in a neutral grey
// without a palette, whatever fill the caller gives.
COLORREF SingleSurfaceFill(TOPalette* palette);

// The view's scroll bars, horizontal and vertical; while they show, the
// drawing keeps clear of them.
constexpr int kEditScrollBarId = 13900;
constexpr int kEditVScrollBarId = 13901;

// The view's own command: the summary of the selected elements.
constexpr UINT kEditSummaryCommand = 10176;

// The view's cursors, resources of the program: over an element, over a
// single surface, while panning, and while the zoom tool is on.
inline constexpr const char* kSelectLensCursor = "SelectLens_Cur";
inline constexpr const char* kSelectSurfaceCursor = "SelectSurface_Cur";
inline constexpr const char* kMoveFieldCursor = "MoveField_Cur";
inline constexpr const char* kZoomSelectCursor = "ZoomSelect_Cur";
// The cross-hairs of the interactive insertion: a single surface, a lens, a
// pair of lenses.
inline constexpr const char* kSingleSurfaceCursor = "SingleSurface_Cur";
inline constexpr const char* kSingleLensCursor = "SingleLens_Cur";
inline constexpr const char* kDoubleLensCursor = "DoubleLens_Cur";

class TEditGraph : public TGGraph {
 public:
  TEditGraph(TWindow* parent, int x, int y, int width, int height, DWORD style,
             COLORREF background, TSystemDocument* document = nullptr);
  ~TEditGraph() override;

  const char* GetClassName() override { return "TEditGraph"; }
  void SetupWindow() override;

  // The document the view was made on; null for a view of loose systems.
  TSystemDocument* Document() const { return subscription_.Document(); }
  // The document's system drawn anew in the normal look, the view's part of
  // the editor's refresh; a selection keeps its marked look and its frame.
  // Nothing without a document or window.
  void Redraw();

  // --- what the view works with in the editor (edit_graph.cpp) ------------
  // The frame's tool record: current tool and mouse mode. Without one (the
  // previews) the mouse only hit-tests and drags the rubber rectangle.
  void SetToolRecord(TToolRecord* tools) { Tools = tools; }
  // Where the frame keeps its open quick tables (null while closed).
  void SetQuickTables(TQuickPositionTableDlg** position, TQuickInclinationTableDlg** tilt) {
    positionTable_ = position;
    tiltTable_ = tilt;
  }
  // The frame's command-state update, called when a click clears the
  // selection; the frame sets it.
  std::function<void()> SelectionChanged;
  // The frame's caption update, called when a zoom rectangle changed the
  // scale; the frame sets it.
  std::function<void()> ScaleChanged;
  // The live drag offset (world units) for the position table, an angle
  // (radians, the view passes 0) for the tilt table; nothing when the table
  // is closed or the view has no tool record.
  void UpdateQuickPositionTable(double dx, double dy);
  void UpdateQuickInclinationTable(double angle);

  // A command goes to the view's own handlers, else to the editor frame.
  LRESULT EvCommand(UINT id, HWND hWndCtl, UINT notifyCode) override;
  void EvCommandEnable(TCommandEnabler& commandEnabler) override;
  void CmBackgroundColor();
  void CmDuplicate();
  void CmSummary();
  // The context menu at the point (bitmap pixels).
  void EvRButtonDown(UINT modKeys, TPoint& point) override;

  // --- the mouse and the keys (edit_mouse.cpp, edit_keys.cpp) -------------
  void EvLButtonDown(UINT modKeys, TPoint& point) override;
  void EvMouseMove(UINT modKeys, TPoint& point) override;
  void EvLButtonUp(UINT modKeys, TPoint& point) override;
  void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
  void EvKeyUp(UINT key, UINT repeatCount, UINT flags);

  // --- scroll bars (edit_scroll.cpp) --------------------------------------
  // The bars over the whole system's extent, shown only when it is wider
  // than the drawing window; one unit is 0.1 world unit.
  void UpdateScrollBars();
  void EvSize(UINT sizeType, TSize& size);
  void EvHScroll(UINT code, UINT thumb, HWND control);
  void EvVScroll(UINT code, UINT thumb, HWND control);
  TScrollBar* HorizontalBar() const { return hBar_; }
  TScrollBar* VerticalBar() const { return vBar_; }

  // --- the system (system_view.cpp) --------------------------------------
  // Redraws the whole view: (frame != 0) the border and the grid, elements
  // in the given colours, then (frame != 0) the axes, the optical axis,
  // beams and cardinal planes.
  void Draw(TSystemImage& system, COLORREF cs, COLORREF ce, COLORREF cf, int frame);
  // Viewport, world window of equal scales and, with axes, the axes.
  void PrepareView(TSystemImage& system, int axes);
  // Selects what lies under the device point p; the cursor shows the kind
  // and the frame's message bar the point and what was found.
  THitTestResult HitTest(TSystemImage& system, TEditorSelection& selection, TPoint p);
  // mode > 0 moves the selection from the drag origin to the device point p;
  // the moved part is drawn in the colours inside a XOR frame. all redraws
  // the whole view first.
  void MoveSelection(TSystemImage& system, TEditorSelection& selection, int mode, TPoint p,
                     COLORREF cs, COLORREF ce, COLORREF cf, int all);
  // Marks every element that the rubber band r (local pixels) touches and
  // whose full height it covers; never clears marks.
  void SelectInRect(TSystemImage& system, TEditorSelection& selection, const TRect& r);
  // Redraws the marked elements in the normal look and clears every mark.
  void ClearSelection(TSystemImage& system, TEditorSelection& selection);
  // Deletes the selected elements, drops the selection frame and its status
  // text, and redraws the whole view.
  void DeleteSelection(TSystemImage& system, TEditorSelection& selection);
  // The first-order summary of the selection in a pop-up centred above the
  // selection frame; it closes and deletes itself when the user leaves it,
  // and the next summary replaces it. Null when nothing is selected.
  TYellowWindow* SummaryText(TSystemImage& system, const TEditorSelection& selection);

  // --- one element (element_view.cpp) -------------------------------------
  // The element's region in bitmap pixels; null when no outline has points.
  std::unique_ptr<TRegion> BuildRegion(const TOpticalElement& element);
  // 1 when drawn; 0 without a region, or when an opening lies beyond reach.
  int DrawElement(TSystemImage& system, const TOpticalElement& element, COLORREF cs, COLORREF ce,
                  COLORREF cf);
  // Draws the element over in the background colour; nothing when it has
  // not been drawn.
  void EraseElement(TSystemImage& system, const TOpticalElement& element);
  // Forgets which surfaces were drawn where, as a change of the system's
  // surfaces or a redraw of the whole view must.
  void ForgetRegions();

  // --- beams and cardinal planes (beam_view.cpp) --------------------------
  // Every traced ray as a polyline in its beam's colour. When almost nothing
  // gets through, opens the advice at the centre of the frame that holds the
  // view and returns it; it closes and deletes itself when the user leaves
  // it. Null otherwise.
  TYellowWindow* DrawBeams(TSystemImage& system, TBeamsPar& beams);
  void DrawCardinalPlanes(TSystemImage& system);

  // Runs change on the editing state of the system the view works on (its
  // marks and extents, and whatever drawing keeps there): through the
  // document, else on the view's own system; nothing without either.
  void ChangeEditingState(const std::function<void(TSystemImage&)>& change);
  // What the user picked: the document's selection, else the view's own
  // (of the system it last drew), changed with the system's marks as
  // ChangeEditingState changes the system.
  const TEditorSelection& Selection() const;
  void ChangeSelection(const std::function<void(TSystemImage&, TEditorSelection&)>& change);
  // How the view shows the system: its document's view options, else the
  // view's own (a preview's, which keeps the defaults unless set).
  const TEditorViewState& ViewState() const;
  void ChangeViewState(const std::function<void(TEditorViewState&)>& change);

  // --- the view in its frame (edit_graph.cpp) -----------------------------
  // The decorated frame that holds the view, or null.
  TWindow* EditorFrame() const;
  // The text on the frame's message bar; nothing without a frame or bar.
  void SetStatusText(const char* text);
  // A cursor resource of the program or a stock cursor, kept while the
  // pointer stays in the view.
  void SetViewCursor(LPCSTR name);
  // While the user pans: the four-way arrow, and redraws show no wait cursor.
  void SetPanning(int on);

  // Black on a white background, else white.
  COLORREF ContrastColor() const;
  // Draw into the bitmap, the screen or both (kGraphToBitmap, kGraphToScreen).
  void DrawInto(DWORD targets);
  // Whatever clears the picture ends what the view kept of it.
  void FillBackground() override;

  TSystemImage* System = nullptr;  // the system last drawn or hit-tested
  int Panning = 0;                 // set while the user pans: no wait cursor

  // Shared by every view: a left-button press emulated with the Shift key,
  // and the Control key held down (arrow keys step 5 pixels).
  static int KeyboardDrag;
  static int ControlLatch;

 private:
  // The band of each surface outline last drawn, in bitmap pixels.
  void KeepBand(const TSurface& surface, std::vector<TPoint> band);
  // The elements a move of the selection takes: the hit surface's element,
  // or every marked one.
  std::vector<const TOpticalElement*> MovedElements(const TSystemImage& system,
                                                    const TEditorSelection& selection) const;

  // One element in bitmap pixels, and its painting; painted says whether
  // the element had a region to paint (element_view.cpp).
  TElementSketch SketchElement(const TSystemImage& system, const TOpticalElement& element,
                               COLORREF cs, COLORREF ce, COLORREF cf);
  int PaintSketch(const TElementSketch& sketch, bool* painted);
  void KeepBands(const TOpticalElement& element, const TElementSketch& sketch);
  // The grid under the elements, when the system shows it; what a full
  // drawing depends on besides the elements (system_view.cpp).
  void DrawGridUnder();
  TViewLook LookOf(TSystemImage& system) const;
  // What the visible scroll bars take off the right and bottom of the view.
  TSize ScrollBarRoom() const;
  // The system drawn anew in the normal look by painting only where its
  // elements' sketches differ from the kept picture's; false, painting
  // nothing, when the picture was not kept or more than the elements
  // changed (system_view_changes.cpp).
  bool RepaintChanges(TSystemImage& system);

  void DocumentChanged(const TDocumentChange& change);
  // The editor frame's own handler of the command; nothing without a frame.
  void FrameCommand(UINT id);
  // The system the mouse works on: the document's, else the last drawn.
  const TSystemImage* EditedSystem() const;
  // The normal look's full redraw of the system.
  void RedrawSystem(TSystemImage& system);
  // The marked look of MoveSelection in mode 0 at the point.
  void MarkSelection(TSystemImage& system, TEditorSelection& selection, TPoint p);
  // Left-button parts by mode (edit_mouse.cpp).
  void DropSelectionOutsideFrame(TSystemImage& system, TEditorSelection& selection);
  void PanTo(TSystemImage& system, TPoint p);
  void ShapeZoomRectangle();
  void EndRubberBand(TPoint p);
  void EndDrag(TPoint p);
  void EndZoomRectangle(TSystemImage& system);
  // Keyboard parts (edit_keys.cpp).
  void NextElementCursor(TSystemImage& system, TEditorSelection& selection, POINT& cursor);
  void ShiftChanged(POINT cursor);
  // The scroll bars' reaction (edit_scroll.cpp); centre in world units.
  void ScrollHorizontally(int position);
  void ScrollVertically(int position);

  TDocumentSubscription subscription_;
  TEditorViewState ownView_;       // without a document
  TEditorSelection ownSelection_;  // without a document: the pick in System
  TKeptPicture kept_;
  std::unordered_map<const TSurface*, std::vector<TPoint>> surfaceBands_;
  std::string summary_;          // the text of the last summary pop-up
  HWND summaryPopup_ = nullptr;  // that pop-up, while it is open

  TToolRecord* Tools = nullptr;
  TQuickPositionTableDlg** positionTable_ = nullptr;
  TQuickInclinationTableDlg** tiltTable_ = nullptr;
  TPoint anchor_;  // bitmap pixel of the last press or hit test
  TWorldRect full_;     // the whole system, as UpdateScrollBars found it
  TWorldRect visible_;  // the drawing window then
  TScrollBar* hBar_ = nullptr;  // children: the window deletes them
  TScrollBar* vBar_ = nullptr;

  DECLARE_RESPONSE_TABLE(TEditGraph);
};
