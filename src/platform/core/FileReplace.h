// Replacing a small file whole: the new content goes to a temporary file beside it, which is
// then renamed over it, so a reader (or a crash) sees either the old file or the whole new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ff {

// Each returns the problem, or nothing once the new file is in place.
std::optional<std::string> ReplaceFile(const std::filesystem::path& target,
                                       const std::string& text);
// The new content is a copy of `source`, which is read as it is (any length).
std::optional<std::string> ReplaceFileWithCopy(const std::filesystem::path& target,
                                               const std::filesystem::path& source);

// Removes the temporary files of replacements of `target` cut short (the program killed
// mid-write). Those written in the last minute may belong to a replacement under way in
// another copy of the program and stay; one dated later than that is as old as any, left
// by a clock that has since been set back.
void RemoveLeftoverTemporaries(const std::filesystem::path& target);

}  // namespace ff
