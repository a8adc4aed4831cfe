// Where a parent's voice comes in: the microphone, or a sound file standing in for it (tests
// and the headless program). Opened only while the recording screen records.
#pragma once

#include <string>
#include <vector>

namespace ff {

class AudioCapture {
  public:
    virtual ~AudioCapture() = default;
    // Starts taking sound at `rate`; false with `error` saying why (no microphone, refused).
    virtual bool Open(int rate, std::string& error) = 0;
    virtual void Close() = 0;
    // The samples that came in since the last call, `frameSeconds` after it on the game's
    // clock (a file is played in at that pace; a microphone hands over what it heard).
    virtual std::vector<float> Take(double frameSeconds) = 0;
};

}  // namespace ff
