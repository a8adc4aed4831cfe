// The Ogg Vorbis files the game's clips are shipped in, decoded through libvorbisfile into
// 16-bit samples at the file's own rate and channel count; each back end then brings them
// to the clips' format as it does a WAV file's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/media/PcmSamples.h"

namespace ff {

using OggSamples = PcmSamples;

// Whether the bytes begin as an Ogg stream does ("OggS").
bool LooksLikeOgg(std::string_view bytes);
// False with a message when the bytes are not a whole Vorbis stream, hold no samples or
// more than `maxFrames`.
bool ReadOgg(std::string_view bytes, OggSamples& out, std::string& error, std::size_t maxFrames);

}  // namespace ff
