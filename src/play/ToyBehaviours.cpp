/*
 * Fills the given registry with the toy box's behaviour classes, each under a fixed name; a new
 * toy behaviour needs its own line here before a scene can ask for it by name.
 */
#include "play/ToyBehaviours.h"

#include "play/BabyQueue.h"
#include "play/Destroy.h"
#include "play/Fall.h"
#include "play/GiggleHop.h"
#include "play/HideNSeek.h"
#include "play/OnCollision.h"
#include "play/Random.h"
#include "play/ReadText.h"
#include "play/Rocket.h"
#include "play/ToySceneChain.h"

namespace ff {

void RegisterToyBehaviours(BehaviourRegistry& registry) {
    // The class sits in the nested namespace play, but its registered name carries no prefix.
    registry.Add<play::Random>("Random");
    registry.Add<Fall>("Fall");
    registry.Add<Rocket>("Rocket");
    registry.Add<Destroy>("Destroy");
    registry.Add<OnCollision>("OnCollision");
    registry.Add<HideNSeek>("HideNSeek");
    registry.Add<BabyQueue>("BabyQueue");
    registry.Add<GiggleHop>("GiggleHop");
    registry.Add<ToySceneChain>("ToySceneChain");
    registry.Add<ReadText>("ReadText");
}

}  // namespace ff
