#include "synthesis/real_layer_cache.h"

#include <bit>

void TRealLayerInputs::Add(double value) { bits_.push_back(std::bit_cast<std::uint64_t>(value)); }

void TRealLayerInputs::Add(const float* values, std::size_t count) {
  bits_.reserve(bits_.size() + count);
  for (std::size_t i = 0; i < count; ++i) bits_.push_back(std::bit_cast<std::uint32_t>(values[i]));
}

const std::vector<Mem<float>>* TRealLayerCache::Find(const TRealLayerInputs& inputs) const {
  return valid_ && inputs == inputs_ ? &layers_ : nullptr;
}

void TRealLayerCache::Keep(TRealLayerInputs inputs, std::vector<Mem<float>> layers) {
  inputs_ = std::move(inputs);
  layers_ = std::move(layers);
  valid_ = true;
  ++kept_;
}
