#pragma once
// TOpticalEditor: the program's main window. A decorated frame whose client
// is the editing view of the one edited system, with the menu "EditorMenu",
// a status bar that shows the menu hints and the commands' status texts, and
// the floating palettes. It owns the document (the system, its undo ring and
// selection) and answers every menu command, accelerator and palette button
// through one response table; the command-enable flags follow the editor's
// state through UpdateCommandState, and every change reaches the screen
// through CmRefresh.
//
// The frame's files: optical_editor.cpp (construction, set-up, sizing,
// destruction, the response table), command_state.cpp, editor_caption.cpp,
// view_commands.cpp, palette_commands.cpp, interactive_insertion.cpp,
// editor_settings.cpp, recent_files.cpp, session_recovery.cpp. The command
// groups that take the session and the frame (TFileCommands,
// TEditCommands, TAnalysisCommands, TConfigurationCommands, THelpCommands)
// answer the commands that the frame routes to them.

#include <array>
#include <string>
#include <vector>

#include "analysis/spot_parameters.h"
#include "editor/command_ids.h"
#include "editor/editor_fwd.h"
#include "editor/file_commands.h"
#include "editor/system_document.h"
#include "editor/tool_record.h"
#include "editor/windows/analysis_commands.h"
#include "editor/windows/configuration_commands.h"
#include "editor/windows/edit_commands.h"
#include "editor/windows/editor_session.h"
#include "editor/windows/help_commands.h"
#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "platform/framework/decorated_frame.h"
#include "ui/dialogs/message_queue.h"

class TCommandEnabler;
struct TInsertedElementInfo;
class TQuickInclinationTableDlg;
class TQuickPositionTableDlg;
class TToolBarWnd;
class TGlassCatalog;
class TStatusBar;

// The product's title in captions and message boxes.
inline constexpr const char* kApplicationTitle = "RUV";

// Commands that carry an enable flag (the spare flag last), in menu order.
inline constexpr int kFlaggedCommands[] = {
    CM_NEW_SYSTEM, CM_OPEN_SYSTEM, CM_SAVE_SYSTEM, CM_SAVE_SYSTEM_AS, CM_PRINT, CM_UNDO, CM_REDO,
    CM_SELECT, CM_DELETE, CM_CUT, CM_COPY, CM_PASTE, CM_ALIGNMENT, CM_DECENTER, CM_TILT,
    CM_NEW_SINGLE_SURFACE, CM_NEW_ELEMENT, CM_INSERT_CONFIGURATION, CM_ADD_CONFIGURATION,
    CM_DELETE_CONFIGURATION, CM_COMPONENT_LIBRARY, CM_EDIT_AS_TABLE, CM_EDMUND_CATALOG,
    CM_BEST_INSTALLATION, CM_TURN_SYSTEM, CM_SPOT_DIAGRAM, CM_ABERRATIONS, CM_PSF_MTF,
    CM_IMAGE_SYNTHESIS, CM_BEAM_ANIMATION, CM_LENS_ANIMATION, CM_EDIT_ANIMATION, CM_NARCISSUS,
    CM_VIEW_REPORT, CM_SAVE_CURRENT_STEP, CM_SAVE_EACH_STEP, CM_CANCEL_SAVING, CM_REFRESH,
    CM_BASE_CONFIGURATION, CM_NEXT_CONFIGURATION, CM_PREVIOUS_CONFIGURATION, CM_SELECT_ZOOM,
    CM_ZOOM_OUT, CM_ACTUAL_SIZE, CM_GENERAL_PARAMETERS, CM_PROPERTIES_OF_SELECTED,
    CM_CARDINAL_PLANES, CM_REAL_BEAMS, CM_3D_IMAGE, CM_TOOLS_PALETTE, CM_ZOOM_PALETTE,
    CM_CONFIGURATIONS_PALETTE, CM_SETTINGS, CM_HELP_CONTENTS, CM_ABOUT, CM_HELP_EXAMPLES, 0};
inline constexpr int kCommandFlagCount = static_cast<int>(std::size(kFlaggedCommands));

// Sets every flag to 1 except the one of the catalog item, which no handler
// serves.
void InitCommandFlags(std::array<int, kCommandFlagCount>& flags);

// The help file: "ruv.hlp" in the program directory unless the settings name
// another.
extern std::string HelpFileName;

// The program's directories: where the executable lies (its data files
// beside it) and the private temporary directory of the undo snapshots.
std::string EditorProgramDirectory();
// Runs the editor on another program directory (its settings file, its
// untitled file); empty goes back to the executable's. For tests and tools.
void SetEditorProgramDirectory(const std::string& directory);
std::string EditorTemporaryDirectory();
// The name that stands for no file: "untitled.os" in the program directory.
std::string UntitledSystemPath();
// File names compare without regard to case, as the program's file system
// did; they are opened as spelled.
bool SameFileName(const std::string& a, const std::string& b);
std::string LowerCase(std::string text);

// The edited document and the session of the windows open on it, made
// before the frame's bases so that the view the frame is constructed with
// can subscribe to the document, and gone only after the frame's child
// windows, which may still leave the session's registry.
struct TEditorDocumentHolder {
  TSystemDocument document_;
  TEditorSession session_{document_};
};

class TOpticalEditor : private TEditorDocumentHolder, public TDecoratedFrame {
 public:
  // hooks open the windows of the layers above the editor; one not set
  // stands for a window this build has not.
  TOpticalEditor(TWindow* parent, const char* title, const char* startupFileName, TEditorHooks hooks = {});
  ~TOpticalEditor() override;

  const char* GetClassName() override { return "TOpticalEditor"; }
  void SetupWindow() override;
  bool CanClose() override;

  TSystemDocument& Document() { return document_; }
  // The registry of the windows open on this editor.
  TEditorSession& Session() { return session_; }
  const TSystemImage& System() const { return document_.System(); }
  TEditGraph* View() const { return view_; }
  TStatusBar* StatusBar() const { return statusBar_; }
  // A warning for the status bar that the next refresh shows, then forgets.
  const std::string& PendingStatusText() const { return pendingStatusText_; }
  TToolRecord& Tools() { return tools_; }
  Mem<STRING>& RecentFiles() { return recentFiles_; }
  int IsSystemModified() const { return document_.System().IsModified(); }

  // --- command state (command_state.cpp) ----------------------------------
  void UpdateCommandState();
  void CeCommand(TCommandEnabler& ce);
  // The flag of a command, or -1 when the command has none.
  int CommandFlag(int id) const;

  // Palette buttons by command id, wherever they sit: 0 up, 1 down, -1 no
  // such button.
  int ButtonState(int id) const;
  void SetButtonState(int id, int state);
  void EnableButton(int id, bool enable);
  bool IsButtonEnabled(int id) const;
  // A menu item's check mark by command id.
  void CheckItem(int id, bool checked);
  bool IsItemChecked(int id) const;

  // --- caption (editor_caption.cpp) ---------------------------------------
  std::string UpdateEditorCaption();
  void CmPropertiesOfSelected();
  void CmNothing() {}

  // --- insertion (interactive_insertion.cpp) and tools (palette_commands.cpp)
  // Two clicks in the view place |count| new surfaces: the element or surface
  // they follow, then the vertex of the first. A negative count makes the
  // first flat and leaves its undo step to the caller. info, when given,
  // receives the beam at the new surface. 1 when placed, 0 when abandoned
  // (Escape, or the command pressed again) or the pick was unusable.
  int InsertInteractively(int count, TInsertedElementInfo* info);
  // Makes newTool current; see the tool switch of the palettes.
  void SelectEditorTool(int newTool, int otherTool);

  // --- view commands (view_commands.cpp) ----------------------------------
  void CmRefresh();
  void CmSelectZoom();
  void CmZoomOut();
  void CmActualSize();
  void CmScaleSystem();
  void CmCardinalPlanes();
  void CmRealBeams();
  void CmAlignSurfaces();
  void CmDecenterSurfaces();
  void CmTiltSurfaces();
  // Mode 0 hides, 1 shows, 2 re-places a shown palette (a hidden one stays
  // hidden, one not made yet is not made), any other value toggles.
  void ShowPaletteTools(int mode) { ShowPalette(tools_.ToolsPalette, CM_TOOLS_PALETTE, mode); }
  void ShowPaletteZoom(int mode) { ShowPalette(tools_.ZoomPalette, CM_ZOOM_PALETTE, mode); }
  void ShowPaletteConfigurations(int mode) {
    ShowPalette(tools_.ConfigurationsPalette, CM_CONFIGURATIONS_PALETTE, mode);
  }
  void CmToolsPalette() { ShowPaletteTools(CM_TOOLS_PALETTE); }
  void CmZoomPalette() { ShowPaletteZoom(CM_ZOOM_PALETTE); }
  void CmConfigurationsPalette() { ShowPaletteConfigurations(CM_CONFIGURATIONS_PALETTE); }
  // Redraws the system, the selection highlighted when there is one.
  void RedrawSystem();
  // Redraws the whole system in the normal look, selection or not.
  void DrawPlain();
  // Releases Select Zoom when its button is down.
  void ReleaseSelectZoom();
  // Puts the Select tool down: no tool, no selection, pan mode.
  void ReleaseSelectTool();
  // False, with a beep, when the system has fewer surfaces.
  bool HasSurfaces(int minimum);

  // --- the command groups -------------------------------------------------
  // The open window of a command, or null.
  TWindow* OpenWindowOf(int command) const { return session_.WindowOf(command); }
  TFileCommands& Files() { return files_; }
  TAnalysisCommands& Analyses() { return analyses_; }
  THelpCommands& Help() { return help_; }
  // Escape, or the command again, ends a wait or an animation.
  TMessageQueue& AbortPoller() { return abortPoller_; }

  // --- settings file (editor_settings.cpp) --------------------------------
  int ReadEditorSettings();
  void WriteEditorSettings();
  // The settings file: "RizAzi2Z.ini" beside the program, or in the user's
  // configuration folder when the program directory is not writable.
  static std::string SettingsFileName();

  // --- recent files and closing (recent_files.cpp) ------------------------
  void UpdateRecentFiles();
  void CmOpenRecent(WPARAM id);
  void EvClose();
  void CmExit();
  void DeleteSessionFiles();

  // --- crash recovery (session_recovery.cpp) ------------------------------
  // Offers the newest undo snapshot a killed run left; true when the user
  // took it and it loaded.
  bool RecoverAbortedSession();

  // What this build has not: "<what> is not available in this version."
  void NotAvailable(const char* what);

  void EvSize(UINT sizeType, TSize& size);
  void EvMove(TPoint& origin);
  void EvShowWindow(bool show, UINT status);
  void EvDestroy();

  TPoint ViewCorner;       // the view's top-right corner on the screen
  int InsertionState = 0;  // kept between the insertion commands
  int GraphSize[2] = {0, 0};  // the view bitmap's size the settings keep
  TSpotParameters Spot;  // the view bitmap's size the settings keep

 protected:
  // The view fills the client area above the status bar, its bitmap too.
  void LayoutClient() override;

 private:
  // Reads the settings file into the view options, the undo ring's size
  // and the remembered name.
  int ReadEditorSettings(TSystemImage& system, TEditorViewState& view, TUndoRing& undo);
  // The menu's "&File" pop-up.
  HMENU FileMenu() const;
  // The frame rectangle the settings gave, clamped to the screen.
  void PlaceAtStoredRectangle();
  // The system the settings named, or, when it cannot be loaded, the example
  // beside the program, *note telling why; the name loaded, empty when
  // neither loads.
  std::string LoadRememberedSystem(const std::string& name, std::string* note);
  // Shows the tools' and palettes' button states after a load or new system.
  void ShowRealBeamsState();
  void UpdateViewCorner();
  // A command of a group: handed to the group that answers it.
  void RouteCommand(WPARAM id);
  // The insertion's waits: until the view's selection frame is on (off);
  // false when the user abandoned it.
  bool WaitForFrame(bool on);
  void AbandonInsertion();
  void ReleaseGlassCatalog();

  // From the start of the set-up until the window is destroyed: refreshes,
  // closing and the clean-up of destruction have a window to work on.
  bool live_ = false;
  // From the end of the set-up until the window is destroyed: a new size
  // redraws the system.
  bool ready_ = false;
  std::string pendingStatusText_;
  TEditGraph* view_;
  TStatusBar* statusBar_;
  TToolRecord tools_;
  TMessageQueue abortPoller_;  // Escape, or the command again, ends a wait
  Mem<STRING> recentFiles_;
  std::array<int, kCommandFlagCount> flags_{};
  std::string startupName_;
  // The system the settings file names as edited at the last close.
  std::string rememberedName_;
  TGlassCatalog* glassCatalog_ = nullptr;
  // The palette that has a button for the command, or null.
  TToolBarWnd* PaletteOf(int id) const;
  // Makes the palette on first use, then hides, shows, re-places or toggles it.
  void ShowPalette(TToolBarWnd*& palette, int showCommand, int mode);
  TQuickPositionTableDlg* positionTable_ = nullptr;
  TQuickInclinationTableDlg* tiltTable_ = nullptr;
  TFileCommands files_{session_, *this};
  TAnalysisCommands analyses_{session_, *this};
  TConfigurationCommands configurations_{session_, *this};
  TEditCommands edits_{session_, *this};
  THelpCommands help_{session_, *this};
  // Every step of the document, whichever window recorded it, shows in the
  // commands (Undo and Redo with their labels among them).
  TDocumentSubscription documentSubscription_;

  DECLARE_RESPONSE_TABLE(TOpticalEditor);
};
