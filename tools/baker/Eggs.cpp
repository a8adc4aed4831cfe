// Eggs and their pieces. The crack lines are fixed zigzags, so the pieces of every egg look fit
// together exactly like the whole egg.
#include "Eggs.h"

#include <algorithm>
#include <array>

#include "BodyParts.h"
#include "Prng.h"
#include "Shapes.h"

namespace ff::baker {

namespace {

// Drawing uses canvas pixels with y down, and the centre is (100, 130). Whole egg and pieces share
// this one space: PieceRegion cuts it up, PaintEgg fills it, and Crop measures each piece's offset
// from this centre.
constexpr double kCx = kEggWidth / 2.0, kCy = kEggHeight / 2.0;
// Mean heights of the two cracks. PieceRegion swings 10 pixels either side, so the top crack runs
// between y 86 and 106 and the bottom one between 186 and 206.
constexpr double kTopCrack = 96, kBottomCrack = 196;

// Only builds the path, so callers can fill, clip or stroke the same outline. It spans 8 to 192
// across and 8 to 252 down, which leaves room for the outer 3 pixels of the 6 pixel rim.
void EggPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, 8);
    cairo_curve_to(cr, kCx + 60, 8, kCx + 92, 100, kCx + 92, 160);
    cairo_curve_to(cr, kCx + 92, 222, kCx + 52, 252, kCx, 252);
    cairo_curve_to(cr, kCx - 52, 252, kCx - 92, 222, kCx - 92, 160);
    cairo_curve_to(cr, kCx - 92, 100, kCx - 60, 8, kCx, 8);
    cairo_close_path(cr);
}

// Paints everything inside the current clip, not a shape, so it must run under PaintEgg's egg
// clip. The inner circle sits up and to the left, which puts the light there. Alpha of the two
// colours is ignored.
void Radial(cairo_t* cr, Rgb light, Rgb dark) {
    cairo_pattern_t* g = cairo_pattern_create_radial(kCx - 30, 80, 10, kCx, kCy, 150);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Even points lie at y + height and odd ones at y - height, so height is half the full swing. The
// first line_to after new_path acts as a move_to.
void Zigzag(cairo_t* cr, double y, double height, Rgb colour, double width) {
    cairo_new_path(cr);
    for (int i = 0; i <= 10; ++i) cairo_line_to(cr, i * 20.0, y + ((i % 2) ? -height : height));
    StrokeOnly(cr, colour, width);
}

void Band(cairo_t* cr, double y, double height, Rgb colour) {
    cairo_rectangle(cr, 0, y, kEggWidth, height);
    FillOnly(cr, colour);
}

// Three rows of four, with the middle row shifted by half a column. For i = 5 the column is 1 and
// the row is 1, giving x = 25 + 50 + 25 = 100 and y = 55 + 65 = 120.
void Dots(cairo_t* cr, double radius, Rgb colour) {
    for (int i = 0; i < 12; ++i) {
        PathCircle(cr, 25 + (i % 4) * 50 + ((i / 4) % 2) * 25, 55 + (i / 4) * 65, radius);
        FillOnly(cr, colour);
    }
}

// Bright painted eggs, each in its own colours, as a child would paint them.
void DecoratePainted(cairo_t* cr, EggLook look) {
    switch (look) {
        case EggLook::SkyStripes:
            Radial(cr, Hex(0xdff3ff), Hex(0x7cc4f4));
            Band(cr, 70, 18, Hex(0xffffff));
            Band(cr, 150, 18, Hex(0xffffff));
            Band(cr, 200, 10, Hex(0xffd23c));
            break;
        case EggLook::MintDots:
            Radial(cr, Hex(0xe6fff0), Hex(0x7fdcaa));
            Dots(cr, 11, Hex(0xffffff, 0.9));
            break;
        case EggLook::LemonZigzag:
            Radial(cr, Hex(0xfffbd8), Hex(0xffd94a));
            Zigzag(cr, 100, 12, Hex(0xff7a59), 9);
            Zigzag(cr, 170, 12, Hex(0x4aa8ff), 9);
            break;
        case EggLook::PeachBands:
            Radial(cr, Hex(0xffe9dc), Hex(0xff9f7a));
            Band(cr, 110, 30, Hex(0xb78cff));
            // The wave runs along the middle of the band, which covers 110 to 140. Its swing of
            // 117 to 133 keeps the stroke inside.
            Zigzag(cr, 125, 8, Hex(0xffffff), 6);
            break;
        case EggLook::LilacSpots:
            Radial(cr, Hex(0xf3e8ff), Hex(0xb792f0));
            Dots(cr, 8, Hex(0xffe066));
            Zigzag(cr, 190, 10, Hex(0xffffff), 7);
            break;
        default:
            break;
    }
}

void Decorate(cairo_t* cr, EggLook look) {
    // Seeded from the look alone, because EggPieces repaints the egg for each piece and the
    // speckles and sprinkles must fall in the same places each time. Renumbering the enum would
    // move them.
    Prng rng(static_cast<std::uint64_t>(look) + 11);
    switch (look) {
        case EggLook::Plain:
            Radial(cr, Hex(0xfffdf6), Hex(0xf0e2c8));
            for (int i = 0; i < 14; ++i) {
                PathCircle(cr, rng.Uniform(30, 170), rng.Uniform(30, 240), rng.Uniform(2, 4));
                FillOnly(cr, Hex(0xd9c4a0, 0.6));
            }
            break;
        case EggLook::MilkChocolate:
            Radial(cr, Hex(0xb06a3a), Hex(0x6b3a1f));
            cairo_new_path(cr);
            // Points alternate between 156 and 136, so this wave is centred on 146 rather than
            // 150.
            for (int i = 0; i <= 10; ++i) cairo_line_to(cr, i * 20.0, 150 + ((i % 2) ? -14 : 6));
            StrokeOnly(cr, Hex(0xfff3e0), 8);
            break;
        case EggLook::GoldFoil:
            Radial(cr, Hex(0xfff0a0), Hex(0xe0a020));
            cairo_rectangle(cr, 0, 140, kEggWidth, 26);
            FillOnly(cr, Hex(0xe8283c));
            break;
        case EggLook::DarkChocolate:
            Radial(cr, Hex(0x7a4a30), Hex(0x3a2014));
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                for (int i = 0; i <= 10; ++i)
                    cairo_line_to(cr, i * 20.0, 70 + k * 60 + ((i % 2) ? -8 : 8));
                StrokeOnly(cr, Hex(0xfff8ee), 5);
            }
            break;
        case EggLook::PinkFoil:
            Radial(cr, Hex(0xffc2dc), Hex(0xff5fa8));
            for (int i = 0; i < 12; ++i) {
                PathCircle(cr, 20 + (i % 4) * 50 + ((i / 4) % 2) * 25, 60 + (i / 4) * 60, 10);
                FillOnly(cr, WithAlpha(Hex(0xffffff), 0.85));
            }
            break;
        case EggLook::Sprinkled: {
            Radial(cr, Hex(0xa0683c), Hex(0x5a3018));
            PathDripCap(cr, kCx, 130, 130, 90, 6);
            FillOnly(cr, Hex(0xffc2dc));
            DrawSprinkles(cr, rng, kCx, 50, 80, 26);
            break;
        }
        default:
            DecoratePainted(cr, look);
            break;
    }
}

// The region of each piece, as a polygon bounded by the zigzag cracks.
void PieceRegion(cairo_t* cr, const std::string& piece) {
    // Both neighbours of a crack take their points from this one function, so their edges
    // coincide. Odd points are the higher ones: the middle point, i = 5, is at 86 on the top
    // crack.
    auto zig = [](double y, int i) { return y + ((i % 2) ? -10.0 : 10.0); };
    cairo_new_path(cr);
    if (piece == "top") {
        cairo_move_to(cr, -10, -10);
        cairo_line_to(cr, kEggWidth + 10, -10);
        // Runs right to left because the path has just reached the right-hand corner; the other
        // direction would make the polygon cross itself.
        for (int i = 10; i >= 0; --i) cairo_line_to(cr, i * 20.0, zig(kTopCrack, i));
    } else if (piece == "bottom") {
        for (int i = 0; i <= 10; ++i) cairo_line_to(cr, i * 20.0, zig(kBottomCrack, i));
        cairo_line_to(cr, kEggWidth + 10, kEggHeight + 10);
        cairo_line_to(cr, -10, kEggHeight + 10);
    } else {
        // Any name other than top, bottom or left gives the right piece.
        bool left = piece == "left";
        double edge = left ? -10 : kEggWidth + 10;
        cairo_move_to(cr, edge, zig(kTopCrack, left ? 0 : 10));
        // Both halves walk from their outer side to the middle point at x = 100: left takes i = 0
        // to 5, right takes 10 down to 5. The loop ends at to + step so that the middle point is
        // included.
        int from = left ? 0 : 10, to = 5, step = left ? 1 : -1;
        for (int i = from; i != to + step; i += step)
            cairo_line_to(cr, i * 20.0, zig(kTopCrack, i));
        // The crack down the middle, the same for both halves. It joins (100, 86) to (100, 186)
        // through (88, 116), (112, 136), (88, 156) and (112, 176).
        for (int k = 1; k <= 4; ++k)
            cairo_line_to(cr, kCx + ((k % 2) ? -12 : 12),
                          kTopCrack + k * (kBottomCrack - kTopCrack) / 5);
        // Goes back outwards along the bottom crack, so the polygon closes along its outer side
        // beyond the canvas.
        for (int i = to; i != from - step; i -= step)
            cairo_line_to(cr, i * 20.0, zig(kBottomCrack, i));
        cairo_line_to(cr, edge, zig(kBottomCrack, from));
    }
    cairo_close_path(cr);
}

void PaintEgg(cairo_t* cr, EggLook look) {
    cairo_set_line_width(cr, 6);
    EggPath(cr);
    FillOnly(cr, kWhite);
    {
        EggPath(cr);
        ClipScope clip(cr);
        Decorate(cr, look);
        cairo_save(cr);
        cairo_translate(cr, kCx - 42, 70);
        cairo_rotate(cr, -0.5);
        PathEllipse(cr, 0, 0, 14, 30);
        cairo_restore(cr);
        FillOnly(cr, WithAlpha(kWhite, 0.5));
    }
    // The rim comes last and outside the clip, so it covers the edge of the decoration and keeps
    // its full width.
    EggPath(cr);
    Use(cr, kInk);
    cairo_stroke(cr);
}

// Finds the box around all pixels with non-zero alpha, the top byte of each pixel. The box starts
// inside out, so the canvas must hold at least one such pixel.
Canvas Crop(const Canvas& full, double& centreX, double& centreY) {
    full.Flush();
    int x0 = full.Width(), y0 = full.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < full.Height(); ++y) {
        const std::uint32_t* row = full.Row(y);
        for (int x = 0; x < full.Width(); ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    Canvas out(x1 - x0 + 1, y1 - y0 + 1);
    cairo_set_source_surface(out.Cr(), full.Surface(), -x0, -y0);
    cairo_paint(out.Cr());
    // The + 1 measures to the far edge of the last pixel, and y is flipped to point up. A box over
    // rows 5 to 105 has its middle at 55.5, giving centreY = 130 - 55.5 = 74.5.
    centreX = (x0 + x1 + 1) / 2.0 - kCx;
    centreY = kCy - (y0 + y1 + 1) / 2.0;
    return out;
}

}  // namespace

Canvas EggPicture(EggLook look) {
    Canvas c(kEggWidth, kEggHeight);
    PaintEgg(c.Cr(), look);
    return c;
}

std::vector<EggPiece> EggPieces(EggLook look) {
    std::vector<EggPiece> pieces;
    for (const char* name : {"top", "left", "right", "bottom"}) {
        Canvas full(kEggWidth, kEggHeight);
        cairo_t* cr = full.Cr();
        {
            PieceRegion(cr, name);
            ClipScope clip(cr);
            PaintEgg(cr, look);
        }
        // The broken edge gets the same ink as the shell's rim.
        cairo_set_line_width(cr, 5);
        {
            // Clipping to the egg hides the region's outer sides, leaving ink only along the
            // cracks. The piece's own clip has ended by now, so the stroke reaches 2.5 pixels past
            // the crack and neighbouring pieces overlap slightly.
            EggPath(cr);
            ClipScope clip(cr);
            PieceRegion(cr, name);
            Use(cr, kInk);
            cairo_stroke(cr);
        }
        // The 1 by 1 canvas only fills the slot until Crop supplies the real picture and both
        // centre values.
        EggPiece piece{name, Canvas(1, 1), 0, 0};
        piece.picture = Crop(full, piece.centreX, piece.centreY);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

nlohmann::json EggLayout(const std::vector<EggPiece>& pieces) {
    nlohmann::json list = nlohmann::json::array();
    for (const EggPiece& p : pieces)
        list.push_back({{"piece", p.name},
                        {"width", p.picture.Width()},
                        {"height", p.picture.Height()},
                        {"x", p.centreX},
                        {"y", p.centreY}});
    return {{"egg", {{"width", kEggWidth}, {"height", kEggHeight}}},
            {"units", "piece centre in pixels from the egg's centre, y up"},
            {"pieces", list}};
}

}  // namespace ff::baker
