/*
 * Runs the goodnight scene: sleepers breathe, stars twinkle, and a parent can bring up a choice
 * between more play and ending the day. Start sets the animations going, and Twinkle then keeps
 * itself running by scheduling its next call. Update takes the choice away when it has waited too
 * long. Both answers save the play time before they leave the scene.
 */
#include "menu/Goodnight.h"

#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/SharedPrefSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Tween.h"

namespace ff {

Goodnight::Goodnight() {
    DefineOperation("ShowChoice", [this] { ShowChoice(); });
    DefineOperation("HideChoice", [this] { HideChoice(); });
    DefineOperation("TenMoreMinutes", [this] { TenMoreMinutes(); });
    DefineOperation("EndForToday", [this] { EndForToday(); });
    DefineOperation("Twinkle", [this] { Twinkle(); });
}

void Goodnight::Fields(FieldBinder& binder) {
    binder.Bind("stars", stars, FieldBinder::Use::Optional);
    binder.Bind("sleepers", sleepers, FieldBinder::Use::Optional);
    binder.Bind("choice", choice, FieldBinder::Use::Optional);
    binder.Bind("click", click, FieldBinder::Use::Optional);
}

void Goodnight::Start() {
    KeepScreenAwake();
    Breathe();
    Invoke("Twinkle", 0.5);
}

void Goodnight::Update() {
    // Measured from choiceShownAt, which ShowChoice renews each time, so every showing gets the
    // full wait.
    if (choice && choice->ActiveSelf() && Time() - choiceShownAt >= kChoiceWaits) HideChoice();
}

// A build whose scene lacks the choice goes back to the menu with ten more minutes, as
// the parent passed the gate for.
void Goodnight::ShowChoice() {
    Click();
    if (!choice) {
        TenMoreMinutes();
        return;
    }
    choiceShownAt = Time();
    choice->SetActive(true);
}

void Goodnight::HideChoice() {
    if (choice) choice->SetActive(false);
}

void Goodnight::TenMoreMinutes() {
    Click();
    GameState& state = Service<GameState>();
    // The extra minutes go into the state first, so the save below includes them and the menu
    // loads with time left.
    PlayTimeLimit::GiveMore(state, Time());
    SharedPrefSettings::SetPlayTime(state, Prefs(), Time());
    GetLog().Write("A parent gave " + std::to_string(PlayTimeLimit::kMoreMinutes) +
                   " more minutes of play");
    Scenes().Load("menu");
}

// The day's count is saved as it is, so the game opened again today comes back here.
void Goodnight::EndForToday() {
    Click();
    SharedPrefSettings::SetPlayTime(Service<GameState>(), Prefs(), Time());
    GetLog().Write("A parent ended play for today");
    Quit();
}

void Goodnight::Click() {
    if (!click) return;
    if (auto* source = click->Get<AudioSource>()) source->Play();
}

// One star at a time swells and settles, slowly, so the sky stays calm.
void Goodnight::Twinkle() {
    if (!stars.empty()) {
        auto& star =
            stars[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(stars.size())))];
        // A star still in a tween is passed over, because its current scale would be mistaken for
        // its resting size and it would grow over time. This can happen, as a tween takes 1.6
        // seconds and the next call comes after 0.6 to 1.4.
        if (star && Tweens().Count(*star) == 0) {
            glm::vec3 scale = star->LocalScale();
            Tweens().ScaleFrom(star, scale * 1.35f, {.time = 1.6f, .ease = "easeInOutSine"});
        }
    }
    // Outside the test for stars, so the chain goes on even when none was moved.
    Invoke("Twinkle", GetRandom().Range(0.6f, 1.4f));
}

void Goodnight::Breathe() {
    for (auto& sleeper : sleepers) {
        if (!sleeper) continue;
        glm::vec3 scale = sleeper->LocalScale();
        // Only the height changes, by 3 percent, and ping-pong brings it back, so one call from
        // Start is enough for the whole scene.
        Tweens().ScaleTo(sleeper, scale * glm::vec3(1.0f, 1.03f, 1.0f),
                         {.time = 2.2f, .ease = "easeInOutSine", .loop = LoopType::PingPong});
    }
}

}  // namespace ff
