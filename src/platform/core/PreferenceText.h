// Reading a preferences file's text: whole numbers under keys in one JSON object. Of a damaged
// text (cut off, partly overwritten, edited by hand) every pair that can still be read is kept.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ff {

struct PreferenceText {
    std::map<std::string, std::int32_t> values;
    // Keys whose every value is something other than a 32-bit whole number (a string, a
    // fraction, a number too large, or unreadable), in the order they come.
    std::vector<std::string> unusable;
    // Keys that come more than once; the last whole number under one is its value.
    std::vector<std::string> repeated;
    bool endsEarly = false;    // the text stops part-way through
    bool unreadable = false;   // some of it is not JSON at all
    bool notAnObject = false;  // a list or a lone value stands where the object of keys goes

    // Whether the text was read whole: every value it holds is in `values`.
    bool Whole() const;
};

// A text that is not JSON throughout is read from each point where a new key may start
// after the damage (a comma, then a quoted name).
PreferenceText ReadPreferenceText(std::string text);

}  // namespace ff
