// Effect pictures.
#include "Effects.h"

#include <cmath>
#include <numbers>

#include "Shapes.h"

namespace ff::baker {

// Draws small particle pictures in code, each on a fresh transparent canvas that is returned by
// value. Every function uses fixed coordinates for its own canvas size, so changing a size means
// reworking the numbers. The shapes rely on the round caps and joins that Canvas sets up.
Canvas Snowflake() {
    Canvas c(32, 32);
    cairo_t* cr = c.Cr();
    // A wide blue pass goes under a narrow white one and leaves a rim. The path is rebuilt each
    // time because cairo_stroke clears it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 6; ++i) {
            double a = i * std::numbers::pi / 3;
            double dx = std::cos(a), dy = std::sin(a);
            cairo_move_to(cr, 16, 16);
            // Length 13 plus half the 4.5 line width reaches 15.25, just inside the 16 to the
            // edge.
            cairo_line_to(cr, 16 + 13 * dx, 16 + 13 * dy);
            for (int side : {-1, 1}) {
                double b = a + side * 0.7;
                cairo_move_to(cr, 16 + 8 * dx, 16 + 8 * dy);
                cairo_line_to(cr, 16 + 8 * dx + 4.5 * std::cos(b), 16 + 8 * dy + 4.5 * std::sin(b));
            }
        }
        cairo_set_line_width(cr, pass == 0 ? 4.5 : 2.2);
        Use(cr, pass == 0 ? Hex(0x7fb8e6, 0.8) : kWhite);
        cairo_stroke(cr);
    }
    return c;
}

Canvas Star() {
    Canvas c(64, 64);
    cairo_t* cr = c.Cr();
    cairo_set_line_width(cr, 4);
    PathStar(cr, 32, 34, 28, 13, 5);
    FillOutlined(cr, Hex(0xffd23f));
    PathStar(cr, 29, 30, 10, 5, 5);
    FillOnly(cr, WithAlpha(kWhite, 0.55));
    return c;
}

Canvas Confetti() {
    Canvas c(32, 32);
    cairo_t* cr = c.Cr();
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, 0.5);
    // Centred on the shifted origin so it turns about its middle. Its corners lie at most 12.5
    // away, so the tilt cuts nothing off.
    PathRoundRect(cr, -11, -6, 22, 12, 3);
    FillOnly(cr, kWhite);
    return c;
}

Canvas Sparkle() {
    Canvas c(64, 64);
    cairo_t* cr = c.Cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 0, 32, 32, 30);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
    // Alpha falls to 0 at radius 30, and the gradient continues with that end value, so the
    // corners stay clear.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 2);
    cairo_curve_to(cr, 35, 26, 38, 29, 62, 32);
    cairo_curve_to(cr, 38, 35, 35, 38, 32, 62);
    cairo_curve_to(cr, 29, 38, 26, 35, 2, 32);
    cairo_curve_to(cr, 26, 29, 29, 26, 32, 2);
    cairo_close_path(cr);
    FillOnly(cr, kWhite);
    return c;
}

}  // namespace ff::baker
