// The notes a parent's recorded lines are sung on, read from the tune sheet the baker ships
// with the songs (lyrics/tunes.json) the way the baked songs sing them.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "catalogue/LineTunes.h"

namespace ff {

class Log;

// Where the baked assets under `assetRoot` keep the tune sheet.
std::filesystem::path TuneSheetFile(const std::filesystem::path& assetRoot);

// Every line's takes over the sheet `songs` (its "tunes" and each song's cue sheet): each
// question in its member's verse and the answer in every verse, of every song. Empty, with
// `error` saying why, when the sheet cannot sing one of them.
LineTunes LineTunesOf(const nlohmann::json& songs, std::string& error);

// The same from the file; a missing or damaged sheet is logged and gives no takes, so a
// parent's recordings are heard as they were spoken.
LineTunes ReadLineTunes(const std::filesystem::path& sheetFile, Log& log);

}  // namespace ff
