#pragma once
// What tests read back from a print job: the pages of its PDF as the poppler
// tools see them (their number and size, their text, the pictures in them,
// a page rendered to a raster), and the ink in parts of a page's raster.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"

namespace printed_pages {

// A directory of its own for each run of a tool, so that test processes
// running at once never share the tool's output files.
class ToolDirectory {
 public:
  ToolDirectory() {
    static int runs = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("ruv_pdf_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    std::filesystem::create_directories(path_);
  }
  ~ToolDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ToolDirectory(const ToolDirectory&) = delete;
  ToolDirectory& operator=(const ToolDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

constexpr int kToolTimeoutMs = 30000;

// A tool's path, looked up on PATH as the program started: print tests
// empty PATH so that no print queue is found.
inline std::string Locate(const char* tool) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(directory) / tool;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return tool;
}

inline const std::string kPdfInfo = Locate("pdfinfo");
inline const std::string kPdfToPpm = Locate("pdftoppm");
inline const std::string kPdfToText = Locate("pdftotext");
inline const std::string kPdfImages = Locate("pdfimages");

// What the tool printed, or empty when it failed.
inline std::string ToolOutput(std::vector<std::string> arguments) {
  const ToolDirectory out;
  ChildProcess tool(std::move(arguments), {}, out.path().string());
  return tool.Wait(kToolTimeoutMs) == 0 ? tool.Output() : std::string();
}

}  // namespace printed_pages

// What pdfinfo says of a PDF: its page count and the first page's size in
// points; zero pages when it is no PDF.
struct PdfInfo {
  int pages = 0;
  double widthPt = 0.0, heightPt = 0.0;
};

inline PdfInfo ReadPdfInfo(const std::string& path) {
  const printed_pages::ToolDirectory out;
  ChildProcess tool({printed_pages::kPdfInfo, path}, {}, out.path().string());
  PdfInfo info;
  if (tool.Wait(printed_pages::kToolTimeoutMs) != 0) return info;
  std::istringstream lines(tool.Output());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(line.substr(6));
    if (line.rfind("Page size:", 0) == 0)
      std::sscanf(line.c_str() + 10, "%lf x %lf", &info.widthPt, &info.heightPt);
  }
  return info;
}

inline int PdfPages(const std::string& path) { return ReadPdfInfo(path).pages; }

// The text of a PDF as pdftotext extracts it, laid out as on the page.
inline std::string PdfText(const std::string& path) {
  return printed_pages::ToolOutput({printed_pages::kPdfToText, "-layout", path, "-"});
}

// The pictures of a PDF, width and height in their own pixels.
struct PdfImage {
  int width = 0, height = 0;
};

inline std::vector<PdfImage> PdfImages(const std::string& path) {
  std::istringstream lines(printed_pages::ToolOutput({printed_pages::kPdfImages, "-list", path}));
  std::vector<PdfImage> images;
  for (std::string line; std::getline(lines, line);) {
    int page = 0, number = 0;
    char type[16] = {};
    PdfImage image;
    if (std::sscanf(line.c_str(), "%d %d %15s %d %d", &page, &number, type, &image.width,
                    &image.height) == 5)
      images.push_back(image);
  }
  return images;
}

// One page of a PDF rendered by pdftoppm in grey at dpi pixels per inch,
// each pixel as 0x00GGGGGG; empty when it cannot be rendered.
inline Raster RenderPdfPage(const std::string& path, int page, int dpi) {
  const printed_pages::ToolDirectory out;
  const std::string stem = (out.path() / "page").string();
  ChildProcess tool({printed_pages::kPdfToPpm, "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                     std::to_string(page), "-gray", "-singlefile", path, stem},
                    {}, out.path().string());
  Raster raster;
  if (tool.Wait(printed_pages::kToolTimeoutMs) != 0) return raster;
  const std::string pgm = ReadBytes(stem + ".pgm");
  int width = 0, height = 0, maximum = 0, header = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maximum, &header) != 3 ||
      maximum != 255)
    return raster;
  ++header;  // the one blank after the maximum
  if (pgm.size() < static_cast<std::size_t>(header) + static_cast<std::size_t>(width) * height)
    return raster;
  raster.Resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto grey =
          static_cast<std::uint8_t>(pgm[static_cast<std::size_t>(header) + y * width + x]);
      raster.At(x, y) = grey * 0x010101u;
    }
  return raster;
}

// Dark pixels of the page in a band of rows, between two columns.
inline int DarkInRows(const Raster& page, int top, int bottom, int left = 0, int right = 1 << 30) {
  int n = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, page.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, page.width); ++x)
      n += (page.At(x, y) & 0xFF) < 128;
  return n;
}
