// Accessories, placed from the head's centre, radius and crown.
#include "Accessories.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker {

namespace {

// Paints a member's extras at places worked out from the head's centre, radius, crown and hat
// scale, so they follow whatever body was drawn. The work is split into two passes: the back pass
// paints just the sister's pigtails, which the body then overlaps, and the front pass picks an
// extra by member. Colours are tested against the member's main colour first, so an extra doesn't
// blend into the fur. The top hat, bow and cap take plain positions and sizes, so they can be used
// without a head.
constexpr Rgb kHat = Hex(0x4b3a78);
constexpr Rgb kBowPink = Hex(0xff4fa3);
constexpr Rgb kBowPurple = Hex(0xa25bff);
constexpr Rgb kCapBlue = Hex(0x2f7df6);
constexpr Rgb kCapRed = Hex(0xf0413c);
constexpr Rgb kTieRed = Hex(0xe8283c);
constexpr Rgb kTieBlue = Hex(0x2f7df6);

// Adds up the differences in r, g and b. With channels from 0 to 1 the result runs from 0 for
// equal colours to 3 for black against white.
double Distance(Rgb a, Rgb b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Just first is measured; second is the fallback, so the two must be well apart themselves. The
// pink and purple bows differ by about 0.77 with channels from 0 to 1, so purple is still more
// than 0.22 away when pink is rejected.
Rgb Contrasting(Rgb against, Rgb first, Rgb second) {
    return Distance(against, first) >= 0.55 ? first : second;
}

// Hair the same colour as the fur would vanish against the head.
Rgb VisibleHair(const Look& look) {
    // Brown stands in for hair too close to the main colour. The next line tests the result again,
    // so brown on brown fur gives way to yellow.
    Rgb hair = Distance(look.hair, look.main) < 0.5 ? Hex(0x5a3018) : look.hair;
    return Distance(hair, look.main) < 0.5 ? Hex(0xffd23f) : hair;
}

void DrawBowTie(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    // side mirrors x alone, so both wings keep the same top and bottom.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * size * 0.4, cy - size * 0.55, cx + side * size * 0.95,
                       cy - size * 0.5, cx + side * size, cy);
        cairo_curve_to(cr, cx + side * size * 0.95, cy + size * 0.5, cx + side * size * 0.4,
                       cy + size * 0.55, cx, cy);
        cairo_close_path(cr);
        FillOutlined(cr, colour);
    }
    // The knot is painted last to cover the point where the wings meet.
    PathEllipse(cr, cx, cy, size * 0.2, size * 0.25);
    FillOutlined(cr, Darker(colour, 0.15));
}

void DrawPigtails(cairo_t* cr, const Head& h, Rgb hair) {
    for (int side : {-1, 1}) {
        double x = h.cx + side * h.r * 1.02, y = h.cy - h.r * 0.12;
        // Without this save and its restore, the second pigtail would start from the moved and
        // turned space of the first.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, side * 0.55);
        PathEllipse(cr, side * h.r * 0.16, h.r * 0.1, h.r * 0.27, h.r * 0.42);
        FillOutlined(cr, hair);
        cairo_new_path(cr);
        cairo_move_to(cr, side * h.r * 0.05, -h.r * 0.05);
        cairo_curve_to(cr, side * h.r * 0.2, h.r * 0.1, side * h.r * 0.25, h.r * 0.3,
                       side * h.r * 0.18, h.r * 0.42);
        StrokeOnly(cr, Darker(hair, 0.3), h.r * 0.04);
        PathEllipse(cr, side * h.r * 0.1, -h.r * 0.02, h.r * 0.07, h.r * 0.14);
        FillOnly(cr, WithAlpha(kWhite, 0.35));
        cairo_restore(cr);
    }
}

// These belong to the front pass, so they lie over the tops of pigtails painted earlier by the
// back pass.
void DrawPigtailBows(cairo_t* cr, const Head& h, Rgb colour) {
    for (int side : {-1, 1})
        DrawBow(cr, h.cx + side * h.r * 0.9, h.cy - h.r * 0.34, h.r * 0.25, side * 0.5, colour);
}

void DrawCurl(cairo_t* cr, double cx, double top, double size, Rgb hair) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + size * 0.15);
    cairo_curve_to(cr, cx - size * 0.1, top - size * 0.35, cx + size * 0.45, top - size * 0.6,
                   cx + size * 0.42, top - size * 0.28);
    cairo_curve_to(cr, cx + size * 0.4, top - size * 0.08, cx + size * 0.12, top - size * 0.12,
                   cx + size * 0.18, top - size * 0.3);
    StrokeTube(cr, hair, size * 0.14);
}

void DrawFirstPart(cairo_t* cr, const Head& h, const Look& look) {
    double hs = h.r * h.hatScale;
    switch (look.member) {
        case Member::Dad:
            // A body with its own hat gets a tie just below the head instead of a second hat. For
            // centre -18 and radius 58 the tie lands at y 42.9.
            if (h.ownHat)
                DrawBowTie(cr, h.cx, h.cy + h.r * 1.05, h.r * 0.32,
                           Contrasting(look.main, kTieRed, kTieBlue));
            else
                DrawTopHat(cr, h.cx, h.top, hs, Contrasting(look.main, kTieRed, kTieBlue));
            break;
        case Member::Mom:
            DrawBow(cr, h.cx + h.r * 0.5, h.top + hs * 0.18, hs * 0.42, 0.35,
                    Contrasting(look.main, kBowPink, kBowPurple));
            break;
        case Member::Bro:
            if (!h.ownHat) DrawCap(cr, h.cx, h.top, hs, Contrasting(look.main, kCapBlue, kCapRed));
            break;
        case Member::Sis:
            DrawPigtailBows(cr, h, Contrasting(look.main, kBowPink, kBowPurple));
            break;
        case Member::Baby:
            if (!h.ownHat && !h.noHair) DrawCurl(cr, h.cx, h.top, hs * 0.9, VisibleHair(look));
            break;
    }
}

}  // namespace

void DrawTopHat(cairo_t* cr, double cx, double bottom, double size, Rgb band) {
    // The move and tilt must end with the call, because callers give positions in their own space.
    SavedState keep(cr);
    cairo_translate(cr, cx, bottom);
    cairo_rotate(cr, -0.12);
    // The origin is the middle of the brim. The crown reaches from -0.72 to 0.02 of size, so the
    // brim painted later hides its lower edge.
    PathRoundRect(cr, -size * 0.38, -size * 0.72, size * 0.76, size * 0.74, size * 0.08);
    FillOutlined(cr, kHat);
    cairo_rectangle(cr, -size * 0.38, -size * 0.2, size * 0.76, size * 0.16);
    FillOutlined(cr, band);
    PathEllipse(cr, 0, 0, size * 0.62, size * 0.1);
    FillOutlined(cr, kHat);
    PathEllipse(cr, -size * 0.18, -size * 0.5, size * 0.06, size * 0.16);
    FillOnly(cr, WithAlpha(kWhite, 0.25));
}

void DrawBow(cairo_t* cr, double cx, double cy, double size, double turn, Rgb colour) {
    SavedState keep(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * size * 0.5, -size * 1.0, side * size * 1.25, -size * 0.6,
                       side * size * 1.1, 0);
        cairo_curve_to(cr, side * size * 1.25, size * 0.6, side * size * 0.5, size * 1.0, 0, 0);
        cairo_close_path(cr);
        FillOutlined(cr, colour);
        PathEllipse(cr, side * size * 0.62, -size * 0.25, size * 0.18, size * 0.12);
        FillOnly(cr, WithAlpha(kWhite, 0.45));
    }
    PathCircle(cr, 0, 0, size * 0.3);
    FillOutlined(cr, Darker(colour, 0.1));
}

void DrawCap(cairo_t* cr, double cx, double bottom, double size, Rgb colour) {
    SavedState keep(cr);
    // Lowering the origin by 0.26 of size pulls the cap over the head: the dome's radius is 0.68,
    // so its top ends 0.42 above bottom.
    cairo_translate(cr, cx, bottom + size * 0.26);
    cairo_rotate(cr, 0.16);
    // The visor comes before the dome, which then covers its inner end.
    PathEllipse(cr, size * 0.62, 0, size * 0.5, size * 0.13);
    FillOutlined(cr, Darker(colour, 0.2));
    cairo_new_path(cr);
    // With y pointing down, pi to 2 pi is the upper half of the circle, and closing the path adds
    // the flat lower edge.
    cairo_arc(cr, 0, 0, size * 0.68, std::numbers::pi, 2 * std::numbers::pi);
    cairo_close_path(cr);
    FillOutlined(cr, colour);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, size * 0.68, std::numbers::pi * 1.1, std::numbers::pi * 1.35);
    StrokeOnly(cr, WithAlpha(kWhite, 0.4), size * 0.08);
    PathCircle(cr, 0, -size * 0.68, size * 0.09);
    FillOutlined(cr, kWhite);
}

void DrawBackAccessories(cairo_t* cr, const Head& head, const Look& look) {
    if (look.member == Member::Sis) DrawPigtails(cr, head, VisibleHair(look));
}

void DrawFrontAccessories(cairo_t* cr, const Head& head, const Look& look) {
    DrawFirstPart(cr, head, look);
}

}  // namespace ff::baker
