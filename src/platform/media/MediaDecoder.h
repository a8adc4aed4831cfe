// Turns picture and sound files into the formats the game keeps: RGBA bytes and
// 16-bit mono 44100 Hz samples. Each back end brings its own; the engine only asks.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"

namespace ff {

// The rate the clips are baked at and the sound card is opened at, so playing them
// converts nothing.
inline constexpr int kClipRate = 44100;
inline constexpr int kClipChannels = 1;

class MediaDecoder {
  public:
    virtual ~MediaDecoder() = default;
    // Fills the picture's size and pixels; false with a message on failure.
    virtual bool DecodePicture(const std::string& file, Picture& picture,
                               std::string& error) const = 0;
    // The picture read straight at `size`, smaller than its own, without holding it
    // whole. False when this decoder cannot (the caller then reads it whole and scales
    // it), or when the file cannot be read (the whole reading then says why).
    virtual bool DecodePictureFitted(const std::string& /*file*/, glm::ivec2 /*size*/,
                                     std::vector<std::uint32_t>& /*pixels*/) const {
        return false;
    }
    // Fills the clip's samples at kClipRate and kClipChannels; false with a message on failure.
    virtual bool DecodeClip(const std::string& file, AudioClip& clip, std::string& error) const = 0;
};

}  // namespace ff
