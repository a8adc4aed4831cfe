// Animals: bears, pandas, lions, rabbits, cats, owls, chicks, penguins, reindeer, octopuses,
// clownfish and monsters.
#include <array>
#include <cmath>
#include <numbers>

#include "Bodies.h"
#include "BodyParts.h"
#include "Canvas.h"
#include "Face.h"
#include "Shapes.h"

namespace ff::baker::bodies {

namespace {

// Builds each animal from simple filled shapes, painted from back to front, so that later shapes
// hide the joints of earlier ones. Small helpers supply ears, muzzles and scarves, and many
// animals share one head position and size. Coordinates are centred on x 0 with y pointing down,
// and most pairs come from a loop over side -1 and 1. Each drawer ends by describing the head it
// painted, including eye or mouth settings where the later face must differ from the usual one.
constexpr double kPi = std::numbers::pi;
// The shared head spans y -76 to 40. Many offsets below are counted from kHeadY, but a few drawers
// use fixed numbers that won't follow a change here.
constexpr double kHeadY = -18, kHeadR = 58;
constexpr Rgb kPinkInner = Hex(0xffb3c8);
constexpr Rgb kNose = Hex(0x3a2a2a);
constexpr Rgb kOrangeBeak = Hex(0xff9f1c);

// cy is a reference point above the muzzle, not its middle: callers pass kHeadY + 6, or -12, which
// puts the muzzle at y 2 and the nose at -8.
void Muzzle(cairo_t* cr, double cy, Rgb colour, Rgb nose) {
    PathEllipse(cr, 0, cy + 14, 26, 19);
    FillOutlined(cr, colour);
    PathEllipse(cr, 0, cy + 4, 8, 6);
    FillOnly(cr, nose);
}

// Call this before painting the head, which then covers the lower part of the ears.
void RoundEars(cairo_t* cr, double spread, double y, double r, Rgb outer, Rgb inner) {
    for (int side : {-1, 1}) {
        PathCircle(cr, side * spread, y, r);
        FillOutlined(cr, outer);
        PathCircle(cr, side * spread, y + 2, r * 0.55);
        FillOnly(cr, inner);
    }
}

void LongEars(cairo_t* cr, double y, Rgb outer, Rgb inner, bool floppy) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 24, y);
        // Only the right ear droops, at 0.9 radians or about 52 degrees; an upright ear leans
        // about 10. Multiplying by side makes both lean outwards.
        cairo_rotate(cr, side * (floppy && side > 0 ? 0.9 : 0.18));
        // The ear reaches from 70 above the pivot to 10 below it, so the turn leaves its root
        // tucked behind the head.
        PathEllipse(cr, 0, -30, 16, 40);
        FillOutlined(cr, outer);
        PathEllipse(cr, 0, -26, 8, 28);
        FillOnly(cr, inner);
        cairo_restore(cr);
    }
}

void Scarf(cairo_t* cr, double y, Rgb colour) {
    PathRoundRect(cr, -46, y - 9, 92, 18, 9);
    FillOutlined(cr, colour);
    PathRoundRect(cr, 18, y, 18, 34, 6);
    FillOutlined(cr, colour);
    // Three stripes at x -36, -8 and 20 are gathered into one path and filled together after the
    // loop.
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, -36 + k * 28, y - 9, 8, 18);
    }
    FillOnly(cr, WithAlpha(kWhite, 0.6));
}

// The lower corners lie inside the head, so this has to run before the head is painted.
void TriangleEars(cairo_t* cr, Rgb outer, Rgb inner) {
    for (int side : {-1, 1}) {
        PathPolygon(
            cr,
            {{side * 16.0, kHeadY - 50}, {side * 56.0, kHeadY - 78}, {side * 54.0, kHeadY - 18}});
        FillOutlined(cr, outer);
        PathPolygon(
            cr,
            {{side * 26.0, kHeadY - 48}, {side * 50.0, kHeadY - 64}, {side * 48.0, kHeadY - 30}});
        FillOnly(cr, inner);
    }
}

// Fields not named here keep the defaults of Head; callers then adjust what differs for their
// animal.
Head AnimalHead() {
    return Head{.cx = 0, .cy = kHeadY, .r = kHeadR, .top = kHeadY - kHeadR};
}

}  // namespace

Head Bear(cairo_t* cr, const Look& look) {
    bool polar = look.variant == 1;
    DrawChubbyBody(cr, 0, 64, 50, 34, look.main, look.second);
    // The scarf goes between body and head: the head reaches down to y 40 and hides the middle of
    // the band, while the tail hangs below to y 68.
    if (polar) Scarf(cr, 34, look.accent);
    RoundEars(cr, 44, kHeadY - 42, 20, look.main, look.second);
    PathCircle(cr, 0, kHeadY, kHeadR);
    FillOutlined(cr, look.main);
    Muzzle(cr, kHeadY + 6, look.second, kNose);
    Head h = AnimalHead();
    return h;
}

Head Panda(cairo_t* cr, const Look& look) {
    // The two colours swap places compared with the bear, giving a dark body with a light tummy.
    DrawChubbyBody(cr, 0, 64, 50, 34, look.second, look.main);
    RoundEars(cr, 44, kHeadY - 42, 20, look.second, Darker(look.second, 0.3));
    PathCircle(cr, 0, kHeadY, kHeadR);
    FillOutlined(cr, look.main);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 21, kHeadY - 7);
        // The patches tilt in opposite directions, and the eyes are added over them later.
        // eyeScale 0.9 below makes those eyes a little smaller.
        cairo_rotate(cr, side * -0.5);
        PathEllipse(cr, 0, 0, 17, 22);
        FillOnly(cr, look.second);
        cairo_restore(cr);
    }
    PathEllipse(cr, 0, kHeadY + 9, 8, 6);
    FillOnly(cr, kNose);
    Head h = AnimalHead();
    h.eyeScale = 0.9;
    return h;
}

Head Lion(cairo_t* cr, const Look& look) {
    DrawChubbyBody(cr, 0, 64, 50, 34, look.main, Lighter(look.main, 0.4));
    cairo_new_path(cr);
    // Fourteen half circles of radius 20 sit on a circle of radius 72. Their centres are about 32
    // apart, less than the width of 40, so they overlap into a closed scalloped edge. cairo joins
    // each arc to the one before it.
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * kPi / 14;
        cairo_arc(cr, 80 * 0.9 * std::cos(a), kHeadY + 80 * 0.9 * std::sin(a), 20, a - kPi / 2,
                  a + kPi / 2);
    }
    cairo_close_path(cr);
    FillOutlined(cr, look.second);
    // The ears follow the mane, which would otherwise hide them, and come before the head.
    RoundEars(cr, 42, kHeadY - 44, 15, look.main, look.accent);
    PathCircle(cr, 0, kHeadY, kHeadR - 4);
    FillOutlined(cr, look.main);
    Muzzle(cr, kHeadY + 6, Lighter(look.main, 0.5), Hex(0x8a4a2a));
    Head h = AnimalHead();
    h.r = kHeadR - 4;
    // The crown is set at -98, up in the mane and above the face circle, so hats rest on the mane.
    h.top = kHeadY - 80;
    h.hatScale = 1.0;
    return h;
}

Head Rabbit(cairo_t* cr, const Look& look) {
    DrawChubbyBody(cr, 0, 66, 48, 32, look.main, look.second);
    LongEars(cr, kHeadY - 30, look.main, kPinkInner, look.variant == 1);
    PathCircle(cr, 0, kHeadY + 6, kHeadR - 6);
    FillOutlined(cr, look.main);
    PathEllipse(cr, 0, kHeadY + 14, 7, 5);
    FillOnly(cr, Hex(0xff7b9c));
    for (int side : {-1, 1}) {
        // Stepping by 2 skips 0, giving two whiskers on each side, one rising and one falling by
        // 6.
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, side * 20, kHeadY + 16);
            cairo_line_to(cr, side * 46, kHeadY + 16 + k * 6);
        }
    }
    StrokeOnly(cr, WithAlpha(kInk, 0.7), 2);
    // The head is smaller and lower than the shared one: radius 52 around y -12, so the crown is
    // at -64.
    Head h{.cx = 0, .cy = kHeadY + 6, .r = kHeadR - 6, .top = kHeadY - 46};
    return h;
}

Head EasterBunny(cairo_t* cr, const Look& look) {
    Head h = Rabbit(cr, look);
    // An egg held in front of the tummy.
    PathEllipse(cr, 0, 70, 22, 27);
    FillOutlined(cr, look.accent);
    cairo_new_path(cr);
    // Nine points step from x -22 to 22, alternating between y 72 and 62. On an empty path cairo
    // treats the first line_to as a move, so the new path above is needed.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -22 + i * 5.5, 68 + ((i % 2) ? -6 : 4));
    StrokeOnly(cr, kWhite, 4);
    // The paws follow the egg so they seem to hold it, and they cover the ends of the zigzag.
    for (int side : {-1, 1}) {
        PathCircle(cr, side * 22, 72, 9);
        FillOutlined(cr, look.main);
    }
    return h;
}

Head Cat(cairo_t* cr, const Look& look) {
    // The tail is painted first so the body hides its root.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 80);
    cairo_curve_to(cr, 90, 80, 96, 30, 80, 10);
    StrokeTube(cr, look.main, 12);
    DrawChubbyBody(cr, 0, 64, 48, 34, look.main, Lighter(look.main, 0.18));
    // The head reaches y 38 and covers the middle of the collar, leaving its ends in view; the
    // bell hangs lower, to y 49.
    PathRoundRect(cr, -40, 26, 80, 12, 6);
    FillOutlined(cr, look.accent);
    PathCircle(cr, 0, 42, 7);
    FillOutlined(cr, Hex(0xffd23f));
    TriangleEars(cr, look.main, look.second);
    PathEllipse(cr, 0, kHeadY, kHeadR + 4, kHeadR - 2);
    FillOutlined(cr, look.main);
    PathPolygon(cr, {{-6, kHeadY + 4}, {6, kHeadY + 4}, {0, kHeadY + 10}});
    FillOnly(cr, Hex(0xff8fb1));
    for (int side : {-1, 1})
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, side * 24, kHeadY + 10);
            cairo_line_to(cr, side * 56, kHeadY + 10 + k * 7);
        }
    StrokeOnly(cr, Lighter(look.main, 0.6), 2.4);
    Head h = AnimalHead();
    // The head is an ellipse with a half height of 56, so the crown moves down from the shared -76
    // to -74.
    h.top = kHeadY - 56;
    return h;
}

Head Owl(cairo_t* cr, const Look& look) {
    for (int side : {-1, 1}) {
        PathPolygon(cr, {{side * 22.0, -70}, {side * 60.0, -98}, {side * 58.0, -52}});
        FillOutlined(cr, look.main);
    }
    for (int side : {-1, 1}) {
        PathEllipse(cr, side * 60, 22, 20, 44);
        FillOutlined(cr, look.second);
    }
    PathEllipse(cr, 0, 6, 64, 88);
    FillOutlined(cr, look.main);
    PathEllipse(cr, 0, 40, 40, 48);
    FillOnly(cr, Lighter(look.main, 0.45));
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            cairo_new_path(cr);
            // The arc covers the lower half of a circle, a feather tip like a U. Odd rows move by
            // 9, half the spacing of 18, so the tips interlock.
            cairo_arc(cr, k * 18 + (row % 2) * 9, 22 + row * 18, 8, 0.2, kPi - 0.2);
            StrokeOnly(cr, Darker(look.main, 0.1), 3);
        }
    for (int side : {-1, 1}) {
        // At 28 from the middle with radius 28, the two discs just touch. The eyes added later go
        // on them, which is why eyeScale is raised below.
        PathCircle(cr, side * 28, -34, 28);
        FillOutlined(cr, look.accent);
    }
    for (int side : {-1, 1}) {
        PathEllipse(cr, side * 14, 92, 12, 6);
        FillOutlined(cr, kOrangeBeak);
    }
    Head h{.cx = 0, .cy = -22, .r = 60, .top = -74, .eyeScale = 1.15, .eyeLift = 0.06};
    h.mouth = MouthStyle::Beak;
    h.blush = false;
    return h;
}

Head Chick(cairo_t* cr, const Look& look) {
    // The wings come first, so the round body covers their inner halves.
    for (int side : {-1, 1}) {
        PathEllipse(cr, side * 70, 20, 16, 26);
        FillOutlined(cr, look.main);
    }
    PathCircle(cr, 0, 12, 74);
    FillOutlined(cr, look.main);
    Gloss(cr, -38, -28, 16, 9);
    // Tuft.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * 8, -62);
        cairo_rotate(cr, k * 0.45);
        PathEllipse(cr, 0, -8, 6, 14);
        FillOutlined(cr, look.main);
        cairo_restore(cr);
    }
    // Egg shell around the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, -80, 40);
    // The jagged rim runs from x -80 to 80 in steps of 16, alternating between y 40 and 24. The
    // step count must stay even so that it ends at y 40, level with its start, where the curves
    // take over.
    for (int i = 0; i <= 10; ++i) cairo_line_to(cr, -80 + i * 16, 40 + ((i % 2) ? -16 : 0));
    cairo_curve_to(cr, 82, 80, 50, 100, 0, 100);
    cairo_curve_to(cr, -50, 100, -82, 80, -80, 40);
    cairo_close_path(cr);
    FillOutlined(cr, look.second);
    Head h{.cx = 0, .cy = -8, .r = 56, .top = -64};
    h.mouth = MouthStyle::Beak;
    return h;
}

Head Penguin(cairo_t* cr, const Look& look) {
    for (int side : {-1, 1}) {
        PathEllipse(cr, side * 20, 92, 18, 8);
        FillOutlined(cr, kOrangeBeak);
        cairo_save(cr);
        cairo_translate(cr, side * 62, 30);
        // The flippers turn in opposite directions and come before the body, which hides their
        // inner edges.
        cairo_rotate(cr, side * -0.4);
        PathEllipse(cr, 0, 0, 14, 38);
        FillOutlined(cr, look.main);
        cairo_restore(cr);
    }
    PathEllipse(cr, 0, 8, 66, 88);
    FillOutlined(cr, look.main);
    cairo_new_path(cr);
    // The light front starts at a dip between the eyes, runs down the right side and comes back up
    // the left. The left curves mirror the right ones, so change both together.
    cairo_move_to(cr, 0, -40);
    cairo_curve_to(cr, 20, -66, 54, -52, 50, -18);
    cairo_curve_to(cr, 62, 20, 50, 80, 0, 88);
    cairo_curve_to(cr, -50, 80, -62, 20, -50, -18);
    cairo_curve_to(cr, -54, -52, -20, -66, 0, -40);
    cairo_close_path(cr);
    FillOnly(cr, look.second);
    Scarf(cr, 30, look.accent);
    Head h{.cx = 0, .cy = -24, .r = 52, .top = -78};
    h.mouth = MouthStyle::Beak;
    return h;
}

Head Reindeer(cairo_t* cr, const Look& look) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 22, kHeadY - 50);
        cairo_curve_to(cr, side * 30, -96, side * 52, -98, side * 70, -96);
        cairo_move_to(cr, side * 32, -84);
        cairo_line_to(cr, side * 24, -100);
        cairo_move_to(cr, side * 50, -94);
        cairo_line_to(cr, side * 48, -106);
        // The main antler and its two prongs are separate pieces of one path, so a single stroke
        // paints them together.
        StrokeTube(cr, look.second, 9);
    }
    DrawChubbyBody(cr, 0, 64, 50, 34, look.main, Lighter(look.main, 0.45));
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 60, kHeadY - 24);
        cairo_rotate(cr, side * 0.9);
        PathEllipse(cr, 0, 0, 12, 24);
        FillOutlined(cr, look.main);
        cairo_restore(cr);
    }
    // The head follows the antlers and ears to hide their roots. It is narrower than the shared
    // head, hence the radius of 54 returned below.
    PathEllipse(cr, 0, kHeadY, kHeadR - 4, kHeadR);
    FillOutlined(cr, look.main);
    PathEllipse(cr, 0, kHeadY + 22, 30, 22);
    FillOutlined(cr, Lighter(look.main, 0.45));
    PathCircle(cr, 0, kHeadY + 10, 10);
    FillOutlined(cr, Hex(0xf0283c));
    Gloss(cr, -3, kHeadY + 6, 3, 2, 0.8);
    Head h = AnimalHead();
    h.r = kHeadR - 4;
    h.top = kHeadY - 56;
    return h;
}

Head Octopus(cairo_t* cr, const Look& look) {
    for (int i = 0; i < 6; ++i) {
        double x = -60 + i * 24;
        // The left three arms bend one way and the right three the other, so x -60 mirrors x 60.
        double dir = (i < 3) ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 20);
        cairo_curve_to(cr, x + dir * 4, 50, x - dir * 14, 70, x + dir * 10, 88);
        StrokeTube(cr, look.main, 20);
    }
    PathEllipse(cr, 0, -22, 70, 64);
    FillOutlined(cr, look.main);
    // Seeding from the look ties the spots to the member, not to the order in which members are
    // painted.
    Prng rng(look.seed);
    for (int i = 0; i < 5; ++i) {
        PathCircle(cr, rng.Uniform(-50, 50), -60 + rng.Uniform(-10, 20), rng.Uniform(4, 8));
        FillOnly(cr, look.second);
    }
    Gloss(cr, -34, -54, 14, 8);
    return Head{.cx = 0, .cy = -10, .r = 58, .top = -86};
}

Head Fish(cairo_t* cr, const Look& look) {
    // Filling, clipping and outlining each use up the path, so the body's shape is kept here to be
    // built again.
    auto body = [&] { PathEllipse(cr, -10, 10, 78, 58); };
    PathPolygon(cr, {{52, 10}, {98, -30}, {92, 10}, {98, 50}});
    FillOutlined(cr, look.main);
    PathPolygon(cr, {{-30, -44}, {10, -68}, {30, -44}});
    FillOutlined(cr, look.main);
    body();
    FillOnly(cr, look.main);
    {
        body();
        // The clip cuts the stripes at the body's edge. It lasts to the end of this block, so the
        // outline that follows is painted in full.
        ClipScope clip(cr);
        for (double x : {4.0, 50.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, -60);
            cairo_curve_to(cr, x + 14, -10, x + 14, 30, x, 80);
            // Each stripe is stroked twice: ink 24 wide, then white 15 wide over it, which leaves
            // a dark edge of 4.5 on both sides.
            StrokeOnly(cr, kInk, 24);
            cairo_move_to(cr, x, -60);
            cairo_curve_to(cr, x + 14, -10, x + 14, 30, x, 80);
            StrokeOnly(cr, kWhite, 15);
        }
        Gloss(cr, -44, -22, 14, 8);
    }
    body();
    Use(cr, kInk);
    cairo_stroke(cr);
    PathEllipse(cr, 18, 50, 16, 9);
    FillOutlined(cr, look.main);
    // The fish faces left, so the face centre is moved to x -40 and its radius kept to 42, clear
    // of the tail.
    Head h{.cx = -40, .cy = 8, .r = 42, .top = -44, .hatScale = 1.0};
    h.blush = true;
    return h;
}

Head Monster(cairo_t* cr, const Look& look) {
    int m = Index(look.member);
    for (int side : {-1, 1}) {
        PathPolygon(cr, {{side * 22.0, -70}, {side * 40.0, -100}, {side * 46.0, -62}});
        FillOutlined(cr, look.accent);
    }
    // The points go once round the outline and mirror each other about x 0; a smooth curve is
    // passed along them, so moving one point needs the same move on the other side.
    std::array<Point, 11> loop = {{{0, -80},
                                   {44, -74},
                                   {72, -40},
                                   {78, 10},
                                   {70, 60},
                                   {40, 96},
                                   {0, 98},
                                   {-40, 96},
                                   {-70, 60},
                                   {-78, 10},
                                   {-72, -40}}};
    PathSmoothLoop(cr, loop.data(), static_cast<int>(loop.size()));
    FillOutlined(cr, look.main);
    PathEllipse(cr, 0, 50, 42, 34);
    FillOnly(cr, Lighter(look.main, 0.3));
    Prng rng(look.seed);
    for (int i = 0; i < 4; ++i) {
        PathCircle(cr, rng.Uniform(-60, 60), rng.Uniform(-50, 80), rng.Uniform(4, 7));
        FillOnly(cr, Darker(look.main, 0.15));
    }
    Head h{.cx = 0, .cy = -16, .r = 60, .top = -78};
    h.mouth = MouthStyle::Toothy;
    // The eye is painted here, and EyeStyle::None keeps the later face step from adding a pair
    // over it. Members with an odd index keep the usual two eyes.
    if (m % 2 == 0) {
        // One big eye for dad, brother and baby.
        DrawEye(cr, 0, -30, 26, 28, look.second);
        h.eyes = EyeStyle::None;
    }
    return h;
}

}  // namespace ff::baker::bodies
