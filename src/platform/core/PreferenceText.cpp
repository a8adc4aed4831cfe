#include "platform/core/PreferenceText.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

namespace ff {

namespace {

std::optional<std::int32_t> AsInt32(std::int64_t number) {
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> AsInt32(std::uint64_t number) {
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// Takes the parser's events and keeps the keys of the outermost object with their values;
// whatever is nested deeper is a value that is not a whole number.
class PairCollector {
  public:
    explicit PairCollector(PreferenceText& read) : read(read) {}

    bool null() { return Value(std::nullopt); }
    bool boolean(bool) { return Value(std::nullopt); }
    bool number_integer(std::int64_t number) { return Value(AsInt32(number)); }
    bool number_unsigned(std::uint64_t number) { return Value(AsInt32(number)); }
    bool number_float(double, const std::string&) { return Value(std::nullopt); }
    bool string(std::string&) { return Value(std::nullopt); }
    bool binary(nlohmann::json::binary_t&) { return Value(std::nullopt); }
    bool start_object(std::size_t) { return Open(); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        if (depth == 0) read.notAnObject = true;
        return Open();
    }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        if (depth == 1) pending = name;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        if (pending) Keep(*pending, std::nullopt);  // the damage is in its value
        failedAfter = position;
        return false;
    }

    // How many characters the parser had taken when it failed.
    std::size_t FailedAfter() const { return failedAfter; }
    // Carries on inside the outermost object, as from its start.
    void Resume() {
        depth = 0;
        pending.reset();
    }
    // Keys that never had a usable value.
    void Finish() {
        std::erase_if(read.unusable,
                      [this](const std::string& key) { return read.values.count(key) != 0; });
    }

  private:
    bool Open() {
        ++depth;
        return true;
    }
    bool Close() {
        --depth;
        // A list or object under a key has just ended: that key's value.
        return depth == 1 ? Value(std::nullopt) : true;
    }
    bool Value(std::optional<std::int32_t> value) {
        if (depth == 0) read.notAnObject = true;
        if (depth != 1 || !pending) return true;
        Keep(*pending, value);
        pending.reset();
        return true;
    }
    void Keep(const std::string& key, std::optional<std::int32_t> value) {
        if (!seen.insert(key).second && !Contains(read.repeated, key)) read.repeated.push_back(key);
        if (value)
            read.values[key] = *value;
        else if (!Contains(read.unusable, key))
            read.unusable.push_back(key);
    }
    static bool Contains(const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    PreferenceText& read;
    int depth = 0;
    std::optional<std::string> pending;  // a key of the outermost object awaiting its value
    std::set<std::string> seen;
    std::size_t failedAfter = 0;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next comma at or after `from` that a quoted name follows.
std::optional<std::size_t> NextKeyStart(const std::string& text, std::size_t from) {
    for (auto comma = text.find(',', from); comma != std::string::npos;
         comma = text.find(',', comma + 1)) {
        std::size_t next = comma + 1;
        while (next < text.size() && IsSpace(text[next])) ++next;
        if (next < text.size() && text[next] == '"') return comma;
    }
    return std::nullopt;
}

}  // namespace

bool PreferenceText::Whole() const {
    return unusable.empty() && repeated.empty() && !endsEarly && !unreadable && !notAnObject;
}

PreferenceText ReadPreferenceText(std::string text) {
    PreferenceText read;
    PairCollector collector(read);
    std::size_t start = 0;
    for (;;) {
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        if (nlohmann::json::sax_parse(first, last, &collector)) break;
        // The parser counts the end of the text as one character more.
        const std::size_t failedAt = start + collector.FailedAfter();
        if (failedAt > text.size()) {
            read.endsEarly = true;
            break;
        }
        read.unreadable = true;
        // The last character taken may be a comma that starts the next key. Each new start is
        // a comma made a brace, so the reading ends.
        const auto resume = NextKeyStart(text, std::max(start + 1, failedAt) - 1);
        if (!resume) break;
        // The comma becomes the brace of an object holding the rest.
        text[*resume] = '{';
        start = *resume;
        collector.Resume();
    }
    collector.Finish();
    return read;
}

}  // namespace ff
