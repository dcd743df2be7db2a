#pragma once
// Environment variables. An unset variable and an empty one read the same.

#include <string>

std::string EnvironmentValue(const std::string& name);
