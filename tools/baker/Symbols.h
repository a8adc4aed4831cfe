// Button symbols and button bodies shared by the menu and the in-scene buttons: round glossy
// buttons, music notes, hands, play triangles, gears, doors, houses, puzzle pieces and arrows.
#pragma once

#include <cairo.h>

#include "Colour.h"

namespace ff::baker {

// A round glossy button with a soft drop shadow, centred on (cx, cy).
void RoundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A rounded box button with a drop shadow.
void BoxButton(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour);

// Symbols fit a square of `size` centred on (cx, cy), white with an ink rim.
void MusicNotes(cairo_t* cr, double cx, double cy, double size);
void LittleHand(cairo_t* cr, double cx, double cy, double size, double turn);
void PlaySymbol(cairo_t* cr, double cx, double cy, double size);
void GearSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void DoorSymbol(cairo_t* cr, double cx, double cy, double size);
void HouseSymbol(cairo_t* cr, double cx, double cy, double size);
void PuzzleSymbol(cairo_t* cr, double cx, double cy, double size);
void ArrowSymbol(cairo_t* cr, double cx, double cy, double size);
void CrossSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void TickSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void StarSymbol(cairo_t* cr, double cx, double cy, double size, Rgb colour);

}  // namespace ff::baker
