/*
 * Measures play time as the seconds saved earlier plus those since playStart, and compares it with
 * the chosen limit. Watch hooks this into the runtime: the count is kept at frame ends and at
 * scene requests, and a request made after the time is up is redirected to the goodnight scene.
 * The functions that start or adjust a count set playedBefore and playStart together, since Played
 * adds the two.
 */
#include "catalogue/PlayTimeLimit.h"

#include <algorithm>

#include "catalogue/GameState.h"
#include "catalogue/SharedPrefSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"

namespace ff {

namespace {

std::int32_t Today(const Runtime& runtime) {
    return PlayTimeLimit::DayOf(runtime.GetCalendar().LocalNow());
}

// Checks the day (a count running out just after midnight belongs to the new day) and
// saves the count on a new day, when `now`, or every kStoreEvery seconds.
void KeepCount(Runtime& runtime, GameState& state, bool now) {
    if (state.playMinutes == PlayTimeLimit::kNoLimit) return;
    const double time = runtime.Time();
    const bool newDay = PlayTimeLimit::RenewIfNewDay(state, Today(runtime), time);
    if (newDay) runtime.GetLog().Write("A new day: the play time counts afresh");
    // A new day or a forced call saves at once; otherwise the save waits until kStoreEvery seconds
    // have passed since the last one.
    if (!newDay && !now && time - state.playStoredAt < PlayTimeLimit::kStoreEvery) return;
    state.playStoredAt = time;
    SharedPrefSettings::SetPlayTime(state, runtime.Prefs(), time);
}

}  // namespace

bool PlayTimeLimit::IsChoice(std::int32_t minutes) {
    return std::find(kChoices.begin(), kChoices.end(), minutes) != kChoices.end();
}

std::int32_t PlayTimeLimit::DayOf(const std::tm& local) {
    // tm_year counts from 1900 and tm_mon from 0, so 100, 2 and 5 give 20000305. In this form a
    // later day is always the larger number, which the comparisons below rely on.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

bool PlayTimeLimit::IsDay(std::int32_t day) {
    std::tm date{};
    date.tm_year = day / 10000 - 1900;
    date.tm_mon = day / 100 % 100 - 1;
    date.tm_mday = day % 100;
    // Noon with daylight saving left to mktime keeps a clock change from shifting the date and
    // failing the comparison below.
    date.tm_hour = 12;
    date.tm_isdst = -1;
    const std::tm asked = date;
    // mktime moves a day that does not exist (31 April) onto one that does.
    if (day < 19000101 || day > 99991231 || std::mktime(&date) == -1) return false;
    return date.tm_year == asked.tm_year && date.tm_mon == asked.tm_mon &&
           date.tm_mday == asked.tm_mday;
}

double PlayTimeLimit::Played(const GameState& state, double now) {
    // A clock reading before playStart adds nothing rather than reducing the count.
    return state.playedBefore + std::max(0.0, now - state.playStart);
}

bool PlayTimeLimit::TimeIsUp(const GameState& state, double now) {
    if (state.playMinutes == kNoLimit) return false;
    // Reaching the limit exactly counts as up: 20 minutes end at 1200 seconds.
    return Played(state, now) >= 60.0 * state.playMinutes;
}

void PlayTimeLimit::Restart(GameState& state, std::int32_t today, double now) {
    state.playDay = today;
    state.playedBefore = 0.0;
    state.playStart = now;
}

void PlayTimeLimit::Resume(GameState& state, std::int32_t savedDay, double savedSeconds,
                           std::int32_t today, double now) {
    // Only an earlier saved day starts afresh. The same day, or a later one after the clock was
    // set back, carries its seconds on.
    if (savedDay < today) {
        Restart(state, today, now);
        return;
    }
    state.playDay = savedDay;
    state.playedBefore = std::max(0.0, savedSeconds);
    state.playStart = now;
}

bool PlayTimeLimit::RenewIfNewDay(GameState& state, std::int32_t today, double now) {
    if (today <= state.playDay) return false;
    Restart(state, today, now);
    return true;
}

void PlayTimeLimit::GiveMore(GameState& state, double now) {
    const double allowance = 60.0 * state.playMinutes;
    // Sets the count so that kMoreMinutes remain. Were that 5, a limit of 20 would leave 900 of
    // 1200 seconds played; a limit below kMoreMinutes gives just the whole limit again.
    state.playedBefore = std::max(0.0, allowance - 60.0 * kMoreMinutes);
    state.playStart = now;
}

void PlayTimeLimit::Watch(Runtime& runtime, GameState& state) {
    // Both callbacks keep references, so the runtime and the state must live as long as they can
    // be called.
    runtime.Scenes().SetRedirect([&runtime, &state](const std::string& requested) {
        // Counting comes before the check, so a request just after midnight is judged on the new
        // day's count.
        KeepCount(runtime, state, true);
        if (requested == goodnightScene || !TimeIsUp(state, runtime.Time())) return requested;
        // A build without the scene keeps playing rather than stopping on nothing.
        if (!runtime.HasScene(goodnightScene)) return requested;
        runtime.GetLog().Write("Play time is up: \"" + goodnightScene + "\" in place of \"" +
                               requested + "\"");
        return goodnightScene;
    });
    runtime.OnFrameEnd([&runtime, &state] { KeepCount(runtime, state, false); });
}

void PlayTimeLimit::SaveCount(Runtime& runtime, GameState& state) {
    KeepCount(runtime, state, true);
}

}  // namespace ff
