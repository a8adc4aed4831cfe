// Big friendly faces: eyes, mouths and the member's facial feature (dad's moustache, mom's
// lashes and lipstick, brother's freckles, baby's pacifier).
#pragma once

#include <cairo.h>

#include "Figure.h"

namespace ff::baker {

void DrawFace(cairo_t* cr, const Head& head, Member member);

// A single big eye, also used for monsters, owls and the eyeball family.
void DrawEye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb iris);

}  // namespace ff::baker
