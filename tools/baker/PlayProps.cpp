// Props drawn in the characters' style: bright fills with a thick ink outline, drawn as ink
// first and colour over it wherever a shape is a union of overlapping parts, so only the outer
// edge shows a line.
#include "PlayProps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "Prng.h"
#include "Scenery.h"
#include "Shapes.h"

namespace ff::baker {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLine = 6;

// Paints a union: `path` stroked wide in the outline colour, then filled with the fill.
void OutlinedUnion(cairo_t* cr, const std::function<void()>& path, Rgb fill, Rgb outline,
                   double line) {
    path();
    // A stroke straddles its path, so it is drawn at twice the wanted width and the fill then
    // hides the inner half along with the lines between parts. With line = 5 the stroke is 10 wide
    // and 5 stays visible outside. The path has to be built twice because cairo_stroke consumes
    // it.
    cairo_set_line_width(cr, 2 * line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Use(cr, outline);
    cairo_stroke(cr);
    path();
    FillOnly(cr, fill);
}

void CloudPath(cairo_t* cr) {
    // The winding rule keeps the overlaps of the parts solid, where even-odd could punch holes in
    // them. It is set with the path because both the fills and the clip in PlayCloud depend on it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    PathRoundRect(cr, 26, 100, 308, 76, 38);
    PathCircle(cr, 96, 108, 56);
    PathCircle(cr, 172, 84, 70);
    PathCircle(cr, 250, 100, 58);
    PathCircle(cr, 300, 132, 38);
    PathCircle(cr, 52, 140, 34);
}

// x and y are the centre of the head, and size scales the whole head: petals sit at 0.5 of it from
// the centre with a radius of 0.36 of it.
struct Bloom {
    double x, y, size;
    Rgb petal;
    int petals;
};

constexpr std::array<Rgb, 5> kPetals = {Hex(0xff6f91), Hex(0xffa23c), Hex(0xb07bff), Hex(0x4fb3ff),
                                        Hex(0xff4f4f)};

void Stalk(cairo_t* cr, const Bloom& b, double ground) {
    cairo_move_to(cr, b.x, b.y);
    // Both control points lie at half height, 6 to the left and 6 to the right, which bends the
    // stalk into a slight S that still ends straight below the head.
    cairo_curve_to(cr, b.x - 6, (b.y + ground) / 2, b.x + 6, (b.y + ground) / 2, b.x, ground);
    cairo_set_line_width(cr, 3.5);  // the tube's rim
    StrokeTube(cr, Hex(0x4cb050), 9);
    // Leaves sit 55% of the way down: a head at y = 60 over ground at 150 puts them at 109.5.
    double leafY = b.y + (ground - b.y) * 0.55;
    for (int side : {-1, 1}) {
        // Each leaf gets its own saved state, otherwise the right leaf would be placed and turned
        // relative to the left one.
        SavedState keep(cr);
        cairo_translate(cr, b.x + side * 12, leafY);
        cairo_rotate(cr, side * 0.7);
        PathEllipse(cr, 0, 0, 14, 7);
        cairo_set_line_width(cr, 3.5);
        FillOutlined(cr, Hex(0x6cc94f));
    }
}

void BloomHead(cairo_t* cr, const Bloom& b) {
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < b.petals; ++i) {
        // With y pointing down, -pi/2 is straight up, so the first petal is at the top and the
        // others follow clockwise at equal angles.
        double a = -kPi / 2 + i * 2 * kPi / b.petals;
        PathCircle(cr, b.x + b.size * 0.5 * std::cos(a), b.y + b.size * 0.5 * std::sin(a),
                   b.size * 0.36);
        FillOutlined(cr, b.petal);
    }
    // The heart goes on last. The petals start 0.14 of the size away from the centre, so its
    // radius of 0.3 covers the gap and their inner ends.
    PathCircle(cr, b.x, b.y, b.size * 0.3);
    FillOutlined(cr, Hex(0xffd23f));
    Gloss(cr, b.x - b.size * 0.1, b.y - b.size * 0.12, b.size * 0.1, b.size * 0.06, 0.6);
}

// One tier of branches; the snow lies from `snowTop` (where the tier above ends) down a little.
void FirTier(cairo_t* cr, double top, double bottom, double half, double snowTop) {
    // The same outline serves the fill, the snow's clip and the final stroke, so the three cannot
    // drift apart. It is symmetrical about x = 130, the middle of the picture.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 130, top);
        cairo_curve_to(cr, 130 + half * 0.4, top + (bottom - top) * 0.5, 130 + half * 0.8,
                       bottom - 12, 130 + half, bottom);
        // The hem's control points lie 10 below the corners, which makes it sag 7.5 below `bottom`
        // in the middle.
        cairo_curve_to(cr, 130 + half * 0.4, bottom + 10, 130 - half * 0.4, bottom + 10, 130 - half,
                       bottom);
        cairo_curve_to(cr, 130 - half * 0.8, bottom - 12, 130 - half * 0.4,
                       top + (bottom - top) * 0.5, 130, top);
        cairo_close_path(cr);
    };
    path();
    cairo_set_line_width(cr, kLine);
    FillOutlined(cr, Hex(0x2f9e5a));
    // Snow lying on the tier's upper slopes.
    {
        path();
        ClipScope clip(cr);
        // The tier above hides everything down to about snowTop, so the snow is measured from
        // there and not from the tip. The lowest tier has its tip at 150 and snowTop at 200, which
        // puts its snow line at 226.
        double snowLine = snowTop + 26;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, top - 10);
        cairo_line_to(cr, 260, top - 10);
        cairo_line_to(cr, 260, snowLine);
        // Runs from right to left to continue the path from the right edge, with points 32.5
        // apart. Each scallop hangs up to 10.5 below the snow line, since its control points are
        // 14 below.
        for (int i = 8; i >= 0; --i) {
            double x = 260.0 * i / 8;
            cairo_curve_to(cr, x + 12, snowLine + 14, x + 4, snowLine + 14, x, snowLine);
        }
        cairo_close_path(cr);
        FillOnly(cr, kWhite);
    }
    // The snow has covered the inner half of the ink line, so the outline is stroked again on top.
    path();
    StrokeOnly(cr, kInk, kLine);
}

}  // namespace

Canvas PlaySun() {
    Canvas c(320, 320);
    Sun(c.Cr(), 160, 160, 96, true);
    return c;
}

Canvas PlayCloud(int size) {
    // Any size other than 2 gives the big cloud.
    bool big = size != 2;
    Canvas c(big ? 360 : 260, big ? 200 : 150);
    cairo_t* cr = c.Cr();
    if (!big) {
        // All the drawing below uses the big cloud's coordinates. This shift makes its centre
        // (180, 100) land on the small canvas's centre (130, 75) once scaled: 180 * 0.72 + 0.4 =
        // 130. The scale thins the rim as well.
        cairo_translate(cr, 130 - 180 * 0.72, 75 - 100 * 0.75);
        cairo_scale(cr, 0.72, 0.75);
    }
    // The light blue shadow below, then the cloud with a soft blue rim and a bluish belly.
    {
        SavedState keep(cr);
        cairo_translate(cr, 0, 8);
        CloudPath(cr);
        FillOnly(cr, Hex(0xa9cdf0, 0.8));
    }
    OutlinedUnion(
        cr, [cr] { CloudPath(cr); }, kWhite, Hex(0x7fa6d6), 5);
    {
        CloudPath(cr);
        ClipScope clip(cr);
        // The ellipse's centre is below the cloud's lowest edge at y = 176, so only its upper part
        // shows, and the clip cuts it to the cloud's shape.
        PathEllipse(cr, 180, 196, 190, 36);
        FillOnly(cr, Hex(0xdbeafb));
    }
    Gloss(cr, 150, 50, 26, 12, 0.7);
    return c;
}

Canvas PlayFlowers(int number) {
    Canvas c(240, 160);
    cairo_t* cr = c.Cr();
    // Every number has its own repeatable cluster. Each flower takes two draws, height and then
    // size, so an added or reordered draw changes the flowers after it.
    Prng rng(SeedFrom("play/flowers", static_cast<std::uint64_t>(number)));
    int count = 2 + std::clamp(number, 1, 3);  // three to five flowers
    // Fewer flowers are bigger; a head's petals reach 0.86 of its size from its centre.
    double size = 56 - 6.0 * count;
    double reach = size * 0.86 + kLine;
    std::vector<Bloom> blooms;
    for (int i = 0; i < count; ++i) {
        // Spreads the heads evenly with the outermost petals and their line inside the canvas:
        // three flowers have size 38 and reach 38.68, so x runs from 38.68 to 201.32. The clamp
        // keeps count at 3 or more, so the divisor is never zero.
        double x = reach + (240 - 2 * reach) * i / (count - 1);
        double y = reach + (i % 2 ? 30 : 0) + rng.Uniform(0, 8);
        // Neighbours take successive colours, and with at most five flowers no colour repeats
        // within a cluster.
        Rgb petal = kPetals[static_cast<size_t>((i + number) % kPetals.size())];
        // The random factor stays below 1, so a head never outgrows the margin worked out in
        // `reach`.
        blooms.push_back({x, y, size * rng.Uniform(0.92, 1.0), petal, (i + number) % 2 ? 6 : 5});
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Order matters here: the tuft must cover the stalks' feet at y = 150, and the heads must
    // cover their tops.
    for (const Bloom& b : blooms) Stalk(cr, b, 150);
    // A tuft of grass the stalks grow from.
    auto tuft = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 156);
        // Eleven points 21.2 apart run from x = 14 to 226, and the odd ones rise to 126, making
        // five blades.
        for (int i = 0; i <= 10; ++i) cairo_line_to(cr, 14 + 21.2 * i, (i % 2) ? 126 : 146);
        cairo_line_to(cr, 226, 156);
        cairo_close_path(cr);
    };
    OutlinedUnion(cr, tuft, Hex(0x7ed957), kInk, 3);
    for (const Bloom& b : blooms) BloomHead(cr, b);
    return c;
}

Canvas PlayFir() {
    Canvas c(260, 340);
    cairo_t* cr = c.Cr();
    cairo_set_line_width(cr, kLine);
    PathRoundRect(cr, 110, 262, 40, 56, 8);
    FillOutlined(cr, Hex(0x8a5a2b));
    PathEllipse(cr, 130, 328, 112, 22);
    FillOutlined(cr, Hex(0xf4f9ff));
    // Tiers go from the lowest up so that each covers the tip of the one below. The last argument
    // of the lower two is the `bottom` of the tier above, so those numbers must change together.
    FirTier(cr, 150, 276, 118, 200);
    FirTier(cr, 82, 200, 94, 128);
    FirTier(cr, 14, 128, 68, 20);
    return c;
}

Canvas IceCreamStick() {
    Canvas c(40, 260);
    cairo_t* cr = c.Cr();
    auto stick = [cr] { PathRoundRect(cr, 6, 4, 28, 252, 14); };
    stick();
    FillOnly(cr, Hex(0xf2d29b));
    {
        stick();
        ClipScope clip(cr);
        // Wood grain: long thin wavy lines.
        for (double x : {13.0, 20.0, 27.0}) {
            cairo_move_to(cr, x, 10);
            // The phase includes x, so the three grain lines wave out of step, each straying at
            // most 1.6 from its column.
            for (double y = 10; y <= 250; y += 20)
                cairo_line_to(cr, x + std::sin(y * 0.05 + x) * 1.6, y);
            StrokeOnly(cr, Hex(0xc99a5b, 0.8), 1.6);
        }
        cairo_rectangle(cr, 26, 0, 10, 260);
        FillOnly(cr, Hex(0xd9a866, 0.35));
    }
    // The outline comes after the clip has ended, so its full width shows and it covers the edges
    // of the grain and shading.
    stick();
    StrokeOnly(cr, kInk, 4);
    return c;
}

Canvas LollipopStick() {
    Canvas c(24, 260);
    cairo_t* cr = c.Cr();
    auto stick = [cr] { PathRoundRect(cr, 4, 3, 16, 254, 8); };
    stick();
    FillOnly(cr, Hex(0xfdfdfd));
    {
        stick();
        ClipScope clip(cr);
        // The shaded strip runs to x = 21, past the stick's edge at 20, and the clip trims it to
        // the rounded outline.
        cairo_rectangle(cr, 15, 0, 6, 260);
        FillOnly(cr, Hex(0xe4e4ea));
    }
    stick();
    StrokeOnly(cr, Hex(0xa8a8b4), 2.5);
    return c;
}

}  // namespace ff::baker
