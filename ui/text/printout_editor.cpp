#include "ui/text/printout_editor.h"

#include "ui/text/o_editor.h"

namespace {

// Distances on the page in millimetres.
constexpr double kTop = 10.0;
constexpr double kLeft = 20.0;
constexpr double kTitleBesideBanner = 70.0;
constexpr double kFurnitureGap = 25.0;
constexpr double kTextFontMm = 4.0;
constexpr double kTitleFontMm = 5.0;

}  // namespace

TPrintoutEditor::TPrintoutEditor(const char* title, TOEditor* editor, const char* text,
                                 const char* fileName)
    : TOPrintout(title), Editor(editor), Text(text ? text : ""), Title(fileName) {}

int TPrintoutEditor::PrintPageContent(TDC& dc) {
  double top = kTop;
  const bool banner = Editor->GetPrintBanner() != 0, title = Editor->GetPrintTitle() != 0;
  if (CurrentPage == 1) {
    if (banner) PrintHeader(dc, MmToX(kLeft), MmToY(kTop));
    if (title) PrintTitle(dc, MmToX(banner ? kTitleBesideBanner : kLeft), MmToY(kTop));
  }
  TOFont& font = Editor->GetPrintFont();
  if (!Editor->HasCustomPrintFont()) {
    font.Init("Arial", MmToY(kTextFontMm), 0, 1);
    font.Create();
  }
  SelectFont(dc, font);
  // The text keeps its distance below banner and title on every page.
  if (banner || title) top += kFurnitureGap;
  const int x = MmToX(kLeft), y = MmToY(top) + ContentOffset;
  PrintText(dc, Text, x, y);
  int w = 0, h = 0;
  MeasureText(dc, Text, w, h);
  dc.RestoreObjects();
  return y + h > PageSize.cy;
}

void TPrintoutEditor::PrintTitle(TDC& dc, int x, int y) {
  TOFont font("Arial", MmToY(kTitleFontMm), 0, 1);
  font.SetItalic(1);
  font.Create();
  font.SelectInto(dc);
  dc.TextOut(x, y, Title && *Title ? Title : "Untitled File");
  dc.RestoreFont();
}
