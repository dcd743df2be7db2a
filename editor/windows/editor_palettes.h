#pragma once
// The editor's three palettes, made on the editing view: Tools, Zoom and
// Configurations. Each shows its button's status text on the editor's
// message bar, and "&Close" hides it through the frame's View-menu command,
// which also clears the item's check mark.

#include "editor/editor_fwd.h"
#include "editor/windows/tool_bar_wnd.h"

// Common to the three: the view they are made on, the frame's command that
// shows and hides them, their section of the settings file and their place
// by default.
class TEditorPalette : public TToolBarWnd {
 public:
  TEditorPalette(TEditGraph* view, const char* title, TOToolBox* toolBox, int showCommand,
                 const char* section, int rightGap);

  void ShowStatusText(const char* text) override;
  void ClosePalette() override;
  // The place it takes first: rightGap pixels from the view's right edge
  // (its right edge that far left of it), 3 below its top; on the screen.
  void PlaceByDefault();

  // The View-menu command that shows and hides this palette.
  const int ShowCommand;
  // Its section of the settings file.
  const char* const Section;
  const int RightGap;

 protected:
  // A Command-type button for id with the bitmap resource bitmapId, after the others.
  void AddButton(int id, int bitmapId);
  TEditGraph* View;
};

class TToolsBox : public TEditorPalette {
 public:
  explicit TToolsBox(TEditGraph* view);
};

class TAlignmentBox : public TEditorPalette {
 public:
  explicit TAlignmentBox(TEditGraph* view);
};

class TConfigBox : public TEditorPalette {
 public:
  explicit TConfigBox(TEditGraph* view);
};
