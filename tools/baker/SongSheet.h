// The rhyme scenes' song sheets (assets/songs.json): for each scene, how long its song is and
// when each lyric line is sung. Read and checked in one place, so a damaged sheet is reported
// before anything is baked from it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace ff::baker {

// The file's entry that holds the tunes rather than a scene's sheet.
inline constexpr const char* kTunesKey = "tunes";

struct SongCue {
    double time;  // seconds from the scene's start
    std::string text;
};

struct SongSheet {
    std::string scene;  // e.g. "rhymeFunkey"; the song is baked as music/song_<scene>
    double seconds;
    std::vector<SongCue> cues;  // sorted by time
};

// The sheets in the file, by scene name. A missing or unreadable file gives none; a
// damaged scene entry is left out. Every problem is explained on `messages`.
std::vector<SongSheet> ReadSongSheets(const std::filesystem::path& file, std::ostream& messages);

}  // namespace ff::baker
