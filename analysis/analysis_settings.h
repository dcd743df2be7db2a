#pragma once
// The settings file the analysis windows keep their sections in: the
// editor's one "RizAzi2Z.ini" in the program directory.

#include <string>

std::string AnalysisSettingsFile();
