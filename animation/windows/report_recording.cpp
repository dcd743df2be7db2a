#include "animation/windows/report_recording.h"

#include <algorithm>
#include <cstdio>

#include "animation/windows/movie_player.h"
#include "platform/framework/window.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/text.h"
#include "platform/win/frame_layout.h"
#include "platform/win/message_beep.h"
#include "platform/win/painting.h"
#include "platform/win/system_colors.h"
#include "platform/win/window.h"
#include "ui/dialogs/dialog_utilities.h"
#include "ui/dialogs/file_name.h"
#include "ui/pictures/o_dib.h"

std::string TReportHost::AskReportFile(int mode) {
  TFileName dialog(&ReportWindow(), kReportFilter, mode);
  return dialog.Execute();
}

std::string CaptionWithStep(const std::string& caption, int step) {
  char label[32];
  std::snprintf(label, sizeof label, "Step %d", step);
  const std::size_t p = caption.find("Step");
  if (p == std::string::npos) return caption + ", " + label;
  return caption.substr(0, p) + label;
}

std::string CaptionWithoutStep(const std::string& caption) {
  const std::size_t p = caption.find("Step");
  if (p == std::string::npos) return caption;
  std::string rest = caption.substr(0, p);
  if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, ", ") == 0) rest.resize(rest.size() - 2);
  return rest;
}

TReportRecording::TReportRecording(TReportHost& h) : host(h) {}

TReportRecording::~TReportRecording() = default;

std::string TReportRecording::Caption() const {
  TWindow& window = host.ReportWindow();
  std::string caption(static_cast<std::size_t>(window.GetWindowTextLength()) + 1, '\0');
  window.GetWindowText(caption.data(), static_cast<int>(caption.size()));
  caption.resize(caption.find('\0'));
  return caption;
}

void TReportRecording::SetStepCaption() {
  host.ReportWindow().SetWindowText(CaptionWithStep(Caption(), stepNumber).c_str());
}

std::unique_ptr<TODib> TReportRecording::GrabWindow() {
  TWindow& window = host.ReportWindow();
  const TRect r = window.GetWindowRect();
  const int width = r.Width(), height = r.Height();
  if (width <= 0 || height <= 0) return nullptr;
  const int w = frameWidth ? frameWidth : width, h = frameHeight ? frameHeight : height;
  HDC windowDc = GetWindowDC(window.GetHandle());
  HDC memory = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, w, h);
  HBITMAP oldBitmap = SelectObject(memory, bitmap);
  const RECT all{0, 0, w, h};
  FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
  BitBlt(memory, 0, 0, std::min(w, width), std::min(h, height), windowDc, 0, 0, SRCCOPY);
  // The caption as this program shows it: the frame around the window may
  // be the window manager's, which a window's own picture doesn't hold.
  const FrameLayout layout =
      ComputeFrameLayout(window.GetStyle(), static_cast<DWORD>(window.GetWindowLong(GWL_EXSTYLE)),
                         GetMenu(window.GetHandle()) != nullptr, width, height);
  if (layout.caption.bottom > layout.caption.top) {
    RECT strip = layout.caption;
    strip.right = std::min<LONG>(strip.right, w);
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
    FillRect(memory, &strip, brush);
    DeleteObject(brush);
    const std::string caption = Caption();
    HFONT font = CreateFont(-(strip.bottom - strip.top - 4), 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    HFONT oldFont = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, GetSysColor(COLOR_CAPTIONTEXT));
    strip.left += 4;
    DrawText(memory, caption.c_str(), static_cast<int>(caption.size()), &strip, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SelectObject(memory, oldFont);
    DeleteObject(font);
  }
  auto dib = std::make_unique<TODib>(w, h);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), dib->GetBits(), dib->GetInfo(), DIB_RGB_COLORS);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window.GetHandle(), windowDc);
  return dib;
}

void TReportRecording::CmSaveCurrentStep() {
  SetWaitCursor();
  if (!writer) {
    const std::string name = host.AskReportFile(kFileSave);
    if (name.empty()) {
      if (eachStep) CmSaveEachStep();
      SetArrowCursor();
      return;
    }
    reportFileName = name;
    writer = std::make_unique<TOAviStream>(reportFileName.c_str());
    stepNumber = 0;
    frameWidth = frameHeight = 0;
  }
  SetStepCaption();
  const std::unique_ptr<TODib> picture = GrabWindow();
  const int written = picture ? writer->WriteFrame(*picture, 1) : 0;
  if (written) {
    if (stepNumber == 0 || frameWidth == 0) {
      frameWidth = picture->Width();
      frameHeight = picture->Height();
    }
    ++stepNumber;
    MessageBeep(kSimpleBeep);
  } else if (!writer->CompressorCancelled()) {
    // The writer has said what failed; the report ends with the frames it
    // holds, and each-step recording stops asking for more.
    CmCancelSaving();
  }
  SetArrowCursor();
}

void TReportRecording::CmSaveEachStep() {
  eachStep = 1 - eachStep;
  host.CheckMenuItem(kSaveEachStepId, eachStep != 0);
}

void TReportRecording::CmCancelSaving() {
  // A label left in the caption would tell of a recording that has ended.
  if (writer) host.ReportWindow().SetWindowText(CaptionWithoutStep(Caption()).c_str());
  writer.reset();
  eachStep = 0;
  host.CheckMenuItem(kSaveEachStepId, false);
}

void TReportRecording::CmViewReport() {
  if (writer) CmCancelSaving();
  const std::string name = host.AskReportFile(kFileOpen);
  if (name.empty()) return;
  reportFileName = name;
  auto* player = new TPavi(&host.ReportWindow());
  player->Create();
  player->OpenMovie(reportFileName.c_str());
}

void TReportRecording::Refreshed() {
  if (eachStep) CmSaveCurrentStep();
}
