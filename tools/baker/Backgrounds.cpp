// Background scenes, built from the landscape pieces with a fixed-seed scatter.
#include "Backgrounds.h"

#include <array>
#include <cmath>

#include "Prng.h"
#include "Scenery.h"
#include "Shapes.h"

namespace ff::baker {

namespace {

// Paints full-screen scenes from back to front: sky, lights and clouds, far hills, trees or
// houses, near hills, then small things on the ground. Each public function makes a canvas, seeds
// a random generator from the picture's name and hands both to a scene painter, while the
// Halloween function paints directly from a table row. Positions are mostly fractions of W and H,
// with random offsets on top. Since one generator runs through a whole scene, adding or moving a
// draw changes the scatter after it.
constexpr double W = kBackgroundWidth, H = kBackgroundHeight;
// The Int(0, 5) draws in Meadow and Park index this table, so their bound must change together
// with its size.
constexpr std::array<Rgb, 5> kPetals = {Hex(0xff6f91), Hex(0xffffff), Hex(0xb07bff), Hex(0xff9f1c),
                                        Hex(0x4fb3ff)};

// The rainbow uses no random draws, so switching it on or off leaves the flowers where they are.
void Meadow(cairo_t* cr, Prng& rng, bool rainbow) {
    SkyGradient(cr, W, H, Hex(0x4fb8ff), Hex(0xcdeeff));
    if (rainbow) Rainbow(cr, W * 0.62, H * 0.78, 560, 44);
    Sun(cr, W * 0.3, H * 0.27, 120, true);
    Cloud(cr, W * 0.56, H * 0.2, 260, kWhite);
    Cloud(cr, W * 0.8, H * 0.32, 200, kWhite);
    Cloud(cr, W * 0.12, H * 0.42, 170, kWhite);
    Hill(cr, W, H, H * 0.66, 60, 1.3, 0.4, Hex(0x8fdc6b));
    RoundTree(cr, W * 0.16, H * 0.72, 260, Hex(0x4cb050));
    RoundTree(cr, W * 0.86, H * 0.7, 220, Hex(0x5cc05a));
    // This hill follows the trees so that it can cover the feet of their trunks.
    Hill(cr, W, H, H * 0.77, 45, 1.8, 2.0, Hex(0x6cc94f));
    Hill(cr, W, H, H * 0.88, 30, 2.4, 1.0, Hex(0x55b844));
    for (int i = 0; i < 26; ++i) {
        // Flowers keep 40 pixels from the sides and stay between 0.8 and 0.97 of the height, on
        // the nearer hills.
        double x = rng.Uniform(40, W - 40), y = rng.Uniform(H * 0.8, H * 0.97);
        Flower(cr, x, y, rng.Uniform(18, 30), kPetals[static_cast<size_t>(rng.Int(0, 5))]);
    }
}

void Winter(cairo_t* cr, Prng& rng) {
    SkyGradient(cr, W, H, Hex(0x7cc4f2), Hex(0xe6f6ff));
    Sun(cr, W * 0.75, H * 0.24, 100, true);
    Cloud(cr, W * 0.3, H * 0.22, 240, kWhite);
    Cloud(cr, W * 0.55, H * 0.34, 170, kWhite);
    Hill(cr, W, H, H * 0.64, 70, 1.2, 1.4, Hex(0xe9f3ff));
    // Trees stand 0.14 of the width apart, about 287 pixels. A shift of up to 30 either way leaves
    // neighbours at least 226 apart, so they stay spread out.
    for (int i = 0; i < 7; ++i)
        PineTree(cr, W * (0.08 + i * 0.14) + rng.Uniform(-30, 30), H * 0.7 + rng.Uniform(-20, 20),
                 rng.Uniform(220, 300), true, false, rng);
    Hill(cr, W, H, H * 0.8, 40, 1.7, 0.3, Hex(0xf6faff));
    Hill(cr, W, H, H * 0.9, 25, 2.2, 2.2, kWhite);
    // Snow comes last so that flakes also fall in front of the hills and trees.
    Snowfall(cr, rng, W, H, 260);
}

void Christmas(cairo_t* cr, Prng& rng) {
    SkyGradient(cr, W, H, Hex(0x27306b), Hex(0x6f7fd6));
    // Stars fill just the upper half and come before the moon, which can then cover those behind
    // it.
    Stars(cr, rng, W, H * 0.5, 70, Hex(0xfff3b0));
    Moon(cr, W * 0.78, H * 0.22, 90, true);
    Hill(cr, W, H, H * 0.66, 60, 1.1, 0.8, Hex(0xdfe9ff));
    CuteHouse(cr, W * 0.22, H * 0.74, 380, Hex(0xffe0b3), Hex(0xe8283c), true);
    PineTree(cr, W * 0.5, H * 0.78, 420, true, true, rng);
    PineTree(cr, W * 0.72, H * 0.74, 320, true, true, rng);
    PineTree(cr, W * 0.9, H * 0.76, 260, true, false, rng);
    Hill(cr, W, H, H * 0.86, 30, 2.0, 2.6, Hex(0xf4f8ff));
    // The gifts follow the front hill, which would otherwise be painted over them.
    Gift(cr, W * 0.42, H * 0.83, 90, Hex(0x4fa3ff), Hex(0xffd23f));
    Gift(cr, W * 0.58, H * 0.84, 110, Hex(0xe8283c), Hex(0xffffff));
    Gift(cr, W * 0.5, H * 0.86, 70, Hex(0x5fd35f), Hex(0xff4fa3));
    Snowfall(cr, rng, W, H, 220);
}

void Park(cairo_t* cr, Prng& rng) {
    SkyGradient(cr, W, H, Hex(0x6fd0ff), Hex(0xfff1d6));
    Sun(cr, W * 0.5, H * 0.24, 130, true);
    Cloud(cr, W * 0.2, H * 0.2, 220, kWhite);
    Cloud(cr, W * 0.8, H * 0.25, 240, kWhite);
    Hill(cr, W, H, H * 0.68, 50, 1.0, 3.0, Hex(0x9be15d));
    // Trunks step by a fifth of the width, from 0.1 to 0.9, and the two greens alternate so
    // neighbours differ.
    for (int i = 0; i < 5; ++i)
        RoundTree(cr, W * (0.1 + i * 0.2), H * 0.72 + rng.Uniform(-10, 10), rng.Uniform(200, 260),
                  (i % 2) ? Hex(0x4cb050) : Hex(0x66c75a));
    Hill(cr, W, H, H * 0.82, 35, 1.5, 1.2, Hex(0x7ed957));
    for (int i = 0; i < 40; ++i)
        Flower(cr, rng.Uniform(30, W - 30), rng.Uniform(H * 0.82, H * 0.98), rng.Uniform(16, 28),
               kPetals[static_cast<size_t>(rng.Int(0, 5))]);
}

// One night's colours and contents. moonX is a fraction of the width and also decides which side
// the cloud and the house take; the last three fields are loop counts, and zero leaves that thing
// out.
struct NightStyle {
    Rgb skyTop, skyBottom, hillBack, hillFront;
    double moonX;
    bool house;
    int pumpkins, bats, ghosts;
};

// HalloweenBackground wraps its number with % 6, so that divisor must match the number of rows.
constexpr std::array<NightStyle, 6> kNights = {{
    {Hex(0x2a1b5c), Hex(0x7a4fb8), Hex(0x3f2f73), Hex(0x2d2458), 0.75, true, 3, 3, 1},
    {Hex(0x14305c), Hex(0x3f8fb0), Hex(0x1f4a66), Hex(0x16384f), 0.25, false, 5, 2, 2},
    {Hex(0x4a1f5c), Hex(0xff9a5a), Hex(0x5a2f6b), Hex(0x3a1f4f), 0.5, true, 4, 4, 0},
    {Hex(0x1f2a4f), Hex(0x6b5fb0), Hex(0x2f6b4f), Hex(0x1f4f38), 0.8, false, 3, 2, 3},
    {Hex(0x301f4f), Hex(0xb05fa0), Hex(0x4f2f6b), Hex(0x34204f), 0.3, true, 2, 5, 2},
    {Hex(0x0f1f3f), Hex(0x4f6fb0), Hex(0x2f3f6f), Hex(0x1f2a4f), 0.6, false, 6, 3, 1},
}};

void PlayMeadow(cairo_t* cr, Prng& rng) {
    SkyGradient(cr, W, H, Hex(0x4fb8ff), Hex(0xd6f1ff));
    Hill(cr, W, H, H * 0.64, 55, 1.2, 0.9, Hex(0x9be15d));
    RoundTree(cr, W * 0.12, H * 0.7, 280, Hex(0x4cb050));
    RoundTree(cr, W * 0.9, H * 0.68, 240, Hex(0x5cc05a));
    Hill(cr, W, H, H * 0.76, 40, 1.6, 2.4, Hex(0x7ed957));
    Hill(cr, W, H, H * 0.88, 28, 2.2, 0.6, Hex(0x62c24c));
    // Tufts of grass on the front hill; no flowers, those are touchable pictures.
    for (int i = 0; i < 30; ++i) {
        double x = rng.Uniform(30, W - 30), y = rng.Uniform(H * 0.91, H * 0.98);
        // Three blades fan out from one tuft: the feet are 6 pixels apart, the tips 14, and the
        // middle blade is 26 high against 18 for the outer two. They share one path and a single
        // stroke.
        for (int blade = -1; blade <= 1; ++blade) {
            cairo_move_to(cr, x + blade * 6, y);
            cairo_line_to(cr, x + blade * 14, y - 26 + std::abs(blade) * 8);
        }
        StrokeOnly(cr, Hex(0x3f9b3a), 5);
    }
}

void PlaySnow(cairo_t* cr, Prng& rng) {
    SkyGradient(cr, W, H, Hex(0x9fd3f5), Hex(0xeef8ff));
    Hill(cr, W, H, H * 0.62, 70, 1.1, 1.9, Hex(0xe4efff));
    for (int i = 0; i < 6; ++i)
        PineTree(cr, W * (0.1 + i * 0.16) + rng.Uniform(-25, 25), H * 0.68 + rng.Uniform(-15, 15),
                 rng.Uniform(210, 270), true, false, rng);
    Hill(cr, W, H, H * 0.79, 42, 1.6, 0.5, Hex(0xf3f8ff));
    Hill(cr, W, H, H * 0.9, 26, 2.3, 2.8, kWhite);
    // Flat, half-clear ellipses on the nearest hill give the white snow some shading.
    for (int i = 0; i < 40; ++i) {
        PathEllipse(cr, rng.Uniform(20, W - 20), rng.Uniform(H * 0.9, H * 0.99),
                    rng.Uniform(14, 30), rng.Uniform(4, 7));
        FillOnly(cr, Hex(0xd3e4f7, 0.7));
    }
}

}  // namespace

// The seed text fixes the scatter, so changing it rearranges the tufts.
Canvas PlayMeadowBackground() {
    Canvas c(kBackgroundWidth, kBackgroundHeight);
    Prng rng(SeedFrom("play/bg_meadow"));
    PlayMeadow(c.Cr(), rng);
    return c;
}

Canvas PlaySnowBackground() {
    Canvas c(kBackgroundWidth, kBackgroundHeight);
    Prng rng(SeedFrom("play/bg_snow"));
    PlaySnow(c.Cr(), rng);
    return c;
}

Canvas MenuBackground() {
    Canvas c(kBackgroundWidth, kBackgroundHeight);
    Prng rng(SeedFrom("menu/background"));
    Meadow(c.Cr(), rng, true);
    return c;
}

// Numbers 1 to 3 have scenes of their own and any other number gets the park. The number is also
// part of the seed.
Canvas RhymeBackground(int number) {
    Canvas c(kBackgroundWidth, kBackgroundHeight);
    Prng rng(SeedFrom("rhyme/bg", static_cast<std::uint64_t>(number)));
    switch (number) {
        case 1:
            Meadow(c.Cr(), rng, false);
            break;
        case 2:
            Winter(c.Cr(), rng);
            break;
        case 3:
            Christmas(c.Cr(), rng);
            break;
        default:
            Park(c.Cr(), rng);
            break;
    }
    return c;
}

Canvas HalloweenBackground(int number) {
    Canvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.Cr();
    // Number 1 takes row 0, 6 takes row 5 and 7 wraps to row 0, so number must be at least 1.
    const NightStyle& s = kNights[static_cast<size_t>((number - 1) % 6)];
    Prng rng(SeedFrom("rhyme/halloween_bg", static_cast<std::uint64_t>(number)));
    SkyGradient(cr, W, H, s.skyTop, s.skyBottom);
    Stars(cr, rng, W, H * 0.55, 90, Hex(0xfff3b0));
    Moon(cr, W * s.moonX, H * 0.25, 130, true);
    // Cloud and house keep away from the moon. With moonX 0.5 the cloud goes to 0.2 and the house
    // to 0.72.
    Cloud(cr, W * (s.moonX > 0.45 ? 0.2 : 0.8), H * 0.3, 200, Hex(0xd8c8f0, 0.5));
    Hill(cr, W, H, H * 0.68, 60, 1.2, number * 0.7, s.hillBack);
    if (s.house)
        CuteHouse(cr, W * (s.moonX > 0.5 ? 0.28 : 0.72), H * 0.72, 420, Hex(0x8a6fc0),
                  Hex(0x4a3a7a), true);
    for (int i = 0; i < s.bats; ++i)
        Bat(cr, rng.Uniform(W * 0.15, W * 0.85), rng.Uniform(H * 0.25, H * 0.5),
            rng.Uniform(60, 90));
    for (int i = 0; i < s.ghosts; ++i)
        FriendlyGhost(cr, rng.Uniform(W * 0.2, W * 0.8), rng.Uniform(H * 0.45, H * 0.6),
                      rng.Uniform(110, 150));
    // The front hill follows the bats and ghosts, so a low ghost is behind it, while the pumpkins
    // are painted on top.
    Hill(cr, W, H, H * 0.84, 35, 1.8, number * 1.3, s.hillFront);
    for (int i = 0; i < s.pumpkins; ++i) {
        // Each pumpkin gets the middle of an equal slot, then a small shift. With three, the
        // middles are near 0.25, 0.5 and 0.75 of the width. With none, the loop body and its
        // division never run.
        double x = W * (0.12 + 0.76 * (i + 0.5) / s.pumpkins) + rng.Uniform(-40, 40);
        JackOLantern(cr, x, H * 0.86 + rng.Uniform(-20, 30), rng.Uniform(180, 240));
    }
    for (int i = 0; i < 8; ++i)
        CandyCorn(cr, rng.Uniform(40, W - 40), rng.Uniform(H * 0.94, H * 0.98), 56);
    return c;
}

}  // namespace ff::baker
