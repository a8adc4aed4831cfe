// Button bodies and symbols.
#include "Symbols.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kSkin = Hex(0xffcf9e);

// Fills white (or the colour) and rims with ink, the rim scaled to the symbol.
void Symbolise(cairo_t* cr, double size, Rgb fill = kWhite) {
    cairo_set_line_width(cr, size * 0.05);
    FillOutlined(cr, fill);
}

}  // namespace

// Painted from back to front: shadow, shaded body, white ring, ink rim and last the gloss, so the
// order of the blocks is the order of the layers.
void RoundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    SavedState keep(cr);
    // The discs shrink from 1.072 r to 1.012 r, all lowered by 0.07 r. Their overlap builds up
    // towards the middle, which gives the shadow a soft edge without a blur.
    for (int k = 6; k >= 1; --k) {
        PathCircle(cr, cx, cy + r * 0.07, r + k * r * 0.012);
        FillOnly(cr, Hex(0x1a1030, 0.07));
    }
    // The inner circle sits up and to the left of the centre, so the light seems to fall from
    // there and the colour darkens towards the rim.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
    Rgb light = Lighter(colour, 0.35), dark = Darker(colour, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    PathCircle(cr, cx, cy, r * 0.96);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to its source, so this gives up only ours; without it
    // each button would leak a pattern.
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, r * 0.07);
    // This ring covers 0.845 r to 0.915 r and the ink rim below 0.935 r to 0.985 r, so a thin line
    // of the body's colour stays visible between them.
    PathCircle(cr, cx, cy, r * 0.88);
    Use(cr, WithAlpha(kWhite, 0.85));
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.05);
    PathCircle(cr, cx, cy, r * 0.96);
    Use(cr, kInk);
    cairo_stroke(cr);
    // The tilt applies only while the ellipse is being laid down. Cairo does not save the path
    // with the state, so the shape outlives the restore and is filled afterwards.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.35, cy - r * 0.5);
    cairo_rotate(cr, -0.5);
    PathEllipse(cr, 0, 0, r * 0.28, r * 0.12);
    cairo_restore(cr);
    FillOnly(cr, WithAlpha(kWhite, 0.45));
}

void BoxButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour) {
    SavedState keep(cr);
    // Each layer grows by k on every side, hence 2 * k in width and height, and its radius grows
    // as well so the corners stay concentric. The spread is in drawing units and does not scale
    // with the button.
    for (int k = 5; k >= 1; --k) {
        PathRoundRect(cr, x - k, y + h * 0.06 - k, w + 2 * k, h + 2 * k, radius + k);
        FillOnly(cr, Hex(0x1a1030, 0.06));
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgb light = Lighter(colour, 0.3), dark = Darker(colour, 0.1);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    PathRoundRect(cr, x, y, w, h, radius);
    cairo_set_source(cr, g);
    // The path is kept because the ink rim below strokes the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Small buttons keep a visible rim: a height of 40 would give 2 and gets 3, while 100 gives 5.
    double lw = std::fmax(3.0, h * 0.05);
    cairo_set_line_width(cr, lw);
    Use(cr, kInk);
    cairo_stroke(cr);
    // Inset by two rim widths left and right, so the gloss stays clear of the ink.
    PathRoundRect(cr, x + lw * 2, y + lw * 1.6, w - lw * 4, h * 0.34, radius * 0.7);
    FillOnly(cr, WithAlpha(kWhite, 0.3));
}

void MusicNotes(cairo_t* cr, double cx, double cy, double size) {
    SavedState keep(cr);
    double s = size;
    cairo_set_line_width(cr, s * 0.05);
    // x1 and x2 are the middles of the two stems and w is their thickness.
    double x1 = cx - s * 0.17, x2 = cx + s * 0.37, w = s * 0.08;
    cairo_rectangle(cr, x1 - w / 2, cy - s * 0.3, w, s * 0.6);
    Symbolise(cr, s);
    cairo_rectangle(cr, x2 - w / 2, cy - s * 0.44, w, s * 0.62);
    Symbolise(cr, s);
    // The beam is 0.16 s deep at both ends and rises by 0.16 s to the right. It is drawn after the
    // stems to cover their tops.
    PathPolygon(cr, {{x1 - w / 2, cy - s * 0.3},
                     {x2 + w / 2, cy - s * 0.46},
                     {x2 + w / 2, cy - s * 0.3},
                     {x1 - w / 2, cy - s * 0.14}});
    Symbolise(cr, s);
    // Each head is centred at the height where its stem ends, 0.3 s and 0.18 s below cy, and a
    // little to the left, so the stem rises from its right side.
    for (auto [x, y] :
         {std::pair{x1 - s * 0.11, cy + s * 0.3}, std::pair{x2 - s * 0.11, cy + s * 0.18}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.4);
        PathEllipse(cr, 0, 0, s * 0.15, s * 0.11);
        cairo_restore(cr);
        Symbolise(cr, s);
    }
}

void LittleHand(cairo_t* cr, double cx, double cy, double size, double turn) {
    SavedState keep(cr);
    cairo_translate(cr, cx, cy);
    // Turning after the move makes the hand rotate about (cx, cy), in radians; everything below is
    // laid out around that point as the origin.
    cairo_rotate(cr, turn);
    double s = size;
    cairo_set_line_width(cr, s * 0.06);
    for (int i = 0; i < 4; ++i) {
        // The finger middles fall at -0.27, -0.09, 0.09 and 0.27 s: 0.18 s apart and 0.16 s wide,
        // so they nearly touch.
        double x = -s * 0.27 + i * s * 0.18;
        double len = (i == 1 || i == 2) ? s * 0.5 : s * 0.42;
        // Each finger runs down to 0.1 s, below the palm's top edge at -0.08 s, so the palm can
        // hide its lower end.
        PathRoundRect(cr, x - s * 0.08, -len, s * 0.16, len + s * 0.1, s * 0.08);
        FillOutlined(cr, kSkin);
    }
    cairo_save(cr);
    cairo_translate(cr, -s * 0.34, s * 0.1);
    // A negative angle turns anticlockwise on screen, so the thumb leans out to the left.
    cairo_rotate(cr, -0.9);
    PathRoundRect(cr, -s * 0.08, -s * 0.3, s * 0.16, s * 0.36, s * 0.08);
    cairo_restore(cr);
    FillOutlined(cr, kSkin);
    // The palm goes last, over the lower ends of the fingers and the thumb, so they look joined to
    // it.
    PathRoundRect(cr, -s * 0.36, -s * 0.08, s * 0.66, s * 0.46, s * 0.2);
    FillOutlined(cr, kSkin);
}

void PlaySymbol(cairo_t* cr, double cx, double cy, double size) {
    SavedState keep(cr);
    double s = size;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PathPolygon(
        cr, {{cx - s * 0.26, cy - s * 0.36}, {cx + s * 0.38, cy}, {cx - s * 0.26, cy + s * 0.36}});
    // Both strokes follow the same path, the wide ink one first. The white one leaves (0.14 -
    // 0.06) / 2 = 0.04 s of ink outside it, and its round joins soften the corners.
    cairo_set_line_width(cr, s * 0.14);
    Use(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.06);
    Use(cr, kWhite);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void GearSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    SavedState keep(cr);
    double r = size * 0.36;
    cairo_new_path(cr);
    int teeth = 8;
    // Four points make one tooth, two on the outer radius and two on the inner, so 8 teeth take 32
    // points, 11.25 degrees apart.
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * kPi / (teeth * 4);
        double rr = (i % 4 < 2) ? r * 1.2 : r * 0.95;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    // Without a new sub-path the arc would be joined to the rim by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.42, 2 * kPi, 0);
    cairo_set_line_width(cr, size * 0.05);
    // Under the even-odd rule the inner circle is a hole, so what lies behind the gear shows
    // through its middle.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillOutlined(cr, colour);
}

void DoorSymbol(cairo_t* cr, double cx, double cy, double size) {
    SavedState keep(cr);
    double s = size;
    cairo_set_line_width(cr, s * 0.05);
    PathRoundRect(cr, cx - s * 0.3, cy - s * 0.4, s * 0.5, s * 0.8, s * 0.06);
    FillOutlined(cr, Hex(0xd9cfe8));
    // The leaf's free edge runs from -0.3 s to 0.48 s and the hinged edge from -0.4 s to 0.4 s;
    // this slant makes the door look open.
    PathPolygon(cr, {{cx - s * 0.3, cy - s * 0.4},
                     {cx + s * 0.05, cy - s * 0.3},
                     {cx + s * 0.05, cy + s * 0.48},
                     {cx - s * 0.3, cy + s * 0.4}});
    FillOutlined(cr, Hex(0xa48fc4));
    PathCircle(cr, cx - s * 0.04, cy + s * 0.05, s * 0.04);
    FillOnly(cr, kInk);
    // The shaft ends at 0.42 s, short of the arrow's tip at 0.46 s, and the head is drawn over its
    // end.
    cairo_move_to(cr, cx + s * 0.12, cy);
    cairo_line_to(cr, cx + s * 0.42, cy);
    cairo_set_line_width(cr, s * 0.08);
    Use(cr, kInk);
    cairo_stroke(cr);
    PathPolygon(
        cr, {{cx + s * 0.32, cy - s * 0.12}, {cx + s * 0.46, cy}, {cx + s * 0.32, cy + s * 0.12}});
    FillOutlined(cr, kInk);
}

void HouseSymbol(cairo_t* cr, double cx, double cy, double size) {
    SavedState keep(cr);
    double s = size;
    cairo_set_line_width(cr, s * 0.06);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Roof and walls are one outline, so no line is drawn between them; the eaves stand out 0.12 s
    // past each wall.
    PathPolygon(cr, {{cx - s * 0.42, cy - s * 0.02},
                     {cx, cy - s * 0.4},
                     {cx + s * 0.42, cy - s * 0.02},
                     {cx + s * 0.3, cy - s * 0.02},
                     {cx + s * 0.3, cy + s * 0.36},
                     {cx - s * 0.3, cy + s * 0.36},
                     {cx - s * 0.3, cy - s * 0.02}});
    FillOutlined(cr, kWhite);
    // The door's foot is at 0.1 + 0.26 = 0.36 s, level with the bottom of the walls.
    PathRoundRect(cr, cx - s * 0.09, cy + s * 0.1, s * 0.18, s * 0.26, s * 0.05);
    FillOutlined(cr, Hex(0xffb74d));
}

void PuzzleSymbol(cairo_t* cr, double cx, double cy, double size) {
    SavedState keep(cr);
    // The body is moved down by 0.04 of the size to make up for the knob that sticks out above it.
    double s = size * 0.62, x = cx - s / 2, y = cy - s / 2 + size * 0.04;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.35, y);
    // The arc sweeps 1.4 pi by way of straight up, so its ends draw in to a neck narrower than the
    // knob. The right-hand knob is the same arc turned by a quarter.
    cairo_arc(cr, x + s * 0.5, y - s * 0.04, s * 0.15, kPi * 0.8, kPi * 2.2);
    cairo_line_to(cr, x + s, y);
    cairo_line_to(cr, x + s, y + s * 0.35);
    cairo_arc(cr, x + s + s * 0.04, y + s * 0.5, s * 0.15, kPi * 1.3, kPi * 2.7);
    cairo_line_to(cr, x + s, y + s);
    cairo_line_to(cr, x, y + s);
    cairo_close_path(cr);
    cairo_set_line_width(cr, size * 0.05);
    FillOutlined(cr, kWhite);
}

void ArrowSymbol(cairo_t* cr, double cx, double cy, double size) {
    SavedState keep(cr);
    double s = size;
    cairo_set_line_width(cr, s * 0.05);
    // A single polygon, so the shaft, 0.24 s thick, runs into the 0.6 s high head without a line
    // between.
    PathPolygon(cr, {{cx - s * 0.34, cy - s * 0.12},
                     {cx + s * 0.02, cy - s * 0.12},
                     {cx + s * 0.02, cy - s * 0.3},
                     {cx + s * 0.38, cy},
                     {cx + s * 0.02, cy + s * 0.3},
                     {cx + s * 0.02, cy + s * 0.12},
                     {cx - s * 0.34, cy + s * 0.12}});
    FillOutlined(cr, kWhite);
}

void CrossSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    SavedState keep(cr);
    double s = size * 0.28;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both bars go into one path so that all the ink lies under all the colour; drawn one after
    // the other, the second bar's ink would cut across the first.
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy + s);
    cairo_move_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx - s, cy + s);
    cairo_set_line_width(cr, size * 0.22);
    Use(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.13);
    Use(cr, colour);
    cairo_stroke(cr);
}

void TickSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    SavedState keep(cr);
    double s = size;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - s * 0.32, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.3);
    // Ink below and colour above on one path leave a rim of (0.24 - 0.14) / 2 = 0.05 s, with the
    // round caps and joins set above shaping both.
    cairo_set_line_width(cr, s * 0.24);
    Use(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.14);
    Use(cr, colour);
    cairo_stroke(cr);
}

void StarSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    SavedState keep(cr);
    // Round joins keep the outline from growing long spikes at the sharp points.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PathStar(cr, cx, cy + size * 0.04, size * 0.5, size * 0.24, 5);
    cairo_set_line_width(cr, size * 0.07);
    FillOutlined(cr, colour);
}

}  // namespace ff::baker
