#include "editor/windows/optical_editor.h"

#include <cctype>

#include "editor/editor_hooks.h"
#include "editor/windows/edit_graph.h"
#include "editor/windows/quick_tables.h"
#include "editor/windows/tool_bar_wnd.h"
#include "foundation/path_utilities.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/framework/gadget_window.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/window_events.h"
#include "platform/gdi/device_context.h"
#include "platform/system/files.h"
#include "platform/system/program_directory.h"
#include "platform/system/report_sink.h"
#include "platform/system/temporary_directory.h"
#include "platform/win/cursor.h"
#include "platform/win/system_metrics.h"

std::string HelpFileName;

namespace {

// The view until the frame lays it out over its client area.
constexpr int kViewWidth = 519, kViewHeight = 319;
constexpr int kFrameX = 80, kFrameY = 65;
constexpr int kStatusFontHeight = -11;  // 8 points on the 96-dpi screen
// Below this many bits a pixel the colours of the drawing are lost.
constexpr int kLeastColorBits = 8;

constexpr const char* kSystemsFolder = "os";
constexpr const char* kCurrentGlassCatalog = "misc";
constexpr const char* kHelpFile = "ruv.hlp";
constexpr const char* kUntitledFile = "untitled.os";
// What the editor shows when the system it was to open cannot be read.
constexpr const char* kExampleSystem = "cooke_triplet.os";

}  // namespace

namespace {

std::string& ProgramDirectoryOverride() {
  static std::string directory;
  return directory;
}

}  // namespace

std::string EditorProgramDirectory() {
  return ProgramDirectoryOverride().empty() ? ProgramDirectory() : ProgramDirectoryOverride();
}

void SetEditorProgramDirectory(const std::string& directory) { ProgramDirectoryOverride() = directory; }
std::string EditorTemporaryDirectory() { return TemporaryDirectory(); }
std::string UntitledSystemPath() { return JoinPath(EditorProgramDirectory(), kUntitledFile); }

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool SameFileName(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

void InitCommandFlags(std::array<int, kCommandFlagCount>& flags) {
  for (int i = 0; i < kCommandFlagCount; ++i) flags[i] = kFlaggedCommands[i] == CM_EDMUND_CATALOG ? 0 : 1;
}

DEFINE_RESPONSE_TABLE1(TOpticalEditor, TDecoratedFrame)
  EV_COMMAND_AND_ID(CM_NEW_SYSTEM, RouteCommand),
  EV_COMMAND_AND_ID(CM_OPEN_SYSTEM, RouteCommand),
  EV_COMMAND_AND_ID(CM_SAVE_SYSTEM, RouteCommand),
  EV_COMMAND_AND_ID(CM_SAVE_SYSTEM_AS, RouteCommand),
  EV_COMMAND_AND_ID(CM_PRINT, RouteCommand),
  EV_COMMAND(CM_EXIT, CmExit),
  EV_COMMAND_AND_ID(CM_RECENT_FILE_FIRST, CmOpenRecent),
  EV_COMMAND_AND_ID(CM_RECENT_FILE_FIRST + 1, CmOpenRecent),
  EV_COMMAND_AND_ID(CM_RECENT_FILE_FIRST + 2, CmOpenRecent),
  EV_COMMAND_AND_ID(CM_RECENT_FILE_FIRST + 3, CmOpenRecent),
  EV_COMMAND_AND_ID(CM_RECENT_FILE_LAST, CmOpenRecent),
  EV_COMMAND_AND_ID(CM_UNDO, RouteCommand),
  EV_COMMAND_AND_ID(CM_REDO, RouteCommand),
  EV_COMMAND_AND_ID(CM_SELECT, RouteCommand),
  EV_COMMAND_AND_ID(CM_DELETE, RouteCommand),
  EV_COMMAND_AND_ID(CM_CUT, RouteCommand),
  EV_COMMAND_AND_ID(CM_COPY, RouteCommand),
  EV_COMMAND_AND_ID(CM_PASTE, RouteCommand),
  EV_COMMAND(CM_ALIGNMENT, CmAlignSurfaces),
  EV_COMMAND(CM_DECENTER, CmDecenterSurfaces),
  EV_COMMAND(CM_TILT, CmTiltSurfaces),
  EV_COMMAND_AND_ID(CM_NEW_SINGLE_SURFACE, RouteCommand),
  EV_COMMAND_AND_ID(CM_NEW_ELEMENT, RouteCommand),
  EV_COMMAND_AND_ID(CM_INSERT_CONFIGURATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_ADD_CONFIGURATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_DELETE_CONFIGURATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_COMPONENT_LIBRARY, RouteCommand),
  EV_COMMAND_AND_ID(CM_EDIT_AS_TABLE, RouteCommand),
  EV_COMMAND_AND_ID(CM_BEST_INSTALLATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_TURN_SYSTEM, RouteCommand),
  EV_COMMAND_AND_ID(CM_SPOT_DIAGRAM, RouteCommand),
  EV_COMMAND_AND_ID(CM_ABERRATIONS, RouteCommand),
  EV_COMMAND_AND_ID(CM_PSF_MTF, RouteCommand),
  EV_COMMAND_AND_ID(CM_IMAGE_SYNTHESIS, RouteCommand),
  EV_COMMAND_AND_ID(CM_BEAM_ANIMATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_LENS_ANIMATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_EDIT_ANIMATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_THERMO, RouteCommand),
  EV_COMMAND_AND_ID(CM_NARCISSUS, RouteCommand),
  EV_COMMAND_AND_ID(CM_VIEW_REPORT, RouteCommand),
  EV_COMMAND_AND_ID(CM_SAVE_CURRENT_STEP, RouteCommand),
  EV_COMMAND_AND_ID(CM_SAVE_EACH_STEP, RouteCommand),
  EV_COMMAND_AND_ID(CM_CANCEL_SAVING, RouteCommand),
  EV_COMMAND(CM_REFRESH, CmRefresh),
  EV_COMMAND_AND_ID(CM_BASE_CONFIGURATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_NEXT_CONFIGURATION, RouteCommand),
  EV_COMMAND_AND_ID(CM_PREVIOUS_CONFIGURATION, RouteCommand),
  EV_COMMAND(CM_SELECT_ZOOM, CmSelectZoom),
  EV_COMMAND(CM_ZOOM_OUT, CmZoomOut),
  EV_COMMAND(CM_ACTUAL_SIZE, CmActualSize),
  EV_COMMAND_AND_ID(CM_GENERAL_PARAMETERS, RouteCommand),
  EV_COMMAND(CM_PROPERTIES_OF_SELECTED, CmPropertiesOfSelected),
  EV_COMMAND(CM_CARDINAL_PLANES, CmCardinalPlanes),
  EV_COMMAND(CM_REAL_BEAMS, CmRealBeams),
  EV_COMMAND_AND_ID(CM_3D_IMAGE, RouteCommand),
  EV_COMMAND(CM_TOOLS_PALETTE, CmToolsPalette),
  EV_COMMAND(CM_ZOOM_PALETTE, CmZoomPalette),
  EV_COMMAND(CM_CONFIGURATIONS_PALETTE, CmConfigurationsPalette),
  EV_COMMAND_AND_ID(CM_SETTINGS, RouteCommand),
  EV_COMMAND_AND_ID(CM_HELP_CONTENTS, RouteCommand),
  EV_COMMAND_AND_ID(CM_ABOUT, RouteCommand),
  EV_COMMAND_AND_ID(CM_PROPERTIES, RouteCommand),
  EV_COMMAND_AND_ID(CM_HELP_EXAMPLES, RouteCommand),
  EV_COMMAND_AND_ID(CM_ANIMATION_PAUSE, RouteCommand),
  EV_COMMAND(CM_SCALE_SYSTEM, CmScaleSystem),
  EV_COMMAND(CM_NOTHING, CmNothing),
  EV_COMMAND_AND_ID(CM_DELETE_CLOSED_WINDOWS, RouteCommand),
  EV_COMMAND_ENABLE(CM_NEW_SYSTEM, CeCommand),
  EV_COMMAND_ENABLE(CM_OPEN_SYSTEM, CeCommand),
  EV_COMMAND_ENABLE(CM_SAVE_SYSTEM, CeCommand),
  EV_COMMAND_ENABLE(CM_SAVE_SYSTEM_AS, CeCommand),
  EV_COMMAND_ENABLE(CM_PRINT, CeCommand),
  EV_COMMAND_ENABLE(CM_UNDO, CeCommand),
  EV_COMMAND_ENABLE(CM_REDO, CeCommand),
  EV_COMMAND_ENABLE(CM_SELECT, CeCommand),
  EV_COMMAND_ENABLE(CM_DELETE, CeCommand),
  EV_COMMAND_ENABLE(CM_CUT, CeCommand),
  EV_COMMAND_ENABLE(CM_COPY, CeCommand),
  EV_COMMAND_ENABLE(CM_PASTE, CeCommand),
  EV_COMMAND_ENABLE(CM_ALIGNMENT, CeCommand),
  EV_COMMAND_ENABLE(CM_DECENTER, CeCommand),
  EV_COMMAND_ENABLE(CM_TILT, CeCommand),
  EV_COMMAND_ENABLE(CM_NEW_SINGLE_SURFACE, CeCommand),
  EV_COMMAND_ENABLE(CM_NEW_ELEMENT, CeCommand),
  EV_COMMAND_ENABLE(CM_INSERT_CONFIGURATION, CeCommand),
  EV_COMMAND_ENABLE(CM_ADD_CONFIGURATION, CeCommand),
  EV_COMMAND_ENABLE(CM_DELETE_CONFIGURATION, CeCommand),
  EV_COMMAND_ENABLE(CM_COMPONENT_LIBRARY, CeCommand),
  EV_COMMAND_ENABLE(CM_EDIT_AS_TABLE, CeCommand),
  EV_COMMAND_ENABLE(CM_EDMUND_CATALOG, CeCommand),
  EV_COMMAND_ENABLE(CM_BEST_INSTALLATION, CeCommand),
  EV_COMMAND_ENABLE(CM_TURN_SYSTEM, CeCommand),
  EV_COMMAND_ENABLE(CM_SPOT_DIAGRAM, CeCommand),
  EV_COMMAND_ENABLE(CM_ABERRATIONS, CeCommand),
  EV_COMMAND_ENABLE(CM_PSF_MTF, CeCommand),
  EV_COMMAND_ENABLE(CM_IMAGE_SYNTHESIS, CeCommand),
  EV_COMMAND_ENABLE(CM_BEAM_ANIMATION, CeCommand),
  EV_COMMAND_ENABLE(CM_LENS_ANIMATION, CeCommand),
  EV_COMMAND_ENABLE(CM_EDIT_ANIMATION, CeCommand),
  EV_COMMAND_ENABLE(CM_NARCISSUS, CeCommand),
  EV_COMMAND_ENABLE(CM_VIEW_REPORT, CeCommand),
  EV_COMMAND_ENABLE(CM_SAVE_CURRENT_STEP, CeCommand),
  EV_COMMAND_ENABLE(CM_SAVE_EACH_STEP, CeCommand),
  EV_COMMAND_ENABLE(CM_CANCEL_SAVING, CeCommand),
  EV_COMMAND_ENABLE(CM_REFRESH, CeCommand),
  EV_COMMAND_ENABLE(CM_BASE_CONFIGURATION, CeCommand),
  EV_COMMAND_ENABLE(CM_NEXT_CONFIGURATION, CeCommand),
  EV_COMMAND_ENABLE(CM_PREVIOUS_CONFIGURATION, CeCommand),
  EV_COMMAND_ENABLE(CM_SELECT_ZOOM, CeCommand),
  EV_COMMAND_ENABLE(CM_ZOOM_OUT, CeCommand),
  EV_COMMAND_ENABLE(CM_ACTUAL_SIZE, CeCommand),
  EV_COMMAND_ENABLE(CM_GENERAL_PARAMETERS, CeCommand),
  EV_COMMAND_ENABLE(CM_PROPERTIES_OF_SELECTED, CeCommand),
  EV_COMMAND_ENABLE(CM_CARDINAL_PLANES, CeCommand),
  EV_COMMAND_ENABLE(CM_REAL_BEAMS, CeCommand),
  EV_COMMAND_ENABLE(CM_3D_IMAGE, CeCommand),
  EV_COMMAND_ENABLE(CM_TOOLS_PALETTE, CeCommand),
  EV_COMMAND_ENABLE(CM_ZOOM_PALETTE, CeCommand),
  EV_COMMAND_ENABLE(CM_CONFIGURATIONS_PALETTE, CeCommand),
  EV_COMMAND_ENABLE(CM_SETTINGS, CeCommand),
  EV_COMMAND_ENABLE(CM_HELP_CONTENTS, CeCommand),
  EV_COMMAND_ENABLE(CM_ABOUT, CeCommand),
  EV_COMMAND_ENABLE(CM_HELP_EXAMPLES, CeCommand),
  EV_WM_SIZE,
  EV_WM_MOVE,
  EV_WM_SHOWWINDOW,
  EV_WM_CLOSE,
  EV_WM_DESTROY,
END_RESPONSE_TABLE;

TOpticalEditor::TOpticalEditor(TWindow* parent, const char* title, const char* startupFileName,
                               TEditorHooks hooks)
    : TDecoratedFrame(parent, title,
                      new TEditGraph(nullptr, 0, 0, kViewWidth, kViewHeight,
                                     WS_CHILD | WS_VISIBLE | kGraphStretch, RGB(0, 0, 0),
                                     &document_),
                      true),
      view_(static_cast<TEditGraph*>(GetClientWindow())),
      statusBar_(new TStatusBar(nullptr, TGadget::Recessed, 0,
                                new TFont("MS Sans Serif", kStatusFontHeight))),
      startupName_(startupFileName ? startupFileName : "") {
  session_.Hooks() = std::move(hooks);
  document_.Clear();
  InitCommandFlags(flags_);
  InitSpotParameters(Spot);
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  Attr.X = kFrameX;
  Attr.Y = kFrameY;
  document_.ChangeEditingState([this](TSystemImage& s) { s.Name = startupName_.c_str(); });
  AssignMenu("EditorMenu");
  Attr.AccelTable = "EditorMenu";
  Insert(*statusBar_, Bottom);
  // A catalog the program already registered (a test's) stays in use.
  if (!ProgramGlassCatalog()) {
    glassCatalog_ = new TGlassCatalog(GlassCatalogDirectory().c_str(), kCurrentGlassCatalog);
    SetProgramGlassCatalog(glassCatalog_);
  }
}

TOpticalEditor::~TOpticalEditor() {
  // The commands' windows hold parts of the session, a member: they go while
  // it lives, not with the frame's other children after the members.
  session_.DeleteWindows();
  analyses_.ForgetAnimations();  // they refer to the frame
  ReleaseGlassCatalog();
}

void TOpticalEditor::ReleaseGlassCatalog() {
  if (!glassCatalog_) return;
  if (ProgramGlassCatalog() == glassCatalog_) SetProgramGlassCatalog(nullptr);
  delete glassCatalog_;
  glassCatalog_ = nullptr;
}

void TOpticalEditor::SetupWindow() {
  TDecoratedFrame::SetupWindow();
  live_ = true;
  view_->EnablePopupMenu(1);
  view_->SetTransparent(0);
  view_->SetToolRecord(&tools_);
  view_->SetQuickTables(&positionTable_, &tiltTable_);
  view_->SelectionChanged = [this] { UpdateCommandState(); };
  view_->ScaleChanged = [this] { UpdateEditorCaption(); };

  if (TDC* dc = view_->GetWindowDC(); dc && ::GetDeviceCaps(dc->GetHDC(), BITSPIXEL) < kLeastColorBits)
    ::MessageBox(HWindow, "This application requires 256 colors or higher!", "Warning",
                 MB_OK | MB_ICONSTOP);

  HelpFileName = JoinPath(EditorProgramDirectory(), kHelpFile);
  if (ReadEditorSettings()) {
    view_->SetBitmapSize(GraphSize[0], GraphSize[1]);
    PlaceAtStoredRectangle();
    // Without a stored rectangle the frame keeps its size: the bitmap
    // follows the view all the same.
    LayoutClient();
  }
  UpdateViewCorner();
  ShowPaletteTools(1);
  ShowPaletteZoom(1);
  ShowPaletteConfigurations(0);

  DeleteFileIfExists(UntitledSystemPath());
  const TSystemImage& system = System();
  // A restored session is edited as it was; its file is left alone.
  const bool recovered = RecoverAbortedSession();
  const auto rename = [this](const std::string& name) {
    document_.ChangeEditingState([&](TSystemImage& s) { s.Name = name.c_str(); });
  };
  if (SameFileName(system.Name.c_str(), UntitledSystemPath())) rename("");
  const std::string name = system.Name.c_str();
  // Without a start-up file the name is the one the settings remembered.
  const bool remembered = startupName_.empty();
  // A file named at start-up is edited instead of the remembered one, which
  // stays at hand in the recent files.
  if (!remembered && document_.ViewState().EnableName && !rememberedName_.empty() &&
      !SameFileName(rememberedName_, name)) {
    recentFiles_.Insert(0, STRING(rememberedName_.c_str()));
    UpdateRecentFiles();
  }
  std::string note;  // why the remembered system is not the one shown
  const std::string loaded =
      name.empty() || recovered ? std::string()
      : remembered              ? LoadRememberedSystem(name, &note)
                                : (files_.LoadSystem(name, 0, 1) ? name : std::string());
  if (recovered || !loaded.empty()) {
    if (!loaded.empty()) rename(loaded);
    ShowRealBeamsState();
  } else if (name.empty() || remembered) {  // a start-up file that failed is left as it is
    files_.CmNewSystem();
    document_.ChangeViewState([](TEditorViewState& v) { v.ShowCourseBeam = 1; });
    ShowRealBeamsState();
  }
  CheckItem(CM_CARDINAL_PLANES, document_.ViewState().ShowCardinalPlanes != 0);
  if (system.ConfigurationCount() > 1) ShowPaletteConfigurations(1);
  documentSubscription_.Subscribe(document_, [this](const TDocumentChange&) { UpdateCommandState(); });
  ready_ = true;
  UpdateCommandState();
  tools_.MouseMode = kMousePan;
  UpdateEditorCaption();
  CmRefresh();
  // The refresh that the load posted shows it again and lets it go.
  if (!note.empty()) {
    statusBar_->SetText(note.c_str());
    pendingStatusText_ = note;
  }
}

std::string TOpticalEditor::LoadRememberedSystem(const std::string& name, std::string* note) {
  // What the reader would show in message boxes goes to the status text:
  // the editor is not up yet, and it opens something all the same.
  class TCollected : public TReportSink {
   public:
    void Warn(const std::string& text, const std::string&) override { last = text; }
    bool Ask(const std::string&, const std::string&) override { return true; }
    void Inform(const std::string& text, const std::string&) override { last = text; }
    void Beep(unsigned) override {}
    std::string last;
  } collected;
  TReportSink& previous = ReportSink();
  SetReportSink(&collected);
  const bool opened = files_.LoadSystem(name, 0, 1) != 0;
  SetReportSink(&previous);
  if (opened) return name;
  // The last line of a refusal says what is wrong with the file.
  std::string why = collected.last.substr(collected.last.find_last_of('\n') + 1);
  if (why.empty()) why = FileExists(name) ? "it holds no system that can be edited" : "it does not exist";
  *note = "The last system " + name + " cannot be opened: " + why;
  const std::string example = JoinPath(JoinPath(EditorProgramDirectory(), kSystemsFolder), kExampleSystem);
  return files_.LoadSystem(example, 0, 1) ? example : std::string();
}

void TOpticalEditor::ShowRealBeamsState() {
  const bool on = document_.ViewState().ShowCourseBeam != 0;
  SetButtonState(CM_REAL_BEAMS, on ? 1 : 0);
  CheckItem(CM_REAL_BEAMS, on);
}

void TOpticalEditor::PlaceAtStoredRectangle() {
  const int* r = document_.ViewState().FramePosition;
  const int screenW = ::GetSystemMetrics(SM_CXSCREEN);
  const int screenH = ::GetSystemMetrics(SM_CYSCREEN);
  int x = r[0], y = r[1], w = r[2] - r[0], h = r[3] - r[1];
  if (w <= 0 || h <= 0) return;  // the file gave no rectangle
  if (w > screenW) x = 0, w = screenW;
  if (h > screenH) y = 0, h = screenH;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x + w > screenW) x = screenW - w;
  if (y + h > screenH) y = screenH - h;
  MoveWindow(x, y, w, h, false);
}

void TOpticalEditor::UpdateViewCorner() {
  if (!view_->HWindow) return;
  const TRect r = view_->GetWindowRect();
  ViewCorner = TPoint(r.right, r.top);
}

void TOpticalEditor::LayoutClient() {
  TDecoratedFrame::LayoutClient();
  if (!HWindow || !view_->HWindow) return;
  const TRect area = ClientArea();
  if (area.Width() < 1 || area.Height() < 1) return;  // minimised
  view_->SetBitmapSize(area.Width(), area.Height());
  view_->MoveWindow(area, true);
  if (!ready_) return;
  RedrawSystem();
  UpdateEditorCaption();
}

void TOpticalEditor::EvSize(UINT sizeType, TSize& size) {
  TDecoratedFrame::EvSize(sizeType, size);
  ShowPaletteTools(2);
  ShowPaletteZoom(2);
  ShowPaletteConfigurations(2);
  if (sizeType != SIZE_MINIMIZED) UpdateViewCorner();
}

void TOpticalEditor::EvMove(TPoint&) {
  ShowPaletteTools(2);
  ShowPaletteZoom(2);
  ShowPaletteConfigurations(2);
  if (IsWindowVisible()) UpdateViewCorner();
}

void TOpticalEditor::EvShowWindow(bool show, UINT) {
  DefaultProcessing();
  const int mode = show ? 2 : 0;
  ShowPaletteTools(mode);
  ShowPaletteZoom(mode);
  ShowPaletteConfigurations(mode);
}

void TOpticalEditor::EvDestroy() {
  if (live_) {
    for (TToolBarWnd** palette : {&tools_.ToolsPalette, &tools_.ZoomPalette, &tools_.ConfigurationsPalette}) {
      delete *palette;
      *palette = nullptr;
    }
    session_.DeleteWindows();
    delete positionTable_;
    positionTable_ = nullptr;
    delete tiltTable_;
    tiltTable_ = nullptr;
    document_.Clear();
    ReleaseGlassCatalog();
    DeleteSessionFiles();
    live_ = false;
    ready_ = false;
  }
  TDecoratedFrame::EvDestroy();
}

void TOpticalEditor::RouteCommand(WPARAM id) {
  const int command = static_cast<int>(id);
  if (!files_.Command(command) && !edits_.Command(command) && !analyses_.Command(command) &&
      !configurations_.Command(command))
    help_.Command(command);
}

HMENU TOpticalEditor::FileMenu() const { return ::GetSubMenu(GetMenu(), 0); }

void TOpticalEditor::CheckItem(int id, bool checked) {
  if (HMENU menu = GetMenu())
    ::CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool TOpticalEditor::IsItemChecked(int id) const {
  HMENU menu = GetMenu();
  if (!menu) return false;
  const UINT state = ::GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void TOpticalEditor::NotAvailable(const char* what) {
  ::MessageBox(HWindow, (std::string(what) + " is not available in this version.").c_str(),
               "Warning", MB_OK | MB_ICONINFORMATION);
}
