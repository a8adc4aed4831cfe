#include "catalogue/ThemePredicate.h"

#include <array>
#include <utility>

#include "catalogue/DataFeed.h"
#include "platform/core/Log.h"

namespace ff {

namespace {

std::string Quoted(const char* category) {
    return std::string("\"") + category + "\"";
}

}  // namespace

std::string BuildThemePredicate(Log& log) {
    const std::array<std::pair<bool, const char*>, 5> themes = {{
        {DataFeed::includeCakePop, "cakepop"},
        {DataFeed::includeHalloween, "halloween"},
        {DataFeed::includeLollipop, "lollipop"},
        {DataFeed::includeIceCream, "icecream"},
        {DataFeed::includeGeneral, "general"},
    }};
    std::string text;
    for (const auto& [on, category] : themes)
        if (on) text += Quoted(category) + ",";
    if (text.empty()) {
        text = Quoted("general");
        DataFeed::includeGeneral = true;
    } else {
        text.erase(text.rfind(','));
    }
    DataFeed::predicate = text;
    log.Debug(DataFeed::predicate);
    return DataFeed::predicate;
}

}  // namespace ff
