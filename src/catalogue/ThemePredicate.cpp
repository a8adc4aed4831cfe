/*
 * Joins the quoted names of the switched-on themes with commas, in the table's fixed order, and
 * leaves the result in the state as well as returning it.
 */
#include "catalogue/ThemePredicate.h"

#include <array>
#include <utility>

#include "catalogue/GameState.h"
#include "platform/core/Log.h"

namespace ff {

namespace {

std::string Quoted(const char* category) {
    return std::string("\"") + category + "\"";
}

}  // namespace

std::string BuildThemePredicate(GameState& state, Log& log) {
    const std::array<std::pair<bool, const char*>, 5> themes = {{
        {state.includeCakePop, "cakepop"},
        {state.includeHalloween, "halloween"},
        {state.includeLollipop, "lollipop"},
        {state.includeIceCream, "icecream"},
        {state.includeGeneral, "general"},
    }};
    std::string text;
    for (const auto& [on, category] : themes)
        if (on) text += Quoted(category) + ",";
    if (text.empty()) {
        text = Quoted("general");
        // The toggle is switched on too, so the state's toggles and its predicate still agree.
        state.includeGeneral = true;
    } else {
        // Each name brought its own comma, so the last one found is the trailing one:
        // "cakepop","general", loses only its end.
        text.erase(text.rfind(','));
    }
    state.predicate = text;
    log.Debug(state.predicate);
    return state.predicate;
}

}  // namespace ff
