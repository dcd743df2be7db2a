#include "platform/gdi/pdf_writer.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <cstdio>

#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

namespace {

constexpr double kPointsPerInch = 72.0;

bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The directory a new file of that name would go to.
std::string DirectoryOf(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  const std::size_t slash = resolved.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : resolved.substr(0, slash);
}

}  // namespace

struct PdfWriter::State {
  std::string path;
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* page = nullptr;
  int pages = 0;

  void Abandon() {
    if (page != nullptr) cairo_destroy(page);
    page = nullptr;
    if (surface != nullptr) cairo_surface_destroy(surface);
    surface = nullptr;
    bytes.clear();
  }
};

PdfWriter::PdfWriter() : state_(std::make_unique<State>()) {}

PdfWriter::~PdfWriter() { state_->Abandon(); }

bool PdfWriter::Open(const std::string& path, std::string* error) {
  state_->Abandon();
  state_->path = path;
  state_->pages = 0;
  // The file is written only at the end; a directory that can't take it is
  // told now, before anything is drawn.
  if (::access(DirectoryOf(path).c_str(), W_OK | X_OK) != 0) {
    return Fail(error, "cannot create \"" + path + "\"");
  }
  // The size is set page by page.
  state_->surface = cairo_pdf_surface_create_for_stream(Append, &state_->bytes, 1, 1);
  if (cairo_surface_status(state_->surface) != CAIRO_STATUS_SUCCESS) {
    state_->Abandon();
    return Fail(error, "cannot start a PDF document");
  }
  return true;
}

cairo_t* PdfWriter::BeginPage(int width, int height, int dpi, std::string* error) {
  if (state_->surface == nullptr || state_->page != nullptr) {
    Fail(error, "no document is open");
    return nullptr;
  }
  if (width <= 0 || height <= 0 || dpi <= 0) {
    Fail(error, "the page is empty");
    return nullptr;
  }
  const double scale = kPointsPerInch / dpi;
  cairo_pdf_surface_set_size(state_->surface, width * scale, height * scale);
  state_->page = cairo_create(state_->surface);
  cairo_scale(state_->page, scale, scale);
  return state_->page;
}

bool PdfWriter::EndPage(std::string* error) {
  if (state_->page == nullptr) return Fail(error, "no page is open");
  cairo_show_page(state_->page);
  const cairo_status_t status = cairo_status(state_->page);
  cairo_destroy(state_->page);
  state_->page = nullptr;
  if (status != CAIRO_STATUS_SUCCESS || cairo_surface_status(state_->surface) != CAIRO_STATUS_SUCCESS) {
    return Fail(error, std::string("cannot draw the page: ") + cairo_status_to_string(status));
  }
  ++state_->pages;
  return true;
}

bool PdfWriter::AddPage(const Raster& page, int dpi, std::string* error) {
  if (page.width <= 0 || page.height <= 0 ||
      page.pixels.size() != static_cast<std::size_t>(page.width) * page.height) {
    return Fail(error, "the page is empty");
  }
  // Raster pixels are 0x00RRGGBB words, which is cairo's RGB24 layout.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, page.width);
  if (stride != page.width * 4) return Fail(error, "the page's rows cannot be handed to cairo");
  cairo_t* cr = BeginPage(page.width, page.height, dpi, error);
  if (cr == nullptr) return false;
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(page.pixels.data())),
      CAIRO_FORMAT_RGB24, page.width, page.height, stride);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  const bool ok = EndPage(error);
  // The PDF surface keeps a snapshot of the image; the raster may change now.
  cairo_surface_finish(image);
  cairo_surface_destroy(image);
  return ok;
}

bool PdfWriter::Close(std::string* error) {
  if (state_->surface == nullptr) return Fail(error, "no document is open");
  if (state_->page != nullptr) EndPage(nullptr);
  if (state_->pages == 0) {
    state_->Abandon();
    return Fail(error, "the document has no pages");
  }
  cairo_surface_finish(state_->surface);
  const bool finished = cairo_surface_status(state_->surface) == CAIRO_STATUS_SUCCESS;
  const std::string bytes = std::move(state_->bytes);
  state_->Abandon();
  if (!finished) return Fail(error, "cannot finish the PDF document");
  const bool written = WriteFileReplacing(state_->path, [&](std::FILE* out) {
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  });
  return written || Fail(error, "cannot write \"" + state_->path + "\"");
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
