// The toys are drawn like the characters: bright fills, a thick ink outline and a
// soft white shine, with small happy faces here and there for a toddler to find.
#include "ToyProps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Prng.h"
#include "Shapes.h"
#include "Symbols.h"

namespace ff::baker {

namespace {

// Draws toys with cairo, each on its own transparent-edged canvas of fixed size that is handed
// back to the caller. A number counted from 1 is clamped to a table index, which picks colours and
// sometimes a shape or decoration. Path helpers only lay an outline in the coordinates of their
// toy's canvas; the drawing functions then fill, clip or stroke it, laying it again for each pass
// that needs it. Parts are painted from back to front, so joints hide under whatever comes later.
// Scattered details come from generators seeded by name.
constexpr double kPi = std::numbers::pi;
constexpr double kLine = 6;

constexpr std::array<Rgb, kToyBalloons> kBalloonColours = {
    Hex(0xff4d5e), Hex(0xff9f1c), Hex(0xffd93d), Hex(0x4cc96b), Hex(0x4f8dff),
    Hex(0xa66bff), Hex(0xff7ac8), Hex(0x2ec4b6), Hex(0xff6f3c)};

// Turns a number counted from 1 into an index from 0 and pins strays to the nearest end: with a
// count of 4, 0 gives 0, 3 gives 2 and 9 gives 3.
int Clamp(int n, int count) {
    return std::clamp(n, 1, count) - 1;
}

// Two dot eyes, rosy cheeks and a smile around (cx, cy), `s` across.
void HappyFace(cairo_t* cr, double cx, double cy, double s) {
    for (int side : {-1, 1}) {
        PathEllipse(cr, cx + side * s * 0.22, cy - s * 0.06, s * 0.07, s * 0.09);
        FillOnly(cr, kInk);
        PathCircle(cr, cx + side * s * 0.2 - s * 0.02, cy - s * 0.09, s * 0.025);
        FillOnly(cr, kWhite);
        PathEllipse(cr, cx + side * s * 0.36, cy + s * 0.1, s * 0.08, s * 0.05);
        FillOnly(cr, Hex(0xff5c8a, 0.45));
    }
    // Without a fresh path, cairo would join the arc to any current point with a straight line. As
    // y grows downwards, angles from 0.15 to 0.85 pi pass through the bottom of the circle, which
    // makes a smile.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.04, s * 0.16, 0.15 * kPi, 0.85 * kPi);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeOnly(cr, kInk, s * 0.045);
}

// Only lays the path, with its lowest point at (100, 206). The balloon and the toy box button
// share it, so a change here alters both; the button scales it down.
void BalloonBody(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 206);
    cairo_curve_to(cr, 40, 190, 16, 140, 18, 100);
    cairo_curve_to(cr, 20, 46, 58, 12, 100, 12);
    cairo_curve_to(cr, 142, 12, 180, 46, 182, 100);
    cairo_curve_to(cr, 184, 140, 160, 190, 100, 206);
    cairo_close_path(cr);
}

// Symmetric about x = 80, with the nose at y = 14 and a flat base at y = 250. The rocket lays it
// separately for the fill, the clip and the final outline.
void RocketBody(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 14);
    cairo_curve_to(cr, 122, 50, 132, 120, 126, 250);
    cairo_line_to(cr, 34, 250);
    cairo_curve_to(cr, 28, 120, 38, 50, 80, 14);
    cairo_close_path(cr);
}

// `skin` is the base of the whole fruit's shading and `splash` colours the splat of the same
// fruit.
struct FruitLook {
    Rgb skin;
    Rgb splash;
};

// The order must match the case numbers in FruitShape and the kind tests in FruitDetails and
// ToyFruit.
constexpr std::array<FruitLook, kToyFruit> kFruit = {{
    {Hex(0xff3b47), Hex(0xff5a64)},  // apple
    {Hex(0xff9a1f), Hex(0xffb340)},  // orange
    {Hex(0xb5e048), Hex(0xd4ec6a)},  // pear
    {Hex(0xff2f5f), Hex(0xff6f8f)},  // strawberry
}};

// The leaf grows from its base at (x, y) along the turned x axis, `size` long. A turn of 0 points
// right and a negative one tilts it upwards. The saved state keeps the shift and turn from
// reaching later drawing.
void Leaf(cairo_t* cr, double x, double y, double turn, double size) {
    SavedState keep(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.3, -size * 0.45, size * 0.8, -size * 0.4, size, 0);
    cairo_curve_to(cr, size * 0.8, size * 0.4, size * 0.3, size * 0.45, 0, 0);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 5);
    FillOutlined(cr, Hex(0x4cb050));
}

// Runs from y0 up to a smaller y1 and leans right, ending 10 units beside its start: the apple's
// goes from (118, 66) to (128, 26).
void Stem(cairo_t* cr, double x, double y0, double y1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x - 2, (y0 + y1) / 2, x + 8, y1 + 6, x + 10, y1);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeTube(cr, Hex(0x8a5a2b), 12);
}

// Leaves the closed outline as the current path, so the caller must fill or stroke it before
// laying another. Any kind other than 0, 1 or 2 gives the strawberry.
void FruitShape(cairo_t* cr, int kind) {
    cairo_new_path(cr);
    switch (kind) {
        case 0:  // an apple: two shoulders and a dimple
            cairo_move_to(cr, 120, 62);
            cairo_curve_to(cr, 160, 40, 214, 62, 212, 128);
            cairo_curve_to(cr, 210, 190, 168, 222, 142, 214);
            cairo_curve_to(cr, 130, 210, 110, 210, 98, 214);
            cairo_curve_to(cr, 72, 222, 30, 190, 28, 128);
            cairo_curve_to(cr, 26, 62, 80, 40, 120, 62);
            break;
        case 1:
            PathCircle(cr, 120, 132, 92);
            break;
        case 2:  // a pear
            cairo_move_to(cr, 120, 40);
            cairo_curve_to(cr, 150, 40, 154, 90, 170, 116);
            cairo_curve_to(cr, 200, 150, 204, 222, 120, 222);
            cairo_curve_to(cr, 36, 222, 40, 150, 70, 116);
            cairo_curve_to(cr, 86, 90, 90, 40, 120, 40);
            break;
        default:  // a strawberry
            cairo_move_to(cr, 120, 226);
            cairo_curve_to(cr, 60, 200, 26, 130, 36, 86);
            cairo_curve_to(cr, 46, 54, 90, 56, 120, 62);
            cairo_curve_to(cr, 150, 56, 194, 54, 204, 86);
            cairo_curve_to(cr, 214, 130, 180, 200, 120, 226);
            break;
    }
    cairo_close_path(cr);
}

void FruitDetails(cairo_t* cr, int kind) {
    if (kind == 1) {  // orange peel dimples and a little leaf
        for (int i = 0; i < 14; ++i) {
            // Each dimple turns 2.4 radians, about 137 degrees, from the last, and the remainder
            // jumps the radius about (30, 67, 54, 41 and so on), so they look scattered without
            // random numbers. The radius stays between 30 and 78, inside the peel's 92.
            double a = i * 2.4, r = 30 + (i * 37 % 50);
            PathCircle(cr, 120 + r * std::cos(a), 132 + r * std::sin(a), 2.5);
            FillOnly(cr, Hex(0xe07a00, 0.6));
        }
        Leaf(cr, 122, 44, -0.5, 46);
    } else if (kind == 3) {  // seeds and a crown of leaves
        for (int i = 0; i < 16; ++i) {
            // Rows of four seeds, 33 apart, with odd rows shifted by 16 so that they sit between
            // their neighbours.
            double x = 70 + (i % 4) * 33 + (i / 4 % 2) * 16, y = 95 + (i / 4) * 30;
            // The fruit narrows towards its tip, so edge seeds are dropped low down: in the last
            // row, at y = 185, the one at x = 185 goes.
            if (kind == 3 && (y > 200 || (y > 170 && (x < 80 || x > 170)))) continue;
            PathEllipse(cr, x, y, 3.5, 5.5);
            FillOnly(cr, Hex(0xfff1a8));
        }
        for (int i = 0; i < 5; ++i) Leaf(cr, 120, 62, -kPi / 2 + (i - 2) * 0.55 - kPi / 2, 44);
    } else {
        // The apple and the pear share this stem and leaf. The stem's foot at y = 66 lies inside
        // the fruit, which is painted over it.
        Stem(cr, 118, 66, 26);
        Leaf(cr, 126, 44, -0.35, 50);
    }
}

// Narrow at the top and widest near y = 142. Filling, clipping and outlining all use this same
// path so that they line up exactly.
void EggPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 90, 8);
    cairo_curve_to(cr, 140, 8, 172, 92, 172, 142);
    cairo_curve_to(cr, 172, 192, 136, 222, 90, 222);
    cairo_curve_to(cr, 44, 222, 8, 192, 8, 142);
    cairo_curve_to(cr, 8, 92, 40, 8, 90, 8);
    cairo_close_path(cr);
}

// Base and print colours are paired by index, so entries in both tables must be moved together.
constexpr std::array<Rgb, kToyEggs> kEggBase = {Hex(0xffd1dc), Hex(0xb8e8ff), Hex(0xfff3a6),
                                                Hex(0xc8f5c0), Hex(0xe3d1ff), Hex(0xffd9b0),
                                                Hex(0xa9f0e6), Hex(0xffffff)};
constexpr std::array<Rgb, kToyEggs> kEggPrint = {Hex(0xff5c8a), Hex(0x3d8bff), Hex(0xff9f1c),
                                                 Hex(0x36b45a), Hex(0x9a5bff), Hex(0xff4d5e),
                                                 Hex(0x12a39a), Hex(0xffb000)};

// Prints run across the whole canvas and past the shell, so the caller must clip to the egg first.
// Kinds four apart share a pattern and differ only in colour: 1 and 5 both get dots, 3 and 7
// hearts and stars.
void EggPattern(cairo_t* cr, int kind, Rgb print) {
    switch (kind % 8) {
        case 0:  // zigzag band
        case 4:
            for (double y : {92.0, 150.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                // Ten points, 20 apart, swing 14 above and below y and end at x = 180, the full
                // width of the canvas.
                for (int i = 0; i <= 9; ++i) cairo_line_to(cr, i * 20.0, y + (i % 2 ? 14 : -14));
                StrokeOnly(cr, print, 10);
            }
            break;
        case 1:  // dots
        case 5:
            for (int i = 0; i < 14; ++i) {
                // Four dots to a row, 40 apart, with odd rows moved by half a step. Fourteen dots
                // fill three rows and leave two for the fourth, at y = 188.
                double x = 30 + (i % 4) * 40 + (i / 4 % 2) * 20, y = 50 + (i / 4) * 46;
                PathCircle(cr, x, y, 11);
                FillOnly(cr, print);
            }
            break;
        case 2:  // stripes
        case 6:
            // Gives five stripes, starting at y = 60, 98, 136, 174 and 212; the last runs past the
            // bottom of the shell and relies on the clip.
            for (double y = 60; y < 220; y += 38) {
                cairo_rectangle(cr, 0, y, 180, 14);
                FillOnly(cr, print);
            }
            break;
        default:  // hearts and stars
            for (int i = 0; i < 6; ++i) {
                double x = 48 + (i % 2) * 84, y = 62 + (i / 2) * 58;
                // Positions 0 and 3 get hearts, at the upper left and middle right; the other four
                // get stars.
                if (i % 3 == 0)
                    PathHeart(cr, x, y, 16);
                else
                    PathStar(cr, x, y, 20, 9, 5);
                FillOnly(cr, print);
            }
            break;
    }
}

// A soft round cluster of leaves, from the front.
void BushBlob(cairo_t* cr) {
    // The circles overlap in a single path. The winding rule keeps the overlaps solid, where
    // even-odd filling could punch holes in them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    PathRoundRect(cr, 30, 230, 500, 190, 80);
    PathCircle(cr, 120, 250, 100);
    PathCircle(cr, 230, 170, 130);
    PathCircle(cr, 360, 180, 120);
    PathCircle(cr, 450, 260, 90);
    PathCircle(cr, 70, 330, 60);
    PathCircle(cr, 500, 340, 55);
}

}  // namespace

Canvas ToyBalloon(int number) {
    const int k = Clamp(number, kToyBalloons);
    const Rgb colour = kBalloonColours[static_cast<std::size_t>(k)];
    Canvas c(200, 300);
    cairo_t* cr = c.Cr();
    // The string, curling down from the knot.
    cairo_new_path(cr);
    // The string starts at y = 214, under the knot, and the knot's tip at y = 202 goes under the
    // body, so painting in this order hides both joints.
    cairo_move_to(cr, 100, 214);
    cairo_curve_to(cr, 80, 236, 122, 254, 100, 272);
    cairo_curve_to(cr, 86, 284, 106, 292, 100, 298);
    StrokeOnly(cr, kInk, 3);
    // The knot.
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 202);
    cairo_line_to(cr, 112, 220);
    cairo_line_to(cr, 88, 220);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 4);
    FillOutlined(cr, Darker(colour, 0.1));
    // The body with a darker side and a shine.
    BalloonBody(cr);
    // The inner circle sits up and left of the outer one, which puts the light spot beside the
    // gloss and darkens the far side.
    cairo_pattern_t* g = cairo_pattern_create_radial(70, 70, 10, 100, 110, 110);
    const Rgb light = Lighter(colour, 0.3), dark = Darker(colour, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    // The path must survive the fill because the outline below strokes it. The pattern can be
    // released straight after, as the context holds its own reference until the source changes.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, kLine);
    Use(cr, kInk);
    cairo_stroke(cr);
    Gloss(cr, 62, 62, 18, 30, 0.6);
    // Decorations go round in threes: balloons 3, 6 and 9 get a face, 2, 5 and 8 a heart, and 1, 4
    // and 7 stay plain.
    if (k % 3 == 2) HappyFace(cr, 100, 112, 110);
    if (k % 3 == 1) {
        PathHeart(cr, 104, 110, 26);
        FillOnly(cr, WithAlpha(kWhite, 0.55));
    }
    return c;
}

Canvas ToyRocket(int number) {
    constexpr std::array<Rgb, kToyRockets> bodies = {Hex(0xf4f6ff), Hex(0x6fb7ff), Hex(0xffe066),
                                                     Hex(0xb08cff)};
    constexpr std::array<Rgb, kToyRockets> trims = {Hex(0xff4d5e), Hex(0xff9f1c), Hex(0x4cc96b),
                                                    Hex(0xff7ac8)};
    const auto k = static_cast<std::size_t>(Clamp(number, kToyRockets));
    Canvas c(160, 320);
    cairo_t* cr = c.Cr();
    cairo_set_line_width(cr, kLine);
    // Fins behind the body.
    for (int side : {-1, 1}) {
        // `side` mirrors one fin about x = 80, putting the outer tips at x = 6 and x = 154. The
        // inner edges lie under the body, which is painted later.
        cairo_new_path(cr);
        cairo_move_to(cr, 80 + side * 36, 170);
        cairo_curve_to(cr, 80 + side * 70, 200, 80 + side * 76, 250, 80 + side * 74, 282);
        cairo_line_to(cr, 80 + side * 40, 250);
        cairo_close_path(cr);
        FillOutlined(cr, trims[k]);
    }
    // The nozzle.
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 248);
    cairo_line_to(cr, 108, 248);
    cairo_line_to(cr, 118, 290);
    cairo_line_to(cr, 42, 290);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x8a94b8));
    RocketBody(cr);
    FillOutlined(cr, bodies[k]);
    {
        RocketBody(cr);
        // Plain rectangles become a nose cap, a tail band and a shaded right side because the clip
        // trims them to the body's curve. The clip ends with this block, before the outline is
        // drawn.
        ClipScope clip(cr);
        cairo_rectangle(cr, 0, 0, 160, 70);
        FillOnly(cr, trims[k]);
        cairo_rectangle(cr, 0, 226, 160, 30);
        FillOnly(cr, trims[k]);
        cairo_rectangle(cr, 98, 0, 40, 260);
        FillOnly(cr, Hex(0x000000, 0.08));
    }
    // The coloured bands cover the inner half of the first outline, so it is stroked again on top.
    RocketBody(cr);
    StrokeOnly(cr, kInk, kLine);
    // The seam sits at y = 70, exactly where the nose cap ends.
    cairo_move_to(cr, 40, 70);
    cairo_line_to(cr, 120, 70);
    StrokeOnly(cr, kInk, 4);
    // The round window with a happy face looking out.
    PathCircle(cr, 80, 138, 34);
    cairo_set_line_width(cr, 7);
    FillOutlined(cr, Hex(0xbfe8ff));
    HappyFace(cr, 80, 140, 56);
    Gloss(cr, 66, 122, 9, 6, 0.8);
    Gloss(cr, 58, 60, 8, 26, 0.5);
    return c;
}

Canvas ToyFlame(int frame) {
    Canvas c(120, 160);
    cairo_t* cr = c.Cr();
    // Frames repeat every three, with a flicker of 0, 0.08 or 0.16.
    const double flicker = (frame % 3) * 0.08;
    // The flat base is at y = 4 and the tip points down to 4 + `length`.
    auto flame = [cr](double halfWidth, double length) {
        cairo_new_path(cr);
        cairo_move_to(cr, 60 - halfWidth, 4);
        cairo_curve_to(cr, 60 - halfWidth, 4 + length * 0.5, 60 - halfWidth * 0.2, 4 + length * 0.8,
                       60, 4 + length);
        cairo_curve_to(cr, 60 + halfWidth * 0.2, 4 + length * 0.8, 60 + halfWidth, 4 + length * 0.5,
                       60 + halfWidth, 4);
        cairo_close_path(cr);
    };
    // The outer flame is 127.5, 139.5 or 151.5 long, so its lowest tip, at y = 155.5, still fits
    // the canvas height of 160. The narrower layers are painted over it, and the middle one
    // stretches by a larger share, so the colours shift against each other as well as growing.
    flame(50, 150 * (0.85 + flicker));
    FillOnly(cr, Hex(0xff5a1f, 0.9));
    flame(36, 112 * (0.85 + flicker * 1.5));
    FillOnly(cr, Hex(0xffa51f));
    flame(20, 70 * (0.9 + flicker));
    FillOnly(cr, Hex(0xfff3a0));
    return c;
}

Canvas ToyFruit(int number) {
    const int k = Clamp(number, kToyFruit);
    const FruitLook& look = kFruit[static_cast<std::size_t>(k)];
    Canvas c(240, 240);
    cairo_t* cr = c.Cr();
    if (k != 3) FruitDetails(cr, k);  // stems and leaves behind
    FruitShape(cr, k);
    cairo_pattern_t* g = cairo_pattern_create_radial(90, 100, 10, 120, 132, 110);
    const Rgb light = Lighter(look.skin, 0.3), dark = Darker(look.skin, 0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    // Keeps the fruit's path for the outline stroke a few lines down.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, kLine);
    Use(cr, kInk);
    cairo_stroke(cr);
    // Seeds lie on the skin, so the strawberry's details have to wait until the fill and outline
    // are done.
    if (k == 3) FruitDetails(cr, k);  // seeds and crown on top
    // The peel dimples also have to follow the fill, which would otherwise cover them.
    if (k == 1) FruitDetails(cr, k);
    Gloss(cr, 82, 96, 16, 24, 0.55);
    HappyFace(cr, 120, 146, 120);
    return c;
}

Canvas ToyFruitSplash(int number) {
    const int k = Clamp(number, kToyFruit);
    const Rgb colour = kFruit[static_cast<std::size_t>(k)].splash;
    Canvas c(280, 280);
    cairo_t* cr = c.Cr();
    // The seed uses the number as given while the colour uses the clamped one, so 9 has the colour
    // of 4 but its own seed. All the random values below come from this one generator, so adding
    // or moving a draw changes everything after it.
    Prng rng(SeedFrom("toys/splash", static_cast<std::uint64_t>(number)));
    // A splat: a ragged blob with round arms and flying drops.
    std::array<Point, 16> rim{};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const double a = 2 * kPi * static_cast<double>(i) / rim.size();
        // Odd points sit near 62 and even ones near 100, which gives eight arms. The random factor
        // keeps the arm tips between 85 and 110 from the centre.
        const double r = (i % 2 ? 62 : 100) * rng.Uniform(0.85, 1.1);
        rim[i] = {140 + r * std::cos(a), 140 + r * std::sin(a)};
    }
    PathSmoothLoop(cr, rim.data(), static_cast<int>(rim.size()));
    cairo_set_line_width(cr, 5);
    FillOutlined(cr, colour);
    for (int i = 0; i < 9; ++i) {
        // Drop centres lie 108 to 128 out, around the ends of the arms. With the largest radius of
        // 12 a drop's fill reaches 140, just the distance from the centre to the canvas edge.
        const double a = rng.Uniform(0, 2 * kPi), r = rng.Uniform(108, 128);
        PathCircle(cr, 140 + r * std::cos(a), 140 + r * std::sin(a), rng.Uniform(6, 12));
        FillOutlined(cr, colour);
    }
    PathEllipse(cr, 140, 140, 52, 44);
    FillOnly(cr, Lighter(colour, 0.35));
    Gloss(cr, 112, 110, 18, 10, 0.7);
    StarSymbol(cr, 140, 140, 40, Hex(0xfff6c0));
    return c;
}

Canvas ToyEgg(int number) {
    const auto k = static_cast<std::size_t>(Clamp(number, kToyEggs));
    Canvas c(180, 230);
    cairo_t* cr = c.Cr();
    EggPath(cr);
    FillOnly(cr, kEggBase[k]);
    {
        EggPath(cr);
        // The clip holds the print and the shade inside the shell. It must end before the outline,
        // or the outer half of that stroke would be cut away.
        ClipScope clip(cr);
        EggPattern(cr, static_cast<int>(k), kEggPrint[k]);
        PathEllipse(cr, 130, 160, 70, 90);
        FillOnly(cr, Hex(0x2b2140, 0.08));
    }
    EggPath(cr);
    StrokeOnly(cr, kInk, kLine);
    Gloss(cr, 60, 60, 14, 26, 0.6);
    return c;
}

Canvas ToyShellBit() {
    Canvas c(48, 48);
    cairo_t* cr = c.Cr();
    // An uneven seven-cornered chip whose corners stay 6 units from the canvas edges, leaving room
    // for the outline.
    PathPolygon(cr, {{6, 20}, {20, 6}, {30, 16}, {42, 10}, {40, 30}, {26, 42}, {10, 36}});
    cairo_set_line_width(cr, 3);
    FillOutlined(cr, kWhite, Hex(0x9a8fb0));
    return c;
}

Canvas ToyBush() {
    Canvas c(560, 440);
    cairo_t* cr = c.Cr();
    BushBlob(cr);
    // The stroke follows every circle, including the arcs inside the bush. It is drawn first at 12
    // wide; the fill then covers those arcs and the inner half, leaving a rim of 6 around the
    // outside only.
    cairo_set_line_width(cr, 2 * kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Use(cr, kInk);
    cairo_stroke(cr);
    // The stroke used up the path, so it is laid again for the fill.
    BushBlob(cr);
    // The gradient runs from y = 40, the top of the highest circle, to y = 420, the bottom of the
    // rounded base.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 40, 0, 420);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.82, 0.38);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.18, 0.55, 0.27);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Leafy curls and berries.
    Prng rng(SeedFrom("toys/bush"));
    for (int i = 0; i < 16; ++i) {
        const double x = rng.Uniform(80, 480), y = rng.Uniform(130, 380);
        cairo_new_path(cr);
        // These angles pass over the top of the circle, so each curl is an arch, tilted slightly.
        cairo_arc(cr, x, y, 18, 0.9 * kPi, 1.9 * kPi);
        StrokeOnly(cr, Hex(0x1f7a3a, 0.7), 5);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Uniform(90, 470), y = rng.Uniform(150, 370);
        PathCircle(cr, x, y, 13);
        cairo_set_line_width(cr, 4);
        // Every third berry, starting with the first, is yellow: three yellow and six red.
        FillOutlined(cr, i % 3 ? Hex(0xff4d6d) : Hex(0xffd93d));
        Gloss(cr, x - 4, y - 4, 4, 3, 0.8);
    }
    Gloss(cr, 200, 90, 50, 22, 0.35);
    return c;
}

Canvas ToyBox() {
    Canvas c(520, 420);
    cairo_t* cr = c.Cr();
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The open flaps, tilted out.
    PathPolygon(cr, {{60, 130}, {10, 60}, {210, 60}, {250, 130}});
    FillOutlined(cr, Hex(0xe0a35f));
    PathPolygon(cr, {{270, 130}, {310, 60}, {510, 60}, {460, 130}});
    FillOutlined(cr, Hex(0xe0a35f));
    // The box's front.
    PathRoundRect(cr, 50, 124, 420, 288, 14);
    FillOutlined(cr, Hex(0xd08a45));
    {
        PathRoundRect(cr, 50, 124, 420, 288, 14);
        // Clipping lets the shadow under the rim and the pale centre strip be plain rectangles
        // without spilling over the rounded corners.
        ClipScope clip(cr);
        cairo_rectangle(cr, 50, 124, 420, 26);
        FillOnly(cr, Hex(0x000000, 0.12));
        cairo_rectangle(cr, 230, 124, 60, 288);
        FillOnly(cr, Hex(0xf2d29b, 0.7));
    }
    PathRoundRect(cr, 50, 124, 420, 288, 14);
    // The shadow and strip were painted over the inner half of the outline, so it is drawn once
    // more.
    StrokeOnly(cr, kInk, kLine);
    StarSymbol(cr, 140, 280, 110, Hex(0xffd93d));
    PathHeart(cr, 384, 280, 40);
    cairo_set_line_width(cr, 5);
    FillOutlined(cr, Hex(0xff5c8a));
    return c;
}

Canvas ToyBoxButton() {
    Canvas c(360, 360);
    cairo_t* cr = c.Cr();
    RoundButton(cr, 180, 172, 160, Hex(0xa66bff));
    // A balloon and a ball over a little toy chest.
    SavedState keep(cr);
    {
        // The inner scope ends the shift and scale before the ball and chest, which are placed in
        // the button's own coordinates.
        SavedState balloon(cr);
        cairo_translate(cr, 200, 44);
        cairo_scale(cr, 0.55, 0.55);
        cairo_new_path(cr);
        cairo_move_to(cr, 100, 214);
        // After scaling, the string's end lands at (255, 203.5), behind the chest lid painted
        // later, so the balloon seems to rise out of the chest.
        cairo_curve_to(cr, 80, 236, 122, 254, 100, 290);
        StrokeOnly(cr, kInk, 5);
        BalloonBody(cr);
        // Line widths shrink with the scale, so 10 here comes out as 5.5.
        cairo_set_line_width(cr, 10);
        FillOutlined(cr, Hex(0xff4d5e));
        Gloss(cr, 62, 62, 18, 30, 0.7);
    }
    // The ball's lower edge, at y = 190, falls behind the lid, which starts at y = 176, so it
    // seems to peep out.
    PathCircle(cr, 128, 150, 40);
    cairo_set_line_width(cr, 7);
    FillOutlined(cr, Hex(0xffd93d));
    StarSymbol(cr, 128, 150, 44, Hex(0xff9f1c));
    PathRoundRect(cr, 86, 190, 190, 104, 14);
    cairo_set_line_width(cr, 8);
    FillOutlined(cr, Hex(0xff9f1c));
    // The lid is 10 wider than the chest on each side and overlaps its top, so it must be painted
    // after it.
    PathRoundRect(cr, 76, 176, 210, 36, 12);
    FillOutlined(cr, Hex(0xffc24d));
    StarSymbol(cr, 181, 250, 56, kWhite);
    return c;
}

}  // namespace ff::baker
