// Fuzzes the preferences reader: any file content reads as some settings (or
// none, with a log line) and writes back out, never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace {

std::filesystem::path Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("ff-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir / "preferences.json";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Scratch();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ff::Log log;
    ff::PreferenceStore store(file, log);
    const std::int32_t cakepop = store.GetInt("CAKEPOP", 1);
    store.SetInt("CAKEPOP", cakepop == 0 ? 1 : 0);
    store.Flush();
    return 0;
}
