/*
 * Moves a bubble upward frame by frame until it leaves the view or is touched. Start draws its
 * speed and sway phase and takes the current x as the centre line, so whoever spawns it must place
 * it before Start runs. Pop sets popped, which stops Update and further pops while the object
 * waits to be destroyed.
 */
#include "play/Bubble.h"

#include <cmath>

#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "play/ColliderSwitch.h"

namespace ff {

namespace {

constexpr float kSwayPerSecond = 1.7f;
constexpr float kTwoPi = 6.2831853f;
// Past the top of the view by this much, a bubble is out of sight.
constexpr float kGoneAbove = 1.5f;

}  // namespace

void Bubble::Fields(FieldBinder& binder) {
    binder.Bind("popClip", popClip);
    binder.Bind("burst", burst, FieldBinder::Use::Optional);
    binder.Bind("minSpeed", minSpeed);
    binder.Bind("maxSpeed", maxSpeed);
    binder.Bind("sway", sway);
}

void Bubble::Start() {
    Random& random = GetRandom();
    speed = random.Range(minSpeed, maxSpeed);
    phase = random.Range(0.0f, kTwoPi);
    baseX = Object().Position().x;
    born = Time();
}

void Bubble::Update() {
    if (popped) return;
    glm::vec3 p = Object().Position();
    const auto age = static_cast<float>(Time() - born);
    p.y += speed * static_cast<float>(DeltaTime());
    // Worked out from the age, not added up, so x stays within sway of baseX; one full swing takes
    // about 6.28 / 1.7 = 3.7 seconds.
    p.x = baseX + sway * std::sin(phase + kSwayPerSecond * age);
    Object().SetPosition(p);
    Camera* camera = GetRuntime().MainCamera();
    if (camera && p.y > camera->Object().Position().y + camera->orthographicSize + kGoneAbove)
        GetRuntime().Destroy(Object().shared_from_this());
}

void Bubble::OnTouchDown() {
    Pop();
}

void Bubble::Pop() {
    if (popped) return;
    popped = true;
    if (auto* source = Object().Get<AudioSource>()) source->PlayOneShot(popClip);
    if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->visible = false;
    SwitchCollider(Object(), false);
    if (!burst.Empty())
        if (ObjectRef pieces = GetRuntime().Instantiate(burst.name))
            pieces->SetPosition(Object().Position());
    // The hidden object stays for kPopLasts because the pop plays on its own AudioSource.
    GetRuntime().Destroy(Object().shared_from_this(), kPopLasts);
}

}  // namespace ff
