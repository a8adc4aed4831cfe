// Cake pops: a ball of cake on a stick, each set with its own decoration.
#include <array>
#include <cmath>
#include <numbers>

#include "Accessories.h"
#include "Bodies.h"
#include "BodyParts.h"
#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker::bodies {

namespace {

// Draws a round cake ball on a stick and decorates it according to look.variant. CakePop paints
// from back to front: stick, ears or bow, ball, a clipped decoration pass, the ink outline, then
// parts that overlap the outline, such as the jester hat. Decorate picks the surface pattern and
// hands the summer look to SummerFruit, which chooses by look.member. The helpers share the ball
// geometry in kCx, kCy and kR, with y growing downward. The returned Head records where the face
// and the top of the head lie.
constexpr double kPi = std::numbers::pi;
// The ball spans x -62 to 62 and y -92 to 32. Many offsets below are plain numbers sized for this
// radius, so changing kR alone leaves them misplaced.
constexpr double kCx = 0, kCy = -30, kR = 62;
constexpr Rgb kStickWhite = Hex(0xfff8ec);
constexpr Rgb kChocolate = Hex(0x6b3a1f);
constexpr Rgb kWaffle = Hex(0xe9b46a);

// Matched by value against look.variant, from 0 for kSprinkles to 11 for kGummyBear, so inserting
// or reordering a name changes which decoration a given number selects.
enum Decoration {
    kSprinkles,
    kDrizzle,
    kHalfDipped,
    kDots,
    kStarsRibbon,
    kBunny,
    kChocolatePop,
    kConePop,
    kJester,
    kShapes,
    kSummer,
    kGummyBear
};

// Strokes two zigzags of 13 points, about 10.3 apart. The upper one alternates between y -64.1 and
// -42.1, the lower between 4.1 and -15.9. Their ends at x -62 and 62 lie outside the ball at those
// heights, so the caller's clip has to trim them.
void Drizzle(cairo_t* cr, Rgb colour) {
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        double x = kCx - kR + i * (2 * kR / 12.0);
        double y = kCy - kR * 0.55 + ((i % 2) ? 22 : 0);
        cairo_line_to(cr, x, y);
    }
    StrokeOnly(cr, colour, 7);
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        double x = kCx - kR + i * (2 * kR / 12.0);
        double y = kCy + kR * 0.55 + ((i % 2) ? -20 : 0);
        cairo_line_to(cr, x, y);
    }
    StrokeOnly(cr, colour, 7);
}

void JesterHat(cairo_t* cr, const Look& look) {
    std::array<Rgb, 2> c = {look.second, look.accent};
    for (int k = -1; k <= 1; ++k) {
        double tipX = kCx + k * 52, tipY = kCy - kR - (k == 0 ? 40 : 18);
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + k * 22 - 22, kCy - kR + 18);
        cairo_curve_to(cr, kCx + k * 30 - 10, kCy - kR - 10, tipX - 6, tipY + 14, tipX, tipY);
        cairo_curve_to(cr, tipX + 4, tipY + 20, kCx + k * 22 + 16, kCy - kR - 4, kCx + k * 22 + 22,
                       kCy - kR + 18);
        cairo_close_path(cr);
        // Adding 2 keeps the index non-negative, since -1 % 2 is -1 in C++. The outer points (k =
        // -1 and 1) get c[1], the accent, and the middle one gets c[0].
        FillOutlined(cr, c[static_cast<size_t>((k + 2) % 2)]);
        PathCircle(cr, tipX, tipY, 8);
        FillOutlined(cr, Hex(0xffd23f));
    }
    // Painted last because the three points end at y -74, and this band from -84 to -66 hides
    // their bases.
    PathRoundRect(cr, kCx - kR * 0.85, kCy - kR + 8, kR * 1.7, 18, 9);
    FillOutlined(cr, Hex(0xffd23f));
}

void Ears(cairo_t* cr, Rgb outer, Rgb inner, bool round) {
    for (int side : {-1, 1}) {
        if (round) {
            PathCircle(cr, kCx + side * 44, kCy - 46, 20);
            FillOutlined(cr, outer);
        } else {
            cairo_save(cr);
            // The long ear's lower end reaches about y -76, inside the ball, so the ears must be
            // painted before it. The rotation leans each ear outward, and save/restore keeps the
            // transform from reaching later drawing.
            cairo_translate(cr, kCx + side * 26, kCy - kR - 22);
            cairo_rotate(cr, side * 0.25);
            PathEllipse(cr, 0, 0, 16, 38);
            FillOutlined(cr, outer);
            PathEllipse(cr, 0, 4, 8, 26);
            FillOnly(cr, inner);
            cairo_restore(cr);
        }
    }
}

void SummerFruit(cairo_t* cr, const Look& look) {
    Prng rng(look.seed);
    switch (look.member) {
        case Member::Dad:  // watermelon
            // The rind runs from y 4.1 past the ball's edge, and the clip gives it a curved
            // bottom. Seeds stay above it: their centres go no lower than y -10.
            cairo_rectangle(cr, -80, kCy + kR * 0.55, 160, 40);
            FillOnly(cr, Hex(0x4caf50));
            for (int i = 0; i < 10; ++i) {
                PathEllipse(cr, rng.Uniform(-45, 45), kCy + rng.Uniform(-45, 20), 3, 5);
                FillOnly(cr, kInk);
            }
            break;
        case Member::Mom:  // strawberry
            for (int i = 0; i < 16; ++i) {
                PathEllipse(cr, rng.Uniform(-50, 50), kCy + rng.Uniform(-30, 50), 2.2, 3.5);
                FillOnly(cr, Hex(0xffe14f));
            }
            PathStar(cr, kCx, kCy - kR + 6, 30, 12, 5);
            FillOutlined(cr, Hex(0x4caf50));
            break;
        case Member::Bro:  // orange slice look
        case Member::Sis:  // lemon
            for (int i = 0; i < 8; ++i) {
                double a = i * kPi / 4;
                cairo_move_to(cr, kCx, kCy);
                cairo_line_to(cr, kCx + kR * std::cos(a), kCy + kR * std::sin(a));
            }
            // The eight spokes, 45 degrees apart, are stroked as one path so the translucent white
            // doesn't build up where they meet.
            StrokeOnly(cr, WithAlpha(kWhite, 0.55), 4);
            PathCircle(cr, kCx, kCy, kR - 6);
            StrokeOnly(cr, WithAlpha(kWhite, 0.7), 6);
            break;
        case Member::Baby:  // kiwi
            for (int i = 0; i < 14; ++i) {
                double a = i * 2 * kPi / 14;
                PathEllipse(cr, kCx + 28 * std::cos(a), kCy + 28 * std::sin(a), 2.5, 4);
                FillOnly(cr, kInk);
            }
            PathCircle(cr, kCx, kCy, 16);
            FillOnly(cr, WithAlpha(kWhite, 0.5));
            break;
    }
}

// Runs inside CakePop's clip, so patterns may spill past the ball's edge. Bunny, jester and gummy
// bear reach the default case because CakePop draws their extra parts itself; the ribbon's bow is
// drawn there too.
void Decorate(cairo_t* cr, const Look& look) {
    Prng rng(look.seed);
    switch (look.variant) {
        case kSprinkles:
            DrawSprinkles(cr, rng, kCx, kCy, kR, 40);
            break;
        case kDrizzle:
            Drizzle(cr, look.second);
            break;
        case kHalfDipped:
            PathDripCap(cr, kCx, kCy, kR + 4, kCy - 4, 7);
            FillOutlined(cr, look.main);
            // Centred at y -66 with radius 30, the sprinkles end at y -36, just above the dip line
            // at -34.
            DrawSprinkles(cr, rng, kCx, kCy - 36, 30, 14);
            break;
        case kDots:
            for (int i = 0; i < 11; ++i) {
                PathCircle(cr, kCx + rng.Uniform(-56, 56), kCy + rng.Uniform(-56, 56), 7);
                FillOnly(cr, look.second);
            }
            break;
        case kStarsRibbon:
            for (int i = 0; i < 8; ++i) {
                PathStar(cr, kCx + rng.Uniform(-52, 52), kCy + rng.Uniform(-52, 52), 9, 4, 5,
                         rng.Uniform(0, 1));
                FillOnly(cr, look.accent);
            }
            break;
        case kChocolatePop:
            Drizzle(cr, look.second);
            for (int i = 0; i < 7; ++i) {
                PathEllipse(cr, kCx + rng.Uniform(-50, 50), kCy + rng.Uniform(-50, 50), 5, 3.5);
                FillOnly(cr, Hex(0xe2b77a));
            }
            break;
        case kConePop:
            cairo_rectangle(cr, -80, kCy + 8, 160, 80);
            FillOnly(cr, kWaffle);
            DrawWaffle(cr, -80, kCy + 8, 80, kCy + kR, Darker(kWaffle, 0.25));
            // The drip line at y -18 sits 4 below the waffle's top edge at -22, so the icing
            // covers the seam.
            PathDripCap(cr, kCx, kCy, kR + 4, kCy + 12, 6);
            FillOutlined(cr, look.main);
            DrawSprinkles(cr, rng, kCx, kCy - 30, 34, 12);
            break;
        case kShapes:
            for (int i = 0; i < 9; ++i) {
                double x = kCx + rng.Uniform(-52, 52), y = kCy + rng.Uniform(-52, 52);
                // Colour and shape both follow i % 3 and must stay in step: triangle with second,
                // square with accent, circle with white.
                Rgb c = (i % 3 == 0) ? look.second : (i % 3 == 1) ? look.accent : kWhite;
                if (i % 3 == 0)
                    PathPolygon(cr, {{x, y - 9}, {x + 9, y + 7}, {x - 9, y + 7}});
                else if (i % 3 == 1)
                    cairo_rectangle(cr, x - 7, y - 7, 14, 14);
                else
                    PathCircle(cr, x, y, 7);
                FillOutlined(cr, c);
            }
            break;
        case kSummer:
            SummerFruit(cr, look);
            break;
        default:
            break;
    }
}

}  // namespace

Head CakePop(cairo_t* cr, const Look& look) {
    DrawStick(cr, 0, 10, 99, 13, kStickWhite);
    bool bunny = look.variant == kBunny, gummy = look.variant == kGummyBear;
    if (bunny) Ears(cr, look.main, Hex(0xffb3c8), false);
    if (gummy) Ears(cr, look.main, look.main, true);
    if (look.variant == kStarsRibbon) DrawBow(cr, 0, kCy + kR + 12, 16, 0, look.second);
    PathCircle(cr, kCx, kCy, kR);
    FillOnly(cr, look.variant == kHalfDipped ? kChocolate : look.main);
    {
        PathCircle(cr, kCx, kCy, kR);
        ClipScope clip(cr);
        Decorate(cr, look);
        Gloss(cr, kCx - kR * 0.45, kCy - kR * 0.5, kR * (gummy ? 0.3 : 0.22), kR * 0.12,
              gummy ? 0.65 : 0.45);
    }
    // Stroked after the clip's scope ends, because a stroke straddles its path and the clip would
    // cut off the outer half. Coming after Decorate also keeps patterns from covering the line.
    PathCircle(cr, kCx, kCy, kR);
    Use(cr, kInk);
    cairo_stroke(cr);
    Head h{.cx = kCx, .cy = kCy + 2, .r = 56, .top = kCy - kR + 2};
    if (look.variant == kJester) {
        JesterHat(cr, look);
        h.ownHat = true;
    }
    if (bunny) {
        PathEllipse(cr, kCx, kCy + 8, 6, 4.5);
        FillOutlined(cr, Hex(0xff8fb1));
    }
    return h;
}

}  // namespace ff::baker::bodies
