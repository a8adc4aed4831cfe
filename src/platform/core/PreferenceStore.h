// The key/value preference store: 32-bit integers under text keys, kept across runs
// in a small JSON file that is replaced atomically, so a crash never leaves it damaged.
// Of a file damaged all the same (a disk fault, a hand edit) every readable choice is
// kept, and the file itself is kept beside it as `<file>.damaged` before it is saved over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ff {

class Log;

class PreferenceStore {
  public:
    // An empty path keeps the values in memory only (tests).
    PreferenceStore(std::filesystem::path file, Log& log);

    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
    void SetInt(const std::string& key, std::int32_t value);
    bool HasKey(const std::string& key) const { return values.count(key) != 0; }
    // Writes pending changes to disk; the runtime calls it at the end of a frame and on exit.
    void Flush();

    static std::filesystem::path DefaultPath();
    const std::filesystem::path& File() const { return file; }
    // Where later problems are reported (the runtime's log once it exists).
    void SetLog(Log& newLog) { log = &newLog; }
    // Called after each write of the file (the browser copies it into its lasting storage).
    void OnSaved(std::function<void()> saved) { onSaved = std::move(saved); }

  private:
    void Load();
    // Copies the damaged file beside it unless that is done; returns the problem.
    std::optional<std::string> KeepDamagedCopy();

    std::filesystem::path file;
    Log* log;
    std::map<std::string, std::int32_t> values;
    bool dirty = false;
    bool damagedCopyPending = false;  // the file read is damaged and not yet copied
    std::function<void()> onSaved;
};

}  // namespace ff
