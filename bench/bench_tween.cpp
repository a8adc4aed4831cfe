// Tween costs per frame: 1000 sprites with a move, a scale and a turn each,
// restarted as they end, stepped by the tween system alone and by the whole
// headless runtime frame; and the cost of starting the 3000 tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {
namespace {

constexpr int kObjects = 1000;
constexpr double kFrameSeconds = 1.0 / 60.0;

TweenArgs Args(float time, const char* ease) {
    TweenArgs args;
    args.time = time;
    args.ease = ease;
    return args;
}

// A headless runtime holding 1000 sprites that each run three tweens.
class TweenScene {
  public:
    TweenScene() : prefs({}, log), runtime(Config(), registry, host, nullptr, nullptr, prefs) {
        auto picture = std::make_shared<Picture>();
        picture->width = picture->height = 32;
        picture->rgba.assign(32 * 32, 0xFFFFFFFFu);
        for (int i = 0; i < kObjects; ++i) {
            ObjectRef object = runtime.CreateObject("sprite");
            object->Add<SpriteRenderer>().sprite = picture;
            object->SetPosition(Point());
            objects.push_back(object);
        }
        StartAll();
    }

    void StartAll() {
        for (const ObjectRef& object : objects) {
            StartMove(object);
            StartScale(object);
            StartTurn(object);
        }
    }

    void RestartEnded() {
        TweenSystem& tweens = runtime.Tweens();
        for (const ObjectRef& object : objects) {
            if (tweens.Count(*object) == 3) continue;
            if (tweens.Count(*object, TweenKind::Move) == 0) StartMove(object);
            if (tweens.Count(*object, TweenKind::Scale) == 0) StartScale(object);
            if (tweens.Count(*object, TweenKind::Rotate) == 0) StartTurn(object);
        }
    }

    Runtime& GetRuntime() { return runtime; }

  private:
    static RuntimeConfig Config() {
        RuntimeConfig config;
        config.mute = true;
        return config;
    }
    glm::vec3 Point() { return {random.Range(-6.4f, 6.4f), random.Range(-4.0f, 4.0f), 0.0f}; }
    void StartMove(const ObjectRef& object) { runtime.Tweens().MoveTo(object, Point(), move); }
    void StartScale(const ObjectRef& object) {
        object->SetLocalScale(glm::vec3(1.0f));
        runtime.Tweens().ScaleTo(object, glm::vec3(1.75f), scale);
    }
    void StartTurn(const ObjectRef& object) {
        object->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        runtime.Tweens().RotateTo(object, {0.0f, 0.0f, 20.0f}, turn);
    }

    HeadlessHost host;
    BehaviourRegistry registry;
    Log log;
    PreferenceStore prefs;
    Runtime runtime;
    Random random{42};
    std::vector<ObjectRef> objects;
    TweenArgs move = Args(2.0f, "easeOutExpo");
    TweenArgs scale = Args(0.5f, "easeInOutSine");
    TweenArgs turn = Args(1.0f, "linear");
};

// The tween system's update and the restarts, without the rest of the frame.
void BM_TweenUpdate1000x3(benchmark::State& state) {
    TweenScene scene;
    TweenSystem& tweens = scene.GetRuntime().Tweens();
    double now = 0.0;
    for (auto _ : state) {
        now += kFrameSeconds;
        tweens.SetClock(now);
        tweens.Update(now);
        scene.RestartEnded();
    }
    state.counters["tweens"] = tweens.TotalCount();
}
BENCHMARK(BM_TweenUpdate1000x3)->Unit(benchmark::kMicrosecond);

// A whole headless runtime frame with nothing drawn, as the W1 workload runs it.
void BM_RuntimeFrame1000x3(benchmark::State& state) {
    TweenScene scene;
    for (auto _ : state) {
        scene.GetRuntime().Frame(kFrameSeconds);
        scene.RestartEnded();
    }
}
BENCHMARK(BM_RuntimeFrame1000x3)->Unit(benchmark::kMicrosecond);

// Starting 3000 tweens that replace 3000 running ones.
void BM_TweenStart3000(benchmark::State& state) {
    TweenScene scene;
    for (auto _ : state) scene.StartAll();
}
BENCHMARK(BM_TweenStart3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ff
