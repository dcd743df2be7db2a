#include "ui/graphs/transparent_registry.h"

#include <algorithm>

void TGraphWindowRegistry::BringToFront(TGraphWindow* window) {
  Remove(window);
  windows_.push_back(window);
  std::rotate(windows_.rbegin(), windows_.rbegin() + 1, windows_.rend());
}

void TGraphWindowRegistry::Remove(TGraphWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

int TGraphWindowRegistry::IndexOf(const TGraphWindow* window) const {
  const auto it = std::find(windows_.begin(), windows_.end(), window);
  return it == windows_.end() ? -1 : static_cast<int>(it - windows_.begin());
}

TGraphWindowRegistry& TransparentGraphs() {
  static TGraphWindowRegistry registry;
  return registry;
}
