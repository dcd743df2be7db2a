#include "foundation/not_enough_memory.h"

#include "platform/system/report_sink.h"

void ShowNotEnoughMemory() { ReportInformation("Not enough memory", " Memory "); }
