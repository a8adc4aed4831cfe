/*
 * Plays a sound file as if it were being recorded. Open reads the whole file, converts it to the
 * requested rate and rewinds; each Take then hands over the stretch that the elapsed time covers.
 */
#include "platform/media/FileCapture.h"

#include <cmath>

namespace ff {

namespace {

// Linear resampling is plenty for a voice that is fitted to notes afterwards.
std::vector<float> Resample(const std::vector<float>& in, int from, int to) {
    if (from == to || in.empty()) return in;
    // Input samples per output sample: 22050 to 44100 gives 0.5, so 4 samples become 8. The last
    // output falls at 3.5, where no next sample exists and sample 3 is held.
    const double step = static_cast<double>(from) / to;
    const auto count = static_cast<std::size_t>(static_cast<double>(in.size()) / step);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto j = static_cast<std::size_t>(at);
        const float next = j + 1 < in.size() ? in[j + 1] : in[j];
        out[i] = in[j] + static_cast<float>(at - static_cast<double>(j)) * (next - in[j]);
    }
    return out;
}

}  // namespace

bool FileCapture::Open(int rate, std::string& error) {
    std::string problem;
    std::optional<MonoSound> read = ReadMonoWav(file, problem);
    if (!read) {
        error = file.string() + ": " + problem;
        return false;
    }
    sound.samples = Resample(read->samples, read->rate, rate);
    sound.rate = rate;
    position = 0;
    open = true;
    return true;
}

std::vector<float> FileCapture::Take(double frameSeconds) {
    if (!open || frameSeconds <= 0) return {};
    const double end = position + frameSeconds * sound.rate;
    const auto from = static_cast<std::size_t>(position);
    const auto to = static_cast<std::size_t>(end);
    position = end;
    // Only whole samples go out while `position` keeps the fraction: at 16000 Hz, frames of 1/60 s
    // give 266 and then 267. Past the file's end the zeros remain as silence.
    std::vector<float> out(to - from, 0.0f);
    for (std::size_t i = from; i < to && i < sound.samples.size(); ++i)
        out[i - from] = sound.samples[i];
    return out;
}

}  // namespace ff
