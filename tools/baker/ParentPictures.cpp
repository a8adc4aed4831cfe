// The parents' pictures and the goodnight scene.
#include "ParentPictures.h"

#include <array>
#include <cmath>

#include "Backgrounds.h"
#include "Prng.h"
#include "Scenery.h"
#include "Shapes.h"
#include "Symbols.h"

namespace ff::baker {

namespace {

// Paints the controls for parents and the separate pieces of the goodnight scene, each on its own
// canvas. Small helpers draw arcs, closed eyes, sleepers and letters, and the picture functions
// call them from back to front, because later shapes cover earlier ones. SleepingFamily depends on
// this most: its quilt has to come after the sleepers to hide their lower ends. Random placement
// occurs only in the night sky, from a seed made of fixed text.
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kRingTrack = Hex(0xffffff, 0.55);
constexpr Rgb kRingFill = Hex(0xffb627);

// Strokes part of a circle, with angles in radians running clockwise on screen from the right. The
// round caps reach half the line width beyond both ends.
void Arc(cairo_t* cr, double cx, double cy, double r, double from, double to, double width,
         Rgb colour) {
    // Without a new path, cairo would join any leftover current point to the start of the arc with
    // a straight line.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Use(cr, colour);
    cairo_stroke(cr);
}

// A closed eye: a soft downward curve with lashes, the look of a sleeping face.
void SleepingEye(cairo_t* cr, double x, double y, double size) {
    cairo_new_path(cr);
    // Going backwards from 0.85 pi to 0.15 pi passes through 0.5 pi, which is straight down in
    // cairo's axes, so this draws the lower part of the circle. Raising the centre by 0.3 of the
    // size keeps the curve near y.
    cairo_arc_negative(cr, x, y - size * 0.3, size, kPi * 0.85, kPi * 0.15);
    cairo_set_line_width(cr, size * 0.28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Use(cr, kInk);
    cairo_stroke(cr);
}

// x is the middle of the finger and height is how far it rises above the bed line; the face and
// cap are sized from that height.
struct Sleeper {
    double x, height;
    Rgb skin, cap;
};

// One finger of the family tucked in: a round-topped finger with a nightcap and closed eyes.
void PaintSleeper(cairo_t* cr, const Sleeper& s, double bedY) {
    // A height of 250 with bedY 330 gives a width of 137.5 and a top at 80. The body runs on 40
    // pixels below bedY, so its end lies under the quilt, which starts 10 pixels above bedY.
    const double w = s.height * 0.55, top = bedY - s.height;
    PathRoundRect(cr, s.x - w / 2, top, w, s.height + 40, w / 2);
    cairo_set_line_width(cr, 7);
    FillOutlined(cr, s.skin);
    const double faceY = top + w * 0.62;
    SleepingEye(cr, s.x - w * 0.2, faceY, w * 0.09);
    SleepingEye(cr, s.x + w * 0.2, faceY, w * 0.09);
    for (double side : {-1.0, 1.0}) {
        PathCircle(cr, s.x + side * w * 0.3, faceY + w * 0.2, w * 0.08);
        FillOnly(cr, Hex(0xff8fa3, 0.6));
    }
    cairo_new_path(cr);
    // Passing through the lowest point of the circle makes this arc a smile.
    cairo_arc(cr, s.x, faceY + w * 0.22, w * 0.08, kPi * 0.15, kPi * 0.85);
    cairo_set_line_width(cr, 4);
    Use(cr, kInk);
    cairo_stroke(cr);
    // The nightcap leans over to one side with a bobble on its tip.
    PathPolygon(cr, {{s.x - w * 0.5, top + w * 0.3},
                     {s.x + w * 0.5, top + w * 0.3},
                     {s.x + w * 0.75, top - w * 0.35}});
    cairo_set_line_width(cr, 6);
    FillOutlined(cr, s.cap);
    PathCircle(cr, s.x + w * 0.75, top - w * 0.35, w * 0.13);
    FillOutlined(cr, kWhite);
}

// x and y give the left end of the text's baseline, not its top corner.
void Letter(cairo_t* cr, const char* text, double x, double y, double size, double alpha) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    Use(cr, Hex(0xdfe6ff, alpha));
    cairo_show_text(cr, text);
}

}  // namespace

// Frame k shows k + 1 shares of the ring, so the first frame already has some fill and frame
// kHoldRingFrames - 1 closes the circle. The fill starts at the top, at -pi / 2, and runs
// clockwise.
Canvas HoldRingFrame(int k) {
    Canvas c(256, 256);
    cairo_t* cr = c.Cr();
    const double cx = 128, cy = 128, r = 108, start = -kPi / 2;
    // This wider, dark ring lies underneath and leaves a 4 pixel edge on both sides of the track,
    // or 3 beside the slightly thicker fill.
    Arc(cr, cx, cy, r, 0, 2 * kPi, 22, Hex(0x1a1030, 0.25));
    Arc(cr, cx, cy, r, 0, 2 * kPi, 14, kRingTrack);
    // The cast forces a floating-point division; with integers the share would be 0 for every
    // frame but the last.
    const double share = static_cast<double>(k + 1) / kHoldRingFrames;
    Arc(cr, cx, cy, r, start, start + share * 2 * kPi, 16, kRingFill);
    return c;
}

Canvas DigitKey() {
    Canvas c(120, 120);
    cairo_t* cr = c.Cr();
    PathRoundRect(cr, 8, 12, 104, 100, 26);
    FillOnly(cr, Hex(0x1a1030, 0.18));
    PathRoundRect(cr, 8, 6, 104, 100, 26);
    cairo_set_line_width(cr, 5);
    FillOutlined(cr, kWhite, Hex(0x8a94b8));
    return c;
}

// The chosen state changes only the colours and the border width, so the tile keeps its place when
// the picture is swapped.
Canvas PlayTimeChoice(bool chosen) {
    Canvas c(140, 100);
    cairo_t* cr = c.Cr();
    PathRoundRect(cr, 6, 10, 128, 84, 24);
    FillOnly(cr, Hex(0x1a1030, 0.15));
    PathRoundRect(cr, 6, 6, 128, 84, 24);
    cairo_set_line_width(cr, chosen ? 7 : 5);
    FillOutlined(cr, chosen ? Hex(0xffd166) : kWhite, chosen ? Hex(0xc47f00) : Hex(0x8a94b8));
    return c;
}

Canvas NightSky() {
    constexpr double W = kBackgroundWidth, H = kBackgroundHeight;
    Canvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.Cr();
    // The seed comes from fixed text, not from the clock, so repeated runs start from the same
    // random state.
    Prng rng(SeedFrom("goodnight/sky"));
    SkyGradient(cr, W, H, Hex(0x0d1638), Hex(0x35407a));
    Stars(cr, rng, W, H * 0.6, 70, Hex(0xfff3b0));
    Hill(cr, W, H, H * 0.7, 50, 1.1, 0.4, Hex(0x243061));
    Hill(cr, W, H, H * 0.8, 40, 1.6, 2.1, Hex(0x1b2550));
    return c;
}

Canvas GoodnightMoon() {
    Canvas c(320, 320);
    cairo_t* cr = c.Cr();
    // The crescent is the full moon with a bite taken out of it.
    PathCircle(cr, 160, 160, 120);
    FillOnly(cr, Hex(0xfff3b0));
    for (auto [x, y, r] :
         std::array<std::array<double, 3>, 3>{{{110, 190, 16}, {150, 240, 11}, {90, 140, 9}}}) {
        PathCircle(cr, x, y, r);
        FillOnly(cr, Hex(0xf0dc8a));
    }
    SavedState keep(cr);
    // DEST_OUT erases whatever the next shape covers, leaving transparency so that the background
    // shows through the bite. Only the shape's alpha matters, not its black. The moon and its
    // spots must already be drawn, and the crescent left over is about 78 pixels at its thickest.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    PathCircle(cr, 212, 120, 108);
    FillOnly(cr, Hex(0x000000, 1.0));
    return c;
}

Canvas GoodnightStar() {
    Canvas c(96, 96);
    cairo_t* cr = c.Cr();
    PathStar(cr, 48, 48, 38, 17, 5, 0);
    cairo_set_line_width(cr, 3);
    FillOutlined(cr, Hex(0xffe680), Hex(0xe0b84a));
    return c;
}

Canvas SleepingFamily() {
    constexpr int w = 1100, h = 560;
    constexpr double bedY = 330;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // The bed's headboard behind them.
    PathRoundRect(cr, 70, 150, w - 140, 300, 60);
    cairo_set_line_width(cr, 8);
    FillOutlined(cr, Hex(0x8a5a3c));
    constexpr std::array<Sleeper, 5> family = {{{250, 250, Hex(0xf2c29b), Hex(0x4f8dff)},
                                                {420, 225, Hex(0xf6cfae), Hex(0xff6f91)},
                                                {570, 200, Hex(0xf2c29b), Hex(0x4cc96b)},
                                                {710, 185, Hex(0xf6cfae), Hex(0xa66bff)},
                                                {845, 150, Hex(0xf9dcc2), Hex(0xffd93d)}}};
    // The sleepers go over the headboard but before the quilt; drawn after it, their bodies would
    // show on top of the cover.
    for (const Sleeper& s : family) PaintSleeper(cr, s, bedY);
    // The quilt over them all, with patches.
    PathRoundRect(cr, 40, bedY - 10, w - 80, h - bedY - 20, 50);
    cairo_set_line_width(cr, 8);
    FillOutlined(cr, Hex(0x6a7fd6));
    constexpr std::array<Rgb, 4> patches = {Hex(0x8fa2ef), Hex(0x7b6fd0), Hex(0x9bb7f5),
                                            Hex(0x5f73c8)};
    for (int i = 0; i < 8; ++i) {
        // A step of 124 with patches 96 wide leaves gaps of 28. The last patch ends at 80 + 7 *
        // 124 + 96 = 1044, inside the quilt's right edge at 1060.
        PathRoundRect(cr, 80 + i * 124, bedY + 40, 96, 70, 16);
        FillOnly(cr, patches[static_cast<size_t>(i % 4)]);
    }
    // Sleep rising from the baby's end.
    Letter(cr, "z", 930, 150, 54, 0.9);
    Letter(cr, "z", 975, 105, 42, 0.7);
    Letter(cr, "z", 1010, 70, 32, 0.5);
    return c;
}

}  // namespace ff::baker
