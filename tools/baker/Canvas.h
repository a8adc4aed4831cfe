// An owned cairo image surface with its drawing context: what every baked picture is drawn on.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ff::baker {

class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }

    // Premultiplied ARGB32 pixels of row y; call Flush() before reading after drawing.
    std::uint32_t* Row(int y);
    const std::uint32_t* Row(int y) const;
    void Flush() const;
    void MarkDirty() const;

    // Writes the picture as PNG, creating the folders on the way.
    void WritePng(const std::filesystem::path& file) const;

  private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextFree {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
    std::unique_ptr<cairo_t, ContextFree> cr_;
};

// Saves and restores the cairo state around a scope.
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace ff::baker
