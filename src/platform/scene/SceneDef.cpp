/*
 * Turns a parsed JSON document into a tree of object definitions, refusing malformed input with an
 * error that names the file and, for an object, its path. ParseScene checks the outer shape and
 * ParseObjectAt then builds each root and, by recursion, its children. Transforms and flags are
 * converted here, while sections such as the sprite or the body are copied as raw JSON after a
 * check that they are objects. Once the tree is complete, NameCheck walks it for ambiguous names,
 * so a caller never receives a tree that failed a check. ParseObject takes the same two steps for
 * a single object.
 */
#include "platform/scene/SceneDef.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace ff {

namespace {

// A key newly read by ParseObjectAt must be listed here too, or every file using it is refused.
// "comment" is accepted but never read.
const std::set<std::string> kObjectKeys = {
    "name",     "active", "position",  "rotation",  "scale",      "keepAlive", "sprite",
    "camera",   "audio",  "ui",        "image",     "label",      "button",    "checkbox",
    "collider", "body",   "particles", "animation", "behaviours", "children",  "comment"};

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
    throw SceneError(file + ": object \"" + path + "\": " + what);
}

// A lone number fills all three components, so a scale of 2 gives (2, 2, 2). A pair takes its z
// from `fallback`: [3, 4] becomes (3, 4, 1) as a scale and (3, 4, 0) as a position.
glm::vec3 ReadVec3(const nlohmann::json& value, const std::string& file, const std::string& path,
                   const char* key, glm::vec3 fallback) {
    if (IsFloatNumber(value)) return glm::vec3(value.get<float>());
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        Fail(file, path, std::string("field \"") + key + "\" must be a number or [x, y(, z)]");
    glm::vec3 v = fallback;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!IsFloatNumber(value[i]))
            Fail(file, path, std::string("field \"") + key + "\" must hold numbers");
        v[static_cast<int>(i)] = value[i].get<float>();
    }
    return v;
}

// A missing section leaves `out` as it was. What the section holds is not checked here, only that
// it is an object.
void ReadPart(const nlohmann::json& node, const char* key, nlohmann::json& out,
              const std::string& file, const std::string& path) {
    if (!node.contains(key)) return;
    if (!node[key].is_object()) Fail(file, path, std::string("\"") + key + "\" must be an object");
    out = node[key];
}

}  // namespace

namespace {

// Deeper than any scene needs; it bounds the recursion of parsing, building and
// destroying a tree, whatever a file holds.
constexpr int kMaxNesting = 64;

std::shared_ptr<const ObjectDef> ParseObjectAt(const nlohmann::json& node, const std::string& file,
                                               const std::string& parentPath, int depth) {
    // Roots have depth 0, so an object at depth 64 still passes and its children are refused. The
    // test comes before any descent, which keeps the recursion bounded.
    if (depth > kMaxNesting)
        Fail(file, parentPath,
             "children nested more than " + std::to_string(kMaxNesting) + " levels deep");
    if (!node.is_object()) Fail(file, parentPath, "an object entry must be a JSON object");
    // The name is checked first because the path in all later messages is built from it; "/?"
    // stands in for it here. `contains` must come before the lookup, since reading a missing key
    // of a const JSON object is undefined.
    if (!node.contains("name") || !node["name"].is_string() ||
        node["name"].get<std::string>().empty())
        Fail(file, parentPath + "/?", "every object needs a \"name\"");
    auto def = std::make_shared<ObjectDef>();
    def->file = file;
    def->name = node["name"].get<std::string>();
    const std::string path = parentPath.empty() ? def->name : parentPath + "/" + def->name;
    // A misspelt key stops the load instead of being silently ignored.
    for (auto& [key, value] : node.items())
        if (!kObjectKeys.count(key)) Fail(file, path, "unknown key \"" + key + "\"");

    if (node.contains("active")) {
        if (!node["active"].is_boolean()) Fail(file, path, "\"active\" must be true or false");
        def->active = node["active"].get<bool>();
    }
    if (node.contains("keepAlive")) {
        if (!node["keepAlive"].is_boolean())
            Fail(file, path, "\"keepAlive\" must be true or false");
        def->keepAlive = node["keepAlive"].get<bool>();
    }
    // The fallback only supplies a missing z; without the key, the definition keeps its own
    // default.
    if (node.contains("position"))
        def->position = ReadVec3(node["position"], file, path, "position", glm::vec3(0.0f));
    if (node.contains("scale"))
        def->scale = ReadVec3(node["scale"], file, path, "scale", glm::vec3(1.0f));
    if (node.contains("rotation")) {
        if (!IsFloatNumber(node["rotation"])) Fail(file, path, "\"rotation\" must be degrees");
        def->rotation = node["rotation"].get<float>();
    }
    ReadPart(node, "sprite", def->sprite, file, path);
    ReadPart(node, "camera", def->camera, file, path);
    ReadPart(node, "audio", def->audio, file, path);
    ReadPart(node, "ui", def->ui, file, path);
    ReadPart(node, "image", def->image, file, path);
    ReadPart(node, "label", def->label, file, path);
    ReadPart(node, "button", def->button, file, path);
    ReadPart(node, "checkbox", def->checkbox, file, path);
    ReadPart(node, "collider", def->collider, file, path);
    ReadPart(node, "body", def->body, file, path);
    ReadPart(node, "particles", def->particles, file, path);
    ReadPart(node, "animation", def->animation, file, path);

    if (node.contains("behaviours")) {
        if (!node["behaviours"].is_array()) Fail(file, path, "\"behaviours\" must be a list");
        for (auto& b : node["behaviours"]) {
            if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
                Fail(file, path, "each behaviour needs a \"type\"");
            BehaviourDef behaviour;
            behaviour.type = b["type"].get<std::string>();
            if (b.contains("fields")) {
                if (!b["fields"].is_object())
                    Fail(file, path, "\"fields\" of " + behaviour.type + " must be an object");
                behaviour.fields = b["fields"];
            }
            // The list keeps the file's order, and one type may appear more than once.
            def->behaviours.push_back(std::move(behaviour));
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) Fail(file, path, "\"children\" must be a list");
        for (auto& child : node["children"])
            def->children.push_back(ParseObjectAt(child, file, path, depth + 1));
    }
    return def;
}

// Behaviours' fields, buttons' targets and the game's code find objects by name, taking the
// first in the order of the file. Between an object and one of its own that bears its name
// that is always the outer one, and a path reaches the inner; between two objects of one
// name in different branches (siblings, cousins, two at the top) which one comes first is
// only the order of the file, and a path need not tell them apart: refused. Copies made
// while the game runs (a template copied twice) may share a name.
class NameCheck {
  public:
    explicit NameCheck(const std::string& file) : file(file) {}

    // Visits objects in file order, each before its children. `seen` grows over the whole tree,
    // while `line` holds only the ancestors of the current object.
    void Walk(const std::vector<std::shared_ptr<const ObjectDef>>& objects,
              const std::string& parentPath) {
        for (auto& object : objects) {
            const std::string path =
                parentPath.empty() ? object->name : parentPath + "/" + object->name;
            auto& namesakes = seen[object->name];
            // An earlier namesake is allowed only if it is an ancestor. For A/B followed by A/C/B,
            // `line` is A, C when the second B is met; the first B is not in it, so the file is
            // refused. For A/A the earlier one is in `line` and passes.
            for (auto& [earlier, earlierPath] : namesakes)
                if (std::find(line.begin(), line.end(), earlier) == line.end())
                    Refuse(object->name, earlierPath, path);
            namesakes.emplace_back(object.get(), path);
            // Pushed only while its children are walked; left in place, it would pass for an
            // ancestor of its siblings and hide their clashes.
            line.push_back(object.get());
            Walk(object->children, path);
            line.pop_back();
        }
    }

  private:
    [[noreturn]] void Refuse(const std::string& name, const std::string& first,
                             const std::string& second) const {
        throw SceneError(file + ": two objects are named \"" + name + "\": \"" + first +
                         "\" and \"" + second + "\"");
    }

    // Held by reference, so the string must outlive the check; CheckNamesUnique uses a temporary
    // that ends with its statement.
    const std::string& file;
    // Every object met so far by name, with its path.
    std::map<std::string, std::vector<std::pair<const ObjectDef*, std::string>>> seen;
    std::vector<const ObjectDef*> line;  // the objects holding the one being checked
};

// Each call starts with an empty record, so names are compared only within the roots given, not
// with those of other files.
void CheckNamesUnique(const std::vector<std::shared_ptr<const ObjectDef>>& roots,
                      const std::string& file, const std::string& parentPath) {
    NameCheck(file).Walk(roots, parentPath);
}

}  // namespace

// True only for numbers a float can hold, so the callers' conversion to float stays in range: 1e39
// is refused, as the largest float is about 3.4e38. The type is tested first because get<double>()
// throws on a string.
bool IsFloatNumber(const nlohmann::json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// `parentPath` only prefixes the paths in messages; the nesting limit counts from this object.
std::shared_ptr<const ObjectDef> ParseObject(const nlohmann::json& node, const std::string& file,
                                             const std::string& parentPath) {
    auto object = ParseObjectAt(node, file, parentPath, 0);
    CheckNamesUnique({object}, file, parentPath);
    return object;
}

SceneDef ParseScene(const nlohmann::json& document, const std::string& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        throw SceneError(file + ": a scene file holds {\"name\": ..., \"objects\": [...]}");
    SceneDef scene;
    scene.file = file;
    // A scene without a name gets an empty one rather than an error.
    scene.name = document.value("name", std::string());
    for (auto& node : document["objects"]) scene.roots.push_back(ParseObjectAt(node, file, "", 0));
    // All roots are checked in one call, so namesakes under different roots are found too.
    CheckNamesUnique(scene.roots, file, "");
    return scene;
}

}  // namespace ff
