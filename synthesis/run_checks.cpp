#include "synthesis/run_checks.h"

#include "platform/system/report_sink.h"
#include "synthesis/test_image.h"

int CheckFieldSize(const TTestImage& run) {
  if (run.fieldSize > 0.0) return 1;
  ReportInformation("Parameter 'Size' can not be 0!", "Warning");
  return 0;
}
