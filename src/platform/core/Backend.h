// The services a back end provides to the runtime: drawing, sound, the window
// and its input, and the outside world (date, addresses). The headless back end
// implements each without a window or an audio device.
#pragma once

#include <array>
#include <ctime>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Input.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"

namespace ff {

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void BeginFrame(Color clear) = 0;
    // Corners in screen pixels: top left, top right, bottom right, bottom left of the picture.
    virtual void DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>& corners,
                             Color tint) = 0;
    virtual void FillRect(glm::vec2 topLeft, glm::vec2 size, Color color) = 0;
    // Text of `pixelSize` pixels with its top left at `topLeft`.
    virtual void DrawText(const std::string& text, int pixelSize, glm::vec2 topLeft, Color color,
                          Color outline) = 0;
    virtual glm::vec2 MeasureText(const std::string& text, int pixelSize) = 0;
    virtual void EndFrame() = 0;
    // Writes the frame drawn last to a PNG file.
    virtual bool SavePng(const std::string& path) = 0;
    // The next frame is to be saved: a window draws it where it can still be read
    // back after it was presented. Every other frame goes straight to the screen.
    virtual void CaptureNextFrame() {}
    // Whether the screen still shows the frame presented last, so that a frame
    // that would draw the same needs neither drawing nor presenting.
    virtual bool ShowsLastFrame() const { return false; }
    // Makes what drawing the picture needs (a texture) ahead of its first draw,
    // so that a scene's first frame only draws. Nothing by default.
    virtual void PreparePicture(const Picture&) {}
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a clip; returns the voice playing it, or -1.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Holds every voice where it is while the window is away, and lets them go on
    // from there. A device that plays nothing aloud has nothing to hold.
    virtual void PauseAll() {}
    virtual void ResumeAll() {}
};

// The window (or its absence) and what comes through it.
class Host {
  public:
    virtual ~Host() = default;
    virtual glm::ivec2 ScreenSize() const = 0;
    // Input and window events since the last call; sets `quit` when the window closes.
    virtual std::vector<InputEvent> PollEvents(bool& quit) = 0;
    virtual void KeepScreenAwake() = 0;
    virtual bool OpenAddress(const std::string& address) = 0;
    // Seconds of real time since the last call (the window); headless returns exactly 1/60.
    virtual double FrameSeconds() = 0;
    virtual bool Headless() const = 0;
    // Frames a second the display shows; 0 when it is not known.
    virtual double RefreshRate() const { return 0.0; }
    // Whether the window has the focus and is shown (as of the last PollEvents); while it
    // has not, game time and sound stand still. Without a window, always.
    virtual bool HasFocus() const { return true; }
};

}  // namespace ff
