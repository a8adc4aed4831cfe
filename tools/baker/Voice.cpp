// festival through posix_spawnp with an argument vector, on a Scheme script written to a
// temporary folder; the texts are Scheme strings, so only quotes and backslashes need escaping.
#include "Voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Stretch.h"
#include "Synth.h"

// POSIX leaves this for the program to declare; it is handed to festival so that it inherits the
// baker's environment.
extern char** environ;

namespace ff::baker {

namespace {

constexpr const char* kProgram = "festival";
constexpr const char* kVoice = "voice_cmu_us_slt_arctic_hts";

// Runs the program with its output silenced; the exit status, or -1 when it could not start.
int Run(std::vector<std::string> args) {
    // The pointers lead into `args`, which is taken by value so that its strings are writable and
    // live until the program has started. The list must end with a null pointer.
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
    // Waiting here means the clips are written before SpeakAll reads them.
    if (waitpid(pid, &status, 0) != pid) return -1;
    // An end by a signal has no exit status and counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A unique temporary folder that removes itself and all in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ff_baker_XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy. If it
        // fails, `path_` stays empty, which SpeakAll checks.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) path_ = name.data();
    }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string SchemeString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

void TrimSilence(Sound& s) {
    constexpr float kQuiet = 0.01f;
    auto loud = [](float v) { return std::fabs(v) > kQuiet; };
    auto first = std::find_if(s.samples.begin(), s.samples.end(), loud);
    // base() turns the reverse iterator into one just past the last loud sample. In a clip with no
    // loud sample `first` is the end and `last` the beginning, so it is left as it is.
    auto last = std::find_if(s.samples.rbegin(), s.samples.rend(), loud).base();
    if (first >= last) return;
    size_t pad = static_cast<size_t>(s.rate * kLeadInSeconds);
    size_t from = static_cast<size_t>(first - s.samples.begin());
    size_t to = static_cast<size_t>(last - s.samples.begin());
    // These are unsigned, so subtracting a pad larger than `from` would wrap round to a huge
    // index.
    from = from > pad ? from - pad : 0;
    to = std::min(s.samples.size(), to + pad);
    s.samples = std::vector<float>(s.samples.begin() + static_cast<std::ptrdiff_t>(from),
                                   s.samples.begin() + static_cast<std::ptrdiff_t>(to));
}

std::filesystem::path ClipFile(const TempFolder& folder, size_t i) {
    return folder.Path() / ("clip_" + std::to_string(i) + ".wav");
}

}  // namespace

// This speaks a whole test clip, so it costs a run of festival but also proves that the voice
// works.
bool VoiceAvailable() {
    auto said = SpeakAll({"a"});
    return !said.empty() && said.front().has_value();
}

std::vector<std::optional<Sound>> SpeakAll(const std::vector<std::string>& texts) {
    // There is one entry for each text from the start, so every early return still lines up with
    // `texts`.
    std::vector<std::optional<Sound>> said(texts.size());
    TempFolder folder;
    if (folder.Path().empty() || texts.empty()) return said;
    const std::filesystem::path script = folder.Path() / "say.scm";
    {
        // The block closes the file, so the whole script is on disk before festival reads it.
        std::ofstream out(script);
        out << "(" << kVoice << ")\n";
        for (size_t i = 0; i < texts.size(); ++i)
            out << "(utt.save.wave (utt.synth (Utterance Text " << SchemeString(texts[i]) << ")) "
                << SchemeString(ClipFile(folder, i).string()) << " 'riff)\n";
    }
    if (Run({kProgram, "--batch", script.string()}) != 0) return said;
    for (size_t i = 0; i < texts.size(); ++i) {
        Sound sound = ReadWav(ClipFile(folder, i));
        // A clip that could not be read leaves only its own entry empty.
        if (sound.samples.empty()) continue;
        sound = Resample(sound, kSampleRate);
        // Trimming comes before Normalise, so its threshold is measured against the level festival
        // gave the clip.
        TrimSilence(sound);
        Normalise(sound, 0.9f);
        said[i] = std::move(sound);
    }
    return said;
}

std::optional<Sound> Speak(const std::string& text, const VoiceSettings& settings) {
    auto said = SpeakAll({text});
    if (!said.front()) return std::nullopt;
    // Twelve semitones double the pitch: the default 2 gives 2^(2/12), about 1.12.
    Sound shaped = Reshape(*said.front(), settings.slower, std::pow(2.0, settings.semitones / 12));
    // Reshaping can change the peak, so the level is set again.
    Normalise(shaped, 0.9f);
    return shaped;
}

}  // namespace ff::baker
