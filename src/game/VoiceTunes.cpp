/*
 * Builds the table of notes for each recorded voice line from the tune sheet's JSON. ReadLineTunes
 * loads and parses the file, then LineTunesOf goes through every line, song sheet and member,
 * reads the notes, and adds a take named by a TakeNamer. Failures travel back as an error text
 * with an empty table, and ReadLineTunes logs them.
 */
#include "game/VoiceTunes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "voice/LineNotes.h"

namespace ff {

namespace {

constexpr int kMembers = 5;

// Names a line's takes by what sets each apart from its first: its song where that is
// another, how much higher it is sung, and whose verse where those two are not enough.
class TakeNamer {
  public:
    // The first call sets the reference and returns an empty name. If that was sheet "a" at midi
    // 60, a take from "b" starting at 63 is "b_up3", and one from "a" at 60 gets just its member's
    // word. A name already used has the member's word added. Only the first notes' pitches are
    // compared.
    std::string Name(const std::string& sheet, const std::vector<VoiceNote>& notes, int member) {
        if (!first) {
            first = {sheet, notes.empty() ? 0.0 : notes.front().midi};
            return "";
        }
        std::string name = sheet == first->sheet ? "" : sheet;
        const long lift = notes.empty() ? 0 : std::lround(notes.front().midi - first->midi);
        const auto add = [&name](const std::string& part) {
            name += (name.empty() ? "" : "_") + part;
        };
        if (lift != 0) add((lift > 0 ? "up" : "down") + std::to_string(std::labs(lift)));
        if (name.empty() || std::find(used.begin(), used.end(), name) != used.end())
            add(std::string(VoiceMemberWord(member)));
        used.push_back(name);
        return name;
    }

  private:
    struct First {
        std::string sheet;
        double midi;
    };
    std::optional<First> first;
    std::vector<std::string> used;
};

}  // namespace

std::filesystem::path TuneSheetFile(const std::filesystem::path& assetRoot) {
    return assetRoot / "lyrics" / "tunes.json";
}

LineTunes LineTunesOf(const nlohmann::json& songs, std::string& error) {
    if (!songs.is_object() || !songs.contains("tunes")) {
        error = "it has no \"tunes\"";
        return {};
    }
    // nlohmann::json keeps object keys sorted by default, so the sheet that comes first here, and
    // sets the reference for names, is first by key and not by place in the file.
    std::vector<std::string> sheets;
    for (const auto& [key, value] : songs.items())
        if (key != "tunes") sheets.push_back(key);
    if (sheets.empty()) {
        error = "it has no song's cue sheet";
        return {};
    }
    LineTunes tunes;
    for (VoiceLine line : kVoiceLines) {
        // A fresh namer for each line, since names are relative to that line's own first take.
        TakeNamer namer;
        for (const std::string& sheet : sheets)
            for (int member = 0; member < kMembers; ++member) {
                // A question is taken only from the member it belongs to; the answer is taken from
                // all of them.
                if (line != VoiceLine::kAnswer && QuestionOf(member) != line) continue;
                const LineNotesResult read =
                    NotesOfLine(songs, std::string(VoiceLineWords(line)),
                                std::string(VoiceMemberWord(member)), sheet);
                // One unreadable line drops the takes gathered so far, so callers never get a
                // partly filled table.
                if (!read.error.empty()) {
                    error = read.error;
                    return {};
                }
                std::vector<VoiceNote> notes;
                for (const LineNote& n : read.notes) notes.push_back({n.start, n.length, n.midi});
                // Worked out before the notes are moved into Add. Notes the line already has skip
                // the namer, leaving its reference and used names as they were.
                const std::string name =
                    tunes.Has(line, notes) ? "" : namer.Name(sheet, notes, member);
                tunes.Add(line, sheet, member, std::move(notes), name);
            }
    }
    return tunes;
}

LineTunes ReadLineTunes(const std::filesystem::path& sheetFile, Log& log) {
    std::string error;
    LineTunes tunes;
    if (std::optional<std::string> text = ReadTextFile(sheetFile, error)) {
        // With exceptions turned off, bad JSON comes back as a discarded value, which is tested
        // below.
        const nlohmann::json songs = nlohmann::json::parse(*text, nullptr, false);
        if (songs.is_discarded())
            error = "it is not JSON";
        else
            tunes = LineTunesOf(songs, error);
    }
    if (tunes.Empty())
        log.Write("The tune sheet " + sheetFile.string() + " is not usable (" + error +
                  "): a parent's recorded lines are heard as they were spoken, off the tune");
    return tunes;
}

}  // namespace ff
