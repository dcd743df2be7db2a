#pragma once
// What the glass folder needs of the system properties folder, which lives
// in a layer above it: the properties folder implements this link and hands
// it to the glass folder it opens. That folder works "inside the system
// properties": the glass it gives goes to the surface of the selected table
// row of the system the properties folder edits, through the link, which
// keeps the table in step.

#include "foundation/string_class.h"

class TGlassFolder;

class TSystemPropertiesLink {
 public:
  virtual ~TSystemPropertiesLink() = default;

  // Index of the surface in the selected row of the surfaces table.
  virtual int SelectedSurface() = 0;
  // Gives the surface the glass: what was typed into the table is written
  // first, and the table shows the glass after.
  virtual void WriteGlass(int surface, const STRING& glass) = 0;
  virtual void RefreshTableWindow() = 0;

  // The glass folder opened from the surfaces page; null when none is open.
  TGlassFolder* glassFolder = nullptr;
};
