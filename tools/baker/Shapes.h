// Path and paint helpers shared by every drawing: ellipses, rounded boxes, stars, hearts and
// the "fill, then thick dark outline" look of the characters.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "Colour.h"

namespace ff::baker {

struct Point {
    double x = 0, y = 0;
};

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void PathCircle(cairo_t* cr, double cx, double cy, double r);
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0);
// A heart whose widest part is 2 * size across, centred on (cx, cy).
void PathHeart(cairo_t* cr, double cx, double cy, double size);
void PathPolygon(cairo_t* cr, std::initializer_list<Point> points);
// A closed smooth blob through the points (Catmull-Rom turned into Béziers).
void PathSmoothLoop(cairo_t* cr, const Point* points, int count);

// Fills the current path and strokes it with the ink at the current line width; clears the path.
void FillOutlined(cairo_t* cr, Rgb fill);
void FillOutlined(cairo_t* cr, Rgb fill, Rgb outline);
void FillOnly(cairo_t* cr, Rgb fill);
void StrokeOnly(cairo_t* cr, Rgb colour, double width);

// Strokes the current path as a tube of `width` in `fill` with an ink rim: sticks, strings, arms.
void StrokeTube(cairo_t* cr, Rgb fill, double width);

// A soft white shine on the upper left of a round shape.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);

// Clips to the current path for the lifetime of the object (restoring the state afterwards).
class ClipScope {
  public:
    explicit ClipScope(cairo_t* cr) : cr_(cr) {
        cairo_save(cr_);
        cairo_clip(cr_);
    }
    ~ClipScope() { cairo_restore(cr_); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace ff::baker
