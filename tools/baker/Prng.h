// The baker's random draws on the game's own engine, each picture or sound seeded from its
// name, so every bake draws the same scatter of sprinkles and stars.
#pragma once

#include <cstdint>

#include "platform/core/SplitMix64.h"

namespace ff::baker {

// The draws are the baker's own, not ff::Random's: every baked file was drawn with a double's
// whole 53 bits and with a plain remainder for whole numbers, where Random draws floats and
// unbiased whole numbers, which would move every sprinkle of them.
class Prng {
  public:
    explicit Prng(std::uint64_t seed) : engine(seed) {}

    // Uniform in [lo, hi).
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(engine.Next() >> 11) * 0x1.0p-53;
    }

    // Uniform whole number in [lo, hi).
    int Int(int lo, int hi) {
        return lo + static_cast<int>(engine.Next() % static_cast<std::uint64_t>(hi - lo));
    }

  private:
    SplitMix64 engine;
};

// Seeds a source from a name (FNV-1a), so each picture has its own stable sequence.
inline std::uint64_t SeedFrom(const char* text, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ULL ^ salt;
    for (const char* p = text; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ULL;
    return h;
}

}  // namespace ff::baker
