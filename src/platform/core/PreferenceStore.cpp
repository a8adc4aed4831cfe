#include "platform/core/PreferenceStore.h"

#include <cstdlib>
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
#include "platform/core/FileReplace.h"
#include "platform/core/Log.h"

namespace ff {

namespace {

// A few keys of whole numbers; anything far bigger is not a settings file.
constexpr std::size_t kMaxPreferenceBytes = 64 * 1024;

namespace fs = std::filesystem;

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

std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "\"" : ", \"") + key + "\"";
    return joined;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log)
    : file(std::move(file)), log(&log) {
    if (!this->file.empty()) RemoveLeftoverTemporaries(this->file);
    Load();
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    values[key] = value;
    dirty = true;
}

void PreferenceStore::Load() {
    if (file.empty()) return;
    const std::string where = "preferences " + file.string() + ": ";
    try {
        std::error_code error;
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
            if (const auto number = AsInt32(value))
                values[key] = *number;
            else
                badKeys.push_back(key);
        }
        if (!badKeys.empty())
            log->Write(where + "ignoring values that are not 32-bit integers under " +
                       JoinKeys(badKeys));
    } catch (const std::exception& failure) {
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
    return {};
}

}  // namespace ff
