/*
 * Keeps integer settings in a map that is filled from a JSON file at construction and written back
 * by Flush. SetInt only changes the map and marks it dirty, so many changes in a frame cost one
 * write. Flush turns the whole map into text and has it swapped in through a temporary file.
 * Problems with reading or writing the file end up as log lines, and the game carries on with the
 * values in memory.
 */
#include "platform/core/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FileRead.h"
#include "platform/core/Log.h"

namespace ff {

namespace {

// A few keys of whole numbers; anything far bigger is not a settings file.
constexpr std::size_t kMaxPreferenceBytes = 64 * 1024;

namespace fs = std::filesystem;

std::string SystemError(int error) {
    return std::generic_category().message(error);
}

// Accepts whole numbers that fit 32 bits. The unsigned case comes first because the library's
// is_number_integer is true for unsigned values too, and reading a huge one as signed would wrap.
// So 3000000000 is refused, as are 1.5, true and "1".
std::optional<std::int32_t> AsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// Quotes each key and separates them with commas: a and b give "a", "b".
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "\"" : ", \"") + key + "\"";
    return joined;
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Gives up the number before closing, so a second call or the destructor cannot close a
    // descriptor that has since been reused. Returns false only when the system's close reports an
    // error; an already closed one counts as success.
    bool Close() {
        const int old = std::exchange(fd, -1);
        return old < 0 || ::close(old) == 0;
    }

  private:
    int fd;
};

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        // One call may take only part of the text, so the loop goes on from what was written; a
        // signal's interruption is simply tried again.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes text to a fresh file beside target and renames it over target, so a reader
// (or a crash) sees either the old file or the whole new one. Returns the problem.
std::optional<std::string> ReplaceFile(const fs::path& target, const std::string& text) {
    std::error_code error;
    const fs::path directory = target.parent_path();
    if (!directory.empty()) fs::create_directories(directory, error);
    if (error) return "cannot create " + directory.string() + ": " + error.message();

    // The temporary file sits in the target's own directory because a rename cannot cross file
    // systems.
    std::string pattern = target.string() + ".tmp.XXXXXX";
    // mkstemp puts the real name into pattern in place, so tempPath can be taken only after this
    // call.
    FileDescriptor temp(::mkstemp(pattern.data()));
    if (temp.Get() < 0) return "cannot create a temporary file: " + SystemError(errno);
    const fs::path tempPath = pattern;
    auto fail = [&](const std::string& what) {
        // Saved first, since closing and removing may overwrite errno and the message would name
        // the wrong cause.
        const int cause = errno;
        temp.Close();
        fs::remove(tempPath, error);
        return std::optional<std::string>(what + ": " + SystemError(cause));
    };
    if (!WriteAll(temp.Get(), text)) return fail("cannot write " + tempPath.string());
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    if (::fsync(temp.Get()) != 0) return fail("cannot sync " + tempPath.string());
    // Closed by hand rather than by the destructor, because close can still report a failed write
    // and the old file must then stay.
    if (!temp.Close()) return fail("cannot close " + tempPath.string());
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
        return fail("cannot rename " + tempPath.string() + " to " + target.string());

    // Makes the rename itself durable; a failure here loses nothing already written.
    FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return std::nullopt;
}

// A save cut short (the game killed mid-write) leaves its temporary file behind.
// Only old ones go, so a save that another copy of the game is making right now stays.
void RemoveLeftoverTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".tmp.";
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    // With one minute's grace, a file written 30 seconds ago stays and one written 90 seconds ago
    // goes.
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& path = it->path();
        if (path.filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->last_write_time(ignored) > oldest) continue;
        fs::remove(path, ignored);
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log)
    : file(std::move(file)), log(&log) {
    // The member has to be named through this, as the parameter of the same name has been moved
    // from.
    if (!this->file.empty()) RemoveLeftoverTemporaries(this->file);
    Load();
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    // Marks the store dirty even when the value is unchanged, so the next Flush writes the file
    // again.
    values[key] = value;
    dirty = true;
}

void PreferenceStore::Load() {
    if (file.empty()) return;
    const std::string where = "preferences " + file.string() + ": ";
    try {
        std::error_code error;
        // A file that does not exist is the normal first run and is not logged; only a failed
        // check is.
        if (!fs::exists(file, error)) {
            if (error)
                log->Write(where + "cannot be read (" + error.message() + "); using defaults");
            return;
        }
        std::string failure;
        const auto text = ReadTextFile(file, failure, kMaxPreferenceBytes);
        if (!text) {
            log->Write(where + failure + "; using defaults");
            return;
        }
        // With false as the last argument the parser returns a discarded value for bad text
        // instead of throwing.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) {
            log->Write(where + "not valid JSON; using defaults");
            return;
        }
        if (!json.is_object()) {
            log->Write(where + "not a JSON object; using defaults");
            return;
        }
        std::vector<std::string> badKeys;
        for (const auto& [key, value] : json.items()) {
            // One bad value costs only its own key: the others still load, and the bad ones are
            // named together in a single line.
            if (const auto number = AsInt32(value))
                values[key] = *number;
            else
                badKeys.push_back(key);
        }
        if (!badKeys.empty())
            log->Write(where + "ignoring values that are not 32-bit integers under " +
                       JoinKeys(badKeys));
    } catch (const std::exception& failure) {
        // An exception may come after some keys were stored; clearing them makes the logged "using
        // defaults" true for all.
        values.clear();
        log->Write(where + "cannot be read (" + failure.what() + "); using defaults");
    }
}

void PreferenceStore::Flush() {
    if (!dirty) return;
    // A failed write is not retried every frame; the next change tries again.
    dirty = false;
    if (file.empty()) return;
    try {
        // The map becomes a JSON object with its keys in sorted order, so equal values give an
        // identical file.
        const nlohmann::json json(values);
        if (const auto problem = ReplaceFile(file, json.dump(2) + "\n"))
            log->Write("preferences " + file.string() + ": not saved, " + *problem);
        else if (onSaved)
            onSaved();
    } catch (const std::exception& failure) {
        log->Write("preferences " + file.string() + ": not saved, " + failure.what());
    }
}

std::filesystem::path PreferenceStore::DefaultPath() {
    const fs::path relative = fs::path("fingerfamily") / "preferences.json";
    // Relative values of these variables are invalid and ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME");
        config && fs::path(config).is_absolute())
        return fs::path(config) / relative;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / relative;
    // With neither variable usable the path is empty, which makes a store that lives in memory
    // only.
    return {};
}

}  // namespace ff
