// Sweets: lollipops, wrapped sweets, candy corn, candy canes, heart candies and cupcakes.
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

// Draws the sweets on a cairo context, in the same y-down space of about -100 to 100, with one
// public function for each kind. Each paints its shape from back to front in the colours of the
// Look and returns a Head that tells where the face and anything on top belong. Lollipop is the
// only one here that reads look.variant: the value sets its outline, its pattern, the bow and the
// Head's top. Patterns run past the edge and are cut by a clip, after which the outline path is
// built again and inked.
constexpr double kPi = std::numbers::pi;
constexpr Rgb kStickWhite = Hex(0xfff8ec);
// The rainbow swirl takes one entry for each of its six arms, so the size and the loop there must
// change together.
constexpr std::array<Rgb, 6> kRainbow = {Hex(0xff4d4d), Hex(0xff9f1c), Hex(0xffe14f),
                                         Hex(0x5fd35f), Hex(0x4fa3ff), Hex(0xa66bff)};

// Lollipop receives these as look.variant, so the order fixes the numbers. kHeart and kStar change
// the outline as well as the pattern; the rest are round.
enum LollipopPattern {
    kSwirl,
    kRings,
    kStripes,
    kHeart,
    kStar,
    kPinwheel,
    kDots,
    kSparkle,
    kRainbowSwirl,
    kSprinkleSwirl
};

// Lollipop calls this for the fill, the clip and the outline, so the three always match. Heart and
// star are shifted down and scaled a little: with r 64 the star's outer radius is 71.68 and its
// centre is 3.2 lower.
void LollipopShapePath(cairo_t* cr, int pattern, double cx, double cy, double r) {
    if (pattern == kHeart)
        PathHeart(cr, cx, cy + r * 0.08, r * 1.02);
    else if (pattern == kStar)
        PathStar(cr, cx, cy + r * 0.05, r * 1.12, r * 0.7, 5);
    else
        PathCircle(cr, cx, cy, r);
}

// Must run with the lollipop's clip active, since the patterns overshoot r and kSparkle paints the
// whole clip area. The caller has already filled the shape with look.main, so a variant without a
// case simply stays plain. Only kSparkle and kSprinkleSwirl use the seed; the others look the same
// for any seed.
void LollipopPatternFill(cairo_t* cr, const Look& look, double cx, double cy, double r) {
    Prng rng(look.seed);
    switch (look.variant) {
        case kSwirl:
            StrokeSpiral(cr, cx, cy, r * 1.1, 3.2, r * 0.17, look.second);
            break;
        case kRings: {
            std::array<Rgb, 3> c = {look.main, look.second, look.accent};
            DrawRings(cr, cx, cy, r, c.data(), 3, 6);
            break;
        }
        case kStripes:
            // Stepping k by 2 leaves a gap as wide as each stripe: with r 64, stripes of 10.24
            // start every 20.48. The length of 2.6 r covers the disc even after rotation.
            for (int k = -6; k <= 6; k += 2) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, -0.7);
                cairo_rectangle(cr, k * r * 0.16, -r * 1.3, r * 0.16, r * 2.6);
                // cairo stores path points already transformed, so the rectangle stays rotated
                // when the matrix is restored before the fill.
                cairo_restore(cr);
                FillOnly(cr, look.second);
            }
            break;
        case kHeart:
            PathHeart(cr, cx, cy + r * 0.05, r * 0.6);
            FillOnly(cr, Lighter(look.main, 0.3));
            PathHeart(cr, cx, cy, r * 0.3);
            FillOnly(cr, Lighter(look.main, 0.55));
            break;
        case kStar:
            PathStar(cr, cx, cy + r * 0.05, r * 0.7, r * 0.42, 5);
            FillOnly(cr, look.second);
            break;
        case kPinwheel:
            // The circle is split into eight sectors of 45 degrees, and only even ones are
            // painted, which leaves four blades with the main colour between them.
            for (int k = 0; k < 8; k += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx, cy);
                double a0 = k * kPi / 4, a1 = (k + 1) * kPi / 4;
                cairo_curve_to(cr, cx + r * 0.6 * std::cos(a0 - 0.6),
                               cy + r * 0.6 * std::sin(a0 - 0.6), cx + r * 1.2 * std::cos(a0),
                               cy + r * 1.2 * std::sin(a0), cx + r * 1.3 * std::cos(a0 + 0.3),
                               cy + r * 1.3 * std::sin(a0 + 0.3));
                // Joins the blade's two outer corners with a straight line. At 1.3 r and 45
                // degrees apart, its middle is still about 1.2 r from the centre, so it lies
                // outside the disc and the clip supplies the round edge.
                cairo_line_to(cr, cx + r * 1.3 * std::cos(a1 + 0.3),
                              cy + r * 1.3 * std::sin(a1 + 0.3));
                cairo_curve_to(cr, cx + r * 1.2 * std::cos(a1), cy + r * 1.2 * std::sin(a1),
                               cx + r * 0.6 * std::cos(a1 - 0.6), cy + r * 0.6 * std::sin(a1 - 0.6),
                               cx, cy);
                FillOnly(cr, look.second);
            }
            break;
        case kDots:
            for (int i = 0; i < 9; ++i) {
                // Nine dots 40 degrees apart: numbers 0, 3 and 6 sit on an inner ring at 0.35 r,
                // and the other six at 0.72 r.
                double a = i * 2 * kPi / 9 + 0.3, d = (i % 3 == 0) ? r * 0.35 : r * 0.72;
                PathCircle(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * 0.12);
                FillOnly(cr, look.second);
            }
            break;
        case kSparkle: {
            // The gradient starts at a small circle up and to the left, which makes the second
            // colour look like a light spot fading into main.
            cairo_pattern_t* g =
                cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
            cairo_pattern_add_color_stop_rgb(g, 0, look.second.r, look.second.g, look.second.b);
            cairo_pattern_add_color_stop_rgb(g, 1, look.main.r, look.main.g, look.main.b);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            // cairo_set_source took its own reference, so dropping this one does not invalidate
            // the source, and it prevents a leak.
            cairo_pattern_destroy(g);
            for (int i = 0; i < 6; ++i) {
                PathStar(cr, cx + rng.Uniform(-0.7, 0.7) * r, cy + rng.Uniform(-0.7, 0.7) * r,
                         r * 0.13, r * 0.05, 4);
                FillOnly(cr, kWhite);
            }
            break;
        }
        case kRainbowSwirl:
            for (int i = 0; i < 6; ++i) {
                cairo_new_path(cr);
                int steps = 180;
                for (int s = 0; s <= steps; ++s) {
                    double t = static_cast<double>(s) / steps;
                    // Each arm makes 2.6 turns and starts 60 degrees after the one before. For i 1
                    // and s 90, t is 0.5, so the angle is 468 + 60 = 528 degrees, the same as 168,
                    // at radius 0.575 r.
                    double a = t * 2.6 * 2 * kPi + i * kPi / 3;
                    // On an empty path cairo_line_to acts as move_to, so the first point needs no
                    // special case; the new_path above guarantees that.
                    cairo_line_to(cr, cx + r * 1.15 * t * std::cos(a),
                                  cy + r * 1.15 * t * std::sin(a));
                }
                StrokeOnly(cr, kRainbow[static_cast<size_t>(i)], r * 0.12);
            }
            break;
        case kSprinkleSwirl:
            StrokeSpiral(cr, cx, cy, r * 1.1, 3.0, r * 0.15, look.second);
            DrawSprinkles(cr, rng, cx, cy, r * 0.95, 26);
            break;
    }
}

}  // namespace

// The stick starts at y 10, behind the disc that reaches y 32, so it has to be painted first. The
// shape is then filled, patterned under the clip and outlined last.
Head Lollipop(cairo_t* cr, const Look& look) {
    double cx = 0, cy = -32, r = 64;
    DrawStick(cr, 0, 10, 99, 13, kStickWhite);
    LollipopShapePath(cr, look.variant, cx, cy, r);
    FillOnly(cr, look.main);
    {
        LollipopShapePath(cr, look.variant, cx, cy, r);
        ClipScope clip(cr);
        LollipopPatternFill(cr, look, cx, cy, r);
        Gloss(cr, cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.12);
    }
    LollipopShapePath(cr, look.variant, cx, cy, r);
    Use(cr, kInk);
    cairo_stroke(cr);
    // The bow lands at y 44, on the stick just below the disc.
    if (look.variant == kSparkle) DrawBow(cr, 0, cy + r + 12, 14, 0, look.accent);
    Head h{.cx = cx, .cy = cy + 2, .r = 58, .top = cy - r + 4};
    // A heart dips in the middle, so the top moves from -92 down to -57.6.
    if (look.variant == kHeart) h.top = cy - r * 0.4;
    // The comma joins both assignments under this if, so hatScale changes only for the star.
    if (look.variant == kStar) h.top = cy - r * 0.5, h.hatScale = 0.8;
    return h;
}

Head Candy(cairo_t* cr, const Look& look) {
    double cx = 0, cy = -5, r = 54;
    // Both wrapper ends come from one set of points, mirrored through side. They start at 0.7 r,
    // inside the disc, which is painted later and hides the joint.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * r * 0.7, cy - 8);
        cairo_curve_to(cr, cx + side * 80, cy - 20, cx + side * 88, cy - 50, cx + side * 98,
                       cy - 42);
        cairo_curve_to(cr, cx + side * 90, cy - 15, cx + side * 90, cy + 15, cx + side * 98,
                       cy + 42);
        cairo_curve_to(cr, cx + side * 88, cy + 50, cx + side * 80, cy + 20, cx + side * r * 0.7,
                       cy + 8);
        cairo_close_path(cr);
        Rgb wrapper = Lighter(look.main, 0.45);
        FillOutlined(cr, wrapper);
        // Three creases fan out from 8 to 26 units apart, following the flare of the wrapper.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx + side * 66, cy + k * 8);
            cairo_line_to(cr, cx + side * 90, cy + k * 26);
        }
        StrokeOnly(cr, Darker(wrapper, 0.2), 2.5);
    }
    PathCircle(cr, cx, cy, r);
    FillOnly(cr, look.main);
    {
        PathCircle(cr, cx, cy, r);
        ClipScope clip(cr);
        // Stripes 10 wide start every 24 units in a frame rotated by 0.5 radians. The path keeps
        // that rotation after the restore, and the clip cuts the stripes to the disc.
        for (int k = -5; k <= 5; k += 2) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 0.5);
            cairo_rectangle(cr, k * 12, -r * 1.2, 10, r * 2.4);
            cairo_restore(cr);
            FillOnly(cr, WithAlpha(look.second, 0.8));
        }
        Gloss(cr, cx - r * 0.45, cy - r * 0.5, r * 0.25, r * 0.13);
    }
    PathCircle(cr, cx, cy, r);
    Use(cr, kInk);
    cairo_stroke(cr);
    return Head{.cx = cx, .cy = cy, .r = r, .top = cy - r};
}

// Clipped rectangles lay the second colour below y 50 and the accent above y -30, leaving main
// between them. The Head's top is -52, well below the tip, and comes with a smaller hatScale
// because the sweet is narrow there.
Head CandyCorn(cairo_t* cr, const Look& look) {
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -8, -92);
        cairo_curve_to(cr, 0, -100, 8, -94, 12, -88);
        cairo_curve_to(cr, 40, -40, 80, 40, 78, 78);
        cairo_curve_to(cr, 76, 98, 40, 98, 0, 98);
        cairo_curve_to(cr, -40, 98, -76, 98, -78, 78);
        cairo_curve_to(cr, -80, 40, -40, -40, -8, -92);
        cairo_close_path(cr);
    };
    shape();
    FillOnly(cr, look.main);
    {
        shape();
        ClipScope clip(cr);
        cairo_rectangle(cr, -100, 50, 200, 60);
        FillOnly(cr, look.second);
        cairo_rectangle(cr, -100, -120, 200, 90);
        FillOnly(cr, look.accent);
        Gloss(cr, -25, -10, 10, 30, 0.3);
    }
    shape();
    Use(cr, kInk);
    cairo_stroke(cr);
    return Head{.cx = 0, .cy = 12, .r = 46, .top = -52, .hatScale = 0.75};
}

// The cane is one centre line stroked three times: ink, white and coloured dashes. The hook uses
// cairo_arc_negative so that it goes from (26, -22) over the top to (-54, -22); cairo_arc would
// take the lower half instead.
Head CandyCane(cairo_t* cr, const Look& look) {
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 92);
        cairo_line_to(cr, 26, -22);
        cairo_arc_negative(cr, -14, -22, 40, 0, kPi);
        cairo_line_to(cr, -54, 0);
    };
    double width = 64;
    // The line width is read before it is changed, because it sets the outline's thickness. With a
    // rim of 5 the ink stroke is 74 wide, and the 64-wide white stroke leaves 5 visible on each
    // side.
    double rim = cairo_get_line_width(cr);
    path();
    cairo_save(cr);
    cairo_set_line_width(cr, width + 2 * rim);
    Use(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    Use(cr, kWhite);
    cairo_stroke_preserve(cr);
    // Butt caps keep the dashes at 16 units. Round or square caps would add half the line width,
    // 32, at both ends and close the gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    std::array<double, 2> dash = {16, 16};
    cairo_set_dash(cr, dash.data(), 2, 0);
    Use(cr, look.main);
    cairo_stroke(cr);
    // Restoring also removes the dash, cap and width, which would otherwise affect the strokes
    // that follow.
    cairo_restore(cr);
    // Clean the stripes off the face area so the face reads well.
    PathRoundRect(cr, 26 - width / 2 + 4, 6, width - 8, 64, 26);
    // The patch spans x -2 to 54, 4 units inside each edge of the cane, and is centred on x 26
    // like the Head.
    FillOnly(cr, kWhite);
    cairo_new_path(cr);
    cairo_move_to(cr, -8, -58);
    cairo_curve_to(cr, 4, -60, 14, -52, 18, -42);
    StrokeOnly(cr, WithAlpha(kWhite, 0.6), 6);
    return Head{.cx = 26, .cy = 36, .r = 36, .top = -82, .hatScale = 1.0, .eyeScale = 1.15};
}

Head HeartCandy(cairo_t* cr, const Look& look) {
    double cx = 0, cy = 0, s = 94;
    PathHeart(cr, cx, cy, s);
    FillOutlined(cr, look.main);
    {
        PathHeart(cr, cx, cy, s);
        ClipScope clip(cr);
        Prng rng(look.seed);
        // Specks are scattered over a square from -90 to 90, and the clip drops whatever falls
        // outside the heart.
        for (int i = 0; i < 28; ++i) {
            PathCircle(cr, rng.Uniform(-90, 90), rng.Uniform(-90, 90), 2.2);
            FillOnly(cr, WithAlpha(kWhite, 0.55));
        }
        Gloss(cr, cx - 55, cy - 55, 20, 11);
    }
    // A smaller heart at 0.8 of the size, raised by 2, gives the look of an embossed border.
    PathHeart(cr, cx, cy - 2, s * 0.8);
    StrokeOnly(cr, WithAlpha(Darker(look.main, 0.15), 0.6), 3);
    return Head{.cx = cx, .cy = cy - 8, .r = 58, .top = cy - s * 0.52, .hatScale = 0.9};
}

Head Cupcake(cairo_t* cr, const Look& look) {
    // Wrapper.
    PathPolygon(cr, {{-70, 30}, {70, 30}, {54, 98}, {-54, 98}});
    FillOutlined(cr, look.second);
    // The creases run from multiples of 19 at the top to multiples of 14.5 at the bottom, so they
    // lean inwards with the tapering wrapper.
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, k * 19.0, 32);
        cairo_line_to(cr, k * 14.5, 96);
    }
    StrokeOnly(cr, Darker(look.second, 0.2), 3);
    // Frosting dome with a swirl tip.
    std::array<Point, 9> frosting = {{{-82, 34},
                                      {-80, 0},
                                      {-58, -40},
                                      {-20, -62},
                                      {14, -70},
                                      {52, -46},
                                      {78, -6},
                                      {82, 34},
                                      {0, 44}}};
    // The points form a closed loop. The last one, (0, 44), dips below the wrapper's top at y 30,
    // so the frosting hangs over it.
    PathSmoothLoop(cr, frosting.data(), static_cast<int>(frosting.size()));
    FillOutlined(cr, look.main);
    cairo_new_path(cr);
    cairo_move_to(cr, -70, 6);
    cairo_curve_to(cr, -30, 22, 30, 22, 72, 4);
    StrokeOnly(cr, Lighter(look.main, 0.35), 5);
    Prng rng(look.seed);
    {
        PathSmoothLoop(cr, frosting.data(), static_cast<int>(frosting.size()));
        ClipScope clip(cr);
        // The spread of 70 around y -30 is larger than the dome, so the clip is needed to keep
        // sprinkles on the frosting.
        DrawSprinkles(cr, rng, 0, -30, 70, 14);
        Gloss(cr, -45, -28, 16, 9);
    }
    PathCircle(cr, 14, -78, 13);
    FillOutlined(cr, Hex(0xe8283c));
    cairo_move_to(cr, 16, -90);
    cairo_curve_to(cr, 18, -98, 24, -100, 30, -100);
    StrokeOnly(cr, kInk, 3);
    return Head{.cx = 0, .cy = -2, .r = 56, .top = -62};
}

}  // namespace ff::baker::bodies
