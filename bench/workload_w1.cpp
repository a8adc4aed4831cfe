// Tweens: 1000 sprites of a 32x32 picture scattered over a 1280x800 area, each
// running a move, a scale and a turn that start again as soon as they end, for
// 3600 headless frames of 1/60 s. Only the frames are timed.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/BehaviourRegistry.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/HeadlessHost.h"
#include "workloads.h"

namespace ff {
namespace {

constexpr int kFrames = 3600;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kObjects = 1000;
constexpr int kPictureSize = 32;
// The 1280x800 pixel area in world units, centred on the origin.
constexpr float kHalfWidth = 6.4f;
constexpr float kHalfHeight = 4.0f;

struct Restarts {
    long moves = 0;
    long scales = 0;
    long turns = 0;
};

Sprite SquarePicture() {
    auto picture = std::make_shared<Picture>();
    picture->name = "workload/square";
    picture->width = kPictureSize;
    picture->height = kPictureSize;
    picture->rgba.assign(static_cast<size_t>(kPictureSize * kPictureSize), 0xFF3080E0u);
    return picture;
}

glm::vec3 RandomPoint(Random& random) {
    return {random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight), 0.0f};
}

TweenArgs Args(float time, const char* ease) {
    TweenArgs args;
    args.time = time;
    args.ease = ease;
    return args;
}

// One workload object and the tweens that keep it busy.
class Mover {
  public:
    Mover(Runtime& runtime, const Sprite& picture, Random& random)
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

    // Starts again whichever tweens have ended.
    void Restart(Restarts& restarts) {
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

  private:
    void StartMove() { tweens.MoveTo(object, RandomPoint(random), move); }
    void StartScale() {
        object->SetLocalScale(glm::vec3(1.0f));
        tweens.ScaleTo(object, glm::vec3(1.75f), scale);
    }
    void StartTurn() {
        object->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        tweens.RotateTo(object, {0.0f, 0.0f, 20.0f}, turn);
    }

    ObjectRef object;
    TweenSystem& tweens;
    Random& random;
    TweenArgs move, scale, turn;
};

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace

int RunW1(const WorkloadOptions&) {
    HeadlessHost host;
    BehaviourRegistry registry;
    Log log;
    PreferenceStore prefs({}, log);
    RuntimeConfig config;
    config.mute = true;
    Runtime runtime(config, registry, host, nullptr, nullptr, prefs);

    Random random(20240601u);
    const Sprite picture = SquarePicture();
    std::vector<Mover> movers;
    movers.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) movers.emplace_back(runtime, picture, random);

    Restarts restarts;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        runtime.Frame(kFrameSeconds);
        for (Mover& mover : movers) mover.Restart(restarts);
    }
    const auto end = std::chrono::steady_clock::now();

    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("W1 %d frames: %.1f ms (%.3f ms/frame), peak RSS %.1f MiB\n", kFrames, ms,
                ms / kFrames, PeakRssMiB());
    std::printf(
        "W1 %d objects, %d tweens running at the end; restarts: %ld moves, %ld scales, "
        "%ld turns\n",
        kObjects, runtime.Tweens().TotalCount(), restarts.moves, restarts.scales, restarts.turns);
    return 0;
}

}  // namespace ff
