/*
 * Plays a scene twice, untouched and tapped, and works out how loud each sound it started is
 * against the music under it. PlayScene writes a trace, AudioEvents picks the scene's sound starts
 * from it, and Gather joins each start's volume to the clip's measured loudness, keeping one entry
 * for each distinct sound. MixFaults holds those entries to the targets, and MixTableText prints
 * them with the faults below. Loudness is in LUFS and gains are in decibels, so the two simply
 * add.
 */
#include "MixTable.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/GameSession.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/MediaFiles.h"
#include "platform/scene/Runtime.h"

namespace ff {

namespace {

struct StateDeleter {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

// A voice must lie between the first two figures above the dipped music; an effect may lie up to
// the third above or below the music.
constexpr double kSpeechLow = 2.0, kSpeechHigh = 4.0, kEffectsWithin = 3.0;  // LU
constexpr double kTapEvery = 0.6;  // seconds between a hand's taps

const char* KindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Music:
            return "music";
        case SoundKind::Speech:
            return "speech";
        case SoundKind::Effect:
            break;
    }
    return "effect";
}

// Taps all over the screen, now and then two fingers at once, from a seeded generator, so a
// run is the same every time.
std::vector<ScriptedTouch> Taps(const MixRun& run, glm::vec2 screen) {
    std::vector<ScriptedTouch> taps;
    // A linear congruential generator whose products wrap modulo 2^64, as unsigned arithmetic
    // allows. Every later tap depends on the number and order of the draws before it.
    std::uint64_t state = run.seed * 6364136223846793005ULL + 1442695040888963407ULL;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the high bits, since the low bits of such a generator repeat after short periods.
        // The result runs from 0 to 0.9999, so a tap stays inside the far edges of the screen.
        return static_cast<float>((state >> 33) % 10000) / 10000.0f;
    };
    for (double t = 0.5; t < run.seconds; t += kTapEvery) {
        const int fingers = next() < 0.2f ? 2 : 1;
        for (int f = 1; f <= fingers; ++f) {
            // The braces fix the order of the draws, x before y; as arguments in parentheses the
            // order would be left to the compiler.
            const glm::vec2 at{next() * screen.x, next() * screen.y};
            taps.push_back({t, {InputEvent::Kind::Down, f, at}});
            taps.push_back({t + 0.08, {InputEvent::Kind::Up, f, at}});
        }
    }
    // Two fingers are pushed as down 1, up 1, down 2, up 2, though both go down at the same time.
    // Sorting gives down 1, down 2, up 1, up 2, and being stable it keeps finger 1 first at equal
    // times.
    std::stable_sort(taps.begin(), taps.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return taps;
}

// The sounds started while the scene ran, up to the first other scene the taps led to.
std::vector<nlohmann::json> AudioEvents(const std::filesystem::path& trace,
                                        const std::string& scene) {
    std::vector<nlohmann::json> found;
    std::ifstream in(trace);
    bool inScene = false;
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions gives a discarded value for a broken line, which is no object
        // and so is passed over.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object()) continue;
        const std::string kind = event.value("ev", "");
        if (kind == "scene") {
            // Stops for good at the first other scene, so a later return to this one is not
            // counted.
            if (inScene && event.value("name", "") != scene) break;
            inScene = event.value("name", "") == scene;
        }
        if (inScene && kind == "audio" && event.value("mode", "") != "stop") found.push_back(event);
    }
    return found;
}

// Measures each clip once and remembers it by name, also when it could not be loaded: that is kept
// as minus infinity and not tried again.
class ClipLoudnesses {
  public:
    explicit ClipLoudnesses(std::filesystem::path assets) : assets(std::move(assets)) {}
    double Of(const std::string& name) {
        auto found = known.find(name);
        if (found != known.end()) return found->second;
        std::string error;
        // Clips are baked as Ogg Vorbis, or as WAV where that is smaller.
        auto file = assets / "sounds" / (name + ".ogg");
        if (!std::filesystem::exists(file)) file.replace_extension(".wav");
        auto clip = LoadClip(FileDecoder(), file, name, error);
        const double lufs = clip ? ClipLoudness(*clip) : -HUGE_VAL;
        return known.emplace(name, lufs).first->second;
    }

  private:
    std::filesystem::path assets;
    std::map<std::string, double> known;
};

// The floor keeps the logarithm finite: a gain of 0 gives -180 dB, while 0.5 gives about -6.
double Decibels(double gain) {
    return 20.0 * std::log10(std::max(gain, 1e-9));
}

std::string Fixed(double value, int width) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out.width(width);
    out << value;
    return out.str();
}

}  // namespace

double ClipLoudness(const AudioClip& clip) {
    std::unique_ptr<ebur128_state, StateDeleter> state(
        ebur128_init(static_cast<unsigned>(clip.channels),
                     static_cast<unsigned long>(clip.sampleRate), EBUR128_MODE_I));
    // The channel count divides below, so zero must not get past here.
    if (!state || clip.channels <= 0) return -HUGE_VAL;
    std::vector<short> samples = clip.samples;
    const auto block =
        static_cast<size_t>(std::ceil(0.4 * clip.sampleRate)) * static_cast<size_t>(clip.channels);
    // Integrated loudness is gated over blocks of 0.4 s, and a shorter clip would fill none and
    // have no loudness. It is padded with silence to one block, 38400 samples for stereo at 48000
    // Hz. The silence counts in the mean, so a clip of half a block reads about 3 LU lower than
    // its sound alone.
    if (samples.size() < block) samples.resize(block, 0);
    ebur128_add_frames_short(state.get(), samples.data(),
                             samples.size() / static_cast<size_t>(clip.channels));
    double integrated = -HUGE_VAL;
    ebur128_loudness_global(state.get(), &integrated);
    return integrated;
}

std::vector<std::string> MixScenes() {
    return {"menu",        "rhyme",        "rhymeFunkey", "rhymeEggBreak", "scene2",   "scene3",
            "eggFallGame", "eggBreakGame", "popPlay",     "peekaboo",      "goodnight"};
}

namespace {

// One run of the scene, left to itself or tapped all over, written to `trace`.
bool PlayScene(const MixRun& run, const std::string& scene, bool tapped,
               const std::filesystem::path& trace) {
    SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.captureLog = true;
    options.date = run.date;
    options.assetDir = run.assets;
    options.scene = scene;
    options.seed = run.seed;
    options.trace = trace;
    GameSession session(options);
    std::string error;
    if (!session.Start(error)) return false;
    const double start = session.GetRuntime().Time();
    const glm::vec2 screen = session.GetRuntime().ScreenSize();
    if (tapped)
        for (ScriptedTouch touch : Taps(run, screen)) {
            // Taps are timed from 0 but the session's clock may already have moved: if it stands
            // at 1.5 after the start, the tap at 0.5 is queued for 2.0.
            touch.time += start;
            session.Queue(touch);
        }
    while (session.GetRuntime().Time() < start + run.seconds) session.Step();
    return true;
}

// Walks one run's events in order, carrying the music last started and its level. Both begin empty
// for each run, while the sounds in `mix` build up over the two runs.
void Gather(SceneMix& mix, ClipLoudnesses& loudness, const std::vector<nlohmann::json>& events) {
    std::string music;
    double musicHeard = -HUGE_VAL;
    for (const auto& event : events) {
        HeardSound sound;
        sound.clip = event.value("clip", "");
        sound.kind = KindOfClip(sound.clip);
        sound.clipLoudness = loudness.Of(sound.clip);
        sound.volume = event.value("volume", 0.0);
        sound.heard = sound.clipLoudness + Decibels(sound.volume);
        if (sound.kind == SoundKind::Music) {
            // Music started again while dipped under a voice or resting starts below its
            // own level; the dip is counted for the voices apart, so the level is the loudest.
            musicHeard = sound.clip == music ? std::max(musicHeard, sound.heard) : sound.heard;
            music = sound.clip;
        }
        sound.under = music;
        // A voice is heard over the music dipped under it.
        const double dip = sound.kind == SoundKind::Speech ? kSpeechDip : 0.0;
        // Were the dip 10, a voice heard at -31 over music at -24 would stand at -31 - (-34) = 3
        // LU above it. With no music started yet the figure is 0 and means nothing, which the
        // empty `under` tells the readers.
        sound.overMusic = music.empty() ? 0.0 : sound.heard - (musicHeard - dip);
        // The level over the music is not compared, so the first of several like sounds keeps its
        // figure even if the music is later found louder.
        const bool seen = std::any_of(mix.sounds.begin(), mix.sounds.end(), [&](const auto& s) {
            return s.clip == sound.clip && std::fabs(s.volume - sound.volume) < 1e-3 &&
                   s.under == sound.under;
        });
        if (!seen) mix.sounds.push_back(sound);
    }
}

}  // namespace

SceneMix HearScene(const MixRun& run, const std::string& scene) {
    SceneMix mix{scene, {}};
    ClipLoudnesses loudness(run.assets);
    // Left to itself the scene runs its whole course (a rhyme to its praise); tapped, it
    // answers touches and calls.
    for (const bool tapped : {false, true}) {
        const std::filesystem::path trace = std::filesystem::temp_directory_path() /
                                            ("ff-mix-" + scene + "-" + std::to_string(run.seed) +
                                             (tapped ? "-tapped" : "") + ".jsonl");
        // A run that does not start adds nothing. If neither does, the mix stays empty and
        // MixFaults reports that no music was heard.
        if (PlayScene(run, scene, tapped, trace)) Gather(mix, loudness, AudioEvents(trace, scene));
        std::error_code ignored;
        std::filesystem::remove(trace, ignored);
    }
    return mix;
}

// An empty result means the scene meets its targets. The tests use the unrounded level, so a voice
// at 4.04 fails though its message shows 4.0.
std::vector<std::string> MixFaults(const SceneMix& mix) {
    std::vector<std::string> faults;
    // Goodnight's touches answer softly on purpose: its lullaby goes to sleep and its own flow
    // keeps the twinkle low.
    const bool softAnswers = mix.scene == "goodnight";
    bool music = false;
    for (const HeardSound& s : mix.sounds) {
        music = music || s.kind == SoundKind::Music;
        if (s.kind == SoundKind::Music || s.under.empty()) continue;
        const std::string where = mix.scene + ": " + s.clip + " over " + s.under + " is " +
                                  Fixed(s.overMusic, 0) + " LU above it";
        if (s.kind == SoundKind::Speech && (s.overMusic < kSpeechLow || s.overMusic > kSpeechHigh))
            faults.push_back(where + ", not 2 to 4");
        // Only effects are let off in the soft scene; its voices must still meet their range.
        if (s.kind == SoundKind::Effect && !softAnswers && std::fabs(s.overMusic) > kEffectsWithin)
            faults.push_back(where + ", not within 3");
    }
    if (!music) faults.push_back(mix.scene + ": no music was heard");
    return faults;
}

std::string MixTableText(const std::vector<SceneMix>& mixes) {
    std::ostringstream out;
    for (const SceneMix& mix : mixes) {
        out << "== " << mix.scene << "\n";
        out << "  kind    clip LUFS  scene dB  mix dB  heard LUFS  LU over music  clip (under)\n";
        for (const HeardSound& s : mix.sounds) {
            // The volume as played is the scene's and the mix's gain for the kind together.
            const double mixGain = Decibels(KindGain(s.kind));
            out << "  " << KindName(s.kind)
                << std::string(8 - std::string(KindName(s.kind)).size(), ' ')
                << Fixed(s.clipLoudness, 9) << Fixed(Decibels(s.volume) - mixGain, 10)
                << Fixed(mixGain, 8) << Fixed(s.heard, 12) << "  "
                << (s.kind == SoundKind::Music || s.under.empty() ? std::string(13, ' ')
                                                                  : Fixed(s.overMusic, 13))
                << "  " << s.clip;
            if (s.kind != SoundKind::Music && !s.under.empty()) out << " (" << s.under << ")";
            out << "\n";
        }
        for (const std::string& fault : MixFaults(mix)) out << "  MISSES: " << fault << "\n";
    }
    return out.str();
}

}  // namespace ff
