// The runtime's uniform random source: whole numbers from a lower bound to an
// exclusive upper bound, real numbers with both bounds included.
#pragma once

#include <cstdint>
#include <random>

namespace ff {

class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u) : engine(seed) {}

    void Seed(std::uint64_t seed) { engine.seed(seed); }
    // A whole number in [lo, hiExclusive); lo when the range is empty.
    int Range(int lo, int hiExclusive) {
        if (hiExclusive <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(engine);
    }
    // A real number in [lo, hi].
    float Range(float lo, float hi) {
        if (hi <= lo) return lo;
        return lo + (hi - lo) * static_cast<float>(std::generate_canonical<double, 32>(engine));
    }
    float Value() { return Range(0.0f, 1.0f); }
    std::uint64_t NextSeed() { return engine(); }

  private:
    std::mt19937_64 engine;
};

}  // namespace ff
