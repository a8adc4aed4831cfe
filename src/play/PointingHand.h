// The help's pictures for scenes whose file gives none: the pointing hand that
// shows a child where to touch, and a soft glow to put behind what it shows.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace ff {

class AssetStore;
class ObjectWorld;

// The scene's object of that name, or a new hidden pointing hand so named: its
// origin is the fingertip, the hand's picture below and right of it, in front of
// everything a scene draws.
ObjectRef FindOrMakePointingHand(ObjectWorld& world, AssetStore& assets, const std::string& name);
// The scene's object of that name, or a new hidden glow so named, drawn at
// `order` (just below what it lights).
ObjectRef FindOrMakeGlow(ObjectWorld& world, AssetStore& assets, const std::string& name,
                         int order);

}  // namespace ff
