// Path and paint helpers.
#include "Shapes.h"

#include <cmath>
#include <numbers>

namespace ff::baker {

namespace {
// Adds shapes to a cairo path and paints them. The path helpers append closed subpaths without
// clearing what is there, so several shapes can be joined and painted as one; the paint helpers
// then use the path up, leaving it empty for the next shape. Outlines take the line width the
// caller has set on the context.
constexpr double kPi = std::numbers::pi;
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale applies only while the unit circle is added, so a later stroke keeps an even width
    // instead of being squashed with the ellipse. Neither radius may be zero, as cairo rejects a
    // matrix that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void PathCircle(cairo_t* cr, double cx, double cy, double r) {
    PathEllipse(cr, cx, cy, r, r);
}

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side, so a 10 by 4 box asked for a radius of 5 gets 2 and its
    // corners don't overlap.
    double r = std::fmin(radius, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The first tip points straight up, and turn counts whole turns. Five points give ten
        // corners 36 degrees apart, even ones on the outer radius.
        double a = turn * 2 * kPi - kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void PathHeart(cairo_t* cr, double cx, double cy, double size) {
    double s = size;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.95 * s);
    cairo_curve_to(cr, cx - 0.35 * s, cy + 0.6 * s, cx - 1.05 * s, cy + 0.15 * s, cx - 1.0 * s,
                   cy - 0.35 * s);
    cairo_curve_to(cr, cx - 0.95 * s, cy - 0.95 * s, cx - 0.2 * s, cy - 1.05 * s, cx,
                   cy - 0.55 * s);
    cairo_curve_to(cr, cx + 0.2 * s, cy - 1.05 * s, cx + 0.95 * s, cy - 0.95 * s, cx + 1.0 * s,
                   cy - 0.35 * s);
    cairo_curve_to(cr, cx + 1.05 * s, cy + 0.15 * s, cx + 0.35 * s, cy + 0.6 * s, cx,
                   cy + 0.95 * s);
    cairo_close_path(cr);
}

void PathPolygon(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_sub_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void PathSmoothLoop(cairo_t* cr, const Point* p, int n) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        // Adding n keeps the index from going negative: with n = 4 and i = 0 the four points are
        // 3, 0, 1 and 2. At least one point is needed, as p[0] is read before the loop.
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void FillOutlined(cairo_t* cr, Rgb fill) {
    FillOutlined(cr, fill, kInk);
}

void FillOutlined(cairo_t* cr, Rgb fill, Rgb outline) {
    Use(cr, fill);
    cairo_fill_preserve(cr);
    Use(cr, outline);
    cairo_stroke(cr);
}

void FillOnly(cairo_t* cr, Rgb fill) {
    Use(cr, fill);
    cairo_fill(cr);
}

void StrokeOnly(cairo_t* cr, Rgb colour, double width) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    Use(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void StrokeTube(cairo_t* cr, Rgb fill, double width) {
    cairo_save(cr);
    // The caller's line width becomes the rim: with a rim of 2 and a width of 10, ink is stroked
    // 14 wide and the fill covers the middle 10.
    double rim = cairo_get_line_width(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 2 * rim);
    Use(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    Use(cr, fill);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative angle turns anticlockwise on screen, tilting the shine up towards the right.
    cairo_rotate(cr, -0.6);
    PathEllipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
    FillOnly(cr, WithAlpha(kWhite, alpha));
}

}  // namespace ff::baker
