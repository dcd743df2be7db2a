#include "platform/gdi/printer.h"

#include <memory>
#include <optional>

#include "platform/gdi/dc_data.h"
#include "platform/gdi/pdf_writer.h"
#include "platform/gdi/print_canvas.h"

using namespace gdi;

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;

struct PrintJob {
  Raster page;
  int dpi = 0;
  std::unique_ptr<PdfWriter> writer;
  std::optional<PrintCanvas> canvas;  // the open page's vector side
  bool in_page = false;
  int page_number = 0;  // of the open page, or the last one
  int job = 0;
  ABORTPROC abort = nullptr;
  std::string error;
};

// What a print picture's DC holds: its own pixels and the page it draws on.
struct PictureJob {
  Raster pixels;
  std::weak_ptr<void> printer;  // the printer's PrintJob
  int page_number = 0;
  std::optional<PrintCanvas> canvas;
};

PrintJob* JobOf(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || !dc->print_job || dc->target.kind != DeviceKind::Printer) return nullptr;
  return static_cast<PrintJob*>(dc->print_job.get());
}

int NextJobNumber() {
  static int number = 0;
  return ++number;
}

// Ends the document without a file.
void Abandon(PrintJob& job) {
  job.canvas.reset();
  job.writer.reset();
  job.in_page = false;
}

}  // namespace

namespace gdi {

PrintCanvas* PageCanvas(DeviceContext& dc) {
  if (!dc.print_job) return nullptr;
  if (dc.target.kind == DeviceKind::Printer) {
    auto* job = static_cast<PrintJob*>(dc.print_job.get());
    return job->canvas ? &*job->canvas : nullptr;
  }
  auto* picture = static_cast<PictureJob*>(dc.print_job.get());
  const auto printer = std::static_pointer_cast<PrintJob>(picture->printer.lock());
  // The page the picture was made on may be gone, and its cairo context with it.
  if (!printer || !printer->canvas || printer->page_number != picture->page_number) return nullptr;
  return &*picture->canvas;
}

}  // namespace gdi

HDC CreatePrinterDC(int width, int height, int dpi) {
  if (width <= 0 || height <= 0 || dpi <= 0) return nullptr;
  auto job = std::make_shared<PrintJob>();
  job->page.Resize(width, height, kPaper);
  job->dpi = dpi;
  auto dc = std::make_unique<DeviceContext>();
  dc->target.raster = &job->page;
  dc->target.clip = RECT{0, 0, width, height};
  dc->target.kind = DeviceKind::Printer;
  dc->target.dpi = dpi;
  dc->target.device_size = SIZE{width, height};
  dc->print_job = job;
  SelectDefaults(dc->state);
  return AddDc(std::move(dc));
}

HDC CreatePrintPictureDC(HDC hdc, const RECT* block, int width, int height) {
  DeviceContext* printer = FindDc(hdc);
  PrintJob* job = JobOf(hdc);
  if (job == nullptr || !job->canvas || block == nullptr || width <= 0 || height <= 0) return nullptr;
  auto picture = std::make_shared<PictureJob>();
  picture->pixels.Resize(width, height, kPaper);
  picture->printer = printer->print_job;
  picture->page_number = job->page_number;
  cairo_matrix_t placement;
  cairo_matrix_init_translate(&placement, block->left, block->top);
  cairo_matrix_scale(&placement, static_cast<double>(block->right - block->left) / width,
                     static_cast<double>(block->bottom - block->top) / height);
  picture->canvas.emplace(job->canvas->Context(), placement);
  auto dc = std::make_unique<DeviceContext>();
  dc->target.raster = &picture->pixels;
  dc->target.clip = RECT{0, 0, width, height};
  dc->target.kind = DeviceKind::Memory;
  dc->print_job = picture;
  SelectDefaults(dc->state);
  return AddDc(std::move(dc));
}

int StartDoc(HDC hdc, const DOCINFO* info) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr || info == nullptr || job->writer) return SP_ERROR;
  std::string path;
  if (info->lpszOutput != nullptr) {
    path = info->lpszOutput;
  } else if (info->lpszDocName != nullptr) {
    path = std::string(info->lpszDocName) + ".pdf";
  }
  if (path.empty()) {
    job->error = "the document has no name";
    return SP_ERROR;
  }
  auto writer = std::make_unique<PdfWriter>();
  if (!writer->Open(path, &job->error)) return SP_ERROR;
  job->writer = std::move(writer);
  job->job = NextJobNumber();
  return job->job;
}

int StartPage(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr || !job->writer || job->in_page) return SP_ERROR;
  cairo_t* page = job->writer->BeginPage(job->page.width, job->page.height, job->dpi, &job->error);
  if (page == nullptr) return SP_ERROR;
  job->page.Resize(job->page.width, job->page.height, kPaper);
  job->canvas.emplace(page);
  job->in_page = true;
  ++job->page_number;
  return 1;
}

int EndPage(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr || !job->writer || !job->in_page) return SP_ERROR;
  job->in_page = false;
  job->canvas.reset();
  if (!job->writer->EndPage(&job->error)) {
    Abandon(*job);
    return SP_ERROR;
  }
  if (job->abort != nullptr && !job->abort(hdc, 0)) {
    Abandon(*job);
    job->error = "printing was cancelled";
    return SP_ERROR;
  }
  return 1;
}

int EndDoc(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr || !job->writer) return SP_ERROR;
  if (job->in_page) EndPage(hdc);
  if (!job->writer) return SP_ERROR;
  bool written = job->writer->Close(&job->error);
  job->writer.reset();
  return written ? 1 : SP_ERROR;
}

int AbortDoc(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr) return SP_ERROR;
  Abandon(*job);
  return 1;
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
  PrintJob* job = JobOf(hdc);
  if (job == nullptr) return SP_ERROR;
  job->abort = proc;
  return 1;
}

std::string PrintError(HDC hdc) {
  PrintJob* job = JobOf(hdc);
  return job == nullptr ? "not a printer" : job->error;
}
