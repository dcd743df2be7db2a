#pragma once
// Printed pages out as a PDF file through cairo. A page is either drawn with
// cairo operations (printer DCs draw vector pages) or is one picture. The
// document is kept in memory and written at Close through the one file
// replacing path: a temporary beside the file, flushed, renamed over it.

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"

class PdfWriter {
 public:
  PdfWriter();
  // Abandons an unfinished document: `path` is left untouched.
  ~PdfWriter();
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  // Starts the document; false when its directory can't take the file.
  bool Open(const std::string& path, std::string* error);
  // Starts a page of width x height pixels at dpi pixels per inch; the
  // context it gives draws in those pixels until EndPage. Null on failure.
  cairo_t* BeginPage(int width, int height, int dpi, std::string* error);
  bool EndPage(std::string* error);
  // A page that is the raster's picture, at `dpi` pixels per inch.
  bool AddPage(const Raster& page, int dpi, std::string* error);
  // Finishes the document and writes it; a document without pages is
  // refused.
  bool Close(std::string* error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole job at once: every raster a page, all at one resolution.
bool WritePdf(const std::string& path, const std::vector<Raster>& pages, int dpi,
              std::string* error);
