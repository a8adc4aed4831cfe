/*
 * Fills one registry with the behaviour types of all five game areas; GameSession does this in its
 * constructor, before it loads a scene.
 */
#include "game/GameBehaviours.h"

#include "behaviours/BehaviourTypes.h"
#include "catalogue/CatalogueBehaviours.h"
#include "menu/MenuBehaviours.h"
#include "play/PlayBehaviours.h"
#include "rhyme/RhymeBehaviours.h"

namespace ff {

void RegisterGameBehaviours(BehaviourRegistry& registry) {
    RegisterCatalogueBehaviours(registry);
    RegisterMenuBehaviours(registry);
    RegisterMotionBehaviours(registry);
    RegisterPlayBehaviours(registry);
    RegisterRhymeBehaviours(registry);
}

}  // namespace ff
