#pragma once
// The transparent graph windows, front to back: entry 0 is the one
// activated last. Their captured backgrounds are renewed in this order.

#include <vector>

class TGraphWindow;

class TGraphWindowRegistry {
 public:
  void BringToFront(TGraphWindow* window);
  void Remove(TGraphWindow* window);
  int IndexOf(const TGraphWindow* window) const;
  int Count() const { return static_cast<int>(windows_.size()); }
  TGraphWindow* At(int index) const { return windows_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<TGraphWindow*> windows_;
};

TGraphWindowRegistry& TransparentGraphs();
