#pragma once
// What the glass folder needs of the system properties folder, which lives
// in a layer above it: the properties folder implements this link and hands
// it to the glass folder it opens. That folder works "inside the system
// properties": it edits the surface of the selected table row and keeps the
// table in step.

class TGlassFolder;

class TSystemPropertiesLink {
 public:
  virtual ~TSystemPropertiesLink() = default;

  // Index of the surface in the selected row of the surfaces table.
  virtual int SelectedSurface() = 0;
  // Writes the surfaces table into the system (flag as the table defines it).
  virtual void CommitTable(int flag) = 0;
  virtual void FillTable() = 0;
  virtual void RefreshTableWindow() = 0;

  // The glass folder opened from the surfaces page; null when none is open.
  TGlassFolder* glassFolder = nullptr;
};
