// The runtime's uniform random source: whole numbers from a lower bound to an
// exclusive upper bound, real numbers with both bounds included. The draws are
// our own on a named engine, so one seed names one game on every toolchain.
#pragma once

#include <cstdint>

#include "platform/core/SplitMix64.h"

namespace ff {

class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u) : engine(seed) {}

    void Seed(std::uint64_t seed) { engine.Seed(seed); }
    // A whole number in [lo, hiExclusive); lo when the range is empty.
    int Range(int lo, int hiExclusive) {
        if (hiExclusive <= lo) return lo;
        const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(hiExclusive) - lo);
        return static_cast<int>(lo + static_cast<std::int64_t>(Below(width)));
    }
    // A real number in [lo, hi].
    float Range(float lo, float hi) {
        if (hi <= lo) return lo;
        return lo + (hi - lo) * static_cast<float>(Unit());
    }
    float Value() { return Range(0.0f, 1.0f); }
    std::uint64_t NextSeed() { return engine.Next(); }

  private:
    // Uniform in [0, 1): the top 53 bits of a draw, a double's whole precision.
    double Unit() { return static_cast<double>(engine.Next() >> 11) * 0x1.0p-53; }
    // Uniform in [0, n) for n > 0, without bias: Lemire's multiply-and-shift on the
    // draw's top 32 bits, drawing again in the rare case that would favour some values.
    std::uint32_t Below(std::uint32_t n) {
        std::uint64_t product = Top32() * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            const std::uint32_t threshold = (0u - n) % n;  // 2^32 mod n
            while (low < threshold) {
                product = Top32() * n;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }
    std::uint64_t Top32() { return engine.Next() >> 32; }

    SplitMix64 engine;
};

}  // namespace ff
