// A measure of flashing over a run of frames, in the spirit of the photosensitivity
// guidelines: a flash is a pair of opposite swings in relative luminance of at least 10 % of
// full white (the darker side below 0.8) in the same place, over more than a quarter of the
// screen at once, and the figure that counts is the most flashes in any one second.
#pragma once

#include <cstdint>
#include <vector>

namespace ff {

struct FlashRules {
    float swing = 0.10f;        // relative luminance, 0 black to 1 white
    float darkerBelow = 0.80f;  // a swing between two bright levels is no flash
    float area = 0.25f;         // share of the screen that swings together
    int cell = 8;               // pixels a side of the squares luminance is averaged over
    // Seconds within which the squares' flashes count as one flash of the screen: a fade
    // reaches its full swing in dark and bright parts at slightly different frames.
    double together = 0.2;
};

// Frames are fed in time order; each square of the screen keeps the luminance it last turned
// at, so a slow fade that reaches the full swing over several frames counts as one swing, as a
// sudden jump does, and each square counts its own flashes: something merely moving across
// the screen flashes each square it passes once, at a different moment, not the screen.
class FlashMeasure {
  public:
    explicit FlashMeasure(FlashRules rules = {}) : rules(rules) {}

    // A frame at game time `seconds`: width x height pixels, 0xAABBGGRR (bytes R, G, B, A).
    void Add(double seconds, int width, int height, const std::vector<std::uint32_t>& rgba);

    // When each flash of the screen ended (its second swing), in order.
    const std::vector<double>& Flashes() const { return flashes; }
    // The most flashes within any span of one second.
    int MostInASecond() const;
    // The largest share of the screen that flashed together, 0 to 1.
    float WidestShare() const { return widest; }

  private:
    struct Square {
        float from = 0;        // luminance at its last turn, or first shown
        int heading = 0;       // +1 rising, -1 falling, 0 not yet swung
        bool halfway = false;  // one swing of a flash made
        double flashedAt = -1e9;
    };
    void Step(Square& square, float luminance, double seconds) const;
    std::vector<float> Luminances(int width, int height, const std::vector<std::uint32_t>& rgba,
                                  int& columns) const;

    FlashRules rules;
    std::vector<Square> squares;
    float widest = 0.0f;
    std::vector<double> flashes;
};

// Relative luminance of an sRGB byte triple.
float RelativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace ff
