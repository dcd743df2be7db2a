#pragma once
// The editor's three palettes, made on the editing view: Tools, Zoom and
// Configurations. Each shows its button's status text on the editor's
// message bar, and "&Close" hides it through the frame's View-menu command,
// which also clears the item's check mark.

#include "editor/tool_bar_wnd.h"

class TEditGraph;

// Common to the three: the view they are made on, the frame's command that
// shows and hides them.
class TEditorPalette : public TToolBarWnd {
 public:
  TEditorPalette(TEditGraph* view, const char* title, TOToolBox* toolBox, int showCommand);

  void ShowStatusText(const char* text) override;
  void ClosePalette() override;

  // The View-menu command that shows and hides this palette.
  const int ShowCommand;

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
