#pragma once
// Printing: a TPrintout draws the pages of a document, a TPrinter runs the
// print dialog (or takes the current settings) and prints the printout's
// pages into a printer DC at the printer's resolution. The pages become a
// PDF file named for the document's title (a number added where that name
// is taken, so that no two documents share one); where a print queue exists
// ("lpstat -a" names one) it gets the file from the temporary directory, and
// where none does the user is asked where to write it.

#include <string>

#include "platform/framework/dc.h"
#include "platform/framework/print_dialog.h"
#include "platform/framework/window.h"

// Printer escapes: GETPHYSPAGESIZE writes the whole sheet's width and height
// in device units into a POINT. The result is positive when done, 0 for an
// escape the DC doesn't know or a DC that is no printer.
constexpr int GETPHYSPAGESIZE = 12;
int Escape(HDC dc, int escape, int inCount, const void* inData, void* outData);

class TPrintout {
 public:
  explicit TPrintout(const char* title);
  virtual ~TPrintout() = default;
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  // The pages the print dialog offers; selection 0 means none.
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
  virtual bool HasPage(int pageNumber) { return pageNumber == 1; }
  virtual void SetPrintParams(TPrintDC* dc, TSize pageSize);
  virtual void BeginPrinting() {}
  virtual void BeginDocument(int, int, unsigned) {}
  // rect is the page (or band) in device pixels.
  virtual void PrintPage(int page, TRect& rect, unsigned flags) = 0;
  virtual void EndDocument() {}
  virtual void EndPrinting() {}

  const char* GetTitle() const { return Title.c_str(); }
  TPrintDC* GetDC() const { return DC; }
  bool WantBanding() const { return Banding; }
  void SetBanding(bool banding) { Banding = banding; }

 protected:
  std::string Title;
  bool Banding = false;
  TPrintDC* DC = nullptr;
  TSize PageSize;
};

class TPrinter {
 public:
  explicit TPrinter(TWindow* applicationWindow = nullptr);
  virtual ~TPrinter() = default;
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Prints every page the printout has; with prompt the print dialog comes
  // first and may be cancelled. False when nothing was printed.
  virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
  // The print-setup dialog: paper, orientation, resolution.
  virtual void Setup(TWindow* parent);
  virtual bool ExecPrintDialog(TWindow* parent);
  virtual void ReportError(TWindow* parent, TPrintout& printout);

  TPrintDialog::TData& GetSetup() { return Data; }
  // The PDF written by the last Print; empty before.
  const std::string& GetOutputFile() const { return OutputFile; }
  // Without a print queue, the folder the save dialog starts in (the
  // current one when empty); without SendToQueue, where the PDF goes
  // unasked (the temporary directory when empty).
  void SetOutputDirectory(const std::string& directory) { OutputDirectory = directory; }
  int Error = 0;  // SP_ERROR after a failed Print
  bool SendToQueue = true;  // hand the PDF to the print queue, or ask for a file without one

 protected:
  TPrintDialog::TData Data;
  std::string OutputDirectory;
  std::string OutputFile;
  std::string LastError;
};
