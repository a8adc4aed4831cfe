/*
 * Holds one slot for each voice line, with the spoken recording and its sung copies, and moves
 * sound between a folder of WAV files, the slots and a fitting queue. Load and Keep both fill a
 * slot through StartLine and queue the takes that have notes through Sing. Finished takes reach
 * the slots only when Collect passes them to TakeIn, so nothing newly sung is heard until it is
 * called. Each queued take carries its slot's generation number, and TakeIn drops a take whose
 * number no longer matches, because its recording has been replaced or deleted meanwhile.
 */
#include "catalogue/RecordedVoices.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace ff {

namespace {

ClipRef ToClip(const MonoSound& sound, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sound.rate;
    clip->channels = 1;
    clip->samples.reserve(sound.samples.size());
    // Samples are held to -1..1 before scaling, since a louder one would not fit in 16 bits: 1.5
    // becomes 32767, -1 becomes -32767, and 0.5 gives 16383.5, which rounds away from zero to
    // 16384.
    for (float s : sound.samples)
        clip->samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

std::string RecordingName(VoiceLine line) {
    return "voice/recorded/spoken_" + std::string(VoiceLineKey(line));
}

}  // namespace

RecordedVoices::RecordedVoices(std::filesystem::path folder, LineFitter fitter, Log& log,
                               LineTunes tunes)
    : folder(std::move(folder)),
      log(log),
      tunes(std::move(tunes)),
      queue(std::make_unique<FittingQueue>(std::move(fitter))) {}

// A preferences file "save/prefs" gives "save/voices"; a bare file name gives the relative folder
// "voices".
std::filesystem::path RecordedVoices::FolderBeside(const std::filesystem::path& preferencesFile) {
    return preferencesFile.parent_path() / "voices";
}

std::filesystem::path RecordedVoices::RecordingFile(VoiceLine line) const {
    return folder / (std::string(VoiceLineKey(line)) + ".wav");
}

// `take` must be a valid index into the line's takes, as it is not checked here. For a key
// "hello", a take named "slow" gives "hello_slow.sung.wav" and a take without a name gives
// "hello.sung.wav". RemoveSungFiles matches these same patterns, so the two must change together.
std::filesystem::path RecordedVoices::SungFile(VoiceLine line, std::size_t take) const {
    const std::string& name = tunes.Takes(line)[take].name;
    return folder /
           (std::string(VoiceLineKey(line)) + (name.empty() ? "" : "_" + name) + ".sung.wav");
}

// Null has two causes: the slot has no such take, as before any recording when its list is empty,
// or the take is there but has not been sung yet.
ClipRef RecordedVoices::Sung(VoiceLine line, std::size_t take) const {
    const LineSlot& slot = Slot(line);
    return take < slot.sung.size() ? slot.sung[take] : nullptr;
}

// A folder that does not exist yet is the normal state before the first recording, so it ends the
// load without a log entry. The error_code form keeps a file system failure from throwing during
// start-up.
void RecordedVoices::Load() {
    if (folder.empty()) return;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (VoiceLine line : kVoiceLines) LoadLine(line);
}

void RecordedVoices::LoadLine(VoiceLine line) {
    std::error_code ec;
    const std::filesystem::path spoken = RecordingFile(line);
    if (!std::filesystem::exists(spoken, ec)) return;
    std::string error;
    std::optional<MonoSound> recorded = ReadMonoWav(spoken, error);
    // The slot stays empty here, so sung copies that may still lie in the folder are not used
    // without their recording.
    if (!recorded) {
        log.Write("Recorded voice " + spoken.string() + " cannot be read (" + error +
                  "): the game's own voice sings this line");
        return;
    }
    // This has to come before the loop: it gives slot.sung one entry for each take, and the loop
    // writes to those entries by index.
    StartLine(line, *recorded);
    LineSlot& slot = Slot(line);
    const std::vector<LineTake>& takes = tunes.Takes(line);
    for (std::size_t take = 0; take < takes.size(); ++take) {
        const std::filesystem::path file = SungFile(line, take);
        // A sung file that can be read is taken as it is, without comparing it with the recording.
        // This relies on Keep having removed the sung files of an earlier recording.
        if (std::optional<MonoSound> sung = ReadMonoWav(file, error)) {
            slot.sung[take] = ToClip(*sung, SungClipName(line, takes[take].name));
            continue;
        }
        // Heard as spoken until there are notes to sing it on.
        if (takes[take].notes.empty()) continue;
        // The check only chooses the message; a damaged file and a missing one both lead to
        // singing the take again.
        if (std::filesystem::exists(file, ec))
            log.Write("Recorded voice " + file.string() + " is not usable (" + error +
                      "): the line is sung again from its recording");
        else
            log.Write("Recorded voice " + file.string() +
                      " is not sung yet: the line is sung from its recording");
        Sing(line, take, *recorded);
    }
}

// The check for an empty recording comes before StartLine, so a failed attempt leaves the earlier
// recording and its sung copies in place.
void RecordedVoices::Keep(VoiceLine line, const MonoSound& recorded) {
    if (recorded.samples.empty() || recorded.rate <= 0) {
        log.Write("A recording of '" + std::string(VoiceLineWords(line)) +
                  "' heard nothing: it is not kept");
        return;
    }
    StartLine(line, recorded);
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // Old sung files go before the new recording is written. If the game stops between the two
        // steps, the next Load finds no sung copy of the wrong recording and sings again from
        // whichever recording is there.
        RemoveSungFiles(line);
        if (auto problem = WriteMonoWav(RecordingFile(line), recorded))
            log.Write("Recording " + RecordingFile(line).string() + " cannot be saved (" +
                      *problem + "): it lasts until the game ends");
        else if (onSaved)
            onSaved();
    }
    const std::vector<LineTake>& takes = tunes.Takes(line);
    // Takes without notes are skipped because StartLine has already filled them with the recording
    // itself.
    for (std::size_t take = 0; take < takes.size(); ++take)
        if (!takes[take].notes.empty()) Sing(line, take, recorded);
}

// Raising the generation makes results still on their way stale, and the count of pending takes
// restarts at 0 because TakeIn does not count stale ones down. With two takes pending at
// generation 3, a new recording moves to generation 4 and queues two more: the count is 2, and the
// two old results leave it alone.
void RecordedVoices::StartLine(VoiceLine line, const MonoSound& recorded) {
    LineSlot& slot = Slot(line);
    slot.recorded = ToClip(recorded, RecordingName(line));
    ++slot.generation;
    slot.singing = 0;
    slot.refusalLogged = false;
    const std::vector<LineTake>& takes = tunes.Takes(line);
    // What was sung of a recording before stays heard until its new takes come.
    slot.sung.resize(takes.size());
    // A take without notes (no tune sheet) is the recording itself; it is never saved, so it
    // is sung once the sheet is back.
    for (std::size_t take = 0; take < takes.size(); ++take)
        if (takes[take].notes.empty())
            slot.sung[take] = ToClip(recorded, SungClipName(line, takes[take].name));
}

// Each push is matched by one count down in TakeIn, as long as the generation stays the same;
// IsSinging depends on that balance.
void RecordedVoices::Sing(VoiceLine line, std::size_t take, const MonoSound& recorded) {
    LineSlot& slot = Slot(line);
    ++slot.singing;
    queue->Push({line, take, slot.generation, recorded, tunes.Takes(line)[take].notes});
}

void RecordedVoices::RemoveSungFiles(VoiceLine line) {
    // Every sung copy of the line, also those of takes an older tune sheet had.
    const std::string key(VoiceLineKey(line));
    std::error_code ec;
    // The paths are gathered first and deleted after the walk, because it is unspecified whether a
    // directory iterator notices files removed while it runs.
    std::vector<std::filesystem::path> sung;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(".sung.wav") &&
            (name == key + ".sung.wav" || name.starts_with(key + "_")))
            sung.push_back(it->path());
    }
    for (const std::filesystem::path& file : sung) std::filesystem::remove(file, ec);
}

void RecordedVoices::RemoveFiles(VoiceLine line) {
    if (folder.empty()) return;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so a line without a saved recording is
    // not logged.
    std::filesystem::remove(RecordingFile(line), ec);
    if (ec)
        log.Write("Recording " + RecordingFile(line).string() +
                  " cannot be deleted: " + ec.message());
    RemoveSungFiles(line);
    if (onSaved) onSaved();
}

// The generation carries on through the reset instead of returning to 0. Otherwise a take queued
// at generation 1 would match again once a new recording raised the slot from 0 to 1, and the
// deleted voice would be heard.
void RecordedVoices::Delete(VoiceLine line) {
    LineSlot& slot = Slot(line);
    RemoveFiles(line);
    const int generation = slot.generation + 1;
    slot = LineSlot{};
    slot.generation = generation;  // a line still being sung is dropped when it comes back
}

void RecordedVoices::DeleteAll() {
    for (VoiceLine line : kVoiceLines) Delete(line);
}

void RecordedVoices::TakeIn(const FittedLine& fitted) {
    LineSlot& slot = Slot(fitted.line);
    // Stale results must leave before the count goes down, since StartLine and Delete have already
    // set it back to 0. The index check keeps the write below inside the slot's list.
    if (fitted.generation != slot.generation || fitted.take >= slot.sung.size()) return;
    --slot.singing;
    // A result without samples counts as refused even when it brings no error text. The take's
    // entry is left as it was.
    if (!fitted.error.empty() || fitted.sung.samples.empty()) {
        // Each take of one recording is refused for the same reason: said once.
        if (!slot.refusalLogged)
            log.Write("The recording of '" + std::string(VoiceLineWords(fitted.line)) +
                      "' cannot be sung (" + fitted.error + "): the game's own voice sings it");
        slot.refusalLogged = true;
        return;
    }
    const std::string& name = tunes.Takes(fitted.line)[fitted.take].name;
    slot.sung[fitted.take] = ToClip(fitted.sung, SungClipName(fitted.line, name));
    if (folder.empty()) return;
    const std::filesystem::path file = SungFile(fitted.line, fitted.take);
    if (auto problem = WriteMonoWav(file, fitted.sung))
        log.Write("Sung line " + file.string() + " cannot be saved (" + *problem +
                  "): it is sung again at the next start");
    else if (onSaved)
        onSaved();
}

void RecordedVoices::Collect() {
    for (const FittedLine& fitted : queue->TakeFinished()) TakeIn(fitted);
}

// Waiting comes first, as collecting earlier would miss the takes the worker has not finished.
void RecordedVoices::Finish() {
    queue->WaitIdle();
    Collect();
}

void RecordedVoices::ReadSwitch(const PreferenceStore& prefs) {
    const std::int32_t stored = prefs.GetInt(switchKey, 0);
    if (stored != 0 && stored != 1)
        log.Write("Preference " + switchKey + " = " + std::to_string(stored) +
                  " is neither 0 nor 1: the recorded voice stays off");
    // The stored value is only read here, so a strange one stays in the preferences until
    // SetSwitch writes over it.
    on = stored == 1;
}

void RecordedVoices::SetSwitch(bool switchOn, PreferenceStore& prefs) {
    on = switchOn;
    prefs.SetInt(switchKey, switchOn ? 1 : 0);
}

}  // namespace ff
