// A hand is drawn as one outlined union: ink strokes of every part first, then the skin over
// them, so fingers and palm share a single clean outline.
#include "Hand.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Shapes.h"

namespace ff::baker {

namespace {

// Ink width on each side of a shape. Strokes grow on both sides, so DrawHand passes twice this to
// FingerStroke but once to PalmAndWrist.
constexpr double kOutline = 16;
constexpr double kFingerBase = 120;  // fingers start this far from the palm centre

struct Skin {
    Rgb base, shade, nail, crease;
};

// Indexed by the picture variant: 0 is the green hand, 1 the everyday one, which the play hand
// uses too.
constexpr Skin kSkins[2] = {
    {Hex(0x9be36b), Hex(0x79c653), Hex(0xb07bff), Hex(0x5e9f3f)},
    {Hex(0xffcf9e), Hex(0xf4b27e), Hex(0xffe3ea), Hex(0xd9905e)},
};

// Everything that differs between the hands; positions in pixels from the centre, y up.
struct HandShape {
    double width, height;
    Point palm;
    double palmRx, palmRy, wristHalf;
    std::array<FingerLayout, 5> fingers;
};

constexpr HandShape kRhymeHand{kHandWidth, kHandHeight, {0, -80}, 292, 300, 165, kFingers};

// The play scenes give each fingertip's place; angles and lengths follow from the palm.
constexpr Point kPlayPalm{-10, -160};
// Tips are measured from the picture's centre with y up, not from the palm.
struct PlayTip {
    const char* member;
    const char* finger;
    Point tip;
    double radius;
};
constexpr std::array<PlayTip, 5> kPlayTips = {{
    {"dad", "thumb", {-425, -105}, 58},
    {"mom", "index", {-250, 285}, 75},
    {"bro", "middle", {71, 385}, 75},
    {"sis", "ring", {350, 180}, 72},
    {"baby", "little", {338, -131}, 64},
}};
// The sleeve's top edge, y up; the wrist's pivot is 500 below the centre.
constexpr double kSleeveTop = -450;

HandShape PlayHand() {
    HandShape shape{kPlayHandWidth, kPlayHandHeight, kPlayPalm, 270, 280, 160, {}};
    for (size_t i = 0; i < kPlayTips.size(); ++i) {
        const PlayTip& t = kPlayTips[i];
        double dx = t.tip.x - kPlayPalm.x, dy = t.tip.y - kPlayPalm.y;
        // The inverse of Direction: 0 is straight up and left is positive. For mom, dx = -240 and
        // dy = 445, which gives about 28.3 degrees and a length of about 505.6.
        double angle = std::atan2(-dx, dy) * 180 / std::numbers::pi;
        shape.fingers[i] = {t.member, t.finger, angle, std::hypot(dx, dy), t.radius};
    }
    return shape;
}

// The one place where layout positions, y up from the centre, become picture pixels, y down from
// the corner. In the 1100 by 1300 picture the palm at (0, -80) lands on (550, 730).
Point ToPicture(const HandShape& s, double x, double y) {
    return {s.width / 2.0 + x, s.height / 2.0 - y};
}

Point Direction(double degrees) {
    double a = degrees * std::numbers::pi / 180;
    return {-std::sin(a), std::cos(a)};
}

// Stays in layout space, so Layout and InsidePalm can use the result directly; drawing code needs
// AlongInPicture.
Point Along(const HandShape& s, const FingerLayout& f, double distance) {
    Point d = Direction(f.angle);
    return {s.palm.x + d.x * distance, s.palm.y + d.y * distance};
}

Point AlongInPicture(const HandShape& s, const FingerLayout& f, double distance) {
    Point p = Along(s, f, distance);
    return ToPicture(s, p.x, p.y);
}

// A finger is one thick line whose round cap forms the tip, so it reaches a radius beyond
// f.length. The base lies well inside the palm, which covers it. With the outline, the rhyme thumb
// is 2 * 78 + 32 = 188 wide.
void FingerStroke(cairo_t* cr, const HandShape& s, const FingerLayout& f, double extra,
                  Rgb colour) {
    Point base = AlongInPicture(s, f, kFingerBase);
    Point tip = AlongInPicture(s, f, f.length);
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_set_line_width(cr, 2 * f.radius + extra);
    Use(cr, colour);
    cairo_stroke(cr);
}

void PalmAndWrist(cairo_t* cr, const HandShape& s, double grow, Rgb colour) {
    Point c = ToPicture(s, s.palm.x, s.palm.y);
    PathEllipse(cr, c.x, c.y, s.palmRx + grow, s.palmRy + grow);
    FillOnly(cr, colour);
    // The wrist starts at the palm's centre, so its top is hidden, and runs 40 below the picture,
    // so the rounded bottom corners fall out of view. It is centred on the picture, not on the
    // palm.
    PathRoundRect(cr, s.width / 2.0 - s.wristHalf - grow, c.y, 2 * (s.wristHalf + grow),
                  s.height - c.y + 40, 40);
    FillOnly(cr, colour);
}

void Nail(cairo_t* cr, const HandShape& s, const FingerLayout& f, Rgb colour) {
    Point q = AlongInPicture(s, f, f.length - f.radius * 0.35);
    cairo_save(cr);
    cairo_translate(cr, q.x, q.y);
    // Negated because cairo turns clockwise for positive angles while the layout counts
    // anticlockwise.
    cairo_rotate(cr, -f.angle * std::numbers::pi / 180);
    PathEllipse(cr, 0, 0, f.radius * 0.55, f.radius * 0.48);
    // The path keeps its turned shape after the restore, since cairo does not save or restore
    // paths.
    cairo_restore(cr);
    cairo_set_line_width(cr, 5);
    FillOutlined(cr, colour, WithAlpha(kInk, 0.35));
}

bool InsidePalm(const HandShape& s, Point p) {
    double dx = (p.x - s.palm.x) / s.palmRx, dy = (p.y - s.palm.y) / s.palmRy;
    // The limit just above 1 also counts points up to about 2.5 percent outside the palm's edge,
    // so no crease is drawn right on it.
    return dx * dx + dy * dy < 1.05;
}

void Creases(cairo_t* cr, const HandShape& s, const FingerLayout& f, Rgb colour) {
    for (double back : {1.5, 2.7}) {
        // Distances are in finger radii back from the tip centre. On the rhyme index finger they
        // are 362 and about 276 from the palm's centre; the second falls inside the palm and is
        // skipped.
        Point p = Along(s, f, f.length - f.radius * back);
        if (InsidePalm(s, p)) continue;
        Point q = ToPicture(s, p.x, p.y);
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

void PalmLines(cairo_t* cr, const HandShape& s, Rgb colour) {
    // Adding 80 gives an offset of 0 for the rhyme hand and -80 for the play hand, so the lines
    // move with the palm. The control point offsets below are added after conversion and so are in
    // pixels with y down.
    double x0 = s.palm.x, y0 = s.palm.y + 80;  // the lines were drawn for a palm at (0, -80)
    Point a = ToPicture(s, x0 - 170, y0 + 20), b = ToPicture(s, x0 + 20, y0 - 60),
          c = ToPicture(s, x0 + 150, y0 + 30);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + 60, a.y + 60, b.x - 40, b.y, c.x, c.y);
    Point d = ToPicture(s, x0 - 120, y0 - 210), e = ToPicture(s, x0 - 40, y0 - 40);
    cairo_move_to(cr, d.x, d.y);
    cairo_curve_to(cr, d.x - 30, d.y - 80, e.x - 40, e.y + 40, e.x, e.y);
    cairo_set_line_width(cr, 8);
    Use(cr, WithAlpha(colour, 0.6));
    cairo_stroke(cr);
}

// A soft shade in the hollow of the palm gives it some depth.
void PalmShade(cairo_t* cr, const HandShape& s, Rgb shade) {
    Point pc = ToPicture(s, s.palm.x, s.palm.y);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(pc.x, pc.y + 40, 20, pc.x, pc.y + 40, s.palmRx * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0, shade.r, shade.g, shade.b, 0.55);
    // Fades to nothing before the palm's edge, even with the centre 40 lower, so no border shows
    // against the fingers or wrist.
    cairo_pattern_add_color_stop_rgba(g, 1, shade.r, shade.g, shade.b, 0);
    PathEllipse(cr, pc.x, pc.y, s.palmRx, s.palmRy);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void DrawHand(cairo_t* cr, const HandShape& s, const Skin& skin) {
    // The fingers rely on this: cairo's default cap would cut their tips off flat.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const FingerLayout& f : s.fingers) FingerStroke(cr, s, f, 2 * kOutline, kInk);
    PalmAndWrist(cr, s, kOutline, kInk);
    // Starts only once all the ink is down, so the skin covers the outlines wherever fingers, palm
    // and wrist overlap. Finishing one finger at a time would leave ink lines across the hand.
    for (const FingerLayout& f : s.fingers) FingerStroke(cr, s, f, 0, skin.base);
    PalmAndWrist(cr, s, 0, skin.base);
    PalmShade(cr, s, skin.shade);
    PalmLines(cr, s, skin.crease);
    for (const FingerLayout& f : s.fingers) {
        Creases(cr, s, f, skin.crease);
        Nail(cr, s, f, skin.nail);
    }
}

void Cuff(cairo_t* cr, const HandShape& s, Rgb colour) {
    cairo_rectangle(cr, s.width / 2.0 - s.wristHalf, s.height - 90, 2 * s.wristHalf, 90);
    FillOnly(cr, colour);
    // Only the top edge needs a line, because the wrist's own ink already shows on both sides of
    // the cuff.
    cairo_move_to(cr, s.width / 2.0 - s.wristHalf, s.height - 90);
    cairo_line_to(cr, s.width / 2.0 + s.wristHalf, s.height - 90);
    cairo_set_line_width(cr, 10);
    Use(cr, kInk);
    cairo_stroke(cr);
}

// A sleeve a little wider than the wrist, its stripes clipped to its shape.
void Sleeve(cairo_t* cr, const HandShape& s, Rgb colour) {
    Point top = ToPicture(s, 0, kSleeveTop);
    double half = s.wristHalf + 40;
    // Filling and clipping use up the path, so it is rebuilt for each of the three steps. For the
    // play hand the top is at 1050 of 1200, and the extra 60 keeps the lower corners and their ink
    // out of the picture.
    auto shape = [&] {
        PathRoundRect(cr, s.width / 2.0 - half, top.y, 2 * half, s.height - top.y + 60, 36);
    };
    shape();
    cairo_set_line_width(cr, 12);
    FillOnly(cr, colour);
    {
        shape();
        ClipScope clip(cr);
        cairo_rectangle(cr, 0, top.y + 14, s.width, 26);
        FillOnly(cr, Lighter(colour, 0.45));
        cairo_rectangle(cr, 0, top.y + 70, s.width, 18);
        FillOnly(cr, Lighter(colour, 0.3));
    }
    // Inked after the stripes so that the outline covers their ends.
    shape();
    StrokeOnly(cr, kInk, 12);
}

nlohmann::json Layout(const HandShape& s, std::vector<std::string> pictures) {
    nlohmann::json fingers = nlohmann::json::array();
    for (const FingerLayout& f : s.fingers) {
        // Uses the same Along as the drawing, so the data matches the picture apart from rounding.
        // The rhyme thumb's tip comes out at (-396.8, -29.9).
        Point tip = Along(s, f, f.length);
        fingers.push_back(
            {{"member", f.member},
             {"finger", f.finger},
             {"tip", {{"x", std::round(tip.x * 10) / 10}, {"y", std::round(tip.y * 10) / 10}}},
             {"angle", std::round(f.angle * 100) / 100},
             {"width", 2 * f.radius}});
    }
    return {{"pictures", pictures},
            {"width", static_cast<int>(s.width)},
            {"height", static_cast<int>(s.height)},
            {"units",
             "pixels from the picture's centre, y up; angle in degrees from vertical, "
             "positive leaning left (anticlockwise)"},
            {"palm", {{"x", s.palm.x}, {"y", s.palm.y}}},
            {"fingers", fingers}};
}

}  // namespace

Canvas HandPicture(int variant) {
    // Any variant other than 0 gives the everyday hand.
    const Skin& skin = kSkins[variant == 0 ? 0 : 1];
    Canvas c(kHandWidth, kHandHeight);
    DrawHand(c.Cr(), kRhymeHand, skin);
    Cuff(c.Cr(), kRhymeHand, variant == 0 ? Hex(0x7e5bd6) : Hex(0x4f8dff));
    return c;
}

nlohmann::json HandLayout() {
    // One layout serves both pictures, because the variants differ only in colour.
    return Layout(kRhymeHand, {"rhyme/hand_0", "rhyme/hand_1"});
}

Canvas PlayHandPicture() {
    // PlayHandLayout builds its shape from the same function, so a changed tip in kPlayTips
    // reaches both picture and data.
    HandShape shape = PlayHand();
    Canvas c(kPlayHandWidth, kPlayHandHeight);
    DrawHand(c.Cr(), shape, kSkins[1]);
    Sleeve(c.Cr(), shape, Hex(0x4f8dff));
    return c;
}

nlohmann::json PlayHandLayout() {
    nlohmann::json layout = Layout(PlayHand(), {"play/hand"});
    // The rhyme layout has no such entry. The point lies at picture y 1100, under the sleeve.
    layout["wristPivot"] = {{"x", 0}, {"y", -500}};
    return layout;
}

}  // namespace ff::baker
