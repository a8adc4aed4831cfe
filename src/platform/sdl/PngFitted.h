// Reads a PNG file straight at a smaller size, a row at a time: a large picture
// drawn smaller than its own (a background on a smaller screen) is never held whole.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace ff {

// `size` pixels of bytes R, G, B, A, scaled bilinearly from the file's. False, with
// the reason, for a file that cannot be read, and for one this reader leaves to
// the whole picture's (interlaced, or not larger than `size`).
bool ReadPngFitted(const std::string& file, glm::ivec2 size, std::vector<std::uint32_t>& pixels,
                   std::string& error);

}  // namespace ff
