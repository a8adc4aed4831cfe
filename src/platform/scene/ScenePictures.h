// The pictures and sounds a scene file names, found without building the scene: what
// its parts show and play and what its behaviours are given, in the scene and in the
// templates it names. Read ahead of the scene, so that it starts with them decoded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneDef.h"

namespace ff {

struct ScenePictures {
    // Named by the parts (sprites, images, particles, animations): drawn from the start.
    std::vector<std::string> parts;
    // Named in behaviours' fields: some are shown later, many are choices never shown.
    std::vector<std::string> fields;
    // Named by the audio sources; the fields name sounds too.
    std::vector<std::string> sounds;
};

// A template's definition by name; null when there is none.
using TemplateLookup = std::function<std::shared_ptr<const ObjectDef>(const std::string&)>;

// Every text the scene holds is a candidate: the caller keeps those that are
// pictures, or sounds. Each name comes once, parts first.
ScenePictures PicturesNamedBy(const SceneDef& scene, const TemplateLookup& templates);

}  // namespace ff
