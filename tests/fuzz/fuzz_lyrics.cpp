// Fuzzes the reader of a song's sung lines: any file content reads as some lines or as none
// with a reason, and a line read answers which word is sung at any moment, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "rhyme/SungLyrics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto lines = ff::ParseSungLyrics(text, error);
    if (!lines) return 0;
    int index = -1;
    for (double seconds : {0.0, 0.5, 8.3, 1e9}) ff::SungAt(*lines, seconds, index);
    return 0;
}
