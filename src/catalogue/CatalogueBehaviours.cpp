/*
 * Adds three behaviours to the given registry, each under a text name spelled exactly like its
 * class name.
 */
#include "catalogue/CatalogueBehaviours.h"

#include "catalogue/FamilySettings.h"
#include "catalogue/StartupScripts.h"

namespace ff {

void RegisterCatalogueBehaviours(BehaviourRegistry& registry) {
    registry.Add<PreInitializingScript>("PreInitializingScript");
    registry.Add<InitializingScript>("InitializingScript");
    registry.Add<FamilySettings>("FamilySettings");
}

}  // namespace ff
