/*
 * Paints two pictures as cairo vectors and mixes two short sounds, each from scratch on every
 * call. HelpTasks wraps these makers in named tasks, so nothing is drawn or mixed until a task
 * runs and hands its result to the log. In the pictures order is depth: later shapes cover earlier
 * ones.
 */
#include "HelpPictures.h"

#include <string>

#include "Colour.h"
#include "Prng.h"
#include "Shapes.h"
#include "Synth.h"

namespace ff::baker {

namespace {

constexpr Rgb kSkin = Hex(0xffd7b5);
constexpr Rgb kCuff = Hex(0x6fb7ff);

// The fist below the pointing finger, with three curled fingers and a thumb.
void Fist(cairo_t* cr) {
    cairo_set_line_width(cr, 6);
    PathRoundRect(cr, 46, 110, 120, 96, 40);
    FillOutlined(cr, kSkin);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        // The centres lie 26 apart, twice the radius, so the knuckles at x 92, 118 and 144 touch
        // side by side. With y pointing down, 3.3 to 6.1 radians is the upper half of a circle.
        cairo_arc(cr, 92 + 26 * k, 120, 13, 3.3, 6.1);
        StrokeOnly(cr, Darker(kSkin, 0.35), 4);
    }
    PathEllipse(cr, 56, 160, 22, 34);
    cairo_set_line_width(cr, 6);
    FillOutlined(cr, kSkin);
}

}  // namespace

Canvas PointingHand() {
    Canvas c(200, 240);
    cairo_t* cr = c.Cr();
    // The pointing finger, its tip at the top centre of the picture.
    cairo_set_line_width(cr, 6);
    PathRoundRect(cr, 78, 6, 44, 130, 22);
    FillOutlined(cr, kSkin);
    PathEllipse(cr, 100, 26, 12, 9);
    FillOnly(cr, WithAlpha(kWhite, 0.6));
    // Comes after the finger, which reaches down to y 136, so the fist's top at y 110 hides the
    // finger's lower end.
    Fist(cr);
    cairo_set_line_width(cr, 6);
    PathRoundRect(cr, 56, 200, 100, 36, 10);
    FillOutlined(cr, kCuff);
    return c;
}

Canvas Bubble() {
    Canvas c(160, 160);
    cairo_t* cr = c.Cr();
    // Inside radius 40 the first stop's faint tint holds; the 0.8 stop lands at 40 + 0.8 * 36 =
    // 68.8, near the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(80, 80, 40, 80, 80, 76);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.75, 0.85, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.7, 1, 0.75);
    PathCircle(cr, 80, 80, 74);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    StrokeOnly(cr, WithAlpha(Hex(0x9fd8ff), 0.9), 4);
    PathEllipse(cr, 54, 50, 18, 11);
    FillOnly(cr, WithAlpha(kWhite, 0.8));
    PathCircle(cr, 110, 114, 7);
    FillOnly(cr, WithAlpha(kWhite, 0.6));
    return c;
}

Sound TouchTwinkle() {
    Sound s;
    AddTone(s, 0.0, 0.35, NoteFrequency(88), 0.35, 0.15, 9);
    AddTone(s, 0.07, 0.3, NoteFrequency(95), 0.25, 0.1, 10);
    Extend(s, 0.4);
    Normalise(s, 0.6f);
    return s;
}

Sound BubblePop() {
    Sound s;
    Prng rng(SeedFrom("fx/bubble_pop", 1));
    AddSweep(s, 0.0, 0.09, 420, 1500, 0.6);
    AddNoiseHit(s, 0.0, 0.04, 0.25, rng);
    AddTone(s, 0.04, 0.18, NoteFrequency(84), 0.2, 0.2, 16);
    Extend(s, 0.25);
    Normalise(s, 0.8f);
    return s;
}

TaskList HelpTasks() {
    TaskList t;
    auto picture = [](const std::string& name, Canvas (*paint)()) {
        // The task keeps its own copy of the name, since the reference is gone by the time it
        // runs.
        return BakeTask{name, [name, paint](AssetLog& log) { log.SavePicture(paint(), name); }};
    };
    auto noise = [](const std::string& name, Sound (*make)()) {
        return BakeTask{name, [name, make](AssetLog& log) { log.SaveSound(make(), name); }};
    };
    t.push_back(picture("help/pointing_hand", PointingHand));
    t.push_back(picture("play/bubble", Bubble));
    t.push_back(noise("fx/touch_twinkle", TouchTwinkle));
    t.push_back(noise("fx/bubble_pop", BubblePop));
    return t;
}

}  // namespace ff::baker
