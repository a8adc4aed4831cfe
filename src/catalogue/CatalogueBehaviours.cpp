/*
 * Adds the catalogue's three behaviour types to the caller's registry, keeping no state of its
 * own.
 */
#include "catalogue/CatalogueBehaviours.h"

#include "catalogue/FamilySettings.h"
#include "catalogue/StartupScripts.h"

namespace ff {

void RegisterCatalogueBehaviours(BehaviourRegistry& registry) {
    registry.Add<PreInitializingScript>();
    registry.Add<InitializingScript>();
    registry.Add<FamilySettings>();
}

}  // namespace ff
