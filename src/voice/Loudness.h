// A sung line's loudness as the baked voices are measured (integrated loudness, K-weighted and
// gated), so a parent's line plays as loud as the baked voice it stands in for.
#pragma once

#include <vector>

namespace ff::voice {

// The integrated loudness (LUFS) of mono samples; very low (-100) for silence.
double IntegratedLoudness(const std::vector<float>& samples, int rate);

// The samples brought to `lufs`, less where that would take a peak over `ceiling`.
void BringTo(std::vector<float>& samples, int rate, double lufs, float ceiling);

}  // namespace ff::voice
