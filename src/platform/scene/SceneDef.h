// Plain definitions parsed from scene and template files, before any object exists.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ff {

struct BehaviourDef {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct ObjectDef {
    std::string name;
    bool active = true;
    glm::vec3 position{0.0f};  // local
    float rotation = 0.0f;     // degrees about the view axis, local
    glm::vec3 scale{1.0f};
    bool keepAlive = false;
    // Built-in parts, each kept as its JSON object and read by the builder.
    nlohmann::json sprite, camera, audio, ui, image, label, button, checkbox, collider, body,
        particles, animation;
    std::vector<BehaviourDef> behaviours;
    std::vector<std::shared_ptr<const ObjectDef>> children;
    std::string file;  // where it was read, for messages
};

struct SceneDef {
    std::string name;
    std::string file;
    std::vector<std::shared_ptr<const ObjectDef>> roots;
};

// Thrown by parsing and building with a message that names the file, the object
// and the field.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether a file's value is a number a float holds (a larger one would be infinite).
bool IsFloatNumber(const nlohmann::json& value);

SceneDef ParseScene(const nlohmann::json& document, const std::string& file);
std::shared_ptr<const ObjectDef> ParseObject(const nlohmann::json& node, const std::string& file,
                                             const std::string& parentPath);

}  // namespace ff
