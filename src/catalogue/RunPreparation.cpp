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

void ApplyTodaysSeason(Runtime& runtime) {
    std::tm local = runtime.GetCalendar().LocalNow();
    ApplySeason(local.tm_mon + 1, runtime.GetLog());
}

void AddSetsThatArrived(Runtime& runtime, const SetPictures& picturesOf) {
    for (const auto& set : CharacterSetTable())
        if (SetArrived(runtime, set))
            DataFeed::Add_Main(set.familyName, set.category, picturesOf(set), set.hideAndSeek);
}

void PrepareRun(Runtime& runtime, const SetPictures& picturesOf) {
    ApplyTodaysSeason(runtime);
    DataFeed::DataGen();
    AddSetsThatArrived(runtime, picturesOf);
    SharedPrefSettings::GetSharedPrefs(runtime.Prefs(), runtime.GetLog());
    FamilySettings::PreparePredicate(runtime.GetLog());
    SharedPrefSettings::GetParentsControls(runtime.Prefs(), runtime.GetLog());
    runtime.SetMix({DataFeed::musicOn, DataFeed::soundOn});
    PlayTimeLimit::Restart(runtime.Time());
    PlayTimeLimit::Watch(runtime);
}

void PrepareRunWithoutItsScene(Runtime& runtime) {
    PrepareRun(runtime,
               [&runtime](const CharacterSetInfo& set) { return PicturesByName(runtime, set); });
}

std::vector<Sprite> PicturesByName(Runtime& runtime, const CharacterSetInfo& set) {
    std::vector<Sprite> pictures;
    for (const auto& name : PictureListNames(set.familyName))
        pictures.push_back(runtime.Assets().PictureOrNothing(name));
    return pictures;
}

}  // namespace ff
