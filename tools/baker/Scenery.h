// Pieces of landscape for the full-screen backgrounds: skies, suns, clouds, hills, trees,
// flowers, snow, night skies and friendly Halloween props.
#pragma once

#include <cairo.h>

#include "Colour.h"
#include "Prng.h"

namespace ff::baker {

void SkyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
void Sun(cairo_t* cr, double x, double y, double r, bool face);
void Cloud(cairo_t* cr, double x, double y, double size, Rgb colour);
// A rolling hill filling everything below a wavy line around baseY.
void Hill(cairo_t* cr, double w, double h, double baseY, double amplitude, double waves,
          double phase, Rgb colour);
void Flower(cairo_t* cr, double x, double y, double size, Rgb petal);
void PineTree(cairo_t* cr, double x, double y, double size, bool snowy, bool lights, Prng& rng);
void RoundTree(cairo_t* cr, double x, double y, double size, Rgb leaves);
void Moon(cairo_t* cr, double x, double y, double r, bool face);
void Stars(cairo_t* cr, Prng& rng, double w, double maxY, int count, Rgb colour);
void Snowfall(cairo_t* cr, Prng& rng, double w, double h, int count);
void Rainbow(cairo_t* cr, double cx, double cy, double r, double band);
void JackOLantern(cairo_t* cr, double x, double y, double size);
void Bat(cairo_t* cr, double x, double y, double size);
void CuteHouse(cairo_t* cr, double x, double y, double size, Rgb wall, Rgb roof, bool night);
void Gift(cairo_t* cr, double x, double y, double size, Rgb box, Rgb ribbon);
void FriendlyGhost(cairo_t* cr, double x, double y, double size);
void CandyCorn(cairo_t* cr, double x, double y, double size);

}  // namespace ff::baker
