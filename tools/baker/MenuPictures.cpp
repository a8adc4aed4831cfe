// Menu pictures.
#include "MenuPictures.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "CharacterSets.h"
#include "MemberPainter.h"
#include "Shapes.h"
#include "Symbols.h"

namespace ff::baker {

namespace {

// Draws the menu's art with cairo; the functions called from outside each return a fresh canvas,
// and nothing drawn is kept between calls. The buttons lay down their base shape first and put
// symbols on top, since later drawing covers earlier drawing. ThemeIcon goes a step further: it
// looks up a character set by name, lets PaintSingle draw one member of it and pastes that figure
// onto a tile. A theme, set or button name that matches nothing ends in a std::runtime_error, not
// a blank picture.
constexpr Rgb kMuted = Hex(0x8a94b8);

// Returns the first set with this exact name. The reference points into the collection that
// CharacterSets() yields, so that collection must outlive the call.
const CharacterSet& SetNamed(const std::string& name) {
    for (const CharacterSet& s : CharacterSets())
        if (s.name == name) return s;
    throw std::runtime_error("no character set " + name);
}

void SelectTitleFont(cairo_t* cr) {
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_font_face_t* face = cairo_get_font_face(cr);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS)
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

}  // namespace

// Works in two passes over the text: the first adds up the letter advances at a trial size, the
// second draws each letter separately at the size that fits, so that every letter can have its own
// tilt, offset and colour.
Canvas MenuTitle() {
    constexpr int w = 900, h = 220;
    constexpr std::array<Rgb, 6> colours = {Hex(0xff4d5e), Hex(0xff9f1c), Hex(0xffd93d),
                                            Hex(0x4cc96b), Hex(0x4f8dff), Hex(0xa66bff)};
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    SelectTitleFont(cr);
    const std::string text = "FINGER FAMILY";
    double fontSize = 150;
    cairo_set_font_size(cr, fontSize);
    double total = 0;
    for (char ch : text) {
        std::string letter(1, ch);
        cairo_text_extents_t e;
        cairo_text_extents(cr, letter.c_str(), &e);
        total += e.x_advance;
    }
    // Scales the trial size so the advances fill the width less 35 pixels at each side. If the
    // letters measured 1000 at size 150, the size becomes 150 * 830 / 1000 = 124.5.
    fontSize *= (w - 70) / total;
    cairo_set_font_size(cr, fontSize);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Centres the ascent-to-descent box on the canvas, then lifts it by 6. An ascent of 120 and a
    // descent of 30 would give 110 + 45 - 6 = 149.
    double x = 35, baseline = h / 2.0 + (fe.ascent - fe.descent) / 2.0 - 6;
    int colourIndex = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        std::string letter(1, text[i]);
        cairo_text_extents_t e;
        cairo_text_extents(cr, letter.c_str(), &e);
        if (text[i] != ' ') {
            SavedState keep(cr);
            double bounce = (i % 2 == 0) ? -8 : 8;
            double cx = x + e.x_advance / 2;
            // The origin moves to the middle of the letter's baseline before the rotation, so the
            // letter tilts about that point; starting half an advance to the left centres it there
            // again.
            cairo_translate(cr, cx, baseline + bounce);
            cairo_rotate(cr, (i % 2 == 0) ? -0.07 : 0.06);
            cairo_move_to(cr, -e.x_advance / 2, 0);
            cairo_text_path(cr, letter.c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // Strokes straddle the path, so the widest goes first: ink reaches 15 pixels out,
            // white covers the inner 9, and a 6 pixel ink rim remains. The fill comes last and
            // hides the halves that fell inside the letter.
            cairo_set_line_width(cr, 30);
            Use(cr, kInk);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 18);
            Use(cr, kWhite);
            cairo_stroke_preserve(cr);
            // Counts drawn letters only, so the space uses up no colour and both six-letter words
            // run through the same six colours.
            Rgb col = colours[static_cast<size_t>(colourIndex++ % 6)];
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -fe.ascent, 0, 0);
            Rgb light = Lighter(col, 0.3);
            cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(g, 1, col.r, col.g, col.b);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        x += e.x_advance;
    }
    return c;
}

// The button's centre lies 8 pixels above the canvas centre, leaving 12 pixels free above the
// circle and 28 below it.
Canvas RhymeButton() {
    Canvas c(360, 360);
    RoundButton(c.Cr(), 180, 172, 160, Hex(0xff6f91));
    MusicNotes(c.Cr(), 166, 150, 170);
    LittleHand(c.Cr(), 250, 250, 90, 0.35);
    return c;
}

Canvas PlayButton() {
    Canvas c(360, 360);
    RoundButton(c.Cr(), 180, 172, 160, Hex(0x4cc96b));
    PlaySymbol(c.Cr(), 190, 172, 170);
    StarSymbol(c.Cr(), 95, 95, 54, Hex(0xffd93d));
    StarSymbol(c.Cr(), 270, 262, 44, Hex(0xffd93d));
    return c;
}

Canvas SettingsButton() {
    Canvas c(120, 120);
    RoundButton(c.Cr(), 60, 57, 52, kMuted);
    GearSymbol(c.Cr(), 60, 57, 62, Hex(0xe8ecf6));
    return c;
}

Canvas QuitButton() {
    Canvas c(120, 120);
    RoundButton(c.Cr(), 60, 57, 52, kMuted);
    DoorSymbol(c.Cr(), 58, 57, 60);
    return c;
}

Canvas Panel(int width, int height) {
    Canvas c(width, height);
    cairo_t* cr = c.Cr();
    double m = 14, r = 48;
    // Eight faint layers, largest first, build a soft shadow: the rim gets one layer, while the
    // middle gets all eight and reaches about 25% opacity (1 - 0.965^8).
    for (int k = 8; k >= 1; --k) {
        PathRoundRect(cr, m - k, m + 8 - k, width - 2 * m + 2 * k, height - 2 * m + 2 * k, r + k);
        FillOnly(cr, Hex(0x1a1030, 0.035));
    }
    // The body stops 20 pixels above the canvas bottom, 6 more than its top margin, which leaves
    // the shadow visible below it.
    PathRoundRect(cr, m, m, width - 2 * m, height - 2 * m - 6, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, m, 0, height - m);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.99, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.94, 0.95, 0.99);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 6);
    Use(cr, Hex(0xc5cbe3));
    cairo_stroke(cr);
    // The inner line keeps 14 pixels from the body on all sides; the 34 is twice 14 plus the 6 by
    // which the body was shortened.
    PathRoundRect(cr, m + 14, m + 14, width - 2 * m - 28, height - 2 * m - 34, r - 12);
    cairo_set_line_width(cr, 2.5);
    Use(cr, Hex(0xe2e6f3));
    cairo_stroke(cr);
    return c;
}

// Both states use the same box geometry, so swapping one picture for the other does not shift the
// box.
Canvas Checkbox(bool on) {
    Canvas c(96, 96);
    cairo_t* cr = c.Cr();
    PathRoundRect(cr, 10, 12, 76, 76, 18);
    FillOnly(cr, Hex(0x1a1030, 0.15));
    PathRoundRect(cr, 10, 8, 76, 76, 18);
    cairo_set_line_width(cr, 6);
    FillOutlined(cr, on ? Hex(0xe9fbe9) : kWhite, on ? Hex(0x2f9e5a) : Hex(0x8a94b8));
    if (on) TickSymbol(cr, 50, 44, 80, Hex(0x4cc96b));
    return c;
}

Canvas WideButton() {
    Canvas c(360, 110);
    BoxButton(c.Cr(), 10, 8, 340, 88, 40, Hex(0x4f8dff));
    return c;
}

Canvas CloseButton() {
    Canvas c(100, 100);
    RoundButton(c.Cr(), 50, 48, 44, Hex(0xf06a6a));
    CrossSymbol(c.Cr(), 50, 48, 64, kWhite);
    return c;
}

Canvas ThemeIcon(const std::string& theme) {
    struct Theme {
        const char* name;
        const char* set;
        Rgb tile;
    };
    // Each set name here must exist in CharacterSets(), otherwise SetNamed throws when that theme
    // is drawn.
    constexpr std::array<Theme, 5> themes = {{{"cakepop", "cakepop1", Hex(0xffd6ec)},
                                              {"halloween", "pumpkin", Hex(0x5b4a8a)},
                                              {"lollipop", "set1", Hex(0xd6f0ff)},
                                              {"icecream", "ICset1", Hex(0xfff0c9)},
                                              {"general", "bear", Hex(0xd9f5d0)}}};
    for (const Theme& t : themes) {
        if (theme != t.name) continue;
        Canvas c(160, 160);
        cairo_t* cr = c.Cr();
        PathRoundRect(cr, 8, 10, 144, 144, 34);
        FillOnly(cr, Hex(0x1a1030, 0.15));
        PathRoundRect(cr, 8, 6, 144, 144, 34);
        cairo_set_line_width(cr, 5);
        FillOutlined(cr, t.tile);
        // The general theme shows just the bear's face.
        bool faceOnly = theme == "general";
        // The face-only figure is drawn at 190 pixels, larger than the 160 pixel icon, so that the
        // clip below can crop it.
        Canvas figure = PaintSingle(SetNamed(t.set), Member::Mom, faceOnly ? 190 : 124, false);
        SavedState keep(cr);
        // The clip lies 2 pixels inside the tile, which keeps the figure off most of the tile's
        // outline.
        PathRoundRect(cr, 10, 8, 140, 140, 32);
        cairo_clip(cr);
        // At x = -15 the 190 pixel figure is centred across the icon, and from y = 8 only its top
        // 140 rows fall inside the clip. The 124 pixel figure at (18, 16) fits the clip whole,
        // with 8 pixels to spare on each side.
        if (faceOnly)
            cairo_set_source_surface(cr, figure.Surface(), 80 - 95, 78 - 70);
        else
            cairo_set_source_surface(cr, figure.Surface(), 18, 16);
        cairo_paint(cr);
        return c;
    }
    throw std::runtime_error("no theme " + theme);
}

// All kinds share one circle position and size, so the buttons line up wherever one replaces
// another. An unknown kind throws.
Canvas NavigationButton(const std::string& kind) {
    Canvas c(140, 140);
    cairo_t* cr = c.Cr();
    if (kind == "home") {
        RoundButton(cr, 70, 66, 62, Hex(0xffa23c));
        HouseSymbol(cr, 70, 66, 74);
    } else if (kind == "game") {
        RoundButton(cr, 70, 66, 62, Hex(0xa66bff));
        PuzzleSymbol(cr, 68, 66, 80);
    } else if (kind == "next") {
        RoundButton(cr, 70, 66, 62, Hex(0x4cc96b));
        ArrowSymbol(cr, 72, 66, 78);
    } else if (kind == "rhymes") {
        RoundButton(cr, 70, 66, 62, Hex(0xff6f91));
        MusicNotes(cr, 66, 60, 74);
    } else {
        throw std::runtime_error("no navigation button " + kind);
    }
    return c;
}

}  // namespace ff::baker
