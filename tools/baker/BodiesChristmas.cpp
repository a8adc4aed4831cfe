// Christmas figures: elves, gingerbread people, Santas and snowmen.
#include <array>
#include <cmath>
#include <numbers>

#include "Bodies.h"
#include "BodyParts.h"
#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker::bodies {

namespace {

// Draws four Christmas figures, each a function that paints parts from back to front and returns a
// Head locating the face. Coordinates centre on x = 0 with y growing downward, and later shapes
// hide the joins of earlier ones, so paint order matters. Elf and Santa share PointyHat and the
// skin colour, and set ownHat because they already wear a hat.
constexpr Rgb kSkin = Hex(0xffd6b0);
constexpr Rgb kSantaRed = Hex(0xe8283c);

// Scales with the head radius r, while lean shifts the tip sideways in plain units. For the elf
// (cy -10, r 54, lean 14) the tip lands near (62.6, -77.5). The bobble is painted over the tip,
// and the brim, from about y -38 to -22, over the cone's base at -29.
void PointyHat(cairo_t* cr, double cy, double r, Rgb colour, Rgb trim, double lean) {
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.95, cy - r * 0.35);
    cairo_curve_to(cr, -r * 0.8, cy - r * 1.2, r * 0.2 + lean, cy - r * 1.6, r * 0.9 + lean,
                   cy - r * 1.25);
    cairo_curve_to(cr, r * 0.5 + lean * 0.6, cy - r * 1.1, r * 0.85, cy - r * 0.8, r * 0.95,
                   cy - r * 0.35);
    cairo_close_path(cr);
    FillOutlined(cr, colour);
    PathCircle(cr, r * 0.92 + lean, cy - r * 1.22, r * 0.16);
    FillOutlined(cr, trim == kWhite ? kWhite : Hex(0xffd23f));
    PathRoundRect(cr, -r * 1.05, cy - r * 0.52, r * 2.1, r * 0.3, r * 0.15);
    FillOutlined(cr, trim);
}

}  // namespace

Head Elf(cairo_t* cr, const Look& look) {
    DrawChubbyBody(cr, 0, 68, 50, 30, look.main, look.main);
    PathPolygon(cr,
                {{-44, 40}, {-30, 52}, {-15, 40}, {0, 52}, {15, 40}, {30, 52}, {44, 40}, {0, 30}});
    FillOutlined(cr, look.second);
    for (int side : {-1, 1}) {
        // The inner corners of the ear lie within the head's radius of 54, so the head circle
        // painted next hides the join.
        PathPolygon(cr, {{side * 44.0, -20}, {side * 84.0, -40}, {side * 50.0, 2}});
        FillOutlined(cr, kSkin);
    }
    PathCircle(cr, 0, -10, 54);
    FillOutlined(cr, kSkin);
    PointyHat(cr, -10, 54, look.main, look.second, 14);
    Head h{.cx = 0, .cy = -6, .r = 52, .top = -40, .ownHat = true};
    h.eyeLift = -0.05;
    return h;
}

Head Gingerbread(cairo_t* cr, const Look& look) {
    auto limb = [&](double x0, double y0, double x1, double y1) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        StrokeTube(cr, look.main, 34);
    };
    limb(-20, 50, -36, 88);
    limb(20, 50, 36, 88);
    limb(-30, 14, -76, 30);
    limb(30, 14, 76, 30);
    PathRoundRect(cr, -40, 0, 80, 70, 30);
    FillOutlined(cr, look.main);
    // Paints a strip of body colour over the torso's side outline between y 3 and 25, so the arms
    // run into the body without a line across them.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 14);
    cairo_line_to(cr, 40, 14);
    StrokeOnly(cr, look.main, 22);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        for (int i = 0; i <= 4; ++i)
            cairo_line_to(cr, side * (58 + i * 5.0), 20 + ((i % 2) ? -6 : 6) + i * 2.0);
        StrokeOnly(cr, kWhite, 3.5);
        cairo_new_path(cr);
        for (int i = 0; i <= 3; ++i)
            cairo_line_to(cr, side * (28 + i * 3.0) + ((i % 2) ? -6 : 6), 76 + i * 5.0);
        StrokeOnly(cr, kWhite, 3.5);
    }
    for (int k = 0; k < 2; ++k) {
        PathCircle(cr, 0, 30 + k * 22, 7);
        FillOutlined(cr, k == 0 ? look.accent : look.second);
    }
    PathCircle(cr, 0, -44, 50);
    FillOutlined(cr, look.main);
    cairo_new_path(cr);
    // With y downward, cairo angles run clockwise on screen, so 3.5 to 5.9 radians passes over the
    // top of the head, 7 inside its edge.
    cairo_arc(cr, 0, -44, 43, 3.5, 5.9);
    StrokeOnly(cr, WithAlpha(kWhite, 0.9), 3.5);
    return Head{.cx = 0, .cy = -42, .r = 50, .top = -94};
}

Head Santa(cairo_t* cr, const Look& look) {
    bool bearded = look.member == Member::Dad;
    DrawChubbyBody(cr, 0, 68, 52, 32, look.main, look.main);
    cairo_rectangle(cr, -52, 62, 104, 12);
    FillOnly(cr, Hex(0x2b2b2b));
    PathRoundRect(cr, -10, 60, 20, 16, 3);
    FillOutlined(cr, Hex(0xffd23f));
    // The beard goes on in two layers: this loop hangs behind the head and over the belt, then the
    // white ellipse after the head covers the chin outline at y 38 and joins the two.
    if (bearded) {
        std::array<Point, 8> beard = {
            {{-56, -12}, {-60, 24}, {-36, 56}, {0, 66}, {36, 56}, {60, 24}, {56, -12}, {0, 14}}};
        PathSmoothLoop(cr, beard.data(), static_cast<int>(beard.size()));
        FillOutlined(cr, kWhite);
    }
    PathCircle(cr, 0, -16, 54);
    FillOutlined(cr, kSkin);
    if (bearded) {
        PathEllipse(cr, 0, 22, 42, 20);
        FillOnly(cr, kWhite);
    }
    PointyHat(cr, -16, 54, kSantaRed, kWhite, 20);
    Head h{.cx = 0, .cy = -12, .r = 52, .top = -48, .ownHat = true};
    h.eyeLift = -0.06;
    return h;
}

Head Snowman(cairo_t* cr, const Look& look) {
    PathCircle(cr, 0, 56, 44);
    FillOutlined(cr, kWhite);
    for (int k = 0; k < 2; ++k) {
        PathCircle(cr, 0, 42 + k * 22, 6);
        FillOnly(cr, kInk);
    }
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 40, 28);
        cairo_line_to(cr, side * 80, 6);
        // A second subpath: the twig starts on the arm's line, which is at about y 13.7 when x is
        // 66.
        cairo_move_to(cr, side * 66, 14);
        cairo_line_to(cr, side * 72, -4);
        StrokeTube(cr, Hex(0x8a5a2b), 5);
    }
    PathCircle(cr, 0, -28, 56);
    FillOutlined(cr, kWhite);
    // Covers both the neck, where the head circle overlaps the body, and the inner ends of the
    // arms at x -40 and 40.
    PathRoundRect(cr, -50, 16, 100, 18, 9);
    FillOutlined(cr, look.main);
    PathRoundRect(cr, -40, 22, 18, 38, 6);
    FillOutlined(cr, look.main);
    PathPolygon(cr, {{-2, -20}, {-2, -8}, {30, -12}});
    FillOutlined(cr, Hex(0xff8c1a));
    Head h{.cx = 0, .cy = -30, .r = 54, .top = -84, .noHair = true};
    h.blush = true;
    return h;
}

}  // namespace ff::baker::bodies
