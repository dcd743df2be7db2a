#pragma once
// Printer DCs: each page is drawn as vector operations into the document's
// PDF (text searchable, in the screen's fonts), and into a raster at the
// printer's resolution that answers reads of the page.

#include <string>

#include "platform/win/types.h"

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  const char* lpszOutput = nullptr;  // the PDF file to write
  const char* lpszDatatype = nullptr;
  DWORD fwType = 0;
};

constexpr int SP_ERROR = -1;

// Asked at the end of every page whether to go on (TRUE) or abort (FALSE).
using ABORTPROC = BOOL (*)(HDC dc, int error);

// A printer of the given page size in pixels at dpi pixels per inch.
HDC CreatePrinterDC(int width, int height, int dpi);
// A picture of width x height pixels over the block (device pixels) of the
// printer's open page: a DC of its own pixels, as a memory DC of that size,
// whose drawing also goes onto the page as vector operations, scaled from
// the picture onto the block and clipped to it. Only the page open when it
// was made gets that drawing. Null without an open page or with an empty
// size; DeleteDC ends it.
HDC CreatePrintPictureDC(HDC printer, const RECT* block, int width, int height);
// Starts the document; returns a positive job number, or SP_ERROR when the
// DC is not a printer, a document is already open or the output can't be
// created. Without lpszOutput the file is the document name plus ".pdf".
int StartDoc(HDC dc, const DOCINFO* info);
// Clears the page to white.
int StartPage(HDC dc);
int EndPage(HDC dc);
// Writes the file; SP_ERROR (and no file) when nothing could be written.
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
int SetAbortProc(HDC dc, ABORTPROC proc);
// The last failure of the DC's document, for the message to the user.
std::string PrintError(HDC dc);
