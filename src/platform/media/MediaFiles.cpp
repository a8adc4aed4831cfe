/*
 * Opens pictures and sounds with a decoder the caller supplies. LoadPicture tries the header
 * first: a size found there gives a picture with a PictureFile, whose two lambdas decode later,
 * while a header that cannot be read makes the decoder decode the whole file at once into the
 * picture itself. Both ways refuse a side over kMaxPictureSide. LoadClip decodes straight away,
 * and both loaders report failure as a null pointer.
 */
#include "platform/media/MediaFiles.h"

#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/media/WebpReader.h"

namespace ff {

namespace {

// Unreadable is not a refusal: LoadPicture then lets the decoder try the file. TooLarge refuses it
// with nothing decoded.
enum class PngHeader { Read, Unreadable, TooLarge };

// The size of a PNG from its header (the IHDR chunk comes first), or of a WebP from its
// first chunk's, without decoding it.
PngHeader PngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    char bytes[kWebpHeaderBytes] = {};
    in.read(bytes, sizeof bytes);
    // Only the bytes really read count, so a short file is judged by its true length and not by
    // the zeros left in the buffer.
    const std::string_view start(bytes, static_cast<std::size_t>(in.gcount()));
    if (LooksLikeWebp(start)) {
        if (!WebpSize(start, width, height)) return PngHeader::Unreadable;
        return width > kMaxPictureSide || height > kMaxPictureSide ? PngHeader::TooLarge
                                                                   : PngHeader::Read;
    }
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes. The buffer is
    // sized by kWebpHeaderBytes, which must be at least that or no PNG passes here.
    if (start.size() < 24) return PngHeader::Unreadable;
    const auto* header = reinterpret_cast<const unsigned char*>(bytes);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return PngHeader::Unreadable;
    // PNG numbers are big-endian: bytes 0, 0, 8, 0 give 2048. The top byte is widened to unsigned
    // before its shift, since 0x80 or more would not fit a signed int.
    auto big = [&](int at) {
        return (static_cast<std::uint32_t>(header[at]) << 24) | (header[at + 1] << 16) |
               (header[at + 2] << 8) | header[at + 3];
    };
    const std::uint32_t w = big(16), h = big(20);
    if (w == 0 || h == 0) return PngHeader::Unreadable;
    // Compared while still unsigned: a width of 0x80000000 cast to int first would be negative and
    // pass the limit.
    if (w > kMaxPictureSide || h > kMaxPictureSide) return PngHeader::TooLarge;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return PngHeader::Read;
}

}  // namespace

std::string PictureTooLarge(const std::string& file) {
    return "cannot load picture " + file + ": larger than " + std::to_string(kMaxPictureSide) +
           " pixels on a side";
}

std::shared_ptr<Picture> LoadPicture(const std::shared_ptr<const MediaDecoder>& decoder,
                                     const std::string& file, const std::string& name,
                                     std::string& error) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    int width = 0, height = 0;
    const PngHeader header = PngSize(file, width, height);
    if (header == PngHeader::TooLarge) {
        error = PictureTooLarge(file);
        return nullptr;
    }
    if (header == PngHeader::Read) {
        picture->width = width;
        picture->height = height;
        // Holding the decoder by shared pointer keeps it alive as long as any copy of this reader.
        // The preloader runs such a copy on its worker thread, so it touches only its captures and
        // arguments. Decoding into a local picture leaves `pixels` alone on failure.
        auto reader = [decoder, file, width, height](std::vector<std::uint32_t>& pixels,
                                                     std::string& failure) {
            Picture decoded;
            if (!decoder->DecodePicture(file, decoded, failure)) return false;
            if (decoded.width != width || decoded.height != height) {
                failure = "cannot load picture " + file + ": its size differs from its header";
                return false;
            }
            pixels = std::move(decoded.rgba);
            return true;
        };
        auto fitted = [decoder, file, width, height](int w, int h,
                                                     std::vector<std::uint32_t>& pixels) {
            // The size is checked before the decoder is called, so it is never asked to enlarge.
            // The count is checked after: 100 by 50 must give 5000 pixels.
            return w > 0 && h > 0 && w <= width && h <= height &&
                   decoder->DecodePictureFitted(file, {w, h}, pixels) &&
                   pixels.size() == static_cast<std::size_t>(w) * h;
        };
        picture->file = std::make_shared<PictureFile>(name, glm::ivec2(width, height),
                                                      std::move(reader), std::move(fitted));
        return picture;
    }
    // With no PictureFile set, Pixels() returns the picture's own rgba, which therefore has to be
    // filled now.
    if (!decoder->DecodePicture(file, *picture, error)) return nullptr;
    if (picture->width > kMaxPictureSide || picture->height > kMaxPictureSide) {
        error = PictureTooLarge(file);
        return nullptr;
    }
    return picture;
}

std::shared_ptr<AudioClip> LoadClip(const MediaDecoder& decoder, const std::string& file,
                                    const std::string& name, std::string& error) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (!decoder.DecodeClip(file, *clip, error)) return nullptr;
    // A decode that succeeds with nothing in it is still a failure here, so a returned clip has at
    // least one sample.
    if (clip->samples.empty()) {
        error = "cannot load sound " + file + ": it holds no samples";
        return nullptr;
    }
    return clip;
}

}  // namespace ff
