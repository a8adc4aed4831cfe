// The keyboard's way out of the full-screen game: Ctrl+Alt+Q alone, held 3 s, and never a
// toddler's mashing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/sdl/QuitChord.h"

namespace ff {
namespace {

constexpr double kFrame = 1.0 / 60.0;

QuitChord::Keys Chord(int others = 0) {
    QuitChord::Keys keys;
    keys.ctrl = keys.alt = keys.q = true;
    keys.others = others;
    return keys;
}

TEST(QuitChord, HeldThreeSecondsQuits) {
    QuitChord chord;
    double t = 10.0;
    for (; t < 10.0 + QuitChord::kHoldSeconds - 0.05; t += kFrame)
        ASSERT_FALSE(chord.Update(Chord(), t)) << t;
    EXPECT_GT(chord.HeldFor(t), 2.9);
    bool quit = false;
    for (int frame = 0; frame < 10 && !quit; ++frame, t += kFrame) quit = chord.Update(Chord(), t);
    EXPECT_TRUE(quit);
}

TEST(QuitChord, LettingGoOrAnyOtherKeyStartsAgain) {
    QuitChord chord;
    double t = 0.0;
    for (; t < 2.5; t += kFrame) ASSERT_FALSE(chord.Update(Chord(), t));
    QuitChord::Keys noQ = Chord();
    noQ.q = false;
    EXPECT_FALSE(chord.Update(noQ, t));
    EXPECT_EQ(chord.HeldFor(t), 0.0);
    for (double end = t + 2.5; t < end; t += kFrame) ASSERT_FALSE(chord.Update(Chord(), t));
    // A hand flat on the keyboard holds the three and more.
    for (double end = t + 5.0; t < end; t += kFrame) ASSERT_FALSE(chord.Update(Chord(2), t));
    // Ctrl+Alt alone or Alt+Q alone is no chord either.
    QuitChord::Keys noCtrl = Chord();
    noCtrl.ctrl = false;
    for (double end = t + 5.0; t < end; t += kFrame) ASSERT_FALSE(chord.Update(noCtrl, t));
}

// A toddler on a laptop: now and then a hand comes down on a few neighbouring keys of the
// 104 and stays from a moment up to several seconds; sometimes two hands at once.
TEST(QuitChord, RandomMashingNeverQuits) {
    constexpr int kKeys = 104;
    constexpr int kCtrl = 0, kAlt = 1, kQ = 40;  // Ctrl and Alt side by side, as on a keyboard
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        struct Held {
            int key;
            double until;
        };
        std::vector<Held> held;
        QuitChord chord;
        for (double t = 0.0; t < 300.0; t += kFrame) {
            if (unit(random) < 0.08) {
                const int width = 1 + static_cast<int>(unit(random) * 5);
                const int first = static_cast<int>(unit(random) * (kKeys - width + 1));
                const double until = t + 0.05 + 5.0 * unit(random) * unit(random);
                for (int key = first; key < first + width; ++key) held.push_back({key, until});
            }
            std::erase_if(held, [t](const Held& h) { return h.until <= t; });
            QuitChord::Keys keys;
            std::vector<bool> down(kKeys, false);
            for (const Held& h : held) down[h.key] = true;
            for (int key = 0; key < kKeys; ++key) {
                if (!down[key]) continue;
                if (key == kCtrl)
                    keys.ctrl = true;
                else if (key == kAlt)
                    keys.alt = true;
                else if (key == kQ)
                    keys.q = true;
                else
                    ++keys.others;
            }
            ASSERT_FALSE(chord.Update(keys, t)) << "seed " << seed << " at " << t << " s";
        }
    }
}

}  // namespace
}  // namespace ff
