/*
 * Moves a play object down at constant speed until SplashMe turns it into its splash. SplashMe
 * stops the body, disables the collider, pops the object up from zero size and swaps the picture
 * by its number, then hands over to FadeOut. Without a sprite renderer it stops after the pop, so
 * FadeOut can rely on having one when it starts.
 */
#include "play/Fall.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr float kFallSpeed = 1.5f * 2.0f;
constexpr int kSplashOrder = 3;
constexpr float kPopSeconds = 0.2f;
constexpr double kFadeDelay = 1.0;
constexpr float kFadeStep = 0.05f;
constexpr double kFadeInterval = 0.15;

}  // namespace

int PictureNumber(const Picture& picture) {
    const std::string& name = picture.name;
    const auto slash = name.find_last_of('/');
    const std::string_view last = slash == std::string::npos
                                      ? std::string_view(name)
                                      : std::string_view(name).substr(slash + 1);
    int n = 0;
    auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), n);
    // The whole last part must be a number of at least 1: "fruit/3b", "fruit/0", an empty part and
    // a value too large for int all give 0.
    if (error != std::errc() || end != last.data() + last.size() || n < 1) return 0;
    return n;
}

Fall::Fall() {
    DefineOperation("SplashMe", [this] { SplashMe(); });
}

void Fall::Fields(FieldBinder& binder) {
    binder.Bind("splashSprites", splashSprites);
}

void Fall::Awake() {
    // Taken in Awake rather than Start, so SplashMe has it even when called before Start.
    spriteRenderer = Object().Get<SpriteRenderer>();
}

void Fall::Start() {
    if (auto* body = Object().Get<Rigidbody2D>()) body->SetVelocity({0.0f, -kFallSpeed});
    polygonCollider2D = Object().Get<Collider2D>();
}

void Fall::SplashMe() {
    // Taken here too: the spawner may splash a fruit in the frame it was made,
    // before its start step has run.
    if (!polygonCollider2D) polygonCollider2D = Object().Get<Collider2D>();
    if (polygonCollider2D) polygonCollider2D->enabled = false;
    if (auto* body = Object().Get<Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
    TweenArgs pop;
    pop.time = kPopSeconds;
    Tweens().ScaleFrom(Object().shared_from_this(), glm::vec3(0.0f), pop);
    if (!spriteRenderer) return;
    spriteRenderer->order = kSplashOrder;
    const int n = spriteRenderer->sprite ? PictureNumber(*spriteRenderer->sprite) : 0;
    // Picture numbers count from 1, so "3" uses entry 2. No number, a number past the list or an
    // empty entry keeps the falling picture, which then fades instead.
    if (n >= 1 && n <= static_cast<int>(splashSprites.size()) && splashSprites[n - 1])
        spriteRenderer->sprite = splashSprites[static_cast<std::size_t>(n - 1)];
    else
        GetLog().Write("Fall: no splash picture for \"" +
                       (spriteRenderer->sprite ? spriteRenderer->sprite->name : "") +
                       "\"; the picture itself fades");
    StartRoutine("FadeOut", FadeOut());
}

Routine Fall::FadeOut() {
    Color colour = spriteRenderer->color;
    co_await WaitForSeconds{kFadeDelay};
    while (colour.a > 0.0f) {
        // From full alpha this takes about twenty steps of 0.15 s, roughly 3 s after the delay.
        // Clamping at zero keeps rounding from leaving a negative alpha.
        colour.a = std::max(0.0f, colour.a - kFadeStep);
        if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->color = colour;
        co_await WaitForSeconds{kFadeInterval};
    }
}

}  // namespace ff
