#pragma once
// Mem<T>: the program's array of one or two dimensions. A block of exactly
// Nx() * Ny() cells, stored row by row: cell (x, y) is At(x, y), the same as
// [y * Nx() + x]; a list is a single row (Ny() = 1). There is no spare
// capacity, so each change of size allocates a block of exactly the new size
// and copies what overlaps.
//
// Cell access is checked where RUV_CHECKED_ARRAYS is defined (Debug and
// sanitizer builds): an index outside the block is reported with the bounds
// and the program stops. Elsewhere the accessors are plain indexing. A const
// array gives const cells.
//
// Cells are copied one at a time with T's own assignment (deep for elements
// that hold arrays or strings), never by moving raw memory. New blocks are
// value-initialised: default elements for records, zero for plain types.
//
// Failures: Allocate and assignment show "Not enough memory" and leave the
// array empty; Resize and the insert, delete and append operations return
// without touching the array.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

#include "foundation/not_enough_memory.h"

template <typename T>
class Mem {
 public:
  Mem() = default;
  Mem(const Mem& source) { *this = source; }
  Mem(Mem&& source) noexcept { Swap(source); }
  virtual ~Mem() { Release(); }

  // Deep copy into a block of the destination's own.
  Mem& operator=(const Mem& source);
  Mem& operator=(Mem&& source) noexcept;

  // A fresh block of default cells; contents are not kept. Returns 1 when the
  // array holds the new shape, 0 when a size is 0 (the array is emptied) or
  // no block could be obtained (message shown, array empty).
  int Allocate(int newNx, int newNy);

  // Keeps every cell at its (x, y) where the old and new shapes overlap; new
  // cells hold default elements. Returns the new cell count; 0 when emptied
  // or when no block could be obtained (then the array is unchanged).
  int Resize(int newNx, int newNy);

  // An index at or past the end deletes the last column, row or cell. On an
  // empty array they return -1. Delete works on the linear view and leaves one
  // row.
  int DeleteColumn(int ix);
  int DeleteRow(int iy);
  int Delete(int i);

  // An index at or past the end appends. Insert works on the linear view.
  int InsertColumn(int ix, T value);
  int InsertRow(int iy, T value);
  int Insert(int i, T value);

  int AppendColumn(T value);
  int AppendRow(T value);
  int Append(T value);

  int Nx() const { return nx; }
  int Ny() const { return ny; }
  int Count() const { return nx * ny; }

  // Indexes as the built-in operator does, so a wide index stays wide.
  T& operator[](std::ptrdiff_t i) {
    CheckIndex(i);
    return data[i];
  }
  const T& operator[](std::ptrdiff_t i) const {
    CheckIndex(i);
    return data[i];
  }
  T& At(int x, int y) {
    CheckCell(x, y);
    return data[y * nx + x];
  }
  const T& At(int x, int y) const {
    CheckCell(x, y);
    return data[y * nx + x];
  }

  // The whole block, for kernels that walk it themselves; null when empty.
  T* Data() { return data; }
  const T* Data() const { return data; }

  T* begin() { return data; }
  T* end() { return data + Count(); }
  const T* begin() const { return data; }
  const T* end() const { return data + Count(); }

 private:
  int nx = 0;
  int ny = 0;
  T* data = nullptr;
  int owns = 1;

#ifdef RUV_CHECKED_ARRAYS
  void CheckIndex(std::ptrdiff_t i) const {
    if (i < 0 || i >= Count()) {
      std::fprintf(stderr, "Mem: index %td outside %d cells\n", i, Count());
      std::abort();
    }
  }
  void CheckCell(int x, int y) const {
    if (x < 0 || x >= nx || y < 0 || y >= ny) {
      std::fprintf(stderr, "Mem: cell (%d, %d) outside %d x %d\n", x, y, nx, ny);
      std::abort();
    }
  }
#else
  void CheckIndex(std::ptrdiff_t) const {}
  void CheckCell(int, int) const {}
#endif

  // A value-initialised block of nx * ny cells, or null when the count does
  // not fit an int or the memory is not there.
  static T* NewBlock(int newNx, int newNy);
  void Release();
  void Take(T* block, int newNx, int newNy);
  void Swap(Mem& other) noexcept;
};

template <typename T>
T* Mem<T>::NewBlock(int newNx, int newNy) {
  const std::int64_t n = static_cast<std::int64_t>(newNx) * newNy;
  if (newNx <= 0 || newNy <= 0 || n > std::numeric_limits<int>::max()) return nullptr;
  return new (std::nothrow) T[static_cast<std::size_t>(n)]();
}

template <typename T>
void Mem<T>::Release() {
  if (owns && data && nx && ny) delete[] data;
  data = nullptr;
  nx = 0;
  ny = 0;
}

template <typename T>
void Mem<T>::Take(T* block, int newNx, int newNy) {
  Release();
  data = block;
  nx = newNx;
  ny = newNy;
}

template <typename T>
void Mem<T>::Swap(Mem& other) noexcept {
  std::swap(owns, other.owns);
  std::swap(nx, other.nx);
  std::swap(ny, other.ny);
  std::swap(data, other.data);
}

template <typename T>
Mem<T>& Mem<T>::operator=(const Mem& source) {
  if (this == &source) return *this;
  Release();
  if (!source.data || source.nx == 0 || source.ny == 0) return *this;
  if (!Allocate(source.nx, source.ny)) return *this;
  const int n = nx * ny;
  for (int i = 0; i < n; ++i) data[i] = source.data[i];
  return *this;
}

template <typename T>
Mem<T>& Mem<T>::operator=(Mem&& source) noexcept {
  if (this != &source) {
    Release();
    Swap(source);
  }
  return *this;
}

template <typename T>
int Mem<T>::Allocate(int newNx, int newNy) {
  Release();
  if (newNx == 0 || newNy == 0) return 0;
  T* block = NewBlock(newNx, newNy);
  if (!block) {
    ShowNotEnoughMemory();
    return 0;
  }
  Take(block, newNx, newNy);
  return 1;
}

template <typename T>
int Mem<T>::Resize(int newNx, int newNy) {
  if (newNx == 0 || newNy == 0) {
    Release();
    return 0;
  }
  T* block = NewBlock(newNx, newNy);
  if (!block) return 0;
  const int mx = std::min(nx, newNx);
  const int my = std::min(ny, newNy);
  for (int y = 0; y < my; ++y)
    for (int x = 0; x < mx; ++x) block[y * newNx + x] = data[y * nx + x];
  Take(block, newNx, newNy);
  return newNx * newNy;
}

template <typename T>
int Mem<T>::DeleteColumn(int ix) {
  const int m = nx - 1;
  if (m < 0) return -1;
  ix = std::clamp(ix, 0, m);
  if (m == 0) {
    Release();
    return 0;
  }
  T* block = NewBlock(m, ny);
  if (!block) return m;
  for (int y = 0; y < ny; ++y)
    for (int x = 0; x < m; ++x) block[y * m + x] = data[y * nx + (x < ix ? x : x + 1)];
  Take(block, m, ny);
  return m;
}

template <typename T>
int Mem<T>::DeleteRow(int iy) {
  const int m = ny - 1;
  if (m < 0) return -1;
  iy = std::clamp(iy, 0, m);
  if (m == 0) {
    Release();
    return 0;
  }
  T* block = NewBlock(nx, m);
  if (!block) return m;
  for (int y = 0; y < m; ++y)
    for (int x = 0; x < nx; ++x) block[y * nx + x] = data[(y < iy ? y : y + 1) * nx + x];
  Take(block, nx, m);
  return m;
}

template <typename T>
int Mem<T>::Delete(int i) {
  const int m = nx * ny - 1;
  if (m < 0) return -1;
  i = std::clamp(i, 0, m);
  if (m == 0) {
    Release();
    return 0;
  }
  T* block = NewBlock(m, 1);
  if (!block) return m;
  // The result is one row: of a grid only the first row's cells survive, as
  // the shifted linear view cut to that row.
  const int kept = std::min(nx, m);
  for (int k = 0; k < kept; ++k) block[k] = data[k < i ? k : k + 1];
  Take(block, m, 1);
  return m;
}

template <typename T>
int Mem<T>::InsertColumn(int ix, T value) {
  if (ix >= nx) return AppendColumn(std::move(value));
  ix = std::max(ix, 0);
  const int c = nx;
  T* block = NewBlock(c + 1, ny);
  if (!block) return c + 1;
  for (int y = 0; y < ny; ++y) {
    for (int x = 0; x < c; ++x) block[y * (c + 1) + (x < ix ? x : x + 1)] = data[y * c + x];
    block[y * (c + 1) + ix] = value;
  }
  Take(block, c + 1, ny);
  return c + 1;
}

template <typename T>
int Mem<T>::InsertRow(int iy, T value) {
  if (iy >= ny) return AppendRow(std::move(value));
  iy = std::max(iy, 0);
  const int r = ny;
  T* block = NewBlock(nx, r + 1);
  if (!block) return r + 1;
  for (int y = 0; y < r; ++y)
    for (int x = 0; x < nx; ++x) block[(y < iy ? y : y + 1) * nx + x] = data[y * nx + x];
  for (int x = 0; x < nx; ++x) block[iy * nx + x] = value;
  Take(block, nx, r + 1);
  return r + 1;
}

template <typename T>
int Mem<T>::Insert(int i, T value) {
  const int n = nx * ny;
  if (i >= n) return Append(std::move(value));
  i = std::max(i, 0);
  T* block = NewBlock(n + 1, 1);
  if (!block) return n + 1;
  // Only the first row survives the change to one row, as in Resize.
  for (int k = 0; k < nx; ++k) block[k] = data[k];
  for (int k = n; k > i; --k) block[k] = block[k - 1];
  block[i] = std::move(value);
  Take(block, n + 1, 1);
  return n + 1;
}

template <typename T>
int Mem<T>::AppendColumn(T value) {
  const int c = nx;
  if (Resize(c + 1, ny) == 0) return c + 1;
  for (int y = 0; y < ny; ++y) data[y * nx + c] = value;
  return c + 1;
}

template <typename T>
int Mem<T>::AppendRow(T value) {
  const int r = ny;
  if (Resize(nx, r + 1) == 0) return r + 1;
  for (int x = 0; x < nx; ++x) data[r * nx + x] = value;
  return r + 1;
}

template <typename T>
int Mem<T>::Append(T value) {
  const int n = nx * ny;
  if (Resize(n + 1, 1) == 0) return n + 1;
  data[n] = std::move(value);
  return n + 1;
}
