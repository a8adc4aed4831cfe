/*
 * Flattens the runtime's object tree into one JSON array, each parent ahead of its children. The
 * draw items are fetched once and handed down the whole walk, where each object looks up its own
 * bounds.
 */
#include "platform/scene/Snapshot.h"

#include <cmath>

#include "platform/scene/DrawList.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
double Round(double v) {
    return std::round(v * 1e4) / 1e4;
}

nlohmann::json Vec(glm::vec3 v) {
    return {Round(v.x), Round(v.y), Round(v.z)};
}

void Describe(const SceneObject& object, const std::vector<DrawItem>& items, nlohmann::json& out) {
    // Returning here also skips the children, so an active child of an inactive parent is left
    // out.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    nlohmann::json entry;
    entry["path"] = object.Path();
    entry["name"] = object.Name();
    entry["pos"] = Vec(object.Position());
    entry["rot"] = Round(object.RotationDegrees());
    entry["scale"] = Vec(object.LocalScale());
    const SpriteRenderer* sprite = object.Get<SpriteRenderer>();
    const Image* image = object.Get<Image>();
    // A SpriteRenderer without a picture falls through to the Image; with neither, the key stays,
    // as null.
    if (sprite && sprite->sprite)
        entry["sprite"] = sprite->sprite->name;
    else if (image && image->sprite)
        entry["sprite"] = image->sprite->name;
    else
        entry["sprite"] = nullptr;
    // These defaults also stand for an object with only an Image.
    entry["visible"] = sprite ? sprite->visible : true;
    entry["order"] = sprite ? sprite->order : 0;
    entry["alpha"] = Round(sprite ? sprite->color.a : image ? image->color.a : 1.0f);
    if (auto* label = object.Get<TextLabel>()) entry["text"] = label->Text();
    bool found = false;
    ScreenRect rect = BoundsOf(items, &object, found);
    // Unlike "sprite", this key is missing when nothing was found.
    if (found) entry["rect"] = {Round(rect.x), Round(rect.y), Round(rect.w), Round(rect.h)};
    out.push_back(std::move(entry));
    for (auto* child : object.Children()) Describe(*child, items, out);
}

}  // namespace

nlohmann::json SnapshotObjects(const Runtime& runtime) {
    nlohmann::json objects = nlohmann::json::array();
    auto items = runtime.DrawItems();
    for (auto* root : runtime.Roots()) Describe(*root, items, objects);
    return objects;
}

}  // namespace ff
