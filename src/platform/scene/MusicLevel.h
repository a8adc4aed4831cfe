// How far the music is turned down under everything else: dipped while a voice speaks, so a
// call is heard over the band, and faded to silence when nobody has touched the screen for two
// minutes, until the next touch. Every change is a ramp, never a jump, so nothing clicks.
#pragma once

namespace ff {

class MusicLevel {
  public:
    static constexpr double kRestAfter = 120.0;  // seconds without a touch
    static constexpr double kRestFade = 10.0;    // seconds from full to silence
    static constexpr double kWakeRise = 1.5;     // seconds from silence to full on a touch
    // The music's gain under a voice.
    static constexpr float kDip = 0.7499f;    // 10^(-kSpeechDip / 20), media/MixLevels.h
    static constexpr double kDipFall = 0.25;  // seconds to dip
    static constexpr double kDipRise = 0.8;   // seconds to come back
    static constexpr double kDipHold = 0.2;   // seconds held after the voice ends

    // A voice plays until game time `until`.
    void Speaking(double until);
    // A finger came down at game time `now`.
    void Touched(double now) { lastTouch = now; }
    // Moves the ramps to game time `now`, `step` seconds after the last call. True when the
    // gain changed.
    bool Step(double now, double step);
    float Gain() const { return dip * rest; }
    bool Resting() const { return restTarget == 0.0f; }

  private:
    double speechUntil = -1.0;
    double lastTouch = 0.0;
    float dip = 1.0f;
    float rest = 1.0f;
    float restTarget = 1.0f;
};

}  // namespace ff
