// Maps the behaviour type names of scene files to the code that makes them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class BehaviourRegistry {
  public:
    using Factory = std::function<Behaviour&(SceneObject&)>;

    template <class T>
    void Add(const std::string& typeName) {
        factories[typeName] = [](SceneObject& object) -> Behaviour& { return object.Add<T>(); };
    }
    bool Has(const std::string& typeName) const { return factories.count(typeName) != 0; }
    Behaviour& Create(const std::string& typeName, SceneObject& object) const {
        return factories.at(typeName)(object);
    }

  private:
    std::map<std::string, Factory> factories;
};

}  // namespace ff
