#pragma once
// Nearest palette colour of an RGB colour (least squared distance in RGB,
// the lowest index among equals), through a 16 x 16 x 16 table of colour
// cells: each cell keeps only the entries that can be nearest to some
// colour inside it, so a pixel compares a few entries instead of all.
// Cells are filled the first time a colour falls in them.

#include <cstdint>
#include <vector>

struct TPaletteColor {
  std::uint8_t red, green, blue;
};

class TNearestColorTable {
 public:
  explicit TNearestColorTable(std::vector<TPaletteColor> entries);
  int Nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  static constexpr int kCellBits = 4;  // 16 levels of a channel a cell
  static constexpr int kCells = 256 >> kCellBits;     // along each channel
  struct Candidate {
    int leastDistance;  // from the entry to the nearest colour of the cell
    int index;
  };
  // In rising order of their least distance, so that a search can stop at
  // the first entry that can't beat the best so far.
  const std::vector<Candidate>& Candidates(int cell);

  std::vector<TPaletteColor> entries_;
  std::vector<std::vector<Candidate>> cells_;
  std::vector<bool> filled_;
  // Colours answered lately, by their low bits: a picture repeats its
  // colours far more often than it meets new ones. Each slot holds the
  // colour + 1 (0: empty) and its answer.
  static constexpr int kRecentBits = 12;
  std::vector<std::uint32_t> recentColor_;
  std::vector<std::uint8_t> recentIndex_;
};

// The same answer by comparing every entry: the reference of the table.
int NearestColorByScan(const std::vector<TPaletteColor>& entries, std::uint8_t red, std::uint8_t green,
                       std::uint8_t blue);
