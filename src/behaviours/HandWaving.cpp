#include "behaviours/HandWaving.h"

#include <cmath>

#include "behaviours/Pendulum.h"
#include "catalogue/GameState.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

// |z| of a view-axis rotation within about 0.57 degrees of upright.
constexpr float kNearUpright = 0.005f;

}  // namespace

HandWaving::HandWaving() {
    DefineOperation("StopWaving", [this] { StopWaving(); });
}

void HandWaving::Fields(FieldBinder& binder) {
    binder.Bind("waveHand", waveHand);
    binder.Bind("halt", halt);
}

void HandWaving::Awake() {
    GameState& state = Service<GameState>();
    state.isSnapped = true;
}

void HandWaving::Start() {
    const GameState& state = Service<GameState>();
    SwingEnds ends = SwingEnds::ForAngle(angle);
    qStart = ends.qStart;
    qEnd = ends.qEnd;
    startTime = static_cast<float>(Time());
    Invoke("StopWaving", state.WaveTime);
}

void HandWaving::Update() {
    if (halt) return;
    if (!waveHand && std::abs(Object().Rotation().z) <= kNearUpright) {
        ReturnUpright(Tweens(), Object());
        waveHand = true;
        halt = true;
        return;
    }
    Object().SetRotation(SwingRotation({qStart, qEnd}, startTime, Time(), speed));
}

// The scheduled stop clears this hand's own flag, as the other gestures' stops do.
void HandWaving::StopWaving() {
    waveHand = false;
}

}  // namespace ff
