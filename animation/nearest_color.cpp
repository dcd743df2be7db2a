#include "animation/nearest_color.h"

#include <algorithm>
#include <limits>

namespace {

int Squared(int d) { return d * d; }

// Squared distance from v to the levels lo..hi of one channel: least and
// greatest.
int LeastTo(int v, int lo, int hi) { return v < lo ? Squared(lo - v) : v > hi ? Squared(v - hi) : 0; }
int GreatestTo(int v, int lo, int hi) { return std::max(Squared(v - lo), Squared(v - hi)); }

}  // namespace

TNearestColorTable::TNearestColorTable(std::vector<TPaletteColor> entries)
    : entries_(std::move(entries)),
      cells_(kCells * kCells * kCells),
      filled_(cells_.size(), false),
      recentColor_(std::size_t(1) << kRecentBits, 0),
      recentIndex_(recentColor_.size(), 0) {
  if (entries_.size() > 256) entries_.resize(256);
}

const std::vector<TNearestColorTable::Candidate>& TNearestColorTable::Candidates(int cell) {
  if (filled_[static_cast<std::size_t>(cell)]) return cells_[static_cast<std::size_t>(cell)];
  const int side = 1 << kCellBits;
  const int r0 = (cell / (kCells * kCells)) * side, g0 = (cell / kCells % kCells) * side, b0 = (cell % kCells) * side;
  const int r1 = r0 + side - 1, g1 = g0 + side - 1, b1 = b0 + side - 1;
  // Every colour of the cell lies within `bound` of the entry whose farthest
  // corner is nearest; an entry farther than that from the whole cell is
  // never the nearest of any colour in it.
  int bound = std::numeric_limits<int>::max();
  for (const TPaletteColor& e : entries_)
    bound = std::min(bound, GreatestTo(e.red, r0, r1) + GreatestTo(e.green, g0, g1) + GreatestTo(e.blue, b0, b1));
  std::vector<Candidate>& list = cells_[static_cast<std::size_t>(cell)];
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const TPaletteColor& e = entries_[i];
    const int least = LeastTo(e.red, r0, r1) + LeastTo(e.green, g0, g1) + LeastTo(e.blue, b0, b1);
    if (least <= bound) list.push_back({least, static_cast<int>(i)});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const Candidate& a, const Candidate& b) { return a.leastDistance < b.leastDistance; });
  filled_[static_cast<std::size_t>(cell)] = true;
  return list;
}

int TNearestColorTable::Nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  if (entries_.empty()) return 0;
  const std::uint32_t key = std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
  const std::size_t slot = (key ^ key >> kRecentBits) & (recentColor_.size() - 1);
  if (recentColor_[slot] == key + 1) return recentIndex_[slot];
  const int cell = ((red >> kCellBits) * kCells + (green >> kCellBits)) * kCells + (blue >> kCellBits);
  int best = 0, bestDistance = std::numeric_limits<int>::max();
  for (const Candidate& c : Candidates(cell)) {
    if (c.leastDistance > bestDistance) break;
    const TPaletteColor& e = entries_[static_cast<std::size_t>(c.index)];
    const int d = Squared(e.red - red) + Squared(e.green - green) + Squared(e.blue - blue);
    // Among equals the lowest index, as a scan in index order finds it.
    if (d < bestDistance || (d == bestDistance && c.index < best)) {
      bestDistance = d;
      best = c.index;
    }
  }
  recentColor_[slot] = key + 1;
  recentIndex_[slot] = static_cast<std::uint8_t>(best);
  return best;
}

int NearestColorByScan(const std::vector<TPaletteColor>& entries, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue) {
  int best = 0, bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TPaletteColor& e = entries[i];
    const int d = Squared(e.red - red) + Squared(e.green - green) + Squared(e.blue - blue);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}
