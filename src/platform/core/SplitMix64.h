// The game's random engine: SplitMix64 (Steele, Lea and Flood, "Fast splittable
// pseudorandom number generators", 2014; the generator of Java's SplittableRandom).
// Written out here, so a seed gives the same numbers on every toolchain.
#pragma once

#include <cstdint>

namespace ff {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    // The next 64 random bits: a Weyl sequence through a 64-bit finalising mix.
    // Every seed, 0 included, starts a sequence of period 2^64.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state;
};

}  // namespace ff
