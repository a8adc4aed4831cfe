/*
 * Walks a scene's object definitions and gathers every string in their parts, behaviour fields and
 * audio into three lists. A string that names a template pulls that template's definition into the
 * same walk. Duplicates are dropped at the end, across all three lists together.
 */
#include "platform/scene/ScenePictures.h"

#include <set>

namespace ff {

namespace {

class Collector {
  public:
    explicit Collector(const TemplateLookup& templates) : templates(templates) {}

    void Object(const ObjectDef& def) {
        for (const auto* part : {&def.sprite, &def.image, &def.particles, &def.animation})
            Texts(*part, found.parts);
        for (const auto& behaviour : def.behaviours) Texts(behaviour.fields, found.fields);
        Texts(def.audio, found.sounds);
        for (const auto& child : def.children) Object(*child);
    }

    ScenePictures Result() {
        // One set serves all three lists, so the order of the loops decides where a shared name
        // lands: one found in both parts and sounds is kept in parts only.
        std::set<std::string> seen;
        ScenePictures unique;
        for (auto& name : found.parts)
            if (seen.insert(name).second) unique.parts.push_back(name);
        for (auto& name : found.fields)
            if (seen.insert(name).second) unique.fields.push_back(name);
        for (auto& name : found.sounds)
            if (seen.insert(name).second) unique.sounds.push_back(name);
        return unique;
    }

  private:
    void Texts(const nlohmann::json& node, std::vector<std::string>& out) {
        if (node.is_string()) {
            const auto& text = node.get_ref<const std::string&>();
            // A text naming a template brings in what the template names; each
            // template once, so templates naming each other end.
            if (visited.insert(text).second)
                if (auto def = templates(text)) Object(*def);
            out.push_back(text);
        } else if (node.is_array() || node.is_object()) {
            // For an object this visits the values, not the keys. Numbers, booleans and nulls add
            // nothing.
            for (const auto& item : node) Texts(item, out);
        }
    }

    // Held by reference, so the lookup must outlive the collector.
    const TemplateLookup& templates;
    std::set<std::string> visited;
    ScenePictures found;
};

}  // namespace

ScenePictures PicturesNamedBy(const SceneDef& scene, const TemplateLookup& templates) {
    Collector collector(templates);
    for (const auto& root : scene.roots) collector.Object(*root);
    return collector.Result();
}

}  // namespace ff
