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
    for (float s : sound.samples)
        clip->samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

std::string RecordingName(VoiceLine line) {
    return "voice/recorded/spoken_" + std::string(VoiceLineKey(line));
}

}  // namespace

RecordedVoices::RecordedVoices(std::filesystem::path folder, LineFitter fitter, Log& log)
    : folder(std::move(folder)),
      log(log),
      queue(std::make_unique<FittingQueue>(std::move(fitter))) {}

std::filesystem::path RecordedVoices::FolderBeside(const std::filesystem::path& preferencesFile) {
    return preferencesFile.parent_path() / "voices";
}

std::filesystem::path RecordedVoices::RecordingFile(VoiceLine line) const {
    return folder / (std::string(VoiceLineKey(line)) + ".wav");
}

std::filesystem::path RecordedVoices::SungFile(VoiceLine line) const {
    return folder / (std::string(VoiceLineKey(line)) + ".sung.wav");
}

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
    if (!recorded) {
        log.Write("Recorded voice " + spoken.string() + " cannot be read (" + error +
                  "): the game's own voice sings this line");
        return;
    }
    LineSlot& slot = Slot(line);
    slot.recorded = ToClip(*recorded, RecordingName(line));
    std::optional<MonoSound> sung = ReadMonoWav(SungFile(line), error);
    if (sung) {
        slot.sung = ToClip(*sung, SungClipName(line));
        return;
    }
    log.Write("Recorded voice " + SungFile(line).string() + " is not usable (" + error +
              "): the line is sung again from its recording");
    Sing(line, *recorded);
}

void RecordedVoices::Keep(VoiceLine line, const MonoSound& recorded) {
    if (recorded.samples.empty() || recorded.rate <= 0) {
        log.Write("A recording of '" + std::string(VoiceLineWords(line)) +
                  "' heard nothing: it is not kept");
        return;
    }
    LineSlot& slot = Slot(line);
    slot.recorded = ToClip(recorded, RecordingName(line));
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::filesystem::remove(SungFile(line), ec);
        if (auto problem = WriteMonoWav(RecordingFile(line), recorded))
            log.Write("Recording " + RecordingFile(line).string() + " cannot be saved (" +
                      *problem + "): it lasts until the game ends");
        else if (onSaved)
            onSaved();
    }
    Sing(line, recorded);
}

void RecordedVoices::Sing(VoiceLine line, const MonoSound& recorded) {
    LineSlot& slot = Slot(line);
    slot.singing = true;
    queue->Push({line, ++slot.generation, recorded});
}

void RecordedVoices::RemoveFiles(VoiceLine line) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove(RecordingFile(line), ec);
    if (ec)
        log.Write("Recording " + RecordingFile(line).string() +
                  " cannot be deleted: " + ec.message());
    std::filesystem::remove(SungFile(line), ec);
    if (onSaved) onSaved();
}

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
    if (fitted.generation != slot.generation) return;
    slot.singing = false;
    if (!fitted.error.empty() || fitted.sung.samples.empty()) {
        log.Write("The recording of '" + std::string(VoiceLineWords(fitted.line)) +
                  "' cannot be sung (" + fitted.error + "): the game's own voice sings it");
        return;
    }
    slot.sung = ToClip(fitted.sung, SungClipName(fitted.line));
    if (folder.empty()) return;
    if (auto problem = WriteMonoWav(SungFile(fitted.line), fitted.sung))
        log.Write("Sung line " + SungFile(fitted.line).string() + " cannot be saved (" + *problem +
                  "): it is sung again at the next start");
    else if (onSaved)
        onSaved();
}

void RecordedVoices::Collect() {
    for (const FittedLine& fitted : queue->TakeFinished()) TakeIn(fitted);
}

void RecordedVoices::Finish() {
    queue->WaitIdle();
    Collect();
}

void RecordedVoices::ReadSwitch(const PreferenceStore& prefs) {
    const std::int32_t stored = prefs.GetInt(switchKey, 0);
    if (stored != 0 && stored != 1)
        log.Write("Preference " + switchKey + " = " + std::to_string(stored) +
                  " is neither 0 nor 1: the recorded voice stays off");
    on = stored == 1;
}

void RecordedVoices::SetSwitch(bool switchOn, PreferenceStore& prefs) {
    on = switchOn;
    prefs.SetInt(switchKey, switchOn ? 1 : 0);
}

}  // namespace ff
