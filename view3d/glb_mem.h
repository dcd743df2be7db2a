#pragma once
// GlbMem<T>: a fixed block of nx × ny elements (element (x, y) at y·nx + x,
// rows from the top of the image down) that is reached only while locked.
// The block is allocated once; locking counts, and Unlock releases every
// outstanding lock at once.

#include <cstddef>
#include <memory>
#include <new>

template <typename T>
class GlbMem {
 public:
  int nx = 0;
  int ny = 0;

  // An empty array when the block can't be had (Allocated() is false).
  GlbMem(int width, int height) {
    if (width <= 0 || height <= 0) return;
    block_.reset(new (std::nothrow) T[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]());
    if (block_) {
      nx = width;
      ny = height;
    }
  }
  ~GlbMem() { Unlock(); }
  GlbMem(const GlbMem&) = delete;
  GlbMem& operator=(const GlbMem&) = delete;

  bool Allocated() const { return block_ != nullptr; }
  T* Lock() {
    if (!block_) return nullptr;
    ++locks_;
    locked_ = block_.get();
    return locked_;
  }
  void Unlock() {
    locks_ = 0;
    locked_ = nullptr;
  }
  T* Locked() const { return locked_; }
  // The block itself, which never moves: a pointer taken under a lock stays
  // good after Unlock.
  T* Data() const { return block_.get(); }
  int LockCount() const { return locks_; }

 private:
  std::unique_ptr<T[]> block_;
  T* locked_ = nullptr;
  int locks_ = 0;
};
