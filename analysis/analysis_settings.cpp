#include "analysis/analysis_settings.h"

#include "platform/system/files.h"
#include "platform/system/program_directory.h"

std::string AnalysisSettingsFile() { return JoinPath(ProgramDirectory(), "RizAzi2Z.ini"); }
