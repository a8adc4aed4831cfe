// Friendly Halloween figures: pumpkins, ghosts, mummies, monsters, skulls, eyeballs, little
// devils, scarecrows and patchwork dolls.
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

// Draws the Halloween figures, each from a Look, and returns a Head that carries the face position
// plus any special eyes, mouth or hat scale. Parts are painted from back to front around x = 0
// with y growing downward, so tails, horns, ears and bolts come before the shape that hides their
// roots. Figures with surface detail follow a fill, clip, detail, outline order and rebuild the
// path for each stage, because cairo's fill and stroke consume it.
constexpr double kPi = std::numbers::pi;

// Builds the outline for the fill, the clip and the final stroke in Ghost, so the three stay
// aligned. The dome peaks at y -95.
void GhostPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -70, 84);
    cairo_line_to(cr, -70, -20);
    cairo_curve_to(cr, -70, -120, 70, -120, 70, -20);
    cairo_line_to(cr, 70, 84);
    for (int i = 0; i < 4; ++i) {
        double x = 70 - i * 35.0;
        // Four scallops, each 35 wide, run from right to left. They end at y 88, 84, 88 and 84, so
        // the last one lands exactly on the starting point (-70, 84).
        cairo_curve_to(cr, x - 6, 100, x - 29, 100, x - 35, 84 + ((i % 2) ? 0 : 4));
    }
    cairo_close_path(cr);
}

}  // namespace

Head Pumpkin(cairo_t* cr, const Look& look) {
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -58);
    cairo_curve_to(cr, -6, -80, 6, -92, 18, -96);
    StrokeTube(cr, look.second, 12);
    // The order is deliberate: outer ribs, then inner ones, then the lighter centre rib on top.
    // The ribs start at y -60, which hides the stem's base at -58.
    for (double x : {-44.0, 44.0, -20.0, 20.0, 0.0}) {
        double rx = (std::fabs(x) > 30) ? 48 : 40;
        PathEllipse(cr, x, 10, rx, 70);
        FillOutlined(cr, x == 0 ? Lighter(look.main, 0.08) : look.main);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 18, -72);
    cairo_curve_to(cr, 40, -90, 56, -70, 40, -60);
    StrokeOnly(cr, look.second, 5);
    Gloss(cr, -48, -26, 8, 20, 0.35);
    Head h{.cx = 0, .cy = 8, .r = 70, .top = -56, .hatScale = 0.8};
    h.mouth = MouthStyle::Toothy;
    return h;
}

Head Ghost(cairo_t* cr, const Look& look) {
    for (int side : {-1, 1}) {
        // The hands reach from x 54 to 90 on each side; the body, whose edge is at 70, is painted
        // afterwards and covers the inner part.
        PathEllipse(cr, side * 72, 10, 18, 12);
        FillOutlined(cr, look.main);
    }
    GhostPath(cr);
    FillOnly(cr, look.main);
    {
        GhostPath(cr);
        ClipScope clip(cr);
        // This shading ellipse reaches x 76 and y 120, beyond the ghost, and relies on the clip
        // for its shape.
        PathEllipse(cr, 40, 30, 36, 90);
        FillOnly(cr, WithAlpha(Darker(look.main, 0.12), 0.5));
        Gloss(cr, -36, -60, 16, 9, 0.55);
    }
    GhostPath(cr);
    Use(cr, kInk);
    cairo_stroke(cr);
    Head h{.cx = 0, .cy = -22, .r = 62, .top = -92};
    h.eyeScale = 1.1;
    return h;
}

Head Mummy(cairo_t* cr, const Look& look) {
    DrawChubbyBody(cr, 0, 66, 48, 32, look.main, look.main);
    auto head = [&] { PathCircle(cr, 0, -16, 62); };
    head();
    FillOnly(cr, look.main);
    {
        head();
        ClipScope clip(cr);
        for (int k = 0; k < 8; ++k) {
            double y = -76 + k * 18.0;
            // Even bands slope down to the right by 8 and odd ones up by 12, so the wraps look
            // crossed. They run to x -70 and 70, past the head's radius of 62, and the clip trims
            // them.
            cairo_move_to(cr, -70, y + ((k % 2) ? 6 : -4));
            cairo_line_to(cr, 70, y + ((k % 2) ? -6 : 4));
        }
        StrokeOnly(cr, Darker(look.main, 0.18), 3);
        // The dark eye slot is filled after the wraps are stroked so that no band crosses it.
        PathRoundRect(cr, -54, -42, 108, 34, 14);
        FillOnly(cr, Darker(look.main, 0.45));
    }
    head();
    Use(cr, kInk);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -44, 54 + k * 14);
        cairo_line_to(cr, 44, 48 + k * 14);
    }
    StrokeOnly(cr, Darker(look.main, 0.18), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 40);
    cairo_curve_to(cr, 66, 50, 70, 70, 88, 74);
    StrokeTube(cr, look.main, 9);
    Head h{.cx = 0, .cy = -16, .r = 60, .top = -78};
    h.eyeLift = 0.02;
    return h;
}

Head Frankenstein(cairo_t* cr, const Look& look) {
    for (int side : {-1, 1}) {
        // The bolts span x 56 to 76, and the head, 62 wide on each side, later covers their inner
        // 6 units.
        PathRoundRect(cr, side * 66 - 10, -16, 20, 22, 4);
        FillOutlined(cr, Hex(0xb0b8c8));
    }
    DrawChubbyBody(cr, 0, 70, 50, 30, look.second, Darker(look.second, 0.15));
    PathRoundRect(cr, -62, -84, 124, 140, 30);
    FillOutlined(cr, look.main);
    cairo_new_path(cr);
    cairo_move_to(cr, -62, -44);
    cairo_line_to(cr, -62, -64);
    cairo_curve_to(cr, -62, -88, -40, -92, 0, -92);
    cairo_curve_to(cr, 40, -92, 62, -88, 62, -64);
    cairo_line_to(cr, 62, -44);
    // Walks back from right to left to make the jagged fringe: the first points are (51.7, -32)
    // and (31, -44), the last is (-51.7, -44). Closing the path then returns to (-62, -44).
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, 62 - (i + 0.5) * 124 / 6.0, (i % 2) ? -44 : -32);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x2f2f3f));
    cairo_move_to(cr, 18, -24);
    cairo_line_to(cr, 44, -28);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 24 + k * 8, -32);
        cairo_line_to(cr, 24 + k * 8, -20);
    }
    StrokeOnly(cr, kInk, 2.5);
    Head h{.cx = 0, .cy = -4, .r = 60, .top = -92, .hatScale = 0.9, .noHair = true};
    return h;
}

Head Skull(cairo_t* cr, const Look& look) {
    auto skull = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -36, 60);
        cairo_curve_to(cr, -40, 40, -74, 30, -74, -18);
        // The control points at y -96 pull the curve up only to about -76.5, which is why Head.top
        // is -76.
        cairo_curve_to(cr, -74, -96, 74, -96, 74, -18);
        cairo_curve_to(cr, 74, 30, 40, 40, 36, 60);
        cairo_curve_to(cr, 30, 78, -30, 78, -36, 60);
        cairo_close_path(cr);
    };
    DrawChubbyBody(cr, 0, 76, 40, 24, look.second, Lighter(look.second, 0.2));
    skull();
    FillOutlined(cr, look.main);
    PathHeart(cr, 0, 14, -9);
    FillOnly(cr, kInk);
    Gloss(cr, -38, -54, 14, 8, 0.6);
    Head h{.cx = 0, .cy = -6, .r = 64, .top = -76, .noHair = true};
    h.eyes = EyeStyle::Skull;
    h.mouth = MouthStyle::Toothy;
    return h;
}

Head EyeBall(cairo_t* cr, const Look& look) {
    double cy = 4, r = 86;
    PathCircle(cr, 0, cy, r);
    FillOutlined(cr, kWhite);
    {
        PathCircle(cr, 0, cy, r);
        ClipScope clip(cr);
        Prng rng(look.seed);
        for (int i = 0; i < 7; ++i) {
            double a = rng.Uniform(0, 2 * kPi);
            // Each vein starts on the rim at angle a and ends at 0.6 of the radius, about 51.6
            // from the centre. The small angle shifts of +0.2, -0.1 and +0.1 make it wiggle.
            cairo_move_to(cr, r * std::cos(a), cy + r * std::sin(a));
            cairo_curve_to(cr, r * 0.8 * std::cos(a + 0.2), cy + r * 0.8 * std::sin(a + 0.2),
                           r * 0.7 * std::cos(a - 0.1), cy + r * 0.7 * std::sin(a - 0.1),
                           r * 0.6 * std::cos(a + 0.1), cy + r * 0.6 * std::sin(a + 0.1));
        }
        StrokeOnly(cr, Hex(0xff6b7a), 2.5);
    }
    DrawEye(cr, 0, cy - 22, 40, 38, look.main);
    PathCircle(cr, 0, cy - 22, 40);
    Use(cr, kInk);
    cairo_stroke(cr);
    Head h{.cx = 0, .cy = cy + 10, .r = 70, .top = cy - r, .hatScale = 0.8};
    // The large eye has already been drawn as part of the body, so the face gets none of its own.
    // Head.cy is 14, which places the face centre below that eye's centre at -18.
    h.eyes = EyeStyle::None;
    return h;
}

Head Devil(cairo_t* cr, const Look& look) {
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 80);
    cairo_curve_to(cr, 90, 90, 96, 40, 82, 26);
    StrokeTube(cr, look.main, 8);
    // Painted over the tail so the triangle covers its end at (82, 26); the body drawn next covers
    // the root at (40, 80).
    PathPolygon(cr, {{82, 12}, {96, 32}, {72, 30}});
    FillOutlined(cr, look.main);
    DrawChubbyBody(cr, 0, 66, 48, 32, look.main, Lighter(look.main, 0.25));
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Both base corners, (24, -62) and (46, -54) on the right, fall just inside the head
        // circle, which must therefore be painted after the horns.
        cairo_move_to(cr, side * 24, -62);
        cairo_curve_to(cr, side * 30, -84, side * 44, -94, side * 52, -96);
        cairo_curve_to(cr, side * 50, -84, side * 48, -70, side * 46, -54);
        cairo_close_path(cr);
        FillOutlined(cr, look.second);
    }
    PathCircle(cr, 0, -16, 60);
    FillOutlined(cr, look.main);
    Gloss(cr, -34, -50, 12, 7);
    Head h{.cx = 0, .cy = -16, .r = 60, .top = -76, .hatScale = 0.85};
    h.mouth = MouthStyle::Fangs;
    return h;
}

Head Scarecrow(cairo_t* cr, const Look& look) {
    constexpr Rgb straw = Hex(0xf4c542);
    DrawChubbyBody(cr, 0, 68, 50, 30, look.second, look.second);
    for (int i = 0; i < 5; ++i) {
        // The straw fans out from 10 apart at the top to 12 at the bottom. The head painted later
        // hides the upper ends at y 40, leaving the tips at 56 showing.
        cairo_move_to(cr, -20 + i * 10, 40);
        cairo_line_to(cr, -24 + i * 12, 56);
    }
    StrokeOnly(cr, straw, 4);
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, side * 50, -10 + k * 10);
            cairo_line_to(cr, side * 74, -16 + k * 14);
        }
    StrokeOnly(cr, straw, 5);
    PathCircle(cr, 0, -10, 58);
    FillOutlined(cr, look.main);
    PathRoundRect(cr, 28, 10, 18, 18, 3);
    FillOutlined(cr, Hex(0x8fb6e6));
    // Straw hat.
    PathEllipse(cr, 0, -58, 82, 16);
    FillOutlined(cr, straw);
    // The crown stands on the middle of the brim at y -58 and is painted over it, then the band
    // goes across the crown from y -72 to -62.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -58);
    cairo_curve_to(cr, -42, -104, 42, -104, 40, -58);
    cairo_close_path(cr);
    FillOutlined(cr, straw);
    cairo_rectangle(cr, -40, -72, 80, 10);
    FillOutlined(cr, look.accent);
    Head h{.cx = 0, .cy = -6, .r = 56, .top = -70, .ownHat = true};
    h.mouth = MouthStyle::Stitched;
    return h;
}

Head Patchwork(cairo_t* cr, const Look& look) {
    DrawChubbyBody(cr, 0, 66, 48, 32, look.main, look.second);
    for (int side : {-1, 1}) {
        PathCircle(cr, side * 48, -62, 16);
        FillOutlined(cr, look.second);
    }
    PathEllipse(cr, 0, -14, 66, 60);
    FillOutlined(cr, look.main);
    // Overlaps both the left ear and the head, so it has to come after both.
    PathRoundRect(cr, -54, -60, 30, 26, 4);
    FillOutlined(cr, look.accent);
    for (int k = 0; k < 3; ++k) {
        // Three stitches at x -50, -40 and -30 cross the patch's top edge at y -60.
        cairo_move_to(cr, -50 + k * 10, -64);
        cairo_line_to(cr, -50 + k * 10, -56);
    }
    StrokeOnly(cr, kInk, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, -64);
    cairo_line_to(cr, 58, -38);
    StrokeOnly(cr, kInk, 2.5);
    Head h{.cx = 0, .cy = -12, .r = 60, .top = -74};
    h.mouth = MouthStyle::Stitched;
    return h;
}

}  // namespace ff::baker::bodies
