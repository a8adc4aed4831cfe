/*
 * Lets a parent edit the child's options on a working copy. Update makes the opener inside the
 * settings panel, OpenOptions builds the panel on first use and copies the options in force into
 * chosen, and the Choose methods change only that copy and redraw the marks. CloseOptions is the
 * one place where the copy reaches the game state and the preferences.
 */
#include "menu/ChildOptionsPanel.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "catalogue/GameState.h"
#include "menu/HandLayout.h"
#include "platform/core/PreferenceStore.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

constexpr const char* kOpenerTemplate = "childOptionsOpener";
constexpr const char* kPanelTemplate = "childOptionsPanel";

// The volume each kind's row sets, by the name its buttons start with.
std::int32_t* VolumeOf(ChildOptions& options, std::string_view kind) {
    if (kind == "music") return &options.volumeMusic;
    if (kind == "voice") return &options.volumeVoice;
    if (kind == "effects") return &options.volumeEffects;
    return nullptr;
}

}  // namespace

ChildOptionsPanel::ChildOptionsPanel() {
    DefineOperation("OpenOptions", [this] { OpenOptions(); });
    DefineOperation("CloseOptions", [this] { CloseOptions(); });
    DefineOperation("ChooseHand", [this](const std::string& hand) { ChooseHand(hand); });
    DefineOperation("ChooseMotion", [this](const std::string& motion) { ChooseMotion(motion); });
    DefineOperation("ChooseVolume", [this](const std::string& kind) { ChooseVolume(kind); });
}

void ChildOptionsPanel::Fields(FieldBinder& binder) {
    binder.Bind("settingsPanel", settingsPanel);
    binder.Bind("choiceOn", choiceOn);
    binder.Bind("choiceOff", choiceOff);
    binder.Bind("audioSource", audioSource, FieldBinder::Use::Optional);
}

// The way in is made once the settings show, never before.
void ChildOptionsPanel::Update() {
    if (opener || !settingsPanel || !settingsPanel->ActiveInHierarchy()) return;
    opener = World().Instantiate(kOpenerTemplate, settingsPanel.get());
}

void ChildOptionsPanel::OpenOptions() {
    Click();
    // Made once and only hidden on closing, so later openings reuse the same object.
    if (!panel) panel = World().Instantiate(kPanelTemplate, &Object());
    if (!panel) return;
    // Copied afresh at each opening, and marked before the panel is shown, so that it never
    // appears with old choices.
    chosen = Service<GameState>().childOptions;
    ShowChoices();
    panel->SetActive(true);
}

// Expects OpenOptions to have run, since chosen replaces the options in force. The state is
// updated first because PutOptionsInForce is handed the state, not the copy.
void ChildOptionsPanel::CloseOptions() {
    GameState& state = Service<GameState>();
    state.childOptions = chosen;
    StoreChildOptions(chosen, Prefs());
    PutOptionsInForce(GetRuntime(), state);
    FollowHand(World(), Scenes().ActiveSceneName(), chosen.leftHanded);
    Click();
    if (panel) panel->SetActive(false);
}

void ChildOptionsPanel::ChooseHand(const std::string& hand) {
    if (hand != "0" && hand != "1") {
        GetLog().Write("No hand \"" + hand + "\" to choose");
        return;
    }
    chosen.leftHanded = hand == "1";
    ShowChoices();
}

// reducedMotion has three states: empty follows the device, true is calm, false is lively. An
// unknown word is logged and leaves the choice as it was.
void ChildOptionsPanel::ChooseMotion(const std::string& motion) {
    if (motion == "device")
        chosen.reducedMotion.reset();
    else if (motion == "1" || motion == "0")
        chosen.reducedMotion = motion == "1";
    else
        GetLog().Write("No motion \"" + motion + "\" to choose");
    ShowChoices();
}

void ChildOptionsPanel::ChooseVolume(const std::string& kindAndStep) {
    const std::size_t space = kindAndStep.find(' ');
    std::int32_t step = -1;
    if (space != std::string::npos) {
        const char* first = kindAndStep.data() + space + 1;
        const char* last = kindAndStep.data() + kindAndStep.size();
        // The number must reach the end of the text: "voice 3" gives 3, while "voice 3x" stops at
        // the x and becomes -1. When nothing can be read, as in "voice ", step keeps its starting
        // -1.
        if (std::from_chars(first, last, step).ptr != last) step = -1;
    }
    std::int32_t* volume = space == std::string::npos
                               ? nullptr
                               : VolumeOf(chosen, std::string_view(kindAndStep).substr(0, space));
    // Both parts are checked before anything is written, so a bad request leaves chosen unchanged.
    if (!volume || !ChildOptions::IsVolumeStep(step)) {
        GetLog().Write("No volume choice \"" + kindAndStep + "\"");
        return;
    }
    *volume = step;
    ShowChoices();
}

void ChildOptionsPanel::ShowChoices() {
    Mark("handRight", !chosen.leftHanded);
    Mark("handLeft", chosen.leftHanded);
    // Tests for an empty optional, not for a false value. An empty one equals neither true nor
    // false below, so exactly one of the three motion buttons is marked.
    Mark("motionDevice", !chosen.reducedMotion);
    Mark("motionCalm", chosen.reducedMotion == true);
    Mark("motionLively", chosen.reducedMotion == false);
    const std::array<std::pair<const char*, std::int32_t>, 3> rows{
        {{"music", chosen.volumeMusic},
         {"voice", chosen.volumeVoice},
         {"effects", chosen.volumeEffects}}};
    // Button names are the kind and the step joined: with music at 3, "music3" is marked on and
    // the other music buttons off.
    for (const auto& [kind, value] : rows)
        for (std::int32_t step = 0; step <= ChildOptions::kLoudestStep; ++step)
            Mark(kind + std::to_string(step), step == value);
}

// Does nothing before the panel exists or when the button or its image is missing; without the
// wanted sprite the button keeps its picture.
void ChildOptionsPanel::Mark(const std::string& name, bool on) {
    if (!panel) return;
    const ObjectRef button = panel->FindInSubtree(name);
    auto* image = button ? button->Get<Image>() : nullptr;
    if (image && (on ? choiceOn : choiceOff)) image->sprite = on ? choiceOn : choiceOff;
}

void ChildOptionsPanel::Click() {
    if (!audioSource) return;
    if (auto* source = audioSource->Get<AudioSource>()) source->Play();
}

}  // namespace ff
