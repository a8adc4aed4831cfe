// A contact sheet of all character sets, read back from the baked pictures, for checking by eye.
#pragma once

#include <filesystem>
#include <string>

namespace ff::baker {

void WriteContactSheet(const std::filesystem::path& bakedRoot, const std::filesystem::path& file,
                       int firstSet, int setCount);

// A sheet of every baked picture whose name starts with `prefix` (from the manifest), each
// shrunk to a cell, on a checked background so transparency shows.
void WritePictureSheet(const std::filesystem::path& bakedRoot, const std::filesystem::path& file,
                       const std::string& prefix);

}  // namespace ff::baker
