// Reads the rhyme's tunes from the song sheets (assets/songs.json, "tunes"), checked in one
// place: a damaged tune is reported and none is used, so every line is spoken instead of sung.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "Tune.h"

namespace ff::baker {

// The file's tunes; none (Tunes::Empty) when the file, its "tunes" or any part of them is
// missing or damaged, with the reason on `messages`.
Tunes ReadTunes(const std::filesystem::path& file, std::ostream& messages);

}  // namespace ff::baker
