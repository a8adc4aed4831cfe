// Reading the small text files the game is given (scene and template files,
// preferences, input scripts): only a regular file is read, and only up to a
// limit, so a device, a pipe, a folder or a runaway file cannot hang or flood a start.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ff {

inline constexpr std::size_t kMaxTextFileBytes = 8u << 20;

// The whole file, or nothing with `error` saying why.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error,
                                        std::size_t limit = kMaxTextFileBytes);

// At most the first `limit` bytes of a file that may be longer; `cut` says whether more follow.
std::optional<std::string> ReadTextFileStart(const std::filesystem::path& file, std::string& error,
                                             std::size_t limit, bool& cut);

}  // namespace ff
