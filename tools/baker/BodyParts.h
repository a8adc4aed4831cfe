// Small building blocks that many body shapes share: sticks, chubby bodies, waffle texture,
// sprinkles, drips and spirals.
#pragma once

#include <cairo.h>

#include "Colour.h"
#include "Prng.h"

namespace ff::baker {

// A paper stick from y0 down to y1.
void DrawStick(cairo_t* cr, double x, double y0, double y1, double width, Rgb colour);
// A round body with a lighter belly and two stubby arms, drawn below a head.
void DrawChubbyBody(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, Rgb belly);
// Criss-cross lines over the current clip: waffle cones and cups.
void DrawWaffle(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb line);
// Colourful sprinkles scattered in a circle.
void DrawSprinkles(cairo_t* cr, Prng& rng, double cx, double cy, double radius, int count);
// A path along the lower edge of a coating that hangs in round drips.
void PathDripCap(cairo_t* cr, double cx, double cy, double r, double edgeY, int drips);
// Strokes an Archimedean spiral from the centre out to `radius`.
void StrokeSpiral(cairo_t* cr, double cx, double cy, double radius, double turns, double width,
                  Rgb colour);
// Concentric rings of alternating colours, outermost first.
void DrawRings(cairo_t* cr, double cx, double cy, double radius, const Rgb* colours, int count,
               int rings);

}  // namespace ff::baker
