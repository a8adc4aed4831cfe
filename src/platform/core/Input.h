// Touch and mouse input as behaviours read it: the pointers down now, the first
// touch, the mouse pointer, every finger that came down this frame and the key
// presses answered this frame.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace ff {

struct InputEvent {
    // Key: a key went down (not a held key's repeat). It has no pointer or position
    // and never reaches a control: a child's keys answer like a touch on nothing.
    enum class Kind { Down, Move, Up, Key };
    Kind kind = Kind::Down;
    int pointer = 0;           // finger id; the mouse is pointer 0
    glm::vec2 position{0.0f};  // screen pixels, origin top left
    int key = 0;               // of a key press, its code (KeyNames.h); 0 when not known
};

enum class DeviceFamily { Phone, Desktop };

class Input {
  public:
    static constexpr double kKeyAnswerGap = 0.25;  // seconds: at most four answers a second
    // The finger of the touches one-switch play makes on the thing it offers: they reach
    // the scene as a child's own touch would, and are never taken for the switch.
    static constexpr int kOfferedPointer = 1 << 20;

    struct Pointer {
        int id = 0;
        glm::vec2 position{0.0f};
        double downTime = 0.0;
        double lastMoved = 0.0;  // when it went down or last moved
    };

    int TouchCount() const { return static_cast<int>(pointers.size()); }
    // The pointer that went down first among those still down.
    const Pointer* FirstTouch() const { return pointers.empty() ? nullptr : &pointers.front(); }
    const std::vector<Pointer>& Pointers() const { return pointers; }
    glm::vec2 MousePosition() const { return mouse; }
    // Every pointer that went down this frame, where it went down, whether or not
    // others were down already: a toddler's second finger or palm is a tap too.
    const std::vector<Pointer>& NewTouches() const { return newTouches; }
    // Key presses to answer this frame. Presses that come closer together than
    // kKeyAnswerGap are not answered, so a mashed keyboard stays pleasant.
    int KeyPressesThisFrame() const { return keyPresses; }
    // In one-switch play, the presses of the switch to answer this frame (a key, or a tap
    // on no control), kept apart by kKeyAnswerGap as keys are; no key press is counted then.
    int SwitchPressesThisFrame() const { return switchPresses; }
    // Where a pointer last went down or moved, if one has since the game started.
    const std::optional<glm::vec2>& LastTouch() const { return lastTouch; }
    DeviceFamily Family() const { return family; }
    void SetFamily(DeviceFamily f) { family = f; }

    // Runtime side: applies one event of this frame.
    void Apply(const InputEvent& event, double now);
    // Runtime side: one press of the switch in one-switch play.
    void ApplySwitchPress(double now);
    // Whether the finger is down now.
    bool IsDown(int pointer) const;
    void BeginFrame() {
        newTouches.clear();
        keyPresses = 0;
        switchPresses = 0;
    }

  private:
    void ApplyKey(double now);
    bool TakeAnswerGap(double now);

    std::vector<Pointer> pointers;
    std::vector<Pointer> newTouches;
    glm::vec2 mouse{0.0f};
    int keyPresses = 0;
    int switchPresses = 0;
    std::optional<double> lastKeyAnswer;
    std::optional<glm::vec2> lastTouch;
    DeviceFamily family = DeviceFamily::Desktop;
};

}  // namespace ff
