#pragma once
// A value as the lists and labels of the analysis windows show it: "%g".

#include <string>

std::string GText(double v);
