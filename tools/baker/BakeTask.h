// A unit of baking work (one family, one menu picture, one sound...) and the thread pool that
// runs them all.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AssetLog.h"

namespace ff::baker {

struct BakeTask {
    std::string what;
    std::function<void(AssetLog&)> run;
};

using TaskList = std::vector<BakeTask>;

// Runs every task on up to `threads` threads; returns the number of tasks that failed.
int RunTasks(const TaskList& tasks, AssetLog& log, unsigned threads);

// The task lists of each kind of asset.
TaskList CharacterSetTasks();
TaskList MenuTasks();
TaskList RhymeTasks();
TaskList PlayTasks();
TaskList EggTasks();
TaskList SoundTasks();
// The rhyme scenes' songs from their song sheets (assets/songs.json); none when the file is
// missing or damaged, which is reported on the standard output. With `stems`, each song's dry
// voice and its sung notes are written there too (voice_<scene>.wav, notes_<scene>.json).
TaskList SongTasks(const std::filesystem::path& songSheets,
                   const std::filesystem::path& stems = {});
// The play scenes' calls for each member (voice/line_<member>, voice/where_<member>), sung to
// the song sheets' tunes, or spoken when there are none. With `stems`, each sung call's dry
// voice and notes are written there as the songs' are (voice_line_dad.wav, notes_line_dad.json).
TaskList CallTasks(const std::filesystem::path& songSheets,
                   const std::filesystem::path& stems = {});

}  // namespace ff::baker
