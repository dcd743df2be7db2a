#pragma once
// What tests read back from a print job: the number of pages of its PDF and
// the ink in parts of a page's raster.

#include <algorithm>
#include <string>

#include "platform/gdi/gdi.h"
#include "tests/support/file_contents.h"

inline int PdfPages(const std::string& path) {
  const std::string pdf = ReadBytes(path);
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

// Dark pixels of the page in a band of rows, between two columns.
inline int DarkInRows(const Raster& page, int top, int bottom, int left = 0, int right = 1 << 30) {
  int n = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, page.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, page.width); ++x)
      n += (page.At(x, y) & 0xFF) < 128;
  return n;
}
