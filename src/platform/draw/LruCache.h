// A map of bounded size that forgets the entry used least recently.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace ff {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(std::size_t capacity) : capacity(capacity < 1 ? 1 : capacity) {}

    // The value under `key`, now the most recently used; null when absent.
    Value* Find(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return nullptr;
        items.splice(items.begin(), items, found->second);
        return &found->second->second;
    }

    // Stores a value (replacing one under the same key), dropping the oldest beyond capacity.
    Value& Insert(const Key& key, Value value) {
        auto found = index.find(key);
        if (found != index.end()) {
            items.erase(found->second);
            index.erase(found);
        }
        items.emplace_front(key, std::move(value));
        index.emplace(key, items.begin());
        while (items.size() > capacity) {
            index.erase(items.back().first);
            items.pop_back();
        }
        return items.front().second;
    }

    std::size_t Size() const { return items.size(); }
    std::size_t Capacity() const { return capacity; }
    void Clear() {
        index.clear();
        items.clear();
    }

  private:
    using Items = std::list<std::pair<Key, Value>>;
    std::size_t capacity;
    Items items;
    std::unordered_map<Key, typename Items::iterator, Hash> index;
};

}  // namespace ff
