// Reads scene and template files (cached) and builds scene objects from them:
// first the whole tree with its parts and behaviours, then the editor fields,
// so a bad file fails before the running scene is touched.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/SceneDef.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePictures.h"

namespace ff {

class AssetStore;
class BehaviourRegistry;
class Runtime;

class SceneLibrary {
  public:
    SceneLibrary(Runtime& runtime, AssetStore& assets, const BehaviourRegistry& registry);

    // Throws SceneError with a clear message.
    std::shared_ptr<const SceneDef> Scene(const std::string& name);
    // A scene given in code; a scene file of the same name comes first.
    void AddBuiltIn(const std::string& name, nlohmann::json document);
    std::shared_ptr<const ObjectDef> Template(const std::string& name);
    bool HasTemplate(const std::string& name);
    // The pictures the scene and its templates name (throws SceneError like Scene).
    ScenePictures PicturesOf(const std::string& scene);

    // Builds detached root objects of a scene; none joins the scene's tree.
    std::vector<ObjectRef> BuildScene(const SceneDef& scene);
    // Builds one object tree (a template or a copy); names are looked up in the
    // new tree first, then among `outside`.
    ObjectRef BuildObject(const std::shared_ptr<const ObjectDef>& def,
                          const std::vector<SceneObject*>& outside);

  private:
    struct Pending;
    SceneObject& Create(const std::shared_ptr<const ObjectDef>& shared, SceneObject* parent,
                        std::vector<Pending>& pending);
    void AddParts(SceneObject& object, const ObjectDef& def, Pending& entry);
    void Dismantle(const std::vector<Pending>& pending);
    void BindAll(std::vector<Pending>& pending, const std::vector<SceneObject*>& scope);
    void BindOrDismantle(std::vector<Pending>& pending, const std::vector<SceneObject*>& scope);

    Runtime& runtime;
    AssetStore& assets;
    const BehaviourRegistry& registry;
    std::map<std::string, std::shared_ptr<const SceneDef>> scenes;
    std::map<std::string, std::shared_ptr<const ObjectDef>> templates;
    std::map<std::string, nlohmann::json> builtIns;
};

// Finds an object by path ("A/B/C") or by name (depth first) among the trees of `scope`.
ObjectRef ResolveObject(const std::vector<SceneObject*>& scope, const std::string& nameOrPath,
                        bool activeOnly);

}  // namespace ff
