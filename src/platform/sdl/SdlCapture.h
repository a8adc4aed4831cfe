// The microphone through SDL's audio capture: what it hears is gathered on SDL's audio
// thread and handed to the frame thread on each Take.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/media/AudioCapture.h"

namespace ff {

class SdlCapture final : public AudioCapture {
  public:
    SdlCapture() = default;
    ~SdlCapture() override;
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    bool Open(int rate, std::string& error) override;
    void Close() override;
    std::vector<float> Take(double frameSeconds) override;

  private:
    static void Heard(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device = 0;
    std::mutex mutex;
    std::vector<float> heard;
};

}  // namespace ff
