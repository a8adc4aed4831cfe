/*
 * Turns scene and template JSON into live object trees in two passes. Create walks a definition
 * tree, making each object with its parts and behaviours and entering it in a pending vector.
 * BindAll then goes through that vector and fills button targets and behaviour fields, the latter
 * through a JsonFieldBinder that finds named objects with ResolveObject. The vector is also the
 * undo list: when either pass throws, the objects in it are discarded and the exception goes on to
 * the caller. Parsed definitions stay in maps by name, so a later request gets the same one
 * without reading the file again.
 */
#include "platform/scene/SceneLibrary.h"

#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "platform/core/FileRead.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/PartBuilders.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// Names become file names, so only letters, digits, underscore and hyphen pass: "menu_2" does,
// while "a/b", "a.b" and the empty name do not. The cast matters because isalnum is undefined for
// a negative char.
bool SafeName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// Both ways to fail, an unreadable file and malformed JSON, come out as SceneError with the file's
// path in front, so callers have one type to catch.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::string failure;
    const auto text = ReadTextFile(file, failure);
    if (!text) throw SceneError(file.string() + ": " + failure);
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        throw SceneError(file.string() + ": not valid JSON: " + e.what());
    }
}

// Matches one path segment per level, starting with `root` itself. For "A/B/C" the root must be
// named A, then each child is tried with "B/C". Siblings may share a name: if the first B has no
// C, the next B is tried. With `activeOnly`, an inactive object anywhere along the path ends that
// branch.
SceneObject* FindPath(SceneObject* root, const std::string& path, bool activeOnly) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    if (root->Name() != head || root->IsDestroyed()) return nullptr;
    if (activeOnly && !root->ActiveSelf()) return nullptr;
    if (slash == std::string::npos) return root;
    std::string rest = path.substr(slash + 1);
    for (auto* child : root->Children())
        if (auto* found = FindPath(child, rest, activeOnly)) return found;
    return nullptr;
}

// Tests an object before its children, so a parent wins over a descendant of the same name. A
// destroyed object, or an inactive one under `activeOnly`, hides its whole subtree from the
// search.
SceneObject* FindName(SceneObject* root, const std::string& name, bool activeOnly) {
    if (root->IsDestroyed() || (activeOnly && !root->ActiveSelf())) return nullptr;
    if (root->Name() == name) return root;
    for (auto* child : root->Children())
        if (auto* found = FindName(child, name, activeOnly)) return found;
    return nullptr;
}

}  // namespace

// A single slash makes the text a path, which must start at a root; a plain name matches at any
// depth. The order of `scope` decides between duplicates, since the first tree with a match wins.
// Gives null when no tree has one.
ObjectRef ResolveObject(const std::vector<SceneObject*>& scope, const std::string& nameOrPath,
                        bool activeOnly) {
    bool isPath = nameOrPath.find('/') != std::string::npos;
    for (auto* root : scope) {
        auto* found = isPath ? FindPath(root, nameOrPath, activeOnly)
                             : FindName(root, nameOrPath, activeOnly);
        if (found) return found;
    }
    return nullptr;
}

// Reads one behaviour's fields from its JSON object; every name the behaviour
// binds is marked used, and unknown or missing names are errors.
class JsonFieldBinder : public FieldBinder {
  public:
    JsonFieldBinder(const nlohmann::json& fields, const std::vector<SceneObject*>& scope,
                    AssetStore& assets, Runtime& runtime, std::string where)
        : fields(fields), scope(scope), assets(assets), runtime(runtime), where(std::move(where)) {}

    // This and the other single-value overloads leave `value` alone when Take gives null, so the
    // default the behaviour set itself stays.
    void Bind(const char* field, ObjectRef& value, Use use) override {
        if (auto* v = Take(field, use)) value = Object(*v, field);
    }
    void Bind(const char* field, std::vector<ObjectRef>& value, Use use) override {
        BindList(field, value, use, [this](const nlohmann::json& item, const std::string& name) {
            return Object(item, name);
        });
    }
    void Bind(const char* field, Sprite& value, Use use) override {
        if (auto* v = Take(field, use)) value = Picture(*v, field);
    }
    void Bind(const char* field, std::vector<Sprite>& value, Use use) override {
        BindList(field, value, use, [this](const nlohmann::json& item, const std::string& name) {
            return Picture(item, name);
        });
    }
    void Bind(const char* field, ClipRef& value, Use use) override {
        if (auto* v = Take(field, use)) value = Clip(*v, field);
    }
    void Bind(const char* field, std::vector<ClipRef>& value, Use use) override {
        BindList(field, value, use, [this](const nlohmann::json& item, const std::string& name) {
            return Clip(item, name);
        });
    }
    void Bind(const char* field, TemplateRef& value, Use use) override {
        if (auto* v = Take(field, use)) value = Template(*v, field);
    }
    void Bind(const char* field, std::vector<TemplateRef>& value, Use use) override {
        BindList(field, value, use, [this](const nlohmann::json& item, const std::string& name) {
            return Template(item, name);
        });
    }
    void Bind(const char* field, float& value, Use use) override {
        if (auto* v = Take(field, use)) value = Number(*v, field);
    }
    void Bind(const char* field, int& value, Use use) override {
        if (auto* v = Take(field, use)) {
            // The test is on the JSON type, not the value: 3 is accepted, but 3.0 is parsed as a
            // floating-point number and is refused.
            if (!v->is_number_integer()) Fail(field, "must be a whole number");
            value = v->get<int>();
        }
    }
    void Bind(const char* field, bool& value, Use use) override {
        if (auto* v = Take(field, use)) {
            if (!v->is_boolean()) Fail(field, "must be true or false");
            value = v->get<bool>();
        }
    }
    void Bind(const char* field, std::string& value, Use use) override {
        if (auto* v = Take(field, use)) {
            if (!v->is_string()) Fail(field, "must be a text");
            value = v->get<std::string>();
        }
    }
    void Bind(const char* field, glm::vec3& value, Use use) override {
        if (auto* v = Take(field, use)) value = Vector(*v, field);
    }
    void Bind(const char* field, std::vector<glm::vec3>& value, Use use) override {
        BindList(field, value, use, [this](const nlohmann::json& item, const std::string& name) {
            return Vector(item, name);
        });
    }

    void WrongLength(const char* field, std::size_t wanted, std::size_t given) override {
        Fail(field, "needs " + std::to_string(wanted) + " entries, has " + std::to_string(given));
    }

    // Has to run after the behaviour's Fields call, which fills `used`. Without it a misspelt
    // optional field would go unnoticed and leave the default in place.
    void CheckAllUsed() const {
        for (auto& [key, value] : fields.items())
            if (!used.count(key)) throw SceneError(where + ": unknown field \"" + key + "\"");
    }

  private:
    // A list field: each entry read by `read`, the whole list replaced.
    template <class T, class Read>
    void BindList(const char* field, std::vector<T>& value, Use use, Read read) {
        if (auto* v = Take(field, use)) {
            // Clearing waits until the field is known to be present, so an absent list keeps its
            // default while an empty one, [], really empties it. Entries are read under the list's
            // own field name, so a message does not say which entry failed.
            value.clear();
            for (auto& item : List(*v, field)) value.push_back(read(item, field));
        }
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw SceneError(where + ": field \"" + field + "\": " + what);
    }
    // Gives the field's JSON, or null when the default should stand. A null written in the file
    // counts as absent for an optional field; for a required one it is passed on and the reader of
    // that type decides: Object refuses it, Picture turns it into no picture.
    const nlohmann::json* Take(const char* field, Use use) {
        // Marked before the lookup, so the name counts as known whether or not the file gives it.
        used.insert(field);
        if (!fields.contains(field)) {
            if (use == Use::Required) Fail(field, "missing");
            return nullptr;
        }
        const auto& v = fields[field];
        if (v.is_null() && use == Use::Optional) return nullptr;
        return &v;
    }
    const nlohmann::json& List(const nlohmann::json& v, const std::string& field) const {
        if (!v.is_array()) Fail(field, "must be a list");
        return v;
    }
    float Number(const nlohmann::json& v, const std::string& field) const {
        if (!IsFloatNumber(v)) Fail(field, "must be a number");
        return v.get<float>();
    }
    glm::vec3 Vector(const nlohmann::json& v, const std::string& field) const {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(field, "must be [x, y(, z)]");
        // Starts from zero, not from the field's default: [3, 4] gives (3, 4, 0), even where the
        // default had another z.
        glm::vec3 out(0.0f);
        for (size_t i = 0; i < v.size(); ++i) out[static_cast<int>(i)] = Number(v[i], field);
        return out;
    }
    // Only an optional field may name no object (null, or no entry); a field the behaviour
    // requires, and every entry of a list, names one.
    ObjectRef Object(const nlohmann::json& v, const std::string& field) const {
        if (!v.is_string()) Fail(field, "must name an object");
        // Inactive objects can be named too, as scenes often wire up things that are shown later.
        auto found = ResolveObject(scope, v.get<std::string>(), false);
        if (!found) Fail(field, "no object named \"" + v.get<std::string>() + "\"");
        return found;
    }
    Sprite Picture(const nlohmann::json& v, const std::string& field) const {
        if (v.is_null()) return nullptr;
        if (!v.is_string()) Fail(field, "must name a picture");
        return assets.PictureOrNothing(v.get<std::string>());
    }
    // Unlike an unknown object, an unknown template name is not an error. It is logged and the
    // field gets an empty reference, which replaces any default.
    TemplateRef Template(const nlohmann::json& v, const std::string& field) const {
        if (!v.is_string()) Fail(field, "must name a template");
        TemplateRef found{v.get<std::string>()};
        if (runtime.HasTemplate(found.name)) return found;
        // The scene goes on; whatever would have copied the template makes nothing.
        runtime.GetLog().Write(where + ": field \"" + field + "\": no template named \"" +
                               found.name + "\", left out");
        return {};
    }
    ClipRef Clip(const nlohmann::json& v, const std::string& field) const {
        if (v.is_null()) return nullptr;
        if (!v.is_string()) Fail(field, "must name a sound");
        return assets.ClipOrNothing(v.get<std::string>());
    }

    // The references here are borrowed, so a binder must not outlive the definition and scope it
    // was made with. BindAll keeps each one on the stack for a single behaviour.
    const nlohmann::json& fields;
    const std::vector<SceneObject*>& scope;
    AssetStore& assets;
    Runtime& runtime;
    std::string where;
    std::set<std::string> used;
};

// One made object waiting for its fields. `behaviours` runs parallel to `def->behaviours`, index
// for index, which BindAll relies on. `def` is a plain pointer; the object's own `definition`
// shares ownership of what it points to.
struct SceneLibrary::Pending {
    SceneObject* object;
    const ObjectDef* def;
    std::vector<Behaviour*> behaviours;
};

SceneLibrary::SceneLibrary(Runtime& runtime, AssetStore& assets, const BehaviourRegistry& registry)
    : runtime(runtime), assets(assets), registry(registry) {}

// Looks in the cache, then for a file, then among the built-ins. Only a successful parse is
// cached, so a broken file is read again on the next request, while later changes to a cached
// scene's file are not seen.
std::shared_ptr<const SceneDef> SceneLibrary::Scene(const std::string& name) {
    if (auto it = scenes.find(name); it != scenes.end()) return it->second;
    if (!SafeName(name)) throw SceneError("no scene named \"" + name + "\"");
    auto file = assets.ScenePath(name);
    if (!std::filesystem::exists(file)) {
        const auto builtIn = builtIns.find(name);
        if (builtIn == builtIns.end())
            throw SceneError("no scene named \"" + name + "\" (" + file.string() +
                             " does not exist)");
        auto def = std::make_shared<SceneDef>(ParseScene(builtIn->second, "built-in " + name));
        // The name asked for replaces whatever name the document carries, so definition and cache
        // key agree.
        def->name = name;
        scenes[name] = def;
        return def;
    }
    auto def = std::make_shared<SceneDef>(ParseScene(ReadJson(file), file.string()));
    def->name = name;
    scenes[name] = def;
    return def;
}

// The document is only stored here; its errors show when Scene first parses it. Adding it after
// Scene has cached that name does not change what Scene returns.
void SceneLibrary::AddBuiltIn(const std::string& name, nlohmann::json document) {
    builtIns[name] = std::move(document);
}

// True for an uncached template means only that its file exists; Template may still throw when it
// parses it.
bool SceneLibrary::HasTemplate(const std::string& name) {
    if (templates.count(name)) return true;
    return SafeName(name) && std::filesystem::exists(assets.TemplatePath(name));
}

std::shared_ptr<const ObjectDef> SceneLibrary::Template(const std::string& name) {
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    if (!SafeName(name) || !std::filesystem::exists(assets.TemplatePath(name)))
        throw SceneError("no template named \"" + name + "\"");
    auto file = assets.TemplatePath(name);
    auto def = ParseObject(ReadJson(file), file.string(), "");
    templates[name] = def;
    return def;
}

ScenePictures SceneLibrary::PicturesOf(const std::string& scene) {
    auto def = Scene(scene);
    // The callback answers null for a template that is missing or broken, so one bad template does
    // not stop the rest from being collected. Those it does parse stay cached for the later build.
    return PicturesNamedBy(*def, [this](const std::string& name) {
        std::shared_ptr<const ObjectDef> found;
        try {
            if (HasTemplate(name)) found = Template(name);
        } catch (const SceneError&) {
            // A broken template is reported when the scene copies it.
        }
        return found;
    });
}

std::vector<ObjectRef> SceneLibrary::BuildScene(const SceneDef& scene) {
    std::vector<Pending> pending;
    std::vector<SceneObject*> roots;
    // A scene that fails part way has made objects already: they go with it.
    try {
        for (auto& def : scene.roots) roots.push_back(&Create(def, nullptr, pending));
    } catch (...) {
        Dismantle(pending);
        throw;
    }
    // Objects kept from the previous scene can be named by the new one.
    std::vector<SceneObject*> scope = roots;
    for (auto* kept : runtime.World().Roots())
        if (kept->keepAcrossLoads) scope.push_back(kept);
    BindOrDismantle(pending, scope);
    return {roots.begin(), roots.end()};
}

ObjectRef SceneLibrary::BuildObject(const std::shared_ptr<const ObjectDef>& def,
                                    const std::vector<SceneObject*>& outside) {
    std::vector<Pending> pending;
    SceneObject* object = nullptr;
    try {
        object = &Create(def, nullptr, pending);
    } catch (...) {
        Dismantle(pending);
        throw;
    }
    // The new tree comes before `outside`, so a copy's references find its own parts before those
    // of a like-named object elsewhere.
    std::vector<SceneObject*> scope{object};
    scope.insert(scope.end(), outside.begin(), outside.end());
    BindOrDismantle(pending, scope);
    return object;
}

void SceneLibrary::BindOrDismantle(std::vector<Pending>& pending,
                                   const std::vector<SceneObject*>& scope) {
    try {
        BindAll(pending, scope);
    } catch (...) {
        Dismantle(pending);
        throw;
    }
}

// The objects of a tree that failed never joined the scene and none of their steps ran.
void SceneLibrary::Dismantle(const std::vector<Pending>& pending) {
    // Create enters every object it makes, so this list holds children as well as roots.
    std::vector<SceneObject*> made;
    made.reserve(pending.size());
    for (auto& entry : pending) made.push_back(entry.object);
    runtime.World().Discard(ObjectWorld::EngineKey{}, made);
}

// Makes `shared` and, by recursion, all its children, parents first. Fields are not read here, as
// they may name objects that do not exist yet.
SceneObject& SceneLibrary::Create(const std::shared_ptr<const ObjectDef>& shared,
                                  SceneObject* parent, std::vector<Pending>& pending) {
    const ObjectDef& def = *shared;
    SceneObject& object = runtime.World().MakeDetached(ObjectWorld::EngineKey{}, def.name);
    // Listed at once, so that a part that fails to build still has its object freed.
    pending.push_back({&object, &def, {}});
    // An index, because the recursive calls below grow the vector and may move its entries.
    const std::size_t entry = pending.size() - 1;
    object.activeSelf = def.active;
    object.localPosition = def.position;
    // Definitions hold degrees and glm wants radians: 90 becomes about 1.571, a quarter turn about
    // z.
    object.localRotation = glm::angleAxis(glm::radians(def.rotation), glm::vec3(0, 0, 1));
    object.localScale = def.scale;
    object.keepAcrossLoads = def.keepAlive;
    // Sharing the definition keeps it alive as long as the object holds it, which the plain
    // pointer in `pending` depends on.
    object.definition = shared;
    // The parent is linked before AddParts, which asks the object for its path to use in messages.
    object.parent = parent;
    if (parent) parent->children.push_back(&object);
    AddParts(object, def, pending[entry]);
    for (auto& child : def.children) Create(child, &object, pending);
    return object;
}

// Built-in parts come before behaviours, so they are already on the object when the registry
// creates a behaviour for it. An unknown behaviour type throws, and the caller's catch takes down
// the whole tree.
void SceneLibrary::AddParts(SceneObject& object, const ObjectDef& def, Pending& entry) {
    PartContext context{assets, def.file, object.Path()};
    BuildParts(object, def, context);
    for (auto& behaviour : def.behaviours) {
        if (!registry.Has(behaviour.type))
            throw SceneError(def.file + ": object \"" + object.Path() + "\": no behaviour type \"" +
                             behaviour.type + "\"");
        entry.behaviours.push_back(&registry.Create(behaviour.type, object));
    }
}

// Runs once the whole tree stands, so a field in the first object can name one in the last. Throws
// at the first bad field, leaving earlier entries bound; BindOrDismantle then discards them all.
void SceneLibrary::BindAll(std::vector<Pending>& pending, const std::vector<SceneObject*>& scope) {
    for (auto& entry : pending) {
        BindButtonTarget(*entry.object, *entry.def, scope, registry);
        for (size_t i = 0; i < entry.behaviours.size(); ++i) {
            const auto& bdef = entry.def->behaviours[i];
            std::string where =
                entry.def->file + ": object \"" + entry.object->Path() + "\": " + bdef.type;
            // A fresh binder for each behaviour, so the names one behaviour uses do not count as
            // known for the next.
            JsonFieldBinder binder(bdef.fields, scope, assets, runtime, where);
            entry.behaviours[i]->Fields(binder);
            binder.CheckAllUsed();
        }
    }
}

}  // namespace ff
