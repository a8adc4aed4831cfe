// Things: balloons, cars, carrots, Easter eggs, smileys, sports balls, Christmas balls, socks.
#include <array>
#include <cmath>
#include <numbers>

#include "Bodies.h"
#include "BodyParts.h"
#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker::bodies {

namespace {

// Draws everyday objects on a cairo context, from balloons and cars to balls and socks, in y-down
// coordinates of about -100 to 100. Each public function layers its parts from back to front,
// takes most colours from the Look and returns a Head with the place and size of the face area.
// SportsBall differs in choosing a ball helper by look.member and in using fixed colours; the
// helpers paint only the surface, and SportsBall adds gloss and outline. Shapes with inner
// patterns are filled, clipped, decorated and then inked, in that order.
constexpr double kPi = std::numbers::pi;
constexpr Rgb kGold = Hex(0xffc93c);

void SoccerBall(cairo_t* cr, double cx, double cy, double r) {
    PathCircle(cr, cx, cy, r);
    FillOnly(cr, kWhite);
    // An inner radius of 0.24 r against an outer 0.3 r makes the star's sides almost straight,
    // since 0.3 times the cosine of 36 degrees is about 0.243. It therefore reads as a pentagon.
    PathStar(cr, cx, cy + r * 0.1, r * 0.3, r * 0.24, 5);
    FillOnly(cr, kInk);
    for (int i = 0; i < 5; ++i) {
        // Angles start at -90 degrees, which is straight up with y pointing down, and advance by
        // 72 degrees.
        double a = -kPi / 2 + i * 2 * kPi / 5;
        double x = cx + r * 0.95 * std::cos(a), y = cy + r * 0.1 + r * 0.95 * std::sin(a);
        PathStar(cr, x, y, r * 0.28, r * 0.22, 5, 0.5);
        FillOnly(cr, kInk);
        cairo_move_to(cr, cx + r * 0.3 * std::cos(a), cy + r * 0.1 + r * 0.3 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.1 + r * 0.7 * std::sin(a));
    }
    StrokeOnly(cr, kInk, 3);
}

// Builds both straight seams and both curved ones as one path with a single stroke. The outline is
// left to SportsBall.
void BasketBall(cairo_t* cr, double cx, double cy, double r) {
    PathCircle(cr, cx, cy, r);
    FillOnly(cr, Hex(0xf57c22));
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    // Without a new subpath, cairo_arc would draw a line from the end of the previous seam to the
    // start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r * 1.25, cy, r * 0.85, -0.9, 0.9);
    cairo_new_sub_path(cr);
    // The circle's centre lies to the right of the ball, so the arc is taken around pi, the side
    // that faces the ball's middle.
    cairo_arc(cr, cx + r * 1.25, cy, r * 0.85, kPi - 0.9, kPi + 0.9);
    StrokeOnly(cr, kInk, 3.5);
}

void BaseBall(cairo_t* cr, double cx, double cy, double r) {
    PathCircle(cr, cx, cy, r);
    FillOnly(cr, Hex(0xfdfbf4));
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The seam belongs to a circle centred 1.3 r to the side with radius 0.75 r, so it comes
        // within 0.55 r of the middle. The angle range is centred on pi for the right side and on
        // 0 for the left, so both seams bulge inwards.
        cairo_arc(cr, cx + side * r * 1.3, cy, r * 0.75, side > 0 ? kPi - 1.0 : -1.0,
                  side > 0 ? kPi + 1.0 : 1.0);
        StrokeOnly(cr, Hex(0xe8283c), 3);
        for (int k = -3; k <= 3; ++k) {
            // Seven stitches follow the same circle as the seam, 0.28 radians apart, so changing
            // the seam's centre or radius means changing x and y here too.
            double a = (side > 0 ? kPi : 0) + k * 0.28;
            double x = cx + side * r * 1.3 + r * 0.75 * std::cos(a);
            double y = cy + r * 0.75 * std::sin(a);
            cairo_move_to(cr, x - 5, y - 3);
            cairo_line_to(cr, x + 5, y + 3);
        }
        StrokeOnly(cr, Hex(0xe8283c), 2.5);
    }
}

void TennisBall(cairo_t* cr, double cx, double cy, double r) {
    PathCircle(cr, cx, cy, r);
    FillOnly(cr, Hex(0xd4f03c));
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Same construction as the baseball seam with other numbers: centre at 1.2 r and radius
        // 0.8 r, so each curve comes within 0.4 r of the middle.
        cairo_arc(cr, cx + side * r * 1.2, cy, r * 0.8, side > 0 ? kPi - 1.2 : -1.2,
                  side > 0 ? kPi + 1.2 : 1.2);
        StrokeOnly(cr, kWhite, 6);
    }
}

void BeachBall(cairo_t* cr, double cx, double cy, double r) {
    std::array<Rgb, 6> c = {Hex(0xff4d4d), kWhite, Hex(0x4fa3ff), kWhite, Hex(0xffe14f), kWhite};
    // Six wedges of 60 degrees, with every second colour white. Having moved to the centre,
    // cairo_arc adds the first straight edge itself and close_path adds the other.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, i * kPi / 3, (i + 1) * kPi / 3);
        cairo_close_path(cr);
        FillOnly(cr, c[static_cast<size_t>(i)]);
    }
    // The white cap sits 0.1 r above the centre and covers the point where the wedges meet, as if
    // the ball were tilted.
    PathCircle(cr, cx, cy - r * 0.1, r * 0.12);
    FillOnly(cr, kWhite);
}

}  // namespace

// The string starts at y 46 behind the knot, and the knot's tip at y 36 lies behind the body,
// which ends at y 40. Painting in this order hides both joints.
Head Balloon(cairo_t* cr, const Look& look) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 46);
    cairo_curve_to(cr, -14, 62, 14, 78, 0, 99);
    StrokeOnly(cr, kInk, 3);
    PathPolygon(cr, {{0, 36}, {10, 50}, {-10, 50}});
    FillOutlined(cr, look.main);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, -50, 40, -68, -20, -66, -40);
    cairo_curve_to(cr, -64, -80, -34, -100, 0, -100);
    cairo_curve_to(cr, 34, -100, 64, -80, 66, -40);
    cairo_curve_to(cr, 68, -20, 50, 40, 0, 40);
    cairo_close_path(cr);
    FillOutlined(cr, look.main);
    Gloss(cr, -34, -66, 16, 9, 0.6);
    return Head{.cx = 0, .cy = -34, .r = 56, .top = -100};
}

// Cabin and window are painted before the chassis, whose top at y -6 covers their lower edges; the
// wheels go last, over the chassis. The Head is centred on x -4, the middle of the window, and its
// top is the roof at y -64.
Head Car(cairo_t* cr, const Look& look) {
    PathRoundRect(cr, -56, -64, 104, 70, 26);
    FillOutlined(cr, look.main);
    PathRoundRect(cr, -48, -56, 88, 56, 20);
    FillOutlined(cr, Hex(0xcff0ff));
    Gloss(cr, -30, -40, 10, 6, 0.8);
    PathRoundRect(cr, -96, -6, 192, 62, 24);
    FillOutlined(cr, look.main);
    PathRoundRect(cr, 78, 8, 16, 14, 6);
    FillOutlined(cr, Hex(0xfff3a0));
    PathRoundRect(cr, -94, 12, 10, 12, 4);
    FillOutlined(cr, Hex(0xff6b6b));
    cairo_move_to(cr, -86, 34);
    cairo_line_to(cr, 86, 34);
    StrokeOnly(cr, Lighter(look.main, 0.4), 4);
    for (int side : {-1, 1}) {
        PathCircle(cr, side * 54, 66, 26);
        FillOutlined(cr, Hex(0x3b3b4f));
        PathCircle(cr, side * 54, 66, 11);
        FillOutlined(cr, Hex(0xd9d9e6));
    }
    return Head{.cx = -4, .cy = -20, .r = 46, .top = -64, .blush = false};
}

Head Carrot(cairo_t* cr, const Look& look) {
    // Three leaves fan out at -0.5, 0 and 0.5 radians, each turned around its own base at y -62.
    // The bases end up behind the body, which is painted next.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * 14, -62);
        cairo_rotate(cr, k * 0.5);
        PathEllipse(cr, 0, -18, 10, 24);
        FillOutlined(cr, look.second);
        cairo_restore(cr);
    }
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -62, -40);
        cairo_curve_to(cr, -64, -74, 64, -74, 62, -40);
        cairo_curve_to(cr, 58, 10, 20, 80, 2, 98);
        cairo_curve_to(cr, -2, 100, -4, 100, -6, 96);
        cairo_curve_to(cr, -24, 70, -58, 10, -62, -40);
        cairo_close_path(cr);
    };
    body();
    FillOutlined(cr, look.main);
    for (int k = 0; k < 4; ++k) {
        double y = 12 + k * 20.0;
        // The marks alternate sides and move inwards as the carrot narrows: k 0 runs from x -40 to
        // -24 at y 12, and k 1 from 30 to 14 at y 32.
        double half = 40 - k * 10.0;
        cairo_move_to(cr, (k % 2 ? 1 : -1) * half, y);
        cairo_line_to(cr, (k % 2 ? 1 : -1) * (half - 16), y + 2);
    }
    StrokeOnly(cr, Darker(look.main, 0.25), 3);
    Gloss(cr, -34, -42, 12, 7);
    return Head{.cx = 0, .cy = -28, .r = 48, .top = -64};
}

Head EasterEgg(cairo_t* cr, const Look& look) {
    // The outline is kept in one place because it is needed for the fill, the clip and the final
    // ink stroke, and the three must agree.
    auto egg = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -98);
        cairo_curve_to(cr, 46, -98, 72, -30, 72, 20);
        cairo_curve_to(cr, 72, 70, 40, 98, 0, 98);
        cairo_curve_to(cr, -40, 98, -72, 70, -72, 20);
        cairo_curve_to(cr, -72, -30, -46, -98, 0, -98);
        cairo_close_path(cr);
    };
    egg();
    FillOnly(cr, look.main);
    {
        egg();
        ClipScope clip(cr);
        cairo_new_path(cr);
        // The zigzag alternates between y 62 and 44, from x -80 to 88. The egg is at most 72 wide
        // on each side, so the clip cuts both ends.
        for (int i = 0; i <= 12; ++i) cairo_line_to(cr, -80 + i * 14, 56 + ((i % 2) ? -12 : 6));
        StrokeOnly(cr, look.second, 10);
        cairo_rectangle(cr, -80, 70, 160, 40);
        FillOnly(cr, look.accent);
        for (int i = 0; i < 5; ++i) {
            PathCircle(cr, -48 + i * 24, -70 + ((i % 2) ? 10 : 0), 5);
            FillOnly(cr, look.second);
        }
        Gloss(cr, -36, -50, 12, 7);
    }
    egg();
    Use(cr, kInk);
    cairo_stroke(cr);
    return Head{.cx = 0, .cy = -4, .r = 56, .top = -96, .hatScale = 0.85};
}

// The whole disc serves as the face, so the Head radius of 82 is close to the disc's 88, and the
// top of -78 is exactly the disc's upper edge.
Head Smiley(cairo_t* cr, const Look& look) {
    PathCircle(cr, 0, 10, 88);
    FillOutlined(cr, look.main);
    Gloss(cr, -46, -40, 20, 11);
    return Head{.cx = 0, .cy = 10, .r = 82, .top = -78, .hatScale = 0.75, .eyeScale = 0.95};
}

Head SportsBall(cairo_t* cr, const Look& look) {
    double cx = 0, cy = 12, r = 84;
    // The family member, not look.variant, decides the ball, so a set shows a different sport for
    // each member. There is no default, so a new Member needs its own case here.
    switch (look.member) {
        case Member::Dad:
            SoccerBall(cr, cx, cy, r);
            break;
        case Member::Mom:
            BasketBall(cr, cx, cy, r);
            break;
        case Member::Bro:
            BaseBall(cr, cx, cy, r);
            break;
        case Member::Sis:
            TennisBall(cr, cx, cy, r);
            break;
        case Member::Baby:
            BeachBall(cr, cx, cy, r);
            break;
    }
    {
        // The ball's surface is already painted; this clip only limits the highlight, and the
        // circle is built again below for the outline.
        PathCircle(cr, cx, cy, r);
        ClipScope clip(cr);
        Gloss(cr, cx - r * 0.5, cy - r * 0.5, r * 0.22, r * 0.12, 0.5);
    }
    PathCircle(cr, cx, cy, r);
    Use(cr, kInk);
    cairo_stroke(cr);
    // Faces sit on a light patch so they read on every ball pattern.
    PathEllipse(cr, cx, cy + 6, r * 0.62, r * 0.5);
    FillOnly(cr, WithAlpha(kWhite, 0.55));
    // The Head radius is 0.72 r, about 60, and the centre is 4 below the ball's, close to the
    // middle of the light patch.
    return Head{.cx = cx, .cy = cy + 4, .r = r * 0.72, .top = cy - r, .hatScale = 0.9};
}

// The ring is painted first, then the cap over its lower edge, then the ball over the bottom 6
// units of the cap, so each part seems to be fixed into the next.
Head Ornament(cairo_t* cr, const Look& look) {
    double cx = 0, cy = 14, r = 78;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - r - 22, 9, 0, 2 * kPi);
    StrokeOnly(cr, kGold, 4);
    PathRoundRect(cr, cx - 18, cy - r - 16, 36, 22, 5);
    FillOutlined(cr, kGold);
    PathCircle(cr, cx, cy, r);
    FillOnly(cr, look.main);
    {
        PathCircle(cr, cx, cy, r);
        ClipScope clip(cr);
        // Variant 0 gets a zigzag with a straight band above it; any other value gets the ring of
        // stars.
        if (look.variant == 0) {
            cairo_new_path(cr);
            for (int i = 0; i <= 14; ++i)
                cairo_line_to(cr, -84 + i * 12, cy + 50 + ((i % 2) ? -12 : 4));
            StrokeOnly(cr, look.second, 9);
            cairo_rectangle(cr, -90, cy - 62, 180, 12);
            FillOnly(cr, look.second);
        } else {
            for (int i = 0; i < 7; ++i) {
                double a = i * 2 * kPi / 7;
                // Seven stars sit 64 from the centre. With an outer radius of 11 they reach 75,
                // just inside the ball's 78.
                PathStar(cr, cx + 64 * std::cos(a), cy + 64 * std::sin(a), 11, 5, 5);
                FillOnly(cr, look.second);
            }
        }
        Gloss(cr, cx - r * 0.5, cy - r * 0.5, r * 0.22, r * 0.12, 0.6);
    }
    PathCircle(cr, cx, cy, r);
    Use(cr, kInk);
    cairo_stroke(cr);
    return Head{.cx = cx, .cy = cy, .r = r * 0.78, .top = cy - r - 4, .hatScale = 0.9};
}

// The leg runs from x -20 to 62 and the foot points left. The Head is centred on x 21, the middle
// of both leg and cuff.
Head Sock(cairo_t* cr, const Look& look) {
    auto sock = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -20, -66);
        cairo_line_to(cr, 62, -66);
        cairo_line_to(cr, 62, 40);
        cairo_curve_to(cr, 62, 90, 30, 98, -20, 98);
        cairo_line_to(cr, -60, 98);
        cairo_curve_to(cr, -96, 98, -96, 46, -60, 46);
        cairo_line_to(cr, -20, 46);
        cairo_close_path(cr);
    };
    sock();
    FillOnly(cr, look.main);
    {
        sock();
        ClipScope clip(cr);
        // Only the foot is striped: bars 7 high start at y 52, 68 and 84. They collect in one path
        // and share the fill after the loop.
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, -100, 52 + k * 16, 200, 7);
        }
        FillOnly(cr, look.second);
        // Circles at the lower right corner and at the left end become heel and toe patches once
        // the clip trims them to the sock.
        PathCircle(cr, 50, 90, 20);
        PathCircle(cr, -84, 80, 18);
        FillOnly(cr, look.accent);
    }
    sock();
    Use(cr, kInk);
    cairo_stroke(cr);
    // The cuff comes after the outline because it has to cover the leg's inked top edge at y -66;
    // it spans y -96 to -62.
    PathRoundRect(cr, -30, -96, 102, 34, 16);
    FillOutlined(cr, kWhite);
    return Head{.cx = 21, .cy = -14, .r = 44, .top = -96, .hatScale = 1.0};
}

}  // namespace ff::baker::bodies
