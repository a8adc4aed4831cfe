// Ice creams: cones, popsicles, sundaes, soft serve, sandwiches and cups; one style per set.
#include <array>
#include <cmath>
#include <numbers>

#include "Bodies.h"
#include "BodyParts.h"
#include "Canvas.h"
#include "Shapes.h"

namespace ff::baker::bodies {

namespace {

// Draws the ice cream bodies on a cairo context, in coordinates that run roughly from -100 to 100
// with y growing downwards. IceCream picks a drawing function from look.variant; that function
// paints its parts back to front and returns a Head with the position and size for what is added
// later. The functions share the context's current path and clip, so order matters. A patterned
// shape is filled, clipped and decorated, and its path is then built again so that the ink outline
// lies on top of the pattern.
constexpr Rgb kWaffle = Hex(0xe9b46a);
constexpr Rgb kWaffleLine = Hex(0xb97a35);
constexpr Rgb kChocolate = Hex(0x6b3a1f);
constexpr Rgb kStickWood = Hex(0xf2d29b);
constexpr Rgb kCherry = Hex(0xe8283c);

// IceCream compares look.variant with these values, so their order fixes which number gives which
// style: 0 is the plain cone and 9 the melting one. Inserting a style in the middle shifts all
// those after it.
enum Style {
    kCone,
    kPopsicle,
    kSundae,
    kSoftServe,
    kDoubleCone,
    kSandwich,
    kDipped,
    kCup,
    kRocket,
    kMelting
};

// The cone narrows from 2 * halfWidth at topY to 8 units at y 97. The path is built three times,
// for the fill, the clip and the outline, because cairo's clip and stroke both clear the current
// path.
void Cone(cairo_t* cr, double topY, double halfWidth) {
    auto path = [&] {
        PathPolygon(cr, {{-halfWidth, topY}, {halfWidth, topY}, {4, 97}, {-4, 97}});
    };
    path();
    FillOnly(cr, kWaffle);
    {
        path();
        ClipScope clip(cr);
        // The waffle area is a plain rectangle reaching y 100, so it needs the clip to follow the
        // slanted sides.
        DrawWaffle(cr, -halfWidth, topY, halfWidth, 100, kWaffleLine);
    }
    path();
    Use(cr, kInk);
    cairo_stroke(cr);
}

// The lower edge is passed as 0.55 r below the centre; for the sundae's r of 62 at y -20 that is
// about y 14. Sprinkles are centred 0.35 r above the centre with a spread of 0.55 r, so they stay
// near the top. The generator is local and seeded, so the scoop does not disturb any other random
// sequence.
void Scoop(cairo_t* cr, double cx, double cy, double r, Rgb flavour, unsigned seed,
           bool sprinkles) {
    PathDripCap(cr, cx, cy, r, cy + r * 0.55, 6);
    FillOutlined(cr, flavour);
    if (sprinkles) {
        Prng rng(seed);
        DrawSprinkles(cr, rng, cx, cy - r * 0.35, r * 0.55, 12);
    }
    Gloss(cr, cx - r * 0.45, cy - r * 0.45, r * 0.2, r * 0.11);
}

// The stem starts 10 units above the centre, inside the radius of 12, so the fruit painted
// afterwards hides its lower end. The stem begins with a bare move_to, which does not clear the
// path, so callers must leave no unfinished path behind.
void Cherry(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 10);
    cairo_curve_to(cr, x + 2, y - 22, x + 10, y - 26, x + 16, y - 26);
    StrokeOnly(cr, kInk, 3);
    PathCircle(cr, x, y, 12);
    FillOutlined(cr, kCherry);
    PathCircle(cr, x - 4, y - 4, 3);
    FillOnly(cr, WithAlpha(kWhite, 0.7));
}

void PopsiclePath(cairo_t* cr, double top, double bottom, double halfWidth) {
    PathRoundRect(cr, -halfWidth, top, 2 * halfWidth, bottom - top, halfWidth * 0.9);
}

// Both popsicle styles share this body; dipped selects a chocolate top with sprinkles in place of
// a coloured band at the bottom. The stick goes first so that the body covers its upper end.
Head Popsicle(cairo_t* cr, const Look& look, bool dipped) {
    DrawStick(cr, 0, 30, 99, 22, kStickWood);
    PopsiclePath(cr, -96, 52, 56);
    FillOnly(cr, look.main);
    {
        PopsiclePath(cr, -96, 52, 56);
        ClipScope clip(cr);
        if (dipped) {
            // The coating ends at y -44, and seven ellipses centred on that line make its drips.
            // They are 15 wide and 15 apart, so they touch, and their radii alternate between 12
            // and 6, giving tips at y -32 and -38.
            cairo_rectangle(cr, -60, -100, 120, 56);
            FillOnly(cr, kChocolate);
            for (int i = 0; i < 7; ++i) {
                double x = -45 + i * 15;
                PathEllipse(cr, x, -44, 7.5, (i % 2) ? 6 : 12);
                FillOnly(cr, kChocolate);
            }
            Prng rng(look.seed);
            DrawSprinkles(cr, rng, 0, -72, 40, 10);
        } else {
            // The band runs to y 58 although the body ends at 52; the clip gives it the rounded
            // corners.
            cairo_rectangle(cr, -60, 8, 120, 50);
            FillOnly(cr, look.second);
        }
        Gloss(cr, -30, -70, 10, 26, 0.4);
    }
    PopsiclePath(cr, -96, 52, 56);
    Use(cr, kInk);
    cairo_stroke(cr);
    return Head{.cx = 0, .cy = -18, .r = 52, .top = -96, .noHair = true};
}

// Two clipped bands split the body into three colours: second above y -50, main down to y 30 and
// accent below. The Head top is -66 rather than the tip at -98, where the body is too narrow.
Head Rocket(cairo_t* cr, const Look& look) {
    DrawStick(cr, 0, 40, 99, 20, kStickWood);
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -98);
        cairo_curve_to(cr, 40, -80, 56, -40, 56, 0);
        cairo_line_to(cr, 56, 40);
        cairo_curve_to(cr, 56, 56, 40, 58, 30, 58);
        cairo_line_to(cr, -30, 58);
        cairo_curve_to(cr, -40, 58, -56, 56, -56, 40);
        cairo_line_to(cr, -56, 0);
        cairo_curve_to(cr, -56, -40, -40, -80, 0, -98);
        cairo_close_path(cr);
    };
    body();
    FillOnly(cr, look.main);
    {
        body();
        ClipScope clip(cr);
        cairo_rectangle(cr, -60, -110, 120, 60);
        FillOnly(cr, look.second);
        cairo_rectangle(cr, -60, 30, 120, 40);
        FillOnly(cr, look.accent);
        Gloss(cr, -30, -30, 9, 24, 0.4);
    }
    body();
    Use(cr, kInk);
    cairo_stroke(cr);
    return Head{.cx = 0, .cy = -6, .r = 48, .top = -66, .hatScale = 0.9, .noHair = true};
}

// Layers overlap on purpose: the filling covers the top 6 units of the lower wafer, and the upper
// wafer covers the top 2 units of the filling.
Head Sandwich(cairo_t* cr, const Look& look) {
    PathRoundRect(cr, -82, 36, 164, 36, 14);
    FillOutlined(cr, kChocolate);
    PathRoundRect(cr, -74, -36, 148, 78, 10);
    FillOutlined(cr, look.main);
    PathRoundRect(cr, -82, -70, 164, 36, 14);
    FillOutlined(cr, kChocolate);
    for (int i = 0; i < 6; ++i) {
        // Rows at y -52 and 54 are the middles of the two wafers, each 36 high. All circles share
        // the one fill after the loop.
        PathCircle(cr, -60 + i * 24, -52, 3);
        PathCircle(cr, -60 + i * 24, 54, 3);
    }
    FillOnly(cr, Darker(kChocolate, 0.35));
    return Head{.cx = 0, .cy = 2, .r = 46, .top = -70, .noHair = true};
}

// The stem is painted before the foot and bowl, which hide its ends. The sauce ellipse comes after
// the scoop to cover the bowl's rim and the scoop's lower edge.
Head Sundae(cairo_t* cr, const Look& look) {
    PathRoundRect(cr, -10, 60, 20, 30, 4);
    FillOutlined(cr, Hex(0xd9f2ff));
    PathEllipse(cr, 0, 92, 46, 8);
    FillOutlined(cr, Hex(0xd9f2ff));
    cairo_new_path(cr);
    cairo_move_to(cr, -84, 0);
    cairo_curve_to(cr, -80, 50, -40, 66, 0, 66);
    cairo_curve_to(cr, 40, 66, 80, 50, 84, 0);
    cairo_close_path(cr);
    FillOutlined(cr, WithAlpha(Hex(0xd9f2ff), 0.95));
    Scoop(cr, 0, -20, 62, look.main, look.seed, false);
    PathEllipse(cr, 0, 2, 84, 12);
    FillOutlined(cr, look.second);
    Cherry(cr, 6, -86);
    return Head{.cx = 0, .cy = -26, .r = 54, .top = -80};
}

// The tiers are stacked from the bottom up, each overlapping the one below. Only index 1 is odd,
// so the colours run main, second, main, and the tip repeats main.
Head SoftServe(cairo_t* cr, const Look& look) {
    Cone(cr, 30, 52);
    std::array<double, 3> ys = {12, -24, -56};
    std::array<double, 3> rx = {66, 54, 38};
    for (int i = 0; i < 3; ++i) {
        PathEllipse(cr, 0, ys[static_cast<size_t>(i)], rx[static_cast<size_t>(i)], 26);
        FillOutlined(cr, i % 2 ? look.second : look.main);
    }
    PathPolygon(cr, {{-22, -72}, {22, -72}, {6, -98}});
    FillOutlined(cr, look.main);
    return Head{.cx = 0, .cy = -14, .r = 50, .top = -80, .hatScale = 0.8, .noHair = true};
}

// The upper scoop is painted first so the lower one sits in front. The Head is centred on the
// lower scoop, which gets no sprinkles, while its top is near the upper scoop's.
Head DoubleCone(cairo_t* cr, const Look& look) {
    Cone(cr, 40, 50);
    Scoop(cr, 0, -52, 40, look.second, look.seed, true);
    Scoop(cr, 0, 4, 54, look.main, look.seed, false);
    return Head{.cx = 0, .cy = 2, .r = 48, .top = -90, .hatScale = 0.8};
}

// The three scoops come before the bowl, which hides their lower parts. The rim is last, from y 10
// to 26, and covers the bowl's upper edge at 18.
Head Cup(cairo_t* cr, const Look& look) {
    PathCircle(cr, -34, 0, 36);
    FillOutlined(cr, look.second);
    PathCircle(cr, 36, -6, 36);
    FillOutlined(cr, look.accent);
    Scoop(cr, 0, -20, 52, look.main, look.seed, true);
    auto bowl = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -86, 18);
        cairo_line_to(cr, 86, 18);
        cairo_curve_to(cr, 80, 70, 50, 96, 0, 96);
        cairo_curve_to(cr, -50, 96, -80, 70, -86, 18);
        cairo_close_path(cr);
    };
    bowl();
    FillOnly(cr, kWaffle);
    {
        bowl();
        ClipScope clip(cr);
        DrawWaffle(cr, -90, 18, 90, 100, kWaffleLine);
    }
    bowl();
    Use(cr, kInk);
    cairo_stroke(cr);
    PathRoundRect(cr, -90, 10, 180, 16, 8);
    FillOutlined(cr, Lighter(kWaffle, 0.2));
    return Head{.cx = 0, .cy = -26, .r = 48, .top = -72};
}

Head ConeWithScoop(cairo_t* cr, const Look& look, bool melting) {
    Cone(cr, 22, 56);
    Scoop(cr, 0, -22, 66, look.main, look.seed, melting);
    if (melting) {
        // The chocolate cap uses radius 68 against the scoop's 66, so it also covers the scoop's
        // outline at the top.
        PathDripCap(cr, 0, -22, 68, -50, 5);
        FillOutlined(cr, kChocolate);
        // The offset of 7 gives these sprinkles a different seed from those Scoop has just drawn.
        Prng rng(look.seed + 7);
        DrawSprinkles(cr, rng, 0, -66, 28, 8);
    } else {
        Cherry(cr, 8, -92);
    }
    return Head{.cx = 0, .cy = -16, .r = 56, .top = -86};
}

}  // namespace

Head IceCream(cairo_t* cr, const Look& look) {
    switch (look.variant) {
        case kCone:
            return ConeWithScoop(cr, look, false);
        case kPopsicle:
            return Popsicle(cr, look, false);
        case kSundae:
            return Sundae(cr, look);
        case kSoftServe:
            return SoftServe(cr, look);
        case kDoubleCone:
            return DoubleCone(cr, look);
        case kSandwich:
            return Sandwich(cr, look);
        case kDipped:
            return Popsicle(cr, look, true);
        case kCup:
            return Cup(cr, look);
        case kRocket:
            return Rocket(cr, look);
        case kMelting:
            return ConeWithScoop(cr, look, true);
    }
    // A variant outside the Style values falls through the switch and gets the plain cone.
    return ConeWithScoop(cr, look, false);
}

}  // namespace ff::baker::bodies
