// Landscape pieces. Sizes are in pixels of the background being drawn.
#include "Scenery.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Face.h"
#include "Shapes.h"

namespace ff::baker {

namespace {
// Draws landscape pieces onto a cairo context by building a path with the shape helpers and
// painting it at once, so later shapes cover earlier ones and the order of calls is the order of
// depth. Most pieces derive their offsets and line widths from one size or radius, and they save
// the context state where they change line widths, caps or transforms, so nothing leaks to the
// caller. Faces go on last, over the finished body. Random pieces draw from the caller's Prng, so
// pieces sharing one generator affect each other through the sequence they consume.
constexpr double kPi = std::numbers::pi;
// The house, the gift and the Halloween props use the same dark colour without the 0.55.
constexpr Rgb kOutline = Hex(0x2b2140, 0.55);
}  // namespace

void SkyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so ours can be
    // dropped here.
    cairo_pattern_destroy(g);
}

void Sun(cairo_t* cr, double x, double y, double r, bool face) {
    SavedState keep(cr);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, pi / 6 or 30 degrees apart.
        double a = i * kPi / 6;
        // Each ray is laid out along the x axis, then turned and moved into place. Restoring drops
        // the transform but keeps the path, which is not part of cairo's saved state. Rays start
        // at 1.15 r, leaving a gap around the disc.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        PathPolygon(cr, {{r * 1.15, -r * 0.16}, {r * 1.6, 0}, {r * 1.15, r * 0.16}});
        cairo_restore(cr);
        FillOnly(cr, Hex(0xffc93c, 0.9));
    }
    // The bright spot sits up and left of the middle: with r = 100 it is centred 30 pixels off on
    // both axes, with radius 10.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.96, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.8, 0.2);
    PathCircle(cr, x, y, r);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, r * 0.06);
    Use(cr, Hex(0xf5a623));
    cairo_stroke(cr);
    if (face) {
        cairo_set_line_width(cr, r * 0.06);
        Head h{.cx = x, .cy = y, .r = r * 0.8};
        DrawFace(cr, h, Member::Sis);
    }
}

void Cloud(cairo_t* cr, double x, double y, double size, Rgb colour) {
    SavedState keep(cr);
    // All four lobes go into one path and are filled together, so a translucent colour shows no
    // darker patches where they overlap.
    auto shape = [&] {
        PathEllipse(cr, x, y, size * 0.62, size * 0.32);
        PathCircle(cr, x - size * 0.3, y - size * 0.12, size * 0.3);
        PathCircle(cr, x + size * 0.05, y - size * 0.28, size * 0.36);
        PathCircle(cr, x + size * 0.38, y - size * 0.08, size * 0.26);
    };
    // The lobes all run the same way round, so the winding rule fills their overlaps; the even-odd
    // rule would punch holes there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The shadow is the same shape moved down by 0.06 of the size, 12 pixels for a size of 200.
    // The second translate undoes this one, so the cloud covers all of it but the lower rim.
    cairo_translate(cr, 0, size * 0.06);
    shape();
    FillOnly(cr, Hex(0x9fc6e8, 0.5));
    cairo_translate(cr, 0, -size * 0.06);
    shape();
    FillOnly(cr, colour);
}

void Hill(cairo_t* cr, double w, double h, double baseY, double amplitude, double waves,
          double phase, Rgb colour) {
    SavedState keep(cr);
    cairo_new_path(cr);
    // The sides and the bottom lie 10 pixels outside the picture. The outline is 8 wide, 4 either
    // side of the path, so only its wavy top edge comes into view.
    cairo_move_to(cr, -10, h + 10);
    int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        double x = -10 + (w + 20) * i / steps;
        // waves counts full periods across w, which must not be zero. With waves = 2, phase = 0
        // and w = 1000, x = 125 gives a sine of 1, and since y grows downwards that is a dip to
        // baseY + amplitude.
        double y = baseY + amplitude * std::sin(phase + waves * 2 * kPi * x / w);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    Use(cr, colour);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 8);
    Use(cr, Darker(colour, 0.18));
    cairo_stroke(cr);
}

void Flower(cairo_t* cr, double x, double y, double size, Rgb petal) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.1);
    // The stem starts at the flower's middle and is drawn first, so the petals and the centre hide
    // its upper end.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + size * 1.4);
    Use(cr, Hex(0x3f9b3a));
    cairo_stroke(cr);
    cairo_set_line_width(cr, size * 0.07);
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart. Their inner edges come within 0.1 of the size from the
        // middle, and the centre disc of 0.28 covers where they meet.
        double a = i * 2 * kPi / 5;
        PathCircle(cr, x + size * 0.42 * std::cos(a), y + size * 0.42 * std::sin(a), size * 0.32);
        FillOutlined(cr, petal, kOutline);
    }
    PathCircle(cr, x, y, size * 0.28);
    FillOutlined(cr, Hex(0xffd23f), kOutline);
}

void PineTree(cairo_t* cr, double x, double y, double size, bool snowy, bool lights, Prng& rng) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.03);
    // y is the foot of the tree; the trunk reaches 0.02 of the size below it and ends under the
    // lowest tier.
    cairo_rectangle(cr, x - size * 0.08, y - size * 0.2, size * 0.16, size * 0.22);
    FillOutlined(cr, Hex(0x8a5a2b), kOutline);
    for (int t = 0; t < 3; ++t) {
        // Tiers go from bottom to top, with half-widths of 0.5, 0.38 and 0.26 of the size. The
        // second one's base is at 0.43 and the first one's tip at 0.55, so each tier overlaps the
        // one below by 0.12.
        double w = size * (0.5 - t * 0.12), top = y - size * (0.55 + t * 0.28),
               bottom = y - size * (0.15 + t * 0.28);
        PathPolygon(cr, {{x - w, bottom}, {x + w, bottom}, {x, top}});
        FillOutlined(cr, Hex(0x2f9e5a), kOutline);
        if (snowy) {
            // At 35% of the way down, the tier's half-width is also 35% of w, so the snow cap's
            // sides lie exactly along the slopes.
            PathPolygon(cr, {{x - w * 0.35, top + (bottom - top) * 0.35},
                             {x + w * 0.35, top + (bottom - top) * 0.35},
                             {x, top}});
            FillOnly(cr, kWhite);
        }
    }
    if (lights) {
        std::array<Rgb, 4> bulbs = {Hex(0xff4d4d), Hex(0xffd23f), Hex(0x4fa3ff), Hex(0xff7bbf)};
        for (int i = 0; i < 10; ++i) {
            // ty = 0.2 puts a bulb 0.88 of the size above the foot with a spread of 0.09, ty = 1
            // puts it at 0.2 with a spread of 0.45, so the bulbs follow the cone. The generator is
            // used only when lights are on, two draws per bulb, so switching them changes what
            // later pieces get from it.
            double ty = rng.Uniform(0.2, 1.0);
            double half = size * 0.45 * ty;
            PathCircle(cr, x + rng.Uniform(-half, half), y - size * 1.05 + size * 0.85 * ty,
                       size * 0.035);
            FillOnly(cr, bulbs[static_cast<size_t>(i % 4)]);
        }
        PathStar(cr, x, y - size * 1.1, size * 0.12, size * 0.05, 5);
        FillOutlined(cr, Hex(0xffd23f), kOutline);
    }
}

void RoundTree(cairo_t* cr, double x, double y, double size, Rgb leaves) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.03);
    PathRoundRect(cr, x - size * 0.08, y - size * 0.5, size * 0.16, size * 0.52, size * 0.04);
    FillOutlined(cr, Hex(0x8a5a2b), kOutline);
    // The crown is three overlapping circles in one fill without an outline, so no seams show
    // between them.
    PathCircle(cr, x, y - size * 0.72, size * 0.36);
    PathCircle(cr, x - size * 0.25, y - size * 0.55, size * 0.25);
    PathCircle(cr, x + size * 0.26, y - size * 0.57, size * 0.26);
    FillOnly(cr, leaves);
    PathCircle(cr, x - size * 0.12, y - size * 0.85, size * 0.12);
    FillOnly(cr, WithAlpha(kWhite, 0.2));
}

void Moon(cairo_t* cr, double x, double y, double r, bool face) {
    SavedState keep(cr);
    // The halo discs have radii of 1.54, 1.36 and 1.18 r. The ring nearest the moon is covered by
    // all three, so the faint glow builds up towards it.
    for (int k = 3; k >= 1; --k) {
        PathCircle(cr, x, y, r * (1 + k * 0.18));
        FillOnly(cr, Hex(0xfff6c8, 0.08));
    }
    PathCircle(cr, x, y, r);
    FillOnly(cr, Hex(0xfff3b0));
    // Craters are given as x offset, y offset and radius in fractions of r: with r = 100 the first
    // sits 35 left, 30 up, with radius 14.
    for (auto [dx, dy, cr2] : std::array<std::array<double, 3>, 3>{
             {{-0.35, -0.3, 0.14}, {0.3, 0.35, 0.1}, {0.42, -0.2, 0.07}}}) {
        PathCircle(cr, x + dx * r, y + dy * r, cr2 * r);
        FillOnly(cr, Hex(0xf0dc8a));
    }
    if (face) {
        cairo_set_line_width(cr, r * 0.05);
        Head h{.cx = x, .cy = y + r * 0.05, .r = r * 0.75};
        DrawFace(cr, h, Member::Sis);
    }
}

void Stars(cairo_t* cr, Prng& rng, double w, double maxY, int count, Rgb colour) {
    for (int i = 0; i < count; ++i) {
        // Every star takes five draws in a fixed order: x, y, size, turn and opacity. Adding or
        // moving a draw changes all the stars after it for the same seed.
        double x = rng.Uniform(0, w), y = rng.Uniform(0, maxY), s = rng.Uniform(6, 18);
        PathStar(cr, x, y, s, s * 0.45, 5, rng.Uniform(0, 1));
        FillOnly(cr, WithAlpha(colour, rng.Uniform(0.6, 1.0)));
    }
}

void Snowfall(cairo_t* cr, Prng& rng, double w, double h, int count) {
    for (int i = 0; i < count; ++i) {
        PathCircle(cr, rng.Uniform(0, w), rng.Uniform(0, h), rng.Uniform(4, 12));
        FillOnly(cr, WithAlpha(kWhite, rng.Uniform(0.6, 0.95)));
    }
}

void Rainbow(cairo_t* cr, double cx, double cy, double r, double band) {
    std::array<Rgb, 6> c = {Hex(0xff5a5a), Hex(0xffa23c), Hex(0xffe14f),
                            Hex(0x6fd36b), Hex(0x4fb3ff), Hex(0xa66bff)};
    SavedState keep(cr);
    // Flat caps end the bands level with cy; round ones would bulge below it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // With y growing downwards, pi to 2 * pi is the upper half circle. Radii shrink by one
        // band each time, so r has to exceed 5 * band for the innermost arc.
        cairo_arc(cr, cx, cy, r - i * band, kPi, 2 * kPi);
        // The extra pixel makes neighbouring bands overlap slightly, so no gap shows between them.
        cairo_set_line_width(cr, band + 1);
        Use(cr, WithAlpha(c[static_cast<size_t>(i)], 0.85));
        cairo_stroke(cr);
    }
}

void JackOLantern(cairo_t* cr, double x, double y, double size) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.05);
    cairo_move_to(cr, x, y - size * 0.5);
    cairo_line_to(cr, x + size * 0.06, y - size * 0.72);
    cairo_set_line_width(cr, size * 0.12);
    Use(cr, Hex(0x4c9a3c));
    cairo_stroke(cr);
    cairo_set_line_width(cr, size * 0.04);
    // The middle segment comes last, so it lies over the side ones and gets the lighter orange.
    for (double dx : {-0.3, 0.3, 0.0}) {
        PathEllipse(cr, x + dx * size, y, size * 0.4, size * 0.5);
        FillOutlined(cr, dx == 0 ? Hex(0xffa033) : Hex(0xff8c1a), Hex(0x2b2140));
    }
    Head h{.cx = x, .cy = y, .r = size * 0.5};
    h.mouth = MouthStyle::Toothy;
    DrawFace(cr, h, Member::Sis);
}

void Bat(cairo_t* cr, double x, double y, double size) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.04);
    // side mirrors the x offsets, so one outline serves both wings. Their shared edge at x is
    // hidden by the body circle drawn afterwards.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - size * 0.1);
        cairo_curve_to(cr, x + side * size * 0.4, y - size * 0.5, x + side * size * 0.8,
                       y - size * 0.3, x + side * size, y - size * 0.1);
        cairo_curve_to(cr, x + side * size * 0.8, y, x + side * size * 0.7, y + size * 0.1,
                       x + side * size * 0.55, y + size * 0.05);
        cairo_curve_to(cr, x + side * size * 0.45, y + size * 0.2, x + side * size * 0.3,
                       y + size * 0.1, x, y + size * 0.15);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x5b4a8a), Hex(0x2b2140));
    }
    PathCircle(cr, x, y, size * 0.22);
    FillOutlined(cr, Hex(0x5b4a8a), Hex(0x2b2140));
    for (int side : {-1, 1}) {
        PathCircle(cr, x + side * size * 0.08, y - size * 0.02, size * 0.06);
        FillOnly(cr, kWhite);
        PathCircle(cr, x + side * size * 0.08, y - size * 0.01, size * 0.03);
        FillOnly(cr, kInk);
    }
}

void CuteHouse(cairo_t* cr, double x, double y, double size, Rgb wall, Rgb roof, bool night) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.025);
    Rgb outline = Hex(0x2b2140);
    cairo_rectangle(cr, x - size * 0.4, y - size * 0.6, size * 0.8, size * 0.6);
    FillOutlined(cr, wall, outline);
    // The roof overhangs the walls by 0.12 of the size on each side, and its base sits 0.02 below
    // their top to cover the seam.
    PathPolygon(cr, {{x - size * 0.52, y - size * 0.58},
                     {x + size * 0.52, y - size * 0.58},
                     {x, y - size * 1.05}});
    FillOutlined(cr, roof, outline);
    Rgb glass = night ? Hex(0xffd23f) : Hex(0xbfe8ff);
    for (int side : {-1, 1}) {
        PathRoundRect(cr, x + side * size * 0.22 - size * 0.1, y - size * 0.48, size * 0.2,
                      size * 0.18, size * 0.03);
        FillOutlined(cr, glass, outline);
    }
    // The corner radius of 0.08 is just under half the door's width of 0.18, so the top is almost
    // a full arch.
    PathRoundRect(cr, x - size * 0.09, y - size * 0.3, size * 0.18, size * 0.3, size * 0.08);
    FillOutlined(cr, Darker(roof, 0.1), outline);
    PathCircle(cr, x, y - size * 0.8, size * 0.07);
    FillOutlined(cr, glass, outline);
}

void Gift(cairo_t* cr, double x, double y, double size, Rgb box, Rgb ribbon) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.04);
    Rgb outline = Hex(0x2b2140);
    cairo_rectangle(cr, x - size * 0.5, y - size * 0.8, size, size * 0.8);
    FillOutlined(cr, box, outline);
    cairo_rectangle(cr, x - size * 0.08, y - size * 0.8, size * 0.16, size * 0.8);
    FillOutlined(cr, ribbon, outline);
    for (int side : {-1, 1}) {
        // Each loop is as far from the middle as it is wide in radius, so the two touch at x, and
        // their undersides rest on the box's top edge.
        PathEllipse(cr, x + side * size * 0.18, y - size * 0.9, size * 0.18, size * 0.1);
        FillOutlined(cr, ribbon, outline);
    }
}

void FriendlyGhost(cairo_t* cr, double x, double y, double size) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, x - size * 0.4, y + size * 0.5);
    cairo_line_to(cr, x - size * 0.4, y);
    // The control points are 0.6 of the size above y, but the curve itself peaks at three quarters
    // of that, 0.45.
    cairo_curve_to(cr, x - size * 0.4, y - size * 0.6, x + size * 0.4, y - size * 0.6,
                   x + size * 0.4, y);
    cairo_line_to(cr, x + size * 0.4, y + size * 0.5);
    for (int i = 0; i < 4; ++i) {
        // The hem runs from right to left in four scallops of 0.2, which add up to the body's
        // width of 0.8 and end at the starting point. Changing the number means changing the width
        // too.
        double px = x + size * 0.4 - i * size * 0.2;
        cairo_curve_to(cr, px - size * 0.04, y + size * 0.62, px - size * 0.16, y + size * 0.62,
                       px - size * 0.2, y + size * 0.5);
    }
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xfbfbff, 0.92), Hex(0x2b2140));
    Head h{.cx = x, .cy = y - size * 0.02, .r = size * 0.36};
    DrawFace(cr, h, Member::Sis);
}

void CandyCorn(cairo_t* cr, double x, double y, double size) {
    SavedState keep(cr);
    cairo_set_line_width(cr, size * 0.06);
    auto shape = [&] {
        PathPolygon(cr, {{x, y - size * 0.6},
                         {x + size * 0.4, y + size * 0.4},
                         {x - size * 0.4, y + size * 0.4}});
    };
    shape();
    FillOnly(cr, Hex(0xff9f1c));
    {
        // Clipping and filling both use up the path, so the shape is rebuilt for each stage. The
        // yellow covers everything below y + 0.1 and the white everything above y - 0.3 of the
        // size, leaving the first orange fill between them. The clip ends with this block, as it
        // would otherwise cut off the outer half of the outline.
        shape();
        ClipScope clip(cr);
        cairo_rectangle(cr, x - size, y + size * 0.1, 2 * size, size);
        FillOnly(cr, Hex(0xffd93d));
        cairo_rectangle(cr, x - size, y - size, 2 * size, size * 0.7);
        FillOnly(cr, kWhite);
    }
    shape();
    Use(cr, Hex(0x2b2140));
    cairo_stroke(cr);
}

}  // namespace ff::baker
