/*
 * Turns text into measured sizes and drawn surfaces with SDL_ttf. Measuring and rendering both
 * split the text at line breaks and take their fonts from one cache in Font, which opens the font
 * file when a size and outline are first asked for. Measure keeps the results of MeasureNow, while
 * Render draws line by line through RenderLine and stacks several lines into one block. Without a
 * usable font, measuring falls back to an estimate and rendering gives a null surface.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace ff {

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

namespace {

// Text sizes come from labels and tweens; past this many open fonts, start afresh.
constexpr size_t kMaxOpenFonts = 48;
// Wrapping measures every growing run of words; past this many texts, start afresh.
constexpr size_t kMaxMeasuredTexts = 4096;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // With no further break, end is npos and substr takes the rest. The list is never empty:
        // "" gives one empty line and "a\n" gives "a" and "", so callers can subtract 1 from its
        // size.
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::string FirstExisting(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return {};
}

SurfacePtr TransparentSurface(int width, int height) {
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, 0);
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    }
    return surface;
}

}  // namespace

std::vector<std::string> TextPainter::DefaultFontFiles() {
    return {
        "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
}

// Members are destroyed in reverse order of declaration, so the cached fonts go before the ttf
// session they depend on; keep ttf declared ahead of them.
TextPainter::TextPainter(const std::vector<std::string>& fontFiles)
    : ttf(StartTtf()), fontFile(FirstExisting(fontFiles)) {}

int TextPainter::OutlineWidth(int pixelSize) {
    // One pixel per 18 of size, held to 1..6: size 40 gives 2, size 8 gives 1 and size 200 gives
    // 6.
    return std::clamp(static_cast<int>(std::lround(pixelSize / 18.0)), 1, 6);
}

TTF_Font* TextPainter::Font(int pixelSize, int outline) {
    if (!Ready() || pixelSize <= 0) return nullptr;
    // The outline is a setting of the opened font itself, so each width needs its own TTF_Font. A
    // failed open is not cached and is tried again at the next call.
    const auto key = std::make_pair(pixelSize, outline);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second.get();
    if (fonts.size() >= kMaxOpenFonts) fonts.clear();
    FontPtr font{TTF_OpenFont(fontFile.c_str(), pixelSize)};
    if (font && outline > 0) TTF_SetFontOutline(font.get(), outline);
    TTF_Font* raw = font.get();
    if (font) fonts.emplace(key, std::move(font));
    return raw;
}

glm::vec2 TextPainter::Measure(const std::string& text, int pixelSize) {
    // The size goes in as fixed-width raw bytes, so size 12 with "3x" and size 123 with "x" make
    // different keys.
    std::string key(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    key += text;
    if (auto found = measured.find(key); found != measured.end()) return found->second;
    if (measured.size() >= kMaxMeasuredTexts) measured.clear();
    const glm::vec2 size = MeasureNow(text, pixelSize);
    measured.emplace(std::move(key), size);
    return size;
}

glm::vec2 TextPainter::MeasureNow(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize, 0);
    const auto lines = SplitLines(text);
    if (!font) {
        // Without a font, a rough guess keeps layouts sensible.
        size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, line.size());
        // Four letters over two at size 20 come to 44 by 40. The length counts bytes, so accented
        // letters widen the guess.
        return {0.55f * pixelSize * longest, static_cast<float>(pixelSize * lines.size())};
    }
    int width = 0;
    for (const auto& line : lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            width = std::max(width, w);
    }
    // With a line skip of 24 and a font height of 22, three lines take 24 * 2 + 22 = 70.
    const int height =
        TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    return {static_cast<float>(width), static_cast<float>(height)};
}

SurfacePtr TextPainter::RenderLine(const std::string& line, int pixelSize, SDL_Color fill,
                                   SDL_Color outline, int inset) {
    TTF_Font* fillFont = Font(pixelSize, 0);
    if (!fillFont || line.empty()) return nullptr;
    SurfacePtr letters{TTF_RenderUTF8_Blended(fillFont, line.c_str(), fill)};
    if (!letters || inset == 0) return letters;
    TTF_Font* outlineFont = Font(pixelSize, inset);
    if (!outlineFont) return letters;
    SurfacePtr outlined{TTF_RenderUTF8_Blended(outlineFont, line.c_str(), outline)};
    if (!outlined) return letters;
    // The outlined glyphs reach inset pixels further on each side, so the letters go in at (inset,
    // inset). Blending keeps the outline visible through the letters' transparent pixels, where a
    // plain copy would erase it.
    SDL_Rect at{inset, inset, letters->w, letters->h};
    SDL_SetSurfaceBlendMode(letters.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &at);
    return outlined;
}

TextPainter::Rendered TextPainter::Render(const std::string& text, int pixelSize, SDL_Color fill,
                                          SDL_Color outline) {
    const int inset = outline.a > 0 ? OutlineWidth(pixelSize) : 0;
    const auto lines = SplitLines(text);
    if (lines.size() == 1) return {RenderLine(text, pixelSize, fill, outline, inset), inset};

    TTF_Font* font = Font(pixelSize, 0);
    if (!font) return {};
    std::vector<SurfacePtr> rendered;
    int width = 0;
    for (const auto& line : lines) {
        rendered.push_back(RenderLine(line, pixelSize, fill, outline, inset));
        if (rendered.back()) width = std::max(width, rendered.back()->w);
    }
    const int skip = TTF_FontLineSkip(font);
    const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * inset;
    if (width == 0) return {};
    SurfacePtr block = TransparentSurface(width, height);
    if (!block) return {};
    for (size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i]) continue;
        // The index also counts lines that gave no surface, so a blank line keeps its gap.
        SDL_Rect at{0, static_cast<int>(i) * skip, rendered[i]->w, rendered[i]->h};
        SDL_BlitSurface(rendered[i].get(), nullptr, block.get(), &at);
    }
    return {std::move(block), inset};
}

}  // namespace ff
