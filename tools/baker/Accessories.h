// The member's accessories that tell the family apart at a glance: dad's top hat or bow tie,
// mom's bow, brother's cap, sister's pigtails, baby's curl.
#pragma once

#include <cairo.h>

#include "Figure.h"

namespace ff::baker {

// Accessories that sit behind the head (drawn before the body).
void DrawBackAccessories(cairo_t* cr, const Head& head, const Look& look);
// Accessories that sit in front of the body and face.
void DrawFrontAccessories(cairo_t* cr, const Head& head, const Look& look);

// Pieces also used by menus and scenes.
void DrawTopHat(cairo_t* cr, double cx, double bottom, double size, Rgb band);
void DrawBow(cairo_t* cr, double cx, double cy, double size, double turn, Rgb colour);
void DrawCap(cairo_t* cr, double cx, double bottom, double size, Rgb colour);

}  // namespace ff::baker
