#include "menu/Goodnight.h"

#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Tween.h"

namespace ff {

Goodnight::Goodnight() {
    DefineOperation("BackToMenu", [this] { BackToMenu(); });
    DefineOperation("Twinkle", [this] { Twinkle(); });
}

void Goodnight::Fields(FieldBinder& binder) {
    binder.Bind("stars", stars, FieldBinder::Use::Optional);
    binder.Bind("sleepers", sleepers, FieldBinder::Use::Optional);
}

void Goodnight::Start() {
    KeepScreenAwake();
    Breathe();
    Invoke("Twinkle", 0.5);
}

void Goodnight::BackToMenu() {
    PlayTimeLimit::Restart(Service<GameState>(), Time());
    Scenes().Load("menu");
}

// One star at a time swells and settles, slowly, so the sky stays calm.
void Goodnight::Twinkle() {
    if (!stars.empty()) {
        auto& star =
            stars[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(stars.size())))];
        if (star && Tweens().Count(*star) == 0) {
            glm::vec3 scale = star->LocalScale();
            Tweens().ScaleFrom(star, scale * 1.35f, {.time = 1.6f, .ease = "easeInOutSine"});
        }
    }
    Invoke("Twinkle", GetRandom().Range(0.6f, 1.4f));
}

void Goodnight::Breathe() {
    for (auto& sleeper : sleepers) {
        if (!sleeper) continue;
        glm::vec3 scale = sleeper->LocalScale();
        Tweens().ScaleTo(sleeper, scale * glm::vec3(1.0f, 1.03f, 1.0f),
                         {.time = 2.2f, .ease = "easeInOutSine", .loop = LoopType::PingPong});
    }
}

}  // namespace ff
