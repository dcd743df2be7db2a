#pragma once
// Letting windows on a real X server react: X input is read and the queue
// run until a condition holds, or until patience ends.

#include <chrono>
#include <functional>

bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds patience = std::chrono::seconds(15));
