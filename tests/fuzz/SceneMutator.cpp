#include "SceneMutator.h"

#include <array>
#include <climits>
#include <utility>

namespace ff::fuzz {

namespace {

// Deeper than any scene file; a document nested further is changed only above it.
constexpr int kMaxDepth = 80;
// A change that makes the text too long is tried again this often, then left to bytes.
constexpr int kAttempts = 4;

bool IsObjectList(const std::string& key) {
    return key == "objects" || key == "children";
}

}  // namespace

SceneMutator::SceneMutator(std::uint32_t seed, ByteMutator bytes)
    : random(seed), bytes(std::move(bytes)) {}

std::string SceneMutator::Text(const Json& document) {
    // A string the byte changes left as no UTF-8 still makes a file, as a bad editor would.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> SceneMutator::Mutate(const std::string& text, std::size_t maxSize) {
    const Json original = Json::parse(text, nullptr, false);
    if (original.is_discarded()) return std::nullopt;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Json document = original;
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i) TryStep(document);
        std::string changed = Text(document);
        if (changed.size() <= maxSize) return changed;
    }
    return bytes(text, maxSize);
}

std::optional<std::string> SceneMutator::CrossOver(const std::string& into, const std::string& from,
                                                   std::size_t maxSize) {
    Json document = Json::parse(into, nullptr, false);
    const Json donor = Json::parse(from, nullptr, false);
    if (document.is_discarded() || donor.is_discarded()) return std::nullopt;
    const Places here = Gather(document);
    const Places there = Gather(donor);
    if (!here.lists.empty() && !there.objects.empty() && Below(2) == 0) {
        document[Pick(here.lists)].push_back(donor.at(Pick(there.objects)));
    } else if (!here.values.empty() && !there.values.empty()) {
        document[Pick(here.values)] = donor.at(Pick(there.values));
    } else {
        return std::nullopt;
    }
    std::string changed = Text(document);
    if (changed.size() > maxSize) return std::nullopt;
    return changed;
}

SceneMutator::Places SceneMutator::Gather(const Json& document) {
    Places places;
    GatherAt(document, Pointer(), false, 0, places);
    return places;
}

void SceneMutator::GatherAt(const Json& node, const Pointer& at, bool sceneObject, int depth,
                            Places& out) {
    if (depth > kMaxDepth) return;
    if (sceneObject) {
        out.objects.push_back(at);
        if (node.is_object() && node.contains("name") && node["name"].is_string())
            out.names.push_back(node["name"].get<std::string>());
    }
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            const Pointer place = at / key;
            out.values.push_back(place);
            const bool list = IsObjectList(key) && value.is_array();
            if (list) out.lists.push_back(place);
            if (!value.is_array()) {
                GatherAt(value, place, false, depth + 1, out);
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                out.values.push_back(place / i);
                GatherAt(value[i], place / i, list, depth + 2, out);
            }
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            out.values.push_back(at / i);
            GatherAt(node[i], at / i, false, depth + 1, out);
        }
    }
}

// A step whose places the ones before it moved (an object copied in front of the one it
// then drops) is passed over.
void SceneMutator::TryStep(Json& document) {
    try {
        Step(document);
    } catch (const std::exception&) {
    }
}

void SceneMutator::Step(Json& document) {
    const Places places = Gather(document);
    if (places.values.empty()) return;
    switch (Below(10)) {
        case 0:
        case 1:
            Rename(document, places);
            break;
        case 2:
            CopyObject(document, places);
            break;
        case 3:
            Erase(document, Pick(places.objects.empty() ? places.values : places.objects));
            break;
        case 4:
            Erase(document, Pick(places.values));
            break;
        case 5:
            Retype(document, places);
            break;
        case 6:
            CopyValue(document, places);
            break;
        case 7:
            AddKey(document, places);
            break;
        case 8:
            Below(2) == 0 ? ChangeNumber(document, places) : SwapEntries(document, places);
            break;
        default:
            ChangeText(document, places);
            break;
    }
}

// Most often to a name another object has: the names behaviours and the code look up.
void SceneMutator::Rename(Json& document, const Places& places) {
    if (places.objects.empty() || places.names.empty()) return;
    Json& object = document[Pick(places.objects)];
    if (!object.is_object()) return;
    const std::string& other = Pick(places.names);
    switch (Below(6)) {
        case 0:
            object["name"] = other + "x";
            break;
        case 1:
            object["name"] = "";
            break;
        case 2:
            object["name"] = other + "/" + Pick(places.names);
            break;
        default:
            object["name"] = other;
            break;
    }
}

// Beside itself, under another object or among the roots; sometimes moved rather than copied.
void SceneMutator::CopyObject(Json& document, const Places& places) {
    if (places.objects.empty() || places.lists.empty()) return;
    const Pointer& source = Pick(places.objects);
    const Pointer& target = Pick(places.lists);
    Json copy = document[source];
    Json& list = document[target];
    const auto at = static_cast<std::ptrdiff_t>(Below(list.size() + 1));
    list.insert(list.begin() + at, std::move(copy));
    // A copy put in front of the original in its own list leaves the original one further
    // on; what goes then is another object, a change as good as any.
    if (Below(3) == 0 && !target.to_string().starts_with(source.to_string()))
        Erase(document, source);
}

void SceneMutator::Erase(Json& document, const Pointer& at) {
    if (at.empty() || !document.contains(at)) return;
    Json& parent = document[at.parent_pointer()];
    const std::string& last = at.back();
    if (parent.is_object()) {
        parent.erase(last);
    } else if (parent.is_array()) {
        const auto index = static_cast<std::size_t>(std::stoul(last));
        if (index < parent.size()) parent.erase(index);
    }
}

// A value of another kind than the file has there, or a text that names something.
void SceneMutator::Retype(Json& document, const Places& places) {
    static const std::array<Json, 15> kValues = {
        Json(nullptr),
        Json(false),
        Json(true),
        Json(0),
        Json(-1),
        Json(1),
        Json(0.5),
        Json(1e6),
        Json(-1e6),
        Json(1e300),
        Json(""),
        Json::array(),
        Json::array({0, 0}),
        Json::object(),
        Json::array({Json::array({1, 2}), Json::object()})};
    Json& value = document[Pick(places.values)];
    if (!places.names.empty() && Below(4) == 0) {
        value = Below(2) == 0 ? Json(Pick(places.names)) : Json::array({Pick(places.names)});
        return;
    }
    value = kValues[Below(kValues.size())];
}

void SceneMutator::CopyValue(Json& document, const Places& places) {
    Json copy = document[Pick(places.values)];
    document[Pick(places.values)] = std::move(copy);
}

// A key another part of the file has, with its value: a field one behaviour knows and
// another does not, a part on an object that had none.
void SceneMutator::AddKey(Json& document, const Places& places) {
    const Pointer& from = Pick(places.values);
    if (from.empty()) return;
    const Pointer& to = Pick(places.values);
    Json& target = document[to];
    if (!target.is_object()) return;
    Json copy = document[from];
    target[from.back()] = std::move(copy);
}

void SceneMutator::ChangeNumber(Json& document, const Places& places) {
    static constexpr std::array<double, 7> kFactors = {-1.0, 0.0, 2.0, 10.0, 1000.0, 1e-3, 1e9};
    static constexpr std::array<std::int64_t, 9> kWhole = {
        0, 1, -1, 2, 255, 1 << 20, -(1 << 20), INT32_MAX, INT32_MIN};
    Json& value = document[Pick(places.values)];
    if (value.is_number_integer())
        value = kWhole[Below(kWhole.size())];
    else if (value.is_number())
        value = value.get<double>() * kFactors[Below(kFactors.size())];
}

void SceneMutator::SwapEntries(Json& document, const Places& places) {
    Json& value = document[Pick(places.values)];
    if (!value.is_array() || value.size() < 2) return;
    std::swap(value[Below(value.size())], value[Below(value.size())]);
}

void SceneMutator::ChangeText(Json& document, const Places& places) {
    Json& value = document[Pick(places.values)];
    if (!value.is_string()) return;
    const auto& text = value.get_ref<const std::string&>();
    value = bytes(text, text.size() + 8);
}

}  // namespace ff::fuzz
