/*
 * Loads the settings file once, at construction, and from then on answers from a map in memory.
 * SetInt only changes the map and marks it dirty; Flush writes the whole map out. When the file
 * read was damaged, a pending flag makes sure a copy of it exists before the first save replaces
 * it. Problems with the file end as log lines, and the game plays on with the values in memory.
 */
#include "platform/core/PreferenceStore.h"

#include <cstdlib>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FileRead.h"
#include "platform/core/FileReplace.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceText.h"

namespace ff {

namespace {

// A few keys of whole numbers; anything after this much of a file is not read.
constexpr std::size_t kMaxPreferenceBytes = 64 * 1024;

namespace fs = std::filesystem;

fs::path DamagedCopyOf(const fs::path& file) {
    return fs::path(file.string() + ".damaged");
}

// Quotes each key and puts commas between: the keys a and b become "a", "b".
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "\"" : ", \"") + key + "\"";
    return joined;
}

std::string Join(const std::vector<std::string>& parts, const std::string& between) {
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : between) + part;
    return joined;
}

// What is wrong with a file that was not read whole, in a parent's words.
std::string DamageFound(const PreferenceText& read, bool cut) {
    // A cut text usually stops part-way through as well, so the cut is named alone as the cause.
    std::vector<std::string> found;
    if (cut)
        found.push_back("it is longer than " + std::to_string(kMaxPreferenceBytes) +
                        " bytes, so only its start is read");
    else if (read.endsEarly)
        found.push_back("it stops part-way through");
    if (read.unreadable) found.push_back("part of it cannot be read");
    if (read.notAnObject) found.push_back("it does not hold a list of named settings");
    if (!read.unusable.empty())
        found.push_back(JoinKeys(read.unusable) + (read.unusable.size() == 1 ? " holds" : " hold") +
                        " no whole number the game can use");
    if (!read.repeated.empty())
        found.push_back(JoinKeys(read.repeated) + (read.repeated.size() == 1 ? " is" : " are") +
                        " there more than once (the last one counts)");
    return Join(found, "; ");
}

// The count is of distinct keys, since a repeated key has one entry in the values.
std::string KeptSettings(std::size_t kept) {
    if (kept == 0) return "None of its settings could be read; every one starts from its default.";
    return "The " + std::to_string(kept) + (kept == 1 ? " setting" : " settings") +
           " that could be read are kept; the others start from their defaults.";
}

// The copy has to be tried before this is called: no problem given means the note tells the reader
// that the copy exists.
std::string DamageNote(const fs::path& file, const PreferenceText& read, bool cut,
                       const std::optional<std::string>& copyProblem) {
    std::string note = "The settings file " + file.string() +
                       " is damaged: " + DamageFound(read, cut) + ". " +
                       KeptSettings(read.values.size());
    if (copyProblem)
        return note + " A copy of the damaged file cannot be made (" + *copyProblem +
               "), so new choices are not saved over it until one can.";
    return note + " The damaged file is kept as " + DamagedCopyOf(file).string() + ".";
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log)
    : file(std::move(file)), log(&log) {
    // The parameter of the same name has been moved from, so the member is named through `this`.
    // An empty path has no files to tidy.
    if (!this->file.empty()) {
        RemoveLeftoverTemporaries(this->file);
        RemoveLeftoverTemporaries(DamagedCopyOf(this->file));
    }
    Load();
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

// Marks the store dirty even when the value is unchanged; nothing reaches the disk before Flush.
void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    values[key] = value;
    dirty = true;
}

void PreferenceStore::Load() {
    if (file.empty()) return;
    const std::string where = "preferences " + file.string() + ": ";
    try {
        std::error_code error;
        // A file that is simply not there is a normal first run and is not logged; only a failed
        // check is.
        if (!fs::exists(file, error)) {
            if (error)
                log->Write(where + "cannot be read (" + error.message() + "); using defaults");
            return;
        }
        std::string failure;
        bool cut = false;
        auto text = ReadTextFileStart(file, failure, kMaxPreferenceBytes, cut);
        if (!text) {
            log->Write(where + failure + "; using defaults");
            return;
        }
        PreferenceText read = ReadPreferenceText(std::move(*text));
        // Taken over before the damage check, so the readable pairs of a damaged file count too.
        values = read.values;
        if (read.Whole() && !cut) return;
        // Set before the call below, as KeepDamagedCopy does nothing without it and the note would
        // then report a copy that was not made.
        damagedCopyPending = true;
        log->Write(DamageNote(file, read, cut, KeepDamagedCopy()));
    } catch (const std::exception& failure) {
        // Drops whatever was taken over before the failure, so that the defaults the log line
        // speaks of really apply.
        values.clear();
        log->Write(where + "cannot be read (" + failure.what() + "); using defaults");
    }
}

// Returns none both when nothing is pending and when the copy has just been made. After a failure
// the flag stays set, so the next save tries again.
std::optional<std::string> PreferenceStore::KeepDamagedCopy() {
    if (!damagedCopyPending) return std::nullopt;
    auto problem = ReplaceFileWithCopy(DamagedCopyOf(file), file);
    if (!problem) damagedCopyPending = false;
    return problem;
}

void PreferenceStore::Flush() {
    if (!dirty) return;
    // A failed write is not retried every frame; the next change tries again.
    dirty = false;
    if (file.empty()) return;
    const std::string where = "preferences " + file.string() + ": not saved, ";
    try {
        // Remembered because KeepDamagedCopy clears the flag. The message below then appears only
        // when a copy that failed during loading has now succeeded.
        const bool copyWasPending = damagedCopyPending;
        if (const auto problem = KeepDamagedCopy()) {
            log->Write(where + "so that the damaged file is not lost (a copy cannot be made: " +
                       *problem + ")");
            // Leaves the damaged file as it is; the new values stay in memory until a later change
            // brings another Flush.
            return;
        }
        if (copyWasPending)
            log->Write("The damaged settings file is kept as " + DamagedCopyOf(file).string() +
                       ".");
        const nlohmann::json json(values);
        // The saved callback runs only when the replacement reports no problem.
        if (const auto problem = ReplaceFile(file, json.dump(2) + "\n"))
            log->Write(where + *problem);
        else if (onSaved)
            onSaved();
    } catch (const std::exception& failure) {
        log->Write(where + failure.what());
    }
}

// Tries XDG_CONFIG_HOME, then HOME: with only HOME=/home/me set, the result is
// /home/me/.config/fingerfamily/preferences.json. With neither usable the path is empty, which
// keeps the settings in memory only.
std::filesystem::path PreferenceStore::DefaultPath() {
    const fs::path relative = fs::path("fingerfamily") / "preferences.json";
    // Relative values of these variables are invalid and ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME");
        config && fs::path(config).is_absolute())
        return fs::path(config) / relative;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / relative;
    return {};
}

}  // namespace ff
