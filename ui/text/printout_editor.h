#pragma once
// TPrintoutEditor: the text editor's printout: on page 1 the date and time
// banner and the file name as a title, then the whole text in the editor's
// print font, continued on as many pages as it needs.

#include "ui/printing/o_printout.h"

class TOEditor;

class TPrintoutEditor : public TOPrintout {
 public:
  // text is owned by the caller and outlives the job; fileName may be null.
  TPrintoutEditor(const char* title, TOEditor* editor, const char* text, const char* fileName);

  int PrintPageContent(TDC& dc) override;
  // The file name in italics, or "Untitled File" without one.
  void PrintTitle(TDC& dc, int x, int y);

 private:
  TOEditor* Editor;
  const char* Text;
  const char* Title;
};
