// Mono sounds kept as 16-bit WAV files (a parent's recordings): written whole and replaced
// atomically, read back with every field checked, so a damaged file is named, never played.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ff {

struct MonoSound {
    std::vector<float> samples;  // -1 to 1
    int rate = 0;
};

// The sound, or nothing with `error` saying what is wrong with the file.
std::optional<MonoSound> ReadMonoWav(const std::filesystem::path& file, std::string& error);
// The problem, or nothing once the file is in place.
std::optional<std::string> WriteMonoWav(const std::filesystem::path& file, const MonoSound& sound);

}  // namespace ff
