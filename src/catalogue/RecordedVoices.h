// A parent's recorded lines: kept in a folder beside the preferences file (never sent
// anywhere), sung on their notes by a worker thread (one copy for each set of notes the songs
// sing the line on), and heard in place of the baked voice once sung and while the parents'
// switch is on. A recording that cannot be read is logged and the baked voice stays.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/FittingQueue.h"
#include "catalogue/LineTunes.h"
#include "catalogue/VoiceLines.h"
#include "platform/media/AudioClip.h"

namespace ff {

class Log;
class PreferenceStore;

class RecordedVoices {
  public:
    // The preference key of the parents' switch: 1 on, 0 or missing off.
    inline static const std::string switchKey = "RECORDED_VOICE";

    // An empty folder keeps the recordings in memory only (tests). Without tunes (no tune
    // sheet) a recording is heard as it was spoken: the parent still hears their own voice.
    RecordedVoices(std::filesystem::path folder, LineFitter fitter, Log& log, LineTunes tunes = {});
    static std::filesystem::path FolderBeside(const std::filesystem::path& preferencesFile);

    // Reads what the folder holds: a sung line at once, a recording without one sung again.
    void Load();
    // Keeps a new recording of `line` (the one before is replaced) and has it sung; the line
    // sung before, or the baked voice, is heard until the new one is ready.
    void Keep(VoiceLine line, const MonoSound& recorded);
    void Delete(VoiceLine line);
    void DeleteAll();
    // Takes in the lines sung since the last call; the frame thread calls it every frame.
    void Collect();
    // Waits for every line being sung and takes them in (tests, the headless program).
    void Finish();

    bool HasRecording(VoiceLine line) const { return Slot(line).recorded != nullptr; }
    bool IsSinging(VoiceLine line) const { return Slot(line).singing > 0; }
    // The sung copy `take` of the line (its first: the play scenes'), whatever the switch
    // says; null until sung.
    ClipRef Sung(VoiceLine line, std::size_t take = 0) const;
    const LineTunes& Tunes() const { return tunes; }
    // The recording as it was spoken, for the parent's play-back.
    ClipRef Recording(VoiceLine line) const { return Slot(line).recorded; }

    // The switch as stored; a value other than 0 or 1 is logged and read as off.
    void ReadSwitch(const PreferenceStore& prefs);
    void SetSwitch(bool switchOn, PreferenceStore& prefs);
    bool SwitchedOn() const { return on; }

    // Called after each change of the folder (the browser copies it into its lasting storage).
    void OnSaved(std::function<void()> saved) { onSaved = std::move(saved); }

    // The sung line to play for `line` in a song, or null for the baked voice.
    ClipRef SungIfOn(VoiceLine line, std::size_t take = 0) const {
        return on ? Sung(line, take) : nullptr;
    }

  private:
    struct LineSlot {
        ClipRef recorded;
        std::vector<ClipRef> sung;  // one a take
        int generation = 0;
        int singing = 0;  // takes still to come back from the worker
        bool refusalLogged = false;
    };

    LineSlot& Slot(VoiceLine line) { return slots[static_cast<std::size_t>(line)]; }
    const LineSlot& Slot(VoiceLine line) const { return slots[static_cast<std::size_t>(line)]; }
    std::filesystem::path RecordingFile(VoiceLine line) const;
    std::filesystem::path SungFile(VoiceLine line, std::size_t take) const;
    void LoadLine(VoiceLine line);
    // A new recording of the line: the takes of the one before still being sung are dropped
    // when they come back, and those sung stay heard until the new ones come.
    void StartLine(VoiceLine line, const MonoSound& recorded);
    void Sing(VoiceLine line, std::size_t take, const MonoSound& recorded);
    void TakeIn(const FittedLine& fitted);
    void RemoveFiles(VoiceLine line);
    void RemoveSungFiles(VoiceLine line);

    std::filesystem::path folder;
    Log& log;
    LineTunes tunes;
    std::array<LineSlot, kVoiceLines.size()> slots;
    bool on = false;
    std::function<void()> onSaved;
    std::unique_ptr<FittingQueue> queue;  // last: its worker ends before the slots go
};

}  // namespace ff
