/*
 * Leads from the first scene to the menu and lets the catalogue grow as pictures arrive. One
 * script starts preloading the menu and then loads the initializing scene; the other prepares the
 * run and only then loads the menu. Later additions are made on a copy of the catalogue, which
 * then replaces the one in the state, so a table in use is not changed halfway.
 */
#include "catalogue/StartupScripts.h"

#include <set>

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/GameState.h"
#include "catalogue/RunPreparation.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"

namespace ff {

PreInitializingScript::PreInitializingScript() {
    // The name must stay the same as the one Start passes to Invoke, which finds the operation by
    // this text.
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
    // The lists are stored under each set's fieldName, the same key ListedPictures looks them up
    // by.
    for (const auto& set : CharacterSetTable())
        binder.Bind(set.fieldName.c_str(), pictureLists[set.fieldName]);
}

void InitializingScript::Start() {
    // The run is prepared before the menu is asked for, so the catalogue and the parents' choices
    // are already in the state.
    PrepareRun(GetRuntime(), Service<GameState>(),
               [this](const CharacterSetInfo& set) { return ListedPictures(set); });
    Scenes().Load("menu");
}

void InitializingScript::ThemeSet() {
    ApplyTodaysSeason(GetCalendar(), GetLog(), Service<GameState>());
}

void InitializingScript::AddAssetsToDataFeed() {
    GameState& state = Service<GameState>();
    std::unique_ptr<DataTable> catalogue = state.data_table->Copy();
    AddSetsThatArrived(Assets(), Scenes(), *catalogue,
                       [this](const CharacterSetInfo& set) { return ListedPictures(set); });
    state.ExtendCatalogue(std::move(catalogue));
}

std::vector<Sprite> InitializingScript::ListedPictures(const CharacterSetInfo& set) {
    return pictureLists[set.fieldName];
}

// A set counts only as a whole: one picture file that has not arrived is enough to hold it back.
bool SetArrived(const AssetStore& assets, const SceneLoading& scenes, const CharacterSetInfo& set) {
    for (const auto& name : PictureListNames(set.familyName))
        if (!scenes.FileArrived(assets.PicturePath(name))) return false;
    return true;
}

void AddArrivedSets(Runtime& runtime, GameState& state) {
    // Before start-up has made the catalogue there is nothing to add to: it takes every
    // set that is here then.
    if (state.data_table->ColumnCount() < kAttributes.size()) return;
    // The condition "1=1" holds for every row, so this gathers all families already in the
    // catalogue and keeps a set from being added twice.
    std::set<std::string> listed;
    for (const DataRow* row : state.data_table->Select("1=1"))
        listed.insert(row->GetText(kFamilyNameColumn));
    std::vector<const CharacterSetInfo*> arrived;
    for (const auto& set : CharacterSetTable())
        if (!listed.count(set.familyName) && SetArrived(runtime.Assets(), runtime.Scenes(), set))
            arrived.push_back(&set);
    // Most frames nothing has come, and the catalogue stays the one the scenes hold.
    if (arrived.empty()) return;
    // The copy is made only once something has arrived, which spares the other calls its cost.
    std::unique_ptr<DataTable> catalogue = state.data_table->Copy();
    // Pictures are looked up by name, as the scene's own lists belong to InitializingScript and
    // are not at hand here.
    for (const CharacterSetInfo* set : arrived)
        Add_Main(*catalogue, set->familyName, set->category, PicturesByName(runtime.Assets(), *set),
                 set->hideAndSeek);
    state.ExtendCatalogue(std::move(catalogue));
}

}  // namespace ff
