// Touches of a parent on the real game run headless: taps and holds on interface
// parts by name, and the adult check answered as a parent reads it.
#pragma once

#include <string>

#include "TestGame.h"
#include "menu/ParentsGate.h"
#include "platform/scene/Ui.h"

namespace ff::test {

inline glm::vec2 CentreOf(Runtime& runtime, const std::string& name) {
    auto object = runtime.Find(name);
    EXPECT_TRUE(object) << name;
    if (!object) return {};
    ScreenRect r = object->Get<UiElement>()->Rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

inline void TouchAt(TestGame& game, glm::vec2 at, double hold = 0.1, int finger = 1) {
    game.Get().QueueInput({InputEvent::Kind::Down, finger, at});
    game.Run(hold);
    game.Get().QueueInput({InputEvent::Kind::Up, finger, at});
    game.Run(0.1);
}

inline void TapNamed(TestGame& game, const std::string& name, double hold = 0.1) {
    TouchAt(game, CentreOf(game.Get(), name), hold);
}

// The check showing now, or nullptr.
inline ParentsGate* OpenCheck(Runtime& runtime) {
    auto gate = runtime.Find("ParentsGate");
    return gate ? gate->Get<ParentsGate>() : nullptr;
}

// Where the key showing `digit` is.
inline glm::vec2 KeyFor(Runtime& runtime, const ParentsGate& gate, int digit) {
    for (std::size_t i = 0; i < gate.keys.size(); ++i)
        if (gate.KeyDigits()[i] == digit) {
            ScreenRect r = gate.keys[i]->Get<UiElement>()->Rect();
            return {r.x + r.w / 2, r.y + r.h / 2};
        }
    ADD_FAILURE() << "no key shows " << digit;
    (void)runtime;
    return {};
}

// Taps the asked numbers in order, as a parent who reads them does.
inline void PassParentsCheck(TestGame& game) {
    ParentsGate* gate = OpenCheck(game.Get());
    ASSERT_TRUE(gate) << "the parents' check is not showing";
    const std::vector<int> asked = gate->Asked();
    for (int digit : asked) TouchAt(game, KeyFor(game.Get(), *gate, digit));
    EXPECT_FALSE(OpenCheck(game.Get()));
}

}  // namespace ff::test
