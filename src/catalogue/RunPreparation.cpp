/*
 * Brings the game state up to date for a new run: season, catalogue, themes, parents' controls,
 * child options and play time, in an order where later steps read what earlier ones set. Where a
 * set's pictures come from is left to a function the caller passes in, so start-up with and
 * without its scene share the same steps.
 */
#include "catalogue/RunPreparation.h"

#include <ctime>

#include "catalogue/Catalogue.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/ChildOptions.h"
#include "catalogue/FamilySettings.h"
#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/Season.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/StartupScripts.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/Runtime.h"

namespace ff {

void ApplyTodaysSeason(const Calendar& calendar, Log& log, GameState& state) {
    std::tm local = calendar.LocalNow();
    // tm_mon counts from 0, so October arrives as 9 and is passed on as 10.
    ApplySeason(state, local.tm_mon + 1, log);
}

void AddSetsThatArrived(const AssetStore& assets, const SceneLoading& scenes, DataTable& catalogue,
                        const SetPictures& picturesOf) {
    // A set with a picture still missing is passed over here; AddArrivedSets can append it later.
    for (const auto& set : CharacterSetTable())
        if (SetArrived(assets, scenes, set))
            Add_Main(catalogue, set.familyName, set.category, picturesOf(set), set.hideAndSeek);
}

void PrepareRun(Runtime& runtime, GameState& state, const SetPictures& picturesOf) {
    // The season must be known before GetSharedPrefs, which uses halloweenSeason when no Halloween
    // choice is stored.
    ApplyTodaysSeason(runtime.GetCalendar(), runtime.GetLog(), state);
    std::unique_ptr<DataTable> catalogue = DataGen();
    AddSetsThatArrived(runtime.Assets(), runtime.Scenes(), *catalogue, picturesOf);
    state.NewCatalogue(std::move(catalogue));
    SharedPrefSettings::GetSharedPrefs(state, runtime.Prefs(), runtime.GetLog());
    FamilySettings::PreparePredicate(state, runtime.GetLog());
    SharedPrefSettings::GetParentsControls(state, runtime.Prefs(), runtime.GetLog());
    state.childOptions = ReadChildOptions(runtime.Prefs(), runtime.GetLog());
    state.systemCalmMotion = SystemAsksForCalmMotion();
    PutOptionsInForce(runtime, state);
    SharedPrefSettings::GetPlayTime(state, runtime.Prefs(), runtime.GetLog(),
                                    PlayTimeLimit::DayOf(runtime.GetCalendar().LocalNow()),
                                    runtime.Time());
    PlayTimeLimit::Watch(runtime, state);
}

void PrepareRunWithoutItsScene(Runtime& runtime, GameState& state) {
    // Capturing the asset store by reference is enough, because PrepareRun uses the function only
    // during the call.
    PrepareRun(runtime, state, [&assets = runtime.Assets()](const CharacterSetInfo& set) {
        return PicturesByName(assets, set);
    });
}

std::vector<Sprite> PicturesByName(AssetStore& assets, const CharacterSetInfo& set) {
    std::vector<Sprite> pictures;
    // An entry is added for every name, whatever the lookup returns, so positions in the list keep
    // matching the order of PictureListNames.
    for (const auto& name : PictureListNames(set.familyName))
        pictures.push_back(assets.PictureOrNothing(name));
    return pictures;
}

}  // namespace ff
