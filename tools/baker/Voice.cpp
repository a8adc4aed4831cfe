// espeak-ng through posix_spawnp with an argument vector.
#include "Voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Synth.h"

extern char** environ;

namespace ff::baker {

namespace {

constexpr const char* kProgram = "espeak-ng";

// Runs the program with its output silenced; the exit status, or -1 when it could not start.
int Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int started = posix_spawnp(&pid, kProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A unique temporary file that removes itself.
class TempWav {
  public:
    TempWav() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ff_baker_XXXXXX.wav").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        int fd = mkstemps(name.data(), 4);
        if (fd >= 0) {
            close(fd);
            path_ = name.data();
        }
    }
    ~TempWav() {
        if (!path_.empty()) std::filesystem::remove(path_);
    }
    TempWav(const TempWav&) = delete;
    TempWav& operator=(const TempWav&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

void TrimSilence(Sound& s) {
    constexpr float kQuiet = 0.01f;
    auto loud = [](float v) { return std::fabs(v) > kQuiet; };
    auto first = std::find_if(s.samples.begin(), s.samples.end(), loud);
    auto last = std::find_if(s.samples.rbegin(), s.samples.rend(), loud).base();
    if (first >= last) return;
    size_t pad = static_cast<size_t>(s.rate * 0.03);
    size_t from = static_cast<size_t>(first - s.samples.begin());
    size_t to = static_cast<size_t>(last - s.samples.begin());
    from = from > pad ? from - pad : 0;
    to = std::min(s.samples.size(), to + pad);
    s.samples = std::vector<float>(s.samples.begin() + static_cast<std::ptrdiff_t>(from),
                                   s.samples.begin() + static_cast<std::ptrdiff_t>(to));
}

std::optional<Sound> SpeakText(const std::string& text, const VoiceSettings& settings,
                               bool markup) {
    TempWav file;
    if (file.Path().empty()) return std::nullopt;
    std::vector<std::string> args = {kProgram,
                                     "-v",
                                     settings.voice,
                                     "-s",
                                     std::to_string(settings.wordsPerMinute),
                                     "-p",
                                     std::to_string(settings.pitch),
                                     "-w",
                                     file.Path()};
    if (markup) args.push_back("-m");
    args.push_back("--");
    args.push_back(text);
    if (Run(std::move(args)) != 0) return std::nullopt;
    Sound sound = ReadWav(file.Path());
    if (sound.samples.empty()) return std::nullopt;
    sound = Resample(sound, kSampleRate);
    TrimSilence(sound);
    Normalise(sound, 0.9f);
    return sound;
}

}  // namespace

bool VoiceAvailable() {
    return Run({kProgram, "--version"}) == 0;
}

std::optional<Sound> Speak(const std::string& text, const VoiceSettings& settings) {
    return SpeakText(text, settings, false);
}

std::optional<Sound> SpeakMarkup(const std::string& ssml, const VoiceSettings& settings) {
    return SpeakText(ssml, settings, true);
}

}  // namespace ff::baker
