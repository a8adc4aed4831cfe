// The tap-and-pop play area: it draws one of four kinds of play (balloons, rockets,
// fruit or eggs between side walls), spawns a stream of that kind's objects as its
// children and answers every finger that lands on one: a balloon pops, a rocket
// shoots away, a fruit splashes, an egg hatches into a character that can then be
// kicked up. Tapped objects are removed a few seconds later.
#pragma once

#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class AudioSource;
class Rigidbody2D;

// In a namespace of its own: the runtime's random source is ff::Random.
namespace play {

enum class PopKind { Balloons, Rockets, Fruit, Eggs };

// The kind each draw of sceneNo (1 to 10) picks: 2 in 10 balloons, 2 rockets,
// 3 fruit, 3 eggs.
PopKind KindFor(int sceneNo);

class Random final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Random";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the rest of the scene may watch: the stream's progress.
    bool SpawningDone() const { return spawningDone; }
    int SpawnedCount() const { return spawned; }
    // Game time of the latest spawn; negative before the first.
    double LastSpawnTime() const { return lastSpawnTime; }

    std::string theObject;
    TemplateRef currentTemplate;
    ObjectRef theDestroyable;
    AudioSource* blastAudioSource = nullptr;
    std::vector<ClipRef> balloonPop;
    std::vector<ClipRef> fruitPop;
    ClipRef rocketPop;
    ClipRef eggPop;
    TemplateRef fruit, rocket, balloon;
    std::vector<Sprite> fruitSprites;
    std::vector<Sprite> balloonSprites;
    std::vector<Sprite> rocketSprites;
    std::vector<Sprite> eggs;
    TemplateRef eggTemplate;
    std::vector<ObjectRef> walls;
    // A burst copied where a balloon pops; none when the scene names none.
    TemplateRef balloonBurst;
    float lowerY = -7.0f;
    int sceneNo = 0;
    std::vector<Sprite> babies;

  private:
    std::vector<Sprite> GetBabies();
    Routine InstantiateOverTime(int drawn);
    void SetUp(PopKind kind);
    void SpawnOne(PopKind kind);
    void handleBalloonClicks(const ObjectRef& hit);
    void handleClicks(const ObjectRef& hit);
    void HandleEgg(const ObjectRef& hit);
    void FadeAway(const ObjectRef& hit);
    void Kick(SceneObject& hatchling, Rigidbody2D& body);
    void Hatch(SceneObject& egg);
    Routine DestroyObject(ObjectRef target, float delayTime);
    void StartRemoval(const ObjectRef& object, float delayTime);
    void DisableWalls();
    void EnableWalls();
    void PlayOnce(const ClipRef& clip);
    ClipRef AnyOf(const std::vector<ClipRef>& clips);

    bool spawningDone = false;
    int spawned = 0;
    double lastSpawnTime = -1.0;
};

}  // namespace play
}  // namespace ff
