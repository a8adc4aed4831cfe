// Picture and sound files read without SDL: PNG through libpng, WebP through libwebp, Ogg
// Vorbis through libvorbisfile and WAV (PCM) by hand,
// so a game without a window still has its pictures' sizes, shapes and pixels.
#pragma once

#include "platform/media/MediaDecoder.h"

namespace ff {

class FileDecoder : public MediaDecoder {
  public:
    bool DecodePicture(const std::string& file, Picture& picture,
                       std::string& error) const override;
    bool DecodeClip(const std::string& file, AudioClip& clip, std::string& error) const override;
};

}  // namespace ff
