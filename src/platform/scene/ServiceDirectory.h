// The services a game lends its behaviours, found by their type: the engine keeps the
// directory without knowing the types (the game's state, say) that are put in it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ff {

class ServiceDirectory {
  public:
    // Lends `service` under its type until it is removed or another takes its place; the
    // caller keeps it alive meanwhile.
    template <class T>
    void Add(T& service) {
        entries[Key<T>()] = &service;
    }
    template <class T>
    void Remove() {
        entries.erase(Key<T>());
    }
    template <class T>
    bool Has() const {
        return entries.count(Key<T>()) != 0;
    }
    // Throws when no service of the type was added: a behaviour run without what it
    // needs is a mistake of the program, never something to carry on from.
    template <class T>
    T& Get() const {
        const auto found = entries.find(Key<T>());
        if (found == entries.end())
            throw std::logic_error(std::string("no service of type ") + typeid(T).name() +
                                   " was added");
        return *static_cast<T*>(found->second);
    }

  private:
    // One constant a type, whose address names the type without run-time type ids.
    template <class T>
    struct Tag {
        static constexpr char key = 0;
    };
    template <class T>
    static constexpr const void* Key() {
        return &Tag<T>::key;
    }

    std::map<const void*, void*> entries;
};

}  // namespace ff
