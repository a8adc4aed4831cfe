// Checks every field: a sheet is written by hand and the build must not fail on a typo.
// Lengths and text sizes are bounded, so a wrong number cannot make the baker run for long.
#include "SongSheet.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ff::baker {

namespace {

// The message in ReadSheet spells this limit out as 600, so change both together.
constexpr double kLongestSong = 600;
constexpr size_t kMostCues = 200;
constexpr size_t kLongestText = 300;

// The scene name becomes part of output names such as music/song_<scene>, so only ASCII letters,
// digits and underscores pass, which keeps out slashes, dots and spaces.
bool SafeName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

SongCue ReadCue(const nlohmann::json& cue, double seconds) {
    // The order matters: the elements are looked at only once the entry is known to be an array of
    // exactly two.
    if (!cue.is_array() || cue.size() != 2 || !cue[0].is_number() || !cue[1].is_string())
        throw std::runtime_error("a cue is not [seconds, \"text\"]");
    SongCue c{cue[0].get<double>(), cue[1].get<std::string>()};
    // The end is excluded: in a 20 s song a cue at 19.9 passes and one at 20 is refused.
    if (!(c.time >= 0 && c.time < seconds))
        throw std::runtime_error("a cue at " + std::to_string(c.time) + " s is outside the song");
    // The limit counts bytes, so an accented letter in UTF-8 uses up two or more of the 300.
    if (c.text.size() > kLongestText) throw std::runtime_error("a cue's text is too long");
    return c;
}

SongSheet ReadSheet(const std::string& scene, const nlohmann::json& entry) {
    if (!SafeName(scene)) throw std::runtime_error("the name cannot name a file");
    if (!entry.is_object()) throw std::runtime_error("not an object");
    auto length = entry.find("length");
    if (length == entry.end() || !length->is_number())
        throw std::runtime_error("\"length\" is missing or not a number");
    SongSheet sheet{scene, length->get<double>(), {}};
    if (!(sheet.seconds > 0 && sheet.seconds <= kLongestSong))
        throw std::runtime_error("\"length\" is not between 0 and 600 s");
    auto cues = entry.find("cues");
    if (cues == entry.end() || !cues->is_array())
        throw std::runtime_error("\"cues\" is missing or not a list");
    if (cues->size() > kMostCues) throw std::runtime_error("too many cues");
    // One bad cue throws out of the loop and costs the scene its whole sheet, so no song is baked
    // with a line missing.
    for (const nlohmann::json& cue : *cues) sheet.cues.push_back(ReadCue(cue, sheet.seconds));
    // Cues may be written in any order. The sort is stable because PlanSong drops the earlier of
    // two cues at the same moment: of two at 4.0, the one further down the sheet is sung.
    std::stable_sort(sheet.cues.begin(), sheet.cues.end(),
                     [](const SongCue& a, const SongCue& b) { return a.time < b.time; });
    return sheet;
}

}  // namespace

std::vector<SongSheet> ReadSongSheets(const std::filesystem::path& file, std::ostream& messages) {
    std::vector<SongSheet> sheets;
    std::ifstream in(file);
    if (!in) {
        messages << "ff_baker: cannot read the song sheets " << file.string()
                 << ": the rhyme scenes' songs are not baked\n";
        return sheets;
    }
    // With exceptions turned off, a syntax error gives a discarded value, tested next, instead of
    // a throw.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        messages << "ff_baker: " << file.string()
                 << " is not a JSON object of scenes: the rhyme scenes' songs are not baked\n";
        return sheets;
    }
    for (const auto& [scene, entry] : doc.items()) {
        if (scene == kTunesKey) continue;  // the tunes the sheets are sung to (TuneSheet.h)
        // The try sits inside the loop, so a damaged scene is reported and the scenes after it are
        // still read.
        try {
            sheets.push_back(ReadSheet(scene, entry));
        } catch (const std::exception& e) {
            messages << "ff_baker: " << file.string() << ": scene \"" << scene << "\": " << e.what()
                     << ": its song is not baked\n";
        }
    }
    return sheets;
}

}  // namespace ff::baker
