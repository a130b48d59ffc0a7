#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A source of chance that one seed replays.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(generator_);
  }
  /// A position in a list of `size` entries.
  size_t Index(size_t size) {
    return std::uniform_int_distribution<size_t>(0, size - 1)(generator_);
  }
  /// A new generator, seeded from this one, that draws independently of it.
  Random Fork() { return Random(static_cast<std::uint32_t>(generator_())); }

 private:
  std::mt19937 generator_;
};

}  // namespace engine
