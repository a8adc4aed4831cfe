// A WAV file played in where the microphone would be, at the game clock's pace: each
// recording hears it from its start, then silence.
#pragma once

#include <filesystem>

#include "platform/media/AudioCapture.h"
#include "platform/media/MonoWav.h"

namespace ff {

class FileCapture final : public AudioCapture {
  public:
    explicit FileCapture(std::filesystem::path file) : file(std::move(file)) {}
    bool Open(int rate, std::string& error) override;
    void Close() override { open = false; }
    std::vector<float> Take(double frameSeconds) override;

  private:
    std::filesystem::path file;
    MonoSound sound;      // at the rate asked for
    double position = 0;  // samples handed over, fractional so a frame's share never drifts
    bool open = false;
};

}  // namespace ff
