// Family painting: each member is drawn once into a recording to measure it, then again onto
// its picture with one scale shared by the family.
#include "MemberPainter.h"

#include <algorithm>
#include <cmath>

#include "Accessories.h"
#include "Face.h"

namespace ff::baker {

namespace {

constexpr double kMargin = 5;
// Outline thickness in pixels: thick for dad, a little thinner for the small ones.
double OutlinePixels(double memberScale) {
    return 3.4 + 2.3 * memberScale;
}

Look LookOf(const CharacterSet& set, Member m, int setIndexSeed) {
    return Look{.member = m,
                .main = set.mains[static_cast<size_t>(Index(m))],
                .second = set.second,
                .accent = set.accent,
                .hair = set.hair,
                .variant = set.variant,
                .seed = static_cast<unsigned>(setIndexSeed * 7 + Index(m))};
}

// Draws one member in design units with the given outline width (design units).
void DrawMember(cairo_t* cr, const CharacterSet& set, const Look& look, double lineWidth,
                bool dressed = true) {
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_push_group(cr);
    Head head = DrawBody(cr, set.body, look);
    DrawFace(cr, head, look.member);
    cairo_pattern_t* body = cairo_pop_group(cr);
    if (dressed) DrawBackAccessories(cr, head, look);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    cairo_pattern_destroy(body);
    if (dressed) DrawFrontAccessories(cr, head, look);
}

struct Extents {
    double x = 0, y = 0, w = 1, h = 1;
};

// Draws the member on a scratch picture and finds the box of its opaque pixels.
Extents Measure(const CharacterSet& set, const Look& look, double lineWidth, bool dressed = true) {
    constexpr int kSize = 640;
    constexpr double kScale = 2.0, kOrigin = kSize / 2.0;
    Canvas scratch(kSize, kSize);
    {
        SavedState keep(scratch.Cr());
        cairo_translate(scratch.Cr(), kOrigin, kOrigin);
        cairo_scale(scratch.Cr(), kScale, kScale);
        DrawMember(scratch.Cr(), set, look, lineWidth, dressed);
    }
    scratch.Flush();
    int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
    for (int y = 0; y < kSize; ++y) {
        const std::uint32_t* row = scratch.Row(y);
        for (int x = 0; x < kSize; ++x) {
            if ((row[x] >> 24) < 8) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return Extents{};
    return Extents{(x0 - kOrigin) / kScale, (y0 - kOrigin) / kScale, (x1 - x0 + 1) / kScale,
                   (y1 - y0 + 1) / kScale};
}

int SeedOf(const CharacterSet& set) {
    // Unsigned, so the hash wraps instead of overflowing; the low bits are the same.
    std::uint32_t h = 0;
    for (char c : set.name) h = h * 31u + static_cast<std::uint32_t>(static_cast<int>(c));
    return static_cast<int>(h & 0xffffu);
}

}  // namespace

FamilyPictures PaintFamily(const CharacterSet& set) {
    // A first guess of the design-to-pixel scale sets the outline widths to measure with.
    constexpr double kGuess = 1.2;
    int seed = SeedOf(set);
    std::array<Extents, 5> ext;
    std::array<double, 5> lineWidth{};
    double fit = 1e9;
    double usable = kMemberPictureSize - 2 * kMargin;
    for (Member m : kMembers) {
        size_t i = static_cast<size_t>(Index(m));
        double ms = kMemberScale[i];
        lineWidth[i] = OutlinePixels(ms) / (kGuess * ms);
        ext[i] = Measure(set, LookOf(set, m, seed), lineWidth[i]);
        fit = std::min({fit, usable / (ext[i].w * ms), usable / (ext[i].h * ms)});
    }
    FamilyPictures pictures{{Canvas(kMemberPictureSize, kMemberPictureSize),
                             Canvas(kMemberPictureSize, kMemberPictureSize),
                             Canvas(kMemberPictureSize, kMemberPictureSize),
                             Canvas(kMemberPictureSize, kMemberPictureSize),
                             Canvas(kMemberPictureSize, kMemberPictureSize)}};
    for (Member m : kMembers) {
        size_t i = static_cast<size_t>(Index(m));
        double s = fit * kMemberScale[i];
        cairo_t* cr = pictures.members[i].Cr();
        SavedState keep(cr);
        // Stand on the bottom margin, centred across.
        cairo_translate(cr, kMemberPictureSize / 2.0, kMemberPictureSize - kMargin);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -(ext[i].x + ext[i].w / 2), -(ext[i].y + ext[i].h));
        DrawMember(cr, set, LookOf(set, m, seed), lineWidth[i] * kGuess / fit);
    }
    return pictures;
}

Canvas PaintSingle(const CharacterSet& set, Member member, int size, bool dressed) {
    Look look = LookOf(set, member, SeedOf(set));
    double lineWidth = 4.5;
    Extents e = Measure(set, look, lineWidth, dressed);
    double fit = std::min(size / e.w, size / e.h) * 0.94;
    lineWidth = std::fmax(2.0, size / 50.0) / fit;
    Canvas out(size, size);
    cairo_t* cr = out.Cr();
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -(e.x + e.w / 2), -(e.y + e.h / 2));
    DrawMember(cr, set, look, lineWidth, dressed);
    return out;
}

Canvas Silhouette(const Canvas& picture) {
    Canvas out(picture.Width(), picture.Height());
    picture.Flush();
    out.Flush();
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* src = picture.Row(y);
        std::uint32_t* dst = out.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            std::uint32_t a = src[x] >> 24;
            std::uint32_t r = (45 * a + 127) / 255, g = (45 * a + 127) / 255,
                          b = (70 * a + 127) / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    out.MarkDirty();
    return out;
}

}  // namespace ff::baker
