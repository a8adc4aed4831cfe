/*
 * Small steps from which a drag behaviour builds a match; they keep no state of their own and
 * change only the GameState and the objects passed in. BeginMatch comes first, then the caller's
 * own animation, then FinishMatch, which lowers the count the rest of the scene watches.
 * SpringHome is the other outcome, for a drop that missed.
 */
#include "play/MatchSteps.h"

#include "catalogue/GameState.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/ColliderSwitch.h"

namespace ff {

namespace {
constexpr const char* kCloneMark = "(Clone)";
}  // namespace

std::string ShadowNameFor(const std::string& characterName) {
    return characterName + "_shadow";
}

std::string WithoutCloneMarks(std::string name) {
    const std::string mark = kCloneMark;
    // Searches from the start after each removal until no mark is left, so "Cat(Clone)(Clone)"
    // becomes "Cat".
    for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark))
        name.erase(at, mark.size());
    return name;
}

void PutUnderPointer(SceneObject& object, glm::vec2 screen) {
    Camera* camera = object.World().MainCamera();
    // Without a main camera the object stays where it is.
    if (!camera) return;
    const glm::vec3 world = camera->ScreenToWorld(screen);
    object.SetPosition({world.x, world.y, object.Position().z});
}

float PlaneDistance(const SceneObject& a, const SceneObject& b) {
    return glm::distance(glm::vec2(a.Position()), glm::vec2(b.Position()));
}

void SitOnTargetAndRideHand(SceneObject& character, const SceneObject& target) {
    character.SetPosition(target.Position());
    // The position is set before the parenting, which then keeps it. Without a "hand" the
    // character simply stays on its target.
    if (auto hand = character.World().Find("hand")) character.SetParent(hand.get(), true);
}

void BurstSparkles(ObjectWorld& world, const SceneObject& character) {
    ObjectRef sparkles = world.Instantiate("sparkles");
    if (!sparkles) return;
    sparkles->SetPosition(character.Position());
    sparkles->SetRotation(character.Rotation());
}

void HideShadow(SceneObject& target) {
    if (auto* sprite = target.Get<SpriteRenderer>()) sprite->visible = false;
}

void BeginMatch(GameState& state, SceneObject& character, SceneObject& target) {
    SwitchCollider(character, false);
    state.isSnapped = true;
    SitOnTargetAndRideHand(character, target);
}

void FinishMatch(ObjectWorld& world, GameState& state, SceneObject& character, SceneObject& target,
                 AudioSource* targetAudio) {
    // Must happen once per match: the scene's end is tested as objCount equal to 0, and a count
    // that slipped past to -1 would miss it.
    state.objCount = state.objCount - 1;
    if (targetAudio) targetAudio->Play();
    BurstSparkles(world, character);
    HideShadow(target);
}

void SpringHome(TweenSystem& tweens, SceneObject& character, glm::vec3 home, float seconds) {
    TweenArgs spring;
    spring.time = seconds;
    spring.ease = "spring";
    tweens.MoveTo(character.Ref(), home, spring);
}

}  // namespace ff
