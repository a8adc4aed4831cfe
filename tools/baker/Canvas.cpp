// Owned cairo surfaces and their PNG output.
#include "Canvas.h"

#include <stdexcept>
#include <string>

namespace ff::baker {

// Owns an ARGB32 surface and the context that draws on it, and gives access to its pixels and a
// PNG writer. The surface must be created before the context, which the member order ensures.
// Direct pixel work goes between Flush and MarkDirty, so that cairo's pending drawing and its own
// view of the pixels stay in step.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " surface");
    cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_.get(), CAIRO_LINE_CAP_ROUND);
}

std::uint32_t* Canvas::Row(int y) {
    unsigned char* data = cairo_image_surface_get_data(surface_.get());
    // The stride counts bytes and may include padding, so the offset is added before the cast to
    // pixels. Widening y first keeps the product out of int range limits.
    return reinterpret_cast<std::uint32_t*>(
        data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get()));
}

const std::uint32_t* Canvas::Row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(surface_.get());
    return reinterpret_cast<const std::uint32_t*>(
        data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get()));
}

void Canvas::Flush() const {
    cairo_surface_flush(surface_.get());
}

// Call this after writing through Row, before cairo draws on the surface again.
void Canvas::MarkDirty() const {
    cairo_surface_mark_dirty(surface_.get());
}

void Canvas::WritePng(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    Flush();
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ff::baker
