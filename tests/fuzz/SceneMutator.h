// Structural changes to scene files for the scene fuzzer: objects renamed (often to a
// name the file already gives another), copied, dropped and moved; fields dropped, copied
// from elsewhere in the file and given values of another type. Byte-level changes would
// mostly make text that is no JSON, which the parser's own fuzzer covers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ff::fuzz {

// Changes a text's bytes, the result at most `maxSize` long (libFuzzer's LLVMFuzzerMutate).
using ByteMutator = std::function<std::string(const std::string& text, std::size_t maxSize)>;

class SceneMutator {
  public:
    SceneMutator(std::uint32_t seed, ByteMutator bytes);

    // The document changed by a few structural steps, at most `maxSize` long; nothing when
    // the text holds no JSON document.
    std::optional<std::string> Mutate(const std::string& text, std::size_t maxSize);
    // `into` with a part of `from` put in: an object, a behaviour or a field.
    std::optional<std::string> CrossOver(const std::string& into, const std::string& from,
                                         std::size_t maxSize);

  private:
    using Json = nlohmann::json;
    using Pointer = Json::json_pointer;
    // Where things are in one document, gathered afresh after each step.
    struct Places {
        std::vector<Pointer> values;   // every value below the top
        std::vector<Pointer> objects;  // scene objects: the entries of "objects" and "children"
        std::vector<Pointer> lists;    // the "objects" and "children" lists
        std::vector<std::string> names;
    };

    static Places Gather(const Json& document);
    static void GatherAt(const Json& node, const Pointer& at, bool sceneObject, int depth,
                         Places& out);
    void TryStep(Json& document);
    void Step(Json& document);
    void Rename(Json& document, const Places& places);
    void CopyObject(Json& document, const Places& places);
    static void Erase(Json& document, const Pointer& at);
    void Retype(Json& document, const Places& places);
    void CopyValue(Json& document, const Places& places);
    void AddKey(Json& document, const Places& places);
    void ChangeNumber(Json& document, const Places& places);
    void SwapEntries(Json& document, const Places& places);
    void ChangeText(Json& document, const Places& places);
    static std::string Text(const Json& document);

    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    std::size_t Below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

    std::minstd_rand random;
    ByteMutator bytes;
};

}  // namespace ff::fuzz
