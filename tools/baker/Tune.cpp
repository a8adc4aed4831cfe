// The rhyme's tune, a little melody of our own: calls climb and end open on the dominant, as a
// question does; answers step down to the home note.
#include "Tune.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ff::baker {

namespace {

constexpr int G3 = 55, A3 = 57, B3 = 59, C4 = 60, D4 = 62;
constexpr Chord kG{43, false}, kC{48, false}, kD{50, false}, kEm{40, true};

struct Step {
    double beat, beats;
    int midi;
};

// daddy finger, daddy finger, where are you?
constexpr std::array<Step, 7> kCall = {
    {{0, 1, D4}, {1, 1, B3}, {2, 1, D4}, {3, 1, B3}, {4, 1, C4}, {5, 1, B3}, {6, 2, A3}}};
constexpr std::array<Chord, 4> kCallChords = {kG, kG, kC, kD};

// here I am, here I am, how do you do?
constexpr std::array<Step, 10> kAnswer = {{{0, 0.5, D4},
                                           {0.5, 0.5, D4},
                                           {1, 1, B3},
                                           {2, 0.5, D4},
                                           {2.5, 0.5, D4},
                                           {3, 1, B3},
                                           {4, 0.5, A3},
                                           {4.5, 0.5, B3},
                                           {5, 1, C4},
                                           {6, 2, G3}}};
constexpr std::array<Chord, 4> kAnswerChords = {kG, kG, kD, kG};

// finger family!
constexpr std::array<Step, 2> kTitle = {{{0, 1, B3}, {1, 3, D4}}};

// Chords of phrases without a tune of their own, two beats each, repeated as needed.
constexpr std::array<Chord, 8> kOpenChords = {kG, kG, kC, kC, kEm, kEm, kD, kD};
// Notes that other lines walk through, ending at home on the last word.
constexpr std::array<int, 8> kWalk = {D4, B3, C4, A3, B3, D4, C4, B3};

bool IsCall(const std::vector<std::string>& w) {
    return w.size() == 7 && w[0] == w[2] && w[1] == "finger" && w[3] == "finger" &&
           w[4] == "where" && w[5] == "are" && w[6] == "you";
}

bool IsAnswer(const std::vector<std::string>& w) {
    static const std::vector<std::string> answer = {"here", "i",   "am", "here", "i",
                                                    "am",   "how", "do", "you",  "do"};
    return w == answer;
}

bool IsTitle(const std::vector<std::string>& w) {
    return w.size() == 2 && w[0] == "finger" && w[1] == "family";
}

template <size_t N>
std::vector<SungNote> Sing(const std::vector<std::string>& words, const std::array<Step, N>& t) {
    std::vector<SungNote> notes;
    for (size_t i = 0; i < N; ++i) notes.push_back({words[i], t[i].beat, t[i].beats, t[i].midi});
    return notes;
}

// Spreads the words over the phrase: a beat each where they fit, closer when they do not,
// with the last word held for two beats on the home note.
std::vector<SungNote> SingFreely(const std::vector<std::string>& words, int beats) {
    std::vector<SungNote> notes;
    if (words.empty()) return notes;
    double room = std::max(1.0, std::min(beats, 8) - 2.0);
    double gap = words.size() > 1 ? std::clamp(room / (words.size() - 1.0), 0.25, 1.0) : 1.0;
    for (size_t i = 0; i < words.size(); ++i) {
        bool last = i + 1 == words.size();
        int midi = last ? G3 : kWalk[i % kWalk.size()];
        notes.push_back({words[i], i * gap, last ? 2.0 : gap, midi});
    }
    return notes;
}

std::vector<Chord> Chords(const std::vector<std::string>& words, int beats) {
    size_t count = static_cast<size_t>(std::max(1, (beats + 1) / 2));
    std::vector<Chord> chords;
    for (size_t i = 0; i < count; ++i) {
        if (IsCall(words))
            chords.push_back(kCallChords[i % kCallChords.size()]);
        else if (IsAnswer(words))
            chords.push_back(kAnswerChords[i % kAnswerChords.size()]);
        else
            chords.push_back(kOpenChords[i % kOpenChords.size()]);
    }
    // Whatever came before, a phrase of two bars or more comes home at its end.
    if (count >= 4 && !IsCall(words)) chords.back() = kG;
    return chords;
}

// In a long phrase the instruments play the answer's tune over the last two bars nobody
// sings in, leading into the next line.
std::vector<SungNote> Played(const std::vector<SungNote>& sung, int beats) {
    std::vector<SungNote> played;
    double sungEnd = 0;
    for (const SungNote& n : sung) sungEnd = std::max(sungEnd, n.beat + n.beats);
    double from = beats - 8.0;
    if (beats < 16 || from < sungEnd) return played;
    for (const Step& s : kAnswer) played.push_back({"", from + s.beat, s.beats, s.midi});
    return played;
}

}  // namespace

std::vector<std::string> LyricWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes of UTF-8 sequences count as letters, so accented words stay whole.
        if (std::isalnum(c) || c == '\'' || c >= 0x80) {
            word.push_back(static_cast<char>(std::tolower(c)));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

PhraseTune TuneFor(const std::string& text, int beats) {
    std::vector<std::string> words = LyricWords(text);
    PhraseTune tune;
    if (IsCall(words))
        tune.sung = Sing(words, kCall);
    else if (IsAnswer(words))
        tune.sung = Sing(words, kAnswer);
    else if (IsTitle(words))
        tune.sung = Sing(words, kTitle);
    else
        tune.sung = SingFreely(words, beats);
    tune.chords = Chords(words, beats);
    tune.played = Played(tune.sung, beats);
    return tune;
}

}  // namespace ff::baker
