/*
 * Hands the registry every behaviour type the toy scenes need, in one call that keeps no state of
 * its own.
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
    // The namespace must be spelled out: plain Random here would not name the spawning area's
    // class, which lives in ff::play.
    registry.Add<play::Random>();
    registry.Add<Fall>();
    registry.Add<Rocket>();
    registry.Add<Destroy>();
    registry.Add<OnCollision>();
    registry.Add<HideNSeek>();
    registry.Add<BabyQueue>();
    registry.Add<GiggleHop>();
    registry.Add<ToySceneChain>();
    registry.Add<ReadText>();
}

}  // namespace ff
