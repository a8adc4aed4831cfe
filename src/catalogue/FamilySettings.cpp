#include "catalogue/FamilySettings.h"

#include "catalogue/DataFeed.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/ThemePredicate.h"
#include "platform/AudioSource.h"
#include "platform/FieldBinder.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"

namespace ff {

namespace {

void SetBox(const ObjectRef& object, bool on) {
    if (!object) return;
    if (auto* box = object->Get<CheckBox>()) box->isOn = on;
}

bool ReadBox(const ObjectRef& object, bool fallback) {
    if (!object) return fallback;
    auto* box = object->Get<CheckBox>();
    return box ? box->isOn : fallback;
}

}  // namespace

FamilySettings::FamilySettings() {
    DefineOperation("ShowSettingsCanvas", [this] { ShowSettingsCanvas(); });
    DefineOperation("HideSettingsCanvas", [this] { HideSettingsCanvas(); });
    DefineOperation("SetCheckBoxes", [this] { SetCheckBoxes(); });
    DefineOperation("GetCheckBoxes", [this] { GetCheckBoxes(); });
    DefineOperation("PlaySound", [this] { PlaySound(); });
}

void FamilySettings::Fields(FieldBinder& binder) {
    binder.Bind("settingsCanvas", settingsCanvas);
    binder.Bind("cakepopUI", cakepopUI);
    binder.Bind("halloweenUI", halloweenUI);
    binder.Bind("lollipopUI", lollipopUI);
    binder.Bind("iceCreamUI", iceCreamUI);
    binder.Bind("generalUI", generalUI);
    binder.Bind("audioSource", audioSource);
}

void FamilySettings::PreparePredicate(Log& log) {
    BuildThemePredicate(log);
}

void FamilySettings::ShowSettingsCanvas() {
    PlaySound();
    SetCheckBoxes();
    if (settingsCanvas) settingsCanvas->SetActive(true);
}

void FamilySettings::HideSettingsCanvas() {
    GetCheckBoxes();
    SharedPrefSettings::SetSharedPrefs(GetRuntime().Prefs());
    PreparePredicate(GetRuntime().GetLog());
    PlaySound();
    if (settingsCanvas) settingsCanvas->SetActive(false);
}

void FamilySettings::SetCheckBoxes() {
    SetBox(cakepopUI, DataFeed::includeCakePop);
    SetBox(halloweenUI, DataFeed::includeHalloween);
    SetBox(lollipopUI, DataFeed::includeLollipop);
    SetBox(iceCreamUI, DataFeed::includeIceCream);
    SetBox(generalUI, DataFeed::includeGeneral);
}

void FamilySettings::GetCheckBoxes() {
    DataFeed::includeCakePop = ReadBox(cakepopUI, DataFeed::includeCakePop);
    DataFeed::includeHalloween = ReadBox(halloweenUI, DataFeed::includeHalloween);
    DataFeed::includeLollipop = ReadBox(lollipopUI, DataFeed::includeLollipop);
    DataFeed::includeIceCream = ReadBox(iceCreamUI, DataFeed::includeIceCream);
    DataFeed::includeGeneral = ReadBox(generalUI, DataFeed::includeGeneral);
}

void FamilySettings::PlaySound() {
    if (!audioSource) return;
    if (auto* source = audioSource->Get<AudioSource>()) source->Play();
}

}  // namespace ff
