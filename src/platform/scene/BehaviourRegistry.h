// Maps the behaviour type names of scene files to the code that makes them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class BehaviourRegistry {
  public:
    using Factory = std::function<Behaviour&(SceneObject&)>;

    // Registers T under its own type name, the one its TypeName() gives: a behaviour
    // names itself once, in its kTypeName.
    template <class T>
    void Add() {
        factories[T::kTypeName] = [](SceneObject& object) -> Behaviour& { return object.Add<T>(); };
    }
    bool Has(const std::string& typeName) const { return factories.count(typeName) != 0; }
    Behaviour& Create(const std::string& typeName, SceneObject& object) const {
        return factories.at(typeName)(object);
    }
    // Every registered name, in order.
    std::vector<std::string> TypeNames() const {
        std::vector<std::string> names;
        for (const auto& [name, factory] : factories) names.push_back(name);
        return names;
    }

  private:
    std::map<std::string, Factory> factories;
};

}  // namespace ff
