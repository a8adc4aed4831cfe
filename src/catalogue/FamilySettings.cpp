#include "catalogue/FamilySettings.h"

#include <exception>

#include "catalogue/DataFeed.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/ThemePredicate.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/media/AudioMix.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Ui.h"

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
    DefineOperation("ChoosePlayTime",
                    [this](const std::string& minutes) { ChoosePlayTime(minutes); });
}

void FamilySettings::Fields(FieldBinder& binder) {
    binder.Bind("settingsCanvas", settingsCanvas);
    binder.Bind("cakepopUI", cakepopUI);
    binder.Bind("halloweenUI", halloweenUI);
    binder.Bind("lollipopUI", lollipopUI);
    binder.Bind("iceCreamUI", iceCreamUI);
    binder.Bind("generalUI", generalUI);
    binder.Bind("musicUI", musicUI, FieldBinder::Use::Optional);
    binder.Bind("soundUI", soundUI, FieldBinder::Use::Optional);
    binder.Bind("tapAssistUI", tapAssistUI, FieldBinder::Use::Optional);
    binder.Bind("playTimeUI", playTimeUI, FieldBinder::Use::Optional);
    binder.Bind("choiceOn", choiceOn, FieldBinder::Use::Optional);
    binder.Bind("choiceOff", choiceOff, FieldBinder::Use::Optional);
    binder.Bind("audioSource", audioSource);
}

// Until the panel opens, the limit in force is the one shown as chosen.
void FamilySettings::Awake() {
    chosenMinutes = DataFeed::playMinutes;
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
    SharedPrefSettings::SetSharedPrefs(Prefs());
    SharedPrefSettings::SetParentsControls(Prefs());
    PreparePredicate(GetLog());
    SetMix({DataFeed::musicOn, DataFeed::soundOn});
    PlaySound();
    if (settingsCanvas) settingsCanvas->SetActive(false);
}

void FamilySettings::ChoosePlayTime(const std::string& minutes) {
    std::int32_t value = -1;
    try {
        value = std::stoi(minutes);
    } catch (const std::exception&) {
    }
    if (!PlayTimeLimit::IsChoice(value)) {
        GetLog().Write("No play-time choice of \"" + minutes + "\" minutes");
        return;
    }
    chosenMinutes = value;
    ShowPlayTime();
}

// The chosen limit's button shows the chosen picture, the others the plain one.
void FamilySettings::ShowPlayTime() {
    for (std::size_t i = 0; i < playTimeUI.size() && i < PlayTimeLimit::kChoices.size(); ++i) {
        if (!playTimeUI[i]) continue;
        auto* image = playTimeUI[i]->Get<Image>();
        const bool chosen = PlayTimeLimit::kChoices[i] == chosenMinutes;
        if (image && (chosen ? choiceOn : choiceOff)) image->sprite = chosen ? choiceOn : choiceOff;
    }
}

void FamilySettings::SetCheckBoxes() {
    SetBox(cakepopUI, DataFeed::includeCakePop);
    SetBox(halloweenUI, DataFeed::includeHalloween);
    SetBox(lollipopUI, DataFeed::includeLollipop);
    SetBox(iceCreamUI, DataFeed::includeIceCream);
    SetBox(generalUI, DataFeed::includeGeneral);
    SetBox(musicUI, DataFeed::musicOn);
    SetBox(soundUI, DataFeed::soundOn);
    SetBox(tapAssistUI, DataFeed::tapAssist);
    chosenMinutes = DataFeed::playMinutes;
    ShowPlayTime();
}

void FamilySettings::GetCheckBoxes() {
    DataFeed::includeCakePop = ReadBox(cakepopUI, DataFeed::includeCakePop);
    DataFeed::includeHalloween = ReadBox(halloweenUI, DataFeed::includeHalloween);
    DataFeed::includeLollipop = ReadBox(lollipopUI, DataFeed::includeLollipop);
    DataFeed::includeIceCream = ReadBox(iceCreamUI, DataFeed::includeIceCream);
    DataFeed::includeGeneral = ReadBox(generalUI, DataFeed::includeGeneral);
    DataFeed::musicOn = ReadBox(musicUI, DataFeed::musicOn);
    DataFeed::soundOn = ReadBox(soundUI, DataFeed::soundOn);
    DataFeed::tapAssist = ReadBox(tapAssistUI, DataFeed::tapAssist);
    // A new limit counts from the moment it is set.
    if (chosenMinutes != DataFeed::playMinutes) {
        DataFeed::playMinutes = chosenMinutes;
        PlayTimeLimit::Restart(Time());
    }
}

void FamilySettings::PlaySound() {
    if (!audioSource) return;
    if (auto* source = audioSource->Get<AudioSource>()) source->Play();
}

}  // namespace ff
