// The program's icon: drawn as vectors at each size rather than scaled down from one picture,
// so the small ones stay sharp.
#include "Icons.h"

#include <cmath>
#include <string>

#include "Shapes.h"

namespace ff::baker {

namespace {

// One finger standing up from the palm, its face near the tip.
void Finger(cairo_t* cr, double cx, double top, double width, double bottom, double hue) {
    PathRoundRect(cr, cx - width / 2, top, width, bottom - top, width / 2);
    cairo_set_source_rgb(cr, 1.0, 0.84, 0.70);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.33, 0.22);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A little hat in the family member's colour makes each finger someone.
    cairo_arc(cr, cx, top + width / 2, width / 2, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, hue, 0.45 + hue * 0.3, 1.0 - hue);
    cairo_fill(cr);
    const double eyeY = top + width * 0.85;
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * width * 0.18, eyeY, width * 0.08, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, cx, eyeY + width * 0.12, width * 0.18, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
}

}  // namespace

Canvas AppIcon(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    SavedState state(cr);
    cairo_scale(cr, size / 256.0, size / 256.0);
    PathRoundRect(cr, 8, 8, 240, 240, 48);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 8, 0, 248);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.82, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.78, 0.45);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Dad, mom, brother, sister and baby from the thumb side, tallest in the middle.
    struct Member {
        double cx, top, width, hue;
    };
    const Member members[] = {{58, 118, 36, 0.1},
                              {92, 62, 34, 0.9},
                              {128, 44, 34, 0.5},
                              {164, 62, 34, 0.7},
                              {198, 96, 30, 0.3}};
    for (const auto& m : members) Finger(cr, m.cx, m.top, m.width, 190, m.hue);
    PathRoundRect(cr, 44, 160, 170, 76, 34);
    cairo_set_source_rgb(cr, 1.0, 0.84, 0.70);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.33, 0.22);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return canvas;
}

TaskList IconTasks() {
    TaskList tasks;
    // 48 to 256 for the desktop's icon theme; 192 and 512 are the sizes a browser asks a
    // web app's manifest for before it offers to install it.
    for (int size : {48, 64, 128, 192, 256, 512}) {
        const std::string name = "icons/app_" + std::to_string(size);
        tasks.push_back(
            {name, [name, size](AssetLog& log) { log.SavePicture(AppIcon(size), name); }});
    }
    return tasks;
}

}  // namespace ff::baker
