// The hand is drawn as one outlined union: ink strokes of every part first, then the skin over
// them, so fingers and palm share a single clean outline.
#include "Hand.h"

#include <cmath>
#include <numbers>

#include "Shapes.h"

namespace ff::baker {

namespace {

constexpr double kPalmX = 0, kPalmY = -80;  // y up, from the picture's centre
constexpr double kPalmRx = 292, kPalmRy = 300;
constexpr double kWristHalf = 165;
constexpr double kOutline = 16;

struct Skin {
    Rgb base, shade, nail, crease;
};

constexpr Skin kSkins[2] = {
    {Hex(0x9be36b), Hex(0x79c653), Hex(0xb07bff), Hex(0x5e9f3f)},
    {Hex(0xffcf9e), Hex(0xf4b27e), Hex(0xffe3ea), Hex(0xd9905e)},
};

Point ToPicture(double x, double y) {
    return {kHandWidth / 2.0 + x, kHandHeight / 2.0 - y};
}

Point Direction(double degrees) {
    double a = degrees * std::numbers::pi / 180;
    return {-std::sin(a), std::cos(a)};
}

Point Along(const FingerLayout& f, double distance) {
    Point d = Direction(f.angle);
    return {kPalmX + d.x * distance, kPalmY + d.y * distance};
}

void FingerStroke(cairo_t* cr, const FingerLayout& f, double extra, Rgb colour) {
    Point base = ToPicture(Along(f, 120).x, Along(f, 120).y);
    Point tip = ToPicture(Along(f, f.length).x, Along(f, f.length).y);
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_set_line_width(cr, 2 * f.radius + extra);
    Use(cr, colour);
    cairo_stroke(cr);
}

void PalmAndWrist(cairo_t* cr, double grow, Rgb colour) {
    Point c = ToPicture(kPalmX, kPalmY);
    PathEllipse(cr, c.x, c.y, kPalmRx + grow, kPalmRy + grow);
    FillOnly(cr, colour);
    PathRoundRect(cr, kHandWidth / 2.0 - kWristHalf - grow, c.y, 2 * (kWristHalf + grow),
                  kHandHeight - c.y + 40, 40);
    FillOnly(cr, colour);
}

void Nail(cairo_t* cr, const FingerLayout& f, Rgb colour) {
    Point p = Along(f, f.length - f.radius * 0.35);
    Point q = ToPicture(p.x, p.y);
    cairo_save(cr);
    cairo_translate(cr, q.x, q.y);
    cairo_rotate(cr, -f.angle * std::numbers::pi / 180);
    PathEllipse(cr, 0, 0, f.radius * 0.55, f.radius * 0.48);
    cairo_restore(cr);
    cairo_set_line_width(cr, 5);
    FillOutlined(cr, colour, WithAlpha(kInk, 0.35));
}

bool InsidePalm(Point p) {
    double dx = (p.x - kPalmX) / kPalmRx, dy = (p.y - kPalmY) / kPalmRy;
    return dx * dx + dy * dy < 1.05;
}

void Creases(cairo_t* cr, const FingerLayout& f, Rgb colour) {
    for (double back : {1.5, 2.7}) {
        Point p = Along(f, f.length - f.radius * back);
        if (InsidePalm(p)) continue;
        Point q = ToPicture(p.x, p.y);
        cairo_save(cr);
        cairo_translate(cr, q.x, q.y);
        cairo_rotate(cr, -f.angle * std::numbers::pi / 180);
        cairo_move_to(cr, -f.radius * 0.45, 0);
        cairo_curve_to(cr, -f.radius * 0.2, 6, f.radius * 0.2, 6, f.radius * 0.45, 0);
        cairo_restore(cr);
        cairo_set_line_width(cr, 6);
        Use(cr, colour);
        cairo_stroke(cr);
    }
}

void PalmLines(cairo_t* cr, Rgb colour) {
    Point a = ToPicture(-170, 20), b = ToPicture(20, -60), c = ToPicture(150, 30);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + 60, a.y + 60, b.x - 40, b.y, c.x, c.y);
    Point d = ToPicture(-120, -210), e = ToPicture(-40, -40);
    cairo_move_to(cr, d.x, d.y);
    cairo_curve_to(cr, d.x - 30, d.y - 80, e.x - 40, e.y + 40, e.x, e.y);
    cairo_set_line_width(cr, 8);
    Use(cr, WithAlpha(colour, 0.6));
    cairo_stroke(cr);
}

}  // namespace

Canvas HandPicture(int variant) {
    const Skin& skin = kSkins[variant == 0 ? 0 : 1];
    Canvas c(kHandWidth, kHandHeight);
    cairo_t* cr = c.Cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const FingerLayout& f : kFingers) FingerStroke(cr, f, 2 * kOutline, kInk);
    PalmAndWrist(cr, kOutline, kInk);
    for (const FingerLayout& f : kFingers) FingerStroke(cr, f, 0, skin.base);
    PalmAndWrist(cr, 0, skin.base);
    // A soft shade in the hollow of the palm gives it some depth.
    Point pc = ToPicture(kPalmX, kPalmY);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(pc.x, pc.y + 40, 20, pc.x, pc.y + 40, kPalmRx * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0, skin.shade.r, skin.shade.g, skin.shade.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, skin.shade.r, skin.shade.g, skin.shade.b, 0);
    PathEllipse(cr, pc.x, pc.y, kPalmRx, kPalmRy);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    PalmLines(cr, skin.crease);
    for (const FingerLayout& f : kFingers) {
        Creases(cr, f, skin.crease);
        Nail(cr, f, skin.nail);
    }
    cairo_rectangle(cr, kHandWidth / 2.0 - kWristHalf, kHandHeight - 90, 2 * kWristHalf, 90);
    FillOnly(cr, variant == 0 ? Hex(0x7e5bd6) : Hex(0x4f8dff));
    cairo_move_to(cr, kHandWidth / 2.0 - kWristHalf, kHandHeight - 90);
    cairo_line_to(cr, kHandWidth / 2.0 + kWristHalf, kHandHeight - 90);
    cairo_set_line_width(cr, 10);
    Use(cr, kInk);
    cairo_stroke(cr);
    return c;
}

nlohmann::json HandLayout() {
    nlohmann::json fingers = nlohmann::json::array();
    for (const FingerLayout& f : kFingers) {
        Point tip = Along(f, f.length);
        fingers.push_back(
            {{"member", f.member},
             {"finger", f.finger},
             {"tip", {{"x", std::round(tip.x * 10) / 10}, {"y", std::round(tip.y * 10) / 10}}},
             {"angle", f.angle},
             {"width", 2 * f.radius}});
    }
    return {{"pictures", {"rhyme/hand_0", "rhyme/hand_1"}},
            {"width", kHandWidth},
            {"height", kHandHeight},
            {"units",
             "pixels from the picture's centre, y up; angle in degrees from vertical, "
             "positive leaning left (anticlockwise)"},
            {"palm", {{"x", kPalmX}, {"y", kPalmY}}},
            {"fingers", fingers}};
}

}  // namespace ff::baker
