/*
 * Copies the shared GameState into the panel's check boxes and back again. Opening the panel runs
 * SetCheckBoxes, which fills the boxes and the play-time buttons from the state; closing it runs
 * GetCheckBoxes, and the storing, the category predicate and the sound mix then work from the
 * updated state. A tap on a play-time button changes chosenMinutes alone, so the limit in force
 * stays until the panel closes. The handlers are registered by name as operations in the
 * constructor.
 */
#include "catalogue/FamilySettings.h"

#include <exception>

#include "catalogue/ChildOptions.h"
#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/SharedPrefSettings.h"
#include "catalogue/ThemePredicate.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/media/AudioMix.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// An empty reference or an object without a CheckBox is passed over, so a scene may leave out a
// switch.
void SetBox(const ObjectRef& object, bool on) {
    if (!object) return;
    if (auto* box = object->Get<CheckBox>()) box->isOn = on;
}

// The fallback is returned when there is no box to read. GetCheckBoxes passes the current setting,
// so a switch the scene lacks keeps its value instead of turning off.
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
    binder.Bind("wordLightingUI", wordLightingUI, FieldBinder::Use::Optional);
    binder.Bind("playTimeUI", playTimeUI, FieldBinder::Use::Optional);
    binder.Bind("choiceOn", choiceOn, FieldBinder::Use::Optional);
    binder.Bind("choiceOff", choiceOff, FieldBinder::Use::Optional);
    binder.Bind("audioSource", audioSource);
}

// Until the panel opens, the limit in force is the one shown as chosen.
void FamilySettings::Awake() {
    const GameState& state = Service<GameState>();
    // chosenMinutes starts at 0. Without this copy, a GetCheckBoxes before the panel's first
    // opening would take a limit of 20 as changed to 0 and restart the count.
    chosenMinutes = state.playMinutes;
}

void FamilySettings::PreparePredicate(GameState& state, Log& log) {
    BuildThemePredicate(state, log);
}

void FamilySettings::ShowSettingsCanvas() {
    PlaySound();
    // The boxes are filled before the canvas is activated, so the panel appears with the current
    // settings.
    SetCheckBoxes();
    if (settingsCanvas) settingsCanvas->SetActive(true);
}

void FamilySettings::HideSettingsCanvas() {
    GameState& state = Service<GameState>();
    // This has to come first: the saving, the predicate and the mix below all take their values
    // from the state it updates.
    GetCheckBoxes();
    SharedPrefSettings::SetSharedPrefs(state, Prefs());
    SharedPrefSettings::SetParentsControls(state, Prefs());
    // With no limit set there is no running count to save. When GetCheckBoxes has just restarted
    // the count for a new limit, the fresh count is what gets stored.
    if (state.playMinutes != PlayTimeLimit::kNoLimit)
        SharedPrefSettings::SetPlayTime(state, Prefs(), Time());
    PreparePredicate(state, GetLog());
    // The mix is set before the click is played, so the click comes after the new sound choice is
    // in effect.
    SetMix(MixOf(state.musicOn, state.soundOn, state.childOptions));
    PlaySound();
    if (settingsCanvas) settingsCanvas->SetActive(false);
}

// Runs in two steps: the text is parsed, then checked against the offered limits. A refused text
// is logged and leaves the earlier choice and its picture as they were.
void FamilySettings::ChoosePlayTime(const std::string& minutes) {
    std::int32_t value = -1;
    try {
        // std::stoi throws on text without a leading number and on one too large for an int; the
        // catch then leaves value at -1 for the check below to judge.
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
    // Buttons and limits are paired by position, and the shorter list ends the loop, so a scene
    // with fewer buttons than limits is fine.
    for (std::size_t i = 0; i < playTimeUI.size() && i < PlayTimeLimit::kChoices.size(); ++i) {
        if (!playTimeUI[i]) continue;
        auto* image = playTimeUI[i]->Get<Image>();
        const bool chosen = PlayTimeLimit::kChoices[i] == chosenMinutes;
        // An empty picture is not assigned: the button then keeps the sprite it has.
        if (image && (chosen ? choiceOn : choiceOff)) image->sprite = chosen ? choiceOn : choiceOff;
    }
}

void FamilySettings::SetCheckBoxes() {
    const GameState& state = Service<GameState>();
    SetBox(cakepopUI, state.includeCakePop);
    SetBox(halloweenUI, state.includeHalloween);
    SetBox(lollipopUI, state.includeLollipop);
    SetBox(iceCreamUI, state.includeIceCream);
    SetBox(generalUI, state.includeGeneral);
    SetBox(musicUI, state.musicOn);
    SetBox(soundUI, state.soundOn);
    SetBox(tapAssistUI, state.tapAssist);
    SetBox(wordLightingUI, state.wordLighting);
    // Starting again from the limit in force drops a choice that was never applied, and
    // ShowPlayTime then marks the right button.
    chosenMinutes = state.playMinutes;
    ShowPlayTime();
}

void FamilySettings::GetCheckBoxes() {
    GameState& state = Service<GameState>();
    state.includeCakePop = ReadBox(cakepopUI, state.includeCakePop);
    state.includeHalloween = ReadBox(halloweenUI, state.includeHalloween);
    state.includeLollipop = ReadBox(lollipopUI, state.includeLollipop);
    state.includeIceCream = ReadBox(iceCreamUI, state.includeIceCream);
    state.includeGeneral = ReadBox(generalUI, state.includeGeneral);
    state.musicOn = ReadBox(musicUI, state.musicOn);
    state.soundOn = ReadBox(soundUI, state.soundOn);
    state.tapAssist = ReadBox(tapAssistUI, state.tapAssist);
    state.wordLighting = ReadBox(wordLightingUI, state.wordLighting);
    // A new limit counts from the moment it is set.
    if (chosenMinutes != state.playMinutes) {
        // Reached only for a changed limit, so closing the panel with the same one leaves the time
        // already played in place.
        state.playMinutes = chosenMinutes;
        PlayTimeLimit::Restart(state, PlayTimeLimit::DayOf(GetCalendar().LocalNow()), Time());
    }
}

void FamilySettings::PlaySound() {
    if (!audioSource) return;
    if (auto* source = audioSource->Get<AudioSource>()) source->Play();
}

}  // namespace ff
