#include "analysis/windows/aberrations_report.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/system/file_replacement.h"
#include "platform/system/files.h"
#include "platform/system/temporary_directory.h"
#include "ui/text/report_columns.h"

namespace {

constexpr int kFirstWidth = 9;
constexpr int kValueWidth = 10;
constexpr int kCurveWidth = 21;


std::string Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%8.3g", v);
  return text;
}

// A template line and the texts placed on it.
class TLine {
 public:
  TLine(int first, int width, int count, char fill, char separator)
      : buffer_(RuleLineLength(first, width, count) + 1) {
    BuildRuleLine(line_, buffer_.data(), first, width, count, fill, separator);
  }
  // Centred in the span left..right: from trunc((left + right) / 2 + 1.5 -
  // length / 2) in real halves, so that an 8-character number sits one blank
  // from each separator of a 10-character cell; right <= 0 starts at left.
  TLine& Put(const std::string& text, int left, int right) {
    const double length = static_cast<double>(text.size());
    const int start = right > 0 ? static_cast<int>(std::trunc((left + right) / 2.0 + 1.5 - length / 2.0)) : left;
    PadTextToColumn(line_.data(), line_.size() - 1, text.c_str(), start, 0);
    return *this;
  }
  const std::string& Text() const { return line_; }

 private:
  std::vector<char> buffer_;
  std::string line_;
};

const char* UnitWord(int unit) { return unit == 1 ? "min" : unit == 2 ? "mm" : "grad"; }

}  // namespace

std::vector<std::string> BuildAberrationsReport(const TAberrationsReportInput& in) {
  const bool distortion = in.View == CM_VIEW_DISTORTION;
  const bool single = in.WavelengthIndex != 0;
  int n = single ? static_cast<int>(in.BeamItems.size()) - 1
                 : static_cast<int>(in.WavelengthItems.size()) - 1;
  if (distortion && single) n = 1;
  if (n < 0) n = 0;
  const int width = 12 + 22 * n;
  std::vector<std::string> lines;

  // Title block: each text centred over a blank line of the table's width;
  // a text wider than the table stands on its own.
  auto title = [&](const std::string& text, bool emptyAfter) {
    TLine line(kFirstWidth, kValueWidth, 2 * n, ' ', ' ');
    std::string out = static_cast<int>(text.size()) < width - 1
                          ? line.Put(text, 0, width).Text()
                          : text + "\n";
    lines.push_back(out);
    if (emptyAfter) lines.push_back("\n");
  };
  title("System: " + in.SystemName + (in.TurnSystem ? ", turned" : ""), true);
  title(in.View == CM_VIEW_WAVE         ? "Wave aberration"
        : in.View == CM_VIEW_TRANSVERSE ? "Transverse aberration"
                                        : "Distortion",
        true);
  if (single)
    title("Lambda: " + in.WavelengthText + " mkm", false);
  else if (!distortion)
    title("Ybeam: " + in.BeamText + " " + (in.ObjectFinite ? "mm" : "grad"), false);

  if (!(distortion && single)) {
    lines.push_back(TLine(kFirstWidth, kCurveWidth, n, '=', '+').Text());
    TLine heads(kFirstWidth, kCurveWidth, n, ' ', '|');
    heads.Put(single ? "Y beam" : "Lambda", 1, 8);
    for (int k = 0; k < n; ++k) {
      const std::vector<std::string>& items = single ? in.BeamItems : in.WavelengthItems;
      const std::string item = static_cast<size_t>(k + 1) < items.size() ? items[static_cast<size_t>(k + 1)] : "";
      const std::string text = single ? item + " " + UnitWord(in.Unit) : item;
      heads.Put(text, 10 + 22 * k, 30 + 22 * k);
    }
    lines.push_back(heads.Text());
  }
  const std::string rule = TLine(kFirstWidth, kValueWidth, 2 * n, '=', '+').Text();
  lines.push_back(rule);
  TLine columns(kFirstWidth, kValueWidth, 2 * n, ' ', '|');
  if (distortion) {
    columns.Put(std::string("Ybeam,") + (in.Unit == 1 ? "min" : in.Unit == 2 ? "mm" : "gr"), 1, 8);
    for (int k = 0; k < n; ++k) {
      columns.Put(in.ImageFinite == 0 ? "d, mrad" : "d, mm", 10 + 22 * k, 19 + 22 * k);
      columns.Put("d, %", 21 + 22 * k, 30 + 22 * k);
    }
  } else {
    columns.Put("H", 1, 8);
    for (int k = 0; k < n; ++k) {
      columns.Put("y'-y0'", 10 + 22 * k, 19 + 22 * k);
      columns.Put("z'-z0'", 21 + 22 * k, 30 + 22 * k);
    }
  }
  lines.push_back(columns.Text());
  lines.push_back(rule);

  // Data rows: only the curves and samples the computation stored; the
  // rest of a row stays blank.
  const TAberrationCurves* c = in.Curves;
  const int rows = c ? c->Samples : 0;
  const TCurveFan* first = c ? (distortion ? &c->Sagittal : &c->Meridional) : nullptr;
  const TCurveFan* second = c ? (distortion ? &c->Meridional : &c->Sagittal) : nullptr;
  auto stored = [&](const TCurveFan& fan, int curve, int row) {
    return curve < c->Slots && fan.Counts.Nx() > curve && row < fan.Counts[curve] &&
           fan.Values.Count() > row * c->Slots + curve;
  };
  for (int r = 0; r < rows; ++r) {
    TLine row(kFirstWidth, kValueWidth, 2 * n, ' ', '|');
    if (stored(*first, 0, r)) row.Put(Number(first->Abscissa[r * c->Slots]), 1, 8);
    for (int k = 0; k < n; ++k) {
      if (stored(*first, k, r))
        row.Put(Number(first->Values[r * c->Slots + k]), 10 + 22 * k, 19 + 22 * k);
      if (stored(*second, k, r))
        row.Put(Number(second->Values[r * c->Slots + k]), 21 + 22 * k, 30 + 22 * k);
    }
    lines.push_back(row.Text());
  }
  lines.push_back(rule);
  return lines;
}

int WriteAberrationsText(const TAberrationsReportInput& input, std::FILE* stream) {
  if (!stream) return 0;
  for (const std::string& line : BuildAberrationsReport(input))
    if (std::fputs(line.c_str(), stream) < 0) return 0;
  return std::fflush(stream) == 0 ? 1 : 0;
}

int WriteAberrationsFile(const TAberrationsReportInput& input, const std::string& path,
                         std::string* error) {
  if (WriteFileReplacing(path, [&](std::FILE* out) { return WriteAberrationsText(input, out) != 0; }))
    return 1;
  if (error) *error = "Can't write file " + path + ": " + std::strerror(errno);
  return 0;
}

std::string AberrationsReportPath() { return JoinPath(TemporaryDirectory(), "aberrat.txt"); }
