// Random toddler input for the monkey: taps, palms of many fingers, drags, long
// presses, presses never released, fingers coming down again without lifting,
// and touches off the edge of the screen, as a run of timed touch events.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "platform/core/Input.h"

namespace ff::monkey {

struct TimedEvent {
    double time;
    InputEvent event;
};

class ToddlerHands {
  public:
    ToddlerHands(std::uint64_t seed, glm::ivec2 screen) : random(seed), screen(screen) {}

    // The events due by `now`, planning new gestures as the old ones end.
    std::vector<InputEvent> Due(double now);

  private:
    void Plan(double now);
    void Tap(double at, glm::vec2 where, int finger);
    void Palm(double at, glm::vec2 where);
    void Drag(double at, glm::vec2 from, int finger);
    void Hold(double at, glm::vec2 where, int finger, double seconds);
    void Add(double at, InputEvent::Kind kind, int finger, glm::vec2 where);
    glm::vec2 Anywhere();
    double Uniform(double lo, double hi) { return std::uniform_real_distribution(lo, hi)(random); }
    int Finger() { return std::uniform_int_distribution(1, 10)(random); }

    std::mt19937_64 random;
    glm::ivec2 screen;
    double nextGesture = 0.0;
    std::vector<TimedEvent> pending;
};

}  // namespace ff::monkey
