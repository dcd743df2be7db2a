#pragma once
// Printed pages out as a PDF file, one picture a page, through cairo.

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_target.h"

class PdfWriter {
 public:
  PdfWriter();
  // Abandons an unfinished file: the temporary is removed, `path` untouched.
  ~PdfWriter();
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  // Starts the document in a temporary file beside `path`.
  bool Open(const std::string& path, std::string* error);
  // A page of the raster's size at `dpi` pixels per inch.
  bool AddPage(const Raster& page, int dpi, std::string* error);
  // Finishes the file and renames it over `path`; a document without pages
  // is refused.
  bool Close(std::string* error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole job at once: every raster a page, all at one resolution.
bool WritePdf(const std::string& path, const std::vector<Raster>& pages, int dpi,
              std::string* error);
