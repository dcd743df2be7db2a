#include "synthesis/energy_concentration.h"

#include <algorithm>

#include "platform/system/report_sink.h"

DPOINT3 EnergyConcentration(const Mem<float>& raster, Mem<float>& table) {
  const int n = raster.Nx();
  DPOINT3 peak;
  float best = 0.0f;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (raster[r * n + c] > best) {
        best = raster[r * n + c];
        peak = {static_cast<double>(c), static_cast<double>(r), static_cast<double>(best)};
      }
  table = raster;
  if (table.Nx() != n || table.Ny() < n) return peak;
  for (int r = 0; r < n; ++r) {
    float s = 0.0f;
    for (int c = 0; c < n; ++c) {
      s += table[r * n + c];
      table[r * n + c] = r == 0 ? s : s + table[(r - 1) * n + c];
    }
  }
  return peak;
}

namespace {

float SquareEnergy(const Mem<float>& table, int n, int row, int column, int k) {
  const int rlo = std::max(row - k, 0), clo = std::max(column - k, 0);
  const int rhi = std::min(row + k, n - 1), chi = std::min(column + k, n - 1);
  const float* t = table.Data();
  return t[rhi * n + chi] + t[rlo * n + clo] - t[rhi * n + clo] - t[rlo * n + chi];
}

}  // namespace

void EnergyConcentrationCurve(const Mem<float>& table, const DPOINT3& peak, Mem<DPOINT3>& curve) {
  const int n = table.Nx();
  if (n <= 0 || table.Ny() < n) return;
  const float total = table[n * n - 1];
  if (total == 0.0f) {
    ReportWarning("Not enough information", "Warning");
    return;
  }
  curve = Mem<DPOINT3>();
  const int points = n / 2;
  if (points == 0 || !curve.Allocate(points, 1)) return;
  curve[0] = {peak.x, peak.y, peak.z / static_cast<double>(total)};
  int row = static_cast<int>(peak.y), column = static_cast<int>(peak.x);
  float best = 0.0f;
  for (int k = 1; k < points; ++k) {
    for (;;) {
      const int r0 = row, c0 = column;
      const float b0 = best;
      const int candidates[5][2] = {{r0, c0}, {r0 - 1, c0}, {r0, c0 - 1}, {r0 + 1, c0}, {r0, c0 + 1}};
      for (const auto& cand : candidates) {
        const float e = SquareEnergy(table, n, cand[0], cand[1], k);
        if (e > best) {
          best = e;
          row = cand[0];
          column = cand[1];
        }
      }
      if ((row == r0 && column == c0) || best == b0) break;
    }
    curve[k] = {static_cast<double>(column), static_cast<double>(row),
                static_cast<double>(best / total)};
  }
}
