// The parents' way out of the full-screen game from the keyboard: Ctrl, Alt and Q held down
// together, and nothing else, for three seconds.
#pragma once

namespace ff {

class QuitChord {
  public:
    static constexpr double kHoldSeconds = 3.0;

    // What the keyboard holds at one moment.
    struct Keys {
        bool ctrl = false;
        bool alt = false;
        bool q = false;
        int others = 0;  // any other key held
    };

    // Called every frame with what is held now; true once the chord has been held without a
    // break for kHoldSeconds.
    bool Update(const Keys& held, double now);
    // How long the chord has been held so far, 0 when it is not held.
    double HeldFor(double now) const { return holding ? now - since : 0.0; }

  private:
    bool holding = false;
    double since = 0.0;
};

// What the SDL keyboard holds now (after the frame's events were pumped). Q is the key that
// types a q on the keyboard's layout, wherever it sits.
QuitChord::Keys HeldKeys();

}  // namespace ff
