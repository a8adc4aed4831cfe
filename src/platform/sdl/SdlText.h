// Text through SDL_ttf: the game's rounded font opened once per pixel size,
// lines measured and rendered into surfaces with an outline under the letters.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/draw/TextKey.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {

// A colour as SDL's.
SDL_Color ToSdl(Color c);

class TextPainter {
  public:
    // Font files in order of preference; the first that exists is used.
    static std::vector<std::string> DefaultFontFiles();

    explicit TextPainter(const std::vector<std::string>& fontFiles = DefaultFontFiles());

    // False when SDL_ttf did not start or no font file exists; then nothing is drawn.
    bool Ready() const { return ttf.Ok() && !fontFile.empty(); }
    // When the painter is not ready, says so through `report` the first time only.
    template <typename Report>
    void ReportIfNotReady(Report&& report) {
        if (Ready() || reportedNotReady) return;
        reportedNotReady = true;
        report("no font for text: none of the font files exists");
    }
    const std::string& FontFile() const { return fontFile; }

    // Pixels of outline around the letters for text of that size.
    static int OutlineWidth(int pixelSize);

    // The size of the letters (without the outline); lines are split at '\n'.
    glm::vec2 Measure(const std::string& text, int pixelSize);

    struct Rendered {
        SurfacePtr surface;
        int inset = 0;  // pixels of outline left of and above the letters
    };
    // Renders the text in `fill` over an outline in `outline` (none when its alpha is 0).
    // The surface is null for empty text or when the font cannot render it.
    Rendered Render(const std::string& text, int pixelSize, SDL_Color fill, SDL_Color outline);

  private:
    bool reportedNotReady = false;
    TTF_Font* Font(int pixelSize, int outline);
    glm::vec2 MeasureNow(const std::string& text, int pixelSize);
    SurfacePtr RenderLine(const std::string& line, int pixelSize, SDL_Color fill, SDL_Color outline,
                          int inset);

    TtfSession ttf;
    std::string fontFile;
    std::map<std::pair<int, int>, FontPtr> fonts;  // by pixel size and outline
    // Labels are laid out again every frame and their texts rarely change:
    // each text is measured once per size (the pixel size leads the key).
    std::unordered_map<std::string, glm::vec2> measured;
};

}  // namespace ff
