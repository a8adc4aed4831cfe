// A small fixed-seed random source so every bake draws the same scatter of sprinkles and stars.
#pragma once

#include <cstdint>

namespace ff::baker {

// SplitMix64: tiny, fast and the same on every platform.
class Prng {
  public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [lo, hi).
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    }

    // Uniform whole number in [lo, hi).
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo));
    }

  private:
    std::uint64_t state_;
};

// Seeds a source from a name, so each picture has its own stable sequence.
inline std::uint64_t SeedFrom(const char* text, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ULL ^ salt;
    for (const char* p = text; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ULL;
    return h;
}

}  // namespace ff::baker
