// Picture and sound files read through SDL_image and SDL's WAV loader, the formats
// SDL reads being what a window's game (and the browser's) can show and play.
#pragma once

#include "platform/media/MediaDecoder.h"

namespace ff {

class SdlDecoder : public MediaDecoder {
  public:
    bool DecodePicture(const std::string& file, Picture& picture,
                       std::string& error) const override;
    bool DecodeClip(const std::string& file, AudioClip& clip, std::string& error) const override;
    // PNG files, a row at a time (not in the browser, whose SDL_image reads them).
    bool DecodePictureFitted(const std::string& file, glm::ivec2 size,
                             std::vector<std::uint32_t>& pixels) const override;
};

}  // namespace ff
