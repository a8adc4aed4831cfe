#include "catalogue/StartupScripts.h"

#include <set>

#include "catalogue/CharacterSets.h"
#include "catalogue/DataFeed.h"
#include "catalogue/FamilySettings.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/Season.h"
#include "catalogue/SharedPrefSettings.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"

namespace ff {

PreInitializingScript::PreInitializingScript() {
    DefineOperation("LoadNextScene", [this] { LoadNextScene(); });
}

void PreInitializingScript::Start() {
    // The wait before the menu is spent reading its pictures.
    GetRuntime().PreloadScene("menu");
    Invoke("LoadNextScene", 0.1);
}

void PreInitializingScript::LoadNextScene() {
    GetRuntime().LoadScene("InitializingScene");
}

void InitializingScript::Fields(FieldBinder& binder) {
    for (const auto& set : CharacterSetTable())
        binder.Bind(set.fieldName.c_str(), pictureLists[set.fieldName]);
}

void InitializingScript::Start() {
    auto& runtime = GetRuntime();
    ThemeSet();
    DataFeed::DataGen();
    AddAssetsToDataFeed();
    SharedPrefSettings::GetSharedPrefs(runtime.Prefs(), runtime.GetLog());
    FamilySettings::PreparePredicate(runtime.GetLog());
    SharedPrefSettings::GetParentsControls(runtime.Prefs(), runtime.GetLog());
    runtime.SetMix({DataFeed::musicOn, DataFeed::soundOn});
    PlayTimeLimit::Restart(runtime.Time());
    PlayTimeLimit::Watch(runtime);
    runtime.LoadScene("menu");
}

void InitializingScript::ThemeSet() {
    std::tm local = GetRuntime().GetCalendar().LocalNow();
    ApplySeason(local.tm_mon + 1, GetRuntime().GetLog());
}

void InitializingScript::AddAssetsToDataFeed() {
    for (const auto& set : CharacterSetTable())
        if (SetArrived(GetRuntime(), set))
            DataFeed::Add_Main(set.familyName, set.category, pictureLists[set.fieldName],
                               set.hideAndSeek);
}

bool SetArrived(Runtime& runtime, const CharacterSetInfo& set) {
    const auto& root = runtime.Assets().Root();
    for (const auto& name : PictureListNames(set.familyName))
        if (!runtime.FileArrived(root / "pictures" / (name + ".png"))) return false;
    return true;
}

void AddArrivedSets(Runtime& runtime) {
    // Before start-up has made the catalogue there is nothing to add to: it takes every
    // set that is here then.
    if (DataFeed::data_table.ColumnCount() < DataFeed::Attributes.size()) return;
    std::set<std::string> listed;
    for (const DataRow* row : DataFeed::data_table.Select("1=1"))
        listed.insert(row->GetText(DataFeed::kFamilyNameColumn));
    for (const auto& set : CharacterSetTable()) {
        if (listed.count(set.familyName) || !SetArrived(runtime, set)) continue;
        std::vector<Sprite> pictures;
        for (const auto& name : PictureListNames(set.familyName))
            pictures.push_back(runtime.Assets().PictureOrNothing(name));
        DataFeed::Add_Main(set.familyName, set.category, pictures, set.hideAndSeek);
    }
}

}  // namespace ff
