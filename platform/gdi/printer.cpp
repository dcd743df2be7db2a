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
  int job = 0;
  ABORTPROC abort = nullptr;
  std::string error;
};

PrintJob* JobOf(HDC hdc) {
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || !dc->print_job) return nullptr;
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
  auto* job = static_cast<PrintJob*>(dc.print_job.get());
  return job->canvas ? &*job->canvas : nullptr;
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
