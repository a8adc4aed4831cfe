#include "play/Random.h"

#include <algorithm>

#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/GameState.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/Fall.h"
#include "play/OnCollision.h"
#include "play/Rocket.h"
#include "play/ToyLanes.h"

namespace ff::play {

namespace {

struct KindPlan {
    double wait;
    int spawns;
};

// The wait is in seconds between spawns, so balloons and rockets stream for 80 x 0.25 = 20 s,
// fruit for 24 s and eggs for 15 s.
KindPlan PlanFor(PopKind kind) {
    switch (kind) {
        case PopKind::Balloons:
        case PopKind::Rockets:
            return {0.25, 80};
        case PopKind::Fruit:
            return {0.3, 80};
        case PopKind::Eggs:
            return {0.3, 50};
    }
    // Reached by a value outside the enum; it spawns nothing.
    return {0.3, 0};
}

constexpr float kRocketGravity = -4.0f;
// How far either side of the area's middle toys are sent from.
constexpr float kHalfSpan = 8.0f;
constexpr int kRocketOrder = 5;
constexpr float kHatchedGravity = 2.0f;
const glm::vec2 kKick{0.0f, 70.0f};
// How long a kicked hatchling takes to leave a button's column sideways.
constexpr float kKickAsideSeconds = 0.4f;
constexpr float kBalloonRemoval = 0.1f;
constexpr float kTapRemoval = 5.0f;
// A tapped rocket's soft answer in calm motion: faded to this and back over these seconds.
constexpr float kCalmFadedAlpha = 0.35f;
constexpr float kCalmFadeSeconds = 1.5f;
// With two pictures taken from a row, this gives up to 60 hatchlings for the 50 eggs.
constexpr int kBabyRows = 30;

// Repeats the balloon cases of KindFor; a change to one must be made in the other, or balloons
// would be handled by handleClicks.
bool IsBalloonPlay(int sceneNo) {
    return sceneNo == 1 || sceneNo == 4;
}

// The object named after its picture: the asset name with its folders joined by
// "_", since "/" separates the names of a path.
std::string NameAfter(const Picture& picture) {
    std::string name = picture.name;
    // A picture named "animals/cat" gives "animals_cat".
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// The collider made anew for the object's current picture: its outline.
void RefitPolygon(SceneObject& object) {
    auto* sprite = object.Get<SpriteRenderer>();
    auto* collider = object.Get<Collider2D>();
    // Without a picture there is no outline to take, so the collider stays as it was.
    if (!sprite || !sprite->sprite || !collider) return;
    collider->shape = Collider2D::Shape::Polygon;
    collider->fromPicture = true;
    collider->enabled = true;
    FitColliderToPicture(*collider, *sprite->sprite);
}

}  // namespace

PopKind KindFor(int sceneNo) {
    switch (sceneNo) {
        case 1:
        case 4:
            return PopKind::Balloons;
        case 2:
        case 5:
            return PopKind::Rockets;
        case 3:
        case 6:
        case 7:
            return PopKind::Fruit;
        // Takes in draws 8, 9 and 10.
        default:
            return PopKind::Eggs;
    }
}

void Random::Fields(FieldBinder& binder) {
    binder.Bind("balloonPop", balloonPop);
    binder.Bind("fruitPop", fruitPop);
    binder.Bind("rocketPop", rocketPop);
    binder.Bind("eggPop", eggPop);
    binder.Bind("fruit", fruit);
    binder.Bind("rocket", rocket);
    binder.Bind("balloon", balloon);
    binder.Bind("fruitSprites", fruitSprites);
    binder.Bind("balloonSprites", balloonSprites);
    binder.Bind("rocketSprites", rocketSprites);
    binder.Bind("eggs", eggs);
    binder.Bind("eggTemplate", eggTemplate);
    // Without walls the loops in DisableWalls and EnableWalls have nothing to do, and without a
    // burst the balloon just disappears.
    binder.Bind("walls", walls, FieldBinder::Use::Optional);
    binder.Bind("balloonBurst", balloonBurst, FieldBinder::Use::Optional);
}

void Random::Awake() {
    blastAudioSource = Object().Get<AudioSource>();
    if (!blastAudioSource) GetLog().Write("Random: no audio source; taps stay silent");
}

void Random::Start() {
    sceneNo = GetRandom().Range(1, 11);
    StartRoutine("InstantiateOverTime", InstantiateOverTime(sceneNo));
}

void Random::OnDestroy() {
    try {
        StopAllRoutines();
    } catch (...) {
        // The routines end with the object anyway.
    }
}

// ---- spawning -------------------------------------------------------------

Routine Random::InstantiateOverTime(int drawn) {
    const PopKind kind = KindFor(drawn);
    SetUp(kind);
    const KindPlan plan = PlanFor(kind);
    for (int i = 0; i < plan.spawns; ++i) {
        SpawnOne(kind);
        ++spawned;
        lastSpawnTime = Time();
        co_await WaitForSeconds{plan.wait};
    }
    spawningDone = true;
}

void Random::SetUp(PopKind kind) {
    switch (kind) {
        case PopKind::Balloons:
            DisableWalls();
            currentTemplate = balloon;
            break;
        case PopKind::Rockets:
            DisableWalls();
            currentTemplate = rocket;
            theObject = rocket.name;
            break;
        case PopKind::Fruit:
            DisableWalls();
            currentTemplate = fruit;
            theObject = fruit.name;
            break;
        case PopKind::Eggs:
            EnableWalls();
            // Drawn once for the whole play; Hatch uses this list up picture by picture.
            babies = GetBabies();
            currentTemplate = eggTemplate;
            break;
    }
}

void Random::SpawnOne(PopKind kind) {
    ff::Random& random = GetRandom();
    const std::vector<Sprite>& pictures = kind == PopKind::Balloons  ? balloonSprites
                                          : kind == PopKind::Rockets ? rocketSprites
                                          : kind == PopKind::Fruit   ? fruitSprites
                                                                     : eggs;
    Sprite picture;
    if (!pictures.empty())
        picture =
            pictures[static_cast<std::size_t>(random.Range(0, static_cast<int>(pictures.size())))];
    const float along = random.Range(0.0f, 1.0f);
    float y = lowerY;
    if (kind == PopKind::Fruit) y = -lowerY;
    if (kind == PopKind::Eggs) y = random.Range(7.0f, 8.0f);
    const float z = random.Range(-9.5f, -0.5f);

    ObjectRef copy = World().Instantiate(currentTemplate.name, &Object());
    if (!copy) return;
    copy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* sprite = copy->Get<SpriteRenderer>();
    if (sprite && picture) sprite->sprite = picture;
    // Toys climb and fall straight, so a lane clear of the buttons stays clear; a
    // tumbling egg is as wide as its picture is long.
    float halfWidth = 0.0f;
    if (sprite && sprite->sprite)
        halfWidth = 0.5f * copy->LossyScale().x *
                    std::max(sprite->sprite->WorldWidth(), sprite->sprite->WorldHeight());
    const ToyLanes lanes(GetRuntime(), Object(), kHalfSpan, halfWidth);
    copy->SetLocalPosition({lanes.Pick(along), y, z});
    if (kind == PopKind::Fruit) RefitPolygon(*copy);
    if (kind == PopKind::Eggs) theObject = eggTemplate.name;
}

std::vector<Sprite> Random::GetBabies() {
    const GameState& state = Service<GameState>();
    std::vector<CatalogueRow> rows;
    try {
        rows = DAL::getThemedRandomRows(state, "", kBabyRows, GetRandom(), GetLog());
    } catch (const std::exception& e) {
        GetLog().Write(std::string("Random: cannot draw the hatchlings: ") + e.what());
    }
    std::vector<Sprite> found;
    for (const CatalogueRow& row : rows)
        if (auto sprite = row->GetSprite(kFirstSpriteColumn + 2)) found.push_back(sprite);
    for (const CatalogueRow& row : rows)
        if (auto sprite = row->GetSprite(kFirstSpriteColumn)) found.push_back(sprite);
    return found;
}

void Random::DisableWalls() {
    for (auto& wall : walls)
        if (wall) wall->SetActive(false);
}

void Random::EnableWalls() {
    for (auto& wall : walls)
        if (wall) wall->SetActive(true);
}

// ---- taps -----------------------------------------------------------------

void Random::Update() {
    // Every finger that lands is a tap; a palm over one object still taps it once.
    const ObjectRef self = Object().Ref();  // a tap may end the play area itself
    std::vector<ObjectRef> tapped;
    for (const Input::Pointer& touch : GetInput().NewTouches()) {
        ObjectRef hit = Touches().WorldObjectAt(touch.position);
        if (!hit || std::find(tapped.begin(), tapped.end(), hit) != tapped.end()) continue;
        tapped.push_back(hit);
        if (IsBalloonPlay(sceneNo))
            handleBalloonClicks(hit);
        else
            handleClicks(hit);
        if (!self) return;
    }
}

void Random::handleBalloonClicks(const ObjectRef& hit) {
    PlayOnce(AnyOf(balloonPop));
    theDestroyable = hit;
    // A popped balloon is gone: a second finger landing on it before it is
    // removed does not pop it again.
    if (auto* collider = hit->Get<Collider2D>()) collider->enabled = false;
    if (!balloonBurst.Empty())
        if (ObjectRef burst = World().Instantiate(balloonBurst.name))
            burst->SetPosition(hit->Position());
    StartRemoval(theDestroyable, kBalloonRemoval);
}

void Random::handleClicks(const ObjectRef& hit) {
    theDestroyable = hit;
    if (theObject == rocket.name && !rocket.Empty()) {
        PlayOnce(rocketPop);
        if (auto* collider = hit->Get<Collider2D>()) collider->enabled = false;
        if (GetRuntime().CalmMotion()) {
            FadeAway(hit);
        } else {
            SwitchAnimations(*hit, true);
            if (auto* body = hit->Get<Rigidbody2D>()) body->SetGravityScale(kRocketGravity);
        }
        if (auto* sprite = hit->Get<SpriteRenderer>()) sprite->order = kRocketOrder;
    } else if (theObject == fruit.name && !fruit.Empty()) {
        PlayOnce(AnyOf(fruitPop));
        if (auto* fall = hit->Get<Fall>())
            fall->SplashMe();
        else
            GetLog().Write("Random: \"" + hit->Name() + "\" cannot splash");
    } else if (theObject == eggTemplate.name && !eggTemplate.Empty()) {
        PlayOnce(eggPop);
        HandleEgg(hit);
    }
    StartRemoval(theDestroyable, kTapRemoval);
}

// In calm motion a tapped rocket does not blast off: it goes on climbing as it did and fades
// softly, so the answer is seen without a rush; it is removed when it always was.
void Random::FadeAway(const ObjectRef& hit) {
    TweenArgs soft;
    soft.time = kCalmFadeSeconds;
    soft.ease = "easeInOutSine";
    Tweens().FadeFrom(hit, kCalmFadedAlpha, soft);
}

void Random::HandleEgg(const ObjectRef& hit) {
    const std::string& name = hit->Name();
    if (name.rfind("Egg", 0) == 0) {
        Hatch(*hit);
    } else if (name.find("wall") == std::string::npos) {
        if (auto* body = hit->Get<Rigidbody2D>()) Kick(*hit, *body);
    }
}

// A hatchling that rolled into a button's column is kicked up and out of it, so it
// never rises behind the button a child would then touch instead.
void Random::Kick(SceneObject& hatchling, Rigidbody2D& body) {
    float halfWidth = 0.0f;
    if (auto* sprite = hatchling.Get<SpriteRenderer>(); sprite && sprite->sprite)
        halfWidth = 0.5f * hatchling.LossyScale().x * sprite->sprite->WorldWidth();
    const ToyLanes lanes(GetRuntime(), Object(), kHalfSpan, halfWidth);
    const float scale = Object().LossyScale().x;
    const float x = (hatchling.Position().x - Object().Position().x) / std::max(scale, 1e-6f);
    const float aside = (lanes.Nearest(x) - x) * scale;
    if (aside != 0.0f) {
        glm::vec2 velocity = body.Velocity();
        velocity.x = aside / kKickAsideSeconds;
        body.SetVelocity(velocity);
    }
    body.AddForce(kKick);
}

void Random::Hatch(SceneObject& egg) {
    BurstEggParticles(egg);
    if (babies.empty()) {
        // Cannot happen with the catalogue's sets; the egg then stays an egg.
        GetLog().Write("Random: no picture left to hatch into");
        return;
    }
    const int k = GetRandom().Range(0, static_cast<int>(babies.size()));
    const Sprite picture = babies[static_cast<std::size_t>(k)];
    babies.erase(babies.begin() + k);
    if (auto* sprite = egg.Get<SpriteRenderer>()) sprite->sprite = picture;
    egg.SetName(NameAfter(*picture));
    if (auto* body = egg.Get<Rigidbody2D>()) body->SetGravityScale(kHatchedGravity);
    RefitPolygon(egg);
}

// ---- removal and sounds ---------------------------------------------------

Routine Random::DestroyObject(ObjectRef target, float delayTime) {
    co_await WaitForSeconds{delayTime};
    World().Destroy(target);
}

void Random::StartRemoval(const ObjectRef& object, float delayTime) {
    StartRoutine("DestroyObject", DestroyObject(object, delayTime));
}

void Random::PlayOnce(const ClipRef& clip) {
    if (blastAudioSource && clip) blastAudioSource->PlayOneShot(clip);
}

ClipRef Random::AnyOf(const std::vector<ClipRef>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(clips.size())))];
}

}  // namespace ff::play
