#include "catalogue/StartupScripts.h"

#include "catalogue/CharacterSets.h"
#include "catalogue/DataFeed.h"
#include "catalogue/FamilySettings.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/Season.h"
#include "catalogue/SharedPrefSettings.h"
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
    SharedPrefSettings::GetSharedPrefs(runtime.Prefs());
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
        DataFeed::Add_Main(set.familyName, set.category, pictureLists[set.fieldName],
                           set.hideAndSeek);
}

}  // namespace ff
