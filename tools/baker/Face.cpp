// Faces drawn on any head: the eye, mouth and feature layout scales with the head's radius.
#include "Face.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker {

namespace {

constexpr Rgb kMouth = Hex(0x8a1f3c);
constexpr Rgb kTongue = Hex(0xff7b94);
// Part transparent, so the skin colour shows through the cheeks.
constexpr Rgb kBlush = Hex(0xff6f91, 0.45);
constexpr Rgb kLipstick = Hex(0xe8175d);
constexpr Rgb kMoustache = Hex(0x4a2c1a);
constexpr Rgb kFreckle = Hex(0xb5653a, 0.8);

// In the eye helpers ex is a distance from the head's centre line, mirrored by side, while ey is
// already an absolute y.
void RoundEyes(cairo_t* cr, const Head& h, double ex, double ey, double rx, double ry) {
    for (int side : {-1, 1}) DrawEye(cr, h.cx + side * ex, ey, rx, ry, kInk);
}

void SkullEyes(cairo_t* cr, const Head& h, double ex, double ey, double rx, double ry) {
    for (int side : {-1, 1}) {
        double x = h.cx + side * ex;
        PathEllipse(cr, x, ey, rx * 1.1, ry * 1.05);
        FillOutlined(cr, kInk);
        // The two highlights are offset the same way in both sockets, not mirrored, so the light
        // seems to come from one side.
        PathCircle(cr, x + rx * 0.15, ey - ry * 0.2, rx * 0.38);
        FillOnly(cr, kWhite);
        PathCircle(cr, x - rx * 0.3, ey + ry * 0.35, rx * 0.14);
        FillOnly(cr, kWhite);
    }
}

void SleepyEyes(cairo_t* cr, const Head& h, double ex, double ey, double rx) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // With y down, angles grow clockwise, so going from 1.1 pi to 1.9 pi passes over the top
        // and gives a lid that arches upwards.
        cairo_arc(cr, h.cx + side * ex, ey + rx * 0.4, rx * 0.8, std::numbers::pi * 1.1,
                  std::numbers::pi * 1.9);
        StrokeOnly(cr, kInk, cairo_get_line_width(cr) * 1.2);
    }
}

void Lashes(cairo_t* cr, const Head& h, double ex, double ey, double rx, double ry) {
    for (int side : {-1, 1}) {
        double x = h.cx + side * ex;
        for (int k = 0; k < 3; ++k) {
            // Measured from straight up and leaning outwards on each side by 0.45, 0.77 and 1.09
            // radians. The start point lies on the eye's ellipse, so rx and ry must be the radii
            // the eye was drawn with.
            double a = -std::numbers::pi / 2 + side * (0.45 + 0.32 * k);
            double x0 = x + rx * std::cos(a), y0 = ey + ry * std::sin(a);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + rx * 0.55 * std::cos(a), y0 + ry * 0.45 * std::sin(a));
        }
    }
    StrokeOnly(cr, kInk, cairo_get_line_width(cr) * 0.8);
}

// Here w is half the width. A curve whose two control points share a height reaches three quarters
// of the way to them, so the lower lip drops to about 0.98 of depth and the upper edge sags by
// about 0.14.
void PathSmile(cairo_t* cr, double cx, double my, double w, double depth) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, my);
    cairo_curve_to(cr, cx - w * 0.9, my + depth * 1.3, cx + w * 0.9, my + depth * 1.3, cx + w, my);
    cairo_curve_to(cr, cx + w * 0.4, my + depth * 0.18, cx - w * 0.4, my + depth * 0.18, cx - w,
                   my);
    cairo_close_path(cr);
}

void OpenMouth(cairo_t* cr, double cx, double my, double w, double depth, Rgb rim) {
    PathSmile(cr, cx, my, w, depth);
    Use(cr, kMouth);
    // Keeps the path, because the clip below is made from it.
    cairo_fill_preserve(cr);
    {
        ClipScope clip(cr);
        // Centred just below the lower lip, so only the top of the tongue, from 0.6 of depth down,
        // shows inside the clip.
        PathEllipse(cr, cx, my + depth * 1.05, w * 0.55, depth * 0.45);
        FillOnly(cr, kTongue);
    }
    PathSmile(cr, cx, my, w, depth);
    Use(cr, rim);
    cairo_stroke(cr);
}

void Teeth(cairo_t* cr, double cx, double my, double w, double depth) {
    SavedState keep(cr);
    PathSmile(cr, cx, my, w, depth);
    cairo_clip(cr);
    // Four triangles side by side, from -0.84 w to 0.84 w. They start 2 above the mouth line, and
    // the clip trims them to the curved upper edge, so w and depth must match the OpenMouth call
    // before it.
    for (int k = -2; k <= 1; ++k) {
        double x = cx + k * w * 0.42;
        PathPolygon(cr, {{x, my - 2}, {x + w * 0.42, my - 2}, {x + w * 0.21, my + depth * 0.55}});
        FillOnly(cr, kWhite);
    }
}

void Fangs(cairo_t* cr, double cx, double my, double w, double depth) {
    for (int side : {-1, 1}) {
        double x = cx + side * w * 0.45;
        PathPolygon(cr, {{x - w * 0.14, my + depth * 0.12},
                         {x + w * 0.14, my + depth * 0.12},
                         {x, my + depth * 0.62}});
        FillOutlined(cr, kWhite);
    }
}

void Stitches(cairo_t* cr, double cx, double my, double w, double depth) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, my);
    cairo_curve_to(cr, cx - w * 0.5, my + depth, cx + w * 0.5, my + depth, cx + w, my);
    StrokeOnly(cr, kInk, cairo_get_line_width(cr) * 1.1);
    for (int k = 0; k <= 6; ++k) {
        double t = k / 6.0;
        double x = cx - w + 2 * w * t;
        // Follows the mouth curve's height: 4t(1 - t) is 0 at the corners and 1 in the middle. The
        // middle stitch, k = 3, has t = 0.5 and sits 0.75 of depth below my, the curve's lowest
        // point.
        double y = my + depth * 0.75 * 4 * t * (1 - t) * 1.0;
        cairo_move_to(cr, x - w * 0.06, y - depth * 0.35);
        cairo_line_to(cr, x + w * 0.06, y + depth * 0.35);
    }
    StrokeOnly(cr, kInk, cairo_get_line_width(cr) * 0.8);
}

void Beak(cairo_t* cr, double cx, double y, double r) {
    PathPolygon(cr,
                {{cx - r * 0.2, y - r * 0.06}, {cx + r * 0.2, y - r * 0.06}, {cx, y + r * 0.22}});
    FillOutlined(cr, Hex(0xff9f1c));
}

void Moustache(cairo_t* cr, double cx, double y, double r) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, y - r * 0.05);
        cairo_curve_to(cr, cx + side * r * 0.2, y - r * 0.16, cx + side * r * 0.42, y - r * 0.1,
                       cx + side * r * 0.46, y + r * 0.04);
        cairo_curve_to(cr, cx + side * r * 0.3, y + r * 0.02, cx + side * r * 0.16, y + r * 0.12,
                       cx, y + r * 0.04);
        cairo_close_path(cr);
        FillOutlined(cr, kMoustache);
    }
}

void Pacifier(cairo_t* cr, double cx, double y, double r) {
    double lw = cairo_get_line_width(cr);
    cairo_new_path(cr);
    // The ring goes first so that the shield drawn next hides its upper part, as if it hung from
    // behind.
    cairo_arc(cr, cx, y + r * 0.2, r * 0.13, 0, 2 * std::numbers::pi);
    StrokeTube(cr, Hex(0xffd23f), lw * 1.1);
    PathEllipse(cr, cx, y, r * 0.27, r * 0.15);
    FillOutlined(cr, Hex(0x7ed3f7));
    PathCircle(cr, cx, y, r * 0.07);
    FillOutlined(cr, Hex(0xff8fb1));
}

void Mouth(cairo_t* cr, const Head& h, Member m) {
    double r = h.r;
    double my = h.cy + r * 0.26;
    double w = r * 0.3, depth = r * 0.24;
    Rgb rim = (m == Member::Mom) ? kLipstick : kInk;
    // The helpers take their stroke widths from the context, so this thickens mom's mouth whatever
    // its style. The division at the end undoes it, so no case may return early.
    if (m == Member::Mom) cairo_set_line_width(cr, cairo_get_line_width(cr) * 1.5);
    switch (h.mouth) {
        case MouthStyle::Smile:
            OpenMouth(cr, h.cx, my, w, depth, rim);
            break;
        case MouthStyle::Toothy:
            OpenMouth(cr, h.cx, my, w * 1.25, depth * 1.1, rim);
            Teeth(cr, h.cx, my, w * 1.25, depth * 1.1);
            break;
        case MouthStyle::Fangs:
            OpenMouth(cr, h.cx, my, w, depth, rim);
            Fangs(cr, h.cx, my, w, depth);
            break;
        case MouthStyle::Stitched:
            Stitches(cr, h.cx, my, w * 1.5, depth * 0.7);
            break;
        case MouthStyle::Beak:
            Beak(cr, h.cx, h.cy + r * 0.08, r);
            break;
        case MouthStyle::None:
            break;
    }
    if (m == Member::Mom) cairo_set_line_width(cr, cairo_get_line_width(cr) / 1.5);
}

}  // namespace

void DrawEye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb iris) {
    PathEllipse(cr, cx, cy, rx, ry);
    FillOutlined(cr, kWhite);
    double pr = rx * 0.62;
    double px = cx, py = cy + ry * 0.18;
    // An iris in the ink colour means a plain black pupil of 0.62 rx. Any other colour fills that
    // disc instead and the pupil shrinks inside it: with rx = 10 the iris is 6.2 and the pupil
    // 3.41. Alpha is not compared.
    if (iris.r != kInk.r || iris.g != kInk.g || iris.b != kInk.b) {
        PathCircle(cr, px, py, pr);
        FillOnly(cr, iris);
        pr *= 0.55;
    }
    PathCircle(cr, px, py, pr);
    FillOnly(cr, kInk);
    PathCircle(cr, px + rx * 0.22, py - ry * 0.25, rx * 0.24);
    FillOnly(cr, kWhite);
    PathCircle(cr, px - rx * 0.2, py + ry * 0.18, rx * 0.1);
    FillOnly(cr, kWhite);
}

void DrawFace(cairo_t* cr, const Head& h, Member m) {
    SavedState keep(cr);
    // Turns the whole face about the head's centre, so everything below can use untilted
    // positions. tiltTurn counts full turns: 0.25 is a quarter turn.
    cairo_translate(cr, h.cx, h.cy);
    cairo_rotate(cr, h.tiltTurn * 2 * std::numbers::pi);
    cairo_translate(cr, -h.cx, -h.cy);
    double r = h.r;
    // Larger eyes move apart, but smaller ones do not move together. A scale of 1 gives 0.95,
    // raised to 1, so ex is 0.38 r; a scale of 1.2 gives 1.14 and about 0.43 r.
    double ex = r * 0.38 * std::fmax(1.0, h.eyeScale * 0.95);
    double ey = h.cy - r * (0.14 + h.eyeLift);
    double rx = r * 0.22 * h.eyeScale, ry = r * 0.28 * h.eyeScale;

    // Cheeks and freckles go under the eyes and mouth, which may overlap them.
    if (h.blush) {
        for (int side : {-1, 1}) {
            PathEllipse(cr, h.cx + side * r * 0.62, h.cy + r * 0.2, r * 0.15, r * 0.09);
            FillOnly(cr, kBlush);
        }
    }
    if (m == Member::Bro) {
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                PathCircle(cr, h.cx + side * r * (0.5 + 0.08 * k),
                           h.cy + r * (0.1 + 0.06 * (k % 2)), r * 0.025);
                FillOnly(cr, kFreckle);
            }
    }
    switch (h.eyes) {
        case EyeStyle::Round:
            RoundEyes(cr, h, ex, ey, rx, ry);
            if (m == Member::Mom) Lashes(cr, h, ex, ey, rx, ry);
            break;
        case EyeStyle::Skull:
            SkullEyes(cr, h, ex, ey, rx, ry);
            // The same enlargement as in SkullEyes, so the lashes start on the rim of the bigger
            // socket.
            if (m == Member::Mom) Lashes(cr, h, ex, ey, rx * 1.1, ry * 1.05);
            break;
        case EyeStyle::Sleepy:
            SleepyEyes(cr, h, ex, ey, rx);
            break;
        case EyeStyle::None:
            break;
    }
    Mouth(cr, h, m);
    // The beak's tip reaches 0.3 r below the centre, so the moustache moves down to clear it: its
    // top middle is then at 0.31 r. Otherwise it ends at 0.24 r, just above the mouth line at 0.26
    // r.
    double featureY = h.mouth == MouthStyle::Beak ? h.cy + r * 0.36 : h.cy + r * 0.2;
    if (m == Member::Dad) Moustache(cr, h.cx, featureY, r);
    // Drawn last because it sits over the mouth.
    if (m == Member::Baby) Pacifier(cr, h.cx, h.cy + r * 0.36, r);
}

}  // namespace ff::baker
