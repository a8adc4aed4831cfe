#include "catalogue/StartupScripts.h"

#include <set>

#include "catalogue/CharacterSets.h"
#include "catalogue/DataFeed.h"
#include "catalogue/RunPreparation.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"

namespace ff {

PreInitializingScript::PreInitializingScript() {
    DefineOperation("LoadNextScene", [this] { LoadNextScene(); });
}

void PreInitializingScript::Start() {
    // The wait before the menu is spent reading its pictures.
    Scenes().Preload("menu");
    Invoke("LoadNextScene", 0.1);
}

void PreInitializingScript::LoadNextScene() {
    Scenes().Load("InitializingScene");
}

void InitializingScript::Fields(FieldBinder& binder) {
    for (const auto& set : CharacterSetTable())
        binder.Bind(set.fieldName.c_str(), pictureLists[set.fieldName]);
}

void InitializingScript::Start() {
    PrepareRun(GetRuntime(), [this](const CharacterSetInfo& set) { return ListedPictures(set); });
    Scenes().Load("menu");
}

void InitializingScript::ThemeSet() {
    ApplyTodaysSeason(GetCalendar(), GetLog());
}

void InitializingScript::AddAssetsToDataFeed() {
    AddSetsThatArrived(Assets(), Scenes(),
                       [this](const CharacterSetInfo& set) { return ListedPictures(set); });
}

std::vector<Sprite> InitializingScript::ListedPictures(const CharacterSetInfo& set) {
    return pictureLists[set.fieldName];
}

bool SetArrived(const AssetStore& assets, const SceneLoading& scenes, const CharacterSetInfo& set) {
    const auto& root = assets.Root();
    for (const auto& name : PictureListNames(set.familyName))
        if (!scenes.FileArrived(root / "pictures" / (name + ".png"))) return false;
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
        if (listed.count(set.familyName) || !SetArrived(runtime.Assets(), runtime.Scenes(), set))
            continue;
        DataFeed::Add_Main(set.familyName, set.category, PicturesByName(runtime.Assets(), set),
                           set.hideAndSeek);
    }
}

}  // namespace ff
