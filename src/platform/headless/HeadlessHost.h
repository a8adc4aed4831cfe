// A host without a window: a fixed screen size, no input of its own, frames of
// exactly 1/60 s, and addresses recorded instead of opened.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/GameArea.h"
#include "platform/core/Host.h"
#include "platform/media/AudioDevice.h"
#include "platform/scene/Renderer.h"

namespace ff {

class HeadlessHost : public Host {
  public:
    static constexpr glm::ivec2 kDefaultSize{1280, 720};
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessHost(glm::ivec2 size = kDefaultSize) : size(size) {}

    glm::ivec2 ScreenSize() const override { return GameAreaOf(size).size; }
    std::vector<InputEvent> PollEvents(bool&) override { return {}; }
    void KeepScreenAwake() override {}
    bool OpenAddress(const std::string& address) override;
    double FrameSeconds() override { return kFrameSeconds; }
    bool Headless() const override { return true; }

    // Tests try other screen shapes.
    void SetScreenSize(glm::ivec2 newSize) { size = newSize; }
    // Every address the game asked to open, in order.
    const std::vector<std::string>& OpenedAddresses() const { return opened; }

  private:
    glm::ivec2 size;
    std::vector<std::string> opened;
};

}  // namespace ff
