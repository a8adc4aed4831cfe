// Adds an object's built-in parts (sprite, camera, audio source, interface parts,
// collider, body) from their definitions.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneDef.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class AssetStore;
class BehaviourRegistry;

struct PartContext {
    AssetStore& assets;
    std::string file;
    std::string path;
};

// Throws SceneError naming the file, the object and the field.
void BuildParts(SceneObject& object, const ObjectDef& def, const PartContext& context);
// Resolves a button's target object once the whole tree exists.
void BindButtonTarget(SceneObject& object, const ObjectDef& def,
                      const std::vector<SceneObject*>& scope, const BehaviourRegistry& registry);

}  // namespace ff
