// Shared body building blocks.
#include "BodyParts.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker {

namespace {
// Draws reusable pieces of figures onto a cairo context that the caller owns. Most functions paint
// at once, while PathDripCap only leaves a closed path for the caller to fill or clip with. Sizes
// follow the radii and lengths passed in, apart from the waffle's fixed spacing and line width.
// The one random input is the Prng given to DrawSprinkles.
constexpr double kPi = std::numbers::pi;
constexpr std::array<Rgb, 6> kSprinkleColours = {Hex(0xff4f8b), Hex(0x4fc3ff), Hex(0xffe14f),
                                                 Hex(0x7be36b), Hex(0xb07bff), Hex(0xffffff)};
}  // namespace

void DrawStick(cairo_t* cr, double x, double y0, double y1, double width, Rgb colour) {
    PathRoundRect(cr, x - width / 2, y0, width, y1 - y0, width / 2);
    FillOutlined(cr, colour);
}

void DrawChubbyBody(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour,
                    Rgb belly) {
    // Arms go first so that the body covers their inner parts: each spans 0.63 to 1.27 rx from the
    // centre.
    for (int side : {-1, 1}) {
        PathEllipse(cr, cx + side * rx * 0.95, cy - ry * 0.05, rx * 0.32, ry * 0.42);
        FillOutlined(cr, colour);
    }
    PathEllipse(cr, cx, cy, rx, ry);
    FillOutlined(cr, colour);
    PathEllipse(cr, cx, cy + ry * 0.12, rx * 0.62, ry * 0.66);
    FillOnly(cr, belly);
}

void DrawWaffle(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb line) {
    SavedState keep(cr);
    double w = x1 - x0, h = y1 - y0, step = 16;
    // Starting h to the left lets the slanted lines reach the lower left corner too. Lines run
    // past the box, so the caller's clip has to trim them.
    for (double t = -h; t < w + h; t += step) {
        cairo_move_to(cr, x0 + t, y0);
        cairo_line_to(cr, x0 + t + h, y1);
        cairo_move_to(cr, x0 + t + h, y0);
        cairo_line_to(cr, x0 + t, y1);
    }
    StrokeOnly(cr, line, 2.6);
}

void DrawSprinkles(cairo_t* cr, Prng& rng, double cx, double cy, double radius, int count) {
    SavedState keep(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double a = rng.Uniform(0, 2 * kPi);
        // The square root spreads sprinkles evenly by area: a draw of 0.25 gives half the radius,
        // which encloses a quarter of the circle.
        double d = radius * std::sqrt(rng.Uniform(0, 1));
        double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        double turn = rng.Uniform(0, kPi);
        double len = radius * 0.09;
        cairo_move_to(cr, x - len * std::cos(turn), y - len * std::sin(turn));
        cairo_line_to(cr, x + len * std::cos(turn), y + len * std::sin(turn));
        // The index must stay below 6, so this relies on Int leaving out its upper bound.
        StrokeOnly(cr, kSprinkleColours[static_cast<size_t>(rng.Int(0, 6))], radius * 0.055);
    }
}

void PathDripCap(cairo_t* cr, double cx, double cy, double r, double edgeY, int drips) {
    // The coating follows the top of the circle and ends in a wavy line at edgeY.
    double dy = edgeY - cy;
    // The floor of 1 avoids the root of a negative number when edgeY lies outside the circle.
    double half = std::sqrt(std::fmax(r * r - dy * dy, 1.0));
    double a0 = std::atan2(dy, half);
    cairo_new_sub_path(cr);
    // Runs over the top from right to left: r 100 and dy 60 give half 80, so from (80, 60) to
    // (-80, 60) around the centre. The drips then lead back left to right.
    cairo_arc_negative(cr, cx, cy, r, a0, kPi - a0);
    double step = 2 * half / drips;
    for (int i = 0; i < drips; ++i) {
        double x = cx - half + i * step;
        double depth = (i % 2 == 0) ? r * 0.22 : r * 0.1;
        // The curve reaches three quarters of the way to its control points, so the factor 1.3
        // brings the drop close to depth.
        cairo_curve_to(cr, x + step * 0.1, edgeY + depth * 1.3, x + step * 0.9, edgeY + depth * 1.3,
                       x + step, edgeY);
    }
    cairo_close_path(cr);
}

void StrokeSpiral(cairo_t* cr, double cx, double cy, double radius, double turns, double width,
                  Rgb colour) {
    cairo_new_path(cr);
    // Sixty segments per turn; turns must be at least 1/60, or t would divide by zero.
    int steps = static_cast<int>(turns * 60);
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double a = t * turns * 2 * kPi;
        double r = radius * t;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    StrokeOnly(cr, colour, width);
}

void DrawRings(cairo_t* cr, double cx, double cy, double radius, const Rgb* colours, int count,
               int rings) {
    for (int i = 0; i < rings; ++i) {
        // Full discs shrink inwards and each covers the middle of the last: four rings use 1,
        // 0.75, 0.5 and 0.25 of the radius.
        PathCircle(cr, cx, cy, radius * (1.0 - static_cast<double>(i) / rings));
        FillOnly(cr, colours[i % count]);
    }
}

}  // namespace ff::baker
