/*
 * Scales a PNG down while decoding it, holding two source rows and the finished small picture. The
 * file is opened and its header checked, libpng is set to deliver 8-bit RGBA, and sampling
 * positions are worked out once for columns and once for rows. Source rows are then read strictly
 * forward, and each output row is blended from the two it lies between. The caller's pixels are
 * replaced only after the last row succeeds.
 */
#include "platform/sdl/PngFitted.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/media/MediaFiles.h"

namespace ff {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct ReadStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ReadStruct() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png) info = png_create_info_struct(png);
    }
    // Takes a half-built pair too: a null png is ignored, and info is passed only if it was made.
    ~ReadStruct() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    ReadStruct(const ReadStruct&) = delete;
    ReadStruct& operator=(const ReadStruct&) = delete;
};

// Where an output pixel or row samples its source: the first of two neighbours and
// the second's weight, 0 to 256.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

// Pixel centres are mapped onto each other, hence the two halves. From 4 to 2, output 0 lies at
// 0.5 and blends sources 0 and 1 with weight 128; output 1 lies at 2.5 and blends 2 and 3. At the
// far edge both neighbours are the last source pixel.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double at = std::max((i + 0.5) * from / to - 0.5, 0.0);
        const int first = std::min(static_cast<int>(at), from - 1);
        taps[i] = {first, std::min(first + 1, from - 1),
                   static_cast<int>(std::lround((at - first) * 256.0))};
    }
    return taps;
}

void MixRows(const std::uint8_t* upper, const std::uint8_t* lower, int weight,
             const std::vector<Tap>& across, std::uint32_t* out) {
    for (const Tap& tap : across) {
        std::uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c) {
            const int top = upper[4 * tap.first + c] * (256 - tap.weight) +
                            upper[4 * tap.second + c] * tap.weight;
            const int bottom = lower[4 * tap.first + c] * (256 - tap.weight) +
                               lower[4 * tap.second + c] * tap.weight;
            // The two weightings each multiply by 256, so the sum is scaled by 65536; adding 32768
            // before the shift rounds to nearest.
            const int value = (top * (256 - weight) + bottom * weight + 32768) >> 16;
            pixel |= static_cast<std::uint32_t>(value) << (8 * c);
        }
        *out++ = pixel;
    }
}

}  // namespace

bool ReadPngFitted(const std::string& file, glm::ivec2 size, std::vector<std::uint32_t>& pixels,
                   std::string& error) {
    const std::unique_ptr<std::FILE, FileCloser> input(std::fopen(file.c_str(), "rb"));
    if (!input) {
        error = "cannot load picture " + file + ": it cannot be opened";
        return false;
    }
    ReadStruct read;
    if (!read.info) {
        error = "cannot load picture " + file + ": out of memory";
        return false;
    }
    // Everything libpng's error return may skip over is made before it.
    std::vector<std::uint8_t> upper, lower;
    std::vector<std::uint32_t> result;
    std::vector<Tap> across, down;
    // A libpng error in any later call jumps back here with a nonzero value, and returning
    // normally then frees the file, the structs and the vectors.
    if (setjmp(png_jmpbuf(read.png))) {
        error = "cannot load picture " + file + ": it is damaged";
        return false;
    }
    png_init_io(read.png, input.get());
    png_read_info(read.png, read.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(read.png, read.info, &width, &height, &depth, &colour, &interlace, nullptr,
                 nullptr);
    // Checked before any buffer is sized from the header.
    if (width > static_cast<png_uint_32>(kMaxPictureSide) ||
        height > static_cast<png_uint_32>(kMaxPictureSide)) {
        error = PictureTooLarge(file);
        return false;
    }
    const glm::ivec2 own(static_cast<int>(width), static_cast<int>(height));
    // Interlaced rows do not arrive complete from top to bottom, which the two-row window relies
    // on.
    if (interlace != PNG_INTERLACE_NONE || size.x <= 0 || size.y <= 0 || size.x > own.x ||
        size.y > own.y || size == own) {
        error = "left to the whole picture's reading";
        return false;
    }
    // Every kind of PNG as 8-bit RGBA.
    png_set_expand(read.png);
    png_set_strip_16(read.png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(read.png);
    // Transparency from a tRNS chunk is already expanded to alpha; only pictures with neither get
    // an opaque fourth byte.
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(read.png, read.info, PNG_INFO_tRNS))
        png_set_filler(read.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(read.png, read.info);
    const std::size_t rowBytes = static_cast<std::size_t>(own.x) * 4;
    // The row buffers and the blending count on exactly four bytes a pixel.
    if (png_get_rowbytes(read.png, read.info) != rowBytes) {
        error = "left to the whole picture's reading";
        return false;
    }
    upper.resize(rowBytes);
    lower.resize(rowBytes);
    result.resize(static_cast<std::size_t>(size.x) * size.y);
    across = Taps(own.x, size.x);
    down = Taps(own.y, size.y);
    // `lower` holds source row `read`, `upper` the one before it.
    int rowsRead = 0;
    for (int y = 0; y < size.y; ++y) {
        const Tap& tap = down[y];
        // The second neighbour never moves backwards from one output row to the next, so after
        // this loop `lower` is that row. Rows in between are still decoded, as PNG rows can only
        // be read in order.
        while (rowsRead <= tap.second) {
            std::swap(upper, lower);
            png_read_row(read.png, lower.data(), nullptr);
            ++rowsRead;
        }
        // Both neighbours are the same row only at the bottom edge; `upper` would then hold the
        // row before it, or nothing yet in a picture one row high.
        const std::uint8_t* first = tap.first == rowsRead - 1 ? lower.data() : upper.data();
        MixRows(first, lower.data(), tap.weight, across,
                result.data() + static_cast<std::size_t>(y) * size.x);
    }
    pixels = std::move(result);
    return true;
}

}  // namespace ff
