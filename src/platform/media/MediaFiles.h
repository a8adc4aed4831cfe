// Picture and sound files opened through a back end's decoder. A picture's size is
// read from its file's header and its pixels when they are first needed, since the
// catalogue lists hundreds of pictures and a run shows only some of them.
#pragma once

#include <memory>
#include <string>

#include "platform/media/MediaDecoder.h"

namespace ff {

// Pictures larger than this on either side are refused: the game's largest is
// 2048 pixels wide, and a file that claims more is damaged or not ours.
inline constexpr int kMaxPictureSide = 8192;

// The message for a picture over kMaxPictureSide, from the header or the decoder.
std::string PictureTooLarge(const std::string& file);

std::shared_ptr<Picture> LoadPicture(const std::shared_ptr<const MediaDecoder>& decoder,
                                     const std::string& file, const std::string& name,
                                     std::string& error);
std::shared_ptr<AudioClip> LoadClip(const MediaDecoder& decoder, const std::string& file,
                                    const std::string& name, std::string& error);

}  // namespace ff
