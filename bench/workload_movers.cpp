/*
 * Creates the workload's sprites and keeps their tweens going. MakeMovers constructs the movers,
 * and each one creates and places its own object and starts three tweens on it; after that the
 * caller runs Restart between frames. The movers share one Random, so the order in which they are
 * built and restarted decides which points they get.
 */
#include "workload_movers.h"

#include <memory>

#include "platform/scene/SpriteRenderer.h"

namespace ff {

namespace {

constexpr int kObjects = 1000;
constexpr int kPictureSize = 32;
// The 1280x800 pixel area in world units, centred on the origin.
constexpr float kHalfWidth = 6.4f;
constexpr float kHalfHeight = 4.0f;

glm::vec3 RandomPoint(Random& random) {
    return {random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight), 0.0f};
}

TweenArgs Args(float time, const char* ease) {
    TweenArgs args;
    args.time = time;
    args.ease = ease;
    return args;
}

}  // namespace

Sprite MoverPicture() {
    auto picture = std::make_shared<Picture>();
    picture->name = "workload/square";
    picture->width = kPictureSize;
    picture->height = kPictureSize;
    picture->rgba.assign(static_cast<size_t>(kPictureSize * kPictureSize), 0xFF3080E0u);
    return picture;
}

// Keeps references to the runtime's tween system and to random, so both must outlive the mover.
Mover::Mover(Runtime& runtime, const Sprite& picture, Random& random)
    : object(runtime.CreateObject("sprite")),
      tweens(runtime.Tweens()),
      random(random),
      move(Args(2.0f, "easeOutExpo")),
      scale(Args(0.5f, "easeInOutSine")),
      turn(Args(1.0f, "linear")) {
    object->Add<SpriteRenderer>().sprite = picture;
    object->SetPosition(RandomPoint(random));
    StartMove();
    StartScale();
    StartTurn();
}

void Mover::Restart(Restarts& restarts) {
    // This count covers every kind, so the shortcut relies on the object running no tweens but
    // these three.
    if (tweens.Count(*object) == 3) return;
    if (tweens.Count(*object, TweenKind::Move) == 0) {
        StartMove();
        ++restarts.moves;
    }
    if (tweens.Count(*object, TweenKind::Scale) == 0) {
        StartScale();
        ++restarts.scales;
    }
    if (tweens.Count(*object, TweenKind::Rotate) == 0) {
        StartTurn();
        ++restarts.turns;
    }
}

void Mover::StartMove() {
    tweens.MoveTo(object, RandomPoint(random), move);
}

void Mover::StartScale() {
    // A finished tween leaves the scale at 1.75, so without this reset the next would run from
    // 1.75 to 1.75 and change nothing.
    object->SetLocalScale(glm::vec3(1.0f));
    tweens.ScaleTo(object, glm::vec3(1.75f), scale);
}

void Mover::StartTurn() {
    // Back to no rotation, for the same reason as the scale.
    object->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tweens.RotateTo(object, {0.0f, 0.0f, 20.0f}, turn);
}

std::vector<Mover> MakeMovers(Runtime& runtime, const Sprite& picture, Random& random) {
    std::vector<Mover> movers;
    movers.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) movers.emplace_back(runtime, picture, random);
    return movers;
}

}  // namespace ff
