#include "catalogue/RunPreparation.h"

#include <ctime>

#include "catalogue/Catalogue.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/FamilySettings.h"
#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/Season.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/StartupScripts.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/Runtime.h"

namespace ff {

void ApplyTodaysSeason(Runtime& runtime, GameState& state) {
    std::tm local = runtime.GetCalendar().LocalNow();
    ApplySeason(state, local.tm_mon + 1, runtime.GetLog());
}

void AddSetsThatArrived(Runtime& runtime, DataTable& catalogue, const SetPictures& picturesOf) {
    for (const auto& set : CharacterSetTable())
        if (SetArrived(runtime, set))
            Add_Main(catalogue, set.familyName, set.category, picturesOf(set), set.hideAndSeek);
}

void PrepareRun(Runtime& runtime, GameState& state, const SetPictures& picturesOf) {
    ApplyTodaysSeason(runtime, state);
    std::unique_ptr<DataTable> catalogue = DataGen();
    AddSetsThatArrived(runtime, *catalogue, picturesOf);
    state.NewCatalogue(std::move(catalogue));
    SharedPrefSettings::GetSharedPrefs(state, runtime.Prefs(), runtime.GetLog());
    FamilySettings::PreparePredicate(state, runtime.GetLog());
    SharedPrefSettings::GetParentsControls(state, runtime.Prefs(), runtime.GetLog());
    runtime.SetMix({state.musicOn, state.soundOn});
    PlayTimeLimit::Restart(state, runtime.Time());
    PlayTimeLimit::Watch(runtime, state);
}

void PrepareRunWithoutItsScene(Runtime& runtime, GameState& state) {
    PrepareRun(runtime, state,
               [&runtime](const CharacterSetInfo& set) { return PicturesByName(runtime, set); });
}

std::vector<Sprite> PicturesByName(Runtime& runtime, const CharacterSetInfo& set) {
    std::vector<Sprite> pictures;
    for (const auto& name : PictureListNames(set.familyName))
        pictures.push_back(runtime.Assets().PictureOrNothing(name));
    return pictures;
}

}  // namespace ff
