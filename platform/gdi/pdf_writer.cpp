#include "platform/gdi/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <filesystem>

namespace {

constexpr double kPointsPerInch = 72.0;

bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

}  // namespace

struct PdfWriter::State {
  std::string path;
  std::string temporary;
  cairo_surface_t* surface = nullptr;
  int pages = 0;

  void Abandon() {
    if (surface != nullptr) {
      cairo_surface_destroy(surface);
      surface = nullptr;
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
    }
  }
};

PdfWriter::PdfWriter() : state_(std::make_unique<State>()) {}

PdfWriter::~PdfWriter() { state_->Abandon(); }

bool PdfWriter::Open(const std::string& path, std::string* error) {
  state_->Abandon();
  state_->path = path;
  state_->temporary = path + ".tmp";
  state_->pages = 0;
  // The size is set page by page.
  state_->surface = cairo_pdf_surface_create(state_->temporary.c_str(), 1, 1);
  if (cairo_surface_status(state_->surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(state_->surface);
    state_->surface = nullptr;
    return Fail(error, "cannot create \"" + state_->temporary + "\"");
  }
  return true;
}

bool PdfWriter::AddPage(const Raster& page, int dpi, std::string* error) {
  if (state_->surface == nullptr) return Fail(error, "no document is open");
  if (page.width <= 0 || page.height <= 0 || dpi <= 0 ||
      page.pixels.size() != static_cast<std::size_t>(page.width) * page.height) {
    return Fail(error, "the page is empty");
  }
  double scale = kPointsPerInch / dpi;
  cairo_pdf_surface_set_size(state_->surface, page.width * scale, page.height * scale);
  // Raster pixels are 0x00RRGGBB words, which is cairo's RGB24 layout.
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, page.width);
  if (stride != page.width * 4) return Fail(error, "the page's rows cannot be handed to cairo");
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(page.pixels.data())),
      CAIRO_FORMAT_RGB24, page.width, page.height, stride);
  cairo_t* cr = cairo_create(state_->surface);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // The PDF surface keeps a snapshot of the image; the raster may change now.
  cairo_surface_finish(image);
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS || cairo_surface_status(state_->surface) != CAIRO_STATUS_SUCCESS) {
    return Fail(error, "cannot write a page to \"" + state_->temporary + "\"");
  }
  ++state_->pages;
  return true;
}

bool PdfWriter::Close(std::string* error) {
  if (state_->surface == nullptr) return Fail(error, "no document is open");
  if (state_->pages == 0) {
    state_->Abandon();
    return Fail(error, "the document has no pages");
  }
  cairo_surface_finish(state_->surface);
  bool ok = cairo_surface_status(state_->surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(state_->surface);
  state_->surface = nullptr;
  std::error_code ec;
  if (!ok) {
    std::filesystem::remove(state_->temporary, ec);
    return Fail(error, "cannot write \"" + state_->temporary + "\"");
  }
  std::filesystem::rename(state_->temporary, state_->path, ec);
  if (ec) {
    std::filesystem::remove(state_->temporary, ec);
    return Fail(error, "cannot replace \"" + state_->path + "\"");
  }
  return true;
}

bool WritePdf(const std::string& path, const std::vector<Raster>& pages, int dpi,
              std::string* error) {
  PdfWriter writer;
  if (!writer.Open(path, error)) return false;
  for (const Raster& page : pages) {
    if (!writer.AddPage(page, dpi, error)) return false;
  }
  return writer.Close(error);
}
