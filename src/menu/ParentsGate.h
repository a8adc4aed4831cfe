// The parents' adult check that stands before leaving the game, opening an address
// and the settings: three numbers written as words, tapped in order on a shuffled
// row of digit keys. Any other touch on it starts it again with new numbers.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ui.h"

namespace ff {

class ParentsGate final : public Behaviour, public ButtonGate {
  public:
    static constexpr int kDigits = 10;
    static constexpr std::size_t kAskedCount = 3;
    // Wrong touches in one opening after which the check closes by itself.
    static constexpr int kWrongTouchesToClose = 3;

    ParentsGate();
    static constexpr const char* kTypeName = "ParentsGate";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Update() override;

    // Shows the check; the button's operation runs once it is passed.
    void Ask(Button& button) override;
    // Closes the check; the button waiting behind it stays shut.
    void Close();

    // The numbers asked, and the digit each key shows now.
    const std::vector<int>& Asked() const { return asked; }
    const std::array<int, kDigits>& KeyDigits() const { return keyDigits; }
    // The number words, "zero" to "nine".
    static const std::array<const char*, kDigits>& Words();

    ObjectRef numbers;            // label with the asked numbers in words
    ObjectRef entry;              // label with what has been tapped so far
    std::vector<ObjectRef> keys;  // the ten digit keys, each with a label under it
    ObjectRef closeKey;           // the way back

  private:
    void NewQuestion();
    void Touched(const Input::Pointer& touch);
    void Wrong();
    void Passed();
    void ShowEntry();
    bool OtherFingerDown(const Input::Pointer& touch) const;
    static bool On(const ObjectRef& object, glm::vec2 at);

    ObjectRef waiting;  // the button the check stands before
    std::vector<int> asked;
    std::array<int, kDigits> keyDigits{};
    std::size_t entered = 0;
    int wrongTouches = 0;
    double openedAt = 0.0;
    long openedFrame = -1;
};

}  // namespace ff
