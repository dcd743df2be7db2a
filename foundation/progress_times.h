#pragma once
// The progress line of a long computation: the stage, then the time spent
// and the time the whole is expected to take, in minutes and seconds.

#include <string>

// "<stage>. Times: elapsed- mm:ss, estimated- mm:ss".
std::string ProgressTimesText(const char* stage, int elapsedSeconds, int estimatedSeconds);
