#include "platform/raster/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ff {

namespace {

constexpr std::uint32_t kEvenBytes = 0x00FF00FFu;
constexpr float kFixedOne = 65536.0f;  // texel coordinates in 16.16 fixed point

std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

// 0 to 255 as a factor of 0 to 256, so that 255 keeps a byte as it is.
std::uint16_t Factor(std::uint8_t value) {
    return static_cast<std::uint16_t>(value + (value >> 7));
}

// `a` and `b` mixed, `weight` (0 to 256) parts of b; two bytes at a time.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t even =
        (((a & kEvenBytes) * keep + (b & kEvenBytes) * weight) >> 8) & kEvenBytes;
    const std::uint32_t odd =
        (((a >> 8) & kEvenBytes) * keep + ((b >> 8) & kEvenBytes) * weight) & ~kEvenBytes;
    return even | odd;
}

inline std::uint32_t Scale(std::uint32_t pixel, const std::array<std::uint16_t, 4>& by) {
    return ((pixel & 0xFFu) * by[0] >> 8) | (((pixel >> 8 & 0xFFu) * by[1] >> 8) << 8) |
           (((pixel >> 16 & 0xFFu) * by[2] >> 8) << 16) | (((pixel >> 24) * by[3] >> 8) << 24);
}

// A premultiplied pixel over what is there.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t under, int alphaShift) {
    const std::uint32_t alpha = source >> alphaShift & 0xFFu;
    if (alpha == 0xFFu) return source;
    const std::uint32_t keep = 256 - (alpha + (alpha >> 7));
    const std::uint32_t even = ((under & kEvenBytes) * keep >> 8) & kEvenBytes;
    const std::uint32_t odd = (((under >> 8) & kEvenBytes) * keep) & ~kEvenBytes;
    return source + (even | odd);
}

// The x range [first, end) of the pixels of a row whose centres, at height `y`,
// lie inside a convex polygon.
bool SpanAt(const std::array<glm::vec2, 4>& corners, int count, float y, int& first, int& end) {
    float left = 1e30f, right = -1e30f;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % count];
        if ((y < a.y) == (y < b.y)) continue;  // the edge does not cross this height
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    if (left > right) return false;
    first = static_cast<int>(std::ceil(left - 0.5f));
    end = static_cast<int>(std::ceil(right - 0.5f));
    return first < end;
}

// One row of a picture from `x` to `end`, its texel coordinates starting at (u, v)
// and moving (du, dv) a pixel. Clamped: the row may reach past the picture's edges.
// Where `clear` (if any) says a pixel's texels are clear, blending leaves it unread.
template <bool kClamped, bool kTinted, bool kBlend>
void SampleRow(const RasterImage& image, std::uint32_t* out, int count, std::int32_t u,
               std::int32_t v, std::int32_t du, std::int32_t dv,
               const std::array<std::uint16_t, 4>& tint, int alphaShift, const ClearBlocks* clear) {
    const std::uint32_t* texels = image.pixels.data();
    const int w = image.width, h = image.height;
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        int x0 = u >> 16, y0 = v >> 16;
        if constexpr (kBlend && !kClamped)
            if (clear && clear->Clear(x0, y0)) continue;
        int x1 = x0 + 1, y1 = y0 + 1;
        if constexpr (kClamped) {
            x0 = std::clamp(x0, 0, w - 1);
            x1 = std::clamp(x1, 0, w - 1);
            y0 = std::clamp(y0, 0, h - 1);
            y1 = std::clamp(y1, 0, h - 1);
        }
        const std::uint32_t* top = texels + static_cast<std::ptrdiff_t>(y0) * w;
        const std::uint32_t* bottom = texels + static_cast<std::ptrdiff_t>(y1) * w;
        const std::uint32_t fx = (static_cast<std::uint32_t>(u) >> 8) & 0xFFu;
        const std::uint32_t fy = (static_cast<std::uint32_t>(v) >> 8) & 0xFFu;
        std::uint32_t pixel = Mix(Mix(top[x0], top[x1], fx), Mix(bottom[x0], bottom[x1], fx), fy);
        if constexpr (kTinted) pixel = Scale(pixel, tint);
        if constexpr (kBlend) {
            if ((pixel >> alphaShift & 0xFFu) == 0) continue;
            pixel = Over(pixel, out[i], alphaShift);
        }
        out[i] = pixel;
    }
}

#ifdef __SSE2__
// SampleRow unclamped for pixels whose alpha is their top byte, a pixel at a time in
// 16-bit lanes: a texel and its right-hand neighbour are one 64-bit load.
template <bool kTinted, bool kBlend>
void SampleRowWide(const RasterImage& image, std::uint32_t* out, int count, std::int32_t u,
                   std::int32_t v, std::int32_t du, std::int32_t dv,
                   const std::array<std::uint16_t, 4>& tint, const ClearBlocks* clear) {
    const std::uint32_t* texels = image.pixels.data();
    const int w = image.width;
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i tints =
        _mm_setr_epi16(static_cast<short>(tint[0]), static_cast<short>(tint[1]),
                       static_cast<short>(tint[2]), static_cast<short>(tint[3]), 0, 0, 0, 0);
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        // Texels far apart in memory are slow to read: the clear ones are not read at all.
        if constexpr (kBlend)
            if (clear && clear->Clear(u >> 16, v >> 16)) continue;
        const std::uint32_t* top = texels + static_cast<std::ptrdiff_t>(v >> 16) * w + (u >> 16);
        const __m128i upperTexels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top));
        const __m128i lowerTexels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + w));
        // Four texels with nothing in them mix to nothing, which leaves the pixel as it is.
        if constexpr (kBlend) {
            const __m128i both = _mm_or_si128(upperTexels, lowerTexels);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(both, zero)) == 0xFFFF) continue;
        }
        const __m128i upper = _mm_unpacklo_epi8(upperTexels, zero);
        const __m128i lower = _mm_unpacklo_epi8(lowerTexels, zero);
        const auto fx = static_cast<short>((static_cast<std::uint32_t>(u) >> 8) & 0xFFu);
        const auto fy = static_cast<short>((static_cast<std::uint32_t>(v) >> 8) & 0xFFu);
        const __m128i down = _mm_set1_epi16(fy);
        // Both texel pairs mixed down, then the pair mixed across.
        __m128i column =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, _mm_sub_epi16(whole, down)),
                                         _mm_mullo_epi16(lower, down)),
                           8);
        const short keepX = static_cast<short>(256 - fx);
        column =
            _mm_mullo_epi16(column, _mm_setr_epi16(keepX, keepX, keepX, keepX, fx, fx, fx, fx));
        __m128i pixel = _mm_srli_epi16(_mm_add_epi16(column, _mm_srli_si128(column, 8)), 8);
        if constexpr (kTinted) pixel = _mm_srli_epi16(_mm_mullo_epi16(pixel, tints), 8);
        if constexpr (kBlend) {
            const __m128i alpha = _mm_shufflelo_epi16(pixel, 0xFF);
            if (_mm_cvtsi128_si32(alpha) == 0) continue;
            const __m128i keep =
                _mm_sub_epi16(whole, _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
            const __m128i under =
                _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(out[i])), zero);
            pixel = _mm_add_epi16(pixel, _mm_srli_epi16(_mm_mullo_epi16(under, keep), 8));
        }
        out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
    }
}

// SampleRowWide untinted and unblended for a row one texel a pixel across and none down:
// every pixel mixes the same two rows of texels, with the same share of its right-hand
// neighbour, so two pixels are mixed at a time, in the same steps.
void SampleRowAcross(const RasterImage& image, std::uint32_t* out, int count, std::int32_t u,
                     std::int32_t v) {
    const int w = image.width;
    const std::uint32_t* top =
        image.pixels.data() + static_cast<std::ptrdiff_t>(v >> 16) * w + (u >> 16);
    const std::uint32_t* bottom = top + w;
    const __m128i zero = _mm_setzero_si128();
    const auto fx = static_cast<short>((static_cast<std::uint32_t>(u) >> 8) & 0xFFu);
    const auto fy = static_cast<short>((static_cast<std::uint32_t>(v) >> 8) & 0xFFu);
    const __m128i down = _mm_set1_epi16(fy), up = _mm_set1_epi16(static_cast<short>(256 - fy));
    const __m128i right = _mm_set1_epi16(fx), left = _mm_set1_epi16(static_cast<short>(256 - fx));
    const auto load = [&](const std::uint32_t* at) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
    };
    // Texels i and i + 1 of both rows mixed down.
    const auto column = [&](int i) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(load(top + i), up),
                                            _mm_mullo_epi16(load(bottom + i), down)),
                              8);
    };
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const __m128i pixels = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(column(i), left), _mm_mullo_epi16(column(i + 1), right)),
            8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(pixels, pixels));
    }
    if (i < count)
        SampleRowWide<false, false>(image, out + i, count - i, u + 0x10000 * i, v, 0x10000, 0, {},
                                    nullptr);
}
#endif

// Narrows [first, end) to the pixels i at which a texel coordinate, `at` + i * `per`,
// has a whole texel on both sides in an image `size` texels wide, with a margin for
// the fixed point's drift.
void InnerPixels(float at, float per, int size, int& first, int& end) {
    constexpr float kMargin = 1.0f / 16;
    const float low = kMargin, high = static_cast<float>(size - 1) - kMargin;
    if (per == 0.0f) {
        if (at < low || at >= high) end = first;
        return;
    }
    float from = (low - at) / per, to = (high - at) / per;
    if (per < 0) std::swap(from, to);
    // Whole pixels strictly inside, so that rounding never lets one outside.
    first = std::max(first, static_cast<int>(std::clamp(std::ceil(from) + 1.0f, 0.0f, 1e9f)));
    end = std::min(end, static_cast<int>(std::clamp(std::floor(to) - 1.0f, -1.0f, 1e9f)) + 1);
}

// Whether each pixel's centre falls on a texel's centre, one texel a pixel along a row:
// sampling then gives the texels as they are.
bool TexelForPixel(std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv) {
    return du == 0x10000 && dv == 0 && (u & 0xFFFF) == 0 && (v & 0xFFFF) == 0;
}

// What sampling a row gives when each pixel falls on a texel's centre: the texels,
// those past the picture's edges repeating its edge.
void CopyRow(const RasterImage& image, std::uint32_t* out, int count, std::int32_t u,
             std::int32_t v) {
    const std::uint32_t* row =
        image.pixels.data() +
        static_cast<std::ptrdiff_t>(std::clamp(v >> 16, 0, image.height - 1)) * image.width;
    const int x = u >> 16;
    const int inFrom = std::clamp(-x, 0, count), inTo = std::clamp(image.width - x, inFrom, count);
    std::fill_n(out, inFrom, row[0]);
    std::memcpy(out + inFrom, row + x + inFrom,
                static_cast<std::size_t>(inTo - inFrom) * sizeof(std::uint32_t));
    std::fill_n(out + inTo, count - inTo, row[image.width - 1]);
}

// The pixels an upright rectangle's polygon covers, as SpanAt finds them.
glm::ivec4 RectanglePixels(const std::array<glm::vec2, 4>& corners) {
    const glm::vec2 low =
        glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const glm::vec2 high =
        glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    for (const glm::vec2& corner : corners)
        if ((corner.x != low.x && corner.x != high.x) || (corner.y != low.y && corner.y != high.y))
            return glm::ivec4(0);
    // Corners at the rectangle's corners and a parallelogram: the rectangle itself.
    if (corners[0] + corners[2] != corners[1] + corners[3]) return glm::ivec4(0);
    const auto edge = [](float at) { return static_cast<int>(std::ceil(at - 0.5f)); };
    return {edge(low.x), edge(low.y), edge(high.x), edge(high.y)};
}

bool Holds(const glm::ivec4& outer, const PixelRect& inner) {
    return outer.x <= inner.x0 && outer.y <= inner.y0 && outer.z >= inner.x1 && outer.w >= inner.y1;
}

// `shortcuts`: rows one texel a pixel across mixed two pixels at a time, and the
// picture's clear blocks left unread.
template <bool kClamped>
void SampleRowAs(bool shortcuts, bool tinted, bool blend, const RasterImage& image,
                 std::uint32_t* out, int count, std::int32_t u, std::int32_t v, std::int32_t du,
                 std::int32_t dv, const std::array<std::uint16_t, 4>& tint, int alphaShift) {
    const ClearBlocks* clear = shortcuts && image.clear.Known() ? &image.clear : nullptr;
#ifdef __SSE2__
    if (!kClamped && alphaShift == 24) {
        if (shortcuts && !tinted && !blend && du == 0x10000 && dv == 0)
            SampleRowAcross(image, out, count, u, v);
        else if (tinted && blend)
            SampleRowWide<true, true>(image, out, count, u, v, du, dv, tint, clear);
        else if (tinted)
            SampleRowWide<true, false>(image, out, count, u, v, du, dv, tint, clear);
        else if (blend)
            SampleRowWide<false, true>(image, out, count, u, v, du, dv, tint, clear);
        else
            SampleRowWide<false, false>(image, out, count, u, v, du, dv, tint, clear);
        return;
    }
#endif
    if (tinted && blend)
        SampleRow<kClamped, true, true>(image, out, count, u, v, du, dv, tint, alphaShift, clear);
    else if (tinted)
        SampleRow<kClamped, true, false>(image, out, count, u, v, du, dv, tint, alphaShift, clear);
    else if (blend)
        SampleRow<kClamped, false, true>(image, out, count, u, v, du, dv, tint, alphaShift, clear);
    else
        SampleRow<kClamped, false, false>(image, out, count, u, v, du, dv, tint, alphaShift, clear);
}

}  // namespace

SoftRaster::SoftRaster(int threads, PixelLayout layout) : layout(layout) {
    workers.emplace(std::max(threads, 1));
}

void SoftRaster::SetThreads(int threads) {
    threads = std::max(threads, 1);
    if (threads == workers->Threads()) return;
    workers.reset();  // its threads end before the new ones start
    workers.emplace(threads);
}

void SoftRaster::Begin(glm::ivec2 size, Color clear) {
    commands.clear();
    frameSize = glm::max(size, glm::ivec2(0));
    clearColor = layout.Pack(ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    clipOrigin = glm::ivec2(0);
    clipEnd = frameSize;
}

void SoftRaster::SetClip(glm::ivec2 origin, glm::ivec2 size) {
    clipOrigin = origin;
    clipEnd = glm::min(origin + glm::max(size, glm::ivec2(0)), frameSize);
}

bool SoftRaster::Bound(Command& command) const {
    glm::vec2 low(1e30f), high(-1e30f);
    for (int i = 0; i < command.cornerCount; ++i) {
        command.corners[i] += glm::vec2(clipOrigin);
        low = glm::min(low, command.corners[i]);
        high = glm::max(high, command.corners[i]);
    }
    const glm::ivec2 start =
        glm::max(glm::ivec2(glm::floor(low)), glm::max(clipOrigin, glm::ivec2(0)));
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(high)) + 1, clipEnd);
    command.bounds = {start.x, start.y, end.x, end.y};
    return start.x < end.x && start.y < end.y;
}

void SoftRaster::Rect(glm::vec2 topLeft, glm::vec2 size, Color color) {
    const std::uint8_t alpha = ToByte(color.a);
    if (alpha == 0) return;
    Command command;
    const glm::vec2 low = glm::min(topLeft, topLeft + size),
                    high = glm::max(topLeft, topLeft + size);
    command.corners = {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)};
    command.color = layout.Pack(ToByte(color.r * color.a), ToByte(color.g * color.a),
                                ToByte(color.b * color.a), alpha);
    command.blend = alpha != 255;
    if (!Bound(command)) return;
    CoverOf(command);
    commands.push_back(command);
}

void SoftRaster::CoverOf(Command& command) {
    if (command.blend || command.cornerCount != 4) return;
    const glm::ivec4 pixels = RectanglePixels(command.corners);
    const glm::ivec4 cover(
        glm::max(glm::ivec2(pixels.x, pixels.y), glm::ivec2(command.bounds.x, command.bounds.y)),
        glm::min(glm::ivec2(pixels.z, pixels.w), glm::ivec2(command.bounds.z, command.bounds.w)));
    if (cover.x < cover.z && cover.y < cover.w) command.cover = cover;
}

void SoftRaster::Picture(const RasterImage& image, const std::array<glm::vec2, 4>& corners,
                         Color tint) {
    if (image.width <= 0 || image.height <= 0 || tint.a <= 0.0f) return;
    const glm::vec2 farCorner = corners[1] + corners[3] - corners[0];
    if (glm::length(farCorner - corners[2]) < 0.01f) {
        // A parallelogram: one mapping for the whole of it.
        AddPicture(image, corners, 4, {corners[0], corners[1], corners[3]},
                   {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1)}, tint);
        return;
    }
    AddPicture(image, {corners[0], corners[1], corners[2], {}}, 3,
               {corners[0], corners[1], corners[2]},
               {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)}, tint);
    AddPicture(image, {corners[0], corners[2], corners[3], {}}, 3,
               {corners[0], corners[2], corners[3]},
               {glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, tint);
}

void SoftRaster::AddPicture(const RasterImage& image, const std::array<glm::vec2, 4>& corners,
                            int cornerCount, const std::array<glm::vec2, 3>& at,
                            const std::array<glm::vec2, 3>& texels, Color tint) {
    const glm::vec2 across = at[1] - at[0], down = at[2] - at[0];
    const float det = across.x * down.y - across.y * down.x;
    if (std::abs(det) < 1e-4f) return;  // no area
    Command command;
    command.image = &image;
    command.corners = corners;
    command.cornerCount = cornerCount;
    if (!Bound(command)) return;
    // Texel coordinates as a function of the target pixel: the inverse of the
    // triangle's mapping, scaled to the image's pixels.
    const glm::vec2 size(image.width, image.height);
    const glm::vec2 texAcross = (texels[1] - texels[0]) * size;
    const glm::vec2 texDown = (texels[2] - texels[0]) * size;
    const glm::vec2 perX = (texAcross * down.y - texDown * across.y) / det;
    const glm::vec2 perY = (texDown * across.x - texAcross * down.x) / det;
    const glm::vec2 origin = at[0] + glm::vec2(clipOrigin);
    command.uvPerX = perX;
    command.uvPerY = perY;
    command.uv0 = texels[0] * size - perX * origin.x - perY * origin.y - 0.5f;
    const std::uint8_t r = ToByte(tint.r), g = ToByte(tint.g), b = ToByte(tint.b);
    const std::uint8_t a = ToByte(tint.a);
    command.tinted = (r & g & b & a) != 255;
    const std::uint32_t packed =
        layout.Pack(ToByte(tint.r * tint.a), ToByte(tint.g * tint.a), ToByte(tint.b * tint.a), a);
    for (int byte = 0; byte < 4; ++byte)
        command.tint[byte] = Factor(static_cast<std::uint8_t>(packed >> (8 * byte)));
    command.blend = !image.opaque || a != 255;
    CoverOf(command);
    commands.push_back(command);
}

void SoftRaster::Draw(const RasterTarget& target) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    DrawRegions(target, {PixelRect{0, 0, frameSize.x, frameSize.y}});
}

std::vector<PixelRect> SoftRaster::DrawChanges(const RasterTarget& target) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return {};
    const bool sameTarget = target.pixels == lastTarget.pixels &&
                            target.width == lastTarget.width &&
                            target.height == lastTarget.height && target.pitch == lastTarget.pitch;
    std::vector<PixelRect> regions;
    if (lastValid && sameTarget && lastSize == frameSize && lastClear == clearColor)
        regions = ChangedRects(lastCommands, commands, frameSize);
    else
        regions = {PixelRect{0, 0, frameSize.x, frameSize.y}};
    DrawRegions(target, regions);
    const PixelRect shown{0, 0, std::min(target.width, frameSize.x),
                          std::min(target.height, frameSize.y)};
    for (PixelRect& region : regions) region = Intersection(region, shown);
    std::erase_if(regions, [](const PixelRect& region) { return region.Empty(); });
    return regions;
}

void SoftRaster::DrawRegions(const RasterTarget& target, const std::vector<PixelRect>& regions) {
    lastCommands = commands;
    lastClear = clearColor;
    lastSize = frameSize;
    lastTarget = target;
    lastValid = true;
    if (regions.empty()) return;
    PrepareBase();
    const int rows = std::min(target.height, frameSize.y);
    const int bands = (rows + kBandRows - 1) / kBandRows;
    workers->Run(bands, [&](int band) { DrawBand(target, regions, band); });
}

void SoftRaster::PrepareBase() {
    const PixelRect frame{0, 0, frameSize.x, frameSize.y};
    baseIndex = commands.size();
    for (std::size_t i = commands.size(); shortcuts && i > 0; --i)
        if (Holds(commands[i - 1].cover, frame)) {
            // A fill is as quick to draw as to copy.
            if (commands[i - 1].image) baseIndex = i - 1;
            break;
        }
    if (baseIndex == commands.size()) {
        base = {};
        return;
    }
    const Command& command = commands[baseIndex];
    if (!base.empty() && baseSize == frameSize && baseCommand == command) return;
    baseCommand = command;
    baseSize = frameSize;
    base.assign(static_cast<std::size_t>(frameSize.x) * frameSize.y, 0);
    const RasterTarget into{base.data(), frameSize.x, frameSize.y, frameSize.x};
    workers->Run((frameSize.y + kBandRows - 1) / kBandRows, [&](int band) {
        DrawRows(into, command,
                 Intersection(frame, {0, band * kBandRows, frameSize.x, (band + 1) * kBandRows}));
    });
}

void SoftRaster::DrawBand(const RasterTarget& target, const std::vector<PixelRect>& regions,
                          int band) const {
    const PixelRect rows{0, band * kBandRows, std::min(target.width, frameSize.x),
                         std::min({band * kBandRows + kBandRows, target.height, frameSize.y})};
    for (const PixelRect& region : regions) {
        const PixelRect piece = Intersection(region, rows);
        if (!piece.Empty()) DrawPiece(target, piece);
    }
}

void SoftRaster::DrawPiece(const RasterTarget& target, const PixelRect& piece) const {
    // The last command to paint over the whole piece hides all before it, the clear too.
    std::size_t first = commands.size();
    while (shortcuts && first > 0 && !Holds(commands[first - 1].cover, piece)) --first;
    if (shortcuts && first > 0 && first - 1 == baseIndex) {
        const int width = piece.x1 - piece.x0;
        for (int y = piece.y0; y < piece.y1; ++y)
            std::memcpy(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + piece.x0,
                        base.data() + static_cast<std::ptrdiff_t>(y) * frameSize.x + piece.x0,
                        static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    } else if (shortcuts && first > 0) {
        --first;
    } else {
        first = 0;
        for (int y = piece.y0; y < piece.y1; ++y)
            std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + piece.x0,
                        piece.x1 - piece.x0, clearColor);
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& command = commands[i];
        const PixelRect part = Intersection(
            piece, {command.bounds.x, command.bounds.y, command.bounds.z, command.bounds.w});
        if (!part.Empty()) DrawRows(target, command, part);
    }
}

void SoftRaster::DrawRows(const RasterTarget& target, const Command& command,
                          const PixelRect& piece) const {
    const int alphaShift = layout.Alpha();
    for (int y = piece.y0; y < piece.y1; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        int first = 0, end = 0;
        if (!SpanAt(command.corners, command.cornerCount, centreY, first, end)) continue;
        first = std::max(first, command.bounds.x);
        // A target smaller than the frame (a window resized meanwhile) is drawn in part.
        end = std::min({end, command.bounds.z, target.width});
        if (first >= end) continue;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        if (!command.image) {
            // Fills are the same pixel anywhere: only the piece's part of the span.
            const int from = std::max(first, piece.x0), to = std::min(end, piece.x1);
            if (from >= to) continue;
            if (!command.blend) {
                std::fill_n(row + from, to - from, command.color);
                continue;
            }
            for (int x = from; x < to; ++x) row[x] = Over(command.color, row[x], alphaShift);
            continue;
        }
        // The row is sampled as a whole frame samples it, whatever part the piece holds,
        // so that drawing in pieces changes no pixel.
        const int count = end - first;
        const glm::vec2 start = command.uv0 + command.uvPerX * (static_cast<float>(first) + 0.5f) +
                                command.uvPerY * centreY;
        const auto u = static_cast<std::int32_t>(std::lround(start.x * kFixedOne));
        const auto v = static_cast<std::int32_t>(std::lround(start.y * kFixedOne));
        const auto du = static_cast<std::int32_t>(std::lround(command.uvPerX.x * kFixedOne));
        const auto dv = static_cast<std::int32_t>(std::lround(command.uvPerX.y * kFixedOne));
        const RasterImage& image = *command.image;
        const int from = std::clamp(piece.x0 - first, 0, count);
        const int to = std::clamp(piece.x1 - first, from, count);
        std::uint32_t* out = row + first;
        if (shortcuts && !command.blend && !command.tinted && TexelForPixel(u, v, du, dv)) {
            CopyRow(image, out + from, to - from, u + du * from, v);
            continue;
        }
        // The pixels between `middle` and `tail` have whole texels on both sides: no clamping.
        int middle = 0, tail = count;
        InnerPixels(start.x, command.uvPerX.x, image.width, middle, tail);
        InnerPixels(start.y, command.uvPerX.y, image.height, middle, tail);
        if (middle >= tail) middle = tail = count;
        const auto sample = [&](auto clamped, int a, int b) {
            a = std::max(a, from);
            b = std::min(b, to);
            if (a >= b) return;
            SampleRowAs<decltype(clamped)::value>(shortcuts, command.tinted, command.blend, image,
                                                  out + a, b - a, u + du * a, v + dv * a, du, dv,
                                                  command.tint, alphaShift);
        };
        sample(std::true_type{}, 0, middle);
        sample(std::false_type{}, middle, tail);
        sample(std::true_type{}, tail, count);
    }
}

}  // namespace ff
