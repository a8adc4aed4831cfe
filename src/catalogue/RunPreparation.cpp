#include "catalogue/RunPreparation.h"

#include <ctime>

#include "catalogue/CharacterSets.h"
#include "catalogue/DataFeed.h"
#include "catalogue/FamilySettings.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/Season.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/StartupScripts.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/Runtime.h"

namespace ff {

void ApplyTodaysSeason(const Calendar& calendar, Log& log) {
    std::tm local = calendar.LocalNow();
    ApplySeason(local.tm_mon + 1, log);
}

void AddSetsThatArrived(const AssetStore& assets, const SceneLoading& scenes,
                        const SetPictures& picturesOf) {
    for (const auto& set : CharacterSetTable())
        if (SetArrived(assets, scenes, set))
            DataFeed::Add_Main(set.familyName, set.category, picturesOf(set), set.hideAndSeek);
}

void PrepareRun(Runtime& runtime, const SetPictures& picturesOf) {
    ApplyTodaysSeason(runtime.GetCalendar(), runtime.GetLog());
    DataFeed::DataGen();
    AddSetsThatArrived(runtime.Assets(), runtime.Scenes(), picturesOf);
    SharedPrefSettings::GetSharedPrefs(runtime.Prefs(), runtime.GetLog());
    FamilySettings::PreparePredicate(runtime.GetLog());
    SharedPrefSettings::GetParentsControls(runtime.Prefs(), runtime.GetLog());
    runtime.SetMix({DataFeed::musicOn, DataFeed::soundOn});
    PlayTimeLimit::Restart(runtime.Time());
    PlayTimeLimit::Watch(runtime.Scenes(), runtime.Scheduling(), runtime.GetLog());
}

void PrepareRunWithoutItsScene(Runtime& runtime) {
    PrepareRun(runtime, [&assets = runtime.Assets()](const CharacterSetInfo& set) {
        return PicturesByName(assets, set);
    });
}

std::vector<Sprite> PicturesByName(AssetStore& assets, const CharacterSetInfo& set) {
    std::vector<Sprite> pictures;
    for (const auto& name : PictureListNames(set.familyName))
        pictures.push_back(assets.PictureOrNothing(name));
    return pictures;
}

}  // namespace ff
